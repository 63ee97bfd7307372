// Hexagonal cap checks: the worked six-pile example, six against seven
// piles, refusals and statics.
//
// Worked example, one tier, six pipe piles: d = 0.5 (0.4 after the pipe
// factor), b = 1.5, b1 = 0.5, H = 1.2, a = hc = 0.4, N = 2000, Mx = 200,
// Vx = 50, My = Vy = 0, D = 2.5, c = 35, C20 (ft 1.1, fc 10, fcm 11),
// gamma_o = 1.0, R = 1200.
//   Bc = 1.5 + 1/sqrt 3 = 2.0774, G = 24 * 2.5 * sqrt(27)/2 * Bc^2 = 672.70
//   Mx' = 325; Qm = 2672.70/6 = 445.45, Qmax = Qm + 325/(2 sqrt 3 * 1.5)
//   = 508.00, Qmin = 382.90; Qnet = 508.00 - 112.12 = 395.88; h0 = 1.0525
//   X face: x = 1.2990 - 0.2 = 1.0990, M = 2 * 395.88 * 1.0990 = 870.17 on
//     1.5 m: closed form As = 2733.7 mm^2 (window +-0.16)
//   Y face: y = 1.3, M = 395.88 * 1.3 + 2 * 395.88 * 0.55 = 950.11 on
//     sqrt(3) 1.5 m
//   Punching, case 1: Fl = 6 q = 6 * 2000/6 = 2000; x = 1.2990 - 0.2 - 0.2
//     = 0.8990, y = 1.5 - 0.4 = 1.1 > h0: Fm = 2 [alpha_x (0.4 + 1.0525)
//     + 0.6 (0.4 + 0.8990)] * 1.1 * 1052.5 = 4101.8
//   Corner pile: Fl = 395.88, Fm = 1768.2 (c7 = 0.3887, x1 = 0.75 - 0.1
//     + 0.2887 - 0.3887 = 0.55, x2 = 0.5345; 2 min(alpha Lh) * 1100)
//   Shear X: as = 0.8990, beta = 0.10397, A = (3 - 0.2309) 1.0525
//     + 1.1547 * 1.0525 = 4.1298, Fm = 4293.7, V = 2 * 395.88 = 791.8
//   Shear Y: as = 1.1 >= b/2, beta = 0.08921, A = (2.5981 + 1) 1.0525
//     = 3.7870, Fm = 3378.4, V = 3 * 395.88 = 1187.6
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/pile_cap_check.h"
#include "foundation/pile_cap_report.h"
#include "foundation/pile_cap_texts.h"
#include "foundation/pile_centres.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

using namespace text;
using std::string;

PileCapInput six_piles() {
  PileCapInput in;
  in.layout = PileLayout::SixPilesHexagonal;
  in.steps = CapSteps::None;
  in.b = 1.5f;
  in.b1 = 0.5f;
  in.l = 0;
  in.L1 = 0;
  in.H = 1.2f;
  in.col_a = in.col_h = 0.4f;
  in.d = 0.5f;
  in.kind = PileKind::Pipe;
  in.N = 2000;
  in.Mx = 200;
  in.Vx = 50;
  in.My = 0;
  in.Vy = 0;
  in.D = 2.5;
  in.D_text = "2.5";
  in.cover = 35;
  in.gamma0 = 1.0;
  in.gamma0_text = "1.0";
  in.R2 = 1200;
  in.R_text = "1000";
  in.fc_position = 1;
  in.fc_text = "C20";
  in.fy = 310;
  in.fy_text = "310";
  in.code = "ZJ6";
  return in;
}

