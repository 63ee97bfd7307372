#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "platform/gbk_text_file.h"
#include "platform/text_file_codec.h"
#include "support/test_support.h"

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
    EXPECT_TRUE(d.lossless) << c.name;
    EXPECT_EQ(encode_text_file(d), c.bytes) << c.name;
  }
}

// A designer's result file, written by the program's own writer: GBK with
// CR LF, the signs of an engineering report included.
std::string designer_result_file() {
  test::TempDir dir;
  const std::string path = dir.file("beam.out");
  GbkTextWriter out;
  EXPECT_TRUE(out.open(path, GbkTextWriter::Mode::Create).ok());
  for (const char* line : {"************ 矩形截面梁设计 ************", "  截面 b×h= 250×600 mm",
                           "  混凝土 C20  fc= 10 N/mm^2", "  弯矩 M= 125.00 kN·m",
                           "  受拉钢筋 As= 1164 mm^2  （满足）", "墙", "桩"}) {
    EXPECT_TRUE(out.print_line(line).ok());
  }
  EXPECT_TRUE(out.close().ok());
  return test::read_bytes(path);
}

// Short files are often both exact GBK and valid UTF-8; the reading that
// makes the more plausible text wins, both ways.  Each file is made in the
// encoding the case names, so the expected reading is the one it was written
// in.
TEST(TextFileCodec, ShortFilesThatAreBothGbkAndUtf8AreReadAsTheMorePlausibleText) {
  struct Case {
    const char* text;  // UTF-8
    TextEncoding written_in;
  };
  const Case cases[] = {
      // GBK: single hanzi and runs of them, with and without a line end.
      {"墙", TextEncoding::Gbk},
      {"桩", TextEncoding::Gbk},
      {"墙桩", TextEncoding::Gbk},
      {"墙桩柱", TextEncoding::Gbk},
      {"墙\r\n桩\r\n", TextEncoding::Gbk},
      {"柱 C20", TextEncoding::Gbk},
      // UTF-8: odd and even numbers of hanzi, and the engineering signs.
      {"计算结果\r\n", TextEncoding::Utf8},
      {"hello 世界", TextEncoding::Utf8},
      {"t = 20°C", TextEncoding::Utf8},
      {"fc=11.9N/mm²", TextEncoding::Utf8},
      {"M = ±25.0 kN·m", TextEncoding::Utf8},
      {"你", TextEncoding::Utf8},
      {"你好", TextEncoding::Utf8},
      {"承台", TextEncoding::Utf8},
      {"承台板", TextEncoding::Utf8},
      {"钢筋混凝土梁\n", TextEncoding::Utf8},
      {"b×h=250×600", TextEncoding::Utf8},
  };
  for (const Case& c : cases) {
    const std::string bytes = c.written_in == TextEncoding::Gbk ? utf8_to_gbk(c.text) : std::string(c.text);
    const DecodedText d = decode_text_file(bytes);
    EXPECT_EQ(d.encoding, c.written_in) << c.text << " (" << test::hex(bytes) << ")";
    EXPECT_EQ(encode_text_file(d), bytes) << c.text;
    EXPECT_TRUE(d.lossless) << c.text;
  }
  const std::string result = designer_result_file();
  const DecodedText d = decode_text_file(result);
  EXPECT_EQ(d.encoding, TextEncoding::Gbk);
  EXPECT_EQ(d.line_end, LineEnd::CrLf);
  EXPECT_NE(d.text.find("  弯矩 M= 125.00 kN·m\n"), std::string::npos);
  EXPECT_EQ(encode_text_file(d), result);
}

// Runs of random GB2312 level-1 hanzi (the common ones): written in UTF-8
// they must read as UTF-8, and written in GBK as GBK.  Fixed seed; the rates
// are printed.
TEST(TextFileCodec, RandomRunsOfCommonHanziAreReadInTheEncodingTheyWereWrittenIn) {
  std::mt19937 random(20240607u);
  const auto common_hanzi = [&random] {
    // Lead bytes B0-D7, trail bytes A1-FE; D7FA-D7FE hold no character.
    for (;;) {
      const auto lead = static_cast<char>(0xB0 + random() % 40);
      const auto trail = static_cast<char>(0xA1 + random() % 94);
      if (static_cast<unsigned char>(lead) == 0xD7 && static_cast<unsigned char>(trail) >= 0xFA) continue;
      return std::string{lead, trail};
    }
  };
  constexpr int kRuns = 2000;
  for (const int length : {1, 2, 3, 8, 16}) {
    int utf8_misread = 0, gbk_misread = 0, ambiguous_utf8 = 0, ambiguous_gbk = 0;
    for (int run = 0; run < kRuns; ++run) {
      std::string gbk;
      for (int k = 0; k < length; ++k) gbk += common_hanzi();
      const std::string utf8 = gbk_to_utf8(gbk);
      if (is_exact_gbk(utf8)) ++ambiguous_utf8;
      if (is_valid_utf8(gbk)) ++ambiguous_gbk;
      if (decode_text_file(utf8).encoding != TextEncoding::Utf8) ++utf8_misread;
      if (decode_text_file(gbk).encoding != TextEncoding::Gbk) ++gbk_misread;
    }
    std::printf("%2d common hanzi: UTF-8 read as GBK %d of %d (%d were exact GBK too); "
                "GBK read as UTF-8 %d of %d (%d were valid UTF-8 too)\n",
                length, utf8_misread, kRuns, ambiguous_utf8, gbk_misread, kRuns, ambiguous_gbk);
    EXPECT_EQ(utf8_misread, 0) << length;
    // A lone hanzi whose GBK bytes are also a Latin-1 sign (路 C2 B7 is
    // "·") reads as the sign; the File menu reopens it as GBK.
    EXPECT_LE(gbk_misread, kRuns / 100) << length;
  }
}

