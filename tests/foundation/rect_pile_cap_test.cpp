// Rectangular cap checks: the worked four-pile example, line counts by step
// type, refusals, statics and symmetry.
//
// Worked example, four piles without steps: b = l = 2.5, b1 = L1 = 0.5,
// H = 1.2, a = hc = 0.4, square d = 0.5, c = 35, D = 2.5, N = 2000,
// Mx = My = 200, Vx = Vy = 50, gamma_o = 1.0, R = 1200, C20 (ft 1.1, fc 10,
// fcm 11), fy 310.
//   s_b = s_l = 1.5; moments 200 + 50 * 2.5 = 325; G = 2.5 * 24 * 2.5 * 2.5
//   = 375; (N + G)/4 = 593.75; Qmax = 593.75 + 2 * 0.5 * 325/1.5 = 810.42,
//   Qmin = 377.08, Qm = 593.75.
//   X face: x = 0.55, h0 = 1.0525, M = 2 (810.42 - 93.75) 0.55 = 788.33 on
//   2.5 m: closed form x = 27.6 mm, As = 2448.3 mm^2 (window +-0.16).
//   Column punching, case 1: x0 = y0 = 0.3, lambda = 0.285, alpha = 1.4844,
//   Fl = 4 (593.75 - 93.75) = 2000, Fm = 2 [1.4844 * 0.7 * 2] * 1.1 * 1052.5
//   = 4812.1.
//   Corner pile: c1 = 0.75, x = 0.3, alpha1 = 0.48/0.4850 = 0.98962,
//   Fl = 810.42 - 93.75 = 716.67, Fm = 2 * 0.98962 * 0.9 * 1.1 * 1052.5 = 2062.3.
//   Shear: a0 = 0.3, lambda 0.285 -> 0.3, beta = 0.2, V = 2 * 716.67 = 1433.3,
//   Fm = 0.2 * 2.5 * 1.0525 * 10 * 1000 = 5262.5.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/pile_cap_check.h"
#include "foundation/pile_cap_report.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/pile_centres.h"
#include "foundation/rect_layout.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

using namespace text;
using std::string;

const PileLayout kRectangularLayouts[] = {
    PileLayout::FourPiles,  PileLayout::FivePiles,    PileLayout::SixPilesRectangular,
    PileLayout::EightPiles, PileLayout::NinePiles,    PileLayout::TwelvePiles,
    PileLayout::FifteenPiles, PileLayout::SixteenPiles};

// Spacings p and q of a layout: the outer lines lie p s_b and q s_l apart.
std::pair<int, int> rect_layout_row(PileLayout layout) {
  const auto row = rect_layout(layout);
  return {row->p, row->q};
}

PileCapInput four_piles() {
  PileCapInput in;
  in.layout = PileLayout::FourPiles;
  in.steps = CapSteps::None;
  in.l = in.b = 2.5f;
  in.b1 = in.L1 = 0.5f;
  in.H = 1.2f;
  in.col_a = in.col_h = 0.4f;
  in.d = 0.5f;
  in.kind = PileKind::Square;
  in.cover = 35;
  in.D = 2.5;
  in.D_text = "2.5";
  in.N = 2000;
  in.Mx = in.My = 200;
  in.Vx = in.Vy = 50;
  in.gamma0 = 1.0;
  in.gamma0_text = "1.0";
  in.R2 = 1200;
  in.R_text = "1000";
  in.fc_position = 1;
  in.fc_text = "C20";
  in.fy = 310;
  in.fy_text = "310";
  in.code = "ZJ4";
  return in;
}

