/*
 * TabLine keeps the text built so far and the count of characters since its last line break; tab()
 * pads or wraps by that count, and text() moves it on.
 */
#include "platform/tab_line.h"

namespace kov {

std::size_t character_count(std::string_view utf8) {
  std::size_t n = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++n;  // count lead bytes only
  }
  return n;
}

TabLine& TabLine::tab(int column) {
  if (column < 1) column = 1;
  const std::size_t target = static_cast<std::size_t>(column - 1);
  // When the line already reaches the target, it wraps: at length 10, tab(5) starts a new line and
  // pads it with 4 blanks.
  if (current_length_ > target) {
    text_ += "\r\n";
    current_length_ = 0;
  }
  text_.append(target - current_length_, ' ');
  current_length_ = target;
  return *this;
}

TabLine& TabLine::text(std::string_view utf8) {
  text_ += utf8;
  const auto last_break = utf8.find_last_of('\n');
  if (last_break == std::string_view::npos) {
    current_length_ += character_count(utf8);
  } else {
    current_length_ = character_count(utf8.substr(last_break + 1));
  }
  return *this;
}

}  // namespace kov
