// Two-pile cap checks against reports worked by hand.
//
// Main case: l = 1.0, b = 2.5, b1 = 0.5, H = 1.2 m, column 0.4 x 0.4 m,
// N = 2000 kN, M = 200 kN*m, V = 100 kN, D = 2.5 m, pipe pile d = 0.5 m,
// R = 1200 kN, c = 35 mm, gamma_o = 1.1, C20 (fc 10, ft 1.1, fcm 11), fy 310.
//   s = 1.5; M' = 200 + 100 * 2.5 = 450; G = 2.5 * 24 * 2.5 * 1.0 * 1.2 = 180
//   Qmax = 2180/2 + 450/1.5 = 1390, Qmin = 790, Qm = 1090
//   gamma_o Qmax = 1529 > 1.2 R = 1440 (fails); gamma_o Qm = 1199 <= 1200
//   h0 = 1.2 - 0.035 - 0.1125 = 1.0525
//   bending x = 1.25 - 0.5 - 0.2 = 0.55, Mb = (1390 - 90) * 0.55 = 715.0;
//     closed form x = 1052.5 - sqrt(1052.5^2 - 2 * 715e6 / 11000) = 63.68 mm,
//     As = 11000 * 63.68 / 310 = 2259.8 mm^2 (search window +-0.16 mm^2)
//   punching d = 0.4: a0 = 0.35, lambda = 0.3325, alpha = 0.72/0.5325 = 1.3520,
//     Fu = 1.1 * 1.3520 * 1.0 * 1.0525 * 1000 = 1565.3; gamma_o Fl = 1430
//   shear beta = 0.12/0.6325 = 0.18971, Vu = 0.18971 * 10 * 1052.5 = 1996.7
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
  in.layout = PileLayout::TwoPiles;
  in.l = 1.0f;
  in.b = 2.5f;
  in.b1 = 0.5f;
  in.H = 1.2f;
  in.col_a = 0.4f;
  in.col_h = 0.4f;
  in.N = 2000;
  in.Mx = 200;
  in.Vx = 100;
  in.d = 0.5f;
  in.kind = PileKind::Pipe;
  in.R2 = 1200;
  in.cover = 35;
  in.D = 2.5;
  in.D_text = "2.5";
  in.gamma0 = 1.1;
  in.gamma0_text = "1.1";
  in.fc_position = 1;
  in.fc_text = "C20";
  in.fy = 310;
  in.fy_text = "310";
  in.code = "ZJ1";
  in.R_text = "1000";
  return in;
}

TEST(TwoPileCap, ReportWorkedByHand) {
  const PileCapOutcome out = check_pile_cap(main_case());
  ASSERT_TRUE(out.calculated());
  EXPECT_TRUE(out.messages.empty());
  test::expect_report_lines(
      out.report,
      {" ",
       string(kCodeLead) + "ZJ1" + kTwoLabel + kFcLead + "C20" + kFyLead + "310" + kGammaLead +
           "1.1",
       string(kColumnLead) + "0.40" + kTimes + "0.40" + kMetre,
       string(kTwoForcesLead) + " 2000" + kTwoForcesM + "200.0" + kTwoForcesV + "100.0",
       string(kCapLead) + "2.50" + kTimes + "1.00" + kCapH + "1.20" + kCapD + "2.5" + kMetre,
       string(kPipeLead) + "0.50" + kPipeR + "1000" + kKilonewton,
       string(kCompositeBasePile) + " 1200" + kKilonewton,
       " ",
       kBearingTitle,
       string(kQmaxLead) + " 1529" + kQmaxFail + " 790" + kKilonewton,
       string(kQmLead) + " 1199" + kQmPass,
       kBearingFail,
       " ",
       kBendingTitle,
       string(kColumnFaceLead) + "0.55" + kHoLead + "1.05" + kMomentLead + "715.0" +
           kMomentUnit + kAsLead + " 2259" + kAsUnit,
       " ",
       kPunchingTitle,
       string(kFlPassLead) + " 1430" + kFlPass + " 1565" + kKilonewton,
       kPunchingPass,
       " ",
       kShearTitle,
       string(kShearLead) + " 1430" + kShearPass + " 1996" + kKilonewton,
       kShearVerdictPass});
  // Values for the soft-layer check.
  EXPECT_FLOAT_EQ(out.Cap_N, 2000);
  EXPECT_FLOAT_EQ(out.Cap_G, 180);
  EXPECT_FLOAT_EQ(out.Cap_l, 1.0f);
  EXPECT_FLOAT_EQ(out.Cap_b, 2.5f);
}

// The report's lines from the bearing section on, for the variants below.
std::vector<string> lines_after_header(const PileCapOutcome& out) {
  std::vector<string> lines = test::split_crlf(out.report);
  return {lines.begin() + 7, lines.end()};
}