TEST(RectPileCap, WorkedFourPileExample) {
  const PileCapOutcome out = check_pile_cap(four_piles());
  ASSERT_TRUE(out.calculated());
  EXPECT_FLOAT_EQ(out.Cap_G, 375);
  EXPECT_NEAR(out.Qmax, 810.4167, 1e-3);
  EXPECT_NEAR(out.Qmin, 377.0833, 1e-3);
  EXPECT_NEAR(out.Qm, 593.75, 1e-9);
  const string bending_tail = string(kHoLead) + "1.05" + kMomentLead + "788.3" + kMomentUnit +
                              kAsLead + " 2448" + kAsUnit;
  const string shear_tail = string("1.05") + kRectShearMid + " 2" + kRectN1 + " 1433" +
                            kRectShearPass + " 5262" + kKilonewton;
  test::expect_report_lines(
      out.report,
      {" ",
       string(kCodeLead) + "ZJ4" + kRectLabel + " 4" + kRectLabelEnd + kFcLead + "C20" +
           kFyLead + "310" + kGammaLead + "1.0",
       string(kColumnLead) + "0.40" + kTimes + "0.40" + kMetre,
       string(kRectForcesLead) + " 2000" + kThreeForcesMx + "200.0" + kThreeForcesMy + "200.0" +
           kMomentUnitEnd,
       string(kRectShearsLead) + "50.0" + kThreeShearsVy + "50.0" + kKilonewton,
       string(kCapLead) + "2.50" + kTimes + "2.50" + kCapH + "1.20" + kCapD + "2.5" + kMetre,
       string(kSquareLead) + "0.50" + kSquareR + "1000" + kKilonewton,
       string(kCompositeSinglePile) + " 1200" + kKilonewton,
       " ",
       kBearingTitle,
       string(kQmaxLead) + " 810" + kQmaxPass + " 377" + kKilonewton,
       string(kQmLead) + " 593" + kQmPass,
       kBearingPass,
       " ",
       kBendingTitle,
       string(kRectBendXFace) + "0.55" + bending_tail,
       string(kRectBendYFace) + "0.55" + bending_tail,
       " ",
       kPunchingTitle,
       string(kRectPunchWhole) + " 4" + kRectN1 + " 2000" + kRectPassMu + " 4812" + kKilonewton,
       kRectPunchVerdictPass,
       " ",
       kCornerTitle,
       string(kRectCornerFace) + " 716" + kRectPassMu + " 2062" + kKilonewton,
       kRectCornerVerdictPass,
       " ",
       kShearTitle,
       kRectShearXFace + shear_tail,
       kRectShearYFace + shear_tail,
       kShearVerdictPass});
}

// Lines of a report section: those after the title up to the next " ".
std::vector<string> section(const string& report, const char* title) {
  const std::vector<string> lines = test::split_crlf(report);
  std::vector<string> out;
  auto it = std::find(lines.begin(), lines.end(), title);
  if (it == lines.end()) return out;
  for (++it; it != lines.end() && *it != " "; ++it) out.push_back(*it);
  return out;
}

TEST(RectPileCap, LinesByStepType) {
  struct Case {
    CapSteps steps;
    std::size_t bending, punching, corner, shear;  // lines, closing lines included
  };
  // One step: no second-step line anywhere; two steps: every second-step line.
  for (const Case& c : {Case{CapSteps::None, 2, 2, 2, 3}, Case{CapSteps::TwoTiers, 2, 2, 2, 3},
                        Case{CapSteps::ThreeTiers, 4, 3, 3, 5}}) {
    PileCapInput in = four_piles();
    in.layout = PileLayout::NinePiles;
    in.b = in.l = 4.0f;
    in.steps = c.steps;
    in.h1 = 0.5f;
    in.h2 = 0.4f;
    in.b2 = 0.3f;
    in.L2 = 0.3f;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated()) << static_cast<int>(c.steps);
    EXPECT_EQ(section(out.report, kBendingTitle).size(), c.bending);
    EXPECT_EQ(section(out.report, kPunchingTitle).size(), c.punching);
    EXPECT_EQ(section(out.report, kCornerTitle).size(), c.corner);
    EXPECT_EQ(section(out.report, kShearTitle).size(), c.shear);
  }
}

