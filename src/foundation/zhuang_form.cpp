/*
 * Builds the uplift-pile designer dialog as a configuration of the designer shell. The profile
 * gives captions, prompts and the result-file family. The window has four fixed lists, three
 * validated edit boxes registered with the shell, a code box and a sketch. The shell owns the
 * buttons and calls back calculate(), which gathers the controls into an UpliftPileInput, runs
 * calculate_uplift_pile and keeps the values. Form_Load resets the shared Cal_State and the list
 * defaults, and the constructor calls it only after the controls and boxes exist.
 */
#include "foundation/zhuang_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/uplift_pile_box_rules.h"
#include "foundation/uplift_pile_result_file.h"
#include "foundation/uplift_pile_sketch.h"
#include "ui/designer_controls.h"
#include "ui/app_context.h"
#include "ui/fonts.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov::foundation {
namespace {


using ui::items_of;

using ui::make_label;

// The list is not editable, so the calculation reads only its position, never typed text.
QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->addItems(items);
  list->setEditable(false);
  return list;
}

// The edit offers the given suggestions and starts with the given text. All three boxes get the
// same fixed width of 90.
ui::SuggestionEdit* make_edit(QWidget* parent, const char* name, const QStringList& items, const char* text) {
  auto* e = new ui::SuggestionEdit(items, QString::fromUtf8(text), parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setFixedWidth(90);
  return e;
}

}  // namespace

ui::DesignerProfile uplift_pile_designer_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("zhuang_form");
  p.title = QString::fromUtf8(kPileWindowTitle);
  p.viewer = ui::report_viewer_placement(QStringLiteral("抗拔桩计算结果"));
  p.display_needs_result = ui::PromptText{QStringLiteral("请先计算，然后显示计算结果！"), QStringLiteral("抗拔桩设计")};
  p.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("抗拔桩裂缝计算")};
  p.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("抗拔桩设计")};
  p.file = uplift_pile_result_file_family();
  p.forget_file_on_leave = true;
  // Return's Yes whose save did not complete (the Save As dialog was
  // cancelled) asks the close-box question; a Yes there whose save did not
  // complete keeps the window open.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  return p;
}

zhuang_form::zhuang_form(ui::AppContext& app, QWidget* parent) : QDialog(parent), app_(app) {
  setFont(ui::kaiti_font(10.5));
  // This binds the shell to the shared Cal_State and to this window's own report_ and file_
  // strings. Those pointers stay valid for as long as the window does.
  const ui::ResultBinding results{&app_.shared().Cal_State, &report_, &file_, nullptr};
  // The shell must exist before build_layout, which takes the four buttons from it. The lambda
  // routes the Calculate button to this window's calculate().
  shell_ = new ui::DesignerShell(app_, *this, uplift_pile_designer_profile(), results, [this] { return calculate(); });
  build_controls();
  build_layout();
  // Boxes are registered after build_controls, because the Zhuang_ pointers are null until then.
  // Each box takes its row from the shared table that the calculation also checks against.
  shell_->add_box(Zhuang_D_, uplift_pile_rule("Zhuang_D"));
  shell_->add_box(Zhuang_N_, uplift_pile_rule("Zhuang_N"));
  shell_->add_box(Zhuang_c_, uplift_pile_rule("Zhuang_c"));
  Form_Load();
}

zhuang_form::~zhuang_form() = default;

