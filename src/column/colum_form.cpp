// colum_form: controls, layout, tab order and validated boxes.  The handlers
// are in colum_form_handlers.cpp.
#include "column/colum_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "column/colum_form_sketch.h"
#include "column/column_box_rules.h"
#include "column/column_result_file.h"
#include "column/column_window_values.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/suggestion_edit.h"

namespace kov::column {
namespace {

using ui::items_of;
using ui::make_edit;
using ui::make_label;
using ui::make_list;
using ui::qstring_of;

// Set on every force, length, cover, steel and code box by the loop that closes build_controls, so
// all those boxes share one width.
constexpr int kNumberBoxWidth = 90;  // px: "-1000000" fits
// Set on both elements of Colum_b_ and Colum_h_, the web pair and the flange pair alike.
constexpr int kSizeBoxWidth = 70;    // px: "3000" fits

}  // namespace

// Gives the shell everything it needs to present this window: the title, where the report viewer
// sits, the three prompts and the result file. Every prompt uses the column caption as its title.
ui::DesignerProfile column_designer_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("colum_form");
  p.title = QString::fromUtf8(kColumnCaption);
  p.viewer.caption = QString::fromUtf8(kViewerCaption);
  p.viewer.left = kViewerLeft;
  p.viewer.top = kViewerTop;
  p.viewer.width = kViewerWidth;
  p.viewer.text_width = kViewerTextWidth;
  p.display_needs_result = ui::PromptText{QString::fromUtf8(kDisplayFirstMessage), QString::fromUtf8(kColumnCaption)};
  p.return_prompt = {QString::fromUtf8(kReturnPrompt), QString::fromUtf8(kColumnCaption)};
  p.close_prompt = {QString::fromUtf8(kClosePrompt), QString::fromUtf8(kColumnCaption)};
  p.file = column_result_file_family();
  p.forget_file_on_leave = true;
  // Return's Yes whose save did not complete (the Save As dialog was
  // cancelled) asks the close-box question; a Yes there whose save did not
  // complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  return p;
}

// The shell must exist before build_layout, set_tab_order and add_validation run, because the
// button getters and add_box go through shell_. Form_Load comes last because it needs every
// control built and the handlers connected; it also empties results_ again.
colum_form::colum_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  shell_ = new ui::DesignerShell(app_, *this, column_designer_profile(), results_.binding(),
                                 [this] { return calculate(); });

  build_controls();
  build_layout();
  set_tab_order();
  add_validation();
  connect_handlers();
  Form_Load();
}

colum_form::~colum_form() = default;

// findChild searches recursively. A label therefore is still found after build_layout has moved it
// into a panel frame. It returns nullptr for an unknown name. With names shared by an array, such
// as "L_b", it returns only one of the elements, so use it only for names that are unique.
QLabel* colum_form::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

