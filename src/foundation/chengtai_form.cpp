/*
 * Builds the footing window and connects its boxes to the bearing-capacity and footing
 * calculations. The constructor creates the shell first, because the data page takes its buttons
 * from it. It then creates the soil and neighbour editors, builds the four pages, attaches the
 * validation hooks and finally calls Form_Load. Every box is found again by object name through
 * findChild, so the names given in the builders must match those in footing_box_rules,
 * ZJ_Num_Click and gather_input. Accepted soil boxes rerun R_fk, which fills bearing_ and R. At
 * calculation time gather_input passes the raw texts to calculate_footing.
 */
#include "foundation/chengtai_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "foundation/chengtai_form_texts.h"
#include "foundation/foundation_reference_tables.h"
#include "foundation/footing_box_rules.h"
#include "foundation/footing_sketch.h"
#include "foundation/foundation_form_profile.h"
#include "foundation/soil_box_rules.h"
#include "platform/number_parse.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"

namespace kov::foundation {

namespace lbl = footing_label;

namespace {

// The label constants are UTF-8 literals, so every caption goes through this conversion.
QString q(const char* utf8) { return QString::fromUtf8(utf8); }

// Only the number at the start of the text counts, as leading_number reads it; the box is not
// validated here.
double value_of(const QLineEdit* box) { return leading_number(box->text().toStdString()); }

// The object name is the key that box(), the rule table and gather_input use to find this box
// again. The fixed width of 80 is narrowed later for the cover box.
QLineEdit* make_box(QWidget* parent, const char* name, const char* text) {
  auto* e = new QLineEdit(QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(80);
  return e;
}

}  // namespace

// Construction order matters. The shell must exist before build_data_page takes its buttons, and
// soil_ and neighbours_ must exist before build_soil_page places soil_ and addTab takes
// neighbours_.
chengtai_form::chengtai_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  // The shell calls back into calculate through this lambda; the lambda captures this.
  shell_ = new ui::DesignerShell(app_, *this, foundation_designer_profile(FoundationWindow::footing),
                                 own_.binding(), [this] { return calculate(); });
  SSTab1_ = new QTabWidget(this);
  SSTab1_->setObjectName(QStringLiteral("SSTab1"));
  soil_ = new soil_layers_form(app_, shell_->fields(), *this, SoilVariant::Footing);
  neighbours_ = new neighbours_form(app_, shell_->fields(), *this, SoilVariant::Footing);
  SSTab1_->addTab(build_data_page(), q(lbl::kPage0));
  SSTab1_->addTab(build_soil_page(), q(lbl::kPage1));
  SSTab1_->addTab(build_factors_page(), q(lbl::kPage2));
  SSTab1_->addTab(neighbours_, q(lbl::kPage3));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->addWidget(SSTab1_);
  // With SetFixedSize the dialog stays at the layout's size hint and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);

  shell_->set_pages(SSTab1_);
  // The shell gets overlap_check's result before each calculation. The result is false only when
  // neighbours are ticked and pengzhuang() is 1.
  shell_->before_calculation = [this] { return overlap_check(); };
  shell_->before_outcome_message = [this](const design::Message& m) { bring_page_of(m); };
  // This runs after all pages are built, because add_validation finds boxes by name and silently
  // skips any that do not exist yet.
  add_validation();
  // The signal is connected before Form_Load, so Form_Load's choice of type can reach ZJ_Num_Click
  // through it. An index of -1 (no selection) is ignored.
  connect(ZJ_Num_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) ZJ_Num_Click();
  });
  Form_Load();
}

chengtai_form::~chengtai_form() = default;

