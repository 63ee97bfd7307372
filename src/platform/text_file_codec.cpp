#include "platform/text_file_codec.h"

#include <algorithm>

#include "platform/gbk_text_file.h"

namespace kov {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Only the start of a file is weighed when both readings are exact: a file
// whose first 64 KiB read as text of one encoding is that encoding, and the
// weighing stays cheap for a file of any size.
constexpr std::size_t kWeighedBytes = 64 * 1024;

std::string to_lf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (;;) {
    const std::size_t cr = text.find("\r\n", start);
    if (cr == std::string_view::npos) break;
    out.append(text.substr(start, cr - start));
    start = cr + 1;  // keeps the LF
  }
  out.append(text.substr(start));
  return out;
}

// The code point of the UTF-8 sequence at `s[i]` (valid UTF-8); `i` moves
// past it.
char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  const std::size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
  char32_t cp = c & (0x7F >> n);
  for (std::size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
  i += n;
  return cp;
}

// GB2312 level of a GBK double-byte code: 1 for the 3755 common hanzi (lead
// bytes B0-D7), 2 for the 3008 less common ones (D8-F7), 0 for everything
// else (the GBK extension hanzi among them).
int gb2312_hanzi_level(unsigned lead, unsigned trail) {
  if (trail < 0xA1 || trail > 0xFE) return 0;
  if (lead >= 0xB0 && lead <= 0xD7) return 1;
  if (lead >= 0xD8 && lead <= 0xF7) return 2;
  return 0;
}

// Cost (about bits of a text model) of one character; `level` is the
// GB2312 level of a hanzi (0 outside GB2312).
int character_cost(char32_t cp, int level) {
  if (cp < 0x80) {
    if (cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp >= 0x20) return 3;
    return 20;  // other control characters
  }
  if (cp < 0xA0) return 30;  // C1 controls
  if (cp <= 0xFF) {
    switch (cp) {
      case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB5:  // ° ± ² ³ µ
      case 0xB7: case 0xD7: case 0xF7:                        // · × ÷
        return 6;
      default:
        return cp < 0xC0 ? 12 : 14;  // other Latin-1 signs; Latin-1 letters
    }
  }
  if (cp < 0x250) return 18;  // Latin Extended-A and -B
  if (cp < 0x370) return 20;  // IPA, spacing modifiers, combining marks
  if (cp < 0x400) {           // Greek: the engineer's alpha to omega
    if (cp >= 0x3B1 && cp <= 0x3C9) return 10;
    if (cp >= 0x391 && cp <= 0x3A9) return 12;
    return 20;
  }
  if (cp < 0x530) return 16;  // Cyrillic
  if (cp < 0x2000) return 20;  // Armenian, Hebrew, Arabic and the other scripts
  if (cp < 0x2070) {           // general punctuation
    switch (cp) {
      case 0x2014: case 0x2018: case 0x2019: case 0x201C: case 0x201D:  // — ‘ ’ “ ”
      case 0x2026: case 0x2030: case 0x2032: case 0x2033: case 0x203B:  // … ‰ ′ ″ ※
        return 7;
      default:
        return 14;
    }
  }
  if (cp < 0x2100) return 12;  // super- and subscripts, currency signs
  if (cp < 0x2150) return cp == 0x2103 ? 7 : 14;  // ℃ and the other letter-like signs
  if (cp < 0x2300) return 10;  // Roman numerals, arrows, mathematical operators
  if (cp < 0x2460) return 16;  // technical signs
  if (cp < 0x2500) return 10;  // ① ⑴ ⒈
  if (cp < 0x2580) return 16;  // box drawing
  if (cp < 0x2700) return 10;  // blocks, geometric shapes ■ △ ○, ★
  if (cp < 0x3000) return 18;
  if (cp < 0x3040) return 6;   // CJK punctuation 、。《》「」【】
  if (cp < 0x3100) return 14;  // kana
  if (cp < 0x3200) return 16;  // bopomofo and others
  if (cp < 0x3400) return 12;  // enclosed CJK and CJK units ㈠ ㎡
  if (cp < 0x4E00) return 20;  // CJK extension A
  if (cp < 0xA000) return level == 1 ? 9 : level == 2 ? 13 : 17;  // hanzi
  if (cp < 0xE000) return 18;  // Yi, Hangul and others
  if (cp < 0xF900) return 30;  // private use
  if (cp < 0xFB00) return 20;  // CJK compatibility ideographs
  if (cp >= 0xFF01 && cp <= 0xFF5E) {  // full-width forms ，：；！？（）
    switch (cp) {
      case 0xFF01: case 0xFF08: case 0xFF09: case 0xFF0C: case 0xFF1A: case 0xFF1B: case 0xFF1F:
        return 6;
      default:
        return 8;
    }
  }
  if (cp >= 0xFFE0 && cp <= 0xFFE5) return 10;  // ￥ and the other full-width signs
  if (cp == 0xFFFD) return 30;                  // replacement character
  if (cp < 0x10000) return 18;
  return 20;  // supplementary planes
}

