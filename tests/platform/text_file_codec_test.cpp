#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iconv.h>
#include <random>
#include <vector>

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

// A file whose bytes are to be read in the encoding it was written in.
struct DecisionCase {
  std::string text;  // UTF-8, for messages
  std::string bytes;
  TextEncoding written_in;
};

DecisionCase written_in(TextEncoding encoding, const std::string& text) {
  return {text, encoding == TextEncoding::Gbk ? utf8_to_gbk(text) : text, encoding};
}

// Short files are often both exact GBK and valid UTF-8; the reading that
// makes the more plausible text wins, both ways.
std::vector<DecisionCase> short_file_cases() {
  std::vector<DecisionCase> cases;
  // GBK: single hanzi and runs of them, with and without a line end.
  for (const char* text : {"墙", "桩", "墙桩", "墙桩柱", "墙\r\n桩\r\n", "柱 C20"}) {
    cases.push_back(written_in(TextEncoding::Gbk, text));
  }
  // UTF-8: odd and even numbers of hanzi, and the engineering signs.
  for (const char* text : {"计算结果\r\n", "hello 世界", "t = 20°C", "fc=11.9N/mm²", "M = ±25.0 kN·m", "你", "你好",
                           "承台", "承台板", "钢筋混凝土梁\n", "b×h=250×600", "一"}) {
    cases.push_back(written_in(TextEncoding::Utf8, text));
  }
  return cases;
}

// Short lines as engineers type them: Greek letters with digits and "=",
// Chinese words, units and signs, names with accented letters.  Each is
// written in UTF-8, and in GBK where GBK holds all of it (GBK has no
// accented letters beyond pinyin, no ³ nor ∑).
const char* const kEngineeringLines[] = {
    "μ=0.2", "λ=3.0", "θ=30", "γ0=1.1", "α1=1.0 β1=0.8", "Σ=12", "ξb=0.55", "η=1.0", "ε=0.0033",
    "φ=0.9", "ψ=0.7", "ρ=1.2%", "σs=210N/mm²", "Δ=5mm", "Φ12@200", "ΣM=0", "γG=1.2 γQ=1.4",
    "混凝土 γ=25kN/m³", "ξb=0.55 受压区", "μ=0.2 泊松比", "泊松比 μ=0.2", "钢筋 Φ12@200", "容重 γ=18kN/m³",
    "配筋率 ρ=0.85%", "稳定系数 φ=0.9", "管桩", "管桩 Φ500", "砼fc=14.3N/mm2", "x≤ξb·h0", "ρ≥ρmin=0.2%",
    "α=30°", "√fc", "§6.2.1", "ω=0.5‰",
    "Café", "Müller", "Zürich", "Gödel", "René", "Straße", "Łódź",
};

// Lines of hanzi whose GBK bytes happen to be UTF-8 too (墙 C7 BD is U+01FD,
// 桩 D7 AE Hebrew, 位 CE BB λ, 楼 C2 A5 ¥), as a list of members or a
// floor number has them: GBK.
const char* const kGbkLines[] = {"墙 Q1 250", "桩 Z1 600", "墙 Q1 250\r\n桩 Z1 600\r\n", "桩位 Z1", "3楼"};

// Member lists, a hanzi, a member code and a size a line, whose hanzi are
// such codes: 路 C2 B7 is "·", 位 CE BB "λ", 桩 D7 AE Hebrew, 墙 C7 BD U+01FD.
// A sign or a Greek letter alone would win over its lone hanzi; the lines
// together read as GBK by a few bits only, so that a small move of the
// costs of signs, Greek letters, common hanzi or unlikely characters turns
// one of them.  Written in UTF-8 they read as UTF-8 as well.
const char* const kMemberLists[] = {
    "路 GZ8 600\r\n路 L6 500\r\n桩 M4 500\r\n",
    "路 L1 300\r\n墙 Q2 250\r\n路 L3 300\r\n",
    "位 Z1 400\r\n位 Z2 400\r\n桩 Z3 600\r\n",
    "路 L1 250\r\n位 Z2 400\r\n桩 Z3 600\r\n",
};

