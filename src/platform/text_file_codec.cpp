#include "platform/text_file_codec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <vector>

#include "platform/gbk_text_file.h"

namespace kov {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Only the start of a file is weighed when both readings are exact: a file
// whose first 64 KiB read as text of one encoding is that encoding, and the
// weighing stays cheap for a file of any size.
constexpr std::size_t kWeighedBytes = 64 * 1024;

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

// The GBK code page as a table, built once from the system's converter:
// reading 20 MB through the converter takes seconds, through the table a
// small part of that.
class GbkTable {
 public:
  static const GbkTable& get() {
    static const GbkTable table;
    return table;
  }
  // What the byte `b` (0x80 and above) is: a character on its own (0x80, the
  // euro sign), the lead byte of a double-byte code, or no GBK byte.
  enum class Lead : unsigned char { Invalid, Single, Double };
  Lead lead(unsigned char b) const { return lead_[b]; }
  // The character of a single byte or of a double-byte code (lead << 8 |
  // trail); 0 when it is none.
  char16_t character(unsigned code) const { return character_[code]; }
  // True when the character converts back to the very same code.
  bool exact(unsigned code) const { return exact_[code]; }

 private:
  GbkTable() : character_(65536, 0), exact_(65536, false) {
    const iconv_t decode = iconv_open("UTF-16LE", "GBK");
    const iconv_t encode = iconv_open("GBK", "UTF-16LE");
    if (decode == reinterpret_cast<iconv_t>(-1) || encode == reinterpret_cast<iconv_t>(-1)) {
      if (decode != reinterpret_cast<iconv_t>(-1)) iconv_close(decode);
      if (encode != reinterpret_cast<iconv_t>(-1)) iconv_close(encode);
      return;  // no converter: every byte above 0x7F reads as not GBK
    }
    // One code through the converter and back.
    const auto enter = [&](unsigned code, std::string_view bytes) -> int {
      char in[2] = {bytes[0], bytes.size() > 1 ? bytes[1] : '\0'};
      char out[8];
      char* in_ptr = in;
      char* out_ptr = out;
      std::size_t in_left = bytes.size(), out_left = sizeof out;
      iconv(decode, nullptr, nullptr, nullptr, nullptr);
      if (iconv(decode, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
        return errno;
      }
      if (out_ptr - out != 2) return EILSEQ;  // outside the BMP: not GBK
      const auto c = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                           static_cast<unsigned char>(out[1]) << 8);
      char back[8];
      char* back_in = out;
      char* back_ptr = back;
      std::size_t back_in_left = 2, back_left = sizeof back;
      iconv(encode, nullptr, nullptr, nullptr, nullptr);
      const bool converted =
          iconv(encode, &back_in, &back_in_left, &back_ptr, &back_left) != static_cast<std::size_t>(-1);
      character_[code] = c;
      exact_[code] = converted && std::string_view(back, static_cast<std::size_t>(back_ptr - back)) == bytes;
      return 0;
    };
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
      const char byte = static_cast<char>(b);
      const int error = enter(b, std::string_view(&byte, 1));
      lead_[b] = error == 0 ? Lead::Single : error == EINVAL ? Lead::Double : Lead::Invalid;
      if (lead_[b] != Lead::Double) continue;
      for (unsigned t = 0x40; t <= 0xFE; ++t) {
        const char pair[2] = {byte, static_cast<char>(t)};
        enter(b << 8 | t, std::string_view(pair, 2));
      }
    }
    iconv_close(decode);
    iconv_close(encode);
  }

  Lead lead_[256] = {};
  std::vector<char16_t> character_;
  std::vector<bool> exact_;
};

// GBK -> UTF-16 of `bytes` into `out` (room for bytes.size() units), CR LF
// read as LF when `crlf`; a byte that is not GBK is read as U+FFFD.  Returns
// the number of units; `exact` tells whether the bytes are GBK that converts
// back to the very same bytes.  With `out` null only finds that out (and
// stops at the first byte that is not).
std::size_t decode_gbk(std::string_view bytes, bool crlf, char16_t* out, bool& exact) {
  const GbkTable& table = GbkTable::get();
  exact = true;
  std::size_t units = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      // CR and LF are never trail bytes: a CR LF here is a line end.
      if (out && !(crlf && b == '\r' && i + 1 < n && bytes[i + 1] == '\n')) out[units++] = b;
      ++i;
      continue;
    }
    unsigned code = 0;
    std::size_t length = 1;
    if (table.lead(b) == GbkTable::Lead::Single) {
      code = b;
    } else if (table.lead(b) == GbkTable::Lead::Double && i + 1 < n &&
               table.character(b << 8 | static_cast<unsigned char>(bytes[i + 1])) != 0) {
      code = b << 8 | static_cast<unsigned char>(bytes[i + 1]);
      length = 2;
    }
    if (!code || !table.exact(code)) {
      exact = false;
      if (!out) return 0;
    }
    if (out) out[units++] = code ? table.character(code) : char16_t{0xFFFD};
    i += length;
  }
  return units;
}