TEST(RectPileCap, RefusalsInOrder) {
  struct Case {
    const char* name;
    void (*change)(PileCapInput&);
    const char* message;  // nullptr: calculated
  };
  const Case cases[] = {
      // 0.3f / 0.2f rounds to 1.5 in single precision; 0.2/0.3 < 0.6667.
      {"b1/L1 = 1.5",
       [](PileCapInput& in) {
         in.b1 = 0.6f;
         in.L1 = 0.4f;
       },
       nullptr},
      {"b1/L1 = 0.3/0.2",
       [](PileCapInput& in) {
         in.d = 0.25f;
         in.b1 = 0.3f;
         in.L1 = 0.2f;
       },
       nullptr},
      {"b1/L1 = 0.2/0.3",
       [](PileCapInput& in) {
         in.d = 0.25f;
         in.b1 = 0.2f;
         in.L1 = 0.3f;
       },
       kRectRatio},
      {"L1 = 0 with b1 > 0", [](PileCapInput& in) { in.L1 = 0; }, kRectRatio},
      {"b1 = L1 = 0",
       [](PileCapInput& in) {
         in.b1 = 0;
         in.L1 = 0;
       },
       kRectEdge},
      {"column as wide as the cap", [](PileCapInput& in) { in.col_a = 2.5f; }, nullptr},
      {"column wider than the cap", [](PileCapInput& in) { in.col_a = 2.6f; }, kRectColumnOutside},
      {"one step, tiers of 0.2",
       [](PileCapInput& in) {
         in.steps = CapSteps::TwoTiers;
         in.H = 0.4f;
         in.h1 = 0.2f;
         in.cover = 35;
       },
       nullptr},  // 0.2 lies above both thresholds; h01 = 0.0525 > 0
      {"one step, second tier empty",
       [](PileCapInput& in) {
         in.steps = CapSteps::TwoTiers;
         in.h1 = 1.2f;
       },
       kRectTierTooLow},
      {"two steps, b2 + L2 < 0.2",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.h1 = 0.5f;
         in.h2 = 0.4f;
         in.b2 = 0.1f;
         in.L2 = 0.05f;
       },
       kRectStepTooSmall},
      {"two steps, b2 + L2 = 0.2",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.h1 = 0.5f;
         in.h2 = 0.4f;
         in.b2 = 0.2f;
         in.L2 = 0;
       },
       nullptr},
      {"two steps, top tier too low",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.h1 = 0.6f;
         in.h2 = 0.5f;
         in.b2 = 0.2f;
       },
       kRectTierTooLow},
      {"column wider than the top tier",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.h1 = 0.5f;
         in.h2 = 0.4f;
         in.b2 = 0.6f;
       },
       kRectColumnOutside},
      // Four piles: s_min = b - 2 b1 = 1.25 = 2.5 d passes, 1.2 is refused.
      {"s_min = 2.5 d", [](PileCapInput& in) { in.b = 2.25f; }, nullptr},
      {"s_min < 2.5 d", [](PileCapInput& in) { in.b = 2.2f; }, kRectSpacing},
      {"edge < 0.8 d",
       [](PileCapInput& in) {
         in.b1 = in.L1 = 0.39f;
       },
       kRectEdge},
      {"h0 < 0",
       [](PileCapInput& in) {
         in.H = 0.2f;
         in.cover = 200;
       },
       kDataError},
      {"one step, bottom tier without depth (h1 0.2, c 100)",
       [](PileCapInput& in) {
         in.steps = CapSteps::TwoTiers;
         in.h1 = 0.2f;
         in.cover = 100;
       },
       kDataError},
      {"Mx not a number", [](PileCapInput& in) { in.Mx = NAN; }, kDataError},
  };
  for (const Case& c : cases) {
    PileCapInput in = four_piles();
    c.change(in);
    const PileCapOutcome out = check_pile_cap(in);
    if (c.message == nullptr) {
      EXPECT_TRUE(out.calculated()) << c.name;
      continue;
    }
    ASSERT_EQ(out.messages.size(), 1u) << c.name;
    EXPECT_FALSE(out.calculated()) << c.name;
    EXPECT_EQ(out.messages[0].text, c.message) << c.name;
    EXPECT_EQ(out.messages[0].title, kTitle) << c.name;
  }
}

}  // namespace
}  // namespace kov::foundation