TEST(HexPileCap, WorkedSixPileExample) {
  const PileCapOutcome out = check_pile_cap(six_piles());
  ASSERT_TRUE(out.calculated());
  EXPECT_NEAR(out.Cap_G, 672.70, 0.01);
  EXPECT_NEAR(out.Qmax, 508.00, 0.01);
  EXPECT_NEAR(out.Qmin, 382.90, 0.01);
  EXPECT_NEAR(out.Qm, 445.45, 0.01);
  std::vector<string> lines = test::split_crlf(out.report);
  ASSERT_EQ(lines.size(), 30u);
  // The Y face's area lies within the search window of a whole mm^2; its
  // line is checked up to the area.
  const string y_face = string(kRectBendYFace) + "1.30" + kHoLead + "1.05" + kMomentLead +
                        "950.1" + kMomentUnit + kAsLead;
  EXPECT_EQ(lines[16].rfind(y_face, 0), 0u) << lines[16];
  lines[16] = y_face;
  test::expect_report_lines(
      [&] {
        string s;
        for (const string& l : lines) s += l + "\r\n";
        return s;
      }(),
      {" ",
       string(kCodeLead) + "ZJ6" + kHexSixLabel + kFcLead + "C20" + kFyLead + "310" +
           kHexGammaLead + "1.0",
       string(kColumnLead) + "0.40" + kTimes + "0.40" + kMetre,
       string(kThreeForcesLead) + " 2000" + kThreeForcesMx + "200.0" + kThreeForcesMy + "0.0" +
           kMomentUnitEnd,
       string(kHexShearsLead) + "50.0" + kThreeShearsVy + "0.0" + kKilonewton,
       string(kHexCapLead) + "2.08" + kCapH + "1.20" + kCapD + "2.5" + kMetre,
       string(kThreePipeLead) + "0.50" + kSquareR + "1000" + kKilonewton,
       string(kCompositeSinglePile) + " 1200" + kKilonewton,
       " ",
       kBearingTitle,
       string(kQmaxLead) + " 507" + kQmaxPass + " 382" + kKilonewton,
       string(kQmLead) + " 445" + kQmPass,
       kBearingPass,
       " ",
       kBendingTitle,
       string(kRectBendXFace) + "1.10" + kHoLead + "1.05" + kMomentLead + "870.2" + kMomentUnit +
           kAsLead + " 2733" + kAsUnit,
       y_face,
       " ",
       kPunchingTitle,
       string(kHexPunchWhole) + " 2000" + kRectPassMu + " 4101" + kKilonewton,
       kPunchingPass,
       " ",
       kCornerTitle,
       string(kRectCornerFace) + " 395" + kRectPassMu + " 1768" + kKilonewton,
       kRectCornerVerdictPass,
       " ",
       kShearTitle,
       string(kRectShearXFace) + "1.05" + kHexShearXMid + " 791" + kRectShearPass + " 4293" +
           kKilonewton,
       string(kRectShearYFace) + "1.05" + kRectShearPartMid + " 1187" + kRectShearPass + " 3378" +
           kKilonewton,
       kShearVerdictPass});
}

TEST(HexPileCap, SixAndSevenPilesDifferOnlyThroughN) {
  // Seven piles: Qm = 2672.70/7 = 381.81, Qmax = 444.36, Qmin = 319.27;
  // the capacities are those of the six-pile cap.
  PileCapInput in = six_piles();
  in.layout = PileLayout::SevenPiles;
  const PileCapOutcome seven = check_pile_cap(in);
  const PileCapOutcome six = check_pile_cap(six_piles());
  ASSERT_TRUE(seven.calculated());
  EXPECT_NEAR(seven.Qmax, 444.36, 0.01);
  EXPECT_NEAR(seven.Qmin, 319.27, 0.01);
  EXPECT_NEAR(seven.Qm, 381.81, 0.01);
  EXPECT_FLOAT_EQ(seven.Cap_G, six.Cap_G);
  const std::vector<string> a = test::split_crlf(six.report);
  const std::vector<string> b = test::split_crlf(seven.report);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(b[1], string(kCodeLead) + "ZJ6" + kHexSevenLabel + kFcLead + "C20" + kFyLead + "310" +
                      kHexGammaLead + "1.0");
  // Every capacity (the number after the last "=") is unchanged.
  for (std::size_t i : {19u, 23u, 27u, 28u}) {
    EXPECT_EQ(a[i].substr(a[i].rfind('=')), b[i].substr(b[i].rfind('='))) << i;
  }
}

