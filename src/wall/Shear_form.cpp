/*
 * Builds the shear-wall designer dialog, which lays labelled input controls beside a sketch and
 * hands its calculate, display, save and return buttons and its checked boxes to a DesignerShell
 * configured by shear_wall_designer_profile. The constructor's order matters: the shell exists
 * before build_layout and add_validation, which take its buttons and call its add_box. Choosing an
 * end-zone item, a passing check of b or t, and the scroll bar all lead to the end-zone rule,
 * which can force the concentrated choice and resets the scroll bar without re-entering its own
 * handler. calculate reads the controls through gather_input and keeps the values of a calculated
 * outcome for the window's accessors.
 */
#include "wall/Shear_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/designer_controls.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"
#include "wall/shear_wall_box_rules.h"
#include "wall/shear_wall_result_file.h"
#include "wall/shear_wall_sketch.h"

namespace kov::wall {
namespace {


using ui::items_of;

using ui::make_label;

// A non-editable list that widens to its longest item; the object name is what findChildren and
// label() look up, and the tooltip is set only when one is given.
QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items, const char* tip = nullptr) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems(items);
  list->setEditable(false);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  if (tip) list->setToolTip(QString::fromUtf8(tip));
  return list;
}

// An editable box that offers `items` as suggestions and starts with `text`; every such box has
// the same fixed width so the grid columns line up.
ui::SuggestionEdit* make_edit(QWidget* parent, const char* name, const QStringList& items, const char* text,
                              const char* tip = nullptr) {
  auto* e = new ui::SuggestionEdit(items, QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(90);
  if (tip) e->setToolTip(QString::fromUtf8(tip));
  return e;
}

}  // namespace

// The caption and all three prompt titles use kShearWallTitle; the display prompt is shown when
// there is no result to display, and the two unsaved prompts differ for the Return button and the
// close box.
ui::DesignerProfile shear_wall_designer_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("Shear_form");
  p.title = QString::fromUtf8(kShearWallTitle);
  p.viewer = ui::report_viewer_placement(QStringLiteral("剪力墙的计算结果"));
  p.display_needs_result = ui::PromptText{QStringLiteral("请先计算，然后再显示！"), QString::fromUtf8(kShearWallTitle)};
  p.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QString::fromUtf8(kShearWallTitle)};
  p.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QString::fromUtf8(kShearWallTitle)};
  p.file = shear_wall_result_file_family();
  p.forget_file_on_leave = true;
  // Return's Yes whose save did not complete (the Save As dialog was
  // cancelled) asks the close-box question; a Yes there whose save did not
  // complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  return p;
}

// The result binding's state points at the shared Cal_State, so the shell reads and writes the
// app-wide flag while the report, body and file stay in results_. The signals are connected after
// the controls exist, and Form_Load runs last because it needs them all.
Shear_form::Shear_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  ui::ResultBinding results = results_.binding();
  results.state = &app_.shared().Cal_State;
  shell_ = new ui::DesignerShell(app_, *this, shear_wall_designer_profile(), results, [this] { return calculate(); });
  build_controls();
  build_layout();
  add_validation();
  // activated fires only on a user's choice, not on setCurrentIndex, so Form_Load has to call
  // Shear_h_Click itself.
  connect(Shear_h_, &QComboBox::activated, this, [this] { Shear_h_Click(); });
  connect(VScroll1_, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
  Form_Load();
}

Shear_form::~Shear_form() = default;

// Labels that share a name (two "Label1", two "L_h") are told apart by the Index property that
// make_label was given; an index below zero takes the first label with that name, and nullptr
// comes back when none matches.
QLabel* Shear_form::label(const char* name, int index) const {
  for (QLabel* l : findChildren<QLabel*>(QString::fromLatin1(name))) {
    if (index < 0 || l->property("Index").toInt() == index) return l;
  }
  return nullptr;
}