// These helpers search every descendant by object name and return nullptr when the name is absent.
// Callers that dereference the result rely on the name existing.
QLineEdit* chengtai_form::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* chengtai_form::list(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
QLabel* chengtai_form::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

// The soil editor takes b as the central cap's x side and l as its y side.
double chengtai_form::central_plan_x() const { return value_of(box("b")); }
double chengtai_form::central_plan_y() const { return value_of(box("l")); }

QWidget* chengtai_form::build_data_page() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  auto* top = new QHBoxLayout;
  v->addLayout(top);
  auto* left = new QVBoxLayout;
  top->addLayout(left);

  auto* head = new QGridLayout;
  head->addWidget(ui::make_label(page, "Label_Code", q(lbl::kLabelCode)), 0, 0, Qt::AlignRight);
  head->addWidget(make_box(page, "Txt_Code", "ZJ1"), 0, 1);
  head->addWidget(ui::make_label(page, "Label_Type", q(lbl::kLabelType)), 1, 0, Qt::AlignRight);
  ZJ_Num_ = ui::make_list(page, "ZJ_Num", ui::items_of(kFootingTypeItems));
  head->addWidget(ZJ_Num_, 1, 1);
  // "基底承载力设计值R=" [R] "kN/m^2": the caption's gap holds the box.
  const QStringList r_parts = q(lbl::kLabelR).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  head->addWidget(ui::make_label(page, "Label_R", r_parts.value(0)), 2, 0, Qt::AlignRight);
  // The default of 220 does not survive opening, because Form_Load ends with R_fk, which
  // overwrites it.
  R_ = ui::make_edit(page, "R", ui::items_of(kFootingRItems), QStringLiteral("220"));
  R_->setFixedWidth(80);
  auto* r_row = new QHBoxLayout;
  r_row->addWidget(R_);
  r_row->addWidget(ui::make_label(page, "Label_R_unit", r_parts.value(1)));
  r_row->addStretch();
  head->addLayout(r_row, 2, 1);
  left->addLayout(head);

  auto* materials = new QGroupBox(q(lbl::kFrameMaterials), page);
  materials->setObjectName(QStringLiteral("Frame_Materials"));
  auto* m = new QHBoxLayout(materials);
  m->addWidget(ui::make_label(materials, "Label_fc", q(lbl::kLabelFc)));
  Beam_fc_ = ui::make_list(materials, "Beam_fc", ui::items_of(kFootingConcreteItems));
  m->addWidget(Beam_fc_);
  m->addWidget(ui::make_label(materials, "Label_fy", q(lbl::kLabelFy)));
  Beam_fy_ = ui::make_list(materials, "Beam_fy", ui::items_of(kFootingFyItems));
  m->addWidget(Beam_fy_);
  m->addWidget(ui::make_label(materials, "Label_c", q(lbl::kLabelC)));
  QLineEdit* cover = make_box(materials, "Beam_C", "35");
  // The cover box is narrowed to 50 after make_box has set its width to 80.
  cover->setFixedWidth(50);
  cover->setToolTip(q(lbl::kTipC));
  m->addWidget(cover);
  m->addStretch();
  left->addWidget(materials);

  auto* column = new QGroupBox(q(lbl::kFrameColumn), page);
  column->setObjectName(QStringLiteral("Frame_Column"));
  auto* c = new QGridLayout(column);
  const struct {
    const char* label_name;
    const char* label;
    const char* name;
    const char* text;
  } column_boxes[] = {
      {"Label_a", lbl::kLabelA, "Colum_a", "0.4"},  {"Label_ch", lbl::kLabelColH, "Colum_h", "0.4"},
      {"Label_N", lbl::kLabelN, "Colum_N", "1000"}, {"Label_M", lbl::kLabelM, "Colum_M", "50"},
      {"Label_V", lbl::kLabelV, "Colum_V", "20"},
  };
  // Each box takes a label-and-box column pair: row i / 3, columns 2*(i%3) and 2*(i%3)+1. For
  // example, i = 4 (Colum_V) goes to row 1, columns 2 and 3.
  for (int i = 0; i < 5; ++i) {
    const auto& b = column_boxes[i];
    c->addWidget(ui::make_label(column, b.label_name, q(b.label)), i / 3, 2 * (i % 3), Qt::AlignRight);
    c->addWidget(make_box(column, b.name, b.text), i / 3, 2 * (i % 3) + 1);
  }
  left->addWidget(column);

  auto* footing = new QGroupBox(q(lbl::kFrameFooting), page);
  footing->setObjectName(QStringLiteral("Frame_Footing"));
  auto* f = new QGridLayout(footing);
  const struct {
    const char* label_name;
    const char* label;
    const char* name;
    const char* text;
  } footing_boxes[] = {
      {"Label_l", lbl::kLabelL, "l", "2.0"},   {"Label_b", lbl::kLabelB, "b", "3.0"},
      {"Label_h", lbl::kLabelH, "h", "0.6"},   {"Label_L1", lbl::kLabelL1, "L1", "0"},
      {"Label_b1", lbl::kLabelB1, "b1", "0"},  {"Label_h1", lbl::kLabelH1, "h1", ""},
      {"Label_L2", lbl::kLabelL2, "L2", "0"},  {"Label_b2", lbl::kLabelB2, "b2", "0"},
      {"Label_h2", lbl::kLabelH2, "h2", ""},
  };
  // The nine boxes form three rows: l, b, h; then L1, b1, h1; then L2, b2, h2. ZJ_Num_Click
  // enables the second and third rows by footing type. h1 and h2 start empty.
  for (int i = 0; i < 9; ++i) {
    const auto& b = footing_boxes[i];
    f->addWidget(ui::make_label(footing, b.label_name, q(b.label)), i / 3, 2 * (i % 3), Qt::AlignRight);
    f->addWidget(make_box(footing, b.name, b.text), i / 3, 2 * (i % 3) + 1);
  }
  left->addWidget(footing);
  left->addStretch();

  footing_sketch_ = new ui::SketchBox(kFootingSketchBox.width_twips, kFootingSketchBox.height_twips, Qt::white,
                                      draw_footing_sketch, page);
  footing_sketch_->setObjectName(QStringLiteral("Picture1"));
  top->addWidget(footing_sketch_, 0, Qt::AlignTop);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // The shell's four buttons are placed into this page's layout. A stretch before each button and
  // after each one spaces them evenly.
  for (QPushButton* b : {shell_->command_cal(), shell_->display(), shell_->command_save(), shell_->command_return()}) {
    b->setMinimumWidth(90);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  v->addLayout(buttons);
  // This affects only the lists on the data page; the soil page's lists are not touched.
  for (QComboBox* l : page->findChildren<QComboBox*>()) l->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return page;
}

QWidget* chengtai_form::build_soil_page() {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  h->addLayout(left);
  auto* bearing = new QGroupBox(page);
  bearing->setObjectName(QStringLiteral("Frame_Bearing"));
  auto* g = new QGridLayout(bearing);
  const struct {
    const char* label_name;
    const char* label;
    const char* name;
    const char* text;
  } boxes[] = {
      {"Label_Fk", lbl::kLabelFk, "Txt_Fk", "200"},
      {"Label_Width_XZ", lbl::kLabelWidthXZ, "Txt_Width_XZ", "0"},
      {"Label_Deepth_XZ", lbl::kLabelDepthXZ, "Txt_Deepth_XZ", "1.1"},
      {"Label_D", lbl::kLabelD, "Txt_D", "1.0"},
      {"Label_D1", lbl::kLabelD1, "Txt_D1", "0.5"},
      {"Label_SH", lbl::kLabelSH, "Txt_SH", "-3.0"},
  };
  // Each box gets its own row, with the label in column 0 and the box in column 1.
  for (int i = 0; i < 6; ++i) {
    g->addWidget(ui::make_label(bearing, boxes[i].label_name, q(boxes[i].label)), i, 0, Qt::AlignRight);
    g->addWidget(make_box(bearing, boxes[i].name, boxes[i].text), i, 1);
  }
  left->addWidget(bearing);
  depth_sketch_ = new ui::SketchBox(kDepthSketchBox.width_twips, kDepthSketchBox.height_twips, Qt::white,
                                    draw_depth_sketch, page);
  depth_sketch_->setObjectName(QStringLiteral("Picture6"));
  left->addWidget(depth_sketch_, 0, Qt::AlignHCenter);
  left->addStretch();
  // This reuses soil_ from the constructor, so this page must be built after soil_ is created.
  h->addWidget(soil_);
  return page;
}

QWidget* chengtai_form::build_factors_page() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  // The page holds only static rich text from foundation_reference_tables_html, with wrapping off;
  // nothing on it is editable.
  reference_tables_ = new QLabel(q(foundation_reference_tables_html()), page);
  reference_tables_->setObjectName(QStringLiteral("Picture4"));
  reference_tables_->setTextFormat(Qt::RichText);
  reference_tables_->setFont(ui::songti_font(9));
  reference_tables_->setWordWrap(false);
  v->addWidget(reference_tables_);
  v->addStretch();
  return page;
}

