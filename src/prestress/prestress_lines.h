// Report lines of the prestressed-beam calculation: every line ends with
// CR LF, an empty line is a CR LF alone.
#pragma once

#include <string>

namespace kov::prestress {

class ReportLines {
 public:
  void line(const std::string& text) { text_ += text + "\r\n"; }
  void blank() { text_ += "\r\n"; }
  void append(const std::string& lines) { text_ += lines; }
  const std::string& text() const { return text_; }
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

}  // namespace kov::prestress
