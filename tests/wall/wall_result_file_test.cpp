#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "wall/wall_calculation.h"
#include "wall/wall_data_file.h"
#include "wall/wall_result_file.h"

namespace kov::wall {
namespace {

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The column heads: Tab(15) 上支座 (columns 15-17), Tab(22) 跨中 (22-23),
// Tab(30) 下支座; each Chinese character one column.
const std::string kHeads = sp(14) + "上支座" + sp(4) + "跨中" + sp(6) + "下支座\r\n";

// "    M " then the three texts from columns 15, 25 and 35 (padding counted by hand
// for the given text lengths).
std::string row(const char* label, const std::string& a, const std::string& b, const std::string& c) {
  std::string s = sp(4) + label;
  s += sp(14 - static_cast<int>(s.size())) + a;
  s += sp(24 - static_cast<int>(s.size())) + b;
  s += sp(34 - static_cast<int>(s.size())) + c;
  return s + "\r\n";
}

const char* kTitle = "                  地下室外墙结果文件\r\n \r\n";

// One storey of 4 m, 400 mm, C30, 310, fixed top, civil-defence load 50
// kN/m^2 and nothing else (ground and water at the floor, -4.000).
// Hand values: case with Ren, uniform 50 on a fixed-fixed span of 4 m:
// supports 50 x 16 / 12 = 66.667, span -50 x 16 / 24 = -33.333 (point 15).
// The design and characteristic cases carry no load: 0.0 and area 0.
// Civil-defence strength, fcm = 1.5 x 16.5 = 24.75, fy = 1.35 x 310 = 418.5,
// h0 = 360: supports alpha_s = 0.0207840, As = 447.19 -> 447; span
// alpha_s = 0.0103920, As = 222.41 -> 222.
const char* kCivilDefenceWallFile =
    "\"地下室外墙数据文件\"\r\n"
    "1,\"-4.000\",\"-4.000\"\r\n"
    "\"0\",1,0,1,0,0,1\r\n"
    "\" 4\",\" 400\",\"C30\",\" 310\",\" 50\"\r\n"
    "\" 7.5\",\" 18\",\" 5\",\" 30\"\r\n";

std::string civil_defence_wall_result() {
  return std::string(kTitle) + "fc=C30, fy=310\r\n\r\n" +
         "  第  1 层外墙, 墙厚h=  400mm, 层高L=4.0m\r\n" +
         "    强度计算\r\n" + kHeads + row("M ", "0.0", "0.0", "0.0") + row("As", "0", "0", "0") + " \r\n \r\n" +
         "    人防强度计算\r\n" + kHeads + row("M ", "-66.7", "33.3", "-66.7") + row("As", "447", "222", "447") +
         " \r\n \r\n" +
         "    裂缝验算\r\n" + kHeads + row("M ", "0.0", "0.0", "0.0") + row("As", "0", "0", "0") + " \r\n \r\n";
}

// Data file -> calculation -> result file, byte for byte.
TEST(WallResultFile, EndToEnd) {
  const DataFileRead read = read_data_file_bytes(utf8_to_gbk(kCivilDefenceWallFile), WallData{});
  ASSERT_TRUE(std::holds_alternative<WallData>(read));
  const WallData& wall = std::get<WallData>(read);
  const WallOutcome o = calculate_wall(wall);
  ASSERT_TRUE(o.calculated());
  ASSERT_TRUE(o.results.has_value());
  EXPECT_EQ(result_file_bytes(wall, *o.results), utf8_to_gbk(civil_defence_wall_result()));
}

// Civil-defence loads summing to exactly 10 write no civil-defence block;
// just above 10 they do.  Loads typed as decimals count by their decimal sum:
// 2.2 + 7.8 and 3.7 + 6.3 are 10, however the two are held in binary.
TEST(WallResultFile, CivilDefenceBlockAboveTen) {
  struct Case {
    float first, second;
    bool above;
  };
  const Case cases[] = {{4, 6.0f, false},   {4, 6.01f, true},    {2.2f, 7.8f, false},
                        {3.7f, 6.3f, false}, {2.2f, 7.81f, true}, {0.2f, 9.8f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
    WallData w;
    w.Ceng_Ren[0] = c.first;
    w.Ceng_Ren[1] = c.second;
    const WallOutcome o = calculate_wall(w);
    ASSERT_TRUE(o.calculated());
    EXPECT_EQ(o.results->civil_defence, c.above);
    EXPECT_EQ(result_file_text(w, *o.results).find("人防强度计算") != std::string::npos, c.above);
  }
}

// One storey of 4 m, 400 mm, C30, 310, fixed top, carrying only a uniform
// civil-defence load (ground and water at the floor).  At exactly 10 kN/m^2
// no civil-defence block is written and every other block is zero.  At 10.5
// (hand): supports 10.5 x 16 / 12 = 14.0, span 10.5 x 16 / 24 = 7.0;
// fcm 24.75, fy 418.5, h0 360: alpha_s = 0.0043646 and 0.0021823,
// As = 93.13 -> 93 and 46.51 -> 46.
TEST(WallResultFile, CivilDefenceTenAndJustAbove) {
  const std::string zero_block = kHeads + row("M ", "0.0", "0.0", "0.0") + row("As", "0", "0", "0") + " \r\n \r\n";
  const std::string head = std::string(kTitle) + "fc=C30, fy=310\r\n\r\n" +
                           "  第  1 层外墙, 墙厚h=  400mm, 层高L=4.0m\r\n";
  struct Case {
    float ren;
    std::string expected;
  };
  const Case cases[] = {
      {10.0f, head + "    强度计算\r\n" + zero_block + "    裂缝验算\r\n" + zero_block},
      {10.5f, head + "    强度计算\r\n" + zero_block + "    人防强度计算\r\n" + kHeads +
                  row("M ", "-14.0", "7.0", "-14.0") + row("As", "93", "46", "93") + " \r\n \r\n" +
                  "    裂缝验算\r\n" + zero_block},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ren);
    WallData w;
    w.Ceng_N = 1;
    w.Ceng_Ren[0] = c.ren;
    w.top_support = kTopFixed;
    w.ground_text = "-4";
    w.water_text = "-4";
    const WallOutcome o = calculate_wall(w);
    ASSERT_TRUE(o.calculated());
    EXPECT_EQ(result_file_bytes(w, *o.results), utf8_to_gbk(c.expected));
  }
}

// Marked areas and sign-reversed moments as the file prints them, from
// results set by hand.
TEST(WallResultFile, MarkedAreasAndMoments) {
  WallData w;
  w.Ceng_N = 1;
  w.Ceng_T[0] = 250.7f;  // printed truncated: " 250"
  w.Ceng_H[0] = 3.25f;   // "##0.0": 3.3 (half away from zero)
  w.grade_text = "C40";
  w.steel_text = "360";
  WallResults r;
  r.strip.M[kCaseDesign][0][0] = 123.46f;
  r.strip.Mspan[kCaseDesign][0] = -45.01f;
  r.strip.M[kCaseDesign][0][30] = -7.0f;
  r.As_Design[0][0] = {1234, AreaMark::OverBalanced};
  r.As_Design[0][1] = {0, AreaMark::Exceeded};
  r.As_Design[0][2] = {56, AreaMark::None};
  const std::string expected =
      std::string(kTitle) + "fc=C40, fy=360\r\n\r\n" + "  第  1 层外墙, 墙厚h=  250mm, 层高L=3.3m\r\n" +
      "    强度计算\r\n" + kHeads + row("M ", "-123.5", "45.0", "7.0") + row("As", "*1234", "*****", "56") +
      " \r\n \r\n" + "    裂缝验算\r\n" + kHeads + row("M ", "0.0", "0.0", "0.0") + row("As", "0", "0", "0") +
      " \r\n \r\n";
  EXPECT_EQ(result_file_text(w, r), expected);
}

TEST(WallResultFile, Family) {
  const design::ResultFileFamily f = wall_result_file_family("工程1");
  EXPECT_EQ(f.dialog_title, "保存地下室外墙计算结果");
  EXPECT_EQ(f.default_name, "工程1");
  EXPECT_EQ(f.filter, "All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|");
  EXPECT_EQ(f.filter_index, 2);
  EXPECT_EQ(f.flags, 2050);
  EXPECT_EQ(f.message_title, "地下室外墙设计");
  EXPECT_EQ(f.state0_message, "请先计算");
}

}  // namespace
}  // namespace kov::wall
