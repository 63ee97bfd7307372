// louti_form: controls, layout, validated boxes and handlers.
#include "stair/louti_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/number_parse.h"
#include "stair/louti_form_sketch.h"
#include "stair/slab_stair_box_rules.h"
#include "stair/slab_stair_calculation.h"
#include "stair/slab_stair_result_file.h"
#include "stair/stair_form_profile.h"
#include "ui/designer_controls.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/suggestion_edit.h"

namespace kov::stair {
namespace {

QString qs(std::string_view text) { return ui::qstring_of(text); }

// Gives the UTF-8 bytes of a box text, the form that SlabStairInput's texts and leading_number
// take.
std::string us(const QString& text) { return text.toUtf8().toStdString(); }

using ui::items_of;

// The thirteen validated boxes: name, label, default text.
struct BoxSpec {
  const char* name;
  const char* label_name;
  const char* label;
  const char* text;
};
// gather_input pairs this table with SlabStairInput's fields by index, so a reordering here must
// be repeated there; build_layout finds each box and its label by the names given here.
constexpr BoxSpec kBoxes[] = {
    {"TB_L1", "Label3", "l2=", "1200"},         {"tb_L2", "Label4", "l1=", "3000"},
    {"tb_L3", "Label5", "l3=", "1200"},         {"tb_h1", "Label8", "h2=", "100"},
    {"tb_h2", "Label9", "h1=", "120"},          {"tb_h3", "Label15", "h3=", "100"},
    {"Tb_H", "Label6", "H=", "1800"},           {"tb_hh", "Label7", "h'=", "180"},
    {"TB_b", "Label10", "b=", "1200"},          {"TB_q1", "Label13", "活荷载  qa=", "2.5"},
    {"tb_q2", "Label14", "装修荷载qb=", "1.2"}, {"Tb_q3", "Label16", "人防荷载qc=", "0"},
    {"TB_c", "Label21", "保护层c=", "15"},
};

// Columns: box name, label name, label text, and the box's default text, which equals its name.
constexpr const char* kCodeBoxes[3][4] = {
    {"TB1", "Label2", "休息平台1:", "TB1"}, {"TB2", "Label1", "梯 段 :", "TB2"}, {"TB3", "Label11", "休息平台2:", "TB3"}};
// Columns: list name, label name, label text. The order A, B, C, D is the order of
// SlabStairInput::supports in gather_input.
constexpr const char* kSupports[4][3] = {
    {"Brace1", "Label12", "支承A"}, {"brace2", "Label18", "支承B"}, {"brace3", "Label19", "支承C"}, {"brace4", "Label17", "支承D"}};

constexpr int kNoSupport = 3;  // "无梯梁"

// Reads the leading number, so a box whose text does not start with a number counts as 0.
double number_in(const QLineEdit* box) { return leading_number(us(box->text())); }

}  // namespace

ui::DesignerProfile louti_designer_profile() {
  ui::DesignerProfile p = stair_designer_profile(QStringLiteral("louti_form"), QStringLiteral("钢筋混凝土板式楼梯设计"),
                                                 QStringLiteral("-----钢筋混凝土楼梯计算结果-----"), qs(kSlabStairTitle));
  p.file = slab_stair_result_file();
  // Return's Yes whose save did not complete (the Save As dialog was
  // cancelled) asks the close-box question; a Yes there whose save did not
  // complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  return p;
}

// The shell must exist before build_layout, which takes its buttons, and before add_validation,
// which registers the boxes with it. Form_Load runs last, once the lists it sets exist. The
// outcome hook moves the focus back to a box whose rule produced the message.
louti_form::louti_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  shell_ = new ui::DesignerShell(app_, *this, louti_designer_profile(), results_.binding(),
                                 [this] { return calculate(); });
  shell_->before_outcome_message = [this](const design::Message& m) { focus_refused_box(m); };
  build_controls();
  build_layout();
  add_validation();
  Form_Load();
}

louti_form::~louti_form() = default;

