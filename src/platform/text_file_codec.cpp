#include "platform/text_file_codec.h"

#include <algorithm>
#include <vector>

#include "platform/gbk_code_page.h"
#include "platform/gbk_text_file.h"
#include "platform/utf8.h"

namespace kov {

namespace {
using G = CharacterGroup;

// The costs, in bits: a character that a model of Chinese engineering text
// expects costs few, one it hardly ever sees many.  What counts is their
// order where a two-byte UTF-8 character and the one GBK code of the same
// bytes meet (a Greek letter or a sign against a common hanzi, a common
// hanzi against a foreign letter); the tests hold each group in place by the
// short files both GBK and UTF-8 that it must read right.
constexpr PlausibilityCosts plausibility_costs() {
  PlausibilityCosts c;
  c[G::Ascii] = 3;               // digits, names, units and blanks are most of every file
  c[G::Punctuation] = 6;         // 、。，：（）“”—… stand in every Chinese sentence
  c[G::EngineeringSign] = 6;     // ° ± ² · × ≤ √ stand in every report and data sheet
  c[G::GreekLetter] = 7;         // everyday signs here (μ γ λ ξb Σ Φ): below a common hanzi, "μ=0.2" is no "渭=0.2"
  c[G::LatinLetterInWord] = 7;   // names and words (Müller, Café): below a common hanzi, as the Greek letters
  c[G::CommonHanzi] = 9;         // one of the 3755 of nearly all Chinese text: log2 3755 = 11.9 less what context tells
  c[G::Symbol] = 10;             // GB2312 signs a report may hold (arrows, ①, ★, box drawing, ㎡), less often
  c[G::LessCommonHanzi] = 13;    // the 3008 level-2 hanzi, each about ten times rarer than a common one
  c[G::StrayLatin] = 14;         // a lone accented letter or sign (¥ ¤ ¨): rarer than the common hanzi of its bytes
  c[G::RareHanzi] = 17;          // GBK extension hanzi: hardly ever in engineering text
  c[G::Unlikely] = 18;           // no report holds these (墙 C7 BD is U+01FD in UTF-8, 桩 D7 AE is Hebrew)
  return c;
}

constexpr bool every_group_has_a_cost(const PlausibilityCosts& c) {
  return std::all_of(c.cost.begin(), c.cost.end(), [](int v) { return v > 0; });
}
static_assert(every_group_has_a_cost(plausibility_costs()));

constexpr const char* kGroupNames[kCharacterGroups] = {
    "Ascii",       "Punctuation",     "EngineeringSign", "GreekLetter", "LatinLetterInWord", "CommonHanzi",
    "Symbol",      "LessCommonHanzi", "StrayLatin",      "RareHanzi",   "Unlikely"};

}  // namespace

const PlausibilityCosts kPlausibilityCosts = plausibility_costs();

const char* character_group_name(CharacterGroup group) { return kGroupNames[static_cast<std::size_t>(group)]; }

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// When both readings are exact, they differ only in the runs of bytes from
// 0x40 up that hold a byte above 0x7F: a byte below 0x40 (a digit, a blank,
// a line end, "=", ".") is never part of a GBK or UTF-8 code, so it is a
// character of its own in both readings, and the text between two of them
// reads alike whatever came before.  Those runs are weighed, wherever they
// stand in the file, up to this many bytes of them: enough for any short
// file, and cheap for a file of any size.
constexpr std::size_t kWeighedBytes = 64 * 1024;

// A letter that may stand in a Latin word: ASCII, Latin-1 (without × ÷) and
// Latin Extended-A.
bool latin_letter(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return (c >= 0xC0 && c < 0x180 && c != 0xD7 && c != 0xF7);
}

bool ascii_letter(char32_t c) { return c < 0x80 && latin_letter(c); }

// The group of a character; `in_latin_word` tells whether it stands in a run
// of Latin letters that holds an ASCII letter.
CharacterGroup character_group(char32_t c, bool in_latin_word) {
  if (c < 0x80) return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f' ? G::Ascii : G::Unlikely;
  if (c < 0xA0) return G::Unlikely;  // C1 controls
  if (c < 0x180) {                   // Latin-1 and Latin Extended-A
    switch (c) {
      case 0xA7: case 0xB0: case 0xB1: case 0xB2: case 0xB3:  // § ° ± ² ³
      case 0xB5: case 0xB7: case 0xD7: case 0xF7:             // µ · × ÷
        return G::EngineeringSign;
      default:
        return c >= 0xC0 && in_latin_word ? G::LatinLetterInWord : G::StrayLatin;
    }
  }
  if (c < 0x370) return G::Unlikely;  // Latin Extended-B, IPA, spacing modifiers, combining marks
  if (c < 0x400) {                    // Greek: the letters, ϑ and ϕ
    const bool letter = (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x3B1 && c <= 0x3C9) ||
                        c == 0x3D1 || c == 0x3D5;
    return letter ? G::GreekLetter : G::Unlikely;
  }
  if (c < 0x2000) return G::Unlikely;  // Cyrillic, Armenian, Hebrew, Arabic and the other scripts
  if (c < 0x2070) {                    // general punctuation
    switch (c) {
      case 0x2014: case 0x2018: case 0x2019: case 0x201C: case 0x201D: case 0x2026: case 0x203B:  // — ‘ ’ “ ” … ※
        return G::Punctuation;
      case 0x2030: case 0x2032: case 0x2033:  // ‰ ′ ″
        return G::EngineeringSign;
      default:
        return G::Symbol;
    }
  }
  if (c < 0x20A0) return G::EngineeringSign;                            // super- and subscripts
  if (c < 0x2100) return G::Symbol;                                     // currency signs
  if (c < 0x2150) return c == 0x2103 ? G::EngineeringSign : G::Symbol;  // ℃, letter-like signs
  if (c < 0x2200) return G::Symbol;                                     // Roman numerals, arrows
  if (c <= 0x2300) return G::EngineeringSign;                           // mathematical operators, ⌀
  if (c < 0x2700) return G::Symbol;     // technical signs, ① ⑴ ⒈, box drawing, blocks, shapes ■ △ ○ ★
  if (c < 0x3000) return G::Unlikely;   // dingbats, CJK radicals
  if (c < 0x3040) return G::Punctuation;  // CJK punctuation 、。《》「」【】
  if (c < 0x3200) return G::Unlikely;     // kana, bopomofo
  if (c < 0x3400) return G::Symbol;       // enclosed CJK and CJK units ㈠ ㎡
  if (c < 0x4E00) return G::RareHanzi;    // CJK extension A
  if (c < 0xA000) {                       // hanzi, by their GB2312 level
    const int level = gb2312_hanzi_level(GbkCodePage::get().code_of(c));
    return level == 1 ? G::CommonHanzi : level == 2 ? G::LessCommonHanzi : G::RareHanzi;
  }
  if (c < 0xF900) return G::Unlikely;    // Yi, Hangul, private use
  if (c < 0xFB00) return G::RareHanzi;   // CJK compatibility ideographs
  if (c >= 0xFF01 && c <= 0xFF5E) {      // full-width forms
    switch (c) {
      case 0xFF01: case 0xFF08: case 0xFF09: case 0xFF0C: case 0xFF1A: case 0xFF1B: case 0xFF1F:  // ！（），：；？
        return G::Punctuation;
      default:
        return G::Symbol;
    }
  }
  if (c >= 0xFFE0 && c <= 0xFFE5) return G::Symbol;  // ￥ and the other full-width signs
  return G::Unlikely;  // U+FFFD, the other signs and the supplementary planes
}

// The cost of a run of characters.
int characters_cost(const std::vector<char32_t>& text, const PlausibilityCosts& costs) {
  int cost = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (!latin_letter(text[i])) {
      cost += costs[character_group(text[i], false)];
      ++i;
      continue;
    }
    // A run of Latin letters: a word of a Latin language when it holds an
    // ASCII letter.
    std::size_t end = i;
    bool ascii = false;
    for (; end < text.size() && latin_letter(text[end]); ++end) ascii = ascii || ascii_letter(text[end]);
    for (; i < end; ++i) cost += costs[character_group(text[i], ascii)];
  }
  return cost;
}

