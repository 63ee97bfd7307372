// What one calculation returns to whoever called it (a designer window, a
// batch run, a test): the result state, the messages to show in order, and
// the report.
//
// state: 0 refused or failed (no report, nothing calculated), 1 calculated
// (the report is built).  A window turns state 1 into its own result state
// "calculated, not saved"; the state "saved" (2) belongs to the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "design/message.h"

namespace kov::design {

inline constexpr std::int16_t kNotCalculated = 0;
inline constexpr std::int16_t kCalculated = 1;
inline constexpr std::int16_t kSaved = 2;

struct Outcome {
  std::int16_t state = kNotCalculated;
  std::vector<Message> messages;
  std::string report;  // CR LF line ends; empty unless calculated
  // The body a save appends to the result file, where the file words the
  // report differently from what Display shows; empty: the report itself.
  std::optional<std::string> file_report;

  bool calculated() const { return state == kCalculated; }

  // Adds a message shown before the calculation goes on.
  void warn(Message m) { messages.push_back(std::move(m)); }
  // Ends the calculation: the message is the last one, state 0, no report.
  void refuse(Message m) {
    messages.push_back(std::move(m));
    state = kNotCalculated;
    report.clear();
    file_report.reset();
  }
  // The calculation is done and `text` is its report.
  void accept(std::string text) {
    state = kCalculated;
    report = std::move(text);
  }
};

}  // namespace kov::design
