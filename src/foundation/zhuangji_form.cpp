/*
 * Builds the pile-foundation designer window as a designer-shell configuration with five tab
 * pages: cap and forces, capacity and materials, soil with its layers panel, neighbours, and
 * reference tables. make_box records each box by name in boxes_ and its label in labels_; box,
 * value and label_of all look up those maps. Validation rows from pile_box_rules attach to
 * existing boxes, with after-pass hooks that rerun R1_Result and R_Result and redraw pictures. The
 * layout and step lists choose which cap boxes are enabled and what they default to. calculate
 * gathers the boxes, plus the geometry and soil weights cached by R_Result and R1_Result, into a
 * PileFoundationInput.
 */
#include "foundation/zhuangji_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <variant>

#include "foundation/cap_soil_capacity.h"
#include "foundation/foundation_form_profile.h"
#include "foundation/pile_box_rules.h"
#include "foundation/pile_group_geometry.h"
#include "foundation/pile_layout_picture.h"
#include "foundation/pile_layouts.h"
#include "foundation/pile_window_texts.h"
#include "foundation/foundation_reference_tables.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/sketch_box.h"

namespace kov::foundation {
namespace {

using ui::qstring_of;

// The label and text arrays are parallel and searched in order. A name they lack gives an empty
// caption.
QString label_text(std::string_view box) {
  for (std::size_t i = 0; i < pile_text::kLabelNames.size(); ++i) {
    if (pile_text::kLabelNames[i] == box) return qstring_of(pile_text::kLabelTexts[i]);
  }
  return {};
}

// A label whose caption leaves a gap of blanks for its box ("R1=   kN/m^2")
// is split there: the part before the box and the unit after it.
std::pair<QString, QString> split_at_gap(const QString& caption) {
  // The caption splits at the first run of three blanks. "R1=   kN/m^2" gives "R1=" and "kN/m^2";
  // a caption with no gap stays whole with an empty unit.
  const int gap = caption.indexOf(QStringLiteral("   "));
  if (gap < 0) return {caption, {}};
  return {caption.left(gap), caption.mid(gap).trimmed()};
}

// Initial texts of the boxes when the window opens.
struct InitialText {
  const char* box;
  const char* text;
};
// Every name here must be a box made by make_box, because set_initial_texts uses box(name) without
// a null check.
constexpr InitialText kInitialTexts[] = {
    {"l", "1.0"},       {"b", "2.5"},       {"h", "1.2"},         {"L1", "0.5"},   {"b1", "0.5"},
    {"L2", "0"},        {"b2", "0"},        {"h1", "0"},          {"h2", "0"},     {"Colum_a", "0.4"},
    {"Colum_h", "0.4"}, {"Zhuang_D", "0.5"}, {"Colum_N", "2000"}, {"Mx", "200"},   {"My", "200"},
    {"Vx", "50"},       {"Vy", "50"},       {"R", "1200"},        {"R1", "200"},   {"R2", "1200"},
    {"Beam_C", "35"},   {"Txt_D", "2.5"},   {"Txt_D1", "0.5"},    {"Txt_L", "10.0"}, {"Txt_SH", "-10.0"},
    {"Txt_Fk", "160"},  {"Txt_Deepth_XZ", "1.0"}, {"Txt_Width_XZ", "0"},
};

// The object name of a box's label: Lab_L, Lab_b, ... for the cap and
// force boxes, Lab_<box> for the others.
std::string label_name(std::string_view box) {
  // "l" maps to Lab_L; every other box maps to Lab_ plus its name, so "b" gives Lab_b.
  if (box == "l") return "Lab_L";
  return "Lab_" + std::string(box);
}

}  // namespace

zhuangji_form::zhuangji_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  // The shell comes first. build_cap_page moves its buttons onto the page, and the soil and
  // neighbours panels are built from its fields().
  shell_ = new ui::DesignerShell(app_, *this, foundation_designer_profile(FoundationWindow::pile), own_.binding(),
                                 [this] { return calculate(); });
  // This hook runs before each calculation; a false return stops the calculation.
  shell_->before_calculation = [this] { return before_calculation(); };
  build_controls();
  // The pages can only be handed to the shell once build_controls has created the tab widget.
  shell_->set_pages(SSTab1_);
  // Validation is added once every box exists, because rules are matched to boxes by name and a
  // rule with no box is skipped.
  add_validation();
  connect_handlers();
  // Form_Load runs last, since it sets texts, lists and panels that all must already exist.
  Form_Load();
}

zhuangji_form::~zhuangji_form() = default;

