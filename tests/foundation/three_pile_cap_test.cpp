// Three-pile cap checks against reports worked by hand.
//
// Main case: l = b = 2.0 (equilateral), b1 = L1 = 0.5, H = 1.2 m, column
// a = 0.6 (along b), h = 0.4 m, N = 3000 kN, Mx = 100, My = 160 kN*m,
// Vx = Vy = 0, D = 2.0 m, pipe pile d = 0.5 (0.4 in the formulas),
// R = 1200 kN, c = 35 mm, gamma_o = 1.0, C25 (ft 1.3, fcm 13.5), fy 310.
//   ht = sqrt(3) = 1.7321, theta = theta1 = 60 deg, k = sqrt(3)
//   Hc = 2 cos 30 + 0.5 / sin 30 + 0.5 = 3.2321, G = 2 * 24 * Hc^2 tan 30 = 289.49
//   Q0 = 3289.49/3 = 1096.50; base pile Q0 + 100/2 + 160/(2 ht) = 1192.69,
//   apex Q0 + 160/ht = 1188.87; Qmax = 1192.69, Qmin = Q0 - 96.19 = 1000.31
//   h0 = 1.0525; x1 = 2 - 0.75 * 0.4 / sqrt 3 = 1.8268, M1 = Qmax x1/3 = 726.26
//     closed form x = 136.66 mm, As = 13.5 * 400 * 136.66 / 310 = 2380.5 mm^2
//   x2 = 2 - 0.75 * 0.6 / sqrt 3 = 1.7402, M2 = 691.83, As = 2259.7 mm^2
//   Nl = Qmax - G/3 = 1096.19
//   base pile: c1 = 0.5 / tan 30 + 0.2 = 1.0660, a11 = 1 - 0.2 - 0.3 = 0.5,
//     lambda1 = 0.4751, alpha1 = 0.48/0.6751 = 0.7110,
//     Fu1 = (2.1321 + 0.5) * 0.7110 * 1.3 * tan 30 * 1052.5 = 1478.4
//   apex pile: c2 = (1 + 0.2) cos 30 = 1.0392, a12 = (1.1547 - 0.4) cos 30 = 0.6536,
//     lambda2 = 0.6210, alpha2 = 0.5847,
//     Fu2 = (2.0785 + 0.6536) * 0.5847 * 1.3 * tan 30 * 1052.5 = 1261.8
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/pile_cap_check.h"
#include "foundation/pile_cap_texts.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

using namespace text;
using std::string;

PileCapInput main_case() {
  PileCapInput in;
  in.layout = PileLayout::ThreePiles;
  in.l = 2.0f;
  in.b = 2.0f;
  in.b1 = 0.5f;
  in.L1 = 0.5f;
  in.H = 1.2f;
  in.col_a = 0.6f;
  in.col_h = 0.4f;
  in.N = 3000;
  in.Mx = 100;
  in.My = 160;
  in.Vx = 0;
  in.Vy = 0;
  in.d = 0.5f;
  in.kind = PileKind::Pipe;
  in.R2 = 1200;
  in.cover = 35;
  in.D = 2.0;
  in.D_text = "2.0";
  in.gamma0 = 1.0;
  in.gamma0_text = "1.0";
  in.fc_position = 2;
  in.fc_text = "C25";
  in.fy = 310;
  in.fy_text = "310";
  in.code = "ZJ3";
  in.R_text = "1000";
  return in;
}

