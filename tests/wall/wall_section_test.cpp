#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "wall/wall_calculation.h"
#include "wall/wall_section.h"

namespace kov::wall {
namespace {

// The crack width formula written out here (GBJ 10-89 for bending):
//   sigma = M / (0.87 h0 As), rho = max(As / (500 t), 0.01),
//   psi = clamp(1.1 - 0.65 ftk / (rho sigma), 0.4, 1.0),
//   w = 2.1 psi sigma / 200000 (2.7 c + 0.1 d / rho) nu.
double width(double M_kNm, double As, double t, double c, double d, double h0, double ftk, double nu) {
  const double sigma = M_kNm * 1e6 / (0.87 * h0 * As);
  const double rho = std::max(As / (500 * t), 0.01);
  const double psi = std::clamp(1.1 - 0.65 * ftk / (rho * sigma), 0.4, 1.0);
  return 2.1 * psi * sigma / 200000 * (2.7 * c + 0.1 * d / rho) * nu;
}

// The first (12 mm) search, as a plain bisection written here.
double first_area(double M, double t, double ftk, double fy, double wlim) {
  const double c = t >= 200 ? 35 : 15;
  const double nu = fy >= 310 ? 0.7 : 1.0;
  const double h0 = t - c - 6;
  double lo = 0, hi = 10 * M * 1e6 / (h0 * fy), As = 0;
  for (int k = 0; k < 200; ++k) {
    As = (lo + hi) / 2;
    const double w = width(M, As, t, c, 12, h0, ftk, nu);
    if (w > wlim + 0.005) {
      lo = As;
    } else if (w < wlim - 0.005) {
      hi = As;
    } else {
      break;
    }
  }
  return As;
}

// Strength by hand: M = 100, t = 400 (h0 = 360), fcm 16.5, fy 310:
// alpha_s = 100e6 / (16.5 x 1000 x 360^2) = 0.046764, gamma_s = 0.976044,
// As = 100e6 / (360 x 310 x 0.976044) = 918.05 (within 0.05 of 918: 1 mm^2 allowed).
TEST(WallSection, StrengthByHand) {
  const SectionArea a = wall_strength(100, 400, 16.5, 310);
  EXPECT_EQ(a.mark, AreaMark::None);
  EXPECT_NEAR(a.area, 918, 1);
  // Either sign of moment.
  EXPECT_EQ(wall_strength(-100, 400, 16.5, 310).area, a.area);
  // C20 civil-defence values fcm 16.5, fy 315 on t = 300 (h0 = 260): M = 150,
  // alpha_s = 0.134481, As = 1974.66 -> 1974 (hand).
  EXPECT_EQ(wall_strength(150, 300, 16.5, 315).area, 1974.0f);
}

// |M| below 1 kN*m/m gives 0 in both routines, whatever the section.
TEST(WallSection, SmallMomentsGiveZero) {
  EXPECT_EQ(wall_strength(0.999, 400, 16.5, 310).text(), "0");
  EXPECT_EQ(wall_strength(-0.999, 100, 11, 210).text(), "0");
  EXPECT_GT(wall_strength(-1.0, 400, 16.5, 310).area, 0.0f);
  EXPECT_EQ(wall_crack_area(0.999, 400, 2.0, 310, 0.2).area, 0.0f);
  EXPECT_GT(wall_crack_area(1.0, 400, 2.0, 310, 0.2).area, 0.0f);
}

// Markers at their boundaries, t = 400 (h0 = 360), fcm 16.5, fy 310 (hand):
// xi_b = 0.00264 / (0.00155 + 0.0033) = 0.544330, alpha_sb = 0.396182, i.e.
// M = 0.396182 x 16.5 x 1000 x 360^2 / 1e6 = 847.196 kN*m; alpha_s = 0.499 at
// M = 1067.062 kN*m.
TEST(WallSection, MarkersAtTheirBoundaries) {
  EXPECT_EQ(wall_strength(847.196 * 0.999, 400, 16.5, 310).mark, AreaMark::None);
  const SectionArea over = wall_strength(847.196 * 1.001, 400, 16.5, 310);
  EXPECT_EQ(over.mark, AreaMark::OverBalanced);
  EXPECT_EQ(over.text(), "*" + std::to_string(static_cast<int>(over.area)));
  EXPECT_EQ(wall_strength(1067.062 * 0.999, 400, 16.5, 310).mark, AreaMark::OverBalanced);
  const SectionArea exceeded = wall_strength(1067.062 * 1.001, 400, 16.5, 310);
  EXPECT_EQ(exceeded.mark, AreaMark::Exceeded);
  EXPECT_EQ(exceeded.text(), "*****");
}

struct CrackCase {
  const char* name;
  double M, t, ftk, fy, wlim;
  double cover, nu;
};

// The final area meets the limit within +-0.005 mm by the formula above, with
// the cover, nu, diameter and h0 the rules give.
TEST(WallSection, CrackAreaMeetsTheLimit) {
  const CrackCase cases[] = {
      {"C30, 310, t 300", 80, 300, 2.0, 310, 0.2, 35, 0.7},
      {"C20, 210 (nu 1.0), t 400", 120, 400, 1.5, 210, 0.3, 35, 1.0},
      {"t 200: cover 35", 30, 200, 2.0, 360, 0.2, 35, 0.7},
      {"t 199: cover 15", 30, 199, 2.0, 360, 0.2, 15, 0.7},
      {"heavy section", 600, 800, 2.45, 360, 0.1, 35, 0.7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CrackDesign r = wall_crack_area(c.M, c.t, c.ftk, c.fy, c.wlim);
    EXPECT_EQ(r.cover, c.cover);
    const double As1 = first_area(c.M, c.t, c.ftk, c.fy, c.wlim);
    const double d = As1 > 3000 ? 25 : As1 > 2500 ? 22 : As1 > 2000 ? 20 : As1 > 1500 ? 18 : As1 > 1200 ? 16
                   : As1 > 1000 ? 14 : 12;
    EXPECT_EQ(r.d, d);
    EXPECT_EQ(r.h0, c.t - c.cover - d / 2);
    ASSERT_FALSE(r.capped_by_fy);
    // Truncating to whole mm^2 moves the width by far less than 0.0001 mm.
    EXPECT_NEAR(width(c.M, r.area, c.t, c.cover, d, r.h0, c.ftk, c.nu), c.wlim, 0.0051);
  }
}

// An area found with 12 mm bars just above 1000 mm^2/m switches the second
// pass to 14 mm bars (h0 one millimetre less); the second pass still meets
// the limit.  The moment is found by stepping here.
TEST(WallSection, DiameterSwitchAbove1000) {
  double M = 50;
  while (first_area(M, 300, 2.0, 310, 0.2) <= 1000) M += 0.25;
  const CrackDesign r = wall_crack_area(M, 300, 2.0, 310, 0.2);
  EXPECT_EQ(r.d, 14);
  EXPECT_EQ(r.h0, 300 - 35 - 7);
  EXPECT_NEAR(width(M, r.area, 300, 35, 14, r.h0, 2.0, 0.7), 0.2, 0.0051);
  const CrackDesign below = wall_crack_area(M - 0.25, 300, 2.0, 310, 0.2);
  EXPECT_EQ(below.d, 12);
}

// A loose limit leaves the steel above fy: the strength formula with lever
// arm 0.87 h0 governs.  M = 10, t = 150 (cover 15, h0 = 129), fy 210, ftk 1.5,
// limit 0.4: As = 10e6 / (0.87 x 129 x 210) = 424.30 -> 424 (hand).
TEST(WallSection, SteelStressCappedAtFy) {
  const CrackDesign r = wall_crack_area(10, 150, 1.5, 210, 0.4);
  EXPECT_TRUE(r.capped_by_fy);
  EXPECT_EQ(r.area, 424.0f);
}

// A limit that is not a number from 0.1 to 0.4 mm is refused before anything
// is calculated.
TEST(WallSection, CrackLimitRefused) {
  for (const char* text : {"0.5", "0.05", "", "abc", "-0.2", "0.2mm"}) {
    SCOPED_TRACE(text);
    WallData w;
    w.crack_width_text = text;
    const WallOutcome o = calculate_wall(w);
    EXPECT_FALSE(o.calculated());
    EXPECT_FALSE(o.results.has_value());
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, "裂缝宽度限制在0.1~0.4mm范围内，请重新输入！");
    EXPECT_EQ(o.messages[0].title, "地下室外墙设计");
  }
  for (const char* text : {"0.1", "0.4", " 0.3"}) {
    WallData w;
    w.crack_width_text = text;
    EXPECT_TRUE(calculate_wall(w).calculated()) << text;
  }
}

}  // namespace
}  // namespace kov::wall