QLineEdit* zhuangji_form::box(const char* name) const {
  const auto it = boxes_.find(name);
  // An unknown name gives null, and most callers dereference the result directly.
  return it == boxes_.end() ? nullptr : it->second;
}

QLabel* zhuangji_form::label_of(const QLineEdit* b) const {
  const auto it = labels_.find(b);
  return it == labels_.end() ? nullptr : it->second;
}

// Only the leading number of the text is used, so a typed unit after the number is ignored.
double zhuangji_form::value(const char* name) const { return leading_number(box(name)->text().toStdString()); }

double zhuangji_form::pile_length() const { return value("Txt_L"); }

QLineEdit* zhuangji_form::make_box(QWidget* parent, const char* name, const char* label_name_override) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(70);
  // The override lets the pile-size box use Lab_D instead of the derived Lab_Zhuang_D.
  const std::string lname = label_name_override ? label_name_override : label_name(name);
  auto* l = new QLabel(label_text(name), parent);
  l->setObjectName(QString::fromStdString(lname));
  // A second box with the same name would replace the first in boxes_, while its label would stay
  // in labels_.
  boxes_[name] = e;
  labels_[e] = l;
  return e;
}

void zhuangji_form::build_controls() {
  SSTab1_ = new QTabWidget(this);
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  QWidget* soil_page = build_soil_page();  // made first: the cap page's handlers read the soil panel
  SSTab1_->addTab(build_cap_page(), qstring_of(pile_text::kPageCaptions[0]));
  SSTab1_->addTab(build_material_page(), qstring_of(pile_text::kPageCaptions[1]));
  SSTab1_->addTab(soil_page, qstring_of(pile_text::kPageCaptions[2]));
  neighbours_ = new neighbours_form(app_, shell_->fields(), *this, SoilVariant::Pile);
  SSTab1_->addTab(neighbours_, qstring_of(pile_text::kPageCaptions[3]));
  SSTab1_->addTab(build_reference_page(), qstring_of(pile_text::kPageCaptions[4]));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(SSTab1_);
}

QWidget* zhuangji_form::build_cap_page() {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);

  // Layout list and its twelve pictures (one shown), step type, code.
  auto* left = new QVBoxLayout;
  Zhuang_Num_ = ui::make_list(page, "Zhuang_Num", ui::items_of(pile_text::kLayoutNames));
  left->addWidget(Zhuang_Num_);
  auto* pictures = new QGridLayout;
  // All twelve pictures share one grid cell, and Zhuang_Num_Click shows just one. Each lambda
  // captures its own layout value, so each picture always draws the same layout.
  for (int k = 0; k < 12; ++k) {
    const auto layout = static_cast<PileLayout>(k);
    auto* pic = new ui::SketchBox(kLayoutPictureWidth, kLayoutPictureHeight, QColor(0, 0, 0),
                                  [layout](DrawingSurface& s) { draw_layout_picture(s, layout); }, page);
    pic->setObjectName(QStringLiteral("Img_CT"));
    ui::set_array_index(pic, k);
    pictures->addWidget(pic, 0, 0);
    Img_CT_[static_cast<std::size_t>(k)] = pic;
  }
  left->addLayout(pictures);
  auto* step_row = new QHBoxLayout;
  step_row->addWidget(ui::make_label(page, "Label_Zz", qstring_of(pile_text::kStepLabel)));
  Zz_Num_ = ui::make_list(page, "Zz_Num", ui::items_of(pile_text::kStepTypes));
  step_row->addWidget(Zz_Num_);
  left->addLayout(step_row);
  auto* code_row = new QHBoxLayout;
  code_row->addWidget(ui::make_label(page, "Label_Code", qstring_of(pile_text::kCodeLabel)));
  Text1_ = new QLineEdit(page);
  Text1_->setObjectName(QStringLiteral("Text1"));
  code_row->addWidget(Text1_);
  left->addLayout(code_row);
  left->addStretch();
  grid->addLayout(left, 0, 0, 3, 1);

  // Cap sizes: l, b, h / L1, b1, h1 / L2, b2, h2.
  auto* cap = new QGroupBox(qstring_of(pile_text::kPage0Frame1), page);
  auto* cg = new QGridLayout(cap);
  // The outer index picks a pair of grid columns. l, b, h stack down columns 0 and 1; L1, b1, h1
  // go in 2 and 3; L2, b2, h2 go in 4 and 5.
  const char* cap_boxes[3][3] = {{"l", "b", "h"}, {"L1", "b1", "h1"}, {"L2", "b2", "h2"}};
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      QLineEdit* e = make_box(cap, cap_boxes[c][r], nullptr);
      cg->addWidget(labels_[e], r, 2 * c, Qt::AlignRight);
      cg->addWidget(e, r, 2 * c + 1);
    }
  }
  grid->addWidget(cap, 0, 1);

  // Column and pile sizes, pile type.
  auto* col = new QGroupBox(qstring_of(pile_text::kPage0Frame2), page);
  auto* colg = new QGridLayout(col);
  const char* col_boxes[] = {"Colum_a", "Colum_h", "Zhuang_D"};
  for (int i = 0; i < 3; ++i) {
    QLineEdit* e = make_box(col, col_boxes[i], i == 2 ? "Lab_D" : nullptr);
    colg->addWidget(labels_[e], 0, 2 * i, Qt::AlignRight);
    colg->addWidget(e, 0, 2 * i + 1);
  }
  // The pile-size label is kept so that the pipe/square options can rename it.
  Lab_D_ = labels_[box("Zhuang_D")];
  Option1_ = new QRadioButton(label_text("Option1"), col);
  Option1_->setObjectName(QStringLiteral("Option1"));
  Option2_ = new QRadioButton(label_text("Option2"), col);
  Option2_->setObjectName(QStringLiteral("Option2"));
  // The button group makes the two pile kinds exclusive, and likewise for Option3 and Option4
  // below.
  auto* kind = new QButtonGroup(col);
  kind->addButton(Option1_);
  kind->addButton(Option2_);
  colg->addWidget(Option1_, 1, 1, 1, 2);
  colg->addWidget(Option2_, 1, 3, 1, 2);
  grid->addWidget(col, 1, 1);

  // Column-base forces: N, Mx, My / Vx, Vy under Mx, My.
  auto* forces = new QGroupBox(qstring_of(pile_text::kPage0Frame3), page);
  auto* fg = new QGridLayout(forces);
  // The null entry leaves the N column empty in the second row, so Vx sits under Mx and Vy under
  // My.
  const char* force_boxes[2][3] = {{"Colum_N", "Mx", "My"}, {nullptr, "Vx", "Vy"}};
  for (int r = 0; r < 2; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (!force_boxes[r][c]) continue;
      QLineEdit* e = make_box(forces, force_boxes[r][c], nullptr);
      fg->addWidget(labels_[e], r, 2 * c, Qt::AlignRight);
      fg->addWidget(e, r, 2 * c + 1);
    }
  }
  grid->addWidget(forces, 2, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // The shell's buttons are moved onto the cap page, so they show only while that page is on top.
  for (QPushButton* b : {shell_->command_cal(), shell_->display(), shell_->command_save(), shell_->command_return()}) {
    b->setParent(page);
    buttons->addWidget(b);
  }
  grid->addLayout(buttons, 3, 0, 1, 2);
  return page;
}