// Bytes that are not characters of the encoding are read as U+FFFD and the
// text is marked not lossless, so that nothing writes it back as it stands.
TEST(TextFileCodec, TextThatWouldNotBeWrittenBackAsTheSameBytesIsNotLossless) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {
      {"UTF-8 BOM, then GBK bytes", "\xEF\xBB\xBF\xB8\xD6\xBD\xEE", TextEncoding::Utf8},
      {"neither GBK nor UTF-8", "a\xFF\xFE", TextEncoding::Gbk},
      {"mixed line ends", utf8_to_gbk("梁\r\n柱\n"), TextEncoding::Gbk},
  };
  for (const Case& c : cases) {
    const DecodedText d = decode_text_file(c.bytes);
    EXPECT_EQ(d.encoding, c.encoding) << c.name;
    EXPECT_FALSE(d.lossless) << c.name;
    EXPECT_NE(encode_text_file(d), c.bytes) << c.name;
  }
}

// The editor reads GBK through a table made from the system's converter; it
// reads every byte and every double-byte code as the converter does, and
// calls a code exact when the converter writes it back unchanged.
TEST(TextFileCodec, ReadsEveryGbkCodeAsTheSystemConverterDoes) {
  std::string all;
  int exact_codes = 0;
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned trail = 0x00; trail <= 0xFF; ++trail) {
      std::string code{static_cast<char>(lead), static_cast<char>(trail)};
      if (trail < 0x80) code += ' ';  // a trail byte that is ASCII
      const DecodedText d = decode_text_file(code, TextEncoding::Gbk);
      const std::string expected = gbk_to_utf8(code);
      ASSERT_EQ(test::hex(d.text), test::hex(expected)) << test::hex(code);
      ASSERT_EQ(d.lossless, is_exact_gbk(code)) << test::hex(code);
      if (d.lossless) ++exact_codes;
      all += code;
    }
  }
  EXPECT_GT(exact_codes, 21000);  // GBK holds 21886 characters
  EXPECT_EQ(decode_text_file(all, TextEncoding::Gbk).text, gbk_to_utf8(all));
}

// The other encoding on request: the same bytes read as the user says.
TEST(TextFileCodec, ReadsAFileInTheEncodingAskedFor) {
  const std::string lu = "\xC2\xB7\r\n";  // 路 in GBK, · in UTF-8
  EXPECT_EQ(decode_text_file(lu, TextEncoding::Gbk).text, "路\n");
  EXPECT_EQ(decode_text_file(lu, TextEncoding::Utf8).text, "·\n");
  // In GBK a byte-order mark is no mark: EF BB and BF A1 are two hanzi.
  const DecodedText gbk = decode_text_file("\xEF\xBB\xBF\xA1", TextEncoding::Gbk);
  EXPECT_FALSE(gbk.utf8_bom);
  EXPECT_TRUE(gbk.lossless);
  EXPECT_EQ(gbk.text, "锘俊");
  // UTF-8 is read strictly: an encoded surrogate and an overlong form are not
  // characters (they would not be written back as the same bytes), a
  // character beyond the BMP is.
  EXPECT_FALSE(decode_text_file("a\xED\xA0\x80", TextEncoding::Utf8).lossless);
  EXPECT_FALSE(decode_text_file("a\xE0\x80\xAF", TextEncoding::Utf8).lossless);
  const DecodedText emoji = decode_text_file("\xF0\x9F\x98\x80\r\n", TextEncoding::Utf8);
  EXPECT_TRUE(emoji.lossless);
  EXPECT_EQ(encode_text_file(emoji), "\xF0\x9F\x98\x80\r\n");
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