std::vector<DecisionCase> engineering_line_cases() {
  std::vector<DecisionCase> cases;
  for (const char* text : kEngineeringLines) {
    cases.push_back(written_in(TextEncoding::Utf8, text));
    if (gbk_unmappable_characters(text).empty()) cases.push_back(written_in(TextEncoding::Gbk, text));
  }
  for (const char* text : kGbkLines) cases.push_back(written_in(TextEncoding::Gbk, text));
  for (const char* text : kMemberLists) {
    cases.push_back(written_in(TextEncoding::Gbk, text));
    cases.push_back(written_in(TextEncoding::Utf8, text));
  }
  return cases;
}

TEST(TextFileCodec, ShortFilesThatAreBothGbkAndUtf8AreReadAsTheMorePlausibleText) {
  for (const DecisionCase& c : short_file_cases()) {
    const DecodedText d = decode_text_file(c.bytes);
    EXPECT_EQ(d.encoding, c.written_in) << c.text << " (" << test::hex(c.bytes) << ")";
    EXPECT_EQ(encode_text_file(d), c.bytes) << c.text;
    EXPECT_TRUE(d.lossless) << c.text;
  }
  const std::string result = designer_result_file();
  const DecodedText d = decode_text_file(result);
  EXPECT_EQ(d.encoding, TextEncoding::Gbk);
  EXPECT_EQ(d.line_end, LineEnd::CrLf);
  EXPECT_NE(d.text.find("  弯矩 M= 125.00 kN·m\n"), std::string::npos);
  EXPECT_EQ(encode_text_file(d), result);
}

// "μ=0.2" in UTF-8 is CE BC 3D 30 2E 32, which in GBK is "渭=0.2"; the
// Greek letter is the engineer's sign, the lone hanzi is not.  Both ways:
// each line written in UTF-8 reads as UTF-8, written in GBK as GBK.
TEST(TextFileCodec, EngineeringLinesAreReadInTheEncodingTheyWereWrittenIn) {
  int both = 0;
  for (const DecisionCase& c : engineering_line_cases()) {
    if (is_valid_utf8(c.bytes) && is_exact_gbk(c.bytes)) ++both;
    const DecodedText d = decode_text_file(c.bytes);
    EXPECT_EQ(d.encoding, c.written_in) << c.text << " (" << test::hex(c.bytes) << ")";
    EXPECT_TRUE(d.lossless) << c.text;
    EXPECT_EQ(encode_text_file(d), c.bytes) << c.text;
  }
  std::printf("%d of the lines are both exact GBK and valid UTF-8\n", both);
}