TEST(HexPileCap, StaticsBoundTheLinearReactions) {
  // With one moment the corner-pile formula is the linear extreme; with
  // both moments at once it adds both maxima, a bound from outside.
  for (PileLayout layout : {PileLayout::SixPilesHexagonal, PileLayout::SevenPiles}) {
    for (float My : {0.0f, 180.0f}) {
      PileCapInput in = six_piles();
      in.layout = layout;
      in.My = My;
      in.Vy = 20;
      const PileCapOutcome out = check_pile_cap(in);
      ASSERT_TRUE(out.calculated());
      const std::vector<PileCentre> c = pile_centres(in);
      const double P = double(in.N) + out.Cap_G;
      const double Mx = 200 + 50 * 2.5, Myr = My + 20 * 2.5;
      double sxx = 0, syy = 0, high = -1e300, low = 1e300, sum = 0, mx = 0, my = 0;
      for (const PileCentre& p : c) {
        sxx += p.x * p.x;
        syy += p.y * p.y;
      }
      EXPECT_NEAR(sxx, 3 * 1.5 * 1.5, 1e-6);
      EXPECT_NEAR(syy, 3 * 1.5 * 1.5, 1e-6);
      for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0}) {
          for (const PileCentre& p : c) {
            const double q = P / c.size() + sx * Mx * p.x / sxx + sy * Myr * p.y / syy;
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
      EXPECT_NEAR(my, Myr, 1e-6 * P);
      EXPECT_GE(out.Qmax, high - 1e-6 * P);
      EXPECT_LE(out.Qmin, low + 1e-6 * P);
    }
  }
  // Mx alone: the bound is the extreme itself.
  PileCapInput in = six_piles();
  const PileCapOutcome out = check_pile_cap(in);
  const std::vector<PileCentre> c = pile_centres(in);
  double high = -1e300;
  for (const PileCentre& p : c) {
    high = std::max(high, (2000.0 + out.Cap_G) / 6 + 325 * p.x / (3 * 1.5 * 1.5));
  }
  EXPECT_NEAR(out.Qmax, high, 1e-3);
}

