// The GBK code page (the Simplified-Chinese code page of the program's files)
// as tables, built once from the system's converter: the one place that
// knows which bytes are GBK, which character each code is, and which code
// each character is written as.  Every conversion of the program between
// GBK and its UTF-8 texts goes through it (the result-file writers and
// readers as well as the text editor, which reads a 20 MB file through the
// table in a small part of the converter's time).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace kov {

class GbkCodePage {
 public:
  static const GbkCodePage& get();
  // The code of no character.
  static constexpr unsigned kNoCode = 0x10000;

  // The character whose code starts at `s[i]` (`i` < s.size()): a byte
  // below 0x80 is that ASCII character; 0x80 is a character of one byte
  // (the euro sign); a lead byte and the byte after it make a double-byte
  // code.  A byte that starts no code (a lead byte at the end, or before a
  // byte that does not make a code with it) is read as U+FFFD, length 1,
  // kNoCode.  The byte after a lead is never CR or LF (a line end is never
  // part of a code).
  struct Character {
    char16_t c = 0;
    unsigned code = kNoCode;  // the byte, or lead << 8 | trail
    std::size_t length = 1;
  };
  Character character_at(std::string_view s, std::size_t i) const {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return {b, b, 1};
    if (lead_[b] == Lead::Single) return {character_[b], b, 1};
    if (lead_[b] == Lead::Double && i + 1 < s.size()) {
      const unsigned code = b << 8 | static_cast<unsigned char>(s[i + 1]);
      if (character_[code] != 0) return {character_[code], code, 2};
    }
    return {u'\uFFFD', kNoCode, 1};
  }
  // True when the converter writes the character of `code` back as `code`
  // (ASCII always; kNoCode never).  A few codes share a character with
  // another code and are not.
  bool exact(unsigned code) const { return code < 0x80 || (code < kNoCode && exact_[code]); }
  // The code GBK writes a character as (ASCII as itself); kNoCode when GBK
  // holds no such character.
  unsigned code_of(char32_t c) const {
    if (c < 0x80) return c;
    return c < 0x10000 && code_of_[c] != 0 ? code_of_[c] : kNoCode;
  }

 private:
  GbkCodePage();
  enum class Lead : unsigned char { Invalid, Single, Double };
  Lead lead_[256] = {};
  std::vector<char16_t> character_;  // by code; 0 when none
  std::vector<bool> exact_;          // by code
  std::vector<unsigned short> code_of_;  // by BMP code point; 0 when none
};

// The GB2312 level of the hanzi of a GBK code: 1 for the 3755 common hanzi
// (lead bytes B0-D7), 2 for the 3008 less common ones (D8-F7), 0 for every
// other code (the GBK extension hanzi, symbols) and for kNoCode.
inline int gb2312_hanzi_level(unsigned code) {
  const unsigned lead = code >> 8, trail = code & 0xFF;
  if (trail < 0xA1 || trail > 0xFE) return 0;
  if (lead >= 0xB0 && lead <= 0xD7) return 1;
  if (lead >= 0xD8 && lead <= 0xF7) return 2;
  return 0;
}

}  // namespace kov