QWidget* zhuangji_form::build_material_page() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* cap = new QGroupBox(qstring_of(pile_text::kPileCapacityFrame), page);
  auto* g = new QGridLayout(cap);
  int row = 0;
  for (const char* name : {"R", "R1", "R2"}) {
    QLineEdit* e = make_box(cap, name, nullptr);
    // The label keeps the text before the gap. The unit becomes its own label to the right of the
    // box.
    const auto [before, unit] = split_at_gap(label_text(name));
    labels_[e]->setText(before);
    g->addWidget(labels_[e], row, 0, Qt::AlignRight);
    g->addWidget(e, row, 1);
    g->addWidget(new QLabel(unit, cap), row, 2);
    ++row;
  }
  Option3_ = new QRadioButton(label_text("Option3"), cap);
  Option3_->setObjectName(QStringLiteral("Option3"));
  Option4_ = new QRadioButton(label_text("Option4"), cap);
  Option4_->setObjectName(QStringLiteral("Option4"));
  auto* composite = new QButtonGroup(cap);
  composite->addButton(Option3_);
  composite->addButton(Option4_);
  g->addWidget(Option3_, row, 0);
  g->addWidget(Option4_, row, 1, 1, 2);
  v->addWidget(cap);

  auto* mat = new QGroupBox(qstring_of(pile_text::kStrengthFrame), page);
  auto* mg = new QGridLayout(mat);
  Beam_fc_ = ui::make_list(mat, "Beam_fc", ui::items_of(pile_text::kConcreteGrades));
  Beam_fy_ = ui::make_list(mat, "Beam_fy", ui::items_of(pile_text::kSteelStrengths));
  mg->addWidget(ui::make_label(mat, "Lab_Beam_fc", label_text("Beam_fc")), 0, 0, Qt::AlignRight);
  mg->addWidget(Beam_fc_, 0, 1);
  mg->addWidget(ui::make_label(mat, "Lab_Beam_fy", label_text("Beam_fy")), 1, 0, Qt::AlignRight);
  mg->addWidget(Beam_fy_, 1, 1);
  v->addWidget(mat);

  auto* other = new QGridLayout;
  QLineEdit* cover = make_box(page, "Beam_C", nullptr);
  cover->setToolTip(qstring_of(pile_text::kCoverTooltip));
  const auto [before, unit] = split_at_gap(label_text("Beam_C"));
  labels_[cover]->setText(before);
  other->addWidget(labels_[cover], 0, 0, Qt::AlignRight);
  other->addWidget(cover, 0, 1);
  other->addWidget(new QLabel(unit, page), 0, 2);
  r0_ = ui::make_list(page, "r0", ui::items_of(pile_text::kImportanceFactors));
  other->addWidget(ui::make_label(page, "Lab_r0", label_text("r0")), 1, 0, Qt::AlignRight);
  other->addWidget(r0_, 1, 1);
  v->addLayout(other);
  v->addStretch();
  return page;
}