TEST(TwoPileCap, FailingSectionsAndSquarePiles) {
  // Square pile d = 0.5, H = 0.6 (h0 = 0.4525), N = 3000, M = V = 0, D = 0:
  //   G = 0, Qmax = Qmin = Qm = 1500, gamma_o Q = 1650 > 1440 and > 1200
  //   bending Mb = 1500 * 0.55 = 825.0
  //   a0 = 1.25 - 0.5 - 0.2 - 0.25 = 0.3, lambda = 0.6630, alpha = 0.8343,
  //   Fu = 1.1 * 0.8343 * 452.5 = 415.3; beta = 0.12/0.9630 = 0.12461,
  //   Vu = 0.12461 * 10 * 452.5 = 563.9; gamma_o Fl = gamma_o V = 1650.
  PileCapInput in = main_case();
  in.kind = PileKind::Square;
  in.H = 0.6f;
  in.N = 3000;
  in.Mx = 0;
  in.Vx = 0;
  in.D = 0;
  in.D_text = "0";
  const PileCapOutcome out = check_pile_cap(in);
  ASSERT_TRUE(out.calculated());
  const std::vector<string> lines = test::split_crlf(out.report);
  EXPECT_EQ(lines[5], string(kSquareLead) + "0.50" + kSquareR + "1000" + kKilonewton);
  EXPECT_EQ(lines[6], string(kCompositeSinglePile) + " 1200" + kKilonewton);
  const std::vector<string> tail = lines_after_header(out);
  ASSERT_EQ(tail.size(), 16u);
  EXPECT_EQ(tail[2], string(kQmaxLead) + " 1650" + kQmaxFail + " 1500" + kKilonewton);
  EXPECT_EQ(tail[3], string(kQmLead) + " 1650" + kQmFail);
  EXPECT_EQ(tail[4], kBearingFail);
  EXPECT_EQ(tail[7].rfind(string(kColumnFaceLead) + "0.55" + kHoLead + "0.45" + kMomentLead +
                              "825.0" + kMomentUnit + kAsLead,
                          0),
            0u);
  EXPECT_EQ(tail[10], string(kFlFailLead) + " 1650" + kFlFail + " 415" + kKilonewton);
  EXPECT_EQ(tail[11], kPunchingFail);
  EXPECT_EQ(tail[14], string(kShearLead) + " 1650" + kShearFail + " 563" + kKilonewton);
  EXPECT_EQ(tail[15], kShearVerdictFail);

  // N = 4000: Mb = 2000 * 0.55 = 1100 kN*m exceeds what x = 0.78 h0 resists,
  // 11 * 1000 * 352.95 * (452.5 - 176.475) = 1071.7 kN*m.
  in.N = 4000;
  const PileCapOutcome shallow = check_pile_cap(in);
  ASSERT_TRUE(shallow.calculated());
  EXPECT_EQ(lines_after_header(shallow)[7],
            string(kColumnFaceLead) + "0.55" + kHoLead + "0.45" + kMomentLead + "1100.0" +
                kMomentUnit + kCapTooShallow);
}

