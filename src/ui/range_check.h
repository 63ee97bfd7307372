// Range_Check: the validated numeric field of every designer window.
//
// A validated box holds a typed number that must read as a number as a whole
// and lie in [lo, hi] (both bounds included).  It is checked when Enter is
// pressed in it and when it loses the focus to another control of the
// window.  A failed check shows the box's message box and, as configured,
// puts the last accepted text back and returns the focus to the box.  A
// passed leave check makes the text the box's accepted value.
//
// Checks run only on real focus moves inside the window (not when a message
// box, a menu or another window takes the focus) and are never re-entered by
// their own message box.  A leave check that fails cancels the click that
// moved the focus: a command button guarded by ValidatedFields::guard() does
// not run on a refused text.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ui/prompt_service.h"

class QLineEdit;
class QWidget;

namespace kov::ui {

class AppContext;

struct RangeRule {
  double lo = 0;
  double hi = 0;
  QString message;
  QString title;
  int icon = msg::Critical;
  bool check_on_enter = true;      // whether Enter checks the box at all
  bool put_back_on_enter = true;   // a failed Enter check restores the accepted text
  bool put_back_on_leave = true;   // a failed leave check restores the accepted text
  bool update_on_leave = true;     // a passed leave check updates the accepted text
  bool focus_back = true;          // a failed leave check returns the focus to the box
  QString leave_message = {};      // shown on leaving, where it differs (empty: `message`)
  QString leave_title = {};        // title of the leaving message, where it differs (empty: `title`)
  QString enter_message{};         // shown by a failed Enter check when not empty
  bool put_back_before_message = false;  // the put-back comes before the message box
  bool zero_allowed = false;             // 0 passes besides lo..hi
  bool before_message_on_enter = true;   // false: before_message runs only when the box is left
};

enum class CheckTrigger { Enter, Leave };

class RangeCheck {
 public:
  RangeCheck(QLineEdit* box, RangeRule rule);

  QLineEdit* box() const { return box_; }
  const RangeRule& rule() const { return rule_; }
  const QString& accepted() const { return accepted_; }
  void set_accepted(const QString& text) { accepted_ = text; }

  // True when the box's current text passes the check.
  bool passes() const;
  // The message a check by `trigger` shows for the current text; empty when
  // the text passes.
  std::optional<QString> refusal_on(CheckTrigger trigger) const;

  // Where a box's test depends on more than its own text (the code chosen in
  // another control, Enter against leaving), the window supplies the test:
  // it returns the message of a refused text, or nothing when the text
  // passes.  It replaces the range and the messages of the rule; the rule's
  // put-back, update and focus settings still apply.
  std::function<std::optional<QString>(CheckTrigger)> test;

  // Runs before the message box of a failed check (brings a tabbed page to
  // the front), and after a passed check (updates values computed from the
  // box).
  std::function<void()> before_message;
  std::function<void(CheckTrigger)> after_pass;
  // Runs after the message box of a failed check (and the put-back), before
  // the focus goes back: a window that remembers a refusal (a flag that
  // switches other checks off) sets it here.
  std::function<void(CheckTrigger)> after_refusal;
  // When set and false, leaving the box checks nothing (the Enter check
  // still runs): a box whose leave check depends on a window flag.
  std::function<bool()> leave_check_active;

 private:
  QLineEdit* box_;
  RangeRule rule_;
  QString accepted_;
};

// The validated boxes of one window.
class ValidatedFields : public QObject {
  Q_OBJECT
 public:
  ValidatedFields(AppContext& app, QWidget* window);
  ~ValidatedFields() override;

  // Starts checking `box`; its current text is its first accepted value.
  RangeCheck& add(QLineEdit* box, RangeRule rule);
  RangeCheck* find(const QLineEdit* box) const;
  // Every check, in the order the boxes were added.
  std::vector<RangeCheck*> checks() const;

  // The checks themselves, as the box's key and focus handlers run them.
  // True when the text passed.
  bool check_on_enter(RangeCheck& check);
  bool check_on_leave(RangeCheck& check);
  bool check_on_leave(RangeCheck& check, Qt::FocusReason reason);

  // Wraps a button's command.  A button pressed by its access key does not
  // take the focus, so the box that has it is checked as being left first;
  // the command runs only when it passes.  (A mouse click that left a
  // refused box never reaches its button.)
  std::function<void()> guard(std::function<void()> command);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_failure(RangeCheck& check, const QString& text, CheckTrigger trigger);
  bool in_window(QObject* object) const;

  AppContext& app_;
  QPointer<QWidget> window_;
  std::vector<std::unique_ptr<RangeCheck>> checks_;
  bool in_check_ = false;
  // A leave check failed on a mouse press: that press is still on its way
  // to the control and is dropped.
  bool drop_next_press_ = false;

};

}  // namespace kov::ui