namespace kov::foundation {
namespace {

// A cap of the layout with both spacings s (m): b1 = L1 = 0.5, d = 0.5.
PileCapInput rect_cap(PileLayout layout, double s) {
  PileCapInput in = four_piles();
  in.layout = layout;
  const auto row = rect_layout_row(layout);
  in.b = static_cast<float>(row.first * s + 1.0);
  in.l = static_cast<float>(row.second * s + 1.0);
  return in;
}

TEST(RectPileCap, StaticsOfEveryLayout) {
  // Linear reactions Q_i = (N + G)/n + Mx' x_i / sum x^2 + My' y_i / sum y^2
  // over the layout's pile centres: their sum, their moments about the
  // column and their extremes under either sign of each moment.
  for (PileLayout layout : kRectangularLayouts) {
    PileCapInput in = rect_cap(layout, 2.0);
    in.Mx = 300;
    in.My = 150;
    in.Vx = 40;
    in.Vy = 80;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated()) << static_cast<int>(layout);
    const std::vector<PileCentre> c = pile_centres(in);
    const double P = double(in.N) + out.Cap_G;
    const double Mx = 300 + 40 * 2.5, My = 150 + 80 * 2.5;
    double sxx = 0, syy = 0;
    for (const PileCentre& p : c) {
      sxx += p.x * p.x;
      syy += p.y * p.y;
    }
    double high = -1e300, low = 1e300, sum = 0, mx = 0, my = 0;
    for (double sx : {-1.0, 1.0}) {
      for (double sy : {-1.0, 1.0}) {
        for (const PileCentre& p : c) {
          const double q = P / c.size() + sx * Mx * p.x / sxx + sy * My * p.y / syy;
          high = std::max(high, q);
          low = std::min(low, q);
          if (sx > 0 && sy > 0) {
            sum += q;
            mx += q * p.x;
            my += q * p.y;
          }
        }
      }
    }
    EXPECT_NEAR(sum, P, 1e-6 * P);
    EXPECT_NEAR(mx, Mx, 1e-6 * P);
    EXPECT_NEAR(my, My, 1e-6 * P);
    EXPECT_NEAR(out.Qmax, high, 1e-5 * P) << static_cast<int>(layout);
    EXPECT_NEAR(out.Qmin, low, 1e-5 * P) << static_cast<int>(layout);
  }
}

TEST(RectPileCap, SquareLayoutsPrintTheSameNumbersBothWays) {
  for (PileLayout layout : {PileLayout::FourPiles, PileLayout::NinePiles, PileLayout::SixteenPiles}) {
    for (CapSteps steps : {CapSteps::None, CapSteps::ThreeTiers}) {
      PileCapInput in = rect_cap(layout, 1.6);
      in.steps = steps;
      in.h1 = 0.5f;
      in.h2 = 0.4f;
      in.b2 = in.L2 = 0.3f;
      const PileCapOutcome out = check_pile_cap(in);
      ASSERT_TRUE(out.calculated());
      const std::vector<string> bending = section(out.report, kBendingTitle);
      const std::vector<string> shear = section(out.report, kShearTitle);
      const std::size_t half = (bending.size()) / 2;
      ASSERT_EQ(bending.size() % 2, 0u);
      for (std::size_t i = 0; i < half; ++i) {
        // The openings differ only in X/Y (and x/y); the rest must agree.
        EXPECT_EQ(bending[i].substr(string(kRectBendXFace).size()),
                  bending[i + half].substr(string(kRectBendYFace).size()));
        EXPECT_EQ(shear[i].substr(string(kRectShearXFace).size()),
                  shear[i + half].substr(string(kRectShearYFace).size()));
      }
    }
  }
}

}  // namespace
}  // namespace kov::foundation

