// UTF-8, read strictly: a sequence is a character only in its shortest form,
// never an encoded surrogate (U+D800-DFFF) and never above U+10FFFF, so that
// every character read converts back to the very same bytes.  The one
// reading of UTF-8 for the program's text files: what tells a file to be
// UTF-8 is what decodes it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kov {

// The character whose UTF-8 sequence starts at `s[i]` (`i` < s.size()) and
// the sequence's length in bytes; length 0 when no well-formed sequence
// starts there (a stray continuation byte, C0, C1, F5-FF, an overlong form,
// a surrogate, a code point above U+10FFFF, or a sequence cut short by the
// end of `s`).
struct Utf8Character {
  char32_t code_point = 0;
  std::size_t length = 0;
};
Utf8Character utf8_character_at(std::string_view s, std::size_t i);

// The length a lead byte announces for its sequence, 2 to 4, whether or not
// the sequence turns out well-formed; 1 for ASCII and for a byte that
// announces none (a continuation byte, F8-FF), so that a reader stepping
// over a broken sequence always moves on.
std::size_t utf8_announced_length(unsigned char lead);

// True when the bytes are well-formed UTF-8 throughout (plain ASCII
// included).
bool is_valid_utf8(std::string_view bytes);

// Appends the UTF-8 bytes of a code point (below U+110000, not a surrogate).
void append_utf8(std::string& out, char32_t code_point);

}  // namespace kov