// The length of the well-formed UTF-8 sequence at `s[i]`, 0 when there is
// none (overlong forms, surrogates and code points above U+10FFFF are not).
std::size_t utf8_sequence_at(std::string_view s, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned char low = 0x80, high = 0xBF;  // range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  return n;
}

// UTF-8 -> UTF-16 of `bytes` into `out` (room for bytes.size() units), CR LF
// read as LF when `crlf`; a byte that starts no well-formed sequence is read
// as U+FFFD.  Returns the number of units; `exact` tells whether all of it
// was well-formed.
std::size_t decode_utf8(std::string_view bytes, bool crlf, char16_t* out, bool& exact) {
  exact = true;
  std::size_t units = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c < 0x80) {
      if (!(crlf && c == '\r' && i + 1 < n && bytes[i + 1] == '\n')) out[units++] = c;
      ++i;
      continue;
    }
    const std::size_t length = utf8_sequence_at(bytes, i);
    if (length == 0) {
      exact = false;
      out[units++] = 0xFFFD;
      ++i;
      continue;
    }
    std::size_t k = i;
    const char32_t cp = next_code_point(bytes, k);
    if (cp >= 0x10000) {
      out[units++] = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out[units++] = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out[units++] = static_cast<char16_t>(cp);
    }
    i += length;
  }
  return units;
}

// UTF-16 (as decoded above: surrogates come in pairs) -> UTF-8.
std::string to_utf8(const char16_t* units, std::size_t count) {
  std::string out;
  out.reserve(count + count / 2);
  for (std::size_t i = 0; i < count; ++i) {
    char32_t c = units[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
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
  return out;
}

// The encoding a file is read in when none is asked for.
TextEncoding detect_encoding(std::string_view bytes) {
  if (bytes.substr(0, kBom.size()) == kBom) return TextEncoding::Utf8;
  if (!is_valid_utf8(bytes)) return TextEncoding::Gbk;
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return TextEncoding::Gbk;
  bool gbk_exact = false;
  decode_gbk(bytes, false, nullptr, gbk_exact);
  if (!gbk_exact) return TextEncoding::Utf8;
  // Both readings are exact and differ.
  const std::string_view as_gbk = gbk_prefix(bytes, kWeighedBytes);
  const std::string_view as_utf8 = utf8_prefix(bytes, kWeighedBytes);
  const int gbk_cost = gbk_reading_cost(as_gbk, gbk_to_utf8(as_gbk));
  const int utf8_cost = text_plausibility_cost(as_utf8);
  return utf8_cost < gbk_cost ? TextEncoding::Utf8 : TextEncoding::Gbk;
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

DecodedText text_file_format(std::string_view bytes, std::optional<TextEncoding> encoding) {
  DecodedText format;
  format.encoding = encoding ? *encoding : detect_encoding(bytes);
  format.utf8_bom = format.encoding == TextEncoding::Utf8 && bytes.substr(0, kBom.size()) == kBom;
  const std::string_view body = text_file_body(bytes, format);
  bool mixed = false;
  format.line_end = line_end_of(body, &mixed);
  bool exact = false;
  if (format.encoding == TextEncoding::Gbk) {
    decode_gbk(body, false, nullptr, exact);
  } else {
    exact = true;
    for (std::size_t i = 0; i < body.size() && exact;) {
      const std::size_t n = utf8_sequence_at(body, i);
      exact = n > 0;
      i += n;
    }
  }
  format.lossless = exact && !mixed;
  return format;
}

std::string_view text_file_body(std::string_view bytes, const DecodedText& format) {
  return format.utf8_bom ? bytes.substr(kBom.size()) : bytes;
}

std::size_t decode_text_utf16(std::string_view body, const DecodedText& format, char16_t* out) {
  const bool crlf = format.line_end == LineEnd::CrLf;
  bool exact = false;
  return format.encoding == TextEncoding::Gbk ? decode_gbk(body, crlf, out, exact)
                                              : decode_utf8(body, crlf, out, exact);
}

DecodedText decode_text_file(std::string_view bytes, std::optional<TextEncoding> encoding) {
  DecodedText out = text_file_format(bytes, encoding);
  const std::string_view body = text_file_body(bytes, out);
  std::u16string units(body.size(), u'\0');
  const std::size_t n = decode_text_utf16(body, out, units.data());
  out.text = to_utf8(units.data(), n);
  return out;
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
