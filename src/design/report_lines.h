// A report being written line by line: every line ends with CR LF, as the
// viewer shows it and the result file stores it.
#pragma once

#include <string>
#include <utility>

namespace kov::design {

inline constexpr const char* kCrLf = "\r\n";

class ReportLines {
 public:
  void line(const std::string& text) { text_ += text + kCrLf; }
  void blank() { text_ += kCrLf; }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace kov::design
