/*
 * Builds the tank designer dialog on a shared DesignerShell. The profile fixes the titles, viewer
 * placement, prompts and result-file family. The shell supplies the menu bar, the four command
 * buttons, box validation and the calculate callback. The order matters: the shell is made first,
 * then the controls, menus, layout and validation, and Form_Load runs last. Accepted boxes and the
 * top list redraw the sketch, which reads the current texts through sketch_input. calculate passes
 * the gathered texts and positions to calculate_tank.
 */
#include "wall/shuichi_form.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/number_parse.h"
#include "ui/app_context.h"
#include "ui/designer_controls.h"
#include "ui/fonts.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"
#include "wall/tank_box_rules.h"
#include "wall/tank_result_file.h"
#include "wall/tank_texts.h"

namespace kov::wall {

namespace {

using ui::qstring_of;

std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

ui::DesignerProfile tank_designer_profile() {
  const QString title = qstring_of(kTankTitle);
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("shuichi_form");
  p.title = title;
  p.viewer.caption = qstring_of(kTankViewerCaption);
  p.viewer.left = 0;
  p.viewer.top = 2000;
  p.viewer.width = 8000;
  p.viewer.text_width = 7900;
  p.display_needs_result = ui::PromptText{qstring_of(kTankDisplayNeedsResult), title};
  p.return_prompt = {qstring_of(kTankReturnPrompt), title};
  p.close_prompt = {qstring_of(kTankClosePrompt), title};
  // The shell's Save uses this family for its dialog, header and messages.
  p.file = tank_result_file_family();
  // The result file is chosen once per run.
  p.forget_file_on_leave = false;
  // Return with a Yes whose save did not complete asks the close-box
  // question; a Yes there (or at File > 结束) whose save did not complete
  // keeps the window open with its results.
  p.unsaved_yes_asks_again = true;
  p.close_yes_unsaved_stays = true;
  p.end_yes_unsaved_stays = true;
  return p;
}

shuichi_form::shuichi_form(ui::AppContext& app, ui::OwnResults* values, QWidget* parent)
    : QDialog(parent), app_(app), values_(values ? values : &own_values_) {
  setFont(ui::kaiti_font(10.5));
  ui::ResultBinding results = values_->binding();
  // The binding reports its state through the application's shared Cal_State, the same value
  // Form_Load sets to 0.
  results.state = &app_.shared().Cal_State;
  results.file_report = nullptr;
  // The shell must exist before build_menus and build_layout, which take its menu bar and buttons.
  // calculate is reached only through this callback.
  shell_ = new ui::DesignerShell(app_, *this, tank_designer_profile(), results, [this] { return calculate(); });
  // Runs before each save, so an empty code is replaced by the default text before the save writes
  // it.
  shell_->before_save = [this] {
    if (shuichi_code_->text().isEmpty()) shuichi_code_->setText(qstring_of(kTankEmptyCode));
  };
  // Leaving empties the slab designer's result-file name: the next slab
  // save asks for a file.  (The slab saver holds no file open between saves,
  // so there is nothing to close.)
  shell_->on_leave = [this] { app_.shared().slab.Result_File.clear(); };
  // The controls are built before the menus, layout and validation that use them. Form_Load comes
  // last because it sets list positions and draws with every control in place.
  build_controls();
  build_menus();
  build_layout();
  add_validation();
  // QComboBox emits this signal only when the index changes, so Form_Load's setCurrentIndex(0)
  // redraws through it only if the index was not already 0.
  connect(list_top_, &QComboBox::currentIndexChanged, this, [this] { list_top_Click(); });
  Form_Load();
}

shuichi_form::~shuichi_form() = default;

// Searches the dialog's children by object name and returns null when none matches.
QAction* shuichi_form::menu_item(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QLabel* shuichi_form::label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }

void shuichi_form::build_controls() {
  using ui::items_of;
  using ui::make_edit;
  using ui::make_label;
  using ui::make_list;
  make_label(this, "Label_code", qstring_of(kTankLabel_shuichi_code));
  shuichi_code_ = new QLineEdit(qstring_of(kTankDefault_shuichi_code), this);
  shuichi_code_->setObjectName(QStringLiteral("shuichi_code"));
  make_label(this, "Label_T", qstring_of(kTankLabel_shuichi_T));
  shuichi_T_ = new QLineEdit(qstring_of(kTankDefault_shuichi_T), this);
  shuichi_T_->setObjectName(QStringLiteral("shuichi_T"));
  make_label(this, "Label_LB", qstring_of(kTankLabel_shuichi_LB));
  shuichi_LB_ = make_edit(this, "shuichi_LB", items_of(kTankItems_shuichi_LB), qstring_of(kTankDefault_shuichi_LB));
  make_label(this, "Label_Hb", qstring_of(kTankLabel_shuichi_Hb));
  shuichi_Hb_ = make_edit(this, "shuichi_Hb", items_of(kTankItems_shuichi_Hb), qstring_of(kTankDefault_shuichi_Hb));
  make_label(this, "Label_H", qstring_of(kTankLabel_shuichi_H));
  shuichi_H_ = make_edit(this, "shuichi_H", items_of(kTankItems_shuichi_H), qstring_of(kTankDefault_shuichi_H));
  make_label(this, "Label_h1", qstring_of(kTankLabel_shuichi_h1));
  shuichi_h1_ = make_edit(this, "shuichi_h1", items_of(kTankItems_shuichi_h1), qstring_of(kTankDefault_shuichi_h1));
  make_label(this, "Label_h2", qstring_of(kTankLabel_shuichi_h2));
  shuichi_h2_ = make_edit(this, "shuichi_h2", items_of(kTankItems_shuichi_h2), qstring_of(kTankDefault_shuichi_h2));
  make_label(this, "Label_c", qstring_of(kTankLabel_shuichi_c));
  shuichi_c_ = make_edit(this, "shuichi_c", items_of(kTankItems_shuichi_c), qstring_of(kTankDefault_shuichi_c));
  make_label(this, "Label_fy", qstring_of(kTankLabel_shuichi_fy));
  shuichi_fy_ = make_list(this, "shuichi_fy", items_of(kTankItems_shuichi_fy));
  make_label(this, "Label_fc", qstring_of(kTankLabel_shuichi_fc));
  shuichi_fc_ = make_list(this, "shuichi_fc", items_of(kTankItems_shuichi_fc));
  make_label(this, "Label_Wmax", qstring_of(kTankLabel_shuichi_Wmax));
  shuichi_Wmax_ = make_list(this, "shuichi_Wmax", items_of(kTankItems_shuichi_Wmax));
  list_top_ = make_list(this, "list_top", items_of(kTankItems_list_top));
  Pic_ = new ui::SketchBox(kTankSketchWidth, kTankSketchHeight, QColor(255, 255, 255),
                           [this](DrawingSurface& s) { draw_tank_sketch(s, sketch_input()); }, this);
  Pic_->setObjectName(QStringLiteral("Pic"));
}

void shuichi_form::build_menus() {
  QMenuBar* bar = shell_->menu_bar();
  // Each action gets an object name for menu_item lookups, and its handler runs wrapped by
  // shell_->guard.
  auto add = [this](QMenu* menu, const char* name, std::string_view text, std::function<void()> run) {
    QAction* a = menu->addAction(qstring_of(text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, shell_->guard(std::move(run)));
  };
  QMenu* file = bar->addMenu(qstring_of(kTankCaption_mnu_file));
  file->menuAction()->setObjectName(QStringLiteral("mnu_file"));
  add(file, "mnu_file_save", kTankCaption_mnu_file_save, [this] { shell_->save(); });
  add(file, "mnu_file_exit", kTankCaption_mnu_file_exit, [this] { shell_->leave(); });
  add(file, "mnu_end", kTankCaption_mnu_end, [this] { shell_->end_program(); });
}

void shuichi_form::build_layout() {
  auto* outer = new QVBoxLayout(this);
  // The fixed-size constraint makes the dialog take exactly its layout's size.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  outer->setMenuBar(shell_->menu_bar());
  auto* top = new QHBoxLayout;
  outer->addLayout(top);
  auto* g = new QGridLayout;
  // Each pair puts the right-aligned label in column col and the control, fixed at 90 px, in col +
  // 1. The label is found by object name, so the name must match one given in build_controls.
  auto pair = [&](int r, int col, const char* label_name, QWidget* control) {
    g->addWidget(label(label_name), r, col, Qt::AlignRight);
    g->addWidget(control, r, col + 1);
    control->setFixedWidth(90);
  };
  pair(0, 0, "Label_code", shuichi_code_);
  pair(0, 2, "Label_T", shuichi_T_);
  pair(1, 0, "Label_LB", shuichi_LB_);
  pair(1, 2, "Label_Hb", shuichi_Hb_);
  pair(2, 0, "Label_H", shuichi_H_);
  pair(2, 2, "Label_c", shuichi_c_);
  pair(3, 0, "Label_h1", shuichi_h1_);
  pair(3, 2, "Label_h2", shuichi_h2_);
  pair(4, 0, "Label_fy", shuichi_fy_);
  pair(4, 2, "Label_fc", shuichi_fc_);
  pair(5, 0, "Label_Wmax", shuichi_Wmax_);
  // list_top_ has no label and sits in column 3, beside the Wmax list.
  g->addWidget(list_top_, 5, 3);
  list_top_->setFixedWidth(90);
  // Stretch on the empty row 6 keeps the filled rows at the top when the sketch is taller.
  g->setRowStretch(6, 1);
  top->addLayout(g);
  top->addWidget(Pic_, 0, Qt::AlignTop);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // A stretch after each button, plus the first one, spreads the four buttons evenly.
  for (QPushButton* b : {shell_->command_cal(), shell_->display(), shell_->command_save(), shell_->command_return()}) {
    b->setMinimumWidth(100);
    buttons->addWidget(b);
    buttons->addStretch();
  }
  outer->addLayout(buttons);

  QWidget* order[] = {shuichi_code_, shuichi_T_,  shuichi_LB_, shuichi_Hb_, shuichi_H_,
                      shuichi_c_,    shuichi_h1_, shuichi_h2_, shuichi_fy_, shuichi_fc_,
                      shuichi_Wmax_, list_top_,   shell_->command_cal(), shell_->display(),
                      shell_->command_save(), shell_->command_return()};
  // Chains each widget to the next: Tab runs through the code, sizes, lists and top list, then the
  // buttons.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void shuichi_form::add_validation() {
  // Hook for boxes whose change affects only the sketch.
  auto redraw = [this](ui::CheckTrigger) { pic_draw(); };
  auto hooks = [](std::function<void(ui::CheckTrigger)> after) {
    ui::BoxHooks h;
    h.after_pass = std::move(after);
    return h;
  };
  // Cover, h1 and T get no after-pass hook because sketch_input does not read them.
  shell_->add_box(shuichi_c_, tank_rule("shuichi_c"));
  shell_->add_box(shuichi_h1_, tank_rule("shuichi_h1"));
  shell_->add_box(shuichi_T_, tank_rule("shuichi_T"));
  // Accepting H or Hb keeps Hb at least H, each hook copying the box just accepted into the other,
  // then redraws.
  shell_->add_box(shuichi_H_, tank_rule("shuichi_H"), hooks([this](ui::CheckTrigger) { depth_accepted(); }));
  shell_->add_box(shuichi_Hb_, tank_rule("shuichi_Hb"), hooks([this](ui::CheckTrigger) { height_accepted(); }));
  shell_->add_box(shuichi_LB_, tank_rule("shuichi_LB"), hooks(redraw));
  shell_->add_box(shuichi_h2_, tank_rule("shuichi_h2"), hooks([this](ui::CheckTrigger) { top_slab_accepted(); }));
}

void shuichi_form::depth_accepted() {
  // H was just accepted, so a smaller Hb is raised to it. For example, H 3000 with Hb 2500 sets Hb
  // to "3000".
  if (leading_number(text_of(shuichi_Hb_)) < leading_number(text_of(shuichi_H_)))
    shuichi_Hb_->setText(shuichi_H_->text());
  pic_draw();
}

void shuichi_form::height_accepted() {
  // Here Hb was just accepted, so a larger H is pulled down to Hb.
  if (leading_number(text_of(shuichi_Hb_)) < leading_number(text_of(shuichi_H_)))
    shuichi_H_->setText(shuichi_Hb_->text());
  pic_draw();
}

void shuichi_form::top_slab_accepted() {
  // A top slab at least kTankMinTopSlab thick enables the top list and resets it to its first
  // item. A thinner value is replaced by "0" and the list is disabled.
  if (leading_number(text_of(shuichi_h2_)) >= kTankMinTopSlab) {
    list_top_->setEnabled(true);
    list_top_->setCurrentIndex(0);
  } else {
    shuichi_h2_->setText(QStringLiteral("0"));
    list_top_->setEnabled(false);
  }
  pic_draw();
}

void shuichi_form::Form_Load() {
  // Resets the shared calculation state, so the new window starts as not calculated.
  app_.shared().Cal_State = 0;
  // Places the frame at the left edge, 630 twips down, converted to pixels.
  ui::place_window_frame(*this, QPoint(ui::twips_to_px(0), ui::twips_to_px(630)));
  shuichi_fy_->setCurrentIndex(0);
  shuichi_fc_->setCurrentIndex(1);
  shuichi_Wmax_->setCurrentIndex(1);
  list_top_->setCurrentIndex(0);
  pic_draw();
}

// update() only schedules a repaint. The SketchBox callback then reads the current texts through
// sketch_input.
void shuichi_form::pic_draw() { Pic_->update(); }

void shuichi_form::list_top_Click() { pic_draw(); }

TankInput shuichi_form::gather_input() const {
  TankInput in;
  in.shuichi_code = text_of(shuichi_code_);
  in.shuichi_T = text_of(shuichi_T_);
  in.shuichi_LB = text_of(shuichi_LB_);
  in.shuichi_Hb = text_of(shuichi_Hb_);
  in.shuichi_H = text_of(shuichi_H_);
  in.shuichi_h1 = text_of(shuichi_h1_);
  in.shuichi_h2 = text_of(shuichi_h2_);
  in.shuichi_c = text_of(shuichi_c_);
  // Lists go in as positions. currentIndex is -1 for a list with nothing selected.
  in.shuichi_fy = shuichi_fy_->currentIndex();
  in.shuichi_fc = shuichi_fc_->currentIndex();
  in.shuichi_Wmax = shuichi_Wmax_->currentIndex();
  in.list_top = list_top_->currentIndex();
  return in;
}

TankSketchInput shuichi_form::sketch_input() const {
  return {text_of(shuichi_LB_), text_of(shuichi_Hb_), text_of(shuichi_H_), text_of(shuichi_h2_),
          list_top_->currentIndex()};
}

// The shell calls this through the callback given in the constructor, with the texts as they stand
// at that moment.
design::Outcome shuichi_form::calculate() { return calculate_tank(gather_input()); }

}  // namespace kov::wall
