#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "continuous_beam/beam_analysis.h"
#include "beam_fixture.h"
#include "continuous_beam/straight_element.h"

namespace kov::continuous_beam {
namespace {

using test::beam;
using test::load;

float at(const SpanSections& a, int span, int section) {
  return a[static_cast<std::size_t>(span - 1)][static_cast<std::size_t>(section - 1)];
}

TEST(DofNumbering, UnknownsOfJointsHingesAndSupports) {
  ContinuousBeamModel m = beam({6, 6});
  DofNumbering n = number_dofs(m);
  EXPECT_EQ(n.Nmax, 9);
  EXPECT_EQ(n.span_map[1], (std::array<int, 6>{4, 5, 6, 7, 8, 9}));
  m.joint(2).Hinge = 1;
  n = number_dofs(m);
  EXPECT_EQ(n.Nmax, 10);
  EXPECT_EQ(n.span_map[0], (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(n.span_map[1], (std::array<int, 6>{4, 5, 7, 8, 9, 10}));
  m.joint(1).Hinge = 1;  // joint 1 is never released
  EXPECT_EQ(number_dofs(m).Nmax, 10);

  m = beam({6, 6});
  n = number_dofs(m);
  BandMatrix K(9, kHalfBand);
  EXPECT_EQ(apply_supports(m, n, K), (std::vector<int>{1, 2, 4, 5, 7, 8}));
  m.joint(1).Support_Type = kFixed;
  m.joint(3).Support_Type = kFixed;
  EXPECT_EQ(apply_supports(m, n, K), (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9}));
  m.joint(1).TF_Work = 0.8f;  // a redistribution pass releases the fixed end
  EXPECT_EQ(apply_supports(m, number_dofs(m), K), (std::vector<int>{1, 2, 4, 5, 7, 8, 9}));
  m = beam({6, 6});
  m.joint(3).Support_Type = kVerticalLink;
  m.joint(1).Support_Type = kHorizontalLink;
  EXPECT_EQ(apply_supports(m, n, K), (std::vector<int>{1, 4, 5, 8}));
  // A fixed interior joint with a hinge holds only the rotation of the span
  // to its right (7); with a coefficient other than 1 it holds none.
  m = beam({6, 6});
  m.joint(2).Support_Type = kFixed;
  m.joint(2).Hinge = 1;
  BandMatrix K10(10, kHalfBand);
  EXPECT_EQ(apply_supports(m, number_dofs(m), K10), (std::vector<int>{1, 2, 4, 5, 7, 8, 9}));
  m.joint(2).Hinge = 0;
  m.joint(2).TF_Work = 0.8f;
  EXPECT_EQ(number_dofs(m).Nmax, 10);
  EXPECT_EQ(apply_supports(m, number_dofs(m), K10), (std::vector<int>{1, 2, 4, 5, 8, 9}));
}

// Closed forms for a uniform load q over one span L (textbook tables):
//   simply supported: M(L/2) = q L^2 / 8, V = +-q L / 2;
//   propped cantilever (fixed left): M_A = -q L^2 / 8, M(L/2) = q L^2 / 16;
//   fixed at both ends: M_end = -q L^2 / 12, M(L/2) = q L^2 / 24.
TEST(BeamAnalysis, SingleSpanClosedForms) {
  const double q = 10, L = 6;
  struct Case {
    std::int16_t left, right;
    double M_left, M_mid, M_right, V_left;
  };
  const Case cases[] = {
      {kPinned, kPinned, 0, q * L * L / 8, 0, q * L / 2},
      {kFixed, kPinned, -q * L * L / 8, q * L * L / 16, 0, 5 * q * L / 8},
      {kFixed, kFixed, -q * L * L / 12, q * L * L / 24, -q * L * L / 12, q * L / 2},
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = beam({6});
    m.joint(1).Support_Type = c.left;
    m.joint(2).Support_Type = c.right;
    load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 0});
    const BeamAnalysis r = Continue_Beam_Cal(m);
    ASSERT_TRUE(r.solved);
    EXPECT_NEAR(at(r.cases.M_Dead, 1, 1), c.M_left, 0.01);
    EXPECT_NEAR(at(r.cases.M_Dead, 1, 16), c.M_mid, 0.01);
    EXPECT_NEAR(at(r.cases.M_Dead, 1, 31), c.M_right, 0.01);
    EXPECT_NEAR(at(r.cases.V_Dead, 1, 1), c.V_left, 0.01);
    EXPECT_NEAR(at(r.cases.N_Dead, 1, 16), 0, 0.01);
  }
}

// Two equal spans under uniform q: support moment -q L^2 / 8; one span
// loaded alone: -q L^2 / 16 at the support, end reaction 3qL/8 + ... (three-
// moment equation).
TEST(BeamAnalysis, TwoSpanContinuousBeamDeadAndLive) {
  const double q = 10, L = 6;
  ContinuousBeamModel m = beam({6, 6});
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 0});
  load(m, LoadFamily::Dead, 2, {2, 0, 0, 10, 0, 0});
  load(m, LoadFamily::Live, 1, {2, 0, 0, 10, 0, 0});
  load(m, LoadFamily::Live, 2, {2, 0, 0, 10, 0, 0});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.live_cases, 2);
  EXPECT_EQ(r.Nmax, 9);
  EXPECT_NEAR(at(r.cases.M_Dead, 1, 31), -q * L * L / 8, 0.01);
  EXPECT_NEAR(at(r.cases.M_Dead, 2, 1), -q * L * L / 8, 0.01);
  EXPECT_NEAR(at(r.cases.V_Dead, 1, 1), 3 * q * L / 8, 0.01);
  // Mirror image: span 2's moments mirror span 1's, shears change sign.
  for (int s = 1; s <= 31; ++s) {
    EXPECT_NEAR(at(r.cases.M_Dead, 2, s), at(r.cases.M_Dead, 1, 32 - s), 0.01) << s;
    EXPECT_NEAR(at(r.cases.V_Dead, 2, s), -at(r.cases.V_Dead, 1, 32 - s), 0.01) << s;
  }
  // Live: each span alone gives -q L^2 / 16 = -22.5 at the support; span 1
  // loaded alone has M(3 m) = (qL/2 - 22.5/L) 3 - q 9 / 2 = 33.75, and span 2
  // loaded alone gives span 1 a linear -11.25 at 3 m.
  EXPECT_NEAR(at(r.cases.M_Live_Neg, 1, 31), -q * L * L / 8, 0.01);
  EXPECT_NEAR(at(r.cases.M_Live_Pos, 1, 16), 33.75, 0.01);
  EXPECT_NEAR(at(r.cases.M_Live_Neg, 1, 16), -11.25, 0.01);
  EXPECT_NEAR(at(r.cases.M_Live_Pos, 1, 31), 0, 1e-9);
  EXPECT_EQ(at(r.cases.M_Ren, 1, 16), 0.0f);  // no civil-defence design
}