// Lookups go by object name among the dialog's children; callers use the result directly, so each
// name must be one that build_controls sets.
QLineEdit* louti_form::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QComboBox* louti_form::list(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }
QLabel* louti_form::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void louti_form::build_controls() {
  // Every control is created with the dialog as parent, so the dialog owns it and the name lookups
  // find it; build_layout places them afterwards.
  auto make_label = [this](const char* name, const char* text) {
    auto* l = new QLabel(QString::fromUtf8(text), this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto make_list = [this](const char* name, const QStringList& items) {
    auto* c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
  };
  for (const BoxSpec& b : kBoxes) {
    make_label(b.label_name, b.label);
    // The cover is an editable list without items: a box that offers no
    // suggestions.
    QLineEdit* e = std::string_view(b.name) == "TB_c" ? new ui::SuggestionEdit({}, QString(), this)
                                                     : new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(b.name));
    e->setText(QString::fromLatin1(b.text));
    e->setFixedWidth(64);
  }
  box("TB_b")->setToolTip(QStringLiteral("楼梯宽度"));
  for (const auto& c : kCodeBoxes) {
    make_label(c[1], c[2]);
    auto* e = new QLineEdit(QString::fromLatin1(c[3]), this);
    e->setObjectName(QString::fromLatin1(c[0]));
    e->setFixedWidth(80);
  }
  for (const auto& s : kSupports) {
    make_label(s[1], s[2]);
    // All four support lists have the same items, so position kNoSupport means the same thing in
    // each.
    make_list(s[0], items_of(kStairSupportItems));
  }
  make_label("Label20", "支座弯矩调幅系数");
  make_list("M_r", items_of(kRedistributionItems));
  make_label("Label22", "钢筋强度 ");
  make_list("TB_fy", items_of(kStairFyItems));
  make_label("Label23", "混凝土fc=");
  make_list("TB_fc", items_of(kStairConcreteItems));
  auto* sketch = new SlabStairSketchWidget(this);
  sketch->setObjectName(QStringLiteral("Image1"));

  // activated fires only when the user picks an item, so the landing rules' own setCurrentIndex
  // calls do not start these handlers.
  connect(list("brace2"), &QComboBox::activated, this, [this] { brace2_Click(); });
  connect(list("brace3"), &QComboBox::activated, this, [this] { brace3_Click(); });
}

void louti_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  // The dialog takes the size its layout asks for and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* grid = new QGridLayout;
  outer->addLayout(grid);

  // Top left: the sketch.  Top right: dimensions, then loads and materials.
  grid->addWidget(findChild<QWidget*>(QStringLiteral("Image1")), 0, 0);
  auto* right = new QVBoxLayout;
  grid->addLayout(right, 0, 1);
  auto* sizes = new QGroupBox(QStringLiteral("楼梯尺寸(单位：mm)"), this);
  auto* sg = new QGridLayout(sizes);
  // Each cell holds a label in column 2c and its box in column 2c + 1: tb_L2 sits at row 0, label
  // in column 2, box in column 3.
  const char* size_rows[3][3] = {{"TB_L1", "tb_L2", "tb_L3"}, {"tb_h1", "tb_h2", "tb_h3"}, {"Tb_H", "tb_hh", "TB_b"}};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      for (const BoxSpec& b : kBoxes) {
        if (std::string_view(b.name) != size_rows[r][c]) continue;
        sg->addWidget(label(b.label_name), r, 2 * c, Qt::AlignRight);
        sg->addWidget(box(b.name), r, 2 * c + 1);
      }
    }
  }
  right->addWidget(sizes);
  auto* lower_right = new QHBoxLayout;
  right->addLayout(lower_right);
  auto* loads = new QGroupBox(QStringLiteral("荷载标准值(单位：kN/m^2)"), this);
  auto* lg = new QGridLayout(loads);
  lg->addWidget(label("Label13"), 0, 0, Qt::AlignRight);
  lg->addWidget(box("TB_q1"), 0, 1);
  lg->addWidget(label("Label14"), 1, 0, Qt::AlignRight);
  lg->addWidget(box("tb_q2"), 1, 1);
  lg->addWidget(label("Label16"), 2, 0, Qt::AlignRight);
  lg->addWidget(box("Tb_q3"), 2, 1);
  lower_right->addWidget(loads);
  auto* materials = new QGridLayout;
  materials->addWidget(label("Label22"), 0, 0, Qt::AlignRight);
  materials->addWidget(list("TB_fy"), 0, 1);
  materials->addWidget(label("Label23"), 1, 0, Qt::AlignRight);
  materials->addWidget(list("TB_fc"), 1, 1);
  materials->addWidget(label("Label21"), 2, 0, Qt::AlignRight);
  materials->addWidget(box("TB_c"), 2, 1);
  lower_right->addLayout(materials);

  // Under the sketch: member codes.  To their right: supports.
  auto* codes = new QGroupBox(QStringLiteral("楼梯梯板编号:"), this);
  auto* cg = new QGridLayout(codes);
  for (int i = 0; i < 3; ++i) {
    cg->addWidget(label(kCodeBoxes[i][1]), i, 0, Qt::AlignRight);
    cg->addWidget(box(kCodeBoxes[i][0]), i, 1);
  }
  grid->addWidget(codes, 1, 0);
  auto* supports = new QGroupBox(QStringLiteral("支座支承条件:"), this);
  auto* pg = new QGridLayout(supports);
  // Row and column of each support label, with its list in the next column: C has its label at (0,
  // 2) and its list at (0, 3).
  const int place[4][2] = {{0, 0}, {1, 0}, {0, 2}, {1, 2}};  // A, B left; C, D right
  for (int i = 0; i < 4; ++i) {
    pg->addWidget(label(kSupports[i][1]), place[i][0], place[i][1], Qt::AlignRight);
    pg->addWidget(list(kSupports[i][0]), place[i][0], place[i][1] + 1);
  }
  // The redistribution label spans columns 0 to 2 of the third row, so its list lines up under the
  // C and D lists.
  pg->addWidget(label("Label20"), 2, 0, 1, 3, Qt::AlignRight);
  pg->addWidget(list("M_r"), 2, 3);
  grid->addWidget(supports, 1, 1);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {shell_->command_cal(), shell_->display(), shell_->command_save(), shell_->command_return()}) {
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
}

