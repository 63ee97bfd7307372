// Corner-pile punching against hand values, and the depth-weighted lengths
// of stepped sections against an integration of the tier depth.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "foundation/corner_pile_punching.h"

namespace kov::foundation {
namespace {

void expect_value(const std::optional<float>& got, double want, const char* what) {
  ASSERT_TRUE(got.has_value()) << what;
  EXPECT_NEAR(*got, want, 2e-5 * std::fabs(want) + 1e-3) << what;
}

// Lh(u, v) is half the sum of the integrals of the tier depth h(s) from the
// cap edge (s = 0) to u and to v, with h = h01 on [0, t1], h02 on
// (t1, t1 + t2] and h03 beyond; midpoint rule over fine steps.
double integrated(double u, double v, double t1, double t2, const TierDepths& h) {
  auto depth = [&](double s) { return s <= t1 ? h.h01 : (s <= t1 + t2 ? h.h02 : h.h03); };
  auto integral = [&](double to) {
    const int steps = 200000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) sum += depth((i + 0.5) * to / steps);
    return sum * to / steps;
  };
  return (integral(u) + integral(v)) / 2;
}

TEST(DepthWeightedLength, AgreesWithTheIntegralOfTierDepth) {
  const TierDepths h{0.5525f, 0.8525f, 1.0525f};
  struct Case {
    float u, v, t1, t2;
  };
  const Case cases[] = {
      {0.75f, 1.05f, 0.5f, 0.0f},   // two tiers: lower tier then the full depth
      {0.75f, 1.05f, 0.5f, 0.3f},   // three tiers, the second one crossed
      {0.3f, 0.45f, 0.5f, 0.3f},    // wholly in the first tier
      {0.5f, 0.8f, 0.5f, 0.3f},     // ends exactly on the tier widths
      {1.2f, 2.0f, 0.5f, 0.3f},     // all three tiers
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(depth_weighted_length(c.u, c.v, c.t1, c.t2, h),
                integrated(c.u, c.v, c.t1, c.t2, h), 1e-5)
        << c.u << " " << c.v << " " << c.t1 << " " << c.t2;
  }
  // One tier: the mean length times the depth.
  const TierDepths one{1.0525f, 1.0525f, 1.0525f};
  EXPECT_NEAR(depth_weighted_length(0.75f, 1.05f, 0.5f, 0.0f, one), 1.0525 * 0.9, 1e-6);
}

// Four piles on a 2.5 m square, b1 = L1 = 0.5, d = 0.5, one tier H = 1.2,
// c = 35 (h0 = 1.0525), Qmax = 700, G = 200, N = 4, gamma_o = 1.1, ft = 1.1:
// Fl = 1.1 (700 - 50) = 715.  c1 = c2 = 0.75.
PunchingCap four_piles() {
  PunchingCap c;
  c.b = c.l = 2.5f;
  c.b1 = c.L1 = 0.5f;
  c.d = 0.5f;
  c.H = c.h1 = 1.2f;
  c.h2 = 0;
  c.n = 4;
  c.G = 200;
  c.Qm = 600;
  c.Qmax = 700;
  c.ft = 1.1f;
  c.gamma0 = 1.1;
  c.cover = 35;
  return c;
}

TEST(Jiao4, CornerPileOfARectangularCap) {
  const double h0 = 1.0525;
  const double alpha_03 = 0.48 / (0.3 / h0 + 0.2);  // clear distance 0.3: 0.98962
  struct Case {
    const char* name;
    float a1, a2;
    double Fm;  // negative: Ind 0
  };
  const Case cases[] = {
      // x = y = 1.25 - 0.2 - 0.75 = 0.3:
      // Fm = [alpha (0.75 + 0.15) * 2] * 1.1 * 1052.5.
      {"both outside", 0.4f, 0.4f, 2 * alpha_03 * 0.9 * 1.1 * 1052.5},
      // x = -0.1 -> 0 (alpha 1.2), y = 0.3:
      // Fm = [1.2 (0.75 + 0.15) + alpha (0.75 + 0)] * 1.1 * 1052.5.
      {"x below zero", 1.2f, 0.4f, (1.2 * 0.9 + alpha_03 * 0.75) * 1.1 * 1052.5},
      // x = y = 0 exactly: still checked, alpha = 1.2 both ways.
      {"x = y = 0", 1.0f, 1.0f, 1.2 * 1.5 * 1.1 * 1052.5},
      {"within the block", 1.2f, 1.2f, -1},
  };
  for (const Case& c : cases) {
    const CornerPunchingResult r = Jiao4(c.a1, c.a2, static_cast<float>(h0), four_piles(), 4);
    ASSERT_FALSE(r.numeric_failure) << c.name;
    if (c.Fm < 0) {
      EXPECT_EQ(r.Ind, 0) << c.name;
      EXPECT_FALSE(r.Fl.has_value()) << c.name;
      EXPECT_FALSE(r.Fm.has_value()) << c.name;
      continue;
    }
    EXPECT_EQ(r.Ind, 1) << c.name;
    expect_value(r.Fl, 715, c.name);
    expect_value(r.Fm, c.Fm, c.name);
  }
  // Two tiers (h1 = 0.7, h2 = H - h1): within b1 of the edge the section has
  // h01 = 0.5525, beyond it h03 = 1.0525.  Lh(0.75, 1.05) =
  // 0.5525 (0.5 + 0.5)/2 + 1.0525 (0.25 + 0.55)/2 = 0.69725 each way:
  // Fm = 2 alpha * 0.69725 * 1.1 * 1000.
  PunchingCap stepped = four_piles();
  stepped.h1 = 0.7f;
  stepped.h2 = 0.5f;
  const CornerPunchingResult r = Jiao4(0.4f, 0.4f, static_cast<float>(h0), stepped, 4);
  expect_value(r.Fm, 2 * alpha_03 * 0.69725 * 1100, "two tiers");
}

// Hexagon of side 1.5, b1 = 0.5, d = 0.5, column a = 0.5, hc = 0.6, one
// tier h0 = 1.0525: c7 = 0.5/sqrt 3 + 0.125 = 0.41368,
// x1 = 0.75 - 0.15 + 0.28868 - 0.41368 = 0.475,
// x2 = 0.75 - 0.5/sqrt 12 + 0.28868 - 0.41368 = 0.48066.
PunchingCap hexagon() {
  PunchingCap c = four_piles();
  c.b = 1.5f;
  c.l = 0;
  c.L1 = 0;
  c.n = 6;
  c.col_a = 0.5f;
  c.col_h = 0.6f;
  return c;
}

TEST(Jiao7, TheSmallerOfTheTwoSections) {
  const double r3 = std::sqrt(3.0), h0 = 1.0525, c7 = 0.5 / r3 + 0.125;
  const double x1 = 0.475, x2 = 0.75 - 0.5 / std::sqrt(12.0) + 0.5 / r3 - c7;
  const double a1 = 0.48 / (x1 / h0 + 0.2), a2 = 0.48 / (x2 / h0 + 0.2);
  // Lh = h0 (c7 sqrt 3 + (x + c7) sqrt 3)/2 on one tier.
  const double p1 = a1 * h0 * r3 * (2 * c7 + x1) / 2;
  const double p2 = a2 * h0 * r3 * (2 * c7 + x2) / 2;
  const CornerPunchingResult r = Jiao7(static_cast<float>(h0), hexagon(), 6);
  EXPECT_EQ(r.Ind, 1);
  // gamma_o (700 - 200/6)
  expect_value(r.Fl, 1.1 * (700 - 200.0 / 6), "Fl");
  expect_value(r.Fm, 2 * std::min(p1, p2) * 1100, "Fm");
}

TEST(Jiao7A, CornerPileAtTheUpperTier) {
  const double r3 = std::sqrt(3.0), h0 = 1.0525, c7 = 0.5 / r3 + 0.125;
  // b2 = 0.5: a1 = 1.0, x = 1/sqrt 3 - c7 = 0.16368; x/h0 = 0.156 is
  // raised to 0.2, so alpha = 0.48/0.4 = 1.2.
  const double x = 1.0 / r3 - c7;
  const double alpha = 1.2;
  CornerPunchingResult r = Jiao7A(1.0f, static_cast<float>(h0), hexagon(), 6);
  EXPECT_EQ(r.Ind, 1);
  expect_value(r.Fm, 2 * alpha * h0 * r3 * (2 * c7 + x) / 2 * 1100, "Fm");
  // b2 = 0.2: b2/sqrt 3 = 0.115 < d/4 = 0.125, the pile is within the tier.
  r = Jiao7A(0.7f, static_cast<float>(h0), hexagon(), 6);
  EXPECT_EQ(r.Ind, 0);
  EXPECT_FALSE(r.Fl.has_value());
}

TEST(CornerPunching, UnusableValuesAreNumericFailures) {
  EXPECT_TRUE(Jiao4(0.4f, 0.4f, 0.0f, four_piles(), 4).numeric_failure);
  EXPECT_TRUE(Jiao4(0.4f, 0.4f, 1.0f, four_piles(), 0).numeric_failure);
  EXPECT_TRUE(Jiao7(-0.1f, hexagon(), 6).numeric_failure);
  EXPECT_TRUE(Jiao7A(1.0f, 1.0f, hexagon(), 0).numeric_failure);
  // A lower tier without effective depth: h1 = 0.1, c = 35.
  PunchingCap thin_tier = four_piles();
  thin_tier.h1 = 0.1f;
  thin_tier.h2 = 1.1f;
  EXPECT_TRUE(Jiao4(0.4f, 0.4f, 1.0f, thin_tier, 4).numeric_failure);
  PunchingCap nan_gamma = four_piles();
  nan_gamma.gamma0 = NAN;
  EXPECT_TRUE(Jiao4(0.4f, 0.4f, 1.0f, nan_gamma, 4).numeric_failure);
}

}  // namespace
}  // namespace kov::foundation