// The characters of the first `limit` bytes (or fewer, to end on a
// character) of a run of bytes read as UTF-8 or as GBK.
void utf8_characters(std::string_view run, std::size_t limit, std::vector<char32_t>& out) {
  out.clear();
  for (std::size_t i = 0; i < run.size();) {
    const Utf8Character c = utf8_character_at(run, i);
    const std::size_t length = c.length ? c.length : 1;
    if (i + length > limit) break;
    out.push_back(c.length ? c.code_point : U'\uFFFD');
    i += length;
  }
}

void gbk_characters(std::string_view run, std::size_t limit, std::vector<char32_t>& out) {
  const GbkCodePage& page = GbkCodePage::get();
  out.clear();
  for (std::size_t i = 0; i < run.size();) {
    const GbkCodePage::Character c = page.character_at(run, i);
    if (i + c.length > limit) break;
    out.push_back(c.c);
    i += c.length;
  }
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

// GBK -> UTF-16 of `bytes` into `out` (room for bytes.size() units), CR LF
// read as LF when `crlf`; a byte that is not GBK is read as U+FFFD.  Returns
// the number of units.
std::size_t decode_gbk(std::string_view bytes, bool crlf, char16_t* out) {
  const GbkCodePage& page = GbkCodePage::get();
  std::size_t units = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      // CR and LF are never trail bytes: a CR LF here is a line end.
      if (!(crlf && b == '\r' && i + 1 < n && bytes[i + 1] == '\n')) out[units++] = b;
      ++i;
      continue;
    }
    const GbkCodePage::Character c = page.character_at(bytes, i);
    out[units++] = c.c;
    i += c.length;
  }
  return units;
}