void louti_form::add_validation() {
  for (const design::BoxRule& row : slab_stair_box_rules()) {
    const std::string name(row.name);
    ui::BoxHooks hooks;
    // Only the two landing lengths carry hooks. After any pass the matching landing rule runs, and
    // a pass on leaving also sets Landing_Flag_ to 1. A refusal on leaving sets it to 0, and that
    // turns off the leave check of both landing thickness boxes until a landing length passes on
    // leaving.
    if (name == "TB_L1" || name == "tb_L3") {
      // TB_L1 (label l2) is the bottom landing and tb_L3 the top one.
      const bool bottom = name == "TB_L1";
      hooks.after_pass = [this, bottom](ui::CheckTrigger trigger) {
        if (trigger == ui::CheckTrigger::Leave) Landing_Flag_ = 1;
        if (bottom) {
          bottom_landing_rule();
        } else {
          top_landing_rule();
        }
      };
      hooks.after_refusal = [this](ui::CheckTrigger trigger) {
        if (trigger == ui::CheckTrigger::Leave) Landing_Flag_ = 0;
      };
    }
    if (name == "tb_h1" || name == "tb_h3") {
      hooks.leave_check_active = [this] { return Landing_Flag_ == 1; };
    }
    shell_->add_box(box(name.c_str()), row, std::move(hooks));
  }
}

// Resets the result cycle and the landing flag and puts the lists at their starting positions; the
// box texts and the landing rules are left alone, so a reset keeps typed values.
void louti_form::Form_Load() {
  results_.state = 0;
  Landing_Flag_ = 1;
  list("TB_fc")->setCurrentIndex(1);
  list("TB_fy")->setCurrentIndex(0);
  results_.report.clear();
  results_.file.clear();
  for (const auto& s : kSupports) list(s[0])->setCurrentIndex(0);
  list("M_r")->setCurrentIndex(1);
}

// Enforces the bottom landing rule on A, B and TB1. A length below kShortestLanding is rewritten
// to "0" first, and the next test reads the box again, so it sees the rewritten value.
void louti_form::bottom_landing_rule() {
  QLineEdit* length = box("TB_L1");
  if (number_in(length) < kShortestLanding) length->setText(QStringLiteral("0"));
  QComboBox* A = list("Brace1");
  QComboBox* B = list("brace2");
  QLineEdit* code = box("TB1");
  if (number_in(length) < kAbsentLandingBelow) {
    box("tb_h1")->setEnabled(false);
    label("Label8")->setEnabled(false);
    // B joins the landing to the flight. If it had no support it moves to position 0 before A is
    // fixed at kNoSupport.
    if (B->currentIndex() == kNoSupport) B->setCurrentIndex(0);
    A->setCurrentIndex(kNoSupport);
    A->setEnabled(false);
    // The disabled, empty code box reaches the calculation as TB1_enabled false.
    code->clear();
    code->setEnabled(false);
    label("Label2")->setEnabled(false);
    label("Label12")->setEnabled(false);
    return;
  }
  for (QWidget* w : {static_cast<QWidget*>(box("tb_h1")), static_cast<QWidget*>(label("Label8")),
                     static_cast<QWidget*>(A), static_cast<QWidget*>(label("Label12"))}) {
    w->setEnabled(true);
  }
  // When the landing returns, A goes back to position 0 only if it was at kNoSupport; any other
  // choice stays.
  if (A->currentIndex() == kNoSupport) A->setCurrentIndex(0);
  const bool joined = B->currentIndex() != kNoSupport;
  // The text is rewritten on every run, so a code typed by the user becomes "TB1" again while B is
  // supported.
  code->setText(joined ? QStringLiteral("TB1") : QString());
  code->setEnabled(joined);
  label("Label2")->setEnabled(joined);
}

