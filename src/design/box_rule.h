// The rule of one validated input box, declared once per designer in the
// calculation library as a plain table.  The designer window builds its
// validated fields from the table, and the calculation entry point checks its
// input against the same rows before it computes, refusing with the box's own
// message.  So no caller (window, batch file, another designer, a test) can
// reach a calculation with a value the window would refuse.
//
// A box passes when its whole text reads as one decimal number (blanks at
// the ends allowed), the number is finite, and lo <= value <= hi (both
// bounds included), or the value is 0 where the rule also accepts 0.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "design/message.h"

namespace kov::design {

// How the window treats a failed or passed check of the box.  The defaults
// are those of most boxes; a rule names only what differs.
struct BoxBehaviour {
  bool check_on_enter = true;     // Enter checks the box at all
  bool put_back_on_enter = true;  // a failed Enter check restores the accepted text
  bool put_back_on_leave = true;  // a failed leave check restores the accepted text
  bool update_on_leave = true;    // a passed leave check makes the text the accepted one
  bool focus_back = true;         // a failed leave check returns the focus to the box
  // A refused text is put back before its message is shown (false: after).
  bool put_back_before_message = false;
  // The tabbed page comes to the front before the message only when the
  // box is left (Enter keeps the page as it is).
  bool page_only_on_leave = false;
};

struct BoxRule {
  std::string_view name;     // the box's control name, e.g. "Beam_b"
  double lo = 0;
  double hi = 0;
  std::string_view message;  // shown when the box is refused
  std::string_view title;
  std::string_view unit;     // of the value, for readers and sweeps: "mm", "kN*m", ""
  int style = kErrorMessage;
  BoxBehaviour behaviour{};
  // Shown instead of `message` when the box is left with a refused text
  // (empty: the same message on Enter and on leaving).
  std::string_view leave_message = {};
  // The tabbed page that holds the box, brought to the front before its
  // message (windows with tabbed pages; counted from 0).
  int page = 0;
  // Title of the message shown on leaving, where it differs from `title`.
  std::string_view leave_title = {};
  // 0 is accepted besides lo..hi (a set-back that is either absent or at
  // least lo).
  bool zero_allowed = false;
};

using RuleTable = std::span<const BoxRule>;

// The row named `name`; nullptr when the table has none.
const BoxRule* find_rule(RuleTable table, std::string_view name);
// The row named `name` of a designer's own table; a name the table does not
// have is a programming error (std::logic_error naming the box).
const BoxRule& rule_named(RuleTable table, std::string_view name);

// Whether a typed text passes the rule.
bool box_text_passes(const BoxRule& rule, std::string_view text);
// Whether a value (already read from its box) passes the rule.
bool box_value_passes(const BoxRule& rule, double value);

// The box's message when the text or value is refused, as its window shows it.
Message refusal_message(const BoxRule& rule);
std::optional<Message> refusal_of(const BoxRule& rule, std::string_view text);
std::optional<Message> refusal_of_value(const BoxRule& rule, double value);

}  // namespace kov::design