TEST(HexPileCap, RefusalsInOrder) {
  struct Case {
    const char* name;
    void (*change)(PileCapInput&);
    const char* message;  // nullptr: calculated
  };
  const Case cases[] = {
      {"b = 2.5 d", [](PileCapInput& in) { in.b = 1.25f; }, nullptr},
      {"b < 2.5 d", [](PileCapInput& in) { in.b = 1.24f; }, kHexSpacing},
      // The pipe pile's typed diameter counts (2.5 * 0.4 = 1.0 would pass).
      {"pipe pile, b = 1.1", [](PileCapInput& in) { in.b = 1.1f; }, kHexSpacing},
      {"b1 = 0.8 d", [](PileCapInput& in) { in.b1 = 0.4f; }, nullptr},
      {"b1 < 0.8 d", [](PileCapInput& in) { in.b1 = 0.39f; }, kHexEdge},
      {"two tiers of 0.2",
       [](PileCapInput& in) {
         in.steps = CapSteps::TwoTiers;
         in.h1 = 0.2f;
         in.H = 0.4f;
       },
       nullptr},
      {"two tiers, H = 0.39",
       [](PileCapInput& in) {
         in.steps = CapSteps::TwoTiers;
         in.h1 = 0.2f;
         in.H = 0.39f;
       },
       kHexTwoTierLow},
      {"three tiers, b2 < 0.2",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.h1 = in.h2 = 0.4f;
         in.b2 = 0.19f;
       },
       kHexStepTooSmall},
      {"three tiers, typed 0.2 everywhere",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.H = 0.6f;
         in.h1 = in.h2 = 0.2f;
         in.b2 = 0.2f;
       },
       nullptr},
      {"three tiers, top tier 0.19",
       [](PileCapInput& in) {
         in.steps = CapSteps::ThreeTiers;
         in.H = 0.59f;
         in.h1 = in.h2 = 0.2f;
         in.b2 = 0.2f;
       },
       kHexTierTooLow},
      // One tier, b = 1.5, b1 = 0.5 (Bc = 2.077), a = 2.5: hc up to about
      // 2.71 fits; 3.0 does not.
      {"column fits",
       [](PileCapInput& in) {
         in.col_a = 2.5f;
         in.col_h = 2.7f;
       },
       nullptr},
      {"column too long",
       [](PileCapInput& in) {
         in.col_a = 2.5f;
         in.col_h = 3.0f;
       },
       kHexColumnOutside},
      // Three tiers with b2 = 0.5: Rt = 0.923, Rt sqrt(3)/2 = 0.80 < 1.25.
      {"column wider than the top tier",
       [](PileCapInput& in) {
         in.col_a = 2.5f;
         in.col_h = 0.4f;
         in.steps = CapSteps::ThreeTiers;
         in.h1 = in.h2 = 0.4f;
         in.b2 = 0.5f;
       },
       kHexColumnOutside},
      {"h0 < 0",
       [](PileCapInput& in) {
         in.H = 0.2f;
         in.cover = 200;
       },
       kDataError},
      {"bottom tier without depth",
       [](PileCapInput& in) {
         in.steps = CapSteps::TwoTiers;
         in.h1 = 0.2f;
         in.cover = 100;
       },
       kDataError},
      {"infinite N", [](PileCapInput& in) { in.N = INFINITY; }, kDataError},
  };
  for (const Case& c : cases) {
    PileCapInput in = six_piles();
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

// Is (x, y) inside the regular hexagon of circumradius R with two corners
// on the y axis?  Cross products with its edges, corners counter-clockwise.
bool inside_hexagon(double x, double y, double R) {
  const double c = std::sqrt(3.0) / 2 * R;
  const double px[6] = {0, -c, -c, 0, c, c};
  const double py[6] = {R, R / 2, -R / 2, -R, -R / 2, R / 2};
  for (int i = 0; i < 6; ++i) {
    const int j = (i + 1) % 6;
    if ((px[j] - px[i]) * (y - py[i]) - (py[j] - py[i]) * (x - px[i]) < -1e-12) return false;
  }
  return true;
}

// Area of a vertical section through the stepped cap: along the section
// line, each point counts the effective depth of the highest tier above it.
double section_area(bool across, double offset, const double radius[3], const double depth[3]) {
  const int steps = 200000;
  const double reach = radius[0] * 1.01;
  double sum = 0;
  for (int i = 0; i < steps; ++i) {
    const double t = -reach + (i + 0.5) * 2 * reach / steps;
    const double x = across ? offset : t;
    const double y = across ? t : offset;
    for (int tier = 2; tier >= 0; --tier) {
      if (inside_hexagon(x, y, radius[tier])) {
        sum += depth[tier];
        break;
      }
    }
  }
  return sum * 2 * reach / steps;
}

double beta_of(double lambda) {
  lambda = std::clamp(lambda, 0.3, 3.0);
  return lambda < 1.4 ? 0.12 / (lambda + 0.3) : 0.2 / (lambda + 1.5);
}

TEST(HexPileCap, ThreeTierReportWorkedByHand) {
  // The worked example's cap on three tiers: h1 = 0.5, h2 = 0.4, b2 = 0.3.
  //   h0 = 1.0525, h0s = 0.7525, h01 = 0.3525; Qnet = 395.88 as before.
  //   Bending: X step x = b2 = 0.3, M = 2 * 395.88 * 0.3 = 237.5 on 1.5 m
  //   at h0s (As = 1031.5); Y top-tier corner y = 2 * 0.3/sqrt 3 = 0.346,
  //   M = 395.88 * 0.346 = 137.1 on 1.5 m (As = 592.3).
  //   Top-tier punching: a1 = b1 + b2 = 0.8, a0 = 0.1, alpha = 0.72/0.3329
  //   = 2.163 -> 6 * 2.163 * 1.1 * 752.5 [1.5 + 2 (0.5 - 0.8 + 0.05)/sqrt 3]
  //   = 10828.9 for 6 q = 2000.
  //   Corner piles: Lh over the tier depths; column 1152.9, top tier 935.3.
  //   Shear across the top tier: as = 0.1, beta 0.2,
  //   A = 4 * 0.5/sqrt 3 * 0.3525 + (1.5 + 0.2) 0.7525 = 1.6863 (2 b2/3 with
  //   a plain 3, as the program has it), Fm = 3372.6; along the top-tier corner:
  //   as = 0.146, A = (2.598 - 1.0) 0.7525 + 0.3525 = 1.5551, Fm = 3110.1.
  PileCapInput in = six_piles();
  in.steps = CapSteps::ThreeTiers;
  in.h1 = 0.5f;
  in.h2 = 0.4f;
  in.b2 = 0.3f;
  const PileCapOutcome out = check_pile_cap(in);
  ASSERT_TRUE(out.calculated());
  std::vector<string> lines = test::split_crlf(out.report);
  ASSERT_EQ(lines.size(), 38u);
  // Column-face shear areas: the chords of the three tier hexagons
  // (radii Bc, b, b - 2 b2/sqrt 3) times their depths.
  const double r3 = std::sqrt(3.0);
  const double radius[3] = {1.5 + 1.0 / r3, 1.5, 1.5 - 0.6 / r3};
  const double depth[3] = {0.3525, 0.7525, 1.0525};
  const double across = section_area(true, 0.2, radius, depth);   // x = a/2
  const double along = section_area(false, 0.2, radius, depth);   // y = hc/2
  const double Fm_x = beta_of(0.899 / 1.0525) * 10 * across * 1000;
  const double Fm_y = beta_of(1.1 / 1.0525) * 10 * along * 1000;
  EXPECT_NEAR(across, 3.1136, 1e-3);
  EXPECT_NEAR(along, 2.9070, 1e-3);
  const string y_face = string(kRectBendYFace) + "1.30" + kHoLead + "1.05" + kMomentLead +
                        "950.1" + kMomentUnit + kAsLead;
  EXPECT_EQ(lines[19].rfind(y_face, 0), 0u) << lines[19];
  lines[19] = y_face;
  const std::vector<string> expected = {
      " ",
      string(kCodeLead) + "ZJ6" + kHexSixLabel + kFcLead + "C20" + kFyLead + "310" +
          kHexGammaLead + "1.0",
      string(kColumnLead) + "0.40" + kTimes + "0.40" + kMetre,
      string(kThreeForcesLead) + " 2000" + kThreeForcesMx + "200.0" + kThreeForcesMy + "0.0" +
          kMomentUnitEnd,
      string(kHexShearsLead) + "50.0" + kThreeShearsVy + "0.0" + kKilonewton,
      string(kHexCapLead) + "2.08" + kCapH + "1.20" + kCapD + "2.5" + kMetre,
      string(kHexTier1Lead) + "0.50" + kTimes + "0.50" + kMetre,
      string(kHexTier2Lead) + "0.30" + kTimes + "0.40" + kMetre,
      string(kThreePipeLead) + "0.50" + kSquareR + "1000" + kKilonewton,
      string(kCompositeSinglePile) + " 1200" + kKilonewton,
      " ",
      kBearingTitle,
      string(kQmaxLead) + " 507" + kQmaxPass + " 382" + kKilonewton,
      string(kQmLead) + " 445" + kQmPass,
      kBearingPass,
      " ",
      kBendingTitle,
      string(kRectBendXFace) + "1.10" + kHoLead + "1.05" + kMomentLead + "870.2" + kMomentUnit +
          kAsLead + " 2733" + kAsUnit,
      string(kRectBendXStep) + "0.30" + kHoLead + "0.75" + kMomentLead + "237.5" + kMomentUnit +
          kAsLead + " 1031" + kAsUnit,
      y_face,
      string(kRectBendYStep) + "0.35" + kHoLead + "0.75" + kMomentLead + "137.1" + kMomentUnit +
          kAsLead + " 592" + kAsUnit,
      " ",
      kPunchingTitle,
      string(kHexPunchWhole) + " 2000" + kRectPassMu + " 4101" + kKilonewton,
      string(kHexStepWhole) + " 2000" + kRectPassMu + " 10828" + kKilonewton,
      kPunchingPass,
      " ",
      kCornerTitle,
      string(kRectCornerFace) + " 395" + kRectPassMu + " 1152" + kKilonewton,
      string(kRectCornerStep) + " 395" + kRectPassMu + " 935" + kKilonewton,
      kRectCornerVerdictPass,
      " ",
      kShearTitle,
      string(kRectShearXFace) + "1.05" + kHexShearXMid + " 791" + kRectShearPass + S(Fm_x) +
          kKilonewton,
      string(kRectShearXStep) + "0.75" + kHexShearXMid + " 791" + kRectShearPass + " 3372" +
          kKilonewton,
      string(kRectShearYFace) + "1.05" + kRectShearPartMid + " 1187" + kRectShearPass + S(Fm_y) +
          kKilonewton,
      string(kRectShearYStep) + "0.75" + kRectShearPartMid + " 395" + kRectShearPass + " 3110" +
          kKilonewton,
      kShearVerdictPass};
  string rebuilt;
  for (const string& l : lines) rebuilt += l + "\r\n";
  test::expect_report_lines(rebuilt, expected);
}

}  // namespace
}  // namespace kov::foundation

