// beam_form: controls, layout and validated boxes.  The handlers are in
// beam_form_handlers.cpp.
#include "beam/beam_form.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "beam/beam_form_sketch.h"
#include "beam/beam_box_rules.h"
#include "beam/beam_result_file.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/suggestion_edit.h"

namespace kov::beam {
namespace {

using ui::items_of;
using ui::keep_place_when_hidden;
using ui::make_edit;
using ui::make_label;
using ui::make_list;

using ui::make_panel;

// Suggestions shared by the shear and torsion boxes, kept in text order, so "45" and "50" come
// after "300".
const QStringList kForceItems = {"1000", "1200", "1500", "200", "300", "45", "50", "500", "800"};

}  // namespace

// Each field is read by the shell built in the constructor; beam_result_file_family() names the
// family whose file the save button appends to.
ui::DesignerProfile beam_designer_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("beam_form");
  p.title = QStringLiteral("梁截面设计");
  p.viewer = ui::report_viewer_placement(QStringLiteral("梁的计算结果"));
  p.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("梁截面计算")};
  p.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("梁截面设计")};
  p.file = beam_result_file_family();
  // Return's Yes whose save did not complete (the Save As dialog was
  // cancelled) asks the close-box question; a Yes there whose save did not
  // complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  return p;
}

// The shell is made first because build_controls and build_layout place its buttons and
// add_validation registers boxes with it. Form_Load runs last, once every control exists and the
// lists are connected, since it drives the list handlers that touch labels, sketches and the bar
// list.
beam_form::beam_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  // The shell gets the binding of results_, which Result_State, Result_Text and Save_File read
  // back, and a callback so that its compute button runs calculate() on the current controls.
  shell_ = new ui::DesignerShell(app_, *this, beam_designer_profile(), results_.binding(),
                                 [this] { return calculate(); });

  build_controls();
  build_layout();
  add_validation();
  connect_handlers();
  Form_Load();
}

beam_form::~beam_form() = default;

// Returns the first child label with that object name, or null if there is none; elements of L_b
// and L_h share a name, so they are reached through L_b_ and L_h_ instead.
QLabel* beam_form::label(const char* name) const {
  return findChild<QLabel*>(QString::fromLatin1(name));
}