void colum_form::build_controls() {
  // Labels that no member pointer keeps are found again by object name through label() in
  // build_layout and Option1_Click.
  make_label(this, "Label2", QStringLiteral("柱编号："));
  Text1_ = new QLineEdit(QStringLiteral("Zx"), this);
  Text1_->setObjectName(QStringLiteral("Text1"));

  // The list position doubles as the ColumnShape value and as the index into Image1_;
  // Colum_Shape_Click and gather_input both rely on that.
  Colum_Shape_ = make_list(this, "Colum_Shape", items_of(kShapeItems));
  Colum_Shape_->setToolTip(QString::fromUtf8(kShapeToolTip));

  make_label(this, "Label6", QStringLiteral("截面尺寸(单位:mm)"));
  const QString b_captions[2] = {QStringLiteral("b="), QStringLiteral("bf=")};
  const QString h_captions[2] = {QStringLiteral("h="), QStringLiteral("hf=")};
  const QString b_defaults[2] = {QStringLiteral("500"), QStringLiteral("800")};
  const QString h_defaults[2] = {QStringLiteral("800"), QStringLiteral("300")};
  // Index 0 is the web pair and index 1 the flange pair. Both elements of an array share one
  // object name, and the "Index" property tells them apart. The shape handler and Form_Load hide
  // and show these widgets.
  for (int i = 0; i < 2; ++i) {
    L_b_[i] = make_label(this, "L_b", b_captions[i]);
    L_h_[i] = make_label(this, "L_h", h_captions[i]);
    Colum_b_[i] = make_edit(this, "Colum_b", {}, b_defaults[i]);
    Colum_h_[i] = make_edit(this, "Colum_h", {}, h_defaults[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{L_b_[i], L_h_[i], Colum_b_[i], Colum_h_[i]}) {
      ui::set_array_index(w, i);
      ui::keep_place_when_hidden(w);
    }
    Colum_b_[i]->setFixedWidth(kSizeBoxWidth);
    Colum_h_[i]->setFixedWidth(kSizeBoxWidth);
  }
  // One sketch for each ColumnShape value 0 to 5. All six share one layout cell, and
  // Colum_Shape_Click leaves only the chosen one visible.
  for (int i = 0; i < 6; ++i) {
    Image1_[i] = new ColumnSectionSketchWidget(static_cast<ColumnShape>(i), this);
    Image1_[i]->setObjectName(QStringLiteral("Image1"));
    ui::set_array_index(Image1_[i], i);
  }

  make_label(this, "Label1", QStringLiteral("计算长度"));
  // A plain line edit without suggestions. The effective length is in metres, so the default 4.0
  // means 4 m.
  Colum_L_ = new QLineEdit(QStringLiteral("4.0"), this);
  Colum_L_->setObjectName(QStringLiteral("Colum_L"));
  make_label(this, "Label3", QStringLiteral("轴力N="));
  // The default -2000 is a compressive force of 2000 kN, because tension is positive (see the note
  // label below).
  Colum_N_ = make_edit(this, "Colum_N", {}, QStringLiteral("-2000"));
  Colum_N_->setToolTip(QString::fromUtf8(kAxialForceToolTip));
  make_label(this, "Label_M", QStringLiteral("X向Mx="));
  Colum_Mx_ = make_edit(this, "Colum_Mx", items_of(kMxItems), QStringLiteral("500"));
  make_label(this, "Label_T", QStringLiteral("Y向My="));
  Colum_My_ = make_edit(this, "Colum_My", items_of(kMyItems), QStringLiteral("500"));
  make_label(this, "Label_V", QStringLiteral("X向Vx="));
  Colum_Vx_ = make_edit(this, "Colum_Vx", items_of(kVxItems), QStringLiteral("300"));
  make_label(this, "Label_Mk", QStringLiteral("Y向Vy="));
  Colum_Vy_ = make_edit(this, "Colum_Vy", items_of(kVyItems), QStringLiteral("300"));
  // Word wrap lets the long note fit into the four grid columns it spans in build_layout.
  QLabel* note = make_label(this, "Label7", QStringLiteral("注：轴力(拉力为正压力为负)、剪力单位为kN,弯矩单位为kN*m"));
  note->setWordWrap(true);

  make_label(this, "Label_fc", QStringLiteral("砼fc="));
  Colum_fc_ = make_list(this, "Colum_fc", items_of(kConcreteItems));
  make_label(this, "Label_c", QStringLiteral("纵筋fy="));
  Colum_fy_ = make_list(this, "Colum_fy", items_of(kFyItems));
  make_label(this, "Label_fy", QStringLiteral("箍筋fyv="));
  Colum_fyv_ = make_list(this, "Colum_fyv", items_of(kFyvItems));
  make_label(this, "Label_thichness", QStringLiteral("保护层c="));
  Colum_c_ = make_edit(this, "Colum_c", items_of(kCoverItems), QStringLiteral("25"));
  make_label(this, "Label_S", QStringLiteral("箍筋间距"));
  Colum_S_ = make_list(this, "Colum_S", items_of(kSpacingItems));
  // The seismic list has no caption label of its own. Its position is passed on as seismic_grade.
  Kang_ZHen_ = make_list(this, "Kang_ZHen", items_of(kSeismicItems));

  // Option 0 is checked here, before connect_handlers, so no handler runs yet. Form_Load calls
  // Option1_Click itself so that the steel boxes start disabled.
  for (int i = 0; i < 2; ++i) {
    Option1_[i] = new QRadioButton(qstring_of(kReinforcementItems[static_cast<std::size_t>(i)]), this);
    Option1_[i]->setObjectName(QStringLiteral("Option1"));
    ui::set_array_index(Option1_[i], i);
  }
  Option1_[0]->setChecked(true);
  make_label(this, "Label4", QStringLiteral("受压钢筋Asx="));
  Colum_Asx_ = new QLineEdit(QStringLiteral("1000"), this);
  Colum_Asx_->setObjectName(QStringLiteral("Colum_Asx"));
  make_label(this, "Label5", QStringLiteral("受压钢筋Asy="));
  Colum_Asy_ = new QLineEdit(QStringLiteral("1000"), this);
  Colum_Asy_->setObjectName(QStringLiteral("Colum_Asy"));

  // The suggestion edits are upcast so that all the boxes fit in one initializer list of QLineEdit
  // pointers.
  for (QLineEdit* e : {static_cast<QLineEdit*>(Colum_N_), static_cast<QLineEdit*>(Colum_Mx_),
                       static_cast<QLineEdit*>(Colum_My_), static_cast<QLineEdit*>(Colum_Vx_),
                       static_cast<QLineEdit*>(Colum_Vy_), static_cast<QLineEdit*>(Colum_c_), Colum_L_,
                       Colum_Asx_, Colum_Asy_, Text1_}) {
    e->setFixedWidth(kNumberBoxWidth);
  }
}

// SetFixedSize fixes the window at the size hint of its contents, so the user cannot resize it.
void colum_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  auto* bottom = new QHBoxLayout;
  outer->addLayout(top);
  outer->addLayout(bottom);

  // Section: code, shape, sizes and the sketch.
  QFrame* section = ui::make_panel(this);
  // Rows 0 to 2 hold the code, the shape list and the size caption. Rows 3 and 4 hold the web and
  // flange size pairs. Row 5 only stretches. Column 4 is reserved for the sketch.
  auto* sg = new QGridLayout(section);
  sg->addWidget(label("Label2"), 0, 0, 1, 2, Qt::AlignRight);
  sg->addWidget(Text1_, 0, 2, 1, 2);
  sg->addWidget(Colum_Shape_, 1, 0, 1, 4);
  sg->addWidget(label("Label6"), 2, 0, 1, 4);
  for (int i = 0; i < 2; ++i) {
    sg->addWidget(L_b_[i], 3 + i, 0, Qt::AlignRight);
    sg->addWidget(Colum_b_[i], 3 + i, 1);
    sg->addWidget(L_h_[i], 3 + i, 2, Qt::AlignRight);
    sg->addWidget(Colum_h_[i], 3 + i, 3);
  }
  sg->setRowStretch(5, 1);
  // All six sketches sit in the same cell spanning rows 0 to 5. Only the visible one takes up the
  // space.
  for (auto* image : Image1_) sg->addWidget(image, 0, 4, 6, 1, Qt::AlignCenter);
  // The first sketch's width plus 8 px reserves the sketch column even while the sketches change
  // visibility.
  sg->setColumnMinimumWidth(4, Image1_[0]->width() + 8);
  top->addWidget(section);

  // Effective length and forces.
  QFrame* forces = ui::make_panel(this);
  auto* fg = new QGridLayout(forces);
  fg->addWidget(label("Label1"), 0, 0, Qt::AlignRight);
  fg->addWidget(Colum_L_, 0, 1);
  fg->addWidget(label("Label3"), 0, 2, Qt::AlignRight);
  fg->addWidget(Colum_N_, 0, 3);
  fg->addWidget(label("Label_M"), 1, 0, Qt::AlignRight);
  fg->addWidget(Colum_Mx_, 1, 1);
  fg->addWidget(label("Label_T"), 1, 2, Qt::AlignRight);
  fg->addWidget(Colum_My_, 1, 3);
  fg->addWidget(label("Label_V"), 2, 0, Qt::AlignRight);
  fg->addWidget(Colum_Vx_, 2, 1);
  fg->addWidget(label("Label_Mk"), 2, 2, Qt::AlignRight);
  fg->addWidget(Colum_Vy_, 2, 3);
  fg->addWidget(label("Label7"), 3, 0, 1, 4);
  fg->setRowStretch(4, 1);
  top->addWidget(forces);

  // Materials, cover, stirrup spacing and seismic grade.
  QFrame* materials = ui::make_panel(this);
  auto* mg = new QGridLayout(materials);
  mg->addWidget(label("Label_fc"), 0, 0, Qt::AlignRight);
  mg->addWidget(Colum_fc_, 0, 1);
  mg->addWidget(label("Label_c"), 0, 2, Qt::AlignRight);
  mg->addWidget(Colum_fy_, 0, 3);
  mg->addWidget(label("Label_fy"), 0, 4, Qt::AlignRight);
  mg->addWidget(Colum_fyv_, 0, 5);
  mg->addWidget(label("Label_thichness"), 1, 0, Qt::AlignRight);
  mg->addWidget(Colum_c_, 1, 1);
  mg->addWidget(label("Label_S"), 1, 2, Qt::AlignRight);
  mg->addWidget(Colum_S_, 1, 3);
  mg->addWidget(Kang_ZHen_, 1, 4, 1, 2);
  bottom->addWidget(materials);

  // Symmetric or asymmetric steel, with the compression steel provided.
  QFrame* steel = ui::make_panel(this);
  auto* rg = new QGridLayout(steel);
  rg->addWidget(Option1_[0], 0, 0, 1, 2);
  rg->addWidget(Option1_[1], 0, 2, 1, 2);
  rg->addWidget(label("Label4"), 1, 0, Qt::AlignRight);
  rg->addWidget(Colum_Asx_, 1, 1);
  rg->addWidget(label("Label5"), 1, 2, Qt::AlignRight);
  rg->addWidget(Colum_Asy_, 1, 3);
  bottom->addWidget(steel);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // The four shell buttons have a stretch before and after each one, so they spread evenly across
  // the window width.
  for (QPushButton* b : {command_cal(), display(), command_save(), command_return()}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  outer->addLayout(buttons);
}

void colum_form::set_tab_order() {
  // The order of the original window, buttons included; hidden and disabled
  // controls are passed over by the toolkit.
  const std::initializer_list<QWidget*> order = {
      Colum_fc_, Colum_fyv_, Colum_fy_, Colum_c_, Colum_Mx_, Colum_Vy_, Colum_Vx_,
      command_cal(), command_return(), Colum_S_, command_save(), display(), Colum_My_,
      Colum_Shape_, Colum_b_[0], Colum_h_[0], Colum_b_[1], Colum_h_[1], Kang_ZHen_, Text1_,
      Colum_L_, Colum_N_, Colum_Asx_, Colum_Asy_, Option1_[0], Option1_[1]};
  // setTabOrder is applied to each consecutive pair, which chains the whole list in order.
  QWidget* previous = nullptr;
  for (QWidget* w : order) {
    if (previous != nullptr) setTabOrder(previous, w);
    previous = w;
  }
  // Focus starts on the concrete list, the first control in the chain.
  Colum_fc_->setFocus(Qt::OtherFocusReason);
}

// Each box is registered with the shell together with its rule, looked up by name in the column
// rule table. Both elements of Colum_b_ share one rule, and likewise Colum_h_. Text1_ gets no rule
// and is not validated.
void colum_form::add_validation() {
  for (int i = 0; i < 2; ++i) {
    shell_->add_box(Colum_b_[i], column_rule("Colum_b"));
    shell_->add_box(Colum_h_[i], column_rule("Colum_h"));
  }
  for (auto [box, name] : {std::pair<QLineEdit*, const char*>{Colum_L_, "Colum_L"},
                           {Colum_N_, "Colum_N"},
                           {Colum_Mx_, "Colum_Mx"},
                           {Colum_My_, "Colum_My"},
                           {Colum_Vx_, "Colum_Vx"},
                           {Colum_Vy_, "Colum_Vy"},
                           {Colum_Asx_, "Colum_Asx"},
                           {Colum_Asy_, "Colum_Asy"},
                           {Colum_c_, "Colum_c"}}) {
    shell_->add_box(box, column_rule(name));
  }
}

// activated is emitted only for choices the user makes, not for setCurrentIndex. For that reason
// set_list_position calls the handler itself. Only Option1_[0] is connected: the two radio buttons
// are exclusive siblings, so any change of choice toggles it too.
void colum_form::connect_handlers() {
  // A choice the user makes runs the shape handler (also when the same item
  // is chosen again, as a click on it does).
  connect(Colum_Shape_, &QComboBox::activated, this, [this] { run_list_handler(Colum_Shape_); });
  // Either option button: the handler runs whenever the choice changes.
  connect(Option1_[0], &QRadioButton::toggled, this, [this] { Option1_Click(); });
}

}  // namespace kov::column