QWidget* zhuangji_form::build_soil_page() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  auto* frame = new QGroupBox(qstring_of(pile_text::kSoilFrame), page);
  auto* g = new QGridLayout(frame);
  // The outer index is the grid column pair, as in the cap frame, and the null entry leaves the
  // last cell empty.
  const char* columns[2][4] = {{"Txt_D", "Txt_L", "Txt_Fk", "Txt_Width_XZ"}, {"Txt_D1", "Txt_SH", "Txt_Deepth_XZ", nullptr}};
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 4; ++r) {
      if (!columns[c][r]) continue;
      QLineEdit* e = make_box(frame, columns[c][r], nullptr);
      g->addWidget(labels_[e], r, 2 * c, Qt::AlignRight);
      g->addWidget(e, r, 2 * c + 1);
    }
  }
  Combo1_ = ui::make_list(frame, "Combo1", ui::items_of(pile_text::kSoilKinds));
  g->addWidget(ui::make_label(frame, "Lab_Combo1", label_text("Combo1")), 4, 0, Qt::AlignRight);
  g->addWidget(Combo1_, 4, 1);
  left->addWidget(frame);
  Picture5_ = new ui::SketchBox(kDepthPictureWidth, kDepthPictureHeight, QColor(0, 0, 0), draw_depth_picture, page);
  Picture5_->setObjectName(QStringLiteral("Picture5"));
  left->addWidget(Picture5_);
  left->addStretch();
  h->addLayout(left);
  // The soil panel is created here, inside the soil page, before the cap page's hooks can ask it
  // for layers.
  soil_ = new soil_layers_form(app_, shell_->fields(), *this, SoilVariant::Pile, page);
  h->addWidget(soil_);
  return page;
}

QWidget* zhuangji_form::build_reference_page() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* picture = new QLabel(QString::fromUtf8(foundation_reference_tables_html()), page);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setTextFormat(Qt::RichText);
  picture->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  v->addWidget(picture);
  v->addStretch();
  return page;
}

void zhuangji_form::add_validation() {
  using Hook = std::function<void(ui::CheckTrigger)>;
  // R1 is recomputed before R because R_Result reads the R1 box that R1_Result writes.
  const auto soil_update = [this](ui::CheckTrigger) {
    R1_Result();
    R_Result();
  };
  std::map<std::string, Hook> hooks = {
      {"l", [this](ui::CheckTrigger t) {
         R1_Result();
         R_Result();
         // The plan is redrawn only when leaving the box, not on Enter.
         if (t == ui::CheckTrigger::Leave) pic_draw();
       }},
      {"L1", [this](ui::CheckTrigger) { R_Result(); }},
      {"b1", [this](ui::CheckTrigger) { R_Result(); }},
      {"Zhuang_D", [this](ui::CheckTrigger t) {
         if (t == ui::CheckTrigger::Leave) {
           // On leaving, the pile size is copied into whichever of L1 and b1 are enabled. R_Result
           // then runs on the new edge distances.
           for (const char* name : {"L1", "b1"}) {
             if (box(name)->isEnabled()) box(name)->setText(box("Zhuang_D")->text());
           }
         }
         R_Result();
       }},
      {"R", [this](ui::CheckTrigger) { R_Result(); }},
      {"R1", [this](ui::CheckTrigger) { R_Result(); }},
      {"Txt_D", [this](ui::CheckTrigger) {
         // Txt_D1 may not exceed Txt_D. With D = 2.5 and D1 = 3, D1 is reset to 0.
         if (value("Txt_D1") > value("Txt_D")) box("Txt_D1")->setText(QStringLiteral("0"));
         R1_Result();
         R_Result();
       }},
      {"Txt_D1", [this](ui::CheckTrigger) {
         // Txt_D may not be less than Txt_D1. With D1 = 3 and D = 2.5, D becomes 3.
         if (value("Txt_D") < value("Txt_D1")) box("Txt_D")->setText(box("Txt_D1")->text());
         R1_Result();
         R_Result();
       }},
      {"Txt_SH", soil_update},
      {"Txt_L", [this](ui::CheckTrigger) {
         // The soil drawing is redrawn for the new pile length before the capacities are
         // recomputed.
         Draw_pic();
         R1_Result();
         R_Result();
       }},
      {"Txt_Fk", soil_update},
      {"Txt_Deepth_XZ", soil_update},
      {"Txt_Width_XZ", soil_update},
  };
  // Box b shares l's hook, so changing either size recomputes both capacities.
  hooks["b"] = hooks["l"];
  // Rules whose box does not exist on this window are skipped. Boxes with no entry in hooks get
  // default hooks.
  for (const design::BoxRule& row : pile_box_rules()) {
    QLineEdit* e = box(std::string(row.name).c_str());
    if (!e) continue;
    ui::BoxHooks h;
    const auto it = hooks.find(std::string(row.name));
    if (it != hooks.end()) h.after_pass = it->second;
    shell_->add_box(e, row, std::move(h));
  }
}