void beam_form::build_controls() {
  Text1_ = new QLineEdit(QStringLiteral("1Lx"), this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  make_label(this, "Label2", "梁编号：");

  Beam_Shape_ = make_list(this, "Beam_Shape", items_of(kShapeItems));
  Beam_Shape_->setToolTip(QStringLiteral("选择梁的截面形式"));

  make_label(this, "Label1", "截面尺寸(单位: mm)");
  const char* b_captions[3] = {"b=", "bf=", "bf1="};
  const char* h_captions[3] = {"h=", "hf=", "hf1="};
  const char* b_defaults[3] = {"500", "1200", "1200"};
  const char* h_defaults[3] = {"800", "200", "200"};
  // Rows 1 and 2 (the flanges) are shown or hidden per shape by Beam_Shape_Click; their defaults
  // fill them even while hidden, because gather_input reads all three rows.
  for (int i = 0; i < 3; ++i) {
    L_b_[i] = make_label(this, "L_b", b_captions[i]);
    L_h_[i] = make_label(this, "L_h", h_captions[i]);
    Beam_b_[i] = make_edit(this, "Beam_b", {}, b_defaults[i]);
    Beam_h_[i] = make_edit(this, "Beam_h", {}, h_defaults[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{L_b_[i], L_h_[i], Beam_b_[i], Beam_h_[i]}) {
      w->setProperty("Index", i);
      keep_place_when_hidden(w);
    }
  }
  for (int i = 0; i < 4; ++i) {
    // Sketch i is made for the shape whose enum value is i, which must match the shape list's
    // position because Beam_Shape_Click shows Image1_[currentIndex].
    Image1_[i] = new BeamSectionSketchWidget(static_cast<BeamShape>(i), this);
    Image1_[i]->setObjectName(QStringLiteral("Image1"));
    Image1_[i]->setProperty("Index", i);
  }

  make_label(this, "Label_Ms", "设计值M=");
  Beam_Ms_ = make_edit(this, "Beam_Ms", {"500", "800"}, "500");
  make_label(this, "Label_Mk", "标准值Mk=");
  Beam_Mk_ = make_edit(this, "Beam_Mk", {"1000", "1200", "1500", "500", "800"}, "300");
  make_label(this, "Label_V", "剪力V=");
  Beam_V_ = make_edit(this, "Beam_V", kForceItems, "300");
  make_label(this, "Label_T", "扭矩T=");
  Beam_T_ = make_edit(this, "Beam_T", kForceItems, "50");
  make_label(this, "Label3", "注：剪力单位为kN, 弯矩、扭矩单位为kN*m.");
  make_label(this, "Label_As1", "受压钢筋As1=");
  // A plain line edit with no suggestion list: its text is passed on as typed, since
  // BeamInput::As1 is a string, and its rule comes from add_validation.
  Beam_As1_ = new QLineEdit(QStringLiteral("1000"), this);
  Beam_As1_->setObjectName(QStringLiteral("Beam_As1"));
  make_label(this, "Label_thichness", "保护层c=");
  Beam_C_ = make_edit(this, "Beam_C", {"25", "35", "50", "70"}, "25");

  make_label(this, "Label_fc", "砼fc=");
  Beam_fc_ = make_list(this, "Beam_fc", items_of(kConcreteItems));
  make_label(this, "Label_c", "纵筋fy=");
  Beam_fy_ = make_list(this, "Beam_fy", items_of(kFyItems));
  make_label(this, "Label_fy", "箍筋fyv=");
  Beam_fyv_ = make_list(this, "Beam_fyv", items_of(kFyvItems));
  make_label(this, "Label_S", "箍筋间距");
  Beam_S_ = make_list(this, "Beam_S", items_of(kSpacingItems));
  Qiang_lie_ = make_list(this, "Qiang_lie", items_of(kCheckItems));
  Ren_Fang_ = make_list(this, "Ren_Fang", items_of(kCivilDefenceItems));
  Kang_ZHen_ = make_list(this, "Kang_ZHen", items_of(kSeismicItems));
  make_label(this, "Label_wmax", "最大裂缝宽度=");
  Beam_Wmax_ = make_list(this, "Beam_Wmax", items_of(kWmaxItems));
  make_label(this, "Label4", "钢筋直径d=");
  // Left empty here; refill_steel_d fills it from the fy position, first through Beam_fy_Click in
  // Form_Load.
  steel_d_ = make_list(this, "steel_d", {});

  // Number boxes wide enough for "1000000"; lists as wide as their items.
  for (QLineEdit* e : {static_cast<QLineEdit*>(Beam_Ms_), static_cast<QLineEdit*>(Beam_Mk_),
                       static_cast<QLineEdit*>(Beam_V_), static_cast<QLineEdit*>(Beam_T_), Beam_As1_,
                       static_cast<QLineEdit*>(Beam_C_)}) {
    e->setFixedWidth(90);
  }
  for (int i = 0; i < 3; ++i) {
    Beam_b_[i]->setFixedWidth(70);
    Beam_h_[i]->setFixedWidth(70);
  }
  Text1_->setFixedWidth(90);
  // Runs after every list is made; AdjustToContents lets steel_d_ widen as refill_steel_d changes
  // its items.
  for (QComboBox* c : findChildren<QComboBox*>()) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void beam_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  // SetFixedSize ties the dialog's size to the layout's size hint, so the user cannot resize it
  // and it follows the visible controls.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  auto* bottom = new QHBoxLayout;
  outer->addLayout(top);
  outer->addLayout(bottom);

  // Section: code, shape, sizes and the sketch.
  QFrame* section = make_panel(this);
  auto* sg = new QGridLayout(section);
  auto* code = new QHBoxLayout;
  code->addWidget(label("Label2"));
  code->addWidget(Text1_);
  code->addStretch();
  sg->addLayout(code, 0, 0, 1, 4);
  sg->addWidget(Beam_Shape_, 1, 0, 1, 3);
  sg->addWidget(label("Label1"), 2, 0, 1, 4);
  for (int i = 0; i < 3; ++i) {
    sg->addWidget(L_b_[i], 3 + i, 0, Qt::AlignRight);
    sg->addWidget(Beam_b_[i], 3 + i, 1);
    sg->addWidget(L_h_[i], 3 + i, 2, Qt::AlignRight);
    sg->addWidget(Beam_h_[i], 3 + i, 3);
  }
  // All four sketches share one cell spanning six rows; only the one for the current shape is
  // visible, so they overlap without shifting the grid.
  for (auto* image : Image1_) sg->addWidget(image, 0, 4, 6, 1, Qt::AlignCenter);
  // The column is reserved at the first sketch's width plus 8 px, so it keeps its width whichever
  // sketch is shown.
  sg->setColumnMinimumWidth(4, Image1_[0]->width() + 8);
  top->addWidget(section);

  // Forces, compression steel and cover.
  QFrame* forces = make_panel(this);
  auto* fg = new QGridLayout(forces);
  fg->addWidget(label("Label_Ms"), 0, 0, Qt::AlignRight);
  fg->addWidget(Beam_Ms_, 0, 1);
  fg->addWidget(label("Label_Mk"), 0, 2, Qt::AlignRight);
  fg->addWidget(Beam_Mk_, 0, 3);
  fg->addWidget(label("Label_V"), 1, 0, Qt::AlignRight);
  fg->addWidget(Beam_V_, 1, 1);
  fg->addWidget(label("Label_T"), 1, 2, Qt::AlignRight);
  fg->addWidget(Beam_T_, 1, 3);
  fg->addWidget(label("Label3"), 2, 0, 1, 4);
  fg->addWidget(label("Label_As1"), 3, 0, Qt::AlignRight);
  fg->addWidget(Beam_As1_, 3, 1);
  fg->addWidget(label("Label_thichness"), 3, 2, Qt::AlignRight);
  fg->addWidget(Beam_C_, 3, 3);
  // The stretch row under the last controls keeps the forces grid packed at the top when the panel
  // is taller than its content.
  fg->setRowStretch(4, 1);
  top->addWidget(forces);

  // Materials.
  QFrame* materials = make_panel(this);
  auto* mg = new QGridLayout(materials);
  mg->addWidget(label("Label_fc"), 0, 0, Qt::AlignRight);
  mg->addWidget(Beam_fc_, 0, 1);
  mg->addWidget(label("Label_c"), 0, 2, Qt::AlignRight);
  mg->addWidget(Beam_fy_, 0, 3);
  mg->addWidget(label("Label_fy"), 1, 0, Qt::AlignRight);
  mg->addWidget(Beam_fyv_, 1, 1);
  mg->addWidget(label("Label_S"), 1, 2, Qt::AlignRight);
  mg->addWidget(Beam_S_, 1, 3);
  bottom->addWidget(materials);

  // Calculation type, civil defence, seismic grade and the crack check.
  QFrame* options = make_panel(this);
  auto* og = new QGridLayout(options);
  og->addWidget(Qiang_lie_, 0, 0, 1, 2);
  og->addWidget(Ren_Fang_, 0, 2, 1, 2);
  og->addWidget(Kang_ZHen_, 0, 4, 1, 2);
  og->addWidget(label("Label_wmax"), 1, 0, 1, 2, Qt::AlignRight);
  og->addWidget(Beam_Wmax_, 1, 2);
  og->addWidget(label("Label4"), 1, 3, 1, 2, Qt::AlignRight);
  og->addWidget(steel_d_, 1, 5);
  bottom->addWidget(options);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // These four buttons belong to the shell, which is why shell_ must exist before this runs; the
  // stretches between them spread them evenly.
  for (QPushButton* b : {command_cal(), display(), command_save(), command_return()}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  outer->addLayout(buttons);
}

// Each box is registered with the shell under its rule from the beam's rule table, so the three b
// boxes share one rule and the three h boxes another; the lists get no rule because they are read
// by position.
void beam_form::add_validation() {
  for (int i = 0; i < 3; ++i) {
    shell_->add_box(Beam_b_[i], beam_rule("Beam_b"));
    shell_->add_box(Beam_h_[i], beam_rule("Beam_h"));
  }
  shell_->add_box(Beam_As1_, beam_rule("Beam_As1"));
  shell_->add_box(Beam_Ms_, beam_rule("Beam_Ms"));
  shell_->add_box(Beam_Mk_, beam_rule("Beam_Mk"));
  shell_->add_box(Beam_V_, beam_rule("Beam_V"));
  shell_->add_box(Beam_T_, beam_rule("Beam_T"));
  shell_->add_box(Beam_C_, beam_rule("Beam_C"));
}

void beam_form::connect_handlers() {
  // A choice the user makes runs the list's handler (also when the same item
  // is chosen again, as a click on it does).
  for (QComboBox* list : {Beam_Shape_, Beam_fy_, Qiang_lie_, Ren_Fang_}) {
    // activated fires only on a user choice, not on setCurrentIndex, so set_list_position calls
    // run_list_handler itself; Kang_ZHen_, Beam_fc_, Beam_fyv_, Beam_S_, Beam_Wmax_ and steel_d_
    // have no handler and are only read by gather_input.
    connect(list, &QComboBox::activated, this, [this, list] { run_list_handler(list); });
  }
}

}  // namespace kov::beam