// Attaches one range check to each rule row that has a box in this window, adding extra hooks for
// the moment box, the plan sides and the soil inputs.
void chengtai_form::add_validation() {
  for (const design::BoxRule& row : footing_box_rules()) {
    QLineEdit* e = box(std::string(row.name).c_str());
    if (e == nullptr) continue;
    ui::BoxHooks hooks;
    const std::string name(row.name);
    // The moment box's message leaves the page as it is.
    if (name == "Colum_M") hooks.before_message = [] {};
    if (name == "l" || name == "b") {
      // Only leaving the l or b box recomputes R. Other triggers for l and b leave R as it is.
      hooks.after_pass = [this](ui::CheckTrigger t) {
        if (t == ui::CheckTrigger::Leave) R_for_new_width();
      };
    }
    if (name == "Txt_Fk" || name == "Txt_Width_XZ" || name == "Txt_Deepth_XZ" || name == "Txt_SH") {
      hooks.after_pass = [this](ui::CheckTrigger) { R_fk(); };
    }
    // edited_d records which of the two boxes changed. Both texts are adjusted first, so that R_fk
    // then reads the adjusted depths.
    if (name == "Txt_D" || name == "Txt_D1") {
      const bool edited_d = name == "Txt_D";
      hooks.after_pass = [this, edited_d](ui::CheckTrigger) {
        adjust_depths(edited_d);
        R_fk();
      };
    }
    ui::RangeCheck& check = shell_->add_box(e, row, std::move(hooks));
    // For boxes that accept zero, the shell's range test is replaced by footing_box_passes. The
    // rule's message is converted once here and captured by value for the failure case.
    if (footing_box_accepts_zero(name)) {
      const QString message = QString::fromUtf8(row.message.data(), static_cast<qsizetype>(row.message.size()));
      check.test = [e, name, message](ui::CheckTrigger) -> std::optional<QString> {
        if (footing_box_passes(name, e->text().toStdString())) return std::nullopt;
        return message;
      };
    }
  }
}

