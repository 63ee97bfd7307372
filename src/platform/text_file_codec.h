// Reading and writing whole text files for the text editor: the encoding
// (GBK, the code page of the program's files, or UTF-8) and the line ends
// (CR LF or LF) of a file are detected when it is read and kept when it is
// written back.
#pragma once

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
  // True when encode_text_file() of this text gives the file's bytes back
  // exactly.  False when some bytes are not characters of the encoding (they
  // were read as U+FFFD) or when the line ends are mixed (a bare LF among
  // CR LF would be written as CR LF).
  bool lossless = true;
};

// Reads a file's bytes in the given encoding, or when none is given chooses
// it:
// - a file that starts with a UTF-8 byte-order mark is UTF-8;
// - a file that is exactly one of GBK and UTF-8 (its bytes convert to
//   characters and back unchanged) is that one;
// - a file that is both is read as the more plausible text (see
//   text_plausibility_cost), GBK when the two are equally plausible: plain
//   ASCII and the program's own files stay GBK;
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

// How implausible a decoded text is as the text of a file of this program's
// users (Chinese engineering text): the sum over its characters of a cost
// that is low for ASCII, CJK punctuation, the GB2312 level-1 hanzi and the
// symbols engineering texts use (° ± ² · ×), and high for rare hanzi (GBK
// extension characters), stray Latin-1 and Latin Extended letters, Hebrew,
// Cyrillic, box drawing, private use, control and replacement characters.
// Each character costs about the number of bits a text model would spend on
// it, so the reading that explains the same bytes with fewer, commoner
// characters costs less.  `utf8` must be valid UTF-8.
int text_plausibility_cost(std::string_view utf8);

}  // namespace kov