// The object names given here are the ones label() and build_layout use to find each label;
// Kang_ZHen_ is the only list created without a label.
void Shear_form::build_controls() {
  make_label(this, "Label2", "墙编号：");
  Text1_ = new QLineEdit(QStringLiteral("Qx"), this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setFixedWidth(90);
  make_label(this, "Label3", "截面尺寸(单位:mm)");
  make_label(this, "L_b", "t=");
  Shear_t_ = make_edit(this, "Shear_t", {}, "300", "输入墙的厚度(mm)");
  make_label(this, "L_h", "b=", 0);
  Shear_b_ = make_edit(this, "Shear_b", {}, "2000", "输入墙的长度(mm)");
  make_label(this, "Label_fc", "砼fc=");
  Shear_fc_ = make_list(this, "Shear_fc", items_of(kWallConcreteItems));
  make_label(this, "Label_thichness", "保护层c=");
  Shear_c_ = make_edit(this, "Shear_c", items_of(kWallCoverItems), "25");
  make_label(this, "Label_c", "纵筋fy=");
  Shear_fy_ = make_list(this, "Shear_fy", items_of(kWallFyItems));
  make_label(this, "Label_fy", "箍筋fyv=");
  Shear_fyv_ = make_list(this, "Shear_fyv", items_of(kWallFyvItems), "水平钢筋强度");
  make_label(this, "Label_M", "弯矩M=");
  Shear_M_ = make_edit(this, "Shear_M", items_of(kWallMomentItems), "500");
  make_label(this, "Label_T", "轴力N=");
  Shear_N_ = make_edit(this, "Shear_N", items_of(kWallForceItems), "-2000", "拉力为正，压力为负");
  make_label(this, "Label_V", "剪力V=");
  Shear_V_ = make_edit(this, "Shear_V", items_of(kWallForceItems), "300");
  make_label(this, "Label_S", "箍筋间距s=");
  Shear_S_ = make_list(this, "Shear_S", items_of(kWallSpacingItems), "输入分布钢筋间距");
  // Index 1 goes to the vertical-bar strength label and index 0 to the ratio label, and
  // label("Label1", 1) and label("Label1", 0) in build_layout rely on that.
  make_label(this, "Label1", "竖向钢筋强度fy'=", 1);
  Shear_fy1_ = make_list(this, "Shear_fy1", items_of(kWallFywItems));
  make_label(this, "Label1", "竖向钢筋配筋率ρ'=", 0);
  Shear_As1_ = make_list(this, "Shear_As1", items_of(kWallRatioItems));
  Kang_ZHen_ = make_list(this, "Kang_ZHen", items_of(kWallSeismicItems));
  make_label(this, "L_h", "暗柱长度h=", 1);
  Shear_h_ = make_list(this, "Shear_h", items_of(kEndZoneItems));
  // The range 0 to 2 with steps of 1 makes each arrow click move one end-zone item, and
  // VScroll1_Change copies the value straight into Shear_h_.
  VScroll1_ = new QScrollBar(Qt::Vertical, this);
  VScroll1_->setObjectName(QStringLiteral("VScroll1"));
  VScroll1_->setRange(0, 2);
  VScroll1_->setSingleStep(1);
  VScroll1_->setPageStep(1);
  VScroll1_->setFixedHeight(Shear_h_->sizeHint().height());
  Picture1_ = new ui::SketchBox(kWallSketchSize, kWallSketchSize, QColor(64, 64, 64), draw_shear_wall_sketch, this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  make_label(this, "Label4", "注：轴力(拉力为正压力为负)、剪力单位为kN,弯矩单位为kN*m");
}

// SetFixedSize keeps the dialog at its layout's size hint, so the window cannot be resized.
void Shear_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  top->addWidget(Picture1_, 0, Qt::AlignTop);

  auto* g = new QGridLayout;
  // Each pair is a right-aligned label in column `col` and its control in column col + 1, so one
  // row holds two pairs in columns 0 to 3.
  auto pair = [&](int r, int col, QLabel* l, QWidget* control) {
    g->addWidget(l, r, col, Qt::AlignRight);
    g->addWidget(control, r, col + 1);
  };
  pair(0, 0, label("Label2"), Text1_);
  g->addWidget(label("Label3"), 1, 0, 1, 4);
  pair(2, 0, label("L_b"), Shear_t_);
  pair(2, 2, label("L_h", 0), Shear_b_);
  pair(3, 0, label("Label_fc"), Shear_fc_);
  pair(3, 2, label("Label_thichness"), Shear_c_);
  pair(4, 0, label("Label_c"), Shear_fy_);
  pair(4, 2, label("Label_fy"), Shear_fyv_);
  pair(5, 0, label("Label_M"), Shear_M_);
  pair(5, 2, label("Label_T"), Shear_N_);
  pair(6, 0, label("Label_V"), Shear_V_);
  pair(6, 2, label("Label_S"), Shear_S_);
  top->addLayout(g);

  auto* bottom = new QGridLayout;
  bottom->addWidget(label("Label1", 1), 0, 0, Qt::AlignRight);
  bottom->addWidget(Shear_fy1_, 0, 1);
  bottom->addWidget(label("Label1", 0), 0, 2, Qt::AlignRight);
  bottom->addWidget(Shear_As1_, 0, 3);
  // The seismic list goes in column 1 with column 0 left empty, because it has no label.
  bottom->addWidget(Kang_ZHen_, 1, 1);
  bottom->addWidget(label("L_h", 1), 1, 2, Qt::AlignRight);
  // Zero spacing puts the scroll bar right against the end-zone list, and the stretch keeps the
  // pair at the left of its cell.
  auto* zone = new QHBoxLayout;
  zone->setSpacing(0);
  zone->addWidget(Shear_h_);
  zone->addWidget(VScroll1_);
  zone->addStretch();
  bottom->addLayout(zone, 1, 3);
  bottom->addWidget(label("Label4"), 2, 0, 1, 4);
  outer->addLayout(bottom);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* b : {shell_->command_cal(), shell_->display(), shell_->command_save(), shell_->command_return()}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  outer->addLayout(buttons);

  // setTabOrder links each neighbouring pair, so Tab runs through the inputs from top to bottom
  // and then through the four shell buttons.
  QWidget* order[] = {Text1_,    Shear_t_,   Shear_b_,   Shear_fc_,  Shear_c_,   Shear_fy_,
                      Shear_fyv_, Shear_M_,  Shear_N_,   Shear_V_,   Shear_S_,   Shear_fy1_,
                      Shear_As1_, Kang_ZHen_, Shear_h_,  shell_->command_cal(), shell_->display(),
                      shell_->command_save(), shell_->command_return()};
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Only b and t get the after_pass hook, so a size that passes its check can switch the end zone to
// concentrated. M, N, V and c are checked with no follow-up.
void Shear_form::add_validation() {
  ui::BoxHooks size_hooks;
  size_hooks.after_pass = [this](ui::CheckTrigger) { End_Zone_Rule(); };
  shell_->add_box(Shear_b_, shear_wall_rule("Shear_b"), size_hooks);
  shell_->add_box(Shear_t_, shear_wall_rule("Shear_t"), size_hooks);
  shell_->add_box(Shear_M_, shear_wall_rule("Shear_M"));
  shell_->add_box(Shear_N_, shear_wall_rule("Shear_N"));
  shell_->add_box(Shear_V_, shear_wall_rule("Shear_V"));
  shell_->add_box(Shear_c_, shear_wall_rule("Shear_c"));
}

// Cal_State goes to 0 and the result file is forgotten, so a new visit starts with no result. The
// frame is placed at 630 twips down, in pixels.
void Shear_form::Form_Load() {
  app_.shared().Cal_State = 0;
  results_.file.clear();
  ui::place_window_frame(*this, QPoint(ui::twips_to_px(0), ui::twips_to_px(630)));
  Shear_fy_->setCurrentIndex(1);
  Shear_fyv_->setCurrentIndex(0);
  Shear_fc_->setCurrentIndex(3);
  Shear_S_->setCurrentIndex(2);
  Shear_As1_->setCurrentIndex(2);
  Shear_h_->setCurrentIndex(1);
  // The rule runs after Shear_h_ gets its default item and before the scroll bar is synced, so the
  // scroll bar shows whatever item the rule leaves.
  Shear_h_Click();
  Shear_fy1_->setCurrentIndex(1);
  Kang_ZHen_->setCurrentIndex(0);
  set_scroll_quietly(Shear_h_->currentIndex());
  Picture1_->update();
}

// The blocker stops valueChanged from reaching VScroll1_Change, which would otherwise set Shear_h_
// from the value again. Signals come back when the blocker leaves scope.
void Shear_form::set_scroll_quietly(int value) {
  const QSignalBlocker quiet(VScroll1_);
  VScroll1_->setValue(value);
}

// The wall's b and t texts go unparsed to end_zone_must_be_concentrated. When it answers no, the
// user's choice stays; when it answers yes, the list gets the Concentrated item and the scroll bar
// goes quietly to 0.
void Shear_form::End_Zone_Rule() {
  if (!end_zone_must_be_concentrated(Shear_b_->text().toStdString(), Shear_t_->text().toStdString())) return;
  Shear_h_->setCurrentIndex(static_cast<int>(EndZone::Concentrated));
  set_scroll_quietly(0);
}

void Shear_form::Shear_h_Click() { End_Zone_Rule(); }

// When the rule holds, the scroll value is first reset to 0, so the next line sets the list from 0
// whatever position was clicked. For example, clicking to 2 ends with both the value and the list
// at 0. setCurrentIndex does not emit activated, so this does not loop back through Shear_h_Click.
void Shear_form::VScroll1_Change() {
  if (end_zone_must_be_concentrated(Shear_b_->text().toStdString(), Shear_t_->text().toStdString())) {
    set_scroll_quietly(0);
  }
  Shear_h_->setCurrentIndex(VScroll1_->value());
}

// The text boxes are passed on as raw strings, and each list gives its row number as a 16-bit
// position. The end zone is cast straight from its row, and seismic is true only for row 1.
ShearWallInput Shear_form::gather_input() const {
  ShearWallInput in;
  in.code = Text1_->text().toStdString();
  in.t = Shear_t_->text().toStdString();
  in.b = Shear_b_->text().toStdString();
  in.M = Shear_M_->text().toStdString();
  in.N = Shear_N_->text().toStdString();
  in.V = Shear_V_->text().toStdString();
  in.cover = Shear_c_->text().toStdString();
  in.fc_position = static_cast<std::int16_t>(Shear_fc_->currentIndex());
  in.fy_position = static_cast<std::int16_t>(Shear_fy_->currentIndex());
  in.fyv_position = static_cast<std::int16_t>(Shear_fyv_->currentIndex());
  in.s_position = static_cast<std::int16_t>(Shear_S_->currentIndex());
  in.fyw_position = static_cast<std::int16_t>(Shear_fy1_->currentIndex());
  in.ratio_position = static_cast<std::int16_t>(Shear_As1_->currentIndex());
  in.end_zone = static_cast<EndZone>(Shear_h_->currentIndex());
  in.seismic = Kang_ZHen_->currentIndex() == 1;
  return in;
}

// values_ changes only when the outcome was calculated, so the accessors keep the last successful
// values after a failed run; the whole outcome still goes back to the shell.
design::Outcome Shear_form::calculate() {
  ShearWallOutcome out = calculate_shear_wall(gather_input());
  if (out.calculated()) values_ = out.values;
  return out;
}

}  // namespace kov::wall
