// Reading and writing whole text files for the text editor: the encoding
// (GBK, the code page of the program's files, or UTF-8) and the line ends
// (CR LF or LF) of a file are detected when it is read and kept when it is
// written back.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kov {

enum class TextEncoding { Gbk, Utf8 };
enum class LineEnd { CrLf, Lf };

struct DecodedText {
  std::string text;  // UTF-8, lines separated by "\n"
  TextEncoding encoding = TextEncoding::Gbk;
  LineEnd line_end = LineEnd::CrLf;
  bool utf8_bom = false;
  // True when some bytes are not characters of the encoding: they are read
  // as U+FFFD, and a save writes that character in their place.
  bool unreadable_bytes = false;
  // True when encode_text_file() of this text gives the file's bytes back
  // exactly.  False when there are unreadable bytes, GBK codes that share
  // their character with another code (the other one is written), or mixed
  // line ends (a bare LF among CR LF would be written as CR LF).
  bool lossless = true;
};

// Reads a file's bytes in the given encoding, or when none is given chooses
// it:
// - a file that starts with a UTF-8 byte-order mark is UTF-8;
// - a file that is exactly one of GBK and UTF-8 (its bytes convert to
//   characters and back unchanged) is that one;
// - a file that is both is read as the more plausible text (see
//   text_plausibility_cost), GBK when the two are equally plausible: plain
//   ASCII and the program's own files stay GBK.  The two readings differ
//   only in the runs of bytes from 0x40 up that hold a byte above 0x7F (a
//   byte below 0x40, such as a digit, a blank or a line end, is never part
//   of a GBK or UTF-8 code): those runs are weighed, wherever they are in
//   the file, up to 64 KiB of them;
// - a file that is neither is read as GBK, not lossless.
// A UTF-8 byte-order mark is taken as such when reading UTF-8; in GBK it is
// read as the characters its bytes make.  The line ends are CR LF unless the
// file uses bare LF throughout.
DecodedText decode_text_file(std::string_view bytes, std::optional<TextEncoding> encoding = {});

// The same in steps, for a text widget that takes UTF-16 (a 20 MB file is
// read without a whole second copy of its text):
// - text_file_format: everything decode_text_file gives but the text;
// - text_file_body: the bytes that hold the text (the byte-order mark off);
// - decode_text_utf16: the text of the body, or of a piece of it that ends
//   after a line end (an LF byte is a line end in both encodings), into
//   `out`, which has room for body.size() units; returns the number of units.
DecodedText text_file_format(std::string_view bytes, std::optional<TextEncoding> encoding = {});
std::string_view text_file_body(std::string_view bytes, const DecodedText& format);
std::size_t decode_text_utf16(std::string_view body, const DecodedText& format, char16_t* out);

// The bytes of `text` ("\n" line ends) in the given encoding and line ends.
// `lossy` is set when a character could not be written in GBK.
std::string encode_text_file(const DecodedText& text, bool* lossy = nullptr);

// The groups of characters the choice between GBK and UTF-8 weighs; each
// group's cost is in kPlausibilityCosts (text_file_codec.cpp says why).
enum class CharacterGroup : unsigned char {
  Ascii,              // printable ASCII, tab, line ends
  Punctuation,        // CJK and full-width punctuation 、。，：（）, — ‘ ’ “ ” …
  EngineeringSign,    // § ° ± ² ³ µ · × ÷ ‰ ′ ″ ℃ ⌀, super- and subscripts, ≤ ≥ √ ∑ ∞ ≈
  GreekLetter,        // Α to Ω, α to ω, ϑ ϕ
  LatinLetterInWord,  // a Latin-1 or Latin Extended-A letter in a word with an ASCII letter
  CommonHanzi,        // the 3755 GB2312 level-1 hanzi
  Symbol,             // other signs GB2312 holds: arrows, ① ⑴, ■ △ ★, box drawing, ㎡, Ｆ ￥
  LessCommonHanzi,    // the 3008 GB2312 level-2 hanzi
  StrayLatin,         // other Latin-1 signs, Latin-1 and Extended-A letters outside a Latin word
  RareHanzi,          // GBK extension hanzi, CJK extension A, compatibility ideographs
  Unlikely,           // Latin Extended-B, IPA, Cyrillic, Hebrew, Arabic, kana, ...; controls, private use, U+FFFD
};
inline constexpr std::size_t kCharacterGroups = static_cast<std::size_t>(CharacterGroup::Unlikely) + 1;

// The cost of one character of each group, about the number of bits a
// model of this program's users' texts (Chinese engineering text) spends on
// it.
struct PlausibilityCosts {
  std::array<int, kCharacterGroups> cost{};
  constexpr int operator[](CharacterGroup g) const { return cost[static_cast<std::size_t>(g)]; }
  constexpr int& operator[](CharacterGroup g) { return cost[static_cast<std::size_t>(g)]; }
};
extern const PlausibilityCosts kPlausibilityCosts;
const char* character_group_name(CharacterGroup group);

// How implausible a text is as the text of a file of this program's users:
// the sum over its characters of the cost of each one's group.  The reading
// that explains the same bytes with fewer, commoner characters costs less.
// Invalid UTF-8 bytes count as U+FFFD.
int text_plausibility_cost(std::string_view utf8, const PlausibilityCosts& costs = kPlausibilityCosts);

// The encoding decode_text_file() reads a file in when none is asked for,
// weighed with the given costs.
TextEncoding detect_text_encoding(std::string_view bytes, const PlausibilityCosts& costs = kPlausibilityCosts);

}  // namespace kov