// Labels are found by object name, so a name make_label was not given yields null.
QLabel* zhuang_form::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void zhuang_form::build_controls() {
  make_label(this, "Label_fc", "砼fc=", 0);
  Zhuang_fc_ = make_list(this, "Zhuang_fc", items_of(kPileConcreteItems));
  make_label(this, "Label_c", "钢筋fy=", 1);
  Zhuang_fy_ = make_list(this, "Zhuang_fy", items_of(kPileFyItems));
  make_label(this, "Label_thichness", "保护层c=");
  Zhuang_c_ = make_edit(this, "Zhuang_c", items_of(kPileCoverItems), "25");
  make_label(this, "Label_wmax", "裂缝Wmax=");
  Zhuang_Wmax_ = make_list(this, "Zhuang_Wmax", items_of(kPileWmaxItems));
  make_label(this, "Label_Mk", "抗拔力N=");
  Zhuang_N_ = make_edit(this, "Zhuang_N", items_of(kPileForceItems), "300");
  make_label(this, "Label1", "钢筋直径d=");
  steel_d_ = make_list(this, "steel_d", items_of(kPileBarItems));
  make_label(this, "L_b", "桩直径d");
  // The diameter box has no suggestions, only its initial text.
  Zhuang_D_ = make_edit(this, "Zhuang_D", {}, "800");
  make_label(this, "Label4", "mm");
  make_label(this, "Label2", "桩编号：");
  Text1_ = new QLineEdit(QStringLiteral("ZHx"), this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  Text1_->setFixedWidth(90);
  make_label(this, "Label3", "注：轴力单位为kN");
  // The sketch box is 2000 x 2000 twips, which matches the circle drawn about (1000, 1000).
  Picture1_ = new ui::SketchBox(kPileSketchSize, kPileSketchSize, QColor(64, 64, 64), draw_uplift_pile_sketch, this);
  Picture1_->setObjectName(QStringLiteral("Picture1"));
  // Every list is sized to its longest item, after all lists exist.
  for (QComboBox* c : findChildren<QComboBox*>()) c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void zhuang_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  // The dialog takes the size of its layout and cannot be resized.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  top->addWidget(Picture1_, 0, Qt::AlignTop);

  auto* g = new QGridLayout;
  // Each row puts the label right-aligned in column col and its control in col + 1.
  auto row = [&](int r, int col, const char* label_name, QWidget* control) {
    g->addWidget(label(label_name), r, col, Qt::AlignRight);
    g->addWidget(control, r, col + 1);
  };
  row(0, 0, "Label2", Text1_);
  auto* diameter = new QHBoxLayout;
  diameter->addWidget(Zhuang_D_);
  diameter->addWidget(label("Label4"));
  diameter->addStretch();
  // The diameter cell is built by hand so that the "mm" label sits right after the box, in the
  // same grid cell.
  g->addWidget(label("L_b"), 0, 2, Qt::AlignRight);
  g->addLayout(diameter, 0, 3);
  row(1, 0, "Label_fc", Zhuang_fc_);
  row(1, 2, "Label_c", Zhuang_fy_);
  row(2, 0, "Label_thichness", Zhuang_c_);
  row(2, 2, "Label1", steel_d_);
  row(3, 0, "Label_wmax", Zhuang_Wmax_);
  row(3, 2, "Label_Mk", Zhuang_N_);
  // The unit note spans all four columns. Row 5 takes the spare height and pushes the inputs to
  // the top.
  g->addWidget(label("Label3"), 4, 0, 1, 4);
  g->setRowStretch(5, 1);
  top->addLayout(g);

  // Under the inputs, left to right: Calculate, Save, Display, Return.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // All four shell buttons get a width of at least 100, with stretches between them so they spread
  // evenly.
  for (QPushButton* b : {shell_->command_cal(), shell_->command_save(), shell_->display(), shell_->command_return()}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  outer->addLayout(buttons);
  // Tab order follows the layout, the buttons last.
  QWidget::setTabOrder(Text1_, Zhuang_D_);
  QWidget::setTabOrder(Zhuang_D_, Zhuang_fc_);
  QWidget::setTabOrder(Zhuang_fc_, Zhuang_fy_);
  QWidget::setTabOrder(Zhuang_fy_, Zhuang_c_);
  QWidget::setTabOrder(Zhuang_c_, steel_d_);
  QWidget::setTabOrder(steel_d_, Zhuang_Wmax_);
  QWidget::setTabOrder(Zhuang_Wmax_, Zhuang_N_);
  QWidget::setTabOrder(Zhuang_N_, shell_->command_cal());
  QWidget::setTabOrder(shell_->command_cal(), shell_->command_save());
  QWidget::setTabOrder(shell_->command_save(), shell_->display());
  QWidget::setTabOrder(shell_->display(), shell_->command_return());
}

void zhuang_form::Form_Load() {
  app_.shared().Cal_State = 0;
  // The frame is placed at the left edge, 630 twips down.
  ui::place_window_frame(*this, QPoint(ui::twips_to_px(0), ui::twips_to_px(630)));
  // These positions match the UpliftPileInput defaults: fy 310, Wmax 0.2, C30 and a 25 mm bar.
  Zhuang_fy_->setCurrentIndex(1);
  Zhuang_Wmax_->setCurrentIndex(1);
  Zhuang_fc_->setCurrentIndex(3);
  steel_d_->setCurrentIndex(7);
  // The sketch is repainted with the window's defaults.
  Picture1_->update();
}

UpliftPileInput zhuang_form::gather_input() const {
  UpliftPileInput in;
  // Texts are copied raw; the calculation validates and parses them.
  in.code = Text1_->text().toStdString();
  in.D = Zhuang_D_->text().toStdString();
  in.N = Zhuang_N_->text().toStdString();
  in.cover = Zhuang_c_->text().toStdString();
  // An empty list gives position -1, which pile_lists_valid refuses.
  in.fc_position = static_cast<std::int16_t>(Zhuang_fc_->currentIndex());
  in.fy_position = static_cast<std::int16_t>(Zhuang_fy_->currentIndex());
  in.wmax_position = static_cast<std::int16_t>(Zhuang_Wmax_->currentIndex());
  in.steel_d_position = static_cast<std::int16_t>(steel_d_->currentIndex());
  return in;
}

// Only an accepted design replaces all the values. A refusal with messages keeps the previous
// values. A silent "nothing designed" zeroes only Pile_As. The outcome goes back to the shell,
// which acts on its messages and state.
design::Outcome zhuang_form::calculate() {
  UpliftPileOutcome out = calculate_uplift_pile(gather_input());
  if (out.calculated()) {
    values_ = out.values;
  } else if (out.messages.empty()) {
    values_.Pile_As = 0;  // a force below 0.1 kN: nothing designed
  }
  return out;
}

}  // namespace kov::foundation