// Mirrors the bottom rule with the roles swapped: D is the top landing's own support and C joins
// it to the flight.
void louti_form::top_landing_rule() {
  QLineEdit* length = box("tb_L3");
  if (number_in(length) < kShortestLanding) length->setText(QStringLiteral("0"));
  QComboBox* C = list("brace3");
  QComboBox* D = list("brace4");
  QLineEdit* code = box("TB3");
  if (number_in(length) < kAbsentLandingBelow) {
    for (QWidget* w : {static_cast<QWidget*>(box("tb_h3")), static_cast<QWidget*>(label("Label15")),
                       static_cast<QWidget*>(label("Label17"))}) {
      w->setEnabled(false);
    }
    // D is disabled at kNoSupport before C leaves kNoSupport, the same end state as the bottom
    // rule.
    D->setCurrentIndex(kNoSupport);
    D->setEnabled(false);
    if (C->currentIndex() == kNoSupport) C->setCurrentIndex(0);
    code->clear();
    code->setEnabled(false);
    label("Label11")->setEnabled(false);
    return;
  }
  label("Label17")->setEnabled(true);
  D->setEnabled(true);
  if (D->currentIndex() == kNoSupport) D->setCurrentIndex(0);
  box("tb_h3")->setEnabled(true);
  label("Label15")->setEnabled(true);
  const bool joined = C->currentIndex() != kNoSupport;
  // The top landing's code comes back as "TBx" here, as "TB3" from its
  // support list.
  code->setText(joined ? QStringLiteral("TBx") : QString());
  code->setEnabled(joined);
  label("Label11")->setEnabled(joined);
}

// While the bottom landing is absent its code box stays under the landing rule, so a change of B
// does nothing here.
void louti_form::brace2_Click() {
  if (number_in(box("TB_L1")) < kAbsentLandingBelow) return;
  // Positions below kNoSupport count as a joining support; the code text is reset to "TB1" or
  // cleared.
  const bool joined = list("brace2")->currentIndex() < kNoSupport;
  label("Label2")->setEnabled(joined);
  box("TB1")->setEnabled(joined);
  box("TB1")->setText(joined ? QStringLiteral("TB1") : QString());
}

void louti_form::brace3_Click() {
  // Same as brace2_Click for C and the top landing's code box TB3.
  if (number_in(box("tb_L3")) < kAbsentLandingBelow) return;
  const bool joined = list("brace3")->currentIndex() < kNoSupport;
  label("Label11")->setEnabled(joined);
  box("TB3")->setEnabled(joined);
  box("TB3")->setText(joined ? QStringLiteral("TB3") : QString());
}

SlabStairInput louti_form::gather_input() const {
  SlabStairInput in;
  std::string* texts[] = {&in.TB_L1, &in.tb_L2, &in.tb_L3, &in.tb_h1, &in.tb_h2, &in.tb_h3, &in.Tb_H,
                          &in.tb_hh, &in.TB_b,  &in.TB_q1, &in.tb_q2, &in.Tb_q3, &in.TB_c};
  // texts[i] receives the box kBoxes[i] names, so both lists keep the same thirteen entries in the
  // same order.
  for (std::size_t i = 0; i < std::size(kBoxes); ++i) *texts[i] = us(box(kBoxes[i].name)->text());
  in.TB1 = us(box("TB1")->text());
  in.TB2 = us(box("TB2")->text());
  in.TB3 = us(box("TB3")->text());
  // Whether each landing code box is enabled tells the calculation whether that landing is present
  // or joined.
  in.TB1_enabled = box("TB1")->isEnabled();
  in.TB3_enabled = box("TB3")->isEnabled();
  for (std::size_t i = 0; i < 4; ++i) {
    // The list position becomes the StairSupport value as it stands, so the list order must follow
    // that enum.
    in.supports[i] = static_cast<StairSupport>(list(kSupports[i][0])->currentIndex());
  }
  in.M_r_position = static_cast<std::int16_t>(list("M_r")->currentIndex());
  in.fy_position = static_cast<std::int16_t>(list("TB_fy")->currentIndex());
  in.fc_position = static_cast<std::int16_t>(list("TB_fc")->currentIndex());
  return in;
}

design::Outcome louti_form::calculate() {
  SlabStairResult r = calculate_slab_stair(gather_input());
  // A stair on two restraints is statically determinate: the list shows
  // the factor the calculation used.
  if (r.restraints == 2) list("M_r")->setCurrentIndex(kStaticallyDeterminatePosition);
  // Only the Outcome part of the result goes back to the shell; the rest of SlabStairResult is
  // dropped here.
  return std::move(static_cast<design::Outcome&>(r));
}

// Finds the rule whose message and title equal the shown message; the first such row wins. Its box
// gets the focus only when enabled, and a message matching no row changes nothing.
void louti_form::focus_refused_box(const design::Message& m) {
  for (const design::BoxRule& row : slab_stair_box_rules()) {
    if (m.text == row.message && m.title == row.title) {
      QLineEdit* e = box(std::string(row.name).c_str());
      if (e != nullptr && e->isEnabled()) e->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

}  // namespace kov::stair