TEST(BeamAnalysis, LiveCasesOnlyForLoadedSpansInOrder) {
  ContinuousBeamModel m = beam({5, 6, 5, 6});
  load(m, LoadFamily::Live, 2, {1, 0.5f, 0, 40, 0, 0});
  load(m, LoadFamily::Live, 4, {2, 0, 0, 8, 0, 0});
  load(m, LoadFamily::Ren, 1, {2, 0, 0, 8, 0, 0});  // ignored without civil defence
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.live_cases, 2);
  for (int s = 1; s <= 31; ++s) EXPECT_EQ(at(r.cases.M_Ren, 1, s), 0.0f);
  m.global.civil_defence = true;
  Apply_Global_Data(m);
  load(m, LoadFamily::Ren, 1, {2, 0, 0, 8, 0, 0});
  const BeamAnalysis c = Continue_Beam_Cal(m);
  ASSERT_TRUE(c.solved);
  EXPECT_GT(at(c.cases.M_Ren, 1, 10), 0.0f);
}

// Moments at every section from free-body statics of the span's left end
// force and the loads to the left of the section.
TEST(BeamAnalysis, SectionMomentsAgreeWithStatics) {
  ContinuousBeamModel m = beam({7, 5, 6});
  m.joint(1).Support_Type = kFixed;
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 12, 0, 0});
  load(m, LoadFamily::Dead, 1, {1, 0.3f, 0, 50, 0, 0});
  load(m, LoadFamily::Dead, 2, {1, 0.6f, 0, 30, 15, 0});
  load(m, LoadFamily::Dead, 3, {2, 0, 0, 7, 0, 0});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  struct Point {
    double x, P, C;
  };
  const std::vector<std::vector<Point>> points = {{{2.1, 50, 0}}, {{3.0, 30, 15}}, {}};
  const double q[3] = {12, 0, 7};
  const double L[3] = {7, 5, 6};
  for (int i = 1; i <= 3; ++i) {
    const double ML = at(r.cases.M_Dead, i, 1), VL = at(r.cases.V_Dead, i, 1);
    for (int s = 2; s <= 30; ++s) {
      const double x = (s - 2) * L[i - 1] / 28;
      double M = ML + VL * x - q[i - 1] * x * x / 2;
      for (const Point& p : points[std::size_t(i - 1)]) {
        if (p.x < x - 1e-6) M += -p.P * (x - p.x) + p.C;
      }
      EXPECT_NEAR(at(r.cases.M_Dead, i, s), M, 0.01) << "span " << i << " section " << s;
    }
  }
  // Equilibrium: the reactions (jumps of shear at the joints) carry the load.
  double reactions = at(r.cases.V_Dead, 1, 1) - at(r.cases.V_Dead, 3, 31);
  for (int j = 2; j <= 3; ++j) reactions += at(r.cases.V_Dead, j, 1) - at(r.cases.V_Dead, j - 1, 31);
  EXPECT_NEAR(reactions, 12 * 7 + 50 + 30 + 7 * 6, 0.01);
}