// UTF-8 -> UTF-16 of `bytes` into `out` (room for bytes.size() units), CR LF
// read as LF when `crlf`; a byte that starts no well-formed sequence is read
// as U+FFFD.  Returns the number of units.
std::size_t decode_utf8(std::string_view bytes, bool crlf, char16_t* out) {
  std::size_t units = 0;
  const std::size_t n = bytes.size();
  for (std::size_t i = 0; i < n;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      if (!(crlf && b == '\r' && i + 1 < n && bytes[i + 1] == '\n')) out[units++] = b;
      ++i;
      continue;
    }
    const Utf8Character c = utf8_character_at(bytes, i);
    if (c.length == 0) {
      out[units++] = 0xFFFD;
      ++i;
    } else if (c.code_point >= 0x10000) {
      out[units++] = static_cast<char16_t>(0xD800 + ((c.code_point - 0x10000) >> 10));
      out[units++] = static_cast<char16_t>(0xDC00 + ((c.code_point - 0x10000) & 0x3FF));
      i += c.length;
    } else {
      out[units++] = static_cast<char16_t>(c.code_point);
      i += c.length;
    }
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
    append_utf8(out, c);
  }
  return out;
}

// Whether some bytes are no GBK code (`unreadable`), and whether every code
// is one GBK writes its character back as (`exact`).
void check_gbk(std::string_view bytes, bool& unreadable, bool& exact) {
  const GbkCodePage& page = GbkCodePage::get();
  unreadable = false;
  exact = true;
  for (std::size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    const GbkCodePage::Character c = page.character_at(bytes, i);
    if (c.code == GbkCodePage::kNoCode) {
      unreadable = true;
      exact = false;
      return;
    }
    exact = exact && page.exact(c.code);
    i += c.length;
  }
}

bool all_ascii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

int text_plausibility_cost(std::string_view utf8, const PlausibilityCosts& costs) {
  std::vector<char32_t> characters;
  utf8_characters(utf8, utf8.size(), characters);
  return characters_cost(characters, costs);
}

TextEncoding detect_text_encoding(std::string_view bytes, const PlausibilityCosts& costs) {
  if (bytes.substr(0, kBom.size()) == kBom) return TextEncoding::Utf8;
  if (!is_valid_utf8(bytes)) return TextEncoding::Gbk;
  if (all_ascii(bytes)) return TextEncoding::Gbk;
  if (!is_exact_gbk(bytes)) return TextEncoding::Utf8;
  // Both readings are exact and differ, in the runs that hold a byte above
  // 0x7F only.
  const auto byte = [bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  int gbk_cost = 0, utf8_cost = 0;
  std::size_t weighed = 0;
  std::vector<char32_t> characters;
  for (std::size_t at = 0; weighed < kWeighedBytes;) {
    std::size_t start = at;
    while (start < bytes.size() && byte(start) < 0x80) ++start;
    if (start == bytes.size()) break;
    std::size_t end = start;
    while (start > at && byte(start - 1) >= 0x40) --start;
    while (end < bytes.size() && byte(end) >= 0x40) ++end;
    const std::string_view run = bytes.substr(start, end - start);
    const std::size_t limit = std::min(run.size(), kWeighedBytes - weighed);
    gbk_characters(run, limit, characters);
    gbk_cost += characters_cost(characters, costs);
    utf8_characters(run, limit, characters);
    utf8_cost += characters_cost(characters, costs);
    weighed += limit;
    at = end;
  }
  return utf8_cost < gbk_cost ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

DecodedText text_file_format(std::string_view bytes, std::optional<TextEncoding> encoding) {
  DecodedText format;
  format.encoding = encoding ? *encoding : detect_text_encoding(bytes);
  format.utf8_bom = format.encoding == TextEncoding::Utf8 && bytes.substr(0, kBom.size()) == kBom;
  const std::string_view body = text_file_body(bytes, format);
  bool mixed = false;
  format.line_end = line_end_of(body, &mixed);
  bool exact = false;
  if (format.encoding == TextEncoding::Gbk) {
    check_gbk(body, format.unreadable_bytes, exact);
  } else {
    format.unreadable_bytes = !is_valid_utf8(body);
    exact = !format.unreadable_bytes;
  }
  format.lossless = exact && !mixed;
  return format;
}

std::string_view text_file_body(std::string_view bytes, const DecodedText& format) {
  return format.utf8_bom ? bytes.substr(kBom.size()) : bytes;
}

std::size_t decode_text_utf16(std::string_view body, const DecodedText& format, char16_t* out) {
  const bool crlf = format.line_end == LineEnd::CrLf;
  return format.encoding == TextEncoding::Gbk ? decode_gbk(body, crlf, out) : decode_utf8(body, crlf, out);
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
