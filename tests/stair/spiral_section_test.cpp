#include "stair/spiral_section.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/number_parse.h"

namespace kov::stair {
namespace {

// C20 (fc 10, fcm 11, ft 1.1), fy 310, fyv 210, cover 15: the window's defaults.
SpiralMaterials defaults() { return spiral_materials(SpiralInput{}); }

SpiralMaterials with_fy(int position) {
  SpiralInput in;
  in.fy_position = static_cast<std::int16_t>(position);
  return spiral_materials(in);
}

// The area in a result text "  As= 1234 mm^2...".
double area_of(const std::string& text) {
  const auto at = text.find("As=");
  return leading_number(text.substr(at + 3));
}

TEST(SpiralSection, MaterialsFollowTheLists) {
  const SpiralMaterials m = defaults();
  EXPECT_FLOAT_EQ(m.concrete.fc, 10);
  EXPECT_FLOAT_EQ(m.concrete.fcm, 11);
  EXPECT_FLOAT_EQ(m.concrete.ft, 1.1f);
  EXPECT_FLOAT_EQ(m.fy, 310);
  EXPECT_FLOAT_EQ(m.fyv, 210);
  EXPECT_FLOAT_EQ(m.c, 15);
}

// b = 1200, h0 = 93, Ms = 10 kN*m.  By hand: fcm b x (h0 - x / 2) = 1e7 N*mm
// gives x = 8.538 mm; the steel stress 660 (h0 - 1.25 x) / (1.25 x) = 5091 is
// limited to fy = 310, so As = 11 * 1200 * 8.538 / 310 = 363.5 mm^2.  The
// search stops within 50000 N*mm of the moment, which at dMu/dx = fcm b
// (h0 - x) = 1.115e6 N*mm per mm allows x +- 0.045 mm and As +- 1.9 mm^2.
TEST(SpiralSection, BendingAreaWorkedByHand) {
  const StrengthResult r = TB_strength(defaults(), 1200, 93, 10);
  EXPECT_EQ(r.Area.rfind("  As=", 0), 0u);
  EXPECT_EQ(r.Area.substr(r.Area.size() - 5), " mm^2");
  EXPECT_NEAR(area_of(r.Area), 363.5, 2);
  EXPECT_NEAR(r.x, 8.538, 0.045);
  // The sign of the moment does not matter.
  EXPECT_EQ(TB_strength(defaults(), 1200, 93, -10).Area, r.Area);
}

TEST(SpiralSection, SmallMomentsGiveNoArea) {
  EXPECT_EQ(TB_strength(defaults(), 1200, 93, 0.49f).Area, "  As= 0 mm^2");
  EXPECT_EQ(TB_strength(defaults(), 1200, 93, 0).Area, "  As= 0 mm^2");
  EXPECT_NE(TB_strength(defaults(), 1200, 93, 0.5f).Area, "  As= 0 mm^2");
}

// The capacity at x = 0.7 h0 is fcm b (0.7 h0)(0.65 h0) = 0.455 * 11 * 1200 *
// 93^2 N*mm = 51.95 kN*m.
TEST(SpiralSection, MomentAboveTheCapacityMeansTheSectionIsTooSmall) {
  const StrengthResult over = TB_strength(defaults(), 1200, 93, 52);
  EXPECT_EQ(over.Area, "As=*****,h太小!");
  EXPECT_TRUE(over.too_small);
  EXPECT_EQ(TB_strength(defaults(), 1200, 93, -52).Area, "As=*****,h太小!");
  EXPECT_NE(TB_strength(defaults(), 1200, 93, 51.9f).Area, "As=*****,h太小!");
}

// fy = 210: xi_b = 0.00264 / (210 / 200000 + 0.0033) = 0.607.  Ms = 50 kN*m
// on 1200 x 93 needs x = 60.24 mm = 0.648 h0 (by hand, as above), where the
// steel stress 155.1 stays below fy: As = 11 * 1200 * 60.24 / 155.1 = 5125
// mm^2, the bisection's tolerance moving it by about 1 %.
TEST(SpiralSection, CompressionZoneBeyondTheBalancedDepthIsOverReinforced) {
  const StrengthResult r = TB_strength(with_fy(0), 1200, 93, 50);
  EXPECT_NE(r.Area.find(", 截面超筋！"), std::string::npos) << r.Area;
  EXPECT_EQ(r.Area.rfind("  As=", 0), 0u);
  EXPECT_NEAR(area_of(r.Area), 5125, 0.02 * 5125);
  // With fy = 310 (xi_b 0.544) Ms = 10 kN*m stays well below.
  EXPECT_EQ(TB_strength(defaults(), 1200, 93, 10).Area.find("超筋"), std::string::npos);
}

// A 10 m wide, 5 m thick stair under 6e5 kN*m: near 1e12 N*mm one step of
// single precision exceeds the tolerance, and the search must still end.
// By hand x = 1255 mm and As = 11 * 10000 * 1255.25 / 310 = 445413 mm^2.
TEST(SpiralSection, BisectionEndsOnHugeSections) {
  const StrengthResult r = TB_strength(defaults(), 10000, 4973, 6e5f);
  EXPECT_NEAR(area_of(r.Area), 445413, 0.001 * 445413) << r.Area;
  EXPECT_TRUE(r.finite);
}

// Shear and torsion worked by hand, C20, fyv 210, fy 310, cover 15.
//   120 x 1200 (b <= h), T = 5, V = 20:  Wt = 120^2 (3600 - 120) / 6 = 8.352e6,
//     h0 = 1173, tau = 20000 / (120 * 1173) + 5e6 / 8.352e6 = 0.7407 < 0.77:
//     no steel.
//   1200 x 120 (b > h), T = 5, V = 60: Wt = 120^2 (3600 - 120) / 6 = 8.352e6,
//     h0 = 93, tau = 1.136; beta_t = 1.5 / (1 + 1.5 * 60000 * 8.352e6 /
//     (5e6 * 1200 * 93)) = 0.6391; Asvt = (5e6 - 0.35 * 0.6391 * 1.1 * 8.352e6)
//     / (1.2 sqrt(1.2) 210 * 1150 * 70) = 0.1325; Ast = 1.2 * 210 * 0.1325 * 2
//     * 1220 / 310 = 262.9; 60000 <= 0.035 * 10 * 1200 * 93 = 39060 is false,
//     but 60000 - 0.07 (1.5 - 0.6391) 10 * 1200 * 93 < 0: Asv = 0.
//   300 x 300, T = 20, V = 200: Wt = 300^3 / 3 = 9e6, h0 = 273, tau = 4.664 >
//     2.5: the check line; beta_t = 0.5664, Asvt = 1.0455, Ast = 849.9,
//     Asv = 2.0440.
TEST(SpiralSection, ShearAndTorsionWorkedByHand) {
  const SpiralMaterials m = defaults();
  const ShearTorsionResult low = TB_TV(m, 120, 1200, 5, 20);
  EXPECT_EQ(low.Asv, 0.0f);
  EXPECT_EQ(low.Asvt, 0.0f);
  EXPECT_EQ(low.Ast, 0.0f);
  EXPECT_FALSE(low.check_line);

  const ShearTorsionResult mid = TB_TV(m, 1200, 120, 5, 60);
  EXPECT_EQ(mid.Asv, 0.0f);
  EXPECT_NEAR(mid.Asvt, 0.13253, 1e-4);
  EXPECT_NEAR(mid.Ast, 262.86, 0.05);
  EXPECT_FALSE(mid.check_line);

  const ShearTorsionResult high = TB_TV(m, 300, 300, 20, 200);
  EXPECT_NEAR(high.Asv, 2.04397, 1e-4);
  EXPECT_NEAR(high.Asvt, 1.04545, 1e-4);
  EXPECT_NEAR(high.Ast, 849.85, 0.05);
  ASSERT_TRUE(high.check_line);
  EXPECT_EQ(*high.check_line, "  V/bho+T/Wt=4.66> 0.25fc =2.50\r\n");
}

// tau exactly 0.7 ft gives no steel at all; T below 0.1 uses beta_t = 0.5.
// 1200 x 120, V only: tau = 1000 V / (1200 * 93) = 0.77 for V = 85.932 kN.
TEST(SpiralSection, ShearTorsionLimits) {
  const SpiralMaterials m = defaults();
  const float V = 0.77f * 1200 * 93 / 1000;
  const ShearTorsionResult at = TB_TV(m, 1200, 120, 0, V);
  EXPECT_EQ(at.Asv, 0.0f);
  // tau exactly 0.25 fc = 2.5: 279000 / (1200 * 93) = 2.5, no check line;
  // a little more shear brings it.
  EXPECT_FALSE(TB_TV(m, 1200, 120, 0, 279).check_line);
  ASSERT_TRUE(TB_TV(m, 1200, 120, 0, 279.1f).check_line);
  EXPECT_EQ(*TB_TV(m, 1200, 120, 0, 279.1f).check_line, "  V/bho+T/Wt=2.50> 0.25fc =2.50\r\n");
  // T = 0.05 (below 0.1), V = 150: beta_t 0.5, Asv = (150000 - 0.07 * 1.0 * 10
  // * 1200 * 93) / (1.25 * 210 * 93) = 0.9443 by hand; no torsion steel since
  // 5e4 < 0.35 * 0.5 * 1.1 * 8.352e6.
  const ShearTorsionResult small_t = TB_TV(m, 1200, 120, 0.05f, 150);
  EXPECT_NEAR(small_t.Asv, (150000 - 0.07 * 10 * 1200 * 93) / (1.25 * 210 * 93), 1e-4);
  EXPECT_EQ(small_t.Asvt, 0.0f);
  EXPECT_EQ(small_t.Ast, 0.0f);
}

// Largest span moment: simply supported q l^2 / 8; both ends q l^2 / 12
// (hogging) leaves q l^2 / 24; a peak outside the span gives 0.
TEST(SpiralSection, LargestSpanMoment) {
  EXPECT_FLOAT_EQ(Mmax(0, 0, 4, 10), 20);
  EXPECT_NEAR(Mmax(40.f / 3, 40.f / 3, 4, 10), 20.0 / 3, 1e-5);
  EXPECT_EQ(Mmax(0, 100, 4, 10), 0.0f);   // R = 45, x0 = 4.5 >= l
  EXPECT_EQ(Mmax(100, 0, 4, 10), 0.0f);   // R = -5, x0 < 0
}

}  // namespace
}  // namespace kov::stair
