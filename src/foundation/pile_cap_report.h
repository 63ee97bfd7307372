// Report building for the pile cap checks: the number formats and the
// section verdict flag shared by every cap layout.
//
//   F2(v)  v with the pattern "##0.00"
//   F1(v)  v with the pattern "##0.0"
//   S(v)   v cut toward zero as a whole number, one leading blank when not
//          negative ("  As=" & S(1234.7) reads "  As= 1234")
//
// Every line of a cap report ends with CR LF; the report starts with the
// line " ".
#pragma once

#include <string>
#include <string_view>

#include "platform/number_format.h"

namespace kov::foundation {

inline std::string F2(double v) { return Format(v, "##0.00"); }
inline std::string F1(double v) { return Format(v, "##0.0"); }
inline std::string S(double v) { return whole_number_text(v); }

class CapReport {
 public:
  CapReport() { line(" "); }
  void line(std::string_view s) {
    text_ += s;
    text_ += "\r\n";
  }
  // A section opens with a " " line and its title; its flag starts as passed.
  void section(std::string_view title) {
    line(" ");
    line(title);
    passed_ = true;
  }
  void fail() { passed_ = false; }
  // The closing verdict line of a section; the flag is reset afterwards.
  void verdict(std::string_view pass, std::string_view failed) {
    line(passed_ ? pass : failed);
    passed_ = true;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool passed_ = true;
};

}  // namespace kov::foundation