// The cost of a text read as GBK: `gbk` are its bytes (valid GBK), `utf8`
// the same characters in UTF-8.
int gbk_reading_cost(std::string_view gbk, std::string_view utf8) {
  int cost = 0;
  std::size_t u = 0;
  for (std::size_t g = 0; g < gbk.size() && u < utf8.size();) {
    const auto lead = static_cast<unsigned char>(gbk[g]);
    int level = 0;
    if (lead > 0x80 && g + 1 < gbk.size()) {
      level = gb2312_hanzi_level(lead, static_cast<unsigned char>(gbk[g + 1]));
      g += 2;
    } else {
      ++g;  // ASCII, and 0x80 (the euro sign) is a single byte as well
    }
    cost += character_cost(next_code_point(utf8, u), level);
  }
  return cost;
}

// A prefix of valid UTF-8 of at most `limit` bytes that ends on a character.
std::string_view utf8_prefix(std::string_view s, std::size_t limit) {
  if (s.size() <= limit) return s;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
  return s.substr(0, end);
}

// A prefix of valid GBK of at most `limit` bytes that ends on a character.
std::string_view gbk_prefix(std::string_view s, std::size_t limit) {
  if (s.size() <= limit) return s;
  std::size_t end = 0;
  while (end < limit) {
    const std::size_t n = static_cast<unsigned char>(s[end]) > 0x80 ? 2 : 1;
    if (end + n > limit) break;
    end += n;
  }
  return s.substr(0, end);
}

LineEnd line_end_of(std::string_view bytes, bool* mixed) {
  std::size_t lf = 0, crlf = 0;
  for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', i + 1)) {
    ++lf;
    if (i > 0 && bytes[i - 1] == '\r') ++crlf;
  }
  *mixed = crlf > 0 && crlf < lf;
  return (lf > 0 && crlf == 0) ? LineEnd::Lf : LineEnd::CrLf;
}

// GBK -> UTF-8 of `bytes`; true when they are GBK that converts back to the
// very same bytes.
bool decode_gbk(std::string_view bytes, std::string& utf8) {
  utf8 = gbk_to_utf8(bytes);
  bool lossy = false;
  return utf8.find(kReplacement) == std::string::npos && utf8_to_gbk(utf8, &lossy) == bytes && !lossy;
}

// `bytes` (without a BOM) in UTF-8; true when they are valid UTF-8.  Invalid
// bytes are read as U+FFFD, one per byte.
bool decode_utf8(std::string_view bytes, std::string& utf8) {
  if (is_valid_utf8(bytes)) {
    utf8.assign(bytes);
    return true;
  }
  utf8.clear();
  utf8.reserve(bytes.size() + 16);
  std::size_t start = 0;
  while (start < bytes.size()) {
    // The longest valid run, then one replaced byte.
    std::size_t i = start;
    while (i < bytes.size()) {
      const auto c = static_cast<unsigned char>(bytes[i]);
      const std::size_t n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c & 0xF0) == 0xE0 ? 3
                          : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
      if (n == 0 || i + n > bytes.size() || !is_valid_utf8(bytes.substr(i, n))) break;
      i += n;
    }
    utf8.append(bytes.substr(start, i - start));
    if (i < bytes.size()) {
      utf8.append(kReplacement);
      ++i;
    }
    start = i;
  }
  return false;
}