// Two 8 m spans, pinned, a 600 mm support at the middle joint (h = 700 mm:
// rigid zones of 0.125 m on both sides, so each flexible part is
// Lc = 7.875 m long and ends at the joint's own displacements).  Symmetric
// uniform load q = 10 kN/m: the middle joint does not turn, so each
// flexible part is a propped cantilever, M = -q Lc^2 / 8 at its clamped end
// and the end shear 3 q Lc / 8 at the pin.  Forces of 20 kN inside the
// rigid zones go straight to the supported joint and change nothing.
TEST(BeamAnalysis, RigidZonesAtAnInteriorSupport) {
  ContinuousBeamModel m = beam({8, 8});
  m.joint(2).Support_Width = 600;
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 1});
  load(m, LoadFamily::Dead, 2, {2, 0, 0, 10, 0, 1});
  load(m, LoadFamily::Dead, 1, {1, 0.99375f, 0, 20, 0, 1});  // x = 7.95 m
  load(m, LoadFamily::Dead, 2, {1, 0.00625f, 0, 20, 0, 1});  // x = 0.05 m
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  const double Lc = 7.875, q = 10;
  EXPECT_NEAR(at(r.cases.M_Dead, 1, 1), 0, 1e-3);
  EXPECT_NEAR(at(r.cases.M_Dead, 1, 31), -q * Lc * Lc / 8, 0.01);
  EXPECT_NEAR(at(r.cases.M_Dead, 2, 1), -q * Lc * Lc / 8, 0.01);
  EXPECT_NEAR(at(r.cases.M_Dead, 2, 31), 0, 1e-3);
  EXPECT_NEAR(at(r.cases.V_Dead, 1, 1), 3 * q * Lc / 8, 0.01);
  EXPECT_NEAR(at(r.cases.V_Dead, 2, 31), -3 * q * Lc / 8, 0.01);
  // Section 30 is the right face of span 1, 0.175 m before the zone.
  const double x30 = 7.7;
  EXPECT_NEAR(at(r.cases.M_Dead, 1, 30), 3 * q * Lc / 8 * x30 - q * x30 * x30 / 2, 0.01);
}

TEST(BeamAnalysis, InclinedSpanUnderVerticalLoadIsInEquilibrium) {
  ContinuousBeamModel m = beam({6, 4});
  m.span(2).Ly = 3;  // rising 3 m over 4 m: chord 5 m
  m.joint(3).Support_Type = kFixed;
  m.Unit_Weight = 25;  // 0.3 x 0.7 x 25 = 5.25 kN/m along the member
  load(m, LoadFamily::Dead, 2, {1, 0.5f, 0, 40, 0, 0});  // vertical 40 kN (global)
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  // Vertical reactions from the joints' equilibrium.  At a cut the left part
  // exerts (-N, V) on the right part in element axes; element x = (c, s) and
  // y = (-s, c) in global axes for the chord of span 2.
  const double c = 0.8, s = 0.6;
  const double R1 = at(r.cases.V_Dead, 1, 1);
  const double R2 = at(r.cases.V_Dead, 2, 1) * c - at(r.cases.N_Dead, 2, 1) * s -
                    at(r.cases.V_Dead, 1, 31);
  const double R3 = at(r.cases.N_Dead, 2, 31) * s - at(r.cases.V_Dead, 2, 31) * c;
  EXPECT_NEAR(R1 + R2 + R3, 5.25 * (6 + 5) + 40, 0.01);
}

