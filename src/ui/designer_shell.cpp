/*
 * Builds the machinery shared by designer windows around a QDialog and routes their commands. The
 * constructor makes the validated fields, the result-file saver and the result cycle, wires the
 * four buttons through the fields' guard, and filters the window's events; set_pages adds the page
 * control and its tab bar to that filter. Calculate, Display and Save read and write through the
 * ResultBinding pointers, so the values live wherever the window put them.
 */
#include "ui/designer_shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <array>

#include "ui/app_context.h"
#include "ui/prompt_service.h"
#include "ui/result_file_saver.h"

namespace kov::ui {
namespace {

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Copies a rule-table row field by field; the only inverted value is before_message_on_enter, true
// unless the row's behaviour pages only on leave.
RangeRule range_rule(const design::BoxRule& row) {
  RangeRule rule;
  rule.lo = row.lo;
  rule.hi = row.hi;
  rule.message = qs(row.message);
  rule.leave_message = qs(row.leave_message);
  rule.leave_title = qs(row.leave_title);
  rule.title = qs(row.title);
  rule.icon = row.style;
  rule.check_on_enter = row.behaviour.check_on_enter;
  rule.put_back_on_enter = row.behaviour.put_back_on_enter;
  rule.put_back_on_leave = row.behaviour.put_back_on_leave;
  rule.update_on_leave = row.behaviour.update_on_leave;
  rule.focus_back = row.behaviour.focus_back;
  rule.put_back_before_message = row.behaviour.put_back_before_message;
  rule.zero_allowed = row.zero_allowed;
  rule.before_message_on_enter = !row.behaviour.page_only_on_leave;
  return rule;
}

DesignerShell::DesignerShell(AppContext& app, QDialog& window, DesignerProfile profile,
                             ResultBinding results, Calculate calculate)
    : QObject(&window),
      app_(app),
      window_(&window),
      window_object_(&window),
      profile_(std::move(profile)),
      results_(results),
      calculate_(std::move(calculate)) {
  setObjectName(QStringLiteral("designer_shell"));
  window.setObjectName(profile_.object_name);
  window.setWindowTitle(profile_.title);
  window.setModal(true);

  fields_ = new ValidatedFields(app_, &window);
  saver_ = std::make_unique<ResultFileSaver>(app_, profile_.file, *results_.file);
  ResultCycleSettings cycle;
  cycle.viewer = profile_.viewer;
  cycle.display_needs_result = profile_.display_needs_result;
  cycle.return_prompt = profile_.return_prompt;
  cycle.close_prompt = profile_.close_prompt;
  cycle.unsaved_yes_asks_again = profile_.unsaved_yes_asks_again;
  cycle.close_yes_unsaved_stays = profile_.close_yes_unsaved_stays;
  const bool forget = profile_.forget_file_on_leave;
  // The cycle gets three callbacks: the report text for display, a save passing the state and
  // file_report() to the saver, and the leave action, which forgets the file when the profile asks
  // and then runs on_leave.
  cycle_ = std::make_unique<ResultCycle>(
      app_, std::move(cycle), *results_.state, [this] { return qs(*results_.report); },
      [this] { saver_->save(*results_.state, file_report()); },
      [this, forget] {
        if (forget) saver_->forget_file();
        if (on_leave) on_leave();
      });

  command_cal_ = make_button("command_cal", "计算[&C]");
  display_ = make_button("display", "显示[&D]");
  command_save_ = make_button("command_save", "存盘[&S]");
  command_return_ = make_button("command_return", "返回[&R]");
  connect(command_cal_, &QPushButton::clicked, this, guard([this] { this->calculate(); }));
  connect(display_, &QPushButton::clicked, this, guard([this] { show_result(); }));
  connect(command_save_, &QPushButton::clicked, this, guard([this] { save(); }));
  connect(command_return_, &QPushButton::clicked, this, guard([this] { leave(); }));

  // The filter sees the window's events before the dialog does, which lets it swallow Escape and
  // Enter and veto a close.
  window.installEventFilter(this);
}

DesignerShell::~DesignerShell() = default;

QPushButton* DesignerShell::make_button(const char* name, const char* text) {
  auto* b = new QPushButton(QString::fromUtf8(text), window_);
  b->setObjectName(QString::fromLatin1(name));
  // Enter in a box only checks the box; no button is pressed by it.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

void DesignerShell::set_pages(QTabWidget* pages) {
  pages_ = pages;
  pages_object_ = pages;
  tab_bar_object_ = pages->tabBar();
  pages->installEventFilter(this);
  // The tab bar needs its own filter because clicks on a tab reach the bar, not the QTabWidget.
  pages->tabBar()->installEventFilter(this);
}

bool DesignerShell::focused_box_may_leave() {
  // Only a line edit that the fields track is checked; focus on any other widget, or on none, lets
  // the switch go ahead.
  auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  RangeCheck* check = focused ? fields_->find(focused) : nullptr;
  // Checked as a move by a shortcut: the press that asked for the page is
  // dropped here, not by the fields.
  return check == nullptr || fields_->check_on_leave(*check, Qt::ShortcutFocusReason);
}

RangeCheck& DesignerShell::add_box(QLineEdit* box, const design::BoxRule& row, BoxHooks hooks) {
  // An explicit before_message hook wins; otherwise, once pages exist, the default brings the
  // row's page to the front. Boxes added before set_pages get no default.
  if (!hooks.before_message && pages_) {
    hooks.before_message = [pages = pages_, page = row.page] {
      pages->setCurrentIndex(page);
    };
  }
  RangeCheck& check = fields_->add(box, range_rule(row));
  check.before_message = std::move(hooks.before_message);
  check.after_pass = std::move(hooks.after_pass);
  check.after_refusal = std::move(hooks.after_refusal);
  check.leave_check_active = std::move(hooks.leave_check_active);
  return check;
}

std::function<void()> DesignerShell::guard(std::function<void()> command) {
  return fields_->guard(std::move(command));
}

void DesignerShell::show_messages(const design::Outcome& outcome) {
  // Messages are shown one at a time in outcome order, and each is followed by an attempt to focus
  // the box it refuses.
  for (const design::Message& m : outcome.messages) {
    if (before_outcome_message) before_outcome_message(m);
    app_.prompts().message(qs(m.text), m.style, qs(m.title));
    focus_refused_box(m);
  }
}

void DesignerShell::focus_refused_box(const design::Message& m) {
  const QString text = qs(m.text);
  const QString title = qs(m.title);
  // Matches text and title against each check's rule, taking only a box that currently fails; the
  // first match in checks() order takes the focus.
  for (RangeCheck* check : fields_->checks()) {
    if (check->rule().message == text && check->rule().title == title && !check->passes()) {
      check->box()->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void DesignerShell::calculate() {
  if (before_calculation && !before_calculation()) return;
  *results_.state = design::kNotCalculated;
  // The state has just been set to not-calculated; a refused outcome returns below without
  // changing it.
  const design::Outcome outcome = calculate_();
  show_messages(outcome);
  if (!outcome.calculated()) {
    // The earlier report stays for Display, unless the refusal's own report
    // replaces it.
    if (profile_.refusal_replaces_report) *results_.report = outcome.report;
    return;
  }
  *results_.report = outcome.report;
  // Written on every successful calculation, so the file body stays in step with the report of the
  // same calculation.
  if (results_.file_report) *results_.file_report = outcome.file_report.value_or(outcome.report);
  *results_.state = design::kCalculated;
  if (after_calculation) after_calculation(outcome);
}

void DesignerShell::show_result() {
  if (cycle_->Show_Result() && after_display) after_display();
}

void DesignerShell::save() {
  // before_save is skipped once the state is kSaved, so a repeated Save does not run it again.
  if (*results_.state != design::kSaved && before_save) before_save();
  cycle_->save_clicked();
}

void DesignerShell::save_result() { cycle_->save_clicked(); }

bool DesignerShell::save_batch(const std::function<void()>& saves) {
  return saver_->save_batch(*results_.state, saves);
}

void DesignerShell::set_companion(CompanionFile companion) { saver_->set_companion(std::move(companion)); }

QMenuBar* DesignerShell::menu_bar() {
  if (!menu_bar_) {
    menu_bar_ = new QMenuBar(window_);
    menu_bar_->setObjectName(QStringLiteral("menu_bar"));
  }
  return menu_bar_;
}

void DesignerShell::end_program() {
  // With end_yes_unsaved_stays the end question is confirm_end, otherwise the Return question; a
  // refusal returns with the program running and the file still remembered.
  if (!(profile_.end_yes_unsaved_stays ? cycle_->confirm_end() : cycle_->confirm_return())) return;
  saver_->forget_file();
  if (on_leave) on_leave();
  app_.end_program();
}

bool DesignerShell::leave(const PromptText* prompt) {
  const bool confirmed = prompt ? cycle_->confirm_return(*prompt) : cycle_->confirm_return();
  // close() sends a Close event through eventFilter, so the close-box check also runs and can
  // still keep the window open.
  return confirmed && window_->close();
}

bool DesignerShell::confirm_close() { return cycle_->confirm_close(); }

void DesignerShell::focus_first_control() {
  // The shell's buttons were made before the window's own controls, so they
  // stand first in the (circular) tab chain: Tab already runs through the
  // controls and then the buttons, but the window would open with the focus
  // on "计算[&C]".  The first control of the window takes it instead.
  const std::array<QWidget*, 4> buttons = {command_cal_, display_, command_save_, command_return_};
  // Acts only when nothing, or the calculate button, holds the focus, so a focus the window set
  // itself is left alone.
  if (window_->focusWidget() != nullptr && window_->focusWidget() != command_cal_) return;
  // Walks the circular focus chain until it comes back to the window; if every widget in it is a
  // button, disabled or unfocusable, the focus stays where it is.
  for (QWidget* w = window_->nextInFocusChain(); w != window_; w = w->nextInFocusChain()) {
    const bool button = std::find(buttons.begin(), buttons.end(), w) != buttons.end();
    if (!button && w->focusPolicy() != Qt::NoFocus && w->isEnabled()) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool DesignerShell::eventFilter(QObject* watched, QEvent* event) {
  if (pages_object_ != nullptr && (watched == pages_object_ || watched == tab_bar_object_)) {
    // A page switch the user asks for leaves the box that holds the focus.
    bool switches = false;
    if (event->type() == QEvent::MouseButtonPress && watched == tab_bar_object_) {
      const auto* press = static_cast<QMouseEvent*>(event);
      const int tab = pages_->tabBar()->tabAt(press->position().toPoint());
      switches = press->button() == Qt::LeftButton && tab >= 0 && tab != pages_->currentIndex();
    } else if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool ctrl = (key->modifiers() & Qt::ControlModifier) != 0;
      switches = ctrl && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                          key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown);
    }
    // Returning true swallows the click or key, so a refused box keeps its page in front; any
    // event that is no switch passes through.
    return switches && !focused_box_may_leave();
  }
  if (watched != window_object_) return false;
  if (event->type() == QEvent::Show && !shown_) {
    shown_ = true;
    focus_first_control();
    return false;
  }
  if (event->type() == QEvent::Close) {
    if (!confirm_close()) {
      event->ignore();
      return true;
    }
    return false;  // the dialog hides and ends its modal loop
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) return true;  // Escape does not leave
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->modifiers() == Qt::NoModifier) {
      // Enter on a button of the window that has the focus presses it.
      auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
      // A focused button outside this window is not clicked, but Enter is still swallowed, as
      // everywhere else in the window.
      if (button && window_->isAncestorOf(button)) button->click();
      return true;
    }
  }
  return false;
}

}  // namespace kov::ui