TEST(ThreePileCap, ReportWorkedByHand) {
  const PileCapOutcome out = check_pile_cap(main_case());
  ASSERT_TRUE(out.calculated());
  test::expect_report_lines(
      out.report,
      {" ",
       string(kCodeLead) + "ZJ3" + kThreeEquilateral + kFcLead + "C25" + kFyLead + "310" +
           kGammaLead + "1.0",
       string(kColumnLead) + "0.60" + kTimes + "0.40" + kMetre,
       string(kThreeForcesLead) + " 3000" + kThreeForcesMx + "100.0" + kThreeForcesMy + "160.0" +
           kMomentUnitEnd,
       string(kThreeShearsLead) + "0.0" + kThreeShearsVy + "0.0" + kKilonewton,
       string(kCapLead) + "2.00" + kTimes + "2.00" + kCapH + "1.20" + kCapD + "2.0" + kMetre,
       string(kThreePipeLead) + "0.50" + kSquareR + "1000" + kKilonewton,
       string(kCompositeSinglePile) + " 1200" + kKilonewton,
       " ",
       kBearingTitle,
       string(kQmaxLead) + " 1192" + kQmaxPass + " 1000" + kKilonewton,
       string(kQmLead) + " 1096" + kQmPass,
       kBearingPass,
       " ",
       kBendingTitle,
       string(kLegsLead) + "1.83" + kHoLead + "1.05" + kMomentLead + "726.3" + kMomentUnit +
           kAsLead + " 2380" + kAsUnit,
       string(kBaseLead) + "1.74" + kHoLead + "1.05" + kMomentLead + "691.8" + kMomentUnit +
           kAsLead + " 2259" + kAsUnit,
       " ",
       kCornerTitle,
       string(kBasePileLead) + " 1096" + kBasePilePass + " 1478" + kKilonewton,
       kBasePileVerdictPass,
       string(kApexPileLead) + " 1096" + kApexPilePass + " 1261" + kKilonewton,
       kApexPileVerdictPass});
  EXPECT_NEAR(out.Cap_G, 289.49, 0.01);
}

TEST(ThreePileCap, IsoscelesSquarePilesFailingAndSkippedCornerPiles) {
  // Isosceles l = 2.5, b = 2.0: label "(等腰三桩)".  Square piles print
  // their side and use it unreduced.
  {
    PileCapInput in = main_case();
    in.l = 2.5f;
    in.kind = PileKind::Square;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated());
    const std::vector<string> lines = test::split_crlf(out.report);
    EXPECT_EQ(lines[1], string(kCodeLead) + "ZJ3" + kThreeIsosceles + kFcLead + "C25" + kFyLead +
                            "310" + kGammaLead + "1.0");
    EXPECT_EQ(lines[6], string(kSquareLead) + "0.50" + kSquareR + "1000" + kKilonewton);
  }
  // A column wider than the base spacing: a = 2.1, square d = 0.5,
  // a11 = 1 - 0.25 - 1.05 = -0.3 <= -d/2: the base pile is skipped with its
  // one line; the apex pile is checked.  A thin cap (H = 0.5, h0 = 0.3525)
  // under N = 6000 fails the apex pile: Nl = Q0 + ... far above
  // Fu2 = (2 c2 + a12) alpha2 ft tan 30 h0 1000 with c2 = (1 + 0.25) cos 30
  // = 1.0825, a12 = (1.1547 - 0.45) cos 30 = 0.6103 -> 0.3525 (lambda 1,
  // alpha 0.4): Fu2 = 2.5175 * 0.4 * 1.3 * 0.57735 * 352.5 = 266.4.
  {
    PileCapInput in = main_case();
    in.kind = PileKind::Square;
    in.col_a = 2.1f;
    in.H = 0.5f;
    in.N = 6000;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated());
    const std::vector<string> lines = test::split_crlf(out.report);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[19], kBasePileInside);
    EXPECT_EQ(lines[20].rfind(kApexPileLead, 0), 0u);
    EXPECT_NE(lines[20].find(string(kApexPileFail) + " 266" + kKilonewton), string::npos);
    EXPECT_EQ(lines[21], kApexPileVerdictFail);
  }
}