namespace kov::foundation {
namespace {

// Lines of a report section: those after the title up to the next " ".
std::vector<string> section_lines(const string& report, const char* title) {
  const std::vector<string> lines = test::split_crlf(report);
  std::vector<string> out;
  auto it = std::find(lines.begin(), lines.end(), title);
  if (it == lines.end()) return out;
  for (++it; it != lines.end() && *it != " "; ++it) out.push_back(*it);
  return out;
}

// The shear area is a single-precision value, like beta, Fm and V: the
// capacity is formed from the stored area.  Seven piles, two tiers,
// b = 3.12, b1 = 0.97, H = 1.64, h1 = 0.4, c = 35, hc = 1.18, pipe 0.6
// (0.48 after the factor), C20 (fc 10):
//   h0 = 1.64 - 0.1475 = 1.4925, h01 = 0.4 - 0.1475 = 0.2525
//   Y face: as = 3.12 - 0.59 - 0.24 = 2.29, lambda = 2.29/1.4925 = 1.5343,
//   beta = 0.2/3.0343 = 0.0659122
//   A = sqrt(3) 3.12 * 1.4925 + 2 * 0.97 * 0.2525 = 8.555317 m^2, stored
//   as the single 8.5553169; Fm = beta * 10 * A * 1000 = 5638.9995 -> 5638
//   (formed from the unrounded area the product would store as 5639.0).
TEST(HexPileCap, ShearAreaIsASinglePrecisionValue) {
  PileCapInput in = six_piles();
  in.layout = PileLayout::SevenPiles;
  in.steps = CapSteps::TwoTiers;
  in.b = 3.12f;
  in.b1 = 0.97f;
  in.H = 1.64f;
  in.h1 = 0.4f;
  in.col_a = 0.68f;
  in.col_h = 1.18f;
  in.d = 0.6f;
  in.N = 6000;
  in.Mx = 100;
  in.My = 600;
  in.Vx = 0;
  in.Vy = 60;
  in.D = -2.5;
  in.gamma0 = 0.9;
  const PileCapOutcome out = check_pile_cap(in);
  ASSERT_TRUE(out.calculated());
  const std::vector<string> shear = section_lines(out.report, kShearTitle);
  const auto y_face = std::find_if(shear.begin(), shear.end(), [](const string& s) {
    return s.rfind(string(kRectShearYFace) + "1.49m)", 0) == 0;
  });
  ASSERT_NE(y_face, shear.end());
  EXPECT_NE(y_face->find("kN <= Fm=βfcboho= 5638kN"), string::npos) << *y_face;
}

TEST(HexPileCap, LinesByTierType) {
  struct Case {
    CapSteps steps;
    std::size_t bending, punching, corner, shear;  // closing lines included
  };
  for (const Case& c : {Case{CapSteps::None, 2, 2, 2, 3}, Case{CapSteps::TwoTiers, 2, 2, 2, 3},
                        Case{CapSteps::ThreeTiers, 4, 3, 3, 5}}) {
    PileCapInput in = six_piles();
    in.steps = c.steps;
    in.h1 = 0.5f;
    in.h2 = 0.4f;
    in.b2 = 0.3f;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated());
    EXPECT_EQ(section_lines(out.report, kBendingTitle).size(), c.bending);
    EXPECT_EQ(section_lines(out.report, kPunchingTitle).size(), c.punching);
    EXPECT_EQ(section_lines(out.report, kCornerTitle).size(), c.corner);
    EXPECT_EQ(section_lines(out.report, kShearTitle).size(), c.shear);
  }
}

}  // namespace
}  // namespace kov::foundation
