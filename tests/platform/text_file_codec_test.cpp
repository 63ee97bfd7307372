#include <gtest/gtest.h>

#include "platform/gbk_text_file.h"
#include "platform/text_file_codec.h"

namespace kov {
namespace {

struct CodecCase {
  const char* name;
  std::string bytes;
  TextEncoding encoding;
  LineEnd line_end;
  const char* text;
};

TEST(TextFileCodec, DetectsEncodingAndLineEndsAndWritesTheSameBytesBack) {
  const CodecCase cases[] = {
      {"GBK result file", utf8_to_gbk("梁截面\r\n  As= 1164 mm^2\r\n"), TextEncoding::Gbk,
       LineEnd::CrLf, "梁截面\n  As= 1164 mm^2\n"},
      {"UTF-8 with LF", "梁截面\nAs\n", TextEncoding::Utf8, LineEnd::Lf, "梁截面\nAs\n"},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" "abc\r\n", TextEncoding::Utf8, LineEnd::CrLf, "abc\n"},
      {"plain ASCII", "a,b\r\nc", TextEncoding::Gbk, LineEnd::CrLf, "a,b\nc"},
      // 墙 C7 BD and 桩 D7 AE: GBK bytes that are valid UTF-8 as well.
      {"GBK that reads as UTF-8 too", "\xC7\xBD\r\n\xD7\xAE", TextEncoding::Gbk, LineEnd::CrLf, "墙\n桩"},
      // Not GBK (its bytes pair up as ... E9 9D, A2 0D, and 0D cannot
      // follow a lead byte): UTF-8.
      {"UTF-8 Chinese with CR LF", "梁截面\r\n", TextEncoding::Utf8, LineEnd::CrLf, "梁截面\n"},
      {"one line", "x", TextEncoding::Gbk, LineEnd::CrLf, "x"},
  };
  for (const auto& c : cases) {
    const DecodedText d = decode_text_file(c.bytes);
    EXPECT_EQ(d.encoding, c.encoding) << c.name;
    EXPECT_EQ(d.line_end, c.line_end) << c.name;
    EXPECT_EQ(d.text, c.text) << c.name;
    EXPECT_EQ(encode_text_file(d), c.bytes) << c.name;
  }
}

TEST(TextFileCodec, EditedGbkTextIsWrittenInGbkWithCrLf) {
  DecodedText d = decode_text_file(utf8_to_gbk("梁\r\n"));
  d.text += "★\n";
  EXPECT_EQ(encode_text_file(d), "\xC1\xBA\r\n\xA1\xEF\r\n");
  bool lossy = false;
  d.text = "\xF0\x9F\x98\x80";  // no GBK code
  EXPECT_EQ(encode_text_file(d, &lossy), "?");
  EXPECT_TRUE(lossy);
}

}  // namespace
}  // namespace kov