TEST(ThreePileCap, RefusalsInOrderWithEqualityPassing) {
  struct Case {
    const char* name;
    void (*change)(PileCapInput&);
    const char* message;  // nullptr: calculated
  };
  // d = 0.5 (typed); the bounds of the checks in single precision where the
  // values are exact binary fractions.
  const Case cases[] = {
      {"L1/b1 = 1.5", [](PileCapInput& in) { in.L1 = 0.75f; }, nullptr},
      {"L1/b1 > 1.5", [](PileCapInput& in) { in.L1 = 0.76f; }, kThreeRatio},
      // 0.5f / 0.75f rounds to the single 0.6666667.
      {"L1/b1 = 0.6666667",
       [](PileCapInput& in) {
         in.L1 = 0.5f;
         in.b1 = 0.75f;
       },
       nullptr},
      {"L1/b1 < 0.6666667",
       [](PileCapInput& in) {
         in.L1 = 0.5f;
         in.b1 = 0.76f;
       },
       kThreeRatio},
      {"b1 = 0 with L1 > 0", [](PileCapInput& in) { in.b1 = 0; }, kThreeRatio},
      {"b1 = L1 = 0",
       [](PileCapInput& in) {
         in.b1 = 0;
         in.L1 = 0;
       },
       kThreeEdge},
      {"l = b = 2.5 d",
       [](PileCapInput& in) {
         in.l = 1.25f;
         in.b = 1.25f;
         in.col_a = 0.2f;
         in.col_h = 0.2f;
       },
       nullptr},
      {"b < 2.5 d",
       [](PileCapInput& in) {
         in.l = 1.25f;
         in.b = 1.24f;
       },
       kThreeSpacing},
      {"ratio before spacing",
       [](PileCapInput& in) {
         in.l = 1.0f;
         in.L1 = 0.9f;
       },
       kThreeRatio},
      {"edges = 0.8 d",
       [](PileCapInput& in) {
         in.b1 = 0.4f;
         in.L1 = 0.4f;
       },
       nullptr},
      {"edges < 0.8 d",
       [](PileCapInput& in) {
         in.b1 = 0.39f;
         in.L1 = 0.39f;
       },
       kThreeEdge},
      {"l = 1.8 b", [](PileCapInput& in) { in.l = 3.6f; }, nullptr},
      {"l > 1.8 b", [](PileCapInput& in) { in.l = 3.61f; }, kThreeShape},
      // 0.99 b > sqrt(2) l: 0.99 * 1.87 = 1.8513 > 1.8385.
      {"obtuse apex",
       [](PileCapInput& in) {
         in.l = 1.3f;
         in.b = 1.87f;
       },
       kThreeShape},
      // ht/3 + L1 = 0.5774 + 0.5 < h/2 = 1.1.
      {"column below the base edge", [](PileCapInput& in) { in.col_h = 2.2f; },
       kThreeColumnOutside},
      // (1 + 1.1547 - 0.2) tan 30 = 1.1285 < a/2 = 1.15.
      {"column beyond a side", [](PileCapInput& in) { in.col_a = 2.3f; }, kThreeColumnOutside},
      {"column within a side", [](PileCapInput& in) { in.col_a = 2.25f; }, nullptr},
      {"h0 < 0",
       [](PileCapInput& in) {
         in.H = 0.2f;
         in.cover = 200;
       },
       kDataError},
      {"My not a number", [](PileCapInput& in) { in.My = NAN; }, kDataError},
      {"infinite Vy", [](PileCapInput& in) { in.Vy = INFINITY; }, kDataError},
      {"d < 0", [](PileCapInput& in) { in.d = -0.5f; }, kDataError},
  };
  for (const Case& c : cases) {
    PileCapInput in = main_case();
    c.change(in);
    const PileCapOutcome out = check_pile_cap(in);
    if (c.message == nullptr) {
      EXPECT_TRUE(out.calculated()) << c.name;
      continue;
    }
    EXPECT_FALSE(out.calculated()) << c.name;
    EXPECT_TRUE(out.report.empty()) << c.name;
    ASSERT_EQ(out.messages.size(), 1u) << c.name;
    EXPECT_EQ(out.messages[0].text, c.message) << c.name;
    EXPECT_EQ(out.messages[0].title, kTitle) << c.name;
  }
}

}  // namespace
}  // namespace kov::foundation