// Every group of costs is held in place by the decisions above: moved far
// enough on a side where it is held, with the other groups unchanged, it
// turns at least one of them.  The groups that weigh a two-byte UTF-8
// character against the one GBK code of the same bytes are held within a
// few bits; the others within kLoose.
TEST(TextFileCodec, EveryCostGroupIsHeldInPlaceByTheDecisionCases) {
  std::vector<DecisionCase> cases = short_file_cases();
  for (DecisionCase& c : engineering_line_cases()) cases.push_back(std::move(c));
  cases.push_back({"designer result file", designer_result_file(), TextEncoding::Gbk});
  for (const DecisionCase& c : cases) {
    ASSERT_EQ(detect_text_encoding(c.bytes), c.written_in) << c.text;
  }
  constexpr int kNear = 8;    // bits
  constexpr int kLoose = 20;  // bits
  struct Held {
    CharacterGroup group;
    int raised_by;  // the change that turns a case; 0: not held on this side
    int lowered_by;
  };
  using G = CharacterGroup;
  const Held held[] = {
      // ASCII characters stand alike in both readings but for those the
      // GBK reading takes as the second byte of a rare code ("砼fc"): only
      // a much dearer ASCII tips that.  Cheaper ASCII favours the reading
      // with more of it, which is always the UTF-8 one, right or wrong: no
      // GBK case has an ASCII byte as a second byte.
      {G::Ascii, kLoose, 0},
      // A Chinese sign in a UTF-8 file takes three bytes, which in GBK make
      // one and a half dear characters: dearer, it is still far from
      // turning a case.  "管桩" in UTF-8 reads in GBK as three characters,
      // one of them "々".
      {G::Punctuation, 0, kNear},
      // 路 C2 B7 is "·" and 掳 C2 B0 is "°": a lone hanzi that shares bytes
      // with a sign is given up to the sign, but a member list of 路 and 桩
      // is GBK by three bits; "管桩" in UTF-8 reads in GBK with a "℃".
      {G::EngineeringSign, kNear, kNear},
      // A lone 位 is given up to λ already; cheaper by a few bits, a Greek
      // letter turns a member list of 位 and 桩 (λ and Hebrew).
      {G::GreekLetter, kNear, kNear},
      // The hanzi that make an accented letter beside an ASCII letter (lead
      // bytes C3-C5) are given up to the Latin word, and no GBK case holds
      // one: nothing lies on the cheaper side.
      {G::LatinLetterInWord, kNear, 0},
      {G::CommonHanzi, kNear, kNear},
      // Like Punctuation: held from below only, by "一" (in GBK a less
      // common hanzi and the euro sign).
      {G::Symbol, 0, kLoose},
      {G::LessCommonHanzi, kLoose, kNear},
      // A stray Latin-1 letter or sign in UTF-8 loses to the common hanzi
      // its two bytes make in GBK at any cost above that hanzi's, and no
      // UTF-8 case holds one: held from below only ("3楼" is not "3¥").
      {G::StrayLatin, 0, kNear},
      // GBK extension hanzi stand in no GBK case (a GBK file that holds one
      // is seldom UTF-8 too): held from below only.
      {G::RareHanzi, 0, kLoose},
      // No case reads right with such a character: held from below only
      // (墙 is not U+01FD).
      {G::Unlikely, 0, kNear},
  };
  ASSERT_EQ(std::size(held), kCharacterGroups);
  for (std::size_t g = 0; g < kCharacterGroups; ++g) {
    ASSERT_EQ(held[g].group, static_cast<CharacterGroup>(g));
    const char* name = character_group_name(held[g].group);
    EXPECT_TRUE(held[g].raised_by != 0 || held[g].lowered_by != 0) << name;
    for (const int side : {+1, -1}) {
      const int bound = side > 0 ? held[g].raised_by : held[g].lowered_by;
      // The smallest change that turns a case (printed), within the bound.
      const DecisionCase* turned = nullptr;
      int change = 0;
      while (!turned && change < bound) {
        ++change;
        PlausibilityCosts costs = kPlausibilityCosts;
        costs[held[g].group] += side * change;
        for (const DecisionCase& c : cases) {
          if (detect_text_encoding(c.bytes, costs) != c.written_in) {
            turned = &c;
            break;
          }
        }
      }
      if (bound == 0) continue;
      EXPECT_TRUE(turned) << name << " changed by " << side * bound << " turns no case";
      if (turned) std::printf("%s %+d turns \"%s\"\n", name, side * change, turned->text.c_str());
    }
  }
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
    // A lone hanzi whose GBK bytes are also a Greek letter or a sign in
    // UTF-8 (位 CE BB is "λ", 路 C2 B7 is "·") reads as that: 31 of the
    // 3755, so about 1% of the runs of one; the File menu reopens such a
    // file as GBK.
    EXPECT_LE(gbk_misread, length == 1 ? kRuns / 50 : kRuns / 100) << length;
  }
}

