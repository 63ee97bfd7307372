// The water-tank calculation: model choice, the strip formulas against a
// strip solved here by unit-load integration, the split model by hand, the
// report line by line, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "wall/tank_box_rules.h"
#include "wall/tank_calculation.h"
#include "wall/tank_texts.h"

namespace kov::wall {
namespace {

TankInput tank(std::string Lb, std::string Hb, std::string H, std::string h2 = "100", int top = 0) {
  TankInput in;
  in.shuichi_LB = std::move(Lb);
  in.shuichi_Hb = std::move(Hb);
  in.shuichi_H = std::move(H);
  in.shuichi_h2 = std::move(h2);
  in.list_top = top;
  return in;
}

std::vector<TankRowLabel> labels(const TankOutcome& o) {
  std::vector<TankRowLabel> out;
  for (const TankRow& r : o.rows) out.push_back(r.label);
  return out;
}

std::string s(std::string_view v) { return std::string(v); }

// ---------------------------------------------------------------------------
// Model choice

TEST(TankCalculation, ModelBoundaries) {
  struct Case {
    const char* Lb;
    const char* h2;
    TankModel model;
  };
  // Hb = 3 throughout: lambda 0.5 and the one-way limit (2 with a top slab,
  // 3 without) take the plate model, just beyond them the others.
  const Case cases[] = {
      {"1.49", "100", TankModel::Split}, {"1.5", "100", TankModel::Plate}, {"6", "100", TankModel::Plate},
      {"6.03", "100", TankModel::Strip}, {"6.03", "0", TankModel::Plate}, {"9", "0", TankModel::Plate},
      {"9.03", "0", TankModel::Strip},   {"1.49", "0", TankModel::Split},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Lb " << c.Lb << ", h2 " << c.h2);
    const TankOutcome o = calculate_tank(tank(c.Lb, "3", "3", c.h2));
    ASSERT_TRUE(o.calculated());
    EXPECT_EQ(o.model, c.model);
    EXPECT_EQ(o.Slab_Lx, std::stod(c.Lb));
  }
}

TEST(TankCalculation, RowsPerModelAndTop) {
  using V = std::vector<TankRowLabel>;
  EXPECT_EQ(labels(calculate_tank(tank("3", "3", "3", "100", 1))),
            (V{TankRow_FootSupport, TankRow_VerticalSpan, TankRow_TopSupport, TankRow_SideSupport, TankRow_HorizontalSpan}));
  EXPECT_EQ(labels(calculate_tank(tank("3", "3", "3", "100", 0))),
            (V{TankRow_FootSupport, TankRow_VerticalSpan, TankRow_SideSupport, TankRow_HorizontalSpan}));
  EXPECT_EQ(labels(calculate_tank(tank("3", "3", "3", "0", 1))),
            (V{TankRow_FootSupport, TankRow_VerticalSpan, TankRow_SideSupport, TankRow_HorizontalSpan, TankRow_TopSpan}));
  EXPECT_EQ(labels(calculate_tank(tank("7", "3", "3", "100", 0))), (V{TankRow_FootSupport, TankRow_VerticalMax, TankRow_Corner}));
  EXPECT_EQ(labels(calculate_tank(tank("7", "3", "3", "100", 1))),
            (V{TankRow_FootSupport, TankRow_VerticalMax, TankRow_TopSupport, TankRow_Corner}));
  EXPECT_EQ(labels(calculate_tank(tank("10", "3", "3", "0", 1))), (V{TankRow_FootSupport, TankRow_Corner}));
}

// ---------------------------------------------------------------------------
// Strip model

// A vertical strip of height Hb, fixed at the foot (x = 0), loaded by water
// of depth H, solved by the force method: the cantilever's moment M0 plus
// the redundants (the top reaction X1 on a propped top, and the top moment X2
// on a fixed one) found from the unit-load integrals (Simpson's rule).
// Moments positive for tension on the water face.
struct StripSolution {
  double foot, span, top;
};

StripSolution solve_strip(double Hb, double H, TankTop top) {
  const double p = 10 * H;
  // Cantilever moment at x (water face in tension): load 10 (H - xi) below H.
  auto M0 = [&](double x) {
    if (x >= H) return 0.0;
    const double a = H - x;  // water above x
    return p / H * a * a * a / 6.0;
  };
  auto m1 = [&](double x) { return -(Hb - x); };  // top reaction towards the water
  auto m2 = [&](double) { return 1.0; };          // top moment
  const int n = 4000;
  auto integral = [&](const std::function<double(double)>& f) {
    const double h = Hb / n;
    double sum = f(0) + f(Hb);
    for (int i = 1; i < n; ++i) sum += (i % 2 ? 4 : 2) * f(i * h);
    return sum * h / 3;
  };
  double X1 = 0, X2 = 0;
  if (top == TankTop::SimplySupported) {
    X1 = -integral([&](double x) { return M0(x) * m1(x); }) / integral([&](double x) { return m1(x) * m1(x); });
  } else if (top == TankTop::Fixed) {
    const double a11 = integral([&](double x) { return m1(x) * m1(x); });
    const double a12 = integral([&](double x) { return m1(x) * m2(x); });
    const double a22 = integral([&](double x) { return m2(x) * m2(x); });
    const double b1 = -integral([&](double x) { return M0(x) * m1(x); });
    const double b2 = -integral([&](double x) { return M0(x) * m2(x); });
    const double det = a11 * a22 - a12 * a12;
    X1 = (b1 * a22 - a12 * b2) / det;
    X2 = (a11 * b2 - a12 * b1) / det;
  }
  auto M = [&](double x) { return M0(x) + X1 * m1(x) + X2 * m2(x); };
  double span = 0;
  for (int i = 0; i <= n; ++i) span = std::max(span, -M(Hb * i / n));
  return {M(0), span, std::fabs(M(Hb))};
}

TEST(TankCalculation, StripFormulasMatchUnitLoadIntegration) {
  for (TankTop top : {TankTop::SimplySupported, TankTop::Fixed, TankTop::Free}) {
    for (double H : {3.0, 2.0, 1.2}) {
      SCOPED_TRACE(testing::Message() << "top " << static_cast<int>(top) << ", H " << H);
      const TankStripMoments f = tank_strip_moments(3.0, H, top);
      const StripSolution e = solve_strip(3.0, H, top);
      EXPECT_NEAR(f.foot, e.foot, 1e-6 * e.foot);
      if (top != TankTop::Free) {
        EXPECT_NEAR(f.span, e.span, 2e-5 * e.span);
      }
      if (top == TankTop::Fixed) {
        EXPECT_NEAR(f.top, e.top, 1e-6 * e.top);
      }
    }
  }
}

TEST(TankCalculation, StripWithFullWaterGivesTheTextbookFractions) {
  const double p = 30, Hb = 3, pH2 = p * Hb * Hb;
  EXPECT_NEAR(tank_strip_moments(Hb, Hb, TankTop::SimplySupported).foot, pH2 / 15, 1e-12);
  EXPECT_NEAR(tank_strip_moments(Hb, Hb, TankTop::Fixed).foot, pH2 / 20, 1e-12);
  EXPECT_NEAR(tank_strip_moments(Hb, Hb, TankTop::Fixed).top, pH2 / 30, 1e-12);
  EXPECT_NEAR(tank_strip_moments(Hb, Hb, TankTop::Free).foot, pH2 / 6, 1e-12);
}

TEST(TankCalculation, CornerCoefficient) {
  EXPECT_EQ(tank_corner_coefficient(TankTop::SimplySupported, 200, 100), 0.035);
  EXPECT_EQ(tank_corner_coefficient(TankTop::Fixed, 200, 100), 0.029);
  EXPECT_EQ(tank_corner_coefficient(TankTop::Free, 200, 0), 0.054);      // no top slab: first test
  EXPECT_NEAR(tank_corner_coefficient(TankTop::Free, 300, 200), 0.054, 1e-15);  // h1 / h2 = 1.5
  EXPECT_EQ(tank_corner_coefficient(TankTop::Free, 200, 250), 0.104);    // h2 > h1
  EXPECT_NEAR(tank_corner_coefficient(TankTop::Free, 250, 200), 0.079, 1e-15);  // h1 / h2 = 1.25
}

// ---------------------------------------------------------------------------
// Split model, by hand.  Lb 1, Hb 3: lambda 1/3.  Uniform coefficients U =
// 0.0395 0.0015 0.0833 - - 0.0556, triangular C = 0.0203 0.0016 0.0413 - -
// 0.0478.

TEST(TankCalculation, SplitModelWithWaterAboveTwoLb) {
  // H 3: pb 30, pt 10.  M1 = 10 x 0.0395 + 20 x 0.0203 = 0.801,
  // M2 = 0.015 + 0.032 = 0.047, M3 = 0.833 + 0.826 = 1.659,
  // M6 = 0.556 + 0.956 = 1.512; strips above: 10/24 and 10/48.
  const TankOutcome o = calculate_tank(tank("1", "3", "3", "100", 1));
  ASSERT_TRUE(o.calculated());
  EXPECT_EQ(o.Slab_Ly, 2.0f);
  ASSERT_EQ(o.rows.size(), 6u);
  const double expected[] = {1.512, 0.047 + 0.801 / 6, 1.659, 0.801 + 0.047 / 6, 10.0 / 24, 10.0 / 48};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(o.rows[i].M, expected[i], 1e-6) << i;
  EXPECT_EQ(o.rows[4].label, TankRow_UpperSupport);
}

TEST(TankCalculation, SplitModelWithoutWaterAboveTwoLbIgnoresTheTop) {
  // H 1.5 <= 2 Lb: pt 0, the triangle alone under pb = 15.
  for (const char* h2 : {"100", "0"}) {
    const TankOutcome o = calculate_tank(tank("1", "3", "1.5", h2, 1));
    ASSERT_EQ(o.rows.size(), 4u);
    const double expected[] = {15 * 0.0478, 15 * (0.0016 + 0.0203 / 6), 15 * 0.0413, 15 * (0.0203 + 0.0016 / 6)};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(o.rows[i].M, expected[i], 1e-6) << i;
  }
}

TEST(TankCalculation, PlateWithoutTopSlabUsesTheWidthEvenWhenTheWallIsLower) {
  // Lb 3, Hb 2, H 2: Hb/Lb 2/3, a third of the way from 0.65 to 0.70 of the
  // free-top table: foot 0.0262 + (0.0277 - 0.0262) / 3 = 0.0267, times
  // p Lb^2 = 20 x 9.
  const TankOutcome o = calculate_tank(tank("3", "2", "2", "0"));
  ASSERT_EQ(o.model, TankModel::Plate);
  EXPECT_NEAR(o.rows[0].M, 0.0267 * 180, 1e-4);
}

// ---------------------------------------------------------------------------
// Report

std::string row(TankRowLabel label, double M, const TankSection& section) {
  return tank_row_text(kTankRowLabels[static_cast<std::size_t>(label)], M, shuichi_W(M, section));
}

std::string head(const TankInput& in, const std::string& model_line) {
  return " \r\n" + s(kTankHeadingFirst[0]) + in.shuichi_code + " ,fc=C20 ,fy=210N/mm^2,\r\n" +
         s(kTankHeadingSecond[0]) + in.shuichi_LB + "m" + s(kTankHeadingSecond[2]) + in.shuichi_Hb + "m" +
         s(kTankHeadingSecond[4]) + "200mm" + s(kTankHeadingSecond[6]) + in.shuichi_H + "m,\r\n" + model_line;
}

// The defaults: Lb = Hb = H = 3, top slab 100, top simply supported: square
// plate, row 11 of the simply supported table (0.0105, 0.0085, 0.0283,
// 0.0345), p l^2 = 30 x 9 = 270.
TEST(TankReport, PlateModelByHand) {
  const TankInput in;
  const TankOutcome o = calculate_tank(in);
  ASSERT_TRUE(o.calculated());
  const TankSection sec = tank_section(in);
  const std::string expected = head(in, "Lb/Hb=1.0" + s(kTankModelLines[1]) + "\r\n") + s(kTankColumnHeading) +
                               "\r\n" + row(TankRow_FootSupport, 9.315, sec) +
                               row(TankRow_VerticalSpan, 2.7675, sec) + row(TankRow_SideSupport, 7.641, sec) +
                               row(TankRow_HorizontalSpan, 3.2175, sec);
  EXPECT_EQ(o.report, expected);
  // The moments as printed.
  EXPECT_NE(o.report.find(s(kTankRowLabels[0]) + "       9.3"), std::string::npos);
}

// Lb 1, Hb 3, H 3: split, moments as in SplitModelWithWaterAboveTwoLb.
TEST(TankReport, SplitModelByHand) {
  const TankInput in = tank("1", "3", "3");
  const TankSection sec = tank_section(in);
  const std::string expected =
      head(in, "Lb/Hb=0.3" + s(kTankModelLines[0]) + "\r\n" + s(kTankSplitSecondLine) + "\r\n") +
      s(kTankColumnHeading) + "\r\n" + row(TankRow_FootSupport, 1.512, sec) +
      row(TankRow_VerticalSpan, 0.047 + 0.801 / 6, sec) + row(TankRow_SideSupport, 1.659, sec) +
      row(TankRow_HorizontalSpan, 0.801 + 0.047 / 6, sec) + row(TankRow_UpperSupport, 10.0 / 24, sec) +
      row(TankRow_UpperSpan, 10.0 / 48, sec);
  EXPECT_EQ(calculate_tank(in).report, expected);
}

// Lb 7, Hb 3, H 3, top fixed: strip.  Foot p Hb^2 / 20 = 13.5, top 9,
// reaction 0.15 p Hb = 13.5 at 2 sqrt(0.3) m below the surface:
// span 13.5 x 2 sqrt(0.3) - 9 = 5.7885; corner 0.029 x 270 = 7.83.
TEST(TankReport, StripModelByHand) {
  const TankInput in = tank("7", "3", "3", "100", 1);
  const TankSection sec = tank_section(in);
  const std::string expected = head(in, "Lb/Hb=2.3" + s(kTankModelLines[4]) + "\r\n") + s(kTankColumnHeading) +
                               "\r\n" + row(TankRow_FootSupport, 13.5, sec) +
                               row(TankRow_VerticalMax, 27 * std::sqrt(0.3) - 9, sec) +
                               row(TankRow_TopSupport, 9, sec) + row(TankRow_Corner, 7.83, sec);
  EXPECT_EQ(calculate_tank(in).report, expected);
}

// Lb 3, Hb 3, no top slab: row 14 of the free-top table (0.0118, 0.0070,
// 0.0297, 0.0092, 0.0349) times 270.
TEST(TankReport, FreeTopPlateByHand) {
  TankInput in = tank("3.0", "3.0", "3", "0");
  in.shuichi_code = "";
  const TankSection sec = tank_section(in);
  const std::string expected = head(in, "Lb/Hb=1.0" + s(kTankModelLines[2]) + "\r\n") + s(kTankColumnHeading) +
                               "\r\n" + row(TankRow_FootSupport, 9.423, sec) +
                               row(TankRow_VerticalSpan, (0.0070 + 0.0118 / 6) * 270, sec) +
                               row(TankRow_SideSupport, 8.019, sec) +
                               row(TankRow_HorizontalSpan, (0.0118 + 0.0070 / 6) * 270, sec) +
                               row(TankRow_TopSpan, 2.484, sec);
  const std::string report = calculate_tank(in).report;
  EXPECT_EQ(report, expected);
  EXPECT_NE(report.find(s(kTankHeadingFirst[0]) + " ,fc="), std::string::npos);  // empty code
}

// Every column by hand where the strength governs.  Defaults (square plate,
// simply supported top, p l^2 = 270, t 200, c 20) with fy 210 and the widest
// limit 0.4 mm: at rho_te 0.01 and d 10 the crack width is
// 2.1 psi sigma_s / 200000 x 154 = 0.001617 (1.1 sigma_s - 97.5), which
// reaches 0.395 mm only at sigma_s = 311 N/mm^2 > fy.  So every row ends on
// the strength area As = 10^6 M / (0.87 x 175 x 210) with sigma_s 210 and
// d 10 (h0 = 200 - 20 - 5 = 175 mm):
//   foot       0.0345 x 270 = 9.315           As 291.3
//   mid, vert. (0.0085 + 0.0105 / 6) x 270 = 2.7675   As 86.6
//   sides      0.0283 x 270 = 7.641           As 239.0
//   mid, hor.  (0.0105 + 0.0085 / 6) x 270 = 3.2175   As 100.6
TEST(TankReport, StrengthGovernedRowsByHand) {
  TankInput in;
  in.shuichi_fy = 0;
  in.shuichi_Wmax = 3;
  const TankOutcome o = calculate_tank(in);
  ASSERT_TRUE(o.calculated());
  const std::string expected = head(in, "Lb/Hb=1.0" + s(kTankModelLines[1]) + "\r\n") + s(kTankColumnHeading) +
                               "\r\n" + s(kTankRowLabels[0]) + "       9.3       291       210        10\r\n" +
                               s(kTankRowLabels[1]) + "       2.8        87       210        10\r\n" +
                               s(kTankRowLabels[5]) + "       7.6       239       210        10\r\n" +
                               s(kTankRowLabels[6]) + "       3.2       101       210        10\r\n";
  EXPECT_EQ(o.report, expected);
}

TEST(TankReport, RowFormatter) {
  const std::string label(kTankRowLabels[0]);
  EXPECT_EQ(tank_row_text(label, 9.315, {12, 456.4, 187.6}),
            label + "       9.3       456       188        12\r\n");
  // A 10-character moment gets one blank and widens its field.
  EXPECT_EQ(tank_row_text(label, 12345678.04, {25, 3000.5, 310}),
            label + " 12345678.0      3001       310        25\r\n");
  EXPECT_EQ(tank_row_text(label, 0.004, {10, 0, 0}), label + "       0.0         0         0        10\r\n");
}

// ---------------------------------------------------------------------------
// Refusals: the calculation never reads a refused value.

TEST(TankCalculation, RefusesWithTheBoxsOwnMessage) {
  struct Case {
    TankInput in;
    const char* box;
  };
  TankInput thin;
  thin.shuichi_T = "99";
  TankInput letter;
  letter.shuichi_Hb = "3.5a";
  TankInput cover;
  cover.shuichi_c = "";
  const Case cases[] = {{thin, "shuichi_T"},
                        {letter, "shuichi_Hb"},
                        {cover, "shuichi_c"},
                        {tank("3", "3", "3.5"), "shuichi_H"},  // water above the wall
                        {tank("3", "3", "3", "50"), "shuichi_h2"},
                        {tank("3", "3", "3", "0.5"), "shuichi_h2"},
                        {tank("20.5", "3", "3"), "shuichi_LB"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    const TankOutcome o = calculate_tank(c.in);
    EXPECT_FALSE(o.calculated());
    EXPECT_TRUE(o.report.empty());
    ASSERT_EQ(o.messages.size(), 1u);
    EXPECT_EQ(o.messages[0].text, tank_rule(c.box).message);
    EXPECT_EQ(o.messages[0].title, tank_rule(c.box).title);
  }
  EXPECT_TRUE(calculate_tank(tank("3", "3", "3", "80")).calculated());
  EXPECT_TRUE(calculate_tank(tank("3", "3", "3", "0")).calculated());
}

TEST(TankCalculation, ListPositionOutsideItsListIsRefused) {
  TankInput in;
  in.list_top = -1;
  EXPECT_FALSE(calculate_tank(in).calculated());
  in = TankInput{};
  in.shuichi_fc = 10;
  EXPECT_FALSE(calculate_tank(in).calculated());
}

}  // namespace
}  // namespace kov::wall
