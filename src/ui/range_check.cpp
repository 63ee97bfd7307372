/*
 * Checks that the number typed into a line edit lies within a rule's range when Enter is pressed
 * or the box loses focus; on a refusal it shows the rule's message and can put the last accepted
 * text back. ValidatedFields owns one RangeCheck per registered box and filters every event of the
 * application. Enter presses and focus-out events of a registered box lead to check_on_enter or
 * check_on_leave. The in_check_ flag keeps a second check from starting while one runs. After a
 * refusal caused by a mouse click, drop_next_press_ swallows the window's next mouse press, and
 * guard() makes commands check the focused box first.
 */
#include "ui/range_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "platform/number_parse.h"
#include "ui/app_context.h"

namespace kov::ui {

// The accepted text starts as whatever the box holds at registration, so a put-back before any
// passing leave restores that text.
RangeCheck::RangeCheck(QLineEdit* box, RangeRule rule)
    : box_(box), rule_(std::move(rule)), accepted_(box->text()) {}

std::optional<QString> RangeCheck::refusal_on(CheckTrigger trigger) const {
  // A custom test replaces the rule entirely: it returns the refusal text itself, or nothing when
  // the box passes.
  if (test) return test(trigger);
  if (passes()) return std::nullopt;
  const bool leave_text = trigger == CheckTrigger::Leave && !rule_.leave_message.isEmpty();
  const bool enter_text = trigger == CheckTrigger::Enter && !rule_.enter_message.isEmpty();
  // The Leave or Enter wording is used only when the rule has one for that trigger; otherwise the
  // general message is used.
  return leave_text ? rule_.leave_message : enter_text ? rule_.enter_message : rule_.message;
}

bool RangeCheck::passes() const {
  // With a custom test, passing means the test raises no refusal for Enter.
  if (test) return !test(CheckTrigger::Enter);
  const std::string text = box_->text().toStdString();
  if (!reads_as_number(text)) return false;
  const double v = leading_number(text);
  // Zero passes outside the range when allowed. For example, with lo 1, hi 100 and zero allowed,
  // "0" and "1" pass and "150" fails.
  if (rule_.zero_allowed && v == 0) return true;
  // Both bounds are inclusive.
  return rule_.lo <= v && v <= rule_.hi;
}

ValidatedFields::ValidatedFields(AppContext& app, QWidget* window)
    : QObject(window), app_(app), window_(window) {
  // Watches every key and mouse press of the program to know when the click
  // that left a refused box is over.
  qApp->installEventFilter(this);
}

ValidatedFields::~ValidatedFields() { qApp->removeEventFilter(this); }

RangeCheck& ValidatedFields::add(QLineEdit* box, RangeRule rule) {
  // The program-wide event filter installed above sees the box's events too.
  checks_.push_back(std::make_unique<RangeCheck>(box, std::move(rule)));
  return *checks_.back();
}

RangeCheck* ValidatedFields::find(const QLineEdit* box) const {
  for (const auto& c : checks_) {
    if (c->box() == box) return c.get();
  }
  return nullptr;
}

std::vector<RangeCheck*> ValidatedFields::checks() const {
  std::vector<RangeCheck*> out;
  for (const auto& c : checks_) out.push_back(c.get());
  return out;
}

void ValidatedFields::show_failure(RangeCheck& check, const QString& text, CheckTrigger trigger) {
  // On Leave, before_message always runs; on Enter it runs only when the rule asks for it.
  const bool before = trigger == CheckTrigger::Leave || check.rule().before_message_on_enter;
  if (before && check.before_message) check.before_message();
  const RangeRule& rule = check.rule();
  const bool leave_title = trigger == CheckTrigger::Leave && !rule.leave_title.isEmpty();
  app_.prompts().message(text, rule.icon + msg::OkOnly, leave_title ? rule.leave_title : rule.title);
}

bool ValidatedFields::check_on_enter(RangeCheck& check) {
  // A disabled Enter check, or one arriving during another check, counts as a pass.
  if (in_check_ || !check.rule().check_on_enter) return true;
  in_check_ = true;
  // The box's message, or its own wording for Enter where it has one.
  const std::optional<QString> refused = check.refusal_on(CheckTrigger::Enter);
  const bool ok = !refused;
  if (ok) {
    if (check.after_pass) check.after_pass(CheckTrigger::Enter);
  } else {
    // The rule decides whether the text is put back before or after the message is shown.
    const bool put_back = check.rule().put_back_on_enter;
    if (put_back && check.rule().put_back_before_message) check.box()->setText(check.accepted());
    show_failure(check, *refused, CheckTrigger::Enter);
    if (put_back && !check.rule().put_back_before_message) check.box()->setText(check.accepted());
    if (check.after_refusal) check.after_refusal(CheckTrigger::Enter);
  }
  in_check_ = false;
  return ok;
}

bool ValidatedFields::check_on_leave(RangeCheck& check) {
  return check_on_leave(check, Qt::OtherFocusReason);
}

bool ValidatedFields::check_on_leave(RangeCheck& check, Qt::FocusReason reason) {
  if (in_check_) return true;
  // When leave_check_active reports false, the leave is let through unchecked.
  if (check.leave_check_active && !check.leave_check_active()) return true;
  in_check_ = true;
  const std::optional<QString> refused = check.refusal_on(CheckTrigger::Leave);
  const bool ok = !refused;
  if (ok) {
    // Only a passing leave with update_on_leave records a new accepted text; a passing Enter never
    // does.
    if (check.rule().update_on_leave) check.set_accepted(check.box()->text());
    if (check.after_pass) check.after_pass(CheckTrigger::Leave);
  } else {
    // The control that was taking the focus must not act on this move: the
    // mouse press that moved it is dropped.
    QPointer<QWidget> taker = QApplication::focusWidget();
    if (reason == Qt::MouseFocusReason) drop_next_press_ = true;
    const bool put_back = check.rule().put_back_on_leave;
    if (put_back && check.rule().put_back_before_message) check.box()->setText(check.accepted());
    show_failure(check, *refused, CheckTrigger::Leave);
    if (put_back && !check.rule().put_back_before_message) check.box()->setText(check.accepted());
    if (check.after_refusal) check.after_refusal(CheckTrigger::Leave);
    if (check.rule().focus_back) check.box()->setFocus(Qt::OtherFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(taker.data())) {
      // A button that was taking the focus is set back up once control returns to the event loop.
      QTimer::singleShot(0, button, [button] { button->setDown(false); });
    }
  }
  in_check_ = false;
  return ok;
}

std::function<void()> ValidatedFields::guard(std::function<void()> command) {
  // The wrapped command first runs the leave check on this window's focused box; if that check
  // refuses, the command is cancelled.
  return [this, command = std::move(command)] {
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (RangeCheck* check = focused && in_window(focused) ? find(focused) : nullptr) {
      if (!check_on_leave(*check, Qt::ShortcutFocusReason)) return;
    }
    command();
  };
}

bool ValidatedFields::in_window(QObject* object) const {
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && window_ && (widget == window_ || window_->isAncestorOf(widget));
}

bool ValidatedFields::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
       type == QEvent::KeyPress) &&
      !in_check_ && in_window(watched)) {
    // Only a mouse press is dropped; any key press just clears the flag.
    if (drop_next_press_ && type != QEvent::KeyPress) {
      drop_next_press_ = false;
      return true;  // the press that left a refused box
    }
    // A new action of the user: what an earlier refusal held back is over.
    drop_next_press_ = false;
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  RangeCheck* check = box ? find(box) : nullptr;
  if (!check) return false;
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      check_on_enter(*check);
      // Returning true consumes the Enter key, so it never reaches a default button.
      return true;  // Enter only checks; it never reaches a default button
    }
  } else if (type == QEvent::FocusOut) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A focus moving to another window, a popup or the menu bar is not a leave, and no check runs
    // while the window is hidden.
    const bool inside_window = reason != Qt::ActiveWindowFocusReason &&
                               reason != Qt::PopupFocusReason &&
                               reason != Qt::MenuBarFocusReason;
    if (inside_window && window_ && window_->isVisible()) check_on_leave(*check, reason);
  }
  return false;
}

}  // namespace kov::ui