TEST(BeamAnalysis, MechanismsAndOverlapsAreRefused) {
  ContinuousBeamModel m = beam({6, 6});
  for (int j = 1; j <= 3; ++j) m.joint(j).Support_Type = kFreeJoint;
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 0});
  m.Ready_Flag = 1;
  BeamAnalysis r = Continue_Beam_Cal(m);
  EXPECT_FALSE(r.solved);
  EXPECT_EQ(r.Kcon, 1);
  ASSERT_TRUE(r.message.has_value());
  EXPECT_EQ(r.message->text, "无法求解方程,请检查边界条件是否正确!");
  EXPECT_EQ(r.message->title, "连续梁设计");
  EXPECT_EQ(m.Ready_Flag, 0);

  // Support faces meeting inside a 2 m span.
  m = beam({2, 6});
  m.joint(2).Support_Width = 2000;
  m.joint(1).Support_Width = 2000;
  r = Continue_Beam_Cal(m);
  EXPECT_FALSE(r.solved);
  EXPECT_EQ(r.Kcon, 0);
  ASSERT_TRUE(r.message.has_value());

  // A width the beam cannot keep (next to an inclined span) is cleared
  // before the check, as the drawing clears it.
  m = beam({2, 6});
  m.span(1).Ly = 1;
  m.joint(2).Support_Width = 3000;
  m.joint(2).Support_Type = kPinned;
  r = Continue_Beam_Cal(m);
  EXPECT_TRUE(r.solved);
  EXPECT_EQ(m.joint(2).Support_Width, 0.0f);
}

TEST(BeamAnalysis, HugeLoadsFailInsteadOfPrintingInfinity) {
  ContinuousBeamModel m = beam({6});
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 3e38f, 0, 0});
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 3e38f, 0, 0});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  EXPECT_FALSE(r.solved);
  EXPECT_NE(r.Kcon, 0);
  ASSERT_TRUE(r.message.has_value());
}

}  // namespace
}  // namespace kov::continuous_beam

namespace kov::continuous_beam {
namespace {

// Random well-posed beams: the solution satisfies K D = P to rounding on
// every row without a support penalty.
TEST(BeamAnalysis, SolverResidualOnRandomBeams) {
  unsigned seed = 77;
  auto rnd = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<double>((seed >> 8) % 100000) / 100000.0;
  };
  for (int trial = 0; trial < 30; ++trial) {
    ContinuousBeamModel m;
    m.global.span_count = static_cast<std::int16_t>(2 + trial % 19);
    Apply_Global_Data(m);
    for (int i = 1; i <= m.Span_N; ++i) {
      m.span(i).Lx = static_cast<float>(2 + 10 * rnd());
      m.span(i).Ly = trial % 3 == 0 ? static_cast<float>(-2 + 4 * rnd()) : 0.0f;
      m.span(i).b = static_cast<float>(200 + 300 * rnd());
      m.span(i).h = static_cast<float>(400 + 800 * rnd());
    }
    for (int j = 1; j <= m.Span_N + 1; ++j) {
      m.joint(j).Support_Type = rnd() < 0.3 ? kFixed : kPinned;
      if (j > 1 && j <= m.Span_N && rnd() < 0.2) m.joint(j).Hinge = 1;
    }
    const DofNumbering n = number_dofs(m);
    const double Ec = 3.0e7;
    BandMatrix K = assemble_stiffness(m, n, Ec);
    const std::vector<int> held = apply_supports(m, n, K);
    const BandMatrix K0 = K;
    ASSERT_EQ(design::factorise_band(K), design::BandStatus::Solved) << trial;
    const auto N = static_cast<std::size_t>(n.Nmax);
    std::vector<double> P(N), D(N);
    for (auto& p : P) p = -100 + 200 * rnd();
    const std::vector<double> P0 = P;
    // Rotations of a few milliradians: within the displacement limit.
    ASSERT_EQ(design::solve_factorised(K, P, D, kDisplacementLimit), design::BandStatus::Solved) << trial;
    double res = 0, norm = 0;
    for (std::size_t r = 0; r < N; ++r) {
      if (std::find(held.begin(), held.end(), static_cast<int>(r + 1)) != held.end()) continue;
      double s = 0;
      for (std::size_t c = (r + 1 >= kHalfBand ? r + 1 - kHalfBand : 0); c < std::min(N, r + kHalfBand); ++c) {
        const int ri = static_cast<int>(r), ci = static_cast<int>(c);
        s += (c >= r ? K0.at(ri, ci - ri) : K0.at(ci, ri - ci)) * D[c];
      }
      res += (s - P0[r]) * (s - P0[r]);
      norm += P0[r] * P0[r];
    }
    EXPECT_LT(std::sqrt(res / norm), 1e-10) << trial;
  }
}

}  // namespace
}  // namespace kov::continuous_beam