TEST(TwoPileCap, PilesUnderTheColumn) {
  struct Case {
    const char* name;
    float a;        // column side along b (m)
    float H;        // cap height (m)
    float N;        // kN
    std::int16_t fc_position;
    string bending, punching, punching_verdict, shear, shear_verdict;
  };
  // D = 0 (G = 0), M = 0, square pile d = 0.5, b1 = 0.5, b = 2.5:
  //   a = 1.6: x = 1.25 - 0.5 - 0.8 < 0 -> 0, Mb = 0 (detailing text);
  //     a0 = -0.3 < 0.
  //   H = 1.2: a0 + d - h0 = 0.2 - 1.0525 < 0, so Fl <= 0 (no punching);
  //     V = 1005 * (0.2/0.5) = 402, gamma_o V = 442.2, Vu = 0.2 * 10 * 1052.5
  //     = 2105 (lambda = 0.3 -> beta = 0.2).
  //   H = 0.25, C25: h0 = 0.1025, Fl = 617 * (0.2 - 0.1025)/0.5 = 120.3,
  //     gamma_o Fl = 132.3 > Fu = 0.6 * 1.3 * 102.5 = 79.95;
  //     gamma_o V = 1.1 * 617 * 0.4 = 271.5 > Vu = 0.2 * 12.5 * 102.5 = 256.25.
  //   a = 2.0: a0 = -0.5 = -d, V = 0 (no shear check).
  const string detailing =
      string(kColumnFaceLead) + "0.00" + kHoLead + "1.05" + kMomentLead + "0.0" + kMomentUnit +
      kDetailing;
  const Case cases[] = {
      {"under, no punching", 1.6f, 1.2f, 2010, 1, detailing, kTwoNoPunching, kPunchingPass,
       string(kShearLead) + " 442" + kShearPass + " 2105" + kKilonewton, kShearVerdictPass},
      {"under, thin cap", 1.6f, 0.25f, 1234, 2,
       string(kColumnFaceLead) + "0.00" + kHoLead + "0.10" + kMomentLead + "0.0" + kMomentUnit +
           kDetailing,
       string(kFlFailLead) + " 132" + kFlFail + " 79" + kKilonewton, kPunchingFail,
       string(kShearLead) + " 271" + kShearFail + " 256" + kKilonewton, kShearVerdictFail},
      {"whole pile under", 2.0f, 1.2f, 2000, 1, detailing, kTwoNoPunching, kPunchingPass,
       kTwoNoShear, kShearVerdictPass},
  };
  for (const Case& c : cases) {
    PileCapInput in = main_case();
    in.kind = PileKind::Square;
    in.col_a = c.a;
    in.H = c.H;
    in.N = c.N;
    in.Mx = 0;
    in.Vx = 0;
    in.D = 0;
    in.fc_position = c.fc_position;
    const PileCapOutcome out = check_pile_cap(in);
    ASSERT_TRUE(out.calculated()) << c.name;
    const std::vector<string> tail = lines_after_header(out);
    ASSERT_EQ(tail.size(), 16u) << c.name;
    EXPECT_EQ(tail[7], c.bending) << c.name;
    EXPECT_EQ(tail[10], c.punching) << c.name;
    EXPECT_EQ(tail[11], c.punching_verdict) << c.name;
    EXPECT_EQ(tail[14], c.shear) << c.name;
    EXPECT_EQ(tail[15], c.shear_verdict) << c.name;
  }
}

TEST(TwoPileCap, RefusalsInOrderWithEqualityPassing) {
  // d = 0.5: edge bounds l >= 1.6 d = 0.8 and b1 >= 0.8 d = 0.4; spacing
  // s = b - 2 b1 >= 2.5 d = 1.25; the column within b and l; h0 > 0.
  struct Case {
    const char* name;
    void (*change)(PileCapInput&);
    const char* message;  // nullptr: calculated
  };
  const Case cases[] = {
      {"l = 1.6 d", [](PileCapInput& in) { in.l = 0.8f; }, nullptr},
      {"l < 1.6 d", [](PileCapInput& in) { in.l = 0.79f; }, kTwoEdge},
      {"b1 = 0.8 d", [](PileCapInput& in) { in.b1 = 0.4f; }, nullptr},
      {"b1 < 0.8 d", [](PileCapInput& in) { in.b1 = 0.39f; }, kTwoEdge},
      {"s = 2.5 d", [](PileCapInput& in) { in.b = 2.25f; }, nullptr},
      {"s < 2.5 d", [](PileCapInput& in) { in.b = 2.24f; }, kTwoSpacing},
      {"edge before spacing",
       [](PileCapInput& in) {
         in.b1 = 0.3f;
         in.b = 1.5f;
       },
       kTwoEdge},
      {"b = a", [](PileCapInput& in) { in.col_a = 2.5f; }, nullptr},
      {"b < a", [](PileCapInput& in) { in.col_a = 2.6f; }, kTwoColumnOutside},
      {"l = h", [](PileCapInput& in) { in.col_h = 1.0f; }, nullptr},
      {"l < h", [](PileCapInput& in) { in.col_h = 1.01f; }, kTwoColumnOutside},
      {"spacing before column",
       [](PileCapInput& in) {
         in.b = 2.2f;
         in.col_a = 2.3f;
       },
       kTwoSpacing},
      {"h0 < 0 (H 0.2, c 200)",
       [](PileCapInput& in) {
         in.H = 0.2f;
         in.cover = 200;
       },
       kDataError},
      {"geometry before h0",
       [](PileCapInput& in) {
         in.H = 0.2f;
         in.cover = 200;
         in.l = 0.5f;
         in.col_h = 0.4f;
       },
       kTwoEdge},
      {"N not a number", [](PileCapInput& in) { in.N = NAN; }, kDataError},
      {"infinite M", [](PileCapInput& in) { in.Mx = INFINITY; }, kDataError},
      {"d = 0", [](PileCapInput& in) { in.d = 0; }, kDataError},
      // Qmax = 1.5e38 + 2e38 overflows the single-precision punching force.
      {"overflowing forces",
       [](PileCapInput& in) {
         in.N = 3e38f;
         in.Mx = 3e38f;
       },
       kDataError},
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
    EXPECT_EQ(out.messages[0].style, design::kPlainMessage) << c.name;
  }
}

}  // namespace
}  // namespace kov::foundation
