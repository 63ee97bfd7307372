// Slab-stair section bars against hand solutions of the stress block.
//
// The section of the worked cases: b = 1000 mm, h0 = 95 mm, C20 (fcm = 11,
// fc = 10 N/mm^2), bars "210".  With the bars yielding, the block depth
// solves fcm b x (h0 - x/2) = 1e6 Ms, and As = fcm b x / fy.
#include <gtest/gtest.h>

#include <cmath>

#include "stair/louti_strength.h"

namespace kov::stair::louti {
namespace {

StairMaterials c20(std::int16_t fy_position = 0, double qc = 0) { return stair_materials(fy_position, 1, qc); }

TEST(LoutiStrength, Materials) {
  const StairMaterials m = c20();
  EXPECT_FLOAT_EQ(m.fy, 210);
  EXPECT_FLOAT_EQ(m.fcm, 11);
  EXPECT_FLOAT_EQ(m.fc, 10);
  // Civil defence from qc strictly above 5 kN/m^2: 210 x 1.5, 310 and 360
  // x 1.35, fc and fcm x 1.5.
  EXPECT_FALSE(c20(0, 5).civil_defence);
  EXPECT_FLOAT_EQ(c20(0, 5).fy, 210);
  EXPECT_TRUE(c20(0, 5.01).civil_defence);
  EXPECT_FLOAT_EQ(c20(0, 5.01).fy, 315);
  EXPECT_FLOAT_EQ(c20(1, 10).fy, 418.5f);
  EXPECT_FLOAT_EQ(c20(2, 10).fy, 486);
  EXPECT_FLOAT_EQ(c20(0, 10).fcm, 16.5f);
  EXPECT_FLOAT_EQ(c20(0, 10).fc, 15);
}

TEST(LoutiStrength, WorkedSections) {
  // Ms = 5: x = 95 - sqrt(95^2 - 2e6*5/11000) = 4.912 exactly; the search
  // stops within 0.05 kN*m after 8 halvings of [0, 74.1] at x = 4.9207
  // (74.1 * 17/256); As = 11000 * 4.9207 / 210 = 257.75.
  StairStrength r = TB_strength(c20(), 1000, 95, 5);
  EXPECT_EQ(r.passes, 8);
  EXPECT_NEAR(r.x, 4.9207, 5e-5);
  EXPECT_EQ(r.Area, "  As= 257 mm^2/m");
  // Ms = 20: x = 21.5643 (74.1 * 149/512), As = 1129.6 > 700: the grade II
  // equivalent 1129.6 * 210 / 310 = 765.2.
  r = TB_strength(c20(), 1000, 95, 20);
  EXPECT_NEAR(r.x, 21.5643, 5e-5);
  EXPECT_EQ(r.Area, "  As= 1129(二级钢筋: 765) mm^2/m");
  // qc = 10: fy 315, fcm 16.5; x = 13.7490, As = 16500 * 13.749 / 315 = 720.2;
  // grade II equivalent 1.5 * 210 * 720.2 / 418.5 = 542.1.
  r = TB_strength(c20(0, 10), 1000, 95, 20);
  EXPECT_NEAR(r.x, 13.7490, 5e-5);
  EXPECT_EQ(r.Area, "  As= 720(二级钢筋: 542) mm^2/m");
  // Ms = 42: x = 57.7459 > xi_b h0 = 0.00264 / (0.0033 + 210/2e5) * 95
  // = 0.6069 * 95 = 57.655: over-reinforced.
  r = TB_strength(c20(), 1000, 95, 42);
  EXPECT_NEAR(r.x, 57.7459, 5e-5);
  EXPECT_TRUE(r.over_reinforced);
  EXPECT_EQ(r.Area, "  As= 3044(二级钢筋: 2062) mm^2/m, 截面超筋！");
}

TEST(LoutiStrength, TooThin) {
  // h0 = 75: at x = 0.78 h0 = 58.5, Mu = 11000 * 58.5 * (75 - 29.25)
  // = 29.44 kN*m < 30.
  StairStrength r = TB_strength(c20(), 1000, 75, 30);
  EXPECT_TRUE(r.too_thin);
  EXPECT_EQ(r.Area, "As=*****,楼梯厚度h太小!");
  // Just inside the capacity the search runs.
  EXPECT_FALSE(TB_strength(c20(), 1000, 75, 29.4).too_thin);
  // No effective depth at all (cover larger than the slab).
  EXPECT_EQ(TB_strength(c20(), 1000, 0, 1).Area, "As=*****,楼梯厚度h太小!");
  EXPECT_EQ(TB_strength(c20(), 1000, -20, 0).Area, "As=*****,楼梯厚度h太小!");
}

TEST(LoutiStrength, SignsZeroAndRepeats) {
  // A sagging and a hogging moment are the same design: 3 kN*m gives
  // x = 2.897 -> As = 151.
  EXPECT_EQ(TB_strength(c20(), 1000, 95, -3).Area, "  As= 151 mm^2/m");
  EXPECT_EQ(TB_strength(c20(), 1000, 95, 3).Area, "  As= 151 mm^2/m");
  // Ms = 0 still searches until Mu <= 0.05 kN*m: 11 halvings, x = 74.1/2048
  // = 0.0362 mm, As = 11000 * 0.0362 / 210 = 1.9 -> 1.
  const StairStrength z = TB_strength(c20(), 1000, 95, 0);
  EXPECT_EQ(z.passes, 11);
  EXPECT_NEAR(z.x, 0.0362, 5e-5);
  EXPECT_EQ(z.Area, "  As= 1 mm^2/m");
  // The factors do not accumulate from call to call.
  const StairMaterials m = c20(0, 10);
  EXPECT_EQ(TB_strength(m, 1000, 95, 20).Area, TB_strength(m, 1000, 95, 20).Area);
}

TEST(LoutiStrength, OtherGradeSuggestions) {
  // "310", Ms = 5: x = 4.912..., As = 11000 x / 310 ~ 174 < 450: the grade I
  // equivalent 310 As / 210.  "360" converts with 340, not 360.
  const StairStrength r310 = TB_strength(c20(1), 1000, 95, 5);
  ASSERT_LT(r310.As, 450);
  EXPECT_EQ(r310.Area, "  As=" + std::string(" ") + std::to_string(static_cast<int>(r310.As)) + "(一级钢筋: " +
                           std::to_string(static_cast<int>(310 * r310.As / 210)) + ") mm^2/m");
  const StairStrength r360 = TB_strength(c20(2), 1000, 95, 5);
  EXPECT_NE(r360.Area.find("(一级钢筋: " + std::to_string(static_cast<int>(340 * r360.As / 210)) + ")"),
            std::string::npos);
  // With civil defence the grade I equivalent divides by 325.5.
  const StairStrength d = TB_strength(c20(1, 10), 1000, 95, 5);
  EXPECT_NE(d.Area.find("(一级钢筋: " + std::to_string(static_cast<int>(1.35 * 310 * d.As / 325.5)) + ")"),
            std::string::npos);
  // Large grade II areas and small grade I areas get no suggestion.
  EXPECT_EQ(TB_strength(c20(1), 1000, 95, 20).Area.find("钢筋"), std::string::npos);
  EXPECT_EQ(TB_strength(c20(0), 1000, 95, 3).Area.find("钢筋"), std::string::npos);
}

}  // namespace
}  // namespace kov::stair::louti