void zhuangji_form::connect_handlers() {
  // currentIndexChanged fires only on a change. The activated handlers below cover picking the
  // item already shown.
  connect(Zhuang_Num_, &QComboBox::currentIndexChanged, this, [this] { Zhuang_Num_Click(); });
  connect(Zz_Num_, &QComboBox::currentIndexChanged, this, [this] { Zz_Num_Click(); });
  // Picking the item already shown runs the handler too: the user can reset
  // the layout's sizes to its defaults this way.
  connect(Zhuang_Num_, &QComboBox::activated, this, [this](int i) {
    if (i == last_layout_) Zhuang_Num_Click();
  });
  connect(Zz_Num_, &QComboBox::activated, this, [this](int i) {
    if (i == last_step_) Zz_Num_Click();
  });
  const auto relabel = [this] {
    // A pipe pile is labelled by its diameter and a square pile by its side.
    Lab_D_->setText(qstring_of(Option1_->isChecked() ? pile_text::kPipeDiameter : pile_text::kSquareSide));
  };
  connect(Option1_, &QRadioButton::clicked, this, relabel);
  connect(Option2_, &QRadioButton::clicked, this, relabel);
  // Option3 and Option4 choose where R2 comes from, so switching between them recomputes it.
  connect(Option3_, &QRadioButton::clicked, this, [this] { R_Result(); });
  connect(Option4_, &QRadioButton::clicked, this, [this] { R_Result(); });
}

void zhuangji_form::set_box(const char* name, const QString& text, bool enabled) {
  box(name)->setText(text);
  enable_box(name, enabled);
}

void zhuangji_form::enable_box(const char* name, bool enabled) {
  QLineEdit* e = box(name);
  e->setEnabled(enabled);
  // The label follows its box, so a disabled box shows a greyed caption.
  if (QLabel* l = label_of(e)) l->setEnabled(enabled);
}

void zhuangji_form::set_initial_texts() {
  for (const InitialText& t : kInitialTexts) box(t.box)->setText(QString::fromLatin1(t.text));
  // Every box is enabled first; the layout handler then disables those its layout does not use.
  for (const auto& [name, e] : boxes_) enable_box(name.c_str(), true);
  Option1_->setChecked(true);
  Lab_D_->setText(qstring_of(pile_text::kPipeDiameter));
  Option3_->setChecked(true);
  // Signals are blocked so that this reset does not run Zz_Num_Click before a layout has set up
  // the cap boxes.
  Zz_Num_->blockSignals(true);
  Zz_Num_->setCurrentIndex(0);
  Zz_Num_->blockSignals(false);
  Zz_Num_->setEnabled(false);
  SSTab1_->setCurrentIndex(0);
}

void zhuangji_form::Form_Load() {
  set_initial_texts();
  own_.state = design::kNotCalculated;             // 1
  choose_item(Zhuang_Num_, 0);                     // 2: layout, defaults, R1, R2, plan
  R_Result();                                      // 3
  soil_->set_default_layers();                     // 4
  neighbours_->set_default_neighbours();           // 5
  choose_item(neighbours_->Com_Lin_N(), 2);        // 6
  Combo1_->setCurrentIndex(0);                     // 7
  choose_item(soil_->Com_TU_N(), 3);               // 8
  Beam_fc_->setCurrentIndex(1);                    // 9
  Beam_fy_->setCurrentIndex(1);
  Text1_->setText(QStringLiteral("ZJ1"));          // 10
  own_.report.clear();                             // 11
  own_.file.clear();
  own_.file_report.clear();
  r0_->setCurrentIndex(2);                         // 12
  choose_item(Zz_Num_, 0);                         // 13
  Zz_Num_->setEnabled(false);
  // Each range check takes its box's current text as its accepted value. This runs after every
  // default has been written.
  for (ui::RangeCheck* c : shell_->fields().checks()) c->set_accepted(c->box()->text());
}

