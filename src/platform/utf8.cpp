/*
 * Decodes and encodes UTF-8 strictly. utf8_character_at checks the lead byte's range and narrows
 * the range allowed for the second byte, so that overlong forms, surrogates and code points above
 * U+10FFFF give length 0. is_valid_utf8 steps through a string with it and returns false at the
 * first such sequence. append_utf8 writes a code point back in its shortest form.
 */
#include "platform/utf8.h"

namespace kov {

Utf8Character utf8_character_at(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return {c, 1};
  std::size_t n = 0;
  // Only the second byte's range depends on the lead byte; every later byte just has to match
  // 10xxxxxx.
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;   // E0 80-9F would be overlong
    if (c == 0xED) high = 0x9F;  // ED A0-BF would be a surrogate
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;   // F0 80-8F would be overlong
    if (c == 0xF4) high = 0x8F;  // F4 90-BF would lie above U+10FFFF
  } else {
    return {};  // a continuation byte, C0, C1 (always overlong) or F5-FF
  }
  // The length check comes first so that byte() never reads past the end of `s` when a sequence is
  // cut short.
  if (i + n > s.size() || byte(i + 1) < low || byte(i + 1) > high) return {};
  // 0x7F >> n keeps the lead byte's payload bits. For E4 B8 AD (n = 3), E4 & 0x0F = 4, then (4 <<
  // 6) | 0x38 = 0x138, then (0x138 << 6) | 0x2D = U+4E2D.
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  return {cp, n};
}

std::size_t utf8_announced_length(unsigned char lead) {
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 1;
}

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t n = utf8_character_at(bytes, i).length;
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// The range is chosen by value alone; the caller must keep the header's precondition of below
// U+110000 and not a surrogate.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | c >> 6));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | c >> 12));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | c >> 18));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace kov
