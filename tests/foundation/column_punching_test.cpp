// Punching of caps by the column or the upper tier, against hand values.
// q = Qm - G/n, qmax = Qmax - G/n; every capacity carries ft h0 1000.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "foundation/column_punching.h"

namespace kov::foundation {
namespace {

void expect_value(const std::optional<float>& got, double want, const char* what) {
  ASSERT_TRUE(got.has_value()) << what;
  EXPECT_NEAR(*got, want, 2e-5 * std::fabs(want) + 1e-3) << what;
}

// Four piles on a 2.5 m square cap: b1 = L1 = 0.5, d = 0.5, nb = nl = 2,
// Qm = 600, G = 200 (q = 550), Mx = My = 150, ft = 1.1.
PunchingCap four_piles() {
  PunchingCap c;
  c.b = c.l = 2.5f;
  c.b1 = c.L1 = 0.5f;
  c.d = 0.5f;
  c.n = 4;
  c.nb = c.nl = 2;
  c.G = 200;
  c.Qm = 600;
  c.Qmax = 700;
  c.Mx = c.My = 150;
  c.ft = 1.1f;
  return c;
}

TEST(Chongqie12, CaseOneByHandWithItsClamps) {
  struct Case {
    const char* name;
    float a, h0;
    double Fm;
  };
  // x0 = y0 = 1.25 - 0.5 - 0.25 - a/2.
  const Case cases[] = {
      // a = 0.4: x0 = 0.3 < h0 = 1; lambda 0.3, alpha 0.72/0.5 = 1.44,
      // Fm = 2 [1.44 (0.4 + 0.3) * 2] * 1.1 * 1000 = 4435.2.
      {"inside the cone", 0.4f, 1.0f, 4435.2},
      // a = 1.0: x0 = 0 counts as outside; lambda = 0.2, alpha = 1.8,
      // Fm = 2 [1.8 (1.0 + 0) * 2] * 1100 = 7920.
      {"clear distance 0", 1.0f, 1.0f, 7920},
      // h0 = 0.25 < x0 = 0.3: a = h0, lambda = 1, alpha = 0.6,
      // Fm = 2 [0.6 (0.4 + 0.25) * 2] * 1.1 * 0.25 * 1000 = 429.
      {"beyond h0", 0.4f, 0.25f, 429},
  };
  for (const Case& c : cases) {
    const PunchingResult r = chongqie12(c.a, c.a, c.h0, four_piles());
    ASSERT_FALSE(r.numeric_failure) << c.name;
    EXPECT_EQ(r.Ind, 1) << c.name;
    EXPECT_EQ(r.piles, 4) << c.name;
    expect_value(r.Fl, 4 * 550.0, c.name);
    expect_value(r.Fm, c.Fm, c.name);
  }
}

// Sixteen piles on a 4.5 m square: b1 = L1 = 0.5, d = 0.5, column 0.6,
// h0 = 1: x0 = y0 = 2.25 - 0.5 - 0.25 - 0.3 = 1.2 > h0, so alpha = 0.6 and
// the outer ring gives Fl = 12 q = 5880 (Qm = 500, G = 160, q = 490) and
// Fm = 2 [0.6 (0.6 + 1.0) * 2] * 1100 = 4224 (ratio 1.392).
PunchingCap sixteen_piles(float s2) {
  PunchingCap c;
  c.b = c.l = 4.5f;
  c.b1 = c.L1 = 0.5f;
  c.d = 0.5f;
  c.n = 16;
  c.nb = c.nl = 4;
  c.G = 160;
  c.Qm = 500;
  c.Qmax = 600;
  c.ft = 1.1f;
  c.s2b = c.s2l = s2;
  return c;
}

TEST(Chongqie12, SecondConeGovernsOnlyWhenStrictlyWorse) {
  struct Case {
    const char* name;
    PunchingCap cap;
    std::int16_t piles;
    double Fl, Fm;
  };
  PunchingCap twelve = sixteen_piles(0.1f);
  twelve.n = 12;
  twelve.nl = 3;
  twelve.G = 120;
  PunchingCap across_only = sixteen_piles(0.1f);
  across_only.s2l = kNoSecondLine;
  const Case cases[] = {
      // x1 = y1 = 0.2: alpha 1.8, Fm2 = 2 [1.8 (0.6 + 0.2) * 2] * 1100 = 6336,
      // Fl2 = 16 q = 7840: ratio 1.237 < 1.392, the outer ring stays.
      {"second line at 0.2", sixteen_piles(1.0f), 12, 5880, 4224},
      // x1 = y1 = 0.1: Fm2 = 2 [1.8 (0.7) * 2] * 1100 = 5544: ratio 1.414
      // > 1.392, the second cone governs with 2 (4 + 4) - 12 = 4 more piles.
      {"second line at 0.1", sixteen_piles(1.1f), 16, 7840, 5544},
      // x1 = y1 = 1.1 > h0: Fm2 = Fm, Fl2 = 16 q governs.
      {"second line beyond h0", sixteen_piles(0.1f), 16, 7840, 4224},
      // Only the second line across lies outside: 2 nb - 4 = 4 more piles;
      // the clamped distance keeps Fm.
      {"second line across only", across_only, 16, 7840, 4224},
      // Twelve piles (n <= 15, nb 4, nl 3, q = 500 - 10 = 490): the outer ring
      // has 2 * 4 + 2 * 3 - 4 = 10 piles and the second cone adds 2.
      {"twelve piles", twelve, 12, 12 * 490.0, 4224},
  };
  for (const Case& c : cases) {
    const PunchingResult r = chongqie12(0.6f, 0.6f, 1.0f, c.cap);
    ASSERT_FALSE(r.numeric_failure) << c.name;
    EXPECT_EQ(r.Ind, 1) << c.name;
    EXPECT_EQ(r.piles, c.piles) << c.name;
    expect_value(r.Fl, c.Fl, c.name);
    expect_value(r.Fm, c.Fm, c.name);
  }
}

TEST(Chongqie12, OneDirectionCasesAndTheEightPileSecondLine) {
  // Case 3: b = 6, l = 1.5, b1 = L1 = 0.5, d = 0.5, block 0.5 x 0.5, h0 = 0.8:
  //   x0 = 3 - 0.5 - 0.25 - 0.25 = 2.0, y0 = 0.75 - 1.0 = -0.25.
  //   nb = 3, Qm = 400, G = 80, n = 8 (q = 390), Mx = 250 over b - 2 b1 = 5:
  //   Fl = 3 * 390 + 50 = 1220, Fm = 0.6 * 1.1 * (0.5 + 1.5)/2 * 800 = 528.
  //   Second line 0.8 in: x1 = 1.2 (clamped, same alpha); the eight-pile
  //   layout adds one pile (1610), the others nb piles (2390).
  PunchingCap cap;
  cap.b = 6.0f;
  cap.l = 1.5f;
  cap.b1 = cap.L1 = 0.5f;
  cap.d = 0.5f;
  cap.n = 8;
  cap.nb = 3;
  cap.nl = 2;
  cap.G = 80;
  cap.Qm = 400;
  cap.Qmax = 450;
  cap.Mx = 250;
  cap.My = 250;
  cap.ft = 1.1f;
  cap.s2b = 0.8f;
  cap.eight_piles = true;
  PunchingResult r = chongqie12(0.5f, 0.5f, 0.8f, cap);
  EXPECT_EQ(r.Ind, 3);
  EXPECT_EQ(r.piles, 4);
  expect_value(r.Fl, 1610, "eight piles");
  expect_value(r.Fm, 528, "eight piles");
  cap.eight_piles = false;
  r = chongqie12(0.5f, 0.5f, 0.8f, cap);
  EXPECT_EQ(r.piles, 6);
  expect_value(r.Fl, 2390, "nb added");
  cap.s2b = kNoSecondLine;
  r = chongqie12(0.5f, 0.5f, 0.8f, cap);
  EXPECT_EQ(r.piles, 3);
  expect_value(r.Fl, 1220, "no second line");

  // Case 2, the same cap turned: l = 6, b = 1.5, nl = 3, My = 250.
  std::swap(cap.b, cap.l);
  std::swap(cap.nb, cap.nl);
  cap.s2l = 0.8f;
  r = chongqie12(0.5f, 0.5f, 0.8f, cap);
  EXPECT_EQ(r.Ind, 2);
  EXPECT_EQ(r.piles, 6);
  expect_value(r.Fl, 2390, "case 2");
  expect_value(r.Fm, 528, "case 2");
}

TEST(Chongqie12, PilesPartlyBeyondTheCone) {
  // Four-pile cap, h0 = 0.1, q = 550, Mx = My = 150 over 1.5 m (100):
  //   ex = 1.25 - 0.5 + 0.25 - a1/2 - 0.1, ey likewise with a2.
  struct Case {
    float a1, a2;
    std::int16_t Ind;
    double Fl, Fm;  // negative: absent
  };
  const Case cases[] = {
      {2.0f, 2.0f, 4, -1, -1},      // ex = ey = -0.1: nothing to check
      // ey = 0.1: Fl = (2 * 550 + 100) * 0.1/0.5 = 240,
      // Fm = 0.6 * 1.1 * (2.0 + 2.5)/2 * 100 = 148.5.
      {2.0f, 1.6f, 5, 240, 148.5},
      {1.6f, 2.0f, 6, 240, 148.5},
      // ex = ey = 0.1: P = 4 * 0.25 - 4 * 0.4 * 0.4 = 0.36,
      // Fl = 4 * 550 * 0.36 / 1.0 = 792, Fm = 0.6 * 1.1 * 2 * 3.4 * 100 = 448.8.
      {1.6f, 1.6f, 7, 792, 448.8},
  };
  for (const Case& c : cases) {
    const PunchingResult r = chongqie12(c.a1, c.a2, 0.1f, four_piles());
    ASSERT_FALSE(r.numeric_failure);
    EXPECT_EQ(r.Ind, c.Ind);
    EXPECT_EQ(r.piles, 0);
    if (c.Fl < 0) {
      EXPECT_FALSE(r.Fl.has_value());
      EXPECT_FALSE(r.Fm.has_value());
    } else {
      expect_value(r.Fl, c.Fl, "Fl");
      expect_value(r.Fm, c.Fm, "Fm");
    }
  }
}

// Hexagon of side 1.5 through the pile centres, b1 = 0.5, d = 0.5, n = 6,
// Qm = 520, Qmax = 620, G = 120 (q = 500, qmax = 600), Mx = 130, ft = 1.1.
// Clear distances x = 1.5 sqrt(3)/2 - 0.25 - a1/2, y = 1.25 - a2/2.
PunchingCap hexagon() {
  PunchingCap c;
  c.b = 1.5f;
  c.b1 = 0.5f;
  c.d = 0.5f;
  c.n = 6;
  c.G = 120;
  c.Qm = 520;
  c.Qmax = 620;
  c.Mx = 130;
  c.ft = 1.1f;
  return c;
}

TEST(Chongqie7, CasesByHand) {
  struct Case {
    const char* name;
    float a1, a2, h0;
    std::int16_t Ind;
    double Fl, Fm;  // negative: absent
  };
  const double r3 = std::sqrt(3.0);
  const Case cases[] = {
      // x = 0.7990 (alpha 0.72/0.9990), y = 1.0 (alpha 0.6):
      // Fm = 2 [0.72069 (0.5 + 1.0) + 0.6 (0.5 + 0.7990)] * 1100.
      {"whole cone", 0.5f, 0.5f, 1.0f, 1, 6 * 500.0, 4093.018},
      // y = 0.55 < b/2: one end pile, alpha 0.72/0.75 = 0.96,
      // Fm = 0.96 * 1.1 * (2.4 + 1.0 + sqrt(3) 0.25)/2 * 1000.
      {"end pile", 2.4f, 1.4f, 1.0f, 2, 600, 0.96 * 1.1 * (3.4 + r3 * 0.25) / 2 * 1000},
      // y = 1.0 >= b/2: the three end piles, y2 = 0.25, alpha 1.6,
      // Fm = 1.6 * 1.1 * (2.4 + 0.5 + sqrt(3) 1.5)/2 * 1000.
      {"three end piles", 2.4f, 0.5f, 1.0f, 2, 1800, 1.6 * 1.1 * (2.9 + r3 * 1.5) / 2 * 1000},
      // y exactly b/2 = 0.75: the three piles, y2 = 0, alpha 1.8.
      {"y = b/2", 2.4f, 1.0f, 1.0f, 2, 1800, 1.8 * 1.1 * (2.9 + r3 * 1.5) / 2 * 1000},
      // Side piles: Fl = 2 qmax, Fm = 0.72069 * 1.1 * 3.0 * 1000.
      {"side piles", 0.5f, 3.0f, 1.0f, 3, 1200, 2378.288},
      {"inside", 2.4f, 3.0f, 1.0f, 4, -1, -1},
      // h0 = 0.1: ey = 0.5 - 0.25 - 0.1 = 0.15, ex = 0.5 - 0.451 - 0.1 < 0:
      // Fl = 600 * 0.15/0.5, Fm = 0.6 * 1.1 * (3.0 + 1.5)/2 * 100.
      {"end partly", 3.0f, 3.0f, 0.1f, 5, 180, 148.5},
      // ex = 0.24904, ey < 0: Fl = (1000 + 130/(sqrt(3) 1.5)) * 0.24904/0.5,
      // Fm = 0.6 * 1.1 * (3.6 + 1.5)/2 * 100.
      {"sides partly", 2.4f, 3.6f, 0.1f, 6, 522.9985, 168.3},
      // Fl = 3000 [1.5 - 4 * 0.5 * 0.25096 - 2 * 0.5 * 0.35]/1.5,
      // Fm = 0.6 * 1.1 * 2 (2.4 + 3.0 + 0.2) * 100.
      {"both partly", 2.4f, 3.0f, 0.1f, 7, 1296.152, 739.2},
  };
  for (const Case& c : cases) {
    const PunchingResult r = chongqie7(c.a1, c.a2, c.h0, hexagon());
    ASSERT_FALSE(r.numeric_failure) << c.name;
    EXPECT_EQ(r.Ind, c.Ind) << c.name;
    if (c.Fl < 0) {
      EXPECT_FALSE(r.Fl.has_value()) << c.name;
      EXPECT_FALSE(r.Fm.has_value()) << c.name;
    } else {
      expect_value(r.Fl, c.Fl, c.name);
      expect_value(r.Fm, c.Fm, c.name);
    }
  }
}

TEST(Chongqie7A, UpperTierOfAHexagonalCap) {
  // b2 = 0.5, a1 = b1 + b2 = 1.0, h0 = 1: a0 = 1.0 - 0.5 - 0.25 = 0.25,
  // alpha = 0.72/0.45 = 1.6, Fl = 6 q = 3000,
  // Fm = 6 * 1.6 * 1.1 * 1000 [1.5 + 2 (0.5 - 1.0 + 0.125)/sqrt 3] = 11267.39.
  PunchingResult r = chongqie7A(1.0f, 1.0f, hexagon());
  EXPECT_EQ(r.Ind, 1);
  expect_value(r.Fl, 3000, "whole cone");
  expect_value(r.Fm, 11267.386, "whole cone");
  // b2 = 0.1, a1 = 0.6, h0 = 0.3: a0 = -0.15, e = 0.5 - 0.15 - 0.3 = 0.05:
  // Fl = 3000 (0.25 - 0.45^2)/0.25 = 570,
  // Fm = 6 * 0.6 * 1.1 * 300 [1.5 + 2 (0.5 - 0.6 + 0.15)/sqrt 3] = 1850.59.
  r = chongqie7A(0.6f, 0.3f, hexagon());
  EXPECT_EQ(r.Ind, 7);
  expect_value(r.Fl, 570, "partly");
  expect_value(r.Fm, 1850.589, "partly");
  // With h0 = 1 the corner piles lie wholly inside the cone.
  r = chongqie7A(0.6f, 1.0f, hexagon());
  EXPECT_EQ(r.Ind, 10);
  EXPECT_FALSE(r.Fl.has_value());
  EXPECT_FALSE(r.Fm.has_value());
}

TEST(ColumnPunching, UnusableValuesAreNumericFailures) {
  EXPECT_TRUE(chongqie12(0.4f, 0.4f, 0.0f, four_piles()).numeric_failure);
  EXPECT_TRUE(chongqie12(0.4f, 0.4f, -0.1f, four_piles()).numeric_failure);
  EXPECT_TRUE(chongqie7(0.5f, 0.5f, 0.0f, hexagon()).numeric_failure);
  EXPECT_TRUE(chongqie7A(1.0f, 0.0f, hexagon()).numeric_failure);
  PunchingCap no_piles = four_piles();
  no_piles.n = 0;
  EXPECT_TRUE(chongqie12(0.4f, 0.4f, 1.0f, no_piles).numeric_failure);
  PunchingCap nan_force = hexagon();
  nan_force.Qm = NAN;
  EXPECT_TRUE(chongqie7(0.5f, 0.5f, 1.0f, nan_force).numeric_failure);
  // Case 2 divides by l - 2 L1: zero here.
  PunchingCap flat = four_piles();
  flat.L1 = 1.25f;
  flat.l = 2.5f;
  flat.b = 1.0f;
  EXPECT_TRUE(chongqie12(0.4f, -3.0f, 1.0f, flat).numeric_failure);
}

}  // namespace
}  // namespace kov::foundation