void zhuangji_form::Zhuang_Num_Click() {
  const int k = Zhuang_Num_->currentIndex();
  // An empty selection (-1) changes nothing.
  if (k < 0) return;
  last_layout_ = k;
  const auto layout = static_cast<PileLayout>(k);
  for (ui::SketchBox* pic : Img_CT_) pic->setVisible(false);
  Img_CT_[static_cast<std::size_t>(k)]->setVisible(true);

  const QString d = box("Zhuang_D")->text();
  const double dv = value("Zhuang_D");
  const LayoutDefaults def = layout_defaults(layout);
  // The defaults are the layout's factor times the pile size. For example, a factor of 2 with
  // Zhuang_D = 0.5 writes "1.00".
  const QString l_default = QString::fromStdString(Format(def.l_factor * dv, "##0.00"));
  const QString b_default = QString::fromStdString(Format(def.b_factor * dv, "##0.00"));
  const QString zero = QStringLiteral("0");
  switch (layout_group(layout)) {
    case LayoutGroup::TwoPiles:
      set_box("l", l_default, true);
      set_box("b", b_default, true);
      set_box("b1", d, true);
      // Boxes a two-pile cap does not use are set to 0 and disabled, so gather_input reads 0 for
      // them.
      for (const char* n : {"L1", "L2", "b2", "h1", "h2", "My", "Vy"}) set_box(n, zero, false);
      break;
    case LayoutGroup::ThreePiles:
      set_box("l", l_default, true);
      set_box("b", b_default, true);
      set_box("L1", d, true);
      set_box("b1", d, true);
      set_box("My", zero, true);
      set_box("Vy", zero, true);
      for (const char* n : {"L2", "b2", "h1", "h2"}) set_box(n, zero, false);
      break;
    case LayoutGroup::Rectangular:
      set_box("l", l_default, true);
      set_box("b", b_default, true);
      set_box("L1", d, true);
      set_box("b1", d, true);
      set_box("L2", zero, true);
      set_box("b2", zero, true);
      set_box("h", QStringLiteral("1.2"), true);
      set_box("h1", QStringLiteral("0.7"), true);
      set_box("h2", QStringLiteral("0.5"), true);
      set_box("My", zero, true);
      set_box("Vy", zero, true);
      break;
    case LayoutGroup::Hexagonal:
      // A hexagonal cap has no l, L1 or L2; only the b sizes and depths apply.
      for (const char* n : {"l", "L1", "L2"}) set_box(n, zero, false);
      set_box("b", b_default, true);
      set_box("b1", d, true);
      set_box("b2", zero, true);
      set_box("h", QStringLiteral("1.2"), true);
      set_box("h1", QStringLiteral("0.7"), true);
      set_box("h2", QStringLiteral("0.5"), true);
      set_box("My", zero, true);
      set_box("Vy", zero, true);
      break;
  }
  // Moving to item 1 and back to 0 makes sure Zz_Num_Click runs even when the step list already
  // showed 0. The list is then disabled again for layouts 0 and 1.
  Zz_Num_->setEnabled(true);
  choose_item(Zz_Num_, 1);
  choose_item(Zz_Num_, 0);
  if (k <= 1) Zz_Num_->setEnabled(false);
  R1_Result();
  R_Result();
  pic_draw();
}

