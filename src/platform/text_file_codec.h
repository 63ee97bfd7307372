// Reading and writing whole text files for the text editor: the encoding
// (GBK, the code page of the program's files, or UTF-8) and the line ends
// (CR LF or LF) of a file are detected when it is read and kept when it is
// written back.
#pragma once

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
};

// Every file of the program is GBK, so a file is read as GBK unless it
// cannot be GBK: a file that starts with a UTF-8 byte-order mark, or that
// is not GBK (its bytes do not convert to GBK characters and back
// unchanged) but is valid UTF-8, is UTF-8.  Short GBK texts often are valid
// UTF-8 as well (墙 C7 BD, 桩 D7 AE), so being valid UTF-8 decides nothing.
// The line ends are CR LF unless the file uses bare LF throughout.
DecodedText decode_text_file(std::string_view bytes);

// The bytes of `text` ("\n" line ends) in the given encoding and line ends.
// `lossy` is set when a character could not be written in GBK.
std::string encode_text_file(const DecodedText& text, bool* lossy = nullptr);

}  // namespace kov