// The soil defaults must come before R_fk, which reads the first layer's TU_r. Results and file
// name are cleared, and R is computed last, from the defaults just set.
void chengtai_form::Form_Load() {
  soil_->set_default_layers();
  neighbours_->set_default_neighbours();
  choose_item(neighbours_->Com_Lin_N(), 2);
  own_.state = 0;
  choose_item(soil_->Com_TU_N(), 3);
  choose_item(ZJ_Num_, 0);
  Beam_fc_->setCurrentIndex(1);
  Beam_fy_->setCurrentIndex(0);
  box("Txt_Code")->setText(QStringLiteral("ZJ1"));
  own_.report.clear();
  own_.file.clear();
  R_fk();
}

// Index 0 disables both extra tiers, 1 enables the first and 2 or more enable both. Every call
// resets L1, b1, L2 and b2 to 0. For example, with p = 1, h1 takes the text of h, while the second
// tier is disabled and h2 is left empty.
void chengtai_form::ZJ_Num_Click() {
  const int p = ZJ_Num_->currentIndex();
  const bool first = p > 0, second = p > 1;
  for (const char* n : {"Label_L1", "Label_b1", "Label_h1"}) label(n)->setEnabled(first);
  for (const char* n : {"L1", "b1", "h1"}) box(n)->setEnabled(first);
  box("L1")->setText(QStringLiteral("0"));
  box("b1")->setText(QStringLiteral("0"));
  box("h1")->setText(first ? box("h")->text() : QString());
  for (const char* n : {"Label_L2", "Label_b2", "Label_h2"}) label(n)->setEnabled(second);
  for (const char* n : {"L2", "b2", "h2"}) box(n)->setEnabled(second);
  box("L2")->setText(QStringLiteral("0"));
  box("b2")->setText(QStringLiteral("0"));
  box("h2")->setText(second ? QStringLiteral("0") : QString());
}

// The result is kept in bearing_: R_for_new_width reuses it and gather_input takes the unit
// weights from it. R_written_ remembers the exact text placed in R.
void chengtai_form::R_fk() {
  BearingInput in;
  in.zw = value_of(box("Txt_SH"));
  in.fk = value_of(box("Txt_Fk"));
  in.d1 = value_of(box("Txt_D1"));
  in.d = value_of(box("Txt_D"));
  in.l = value_of(box("l"));
  in.b = value_of(box("b"));
  in.eta_b = value_of(box("Txt_Width_XZ"));
  in.eta_d = value_of(box("Txt_Deepth_XZ"));
  // This requires at least one soil layer. Form_Load sets the default layers before its own call.
  in.gamma1 = soil_->layers()[0].TU_r;
  bearing_ = foundation::R_fk(in);
  R_written_ = R_text(bearing_.R);
  R_->setText(QString::fromStdString(R_written_));
}