void zhuangji_form::Zz_Num_Click() {
  const int k = Zhuang_Num_->currentIndex();
  const int z = Zz_Num_->currentIndex();
  if (k < 0 || z < 0) return;
  last_step_ = z;
  const QString d = box("Zhuang_D")->text();
  const bool hexagonal = layout_group(static_cast<PileLayout>(k)) == LayoutGroup::Hexagonal;
  // Layout 0 leaves L1 blank and disabled, so it parses as 0.
  if (k == 0) {
    set_box("L1", {}, false);
  } else {
    set_box("L1", d, true);
  }
  if (hexagonal) {
    for (const char* n : {"l", "L1", "L2"}) set_box(n, {}, false);
  } else if (k > 0) {
    // This keeps l's enabled state and applies it to l's label too.
    enable_box("l", box("l")->isEnabled());
    set_box("L1", d, true);
    set_box("L2", QStringLiteral("0"), true);
  }
  // Step 0 blanks and disables h1, L2, b2 and h2. Step 1 enables only h1, set equal to h. Any
  // later step also enables b2 and h2 at 0, and L2 unless the cap is hexagonal.
  switch (z) {
    case 0:
      for (const char* n : {"h1", "L2", "b2", "h2"}) set_box(n, {}, false);
      break;
    case 1:
      set_box("h1", box("h")->text(), true);
      for (const char* n : {"L2", "b2", "h2"}) set_box(n, {}, false);
      break;
    default:
      set_box("h1", box("h")->text(), true);
      if (hexagonal) {
        set_box("L2", {}, false);
      } else {
        set_box("L2", QStringLiteral("0"), true);
      }
      set_box("b2", QStringLiteral("0"), true);
      set_box("h2", QStringLiteral("0"), true);
      break;
  }
}

void zhuangji_form::R1_Result() {
  CapSoilInput in;
  in.fk = value("Txt_Fk");
  in.d = value("Txt_D");
  in.d1 = value("Txt_D1");
  in.SH = value("Txt_SH");
  in.eta_d = value("Txt_Deepth_XZ");
  in.eta_b = value("Txt_Width_XZ");
  in.b = value("b");
  in.l = value("l");
  // This reads the first soil layer, so the layers list must not be empty.
  in.gamma1 = soil_->layers()[0].TU_r;
  const CapSoilCapacity c = kov::foundation::R1_Result(in);
  // The fill and soil weights are cached for gather_input's soft-layer and settlement inputs.
  Gama_Fill = c.Gama_Fill;
  Gama_Soil = c.Gama_Soil;
  soil_->clear_soft_layer_within_piles(value("Txt_L"));
  // A result that is not finite leaves the R1 box with its previous text.
  if (std::isfinite(c.R1)) box("R1")->setText(QString::fromStdString(Format(c.R1, "0.0")));
}

void zhuangji_form::R_Result() {
  PileGroupInput in;
  // An empty layout list (-1) is treated as layout 0.
  in.layout = static_cast<PileLayout>(std::max(0, Zhuang_Num_->currentIndex()));
  in.b = value("b");
  in.l = value("l");
  in.b1 = value("b1");
  in.L1 = value("L1");
  in.d = value("Zhuang_D");
  in.kind = Option1_->isChecked() ? PileKind::Pipe : PileKind::Square;
  in.L = value("Txt_L");
  in.R_single = value("R");
  in.R1 = value("R1");
  in.soil = Combo1_->currentIndex() == 1 ? PileSoil::SandOrSilt : PileSoil::Cohesive;
  const std::optional<PileGroupResult> r = kov::foundation::R_Result(in);
  // The group geometry is cached only when R_Result returns a result; otherwise the previous
  // values stay.
  if (r) {
    const PileGroupGeometry& g = r->geometry;
    Plan_B = g.Plan_B;
    Plan_L = g.Plan_L;
    Group_B0 = g.Group_B0;
    Group_L0 = g.Group_L0;
    Group_Sa = g.Group_Sa;
    Group_nb = g.Group_nb;
  }
  // Without Option3, R2 copies R. With Option3 and a result, R2 is the computed R rounded to a
  // whole number. With Option3 but no result, R2 is left unchanged.
  if (!Option3_->isChecked()) {
    box("R2")->setText(box("R")->text());
  } else if (r) {
    box("R2")->setText(QString::fromStdString(Format(r->R, "0")));
  }
}

void zhuangji_form::pic_draw() { neighbours_->pic_draw(); }

void zhuangji_form::Draw_pic() { soil_->TU_Draw(); }

bool zhuangji_form::before_calculation() {
  // When the Check3 box on the soil panel is ticked and the neighbours panel reports pengzhuang()
  // == 1, the window shows the neighbours page and stops the calculation. No message is shown
  // here.
  if (soil_->Check3()->isChecked() && neighbours_->pengzhuang() == 1) {
    SSTab1_->setCurrentIndex(3);
    return false;
  }
  float thickness = 0;
  // Layer thicknesses are summed in float. A pile as long as the soil column or longer shows the
  // soil page with a message and stops.
  for (int i = 0; i < soil_->layer_count(); ++i) thickness += static_cast<float>(soil_->layers()[static_cast<std::size_t>(i)].TU_H);
  if (static_cast<float>(value("Txt_L")) >= thickness) {
    SSTab1_->setCurrentIndex(2);
    app_.prompts().message(qstring_of(pile_text::kThicknessMessage), ui::msg::OkOnly,
                           qstring_of(pile_text::kThicknessTitle));
    return false;
  }
  return true;
}

