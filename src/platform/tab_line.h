// Builds report lines laid out in character columns.
//
// tab(n) pads with blanks so that the next text starts in column n (the first
// column is 1).  When the line already reaches beyond column n, the text
// starts in column n of a new line.  Every character counts as one column, a
// Chinese one included.  Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace kov {

// Number of characters (code points) of a UTF-8 text.
std::size_t character_count(std::string_view utf8);

class TabLine {
 public:
  TabLine& tab(int column);
  TabLine& text(std::string_view utf8);
  TabLine& operator<<(std::string_view utf8) { return text(utf8); }

  // The line so far; a wrap made by tab() appears as "\r\n" inside it.
  const std::string& str() const { return text_; }
  // Column (from 1) where the next text would start.
  int column() const { return static_cast<int>(current_length_) + 1; }

 private:
  std::string text_;
  std::size_t current_length_ = 0;  // characters since the last line break
};

}  // namespace kov
