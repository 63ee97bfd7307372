// Slab-stair analysis: the plane frame against closed forms, the worked
// stairs (loads and reactions by statics, moments as worked by hand), the
// redistribution cases and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "stair/slab_stair_box_rules.h"
#include "stair/slab_stair_calculation.h"
#include "stair/slab_stair_frame.h"

namespace kov::stair {
namespace {

using louti::StairFrame;
using S = StairSupport;

// Default stair loads (kN/m^2), by hand:
//   flight: he = 120 sqrt(1800^2 + 3000^2) / 3000 + 180/2 = 229.943 mm,
//           q1 = 0.03 he + 1.4 * 2.5 + 1.2 * 1.2 = 6.898 + 4.94 = 11.838;
//   landings: q2 = q3 = 0.03 * 100 + 4.94 = 7.940.
constexpr double kQ1 = 0.03 * (120 * 3498.5711369 / 3000 + 90) + 4.94;
constexpr double kQ2 = 7.94;
// Whole load of the default stair: 2 * 7.94 * 1.2 + 11.838 * 3 = 54.571 kN/m.
constexpr double kTotal = 2 * kQ2 * 1.2 + kQ1 * 3;

StairFrame lone_flight(S b, S c) {
  StairFrame f;
  f.l1 = 3;
  f.H = 1.8;
  f.h1 = 0.12;
  f.h2 = f.h3 = 1e-8;
  f.q1 = 10;
  f.supports = {S::None, b, c, S::None};
  return f;
}

TEST(SlabStairFrame, InclinedSlabOnTwoSupports) {
  // Simply supported inclined slab, 10 kN per horizontal metre over 3 m:
  // reactions q l / 2 = 15, no end moments, no horizontal force (X held at
  // B by the frame, C a roller).
  const louti::StairFrameForces s = louti::analyse_stair_frame(lone_flight(S::Roller, S::Roller));
  ASSERT_TRUE(s.solved);
  EXPECT_NEAR(s.R[1], 15, 1e-6);
  EXPECT_NEAR(s.R[2], 15, 1e-6);
  EXPECT_NEAR(s.M[1][0], 0, 1e-6);
  EXPECT_NEAR(s.M[1][2], 0, 1e-6);
  EXPECT_NEAR(s.Rh, 0, 1e-6);
  // Both ends fixed: the fixed-end moment of a load per horizontal metre is
  // q l1^2 / 12 = 7.5 whatever the slope (transverse load q cos^2 over the
  // inclined length l1 / cos); at B the axial and transverse halves give
  // no horizontal component.
  const louti::StairFrameForces f = louti::analyse_stair_frame(lone_flight(S::Fixed, S::Fixed));
  ASSERT_TRUE(f.solved);
  EXPECT_NEAR(f.R[1], 15, 1e-6);
  EXPECT_NEAR(f.M[1][0], 7.5, 1e-6);
  EXPECT_NEAR(f.M[1][2], 7.5, 1e-6);
  EXPECT_NEAR(f.Rh, 0, 1e-6);
  // Fixed at B, roller at C: propped cantilever, M_B = q l^2 / 8 = 11.25,
  // RC = 3 q l / 8 = 11.25, RB = 18.75 when the slab does not shorten.
  // The vertical roller on a sloping slab also loads it along its axis;
  // that shortening (axial against bending flexibility, about
  // I / (A Lf^2) = 1.44e-4 / (0.12 * 12.24) ~ 1e-4) moves the values by a
  // few 1e-4.
  const louti::StairFrameForces p = louti::analyse_stair_frame(lone_flight(S::Fixed, S::Roller));
  ASSERT_TRUE(p.solved);
  EXPECT_NEAR(p.M[1][0], 11.25, 2e-3);
  EXPECT_NEAR(p.R[2], 11.25, 2e-3);
  EXPECT_NEAR(p.R[1], 18.75, 2e-3);
  EXPECT_NEAR(p.R[1] + p.R[2], 30, 1e-9);
}

TEST(SlabStairFrame, ElementRotationKeepsAxialStiffnessAlongTheMember) {
  // A member at 90 degrees: its axial stiffness h / l lands on global Y.
  louti::ElementMatrix k = louti::Element_St(2, 0.1);
  louti::Element_K(k, std::acos(-1.0) / 2);
  EXPECT_NEAR(k[1][1], 0.05, 1e-15);
  EXPECT_NEAR(k[0][0], 12 * (0.001 / 12) / 8, 1e-15);
  EXPECT_NEAR(k[1][4], -0.05, 1e-15);
}

SlabStairInput with_supports(S a, S b, S c, S d) {
  SlabStairInput in;
  in.supports = {a, b, c, d};
  return in;
}

TEST(SlabStairCalculation, DefaultStair) {
  const SlabStairResult r = calculate_slab_stair(SlabStairInput{});
  ASSERT_TRUE(r.calculated()) << (r.messages.empty() ? "" : r.messages[0].text);
  const auto& v = r.values;
  EXPECT_NEAR(v.q1, 11.838, 5e-4);
  EXPECT_NEAR(v.q2, 7.940, 1e-9);
  EXPECT_NEAR(v.q3, 7.940, 1e-9);
  EXPECT_DOUBLE_EQ(r.beta, 0.7);
  // Worked values of the default stair (four rollers, X held at A).
  EXPECT_NEAR(v.R[0], -0.877, 5e-4);
  EXPECT_NEAR(v.R[1], 28.162, 5e-4);
  EXPECT_NEAR(v.R[2], 28.162, 5e-4);
  EXPECT_NEAR(v.R[3], -0.877, 5e-4);
  EXPECT_NEAR(v.Rh, 0, 1e-6);
  EXPECT_NEAR(v.R[0] + v.R[1] + v.R[2] + v.R[3], kTotal, 1e-6);
  // The support moment at B and C, 6.769 before, 0.7 * 6.769 = 4.738 after.
  const double m[3][3] = {{0, 0.042, 4.738}, {4.738, 8.580, 4.738}, {4.738, 0.042, 0}};
  for (int i = 0; i < 3; ++i) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(v.Member_M[i][k], m[i][k], 5e-4) << i << "," << k;
  }
  // Statics of the bottom landing from the worked reaction: RA * 1.2 -
  // q2 1.2^2 / 2 = -1.052 - 5.717 = -6.769 at B.
  EXPECT_NEAR(v.R[0] * 1.2 - kQ2 * 1.44 / 2, -6.769, 5e-4);
}

TEST(SlabStairCalculation, HingedEnds) {
  // A and D pinned, B and C absent: one simply supported slab A-D, 5.4 m.
  const SlabStairResult r = calculate_slab_stair(with_supports(S::Pinned, S::None, S::None, S::Pinned));
  ASSERT_TRUE(r.calculated());
  EXPECT_EQ(r.M_r_position, 3);  // two restraints: "0.9"
  EXPECT_DOUBLE_EQ(r.beta, 0.9);
  const auto& v = r.values;
  // Symmetric load: RA = RD = 54.571 / 2 = 27.285.
  EXPECT_NEAR(v.R[0], kTotal / 2, 1e-6);
  EXPECT_NEAR(v.R[3], kTotal / 2, 1e-6);
  EXPECT_NEAR(v.R[1], 0, 0);
  EXPECT_NEAR(v.Rh, 0, 1e-6);
  // Knees: RA * 1.2 - q2 * 1.2^2 / 2 = 27.026 sagging, shown hogging -27.026.
  const double knee = -(kTotal / 2 * 1.2 - kQ2 * 1.44 / 2);
  EXPECT_NEAR(knee, -27.026, 5e-4);
  EXPECT_NEAR(v.Member_M[0][2], knee, 1e-6);
  EXPECT_NEAR(v.Member_M[1][0], knee, 1e-6);
  EXPECT_NEAR(v.Member_M[1][2], knee, 1e-6);
  EXPECT_NEAR(v.Member_M[2][0], knee, 1e-6);
  // Mid-span, 2.7 m from A: 27.285 * 2.7 - 7.94 * 1.2 * 2.1 - q1 * 1.5^2 / 2
  // = 40.344.
  EXPECT_NEAR(v.Member_M[1][1], kTotal / 2 * 2.7 - kQ2 * 1.2 * 2.1 - kQ1 * 2.25 / 2, 1e-6);
  EXPECT_NEAR(v.Member_M[1][1], 40.344, 5e-4);
}

TEST(SlabStairCalculation, CantileverRootMomentIsNotReduced) {
  // A fixed, nothing else: the whole stair cantilevers from A.  Statics:
  //   RA = 54.571;
  //   M_A = q2 1.2 * 0.6 + q1 3 * 2.7 + q3 1.2 * 4.8 = 147.341 (not reduced:
  //         with 0.9 the design would lose a tenth of the only moment);
  //   M_B = q1 3 * 1.5 + q3 1.2 * 3.6 = 87.573;  M_C = q3 1.2^2 / 2 = 5.717.
  const SlabStairResult r = calculate_slab_stair(with_supports(S::Fixed, S::None, S::None, S::None));
  ASSERT_TRUE(r.calculated());
  const auto& v = r.values;
  EXPECT_EQ(r.M_r_position, 3);
  EXPECT_NEAR(v.R[0], kTotal, 1e-6);
  const double MA = kQ2 * 1.2 * 0.6 + kQ1 * 3 * 2.7 + kQ2 * 1.2 * 4.8;
  EXPECT_NEAR(MA, 147.341, 5e-4);
  EXPECT_NEAR(v.Member_M[0][0], MA, 1e-5);
  EXPECT_NEAR(v.Member_M[0][2], kQ1 * 3 * 1.5 + kQ2 * 1.2 * 3.6, 1e-5);
  EXPECT_NEAR(v.Member_M[1][0], 87.573, 5e-4);
  EXPECT_NEAR(v.Member_M[1][2], 5.717, 5e-4);
  EXPECT_NEAR(v.Member_M[2][0], kQ2 * 1.44 / 2, 1e-5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(v.Member_M[i][1], 0.0);
  // The same stair fixed at D instead.
  const SlabStairResult d = calculate_slab_stair(with_supports(S::None, S::None, S::None, S::Fixed));
  ASSERT_TRUE(d.calculated());
  EXPECT_NEAR(d.values.Member_M[2][2], MA, 1e-5);
}

TEST(SlabStairCalculation, FixedJointWithTheUpperPartCantilevered) {
  // A roller, B fixed, C and D without support: three restraints, beta 0.7.
  // The bottom landing is a propped cantilever (roller at A, fixed at B):
  //   RA = 3 q2 l2 / 8 = 3.573, M_B = q2 l2^2 / 8 = 1.4292, reduced at the
  //   fixed joint although the top landing has no support: 0.7 * 1.4292.
  // Flight and top landing cantilever from B: the root moment
  //   q1 3 * 1.5 + q3 1.2 * 3.6 = 87.573 stays whole (no support at D),
  //   and there is no span moment in that part.
  const SlabStairResult r = calculate_slab_stair(with_supports(S::Roller, S::Fixed, S::None, S::None));
  ASSERT_TRUE(r.calculated());
  EXPECT_DOUBLE_EQ(r.beta, 0.7);
  const auto& v = r.values;
  EXPECT_NEAR(v.R[0], 3 * kQ2 * 1.2 / 8, 1e-6);
  EXPECT_NEAR(v.R[0] + v.R[1], kTotal, 1e-6);
  const double MB = 0.7 * kQ2 * 1.44 / 8;
  EXPECT_NEAR(v.Member_M[0][0], 0, 1e-6);
  EXPECT_NEAR(v.Member_M[0][2], MB, 1e-6);
  // Landing span with the reduced end moment: reaction at B
  // q2 l2 / 2 + MB / l2, peak where the shear vanishes, V^2 / (2 q2) - MB.
  const double VB = kQ2 * 1.2 / 2 + MB / 1.2;
  EXPECT_NEAR(v.Member_M[0][1], VB * VB / (2 * kQ2) - MB, 1e-6);
  EXPECT_NEAR(v.Member_M[1][0], kQ1 * 3 * 1.5 + kQ2 * 1.2 * 3.6, 1e-5);
  EXPECT_NEAR(v.Member_M[1][0], 87.573, 5e-4);
  EXPECT_EQ(v.Member_M[1][1], 0.0);
  EXPECT_NEAR(v.Member_M[2][0], kQ2 * 1.44 / 2, 1e-5);
}

TEST(SlabStairCalculation, FlightWithoutLandings) {
  SlabStairInput in = with_supports(S::Roller, S::Roller, S::Roller, S::Roller);
  in.TB_L1 = "0";
  in.tb_L3 = "0";
  const SlabStairResult r = calculate_slab_stair(in);
  ASSERT_TRUE(r.calculated());
  // A and D are dropped with their landings: two rollers, beta 0.9.
  EXPECT_EQ(r.restraints, 2);
  const auto& v = r.values;
  EXPECT_EQ(v.q2, 0.0);
  EXPECT_NEAR(v.R[1], kQ1 * 3 / 2, 1e-6);  // 17.757
  EXPECT_NEAR(v.R[2], kQ1 * 3 / 2, 1e-6);
  EXPECT_NEAR(v.Member_M[1][1], kQ1 * 9 / 8, 1e-6);  // 13.318
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(v.Member_M[0][k], 0.0);
    EXPECT_EQ(v.Member_M[2][k], 0.0);
  }
}

TEST(SlabStairCalculation, LiveLoadFactorBoundary) {
  // qa = 4: factor 1.3, q1 = 6.898 + 5.2 + 1.44 = 13.538, q2 = 3 + 6.64 = 9.640;
  // qa = 3.99 still 1.4: q2 = 3 + 5.586 + 1.44 = 10.026.
  SlabStairInput in;
  in.TB_q1 = "4";
  SlabStairResult r = calculate_slab_stair(in);
  EXPECT_NEAR(r.values.q1, 13.538, 5e-4);
  EXPECT_NEAR(r.values.q2, 9.640, 1e-9);
  in.TB_q1 = "3.99";
  r = calculate_slab_stair(in);
  EXPECT_NEAR(r.values.q2, 3 + 1.4 * 3.99 + 1.44, 1e-9);
}

TEST(SlabStairCalculation, ReactionsCarryTheWholeLoadForEverySupportChoice) {
  // Every accepted combination of the four lists, with both landings: the
  // vertical reactions add up to the load; fewer than two restraints are a
  // mechanism.
  int accepted = 0;
  for (int a = 0; a < 4; ++a) {
    for (int b = 0; b < 4; ++b) {
      for (int c = 0; c < 4; ++c) {
        for (int d = 0; d < 4; ++d) {
          const SlabStairInput in = with_supports(S(a), S(b), S(c), S(d));
          const SlabStairResult r = calculate_slab_stair(in);
          const int count = louti::support_count(in.supports);
          SCOPED_TRACE(::testing::Message() << a << b << c << d);
          if (count < 2) {
            ASSERT_FALSE(r.calculated());
            ASSERT_EQ(r.messages.size(), 1u);
            EXPECT_EQ(r.messages[0], (design::Message{kMechanismMessage, kMechanismTitle, design::kPlainMessage}));
            continue;
          }
          ASSERT_TRUE(r.calculated());
          ++accepted;
          const auto& R = r.values.R;
          EXPECT_NEAR(R[0] + R[1] + R[2] + R[3], kTotal, 1e-6);
          EXPECT_EQ(r.M_r_position, count == 2 ? 3 : 1);
          EXPECT_EQ(r.report.find("nan"), std::string::npos);
          EXPECT_EQ(r.report.find("inf"), std::string::npos);
        }
      }
    }
  }
  EXPECT_GT(accepted, 200);
}

TEST(SlabStairCalculation, Refusals) {
  // A box outside its rule refuses with its own message; a text that is
  // no number ("abc" would read as 0, "150abc" as 150) never reaches the
  // frame.
  struct Case {
    std::string SlabStairInput::*box;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {&SlabStairInput::TB_L1, "TB_L1", "abc"},   {&SlabStairInput::TB_L1, "TB_L1", "10000.5"},
      {&SlabStairInput::tb_L2, "tb_L2", "499"},   {&SlabStairInput::tb_L2, "tb_L2", "150abc"},
      {&SlabStairInput::tb_h2, "tb_h2", "79"},    {&SlabStairInput::tb_h1, "tb_h1", ""},
      {&SlabStairInput::TB_q1, "TB_q1", "10.01"}, {&SlabStairInput::Tb_q3, "Tb_q3", "inf"},
      {&SlabStairInput::TB_c, "TB_c", "14"},      {&SlabStairInput::TB_b, "TB_b", "8001"},
  };
  for (const Case& c : cases) {
    SlabStairInput in;
    in.*c.box = c.text;
    const SlabStairResult r = calculate_slab_stair(in);
    SCOPED_TRACE(c.name + std::string(" ") + c.text);
    EXPECT_FALSE(r.calculated());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], design::refusal_message(slab_stair_rule(c.name)));
    EXPECT_TRUE(r.report.empty());
  }
  // 10000 and 500 are inside.
  SlabStairInput in;
  in.TB_L1 = "10000";
  in.tb_L2 = "500";
  EXPECT_TRUE(calculate_slab_stair(in).calculated());
  // The thickness of a landing that is not there is not read.
  in = SlabStairInput{};
  in.TB_L1 = "150";
  in.tb_h1 = "abc";
  const SlabStairResult dropped = calculate_slab_stair(in);
  ASSERT_TRUE(dropped.calculated());
  EXPECT_EQ(dropped.values.q2, 0.0);
  EXPECT_EQ(dropped.values.R[0], 0.0);  // support A goes with its landing
  // An invalid list position.
  in = SlabStairInput{};
  in.fc_position = 6;
  const SlabStairResult bad = calculate_slab_stair(in);
  ASSERT_EQ(bad.messages.size(), 1u);
  EXPECT_EQ(bad.messages[0], (design::Message{"数据有错,请检查!", "板式楼梯设计", design::kErrorMessage}));
}

}  // namespace
}  // namespace kov::stair