namespace kov::foundation {
namespace {

TEST(RectPileCap, SteppedShearAreasIntegrateTheTierDepths) {
  // Four piles, b = l = 3.0, b1 = L1 = 0.5, two steps b2 = L2 = 0.5,
  // h1 = 0.5, h2 = 0.4, H = 1.2, c = 37.5: h01 = 0.35, h02 = 0.75, h0 = 1.05.
  // A section across the cap at distance t from its centre line cuts the
  // tiers; its area is the integral of the depth of the tier above each
  // point of the section.
  PileCapInput in = four_piles();
  in.b = in.l = 3.0f;
  in.steps = CapSteps::ThreeTiers;
  in.h1 = 0.5f;
  in.h2 = 0.4f;
  in.b2 = in.L2 = 0.5f;
  in.cover = 37.5;
  const PileCapOutcome out = check_pile_cap(in);
  ASSERT_TRUE(out.calculated());
  auto depth_at = [](double y, bool top_tier_counts) {
    const double from_edge = 1.5 - std::fabs(y);
    if (from_edge <= 0.5) return 0.35;
    if (from_edge <= 1.0 || !top_tier_counts) return 0.75;
    return 1.05;
  };
  auto area = [&](bool top_tier_counts) {
    const int steps = 300000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) sum += depth_at(-1.5 + (i + 0.5) * 3.0 / steps, top_tier_counts);
    return sum * 3.0 / steps;
  };
  auto beta = [](double lambda) {
    lambda = std::clamp(lambda, 0.3, 3.0);
    return lambda < 1.4 ? 0.12 / (lambda + 0.3) : 0.2 / (lambda + 1.5);
  };
  // Column face: a0 = 1.5 - 0.5 - 0.25 - 0.2 = 0.55 over h0 = 1.05; the
  // section cuts all three tiers (area 2.15).
  const double face = beta(0.55 / 1.05) * area(true) * 10 * 1000;
  // Second step: a0 = b2 - d/2 = 0.25 over h02 = 0.75; the section lies
  // outside the top tier (area (3.0 - 1.0) 0.75 + 1.0 * 0.35 = 1.85).
  const double step = beta(0.25 / 0.75) * area(false) * 10 * 1000;
  EXPECT_NEAR(area(false), 1.85, 1e-4);
  const std::vector<string> shear = section(out.report, kShearTitle);
  ASSERT_EQ(shear.size(), 5u);
  for (int i : {0, 2}) {
    EXPECT_NE(shear[i].find(string(kRectShearPass) + S(face) + kKilonewton), string::npos) << shear[i];
    EXPECT_NE(shear[i + 1].find(string(kRectShearPass) + S(step) + kKilonewton), string::npos)
        << shear[i + 1];
  }
}

}  // namespace
}  // namespace kov::foundation

namespace kov::foundation {
namespace {

TEST(RectPileCap, ReportedCasesOfThePunchingAndShearRoutines) {
  // Worked four-pile cap with a 2.2 x 1.6 column: no pile beyond the cone
  // (x0 = -0.6, y0 = -0.3, ex and ey < 0): the case-4 sentence; both corner
  // piles within the column; across a0 = -0.6 < -d: skipped; along
  // a0 = -0.3: V = 2 * 716.67 * 0.2/0.5 = 573.3 against Fm = 0.2 * 2.5 *
  // 1.0525 * 10000 = 5262.5 (lambda raised to 0.3).
  {
    PileCapInput in = four_piles();
    in.col_a = 2.2f;
    in.col_h = 1.6f;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated());
    EXPECT_EQ(section(out.report, kPunchingTitle),
              (std::vector<string>{string(kRectPunchNoneLead) + kRectPunchNone,
                                   kRectPunchVerdictPass}));
    EXPECT_EQ(section(out.report, kCornerTitle),
              (std::vector<string>{kRectCornerInside, kRectCornerVerdictPass}));
    EXPECT_EQ(section(out.report, kShearTitle),
              (std::vector<string>{kRectShearXFaceSkip,
                                   string(kRectShearYFace) + "1.05" + kRectShearPartMid + " 573" +
                                       kRectShearPartPass + " 5262" + kKilonewton,
                                   kShearVerdictPass}));
  }
  // Sixteen piles, b = l = 4.5, b1 = L1 = 0.5, d = 0.4 (s = 7/6 m), column
  // 0.6, H = 1.1475 (h0 = 1.0): x0 = 1.25 > h0 (alpha 0.6), outer ring
  // Fm = 2 [0.6 (0.6 + 1.0) 2] 1100 = 4224 for 12 q; the second line at
  // x1 = 0.083 (alpha 1.8): Fm2 = 2 [1.8 (0.6 + 0.083) 2] 1100 = 5412 for
  // 16 q, a larger ratio: the second cone governs with 16 piles.
  {
    PileCapInput in = four_piles();
    in.layout = PileLayout::SixteenPiles;
    in.b = in.l = 4.5f;
    in.d = 0.4f;
    in.col_a = in.col_h = 0.6f;
    in.H = 1.1475f;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated());
    const std::vector<string> punching = section(out.report, kPunchingTitle);
    ASSERT_EQ(punching.size(), 2u);
    EXPECT_EQ(punching[0].rfind(string(kRectPunchWhole) + " 16" + kRectN1, 0), 0u) << punching[0];
    EXPECT_NE(punching[0].find(string(" 5412") + kKilonewton), string::npos) << punching[0];
  }
  // Eight piles, b = 6.0, l = 3.5 (s_b = s_l = 1.25), b1 = L1 = 0.5,
  // d = 0.5, column 0.5 x 2.2, no moments: y0 = -0.1, x0 = 2.0, the second
  // line 1.25 in at x1 = 0.75: case 3 with its single added pile (3 piles),
  // since Fm2/Fm = alpha(0.75)/0.6 = 1.315 < (2q + q)/(2q) = 1.5.  The
  // shear across counts the 2 outer piles and the 1 pile of the second
  // line (a0 = 2.0 > 1.25).
  {
    PileCapInput in = four_piles();
    in.layout = PileLayout::EightPiles;
    in.b = 6.0f;
    in.l = 3.5f;
    in.col_a = 0.5f;
    in.col_h = 2.2f;
    in.Mx = in.My = in.Vx = in.Vy = 0;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated());
    const std::vector<string> punching = section(out.report, kPunchingTitle);
    ASSERT_EQ(punching.size(), 2u);
    EXPECT_EQ(punching[0].rfind(string(kRectPunchSides) + " 3" + kRectN1, 0), 0u) << punching[0];
    const std::vector<string> shear = section(out.report, kShearTitle);
    ASSERT_EQ(shear.size(), 3u);
    EXPECT_EQ(shear[0].rfind(string(kRectShearXFace) + "1.05" + kRectShearMid + " 3" + kRectN1, 0),
              0u)
        << shear[0];
  }
}

}  // namespace
}  // namespace kov::foundation