PileFoundationInput zhuangji_form::gather_input() {
  PileFoundationInput in;
  PileCapInput& c = in.cap;
  c.layout = static_cast<PileLayout>(std::max(0, Zhuang_Num_->currentIndex()));
  c.steps = static_cast<CapSteps>(std::max(0, Zz_Num_->currentIndex()));
  // Cap sizes and forces are handed over as float, while cover, D and the soil values stay double.
  const auto f = [this](const char* n) { return static_cast<float>(value(n)); };
  c.l = f("l");
  c.b = f("b");
  c.b1 = f("b1");
  c.L1 = f("L1");
  c.b2 = f("b2");
  c.L2 = f("L2");
  c.H = f("h");
  c.h1 = f("h1");
  c.h2 = f("h2");
  c.col_a = f("Colum_a");
  c.col_h = f("Colum_h");
  c.N = f("Colum_N");
  c.Mx = f("Mx");
  c.My = f("My");
  c.Vx = f("Vx");
  c.Vy = f("Vy");
  c.d = f("Zhuang_D");
  c.kind = Option1_->isChecked() ? PileKind::Pipe : PileKind::Square;
  c.R2 = f("R2");
  c.cover = value("Beam_C");
  c.D = value("Txt_D");
  // gamma0 is the leading number of the chosen importance-factor item.
  c.gamma0 = leading_number(r0_->currentText().toStdString());
  c.fc_position = static_cast<std::int16_t>(std::max(0, Beam_fc_->currentIndex()));
  c.fy = static_cast<float>(leading_number(Beam_fy_->currentText().toStdString()));
  c.code = Text1_->text().toStdString();
  // The raw texts are carried so the report can print the values as shown.
  c.R_text = box("R")->text().toStdString();
  c.D_text = box("Txt_D")->text().toStdString();
  c.gamma0_text = r0_->currentText().toStdString();
  c.fc_text = Beam_fc_->currentText().toStdString();
  c.fy_text = Beam_fy_->currentText().toStdString();

  in.R1 = value("R1");
  in.d1 = value("Txt_D1");
  in.SH = value("Txt_SH");
  in.fk = value("Txt_Fk");
  in.eta_d = value("Txt_Deepth_XZ");
  in.eta_b = value("Txt_Width_XZ");
  in.pile_length = value("Txt_L");
  in.layers = soil_->layers();
  in.layer_count = soil_->layer_count();
  in.soft_layer = soil_->soft_layer_ticked();
  in.settlement = soil_->settlement_ticked();

  // The soil panel fills its part first; the lines after it overwrite the shared depth, weight and
  // group values.
  soil_->fill(in.soft);
  in.soft.SH = in.SH;
  in.soft.d = c.D;
  in.soft.d1 = in.d1;
  in.soft.eta_d = in.eta_d;
  in.soft.gamma_F = Gama_Fill;
  in.soft.gamma_S = Gama_Soil;
  in.soft.gamma0 = c.gamma0;
  in.soft.B0 = Group_B0;
  in.soft.L0 = Group_L0;
  in.soft.pile_length = in.pile_length;

  soil_->fill(in.settle);
  neighbours_->fill(in.settle);
  in.settle.L = Plan_L;
  in.settle.B = Plan_B;
  in.settle.d1 = in.d1;
  in.settle.gamma_F = Gama_Fill;
  in.settle.pile_length = in.pile_length;
  in.settle.pile_size = value("Zhuang_D");  // Sa/d and L/d divide by the typed size, not its float copy
  in.settle.Sa = Group_Sa;
  in.settle.nb = Group_nb;
  if (in.settlement) {
    // The table is read again on each calculation with settlement ticked. On success it is moved
    // into psi_e_, so the pointer outlives this function. On failure the pointer is null and the
    // error text goes with the input.
    auto table = read_program_psi_e_table();
    if (auto* t = std::get_if<PsiETable>(&table)) {
      psi_e_ = std::move(*t);
      in.settle.psi_e_table = &*psi_e_;
    } else {
      in.settle.psi_e_table = nullptr;
      in.settle.psi_e_table_error = std::get<std::string>(table);
    }
  }
  return in;
}

design::Outcome zhuangji_form::calculate() {
  // The code box is rewritten only when cap_code changes the typed code, for example by filling an
  // empty one.
  const std::string code = cap_code(Text1_->text().toStdString());
  if (code != Text1_->text().toStdString()) Text1_->setText(QString::fromStdString(code));
  return calculate_pile_foundation(gather_input());
}

}  // namespace kov::foundation