DecodedText finish(std::string_view bytes, std::string utf8, TextEncoding encoding, bool bom,
                   bool exact) {
  DecodedText out;
  out.encoding = encoding;
  out.utf8_bom = bom;
  bool mixed = false;
  out.line_end = line_end_of(bytes, &mixed);
  out.lossless = exact && !mixed;
  out.text = out.line_end == LineEnd::CrLf ? to_lf(utf8) : std::move(utf8);
  return out;
}

}  // namespace

int text_plausibility_cost(std::string_view utf8) {
  // The GBK codes of the characters, to tell common hanzi from rare ones; a
  // character GBK cannot hold comes back as one "?".
  const std::string gbk = utf8_to_gbk(utf8);
  int cost = 0;
  std::size_t g = 0;
  for (std::size_t u = 0; u < utf8.size();) {
    const char32_t cp = next_code_point(utf8, u);
    int level = 0;
    if (cp >= 0x80 && g < gbk.size() && static_cast<unsigned char>(gbk[g]) > 0x80) {
      if (g + 1 < gbk.size()) {
        level = gb2312_hanzi_level(static_cast<unsigned char>(gbk[g]), static_cast<unsigned char>(gbk[g + 1]));
      }
      g += 2;
    } else {
      ++g;
    }
    cost += character_cost(cp, level);
  }
  return cost;
}

DecodedText decode_text_file(std::string_view bytes, TextEncoding encoding) {
  std::string utf8;
  if (encoding == TextEncoding::Gbk) {
    const bool exact = decode_gbk(bytes, utf8);
    return finish(bytes, std::move(utf8), TextEncoding::Gbk, false, exact);
  }
  const bool bom = bytes.substr(0, kBom.size()) == kBom;
  const std::string_view body = bom ? bytes.substr(kBom.size()) : bytes;
  const bool exact = decode_utf8(body, utf8);
  return finish(body, std::move(utf8), TextEncoding::Utf8, bom, exact);
}

DecodedText decode_text_file(std::string_view bytes) {
  if (bytes.substr(0, kBom.size()) == kBom) return decode_text_file(bytes, TextEncoding::Utf8);
  const bool utf8_ok = is_valid_utf8(bytes);
  std::string gbk_text;
  const bool gbk_ok = decode_gbk(bytes, gbk_text);
  if (utf8_ok && !gbk_ok) return finish(bytes, std::string(bytes), TextEncoding::Utf8, false, true);
  if (utf8_ok && gbk_ok && gbk_text != bytes) {
    // Both readings are exact (and differ: the text is not plain ASCII).
    const std::string_view as_gbk = gbk_prefix(bytes, kWeighedBytes);
    const std::string_view as_utf8 = utf8_prefix(bytes, kWeighedBytes);
    const int gbk_cost = gbk_reading_cost(as_gbk, gbk_to_utf8(as_gbk));
    const int utf8_cost = text_plausibility_cost(as_utf8);
    if (utf8_cost < gbk_cost) return finish(bytes, std::string(bytes), TextEncoding::Utf8, false, true);
  }
  return finish(bytes, std::move(gbk_text), TextEncoding::Gbk, false, gbk_ok);
}

std::string encode_text_file(const DecodedText& text, bool* lossy) {
  std::string lines;
  if (text.line_end == LineEnd::CrLf) {
    lines.reserve(text.text.size() + text.text.size() / 16 + 16);
    std::size_t start = 0;
    for (;;) {
      const std::size_t lf = text.text.find('\n', start);
      if (lf == std::string::npos) break;
      lines.append(text.text, start, lf - start);
      lines += "\r\n";
      start = lf + 1;
    }
    lines.append(text.text, start, std::string::npos);
  } else {
    lines = text.text;
  }
  if (text.encoding == TextEncoding::Utf8) {
    return text.utf8_bom ? std::string(kBom) + lines : lines;
  }
  return utf8_to_gbk(lines, lossy);
}

}  // namespace kov