namespace kov::foundation {
namespace {

TEST(RectPileCap, TwoStepReportWorkedByHand) {
  // Four piles, b = l = 3.0, b1 = L1 = 0.5, b2 = L2 = 0.5, h1 = 0.5,
  // h2 = 0.4, H = 1.2, c = 37.5 (h0 = 1.05, h02 = 0.75, h01 = 0.35), square
  // d = 0.5, column 0.4, N = 2000, moments 200 + 50 * 2.5 = 325, D = 2.5,
  // C20, gamma_o 1.0.
  //   G = 2.5 * 24 * 9 = 540, s = 2.0: Qmax = 635 + 2 * 0.5 * 325/2 = 797.5,
  //   Qmin = 472.5, Qnet = 797.5 - 135 = 662.5, q = 500.
  //   Bending: face x = 0.8, M = 2 * 662.5 * 0.8 = 1060 on the top tier's
  //   1.0 m (As = 3412.8); step x = 0.5, M = 662.5 on 2.0 m at h02.
  //   Punching: column x0 = 0.55, alpha = 0.72/0.7238 = 0.99474,
  //   Fm = 4 * 0.99474 * 0.95 * 1.1 * 1050 = 4365.9; top tier (1.0 x 1.0)
  //   x0 = 0.25 at h02: alpha 1.35, Fm = 4 * 1.35 * 1.25 * 1.1 * 750 = 5568.75.
  //   Corner piles: column x = 0.55, alpha1 = 0.66316,
  //   Lh(0.75, 1.30) = 0.35 * 1.0/2 + 0.75 * 0.75/2 + 1.05 * 0.3/2 = 0.61375,
  //   Fm = 2 * 0.66316 * 0.61375 * 1100 = 895.4; top tier x = 0.25,
  //   alpha1 = 0.9, Lh(0.75, 1.0) = 0.45625, Fm = 903.4.
  //   Shear: face a0 = 0.55, beta = 0.12/0.8238, A = 1.0 * 1.05 + 1.0 * 0.75
  //   + 1.0 * 0.35 = 2.15, Fm = 3131.8; step a0 = 0.25, beta = 0.12/0.6333,
  //   A = 2.0 * 0.75 + 1.0 * 0.35 = 1.85, Fm = 3505.3; V = 2 * 662.5 = 1325.
  PileCapInput in = four_piles();
  in.b = in.l = 3.0f;
  in.steps = CapSteps::ThreeTiers;
  in.h1 = 0.5f;
  in.h2 = 0.4f;
  in.b2 = in.L2 = 0.5f;
  in.cover = 37.5;
  const PileCapOutcome out = check_pile_cap(in);
  ASSERT_TRUE(out.calculated());
  std::vector<string> lines = test::split_crlf(out.report);
  ASSERT_EQ(lines.size(), 38u);
  // The step sections' areas (2930.1 mm^2) lie within the search window of
  // a whole mm^2: those lines are checked up to the area.
  const string x_step = string(kRectBendXStep) + "0.50" + kHoLead + "0.75" + kMomentLead +
                        "662.5" + kMomentUnit + kAsLead;
  const string y_step = string(kRectBendYStep) + "0.50" + kHoLead + "0.75" + kMomentLead +
                        "662.5" + kMomentUnit + kAsLead;
  EXPECT_EQ(lines[18].rfind(x_step, 0), 0u) << lines[18];
  EXPECT_EQ(lines[20].rfind(y_step, 0), 0u) << lines[20];
  lines[18] = x_step;
  lines[20] = y_step;
  const string face_tail = string(kHoLead) + "1.05" + kMomentLead + "1060.0" + kMomentUnit +
                           kAsLead + " 3412" + kAsUnit;
  const string shear_face = string("1.05") + kRectShearMid + " 2" + kRectN1 + " 1325" +
                            kRectShearPass + " 3131" + kKilonewton;
  const string shear_step = string("0.75") + kRectShearMid + " 2" + kRectN1 + " 1325" +
                            kRectShearPass + " 3505" + kKilonewton;
  const std::vector<string> expected = {
      " ",
      string(kCodeLead) + "ZJ4" + kRectLabel + " 4" + kRectLabelEnd + kFcLead + "C20" + kFyLead +
          "310" + kGammaLead + "1.0",
      string(kColumnLead) + "0.40" + kTimes + "0.40" + kMetre,
      string(kRectForcesLead) + " 2000" + kThreeForcesMx + "200.0" + kThreeForcesMy + "200.0" +
          kMomentUnitEnd,
      string(kRectShearsLead) + "50.0" + kThreeShearsVy + "50.0" + kKilonewton,
      string(kCapLead) + "3.00" + kTimes + "3.00" + kCapH + "1.20" + kCapD + "2.5" + kMetre,
      string(kRectTier1Lead) + "0.50" + kTimes + "0.50" + kTimes + "0.50" + kMetre,
      string(kRectTier2Lead) + "0.50" + kTimes + "0.50" + kTimes + "0.40" + kMetre,
      string(kSquareLead) + "0.50" + kSquareR + "1000" + kKilonewton,
      string(kCompositeSinglePile) + " 1200" + kKilonewton,
      " ",
      kBearingTitle,
      string(kQmaxLead) + " 797" + kQmaxPass + " 472" + kKilonewton,
      string(kQmLead) + " 635" + kQmPass,
      kBearingPass,
      " ",
      kBendingTitle,
      string(kRectBendXFace) + "0.80" + face_tail,
      x_step,
      string(kRectBendYFace) + "0.80" + face_tail,
      y_step,
      " ",
      kPunchingTitle,
      string(kRectPunchWhole) + " 4" + kRectN1 + " 2000" + kRectPassMu + " 4365" + kKilonewton,
      string(kRectStepWhole) + " 4" + kRectN1 + " 2000" + kRectPassMu + " 5568" + kKilonewton,
      kRectPunchVerdictPass,
      " ",
      kCornerTitle,
      string(kRectCornerFace) + " 662" + kRectPassMu + " 895" + kKilonewton,
      string(kRectCornerStep) + " 662" + kRectPassMu + " 903" + kKilonewton,
      kRectCornerVerdictPass,
      " ",
      kShearTitle,
      kRectShearXFace + shear_face,
      kRectShearXStep + shear_step,
      kRectShearYFace + shear_face,
      kRectShearYStep + shear_step,
      kShearVerdictPass};
  string rebuilt;
  for (const string& l : lines) rebuilt += l + "\r\n";
  test::expect_report_lines(rebuilt, expected);
}

}  // namespace
}  // namespace kov::foundation
