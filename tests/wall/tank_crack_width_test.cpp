// shuichi_W: the crack-width search, the diameter, the strength cap and the
// guards, checked against the crack-width formula written out here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "design/concrete_strength.h"
#include "wall/tank_crack_width.h"

namespace kov::wall {
namespace {

// GBJ 10-89 maximum crack width of the 1000 mm strip (mm), written out
// independently of the kit's helper.
double crack_width(const TankSection& s, const TankBar& bar) {
  const double c = std::max(double{s.c}, 15.0);
  const double nu = s.fy > 300 ? 0.7 : 1.0;
  const double ftk = Concrete_Strength(s.grade).ftk;
  const double rho = std::max(bar.As / (500.0 * s.t), 0.01);
  double psi = 1.1 - 0.65 * ftk / (rho * bar.sigma_s);
  psi = std::min(std::max(psi, 0.4), 1.0);
  return 2.1 * psi * bar.sigma_s / 200000.0 * (2.7 * c + 0.1 * bar.d / rho) * nu;
}

double h0(const TankSection& s, int d) { return std::max(s.t - std::max(double{s.c}, 15.0) - d / 2.0, 10.0); }

struct Case {
  double M;
  TankSection s;
};

TEST(TankCrackWidth, SearchEndsWithTheCrackWidthAtTheLimit) {
  const Case cases[] = {
      {5.0, {0.2, 210, 20, 200, 20}},     {30.0, {0.2, 310, 20, 300, 25}},  {80.0, {0.1, 360, 35, 400, 30}},
      {150.0, {0.3, 310, 25, 500, 40}},   {400.0, {0.2, 360, 50, 800, 30}}, {12.0, {0.4, 210, 10, 200, 15}},
      {900.0, {0.2, 310, 70, 2000, 60}},  {2.0, {0.1, 210, 20, 150, 20}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "M " << k.M << ", t " << k.s.t << ", wlim " << k.s.wlim);
    const TankBar bar = shuichi_W(k.M, k.s);
    ASSERT_LE(bar.sigma_s, k.s.fy);
    // The stress belongs to the area.
    EXPECT_NEAR(bar.sigma_s, 1e6 * k.M / (0.87 * h0(k.s, bar.d) * bar.As), 1e-6 * bar.sigma_s);
    if (bar.sigma_s < k.s.fy) {
      EXPECT_NEAR(crack_width(k.s, bar), k.s.wlim, 0.005);
    }
    // The sign of the moment does not matter; nothing carries over.
    const TankBar again = shuichi_W(-k.M, k.s);
    EXPECT_EQ(again.As, bar.As);
    EXPECT_EQ(again.d, bar.d);
  }
}

// With rho_te held at 0.01 and psi inside its bounds, w is linear in sigma_s:
//   w = 2.1 nu / Es (2.7 c + 10 d) (1.1 sigma_s - 65 ftk).
// Hand values: t 300, c 20, fy 310 (nu 0.7, d 12), C25 (ftk 1.75), wlim 0.2,
// M 30 kN*m: h0 = 274 mm, sigma_s = (0.2 x 200000 / (2.1 x 0.7 x 174)
// + 113.75) / 1.1 = 245.6 N/mm^2, As = 30e6 / (0.87 x 274 x 245.6) = 512 mm^2
// (rho 0.0034, floored; psi 0.64).  The search's area lies between the
// closed-form areas of w = 0.195 and 0.205.
TEST(TankCrackWidth, SearchAreaMeetsTheClosedFormWhereWidthIsLinearInStress) {
  const TankSection s{0.2, 310, 20, 300, 25};
  const double ftk = 1.75, c = 20, d = 12, nu = 0.7, h = 274;
  auto area_for = [&](double w) {
    const double sigma = (w * 200000.0 / (2.1 * nu * (2.7 * c + 10 * d)) + 65 * ftk) / 1.1;
    return 30e6 / (0.87 * h * sigma);
  };
  EXPECT_NEAR(area_for(0.2), 512.3, 0.5);
  const TankBar bar = shuichi_W(30.0, s);
  EXPECT_EQ(bar.d, 12);
  EXPECT_GE(bar.As, area_for(0.205));
  EXPECT_LE(bar.As, area_for(0.195));
}

TEST(TankCrackWidth, MomentBelowOneHundredthGivesNoSteelAndTheStartingBar) {
  EXPECT_EQ(shuichi_W(0.0099, {0.2, 310, 20, 200, 20}).d, 12);
  EXPECT_EQ(shuichi_W(0.0099, {0.2, 360, 20, 200, 20}).d, 12);
  const TankBar bar = shuichi_W(-0.005, {0.2, 210, 20, 200, 20});
  EXPECT_EQ(bar.d, 10);
  EXPECT_EQ(bar.As, 0.0);
  EXPECT_EQ(bar.sigma_s, 0.0);
}

TEST(TankCrackWidth, CoverBelowFifteenIsDesignedAsFifteen) {
  for (double M : {3.0, 40.0}) {
    const TankBar at10 = shuichi_W(M, {0.2, 310, 10, 200, 20});
    const TankBar at15 = shuichi_W(M, {0.2, 310, 15, 200, 20});
    EXPECT_EQ(at10.As, at15.As);
    EXPECT_EQ(at10.sigma_s, at15.sigma_s);
  }
  EXPECT_EQ(tank_design_cover(10.0f), 15.0);
  EXPECT_EQ(tank_design_cover(20.0f), 20.0);
}

// A moment so small that even 1 mm^2 keeps the crack below the limit: the
// search closes in on 1 mm^2 and stops there, once the bracket no longer
// shrinks, keeping that area and its stress.
TEST(TankCrackWidth, TinyMomentEndsOnTheGuard) {
  const TankSection s{0.4, 310, 20, 2000, 20};
  const TankBar bar = shuichi_W(0.02, s);
  EXPECT_EQ(bar.d, 12);
  EXPECT_NEAR(bar.As, 1.0, 1e-9);
  EXPECT_NEAR(bar.sigma_s, 0.02e6 / (0.87 * 1974.0 * bar.As), 1e-9);
  EXPECT_LT(crack_width(s, bar), s.wlim - 0.005);
}

TEST(TankCrackWidth, EffectiveDepthIsAtLeastTenMillimetres) {
  // t 60, c 70: t - c - d/2 is negative; the section is designed with 10 mm.
  const TankSection s{0.2, 310, 70, 60, 20};
  const TankBar bar = shuichi_W(5.0, s);
  EXPECT_NEAR(bar.sigma_s, 5e6 / (0.87 * 10.0 * bar.As), 1e-9);
  EXPECT_NEAR(crack_width(s, bar), 0.2, 0.005);
}

// Up to 1000 mm^2: fy 210 takes 10 mm bars up to 800 mm^2 and 12 above;
// fy 310 and 360 take 12 throughout; larger areas climb the ladder.  The
// diameter comes from the first pass; a larger bar only raises the second
// pass's area, so the diameter never exceeds what the final area calls for,
// and it never falls as the moment grows.
int ladder(double As, float fy) {
  if (As > 3000) return 25;
  if (As > 2500) return 22;
  if (As > 2000) return 20;
  if (As > 1500) return 18;
  if (As > 1200) return 16;
  if (As > 1000) return 14;
  if (As > 800 && fy < 215) return 12;
  return fy < 211 ? 10 : 12;
}

TEST(TankCrackWidth, DiameterFollowsTheFirstPassArea) {
  for (float fy : {210.0f, 310.0f, 360.0f}) {
    int last = 0;
    for (double M = 1; M <= 400; M += 3) {
      const TankSection s{0.2, fy, 20, 400, 25};
      const TankBar bar = shuichi_W(M, s);
      SCOPED_TRACE(testing::Message() << "fy " << fy << ", M " << M << ", As " << bar.As << ", d " << bar.d);
      if (bar.sigma_s >= fy) continue;  // the strength area replaced the crack area
      if (bar.As <= 800) {
        EXPECT_EQ(bar.d, fy < 211 ? 10 : 12);
      }
      EXPECT_LE(bar.d, ladder(bar.As, fy));
      EXPECT_GE(bar.d, last);
      last = bar.d;
    }
    EXPECT_EQ(last, 25);
  }
}

}  // namespace
}  // namespace kov::wall