// Only fk, the two factors and the plan sides are reread. Depths and water level come through
// bearing_ from the last R_fk.
void chengtai_form::R_for_new_width() {
  const double R = R_for_width(value_of(box("Txt_Fk")), value_of(box("Txt_Width_XZ")),
                               value_of(box("Txt_Deepth_XZ")), value_of(box("l")), value_of(box("b")), bearing_);
  R_written_ = R_text(R);
  R_->setText(QString::fromStdString(R_written_));
}

void chengtai_form::adjust_depths(bool edited_d) {
  DepthTexts t{box("Txt_D")->text().toStdString(), box("Txt_D1")->text().toStdString()};
  // When foundation::adjust_depths returns false, both boxes keep their texts. Otherwise both are
  // rewritten, even if only one of them changed.
  if (!foundation::adjust_depths(t, edited_d)) return;
  box("Txt_D")->setText(QString::fromStdString(t.d));
  box("Txt_D1")->setText(QString::fromStdString(t.d1));
}

// This passes unless neighbours are ticked on the soil page and pengzhuang() reports 1. In that
// case the neighbour page is shown and false is returned.
bool chengtai_form::overlap_check() {
  if (!soil_->neighbours_ticked()) return true;
  if (neighbours_->pengzhuang() != 1) return true;
  SSTab1_->setCurrentIndex(kFootingNeighbourPage);
  return false;
}

// The message is matched by both text and title, first against the footing rules and then against
// the soil rules, and the first match wins. A footing match ends the search even for Colum_M,
// whose page is not brought forward.
void chengtai_form::bring_page_of(const design::Message& m) {
  auto page_of = [&m](design::RuleTable rules) -> std::optional<const design::BoxRule*> {
    for (const design::BoxRule& r : rules) {
      if (r.message == m.text && r.title == m.title) return &r;
    }
    return std::nullopt;
  };
  if (auto r = page_of(footing_box_rules())) {
    if ((*r)->name != "Colum_M") SSTab1_->setCurrentIndex((*r)->page);
    return;
  }
  if (auto r = page_of(soil_box_rules(SoilVariant::Footing))) SSTab1_->setCurrentIndex((*r)->page);
}

// The boxes go over as raw text, so parsing and range checks happen inside calculate_footing. The
// list positions go over as 16-bit indexes.
FootingInput chengtai_form::gather_input() const {
  FootingInput in;
  auto text = [this](const char* name) { return box(name)->text().toStdString(); };
  in.code = text("Txt_Code");
  in.type_position = static_cast<std::int16_t>(ZJ_Num_->currentIndex());
  in.l = text("l");
  in.b = text("b");
  in.h = text("h");
  in.L1 = text("L1");
  in.b1 = text("b1");
  in.h1 = text("h1");
  in.L2 = text("L2");
  in.b2 = text("b2");
  in.h2 = text("h2");
  in.Colum_a = text("Colum_a");
  in.Colum_h = text("Colum_h");
  in.Colum_N = text("Colum_N");
  in.Colum_M = text("Colum_M");
  in.Colum_V = text("Colum_V");
  in.R = R_->text().toStdString();
  // This is true only for the exact text last written by R_fk or R_for_new_width. For example,
  // "220.0" typed over "220" counts as a user value.
  in.R_computed = in.R == R_written_;
  in.Beam_C = text("Beam_C");
  in.fc_position = static_cast<std::int16_t>(Beam_fc_->currentIndex());
  in.fy_position = static_cast<std::int16_t>(Beam_fy_->currentIndex());
  in.Txt_D = text("Txt_D");
  in.Txt_D1 = text("Txt_D1");
  in.Txt_SH = text("Txt_SH");
  in.Txt_Deepth_XZ = text("Txt_Deepth_XZ");
  // Both unit weights come from the last R_fk, not from the boxes at calculation time.
  in.Gama_Soil = bearing_.Gama_Soil;
  in.Gama_Fill = bearing_.Gama_Fill;
  in.soft_layer = soil_->soft_layer_ticked();
  in.settlement = soil_->settlement_ticked();
  // The soil editor fills the settlement data before the neighbour editor adds its part to the
  // same record.
  soil_->fill(in.soft);
  soil_->fill(in.settle);
  neighbours_->fill(in.settle);
  return in;
}

// values_ keeps the footing values for later reading through values(). The shell receives the
// outcome part of out.
design::Outcome chengtai_form::calculate() {
  FootingOutcome out = calculate_footing(gather_input());
  values_ = out.values;
  return out;
}

}  // namespace kov::foundation
