/*
 * Checks the texts of the continuous-beam result file: how steel and stirrup cells are rewritten,
 * which design tables appear for each setting of the switches, and how span headers and numbers
 * are formatted. Each test builds a three-span beam of 6 m spans from the fixture and an empty
 * `BeamResults`. It then searches or counts strings in `result_file_text`.
 */
#include <gtest/gtest.h>

#include "continuous_beam/beam_result_file.h"
#include "beam_fixture.h"

namespace kov::continuous_beam {
namespace {

// Steel texts in whole cm^2 read in mm^2 with "00" after their digits;
// markers keep their places (never "12#00").
TEST(ResultFileTexts, SteelAndStirrupTextsKeepTheirMarkers) {
  const struct {
    const char* text;
    const char* steel;
  } steel[] = {{"12", "1200"}, {"0", "000"}, {"*12", "*1200"}, {"#12", "#1200"}, {"12#", "1200#"}};
  for (const auto& c : steel) EXPECT_EQ(result_file_steel(c.text), c.steel) << c.text;
  // Stirrup texts: 100 x the number, a signed whole number; a marker in
  // front takes the sign's place.
  const struct {
    const char* text;
    const char* stirrup;
  } stirrup[] = {{"0.52", " 52"}, {"0", " 0"},     {"abc", " 0"},     {"*5.1", "*510"},
                 {"水0.8", "水80"}, {"0.8平", " 80平"}, {"水*1.2", "水*120"}, {"2.3", " 230"}};
  for (const auto& c : stirrup) EXPECT_EQ(result_file_stirrup(c.text), c.stirrup) << c.text;
}

// Counts overlapping matches, because each search restarts one character past the last hit: "aa"
// in "aaa" counts 2.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

TEST(ResultFileTexts, GroupTablesFollowTheSwitches) {
  ContinuousBeamModel m = test::beam({6, 6, 6});
  BeamResults r;
  struct Case {
    bool check1, civil, check2;
    // `lines` is every "\r\n" in the file: 4 in the header, then 10 per span with one table or 28
    // with three, times 3 spans.
    std::size_t strength, ren, crack, lines;
  } cases[] = {
      {true, false, false, 1, 0, 0, 4 + 3 * 10},
      {true, true, true, 1, 1, 1, 4 + 3 * 28},
      {false, true, true, 0, 0, 1, 4 + 3 * 10},  // civil defence needs strength design
  };
  for (const Case& c : cases) {
    m.global.Check1 = c.check1;
    m.global.civil_defence = c.civil;
    m.global.Check2 = c.check2;
    const std::string t = result_file_text(m, r);
    // Each enabled table heading appears once per span, so three times over.
    EXPECT_EQ(count(t, "    强度计算\r\n"), c.strength * 3);
    EXPECT_EQ(count(t, "    人防强度计算\r\n"), c.ren * 3);
    EXPECT_EQ(count(t, "     裂缝计算\r\n"), c.crack * 3);
    EXPECT_EQ(count(t, "\r\n"), c.lines);
  }
  // Order strength, civil defence, crack.
  m.global = Global_Beam_Data{};
  m.global.civil_defence = true;
  m.global.Check2 = true;
  const std::string t = result_file_text(m, r);
  EXPECT_LT(t.find("    强度计算"), t.find("人防强度计算"));
  EXPECT_LT(t.find("人防强度计算"), t.find("裂缝计算"));
}

TEST(ResultFileTexts, SpanLineAndNumberFormats) {
  ContinuousBeamModel m = test::beam({6, 6, 6});
  // A width of 250.7 prints as "250", and 1234.56 below prints with one decimal as "1234.6".
  m.span(3).b = 250.7f;
  m.span(3).h = 600;
  BeamResults r;
  r.section(DesignGroup::Design, 3).M = {1234.56f, 0, 0, 0, 0, 0};
  r.section(DesignGroup::Design, 3).V = {0, 0, 0, 12.34f};
  const std::string t = result_file_text(m, r);
  EXPECT_NE(t.find("\r\n  第  3 跨梁,  b*h= 250* 600  mm\r\n"), std::string::npos);
  EXPECT_NE(t.find("    M (-)     1234.6    0.0       0.0            M (+)     0.0"), std::string::npos);
  EXPECT_NE(t.find("    Vmax      0.0       0.0       0.0       12.3\r\n"), std::string::npos);
  // `rfind` from position 0 only matches at the start, so this checks that the file begins with
  // the header.
  EXPECT_EQ(t.rfind("                  连续梁结果文件\r\n \r\nfc=C30, fy=310, fyv=210,箍筋间距s=@150\r\n\r\n", 0), 0u);
}

}  // namespace
}  // namespace kov::continuous_beam