// Bytes that are not characters of the encoding are read as U+FFFD and the
// text is marked not lossless, so that nothing writes it back as it stands.
TEST(TextFileCodec, TextThatWouldNotBeWrittenBackAsTheSameBytesIsNotLossless) {
  struct Case {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    bool unreadable_bytes;
  };
  const Case cases[] = {
      {"UTF-8 BOM, then GBK bytes", "\xEF\xBB\xBF\xB8\xD6\xBD\xEE", TextEncoding::Utf8, true},
      {"neither GBK nor UTF-8", "a\xFF\xFE", TextEncoding::Gbk, true},
      {"mixed line ends", utf8_to_gbk("梁\r\n柱\n"), TextEncoding::Gbk, false},
  };
  for (const Case& c : cases) {
    const DecodedText d = decode_text_file(c.bytes);
    EXPECT_EQ(d.encoding, c.encoding) << c.name;
    EXPECT_EQ(d.unreadable_bytes, c.unreadable_bytes) << c.name;
    EXPECT_FALSE(d.lossless) << c.name;
    EXPECT_NE(encode_text_file(d), c.bytes) << c.name;
  }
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

// One reading of UTF-8 tells a file to be UTF-8 and decodes it, a strict
// one (no surrogates, no overlong forms, nothing above U+10FFFF): a file
// chosen as UTF-8 always decodes whole.  The system's converter, as strict,
// is the reference for byte strings made of the edge bytes.
TEST(TextFileCodec, Utf8IsReadStrictlyAndAlikeWhenChosenAndWhenDecoded) {
  struct Case {
    const char* name;
    std::string bytes;
    bool well_formed;
  };
  const Case cases[] = {
      {"surrogate U+D800", "\xED\xA0\x80", false},      {"U+D7FF", "\xED\x9F\xBF", true},
      {"overlong \"/\"", "\xC0\xAF", false},             {"overlong, C1", "\xC1\xBF", false},
      {"overlong, three bytes", "\xE0\x80\xAF", false}, {"U+0800", "\xE0\xA0\x80", true},
      {"overlong, four bytes", "\xF0\x8F\xBF\xBF", false}, {"U+10000", "\xF0\x90\x80\x80", true},
      {"U+110000", "\xF4\x90\x80\x80", false},       {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"F5 lead", "\xF5\x80\x80\x80", false},         {"FF", "\xFF", false},
      {"lone continuation", "\x80", false},            {"U+0080", "\xC2\x80", true},
      {"cut short at the end", "\xE6\xB7", false},      {"cut short, four bytes", "\xF0\x9F\x98", false},
  };
  for (const Case& c : cases) {
    for (const std::string& file : {c.bytes, "x=" + c.bytes, "\xCE\xBC=" + c.bytes}) {
      EXPECT_EQ(is_valid_utf8(file), c.well_formed) << c.name;
      const DecodedText as_utf8 = decode_text_file(file, TextEncoding::Utf8);
      EXPECT_EQ(as_utf8.unreadable_bytes, !c.well_formed) << c.name;
      EXPECT_EQ(as_utf8.lossless, c.well_formed) << c.name;
      if (c.well_formed) {
        EXPECT_EQ(encode_text_file(as_utf8), file) << c.name;
      }
      const DecodedText chosen = decode_text_file(file);
      if (!c.well_formed) {
        EXPECT_EQ(chosen.encoding, TextEncoding::Gbk) << c.name;
      }
      if (chosen.encoding == TextEncoding::Utf8) {
        EXPECT_TRUE(chosen.lossless) << c.name;
      }
    }
  }
  // Strings of edge bytes, against the system's converter.
  const unsigned char edge[] = {0x41, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  const iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::mt19937 random(7u);
  for (int k = 0; k < 20000; ++k) {
    std::string s(1 + random() % 5, '\0');
    for (char& b : s) b = static_cast<char>(edge[random() % std::size(edge)]);
    char out[64];
    char* in_ptr = s.data();
    char* out_ptr = out;
    std::size_t in_left = s.size(), out_left = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool converts = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1);
    ASSERT_EQ(is_valid_utf8(s), converts) << test::hex(s);
    const DecodedText chosen = decode_text_file(s);
    if (chosen.encoding == TextEncoding::Utf8) {
      ASSERT_TRUE(chosen.lossless) << test::hex(s);
    }
  }
  iconv_close(cd);
}

// The bytes that tell GBK from UTF-8 may stand anywhere: a long report whose
// first hundreds of KiB are ASCII, with the Chinese lines further down, or
// at the end of a line longer than that.
TEST(TextFileCodec, BytesAboveAsciiAreWeighedWhereverTheyStand) {
  std::string ascii_lines;
  while (ascii_lines.size() < 200 * 1024) ascii_lines += "  As= 1164 mm^2   x= 125.00 mm\r\n";
  const std::string long_line = std::string(300 * 1024, 'x') + " ";
  const DecisionCase tails[] = {
      written_in(TextEncoding::Utf8, "μ=0.2 λ=3.0\r\n"),
      written_in(TextEncoding::Utf8, "计算结果\r\n"),
      written_in(TextEncoding::Gbk, "墙 Q1 250\r\n桩 Z1 600\r\n"),
  };
  for (const DecisionCase& tail : tails) {
    for (const std::string& file : {ascii_lines + tail.bytes, ascii_lines + tail.bytes + ascii_lines,
                                    long_line + tail.bytes}) {
      ASSERT_TRUE(is_valid_utf8(file) && is_exact_gbk(file)) << tail.text;
      const DecodedText d = decode_text_file(file);
      EXPECT_EQ(d.encoding, tail.written_in) << tail.text;
      EXPECT_TRUE(d.lossless) << tail.text;
      EXPECT_TRUE(encode_text_file(d) == file) << tail.text;
    }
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
