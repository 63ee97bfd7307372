#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "continuous_beam/straight_element.h"
#include "continuous_beam/straight_element_loads.h"
#include "continuous_beam/straight_section_forces.h"

namespace kov::continuous_beam {
namespace {

// One span of Lx, Ly (m) with support widths w1, w2 (mm), no self weight.
ContinuousBeamModel one_span(float Lx, float Ly = 0, float w1 = 0, float w2 = 0) {
  ContinuousBeamModel m;
  m.global.span_count = 1;
  m.global.List_GR = 3;  // unit weight 0
  Apply_Global_Data(m);
  m.span(1).Lx = Lx;
  m.span(1).Ly = Ly;
  m.joint(1).Support_Width = w1;
  m.joint(2).Support_Width = w2;
  return m;
}

TEST(StraightElement, RigidZonesFromSupportWidthAndHeight) {
  // c = (w/2 - h/4)/1000 with h = 700 mm.
  EXPECT_FLOAT_EQ(straight_geometry(one_span(8, 0, 600, 600), 1).c1, 0.125f);
  EXPECT_FLOAT_EQ(straight_geometry(one_span(8, 0, 600, 600), 1).Lc, 7.75f);
  EXPECT_FLOAT_EQ(straight_geometry(one_span(8, 0, 400, 0), 1).c1, 0.025f);
  EXPECT_EQ(straight_geometry(one_span(8, 0, 300, 0), 1).c1, 0.0f);  // 150 - 175 < 0
  const StraightGeometry g = straight_geometry(one_span(8, 0, 600, 600), 1);
  EXPECT_FLOAT_EQ(g.face1, 0.3f);
  EXPECT_FLOAT_EQ(g.face2, 7.7f);
  EXPECT_FLOAT_EQ(g.step, 7.4f / 28);
  EXPECT_FLOAT_EQ(g.d1, 0.175f);
}

TEST(StraightElement, StiffnessOfA300x700Section) {
  const ContinuousBeamModel m = one_span(8);
  const double Ec = 3.0e7;
  const Matrix6 k = Element_Liner_StiffNess(m, 1, Ec);
  const double EI = Ec * 0.008575;  // b h^3 / 12 = 0.3 x 0.7^3 / 12 m^4
  const double EA = Ec * 0.21;      // 6.3e6 kN
  EXPECT_NEAR(k[0][0], EA / 8, 1e-6 * EA);
  EXPECT_NEAR(k[1][1], 12 * EI / 512, 1e-9 * EI);
  EXPECT_NEAR(k[1][2], -6 * EI / 64, 1e-9 * EI);
  EXPECT_NEAR(k[2][2], 4 * EI / 8, 1e-9 * EI);
  EXPECT_NEAR(k[2][5], 2 * EI / 8, 1e-9 * EI);
  for (std::size_t r = 0; r < 6; ++r) {
    for (std::size_t c = 0; c < 6; ++c) EXPECT_EQ(k[r][c], k[c][r]);
    // Rigid translation along x and along y.
    EXPECT_NEAR(k[r][0] + k[r][3], 0, 1e-6);
    EXPECT_NEAR(k[r][1] + k[r][4], 0, 1e-6);
    // Rigid clockwise rotation theta about joint i: v2 = -L theta.
    EXPECT_NEAR(k[r][2] + k[r][5] - 8 * k[r][4], 0, 1e-6 * EI);
  }
}

TEST(StraightElement, TransformationsOfAVerticalSpan) {
  ContinuousBeamModel m = one_span(0, 3);
  Vector6 U = {0, 1, 0.5, 0, 0, 0};
  DisplaceMent_Trans(m.span(1), U);  // (u, v) = (0, 1) is along the member
  EXPECT_NEAR(U[0], 1, 1e-6);
  EXPECT_NEAR(U[1], 0, 1e-6);
  EXPECT_EQ(U[2], 0.5);
  float NL = 1, VL = 0, NR = 0, VR = 0;
  MVN_Trans(m.span(1), NL, VL, NR, VR);
  EXPECT_NEAR(NL, 0, 1e-6);
  EXPECT_NEAR(VL, 1, 1e-6);
  m.span(1).Ly = -3;
  EXPECT_NEAR(member_angle(m.span(1), 1e-5f), -std::numbers::pi / 2, 1e-6);
  // A horizontal span's transformations change nothing.
  const ContinuousBeamModel h = one_span(6);
  Matrix6 k = Element_Liner_StiffNess(h, 1, 3e7);
  const Matrix6 k0 = k;
  Element_Stiff_Trans(k, h.span(1));
  EXPECT_EQ(k, k0);
}

// Equivalent joint loads on a 6 m span without widths: fixed-end forces of a
// clamped beam (q L^2 / 12 = 30, P L / 8 = 15, couple 6 C a b / L^3 = 3 and
// C b (2a - b) / L^2 = 3).
TEST(StraightElementLoads, FixedEndValuesOfTheTextbookCases) {
  struct Case {
    Beam_Load load;
    float VL, ML, VR, MR;
  };
  const Case cases[] = {
      {{2, 0, 0, 10, 0, 1}, -30, 30, -30, -30},
      {{1, 0.5f, 0, 20, 0, 1}, -10, 15, -10, -15},
      {{1, 0.5f, 0, 0, 12, 1}, 3, -3, -3, -3},
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = one_span(6);
    m.loads(LoadFamily::Live, 1).load[0] = c.load;
    m.loads(LoadFamily::Live, 1).n = 1;
    const JointLoads J = Beam_Liner_Jiont_MVN(m, 1, 2);
    EXPECT_NEAR(J.VL, c.VL, 1e-4) << c.load.Code;
    EXPECT_NEAR(J.ML, c.ML, 1e-4) << c.load.Code;
    EXPECT_NEAR(J.VR, c.VR, 1e-4) << c.load.Code;
    EXPECT_NEAR(J.MR, c.MR, 1e-4) << c.load.Code;
    EXPECT_NEAR(J.NL, 0, 1e-6);
    EXPECT_NEAR(J.Left_End_MVN[1], c.VL, 1e-4);
    EXPECT_NEAR(J.Left_End_MVN[2], c.ML, 1e-4);
  }
}

TEST(StraightElementLoads, DirectionOfGlobalLocalAxialAndSelfWeight) {
  ContinuousBeamModel m = one_span(4, 4);  // 45 degrees
  m.loads(LoadFamily::Live, 1).load[0] = {2, 0, 0, 10, 0, 0};
  m.loads(LoadFamily::Live, 1).n = 1;
  SegmentIntensities q = Beam_Liner_QVN(m, 1, 2);
  // 10 kN per horizontal metre, vertical: 10 cos^2 = 5 across, 10 cos sin = 5 along.
  EXPECT_NEAR(q.Seg_Qn[7], -5, 1e-5);
  EXPECT_NEAR(q.Seg_Qt[7], -5, 1e-5);
  m.loads(LoadFamily::Live, 1).load[0].XY = 1;
  q = Beam_Liner_QVN(m, 1, 2);
  EXPECT_NEAR(q.Seg_Qn[7], -10, 1e-5);
  EXPECT_EQ(q.Seg_Qt[7], 0.0f);
  // Nearly level: a global load acts as local.
  m.span(1).Ly = 0.1f;
  m.loads(LoadFamily::Live, 1).load[0].XY = 0;
  q = Beam_Liner_QVN(m, 1, 2);
  EXPECT_EQ(q.Seg_Qn[7], -10.0f);
  // Code 7 along the member: half the total 5 L to each joint.
  ContinuousBeamModel a = one_span(6);
  a.loads(LoadFamily::Live, 1).load[0] = {7, 0, 1, 5, 5, 1};
  a.loads(LoadFamily::Live, 1).n = 1;
  const JointLoads J = Beam_Liner_Jiont_MVN(a, 1, 2);
  EXPECT_NEAR(J.NL, 15, 1e-4);
  EXPECT_NEAR(J.NR, 15, 1e-4);
  EXPECT_NEAR(J.VL, 0, 1e-6);
  // Self weight 0.3 x 0.7 x 25 = 5.25 kN/m, with a negative unit weight upward.
  ContinuousBeamModel d = one_span(6);
  d.Unit_Weight = 25;
  EXPECT_NEAR(Beam_Liner_QVN(d, 1, 1).Seg_Qn[16], -5.25, 1e-5);
  d.Unit_Weight = -25;
  EXPECT_NEAR(Beam_Liner_QVN(d, 1, 1).Seg_Qn[16], 5.25, 1e-5);
  EXPECT_EQ(Beam_Liner_QVN(d, 1, 2).Seg_Qn[16], 0.0f);  // no self weight in other families
}

// Fixed-end forces of a clamped beam of length L under an intensity q(x)
// along +y, by 5-point Gauss-Legendre quadrature of the influence functions
// of a unit force at x (a = x, b = L - x):
//   VL = b^2 (L + 2a) / L^3, ML = -a b^2 / L^2, VR = a^2 (L + 2b) / L^3,
//   MR = a^2 b / L^2.
struct FixedEnd {
  double VL = 0, ML = 0, VR = 0, MR = 0;
};
template <class Q>
FixedEnd quadrature(double L, const std::vector<double>& breaks, Q q) {
  static const double xg[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                               0.9061798459386640};
  static const double wg[5] = {0.2369268850561891, 0.4786286704993665, 0.5688888888888889,
                               0.4786286704993665, 0.2369268850561891};
  FixedEnd f;
  for (std::size_t k = 0; k + 1 < breaks.size(); ++k) {
    const double x0 = breaks[k], x1 = breaks[k + 1], h = (x1 - x0) / 2;
    for (int g = 0; g < 5; ++g) {
      const double x = x0 + h * (1 + xg[g]);
      const double a = x, b = L - x, w = wg[g] * h * q(x);
      f.VL += w * b * b * (L + 2 * a) / (L * L * L);
      f.ML += w * -a * b * b / (L * L);
      f.VR += w * a * a * (L + 2 * b) / (L * L * L);
      f.MR += w * a * a * b / (L * L);
    }
  }
  return f;
}

TEST(StraightElementLoads, RandomLinearSegmentsMatchQuadrature) {
  unsigned seed = 2024;
  auto rnd = [&] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) % 100000) / 100000.0f;
  };
  for (int trial = 0; trial < 40; ++trial) {
    ContinuousBeamModel m = one_span(4 + 8 * rnd());
    const bool triangle = trial % 2 == 1;
    Beam_Load l{6, 0.8f * rnd(), 0, 5 + 20 * rnd(), triangle ? 0.0f : -10 + 40 * rnd(), 1};
    l.b = (1 - l.a) * (0.05f + 0.95f * rnd());
    m.loads(LoadFamily::Dead, 1).load[0] = l;
    m.loads(LoadFamily::Dead, 1).n = 1;
    const JointLoads J = Beam_Liner_Jiont_MVN(m, 1, 1);
    // The program takes the load as linear between its 33 sample values: the
    // quadrature integrates that same piecewise-linear intensity exactly,
    // segment by segment.
    const StraightGeometry g = straight_geometry(m, 1);
    const SegmentIntensities q = Beam_Liner_QVN(m, 1, 1);
    const auto xs = sample_positions(g);
    std::vector<double> breaks;
    for (float x : xs) breaks.push_back(static_cast<double>(x) * g.L);
    const FixedEnd f = quadrature(g.L, breaks, [&](double x) {
      std::size_t k = 0;
      while (k + 2 < breaks.size() && (x > breaks[k + 1] || breaks[k + 1] <= breaks[k])) ++k;
      const double t = (x - breaks[k]) / (breaks[k + 1] - breaks[k]);
      return (1 - t) * q.Seg_Qn[k] + t * q.Seg_Qn[k + 1];
    });
    const double scale = 1 + std::fabs(f.ML) + std::fabs(f.VL);
    EXPECT_NEAR(J.VL, f.VL, 2e-5 * scale) << trial;
    EXPECT_NEAR(J.ML, f.ML, 2e-5 * scale) << trial;
    EXPECT_NEAR(J.VR, f.VR, 2e-5 * scale) << trial;
    EXPECT_NEAR(J.MR, f.MR, 2e-5 * scale) << trial;
  }
}

TEST(StraightElementLoads, SmoothLoadsMatchTheClampedBeamValues) {
  // Intensities that are linear between sample points are taken exactly:
  // a full-span trapezoid (code 6 from 0 to 1), the triangle of code 4.
  ContinuousBeamModel m = one_span(7);
  const double L = 7;
  m.loads(LoadFamily::Live, 1).load[0] = {6, 0, 1, 10, 30, 1};
  m.loads(LoadFamily::Live, 1).load[1] = {4, 0, 0, 12, 0, 1};
  m.loads(LoadFamily::Live, 1).n = 2;
  const JointLoads J = Beam_Liner_Jiont_MVN(m, 1, 2);
  const FixedEnd f = quadrature(L, {0, L / 2, L}, [&](double x) {
    const double t = x / L;
    return -(10 + 20 * t) - (t <= 0.5 ? 24 * t : 24 * (1 - t));
  });
  EXPECT_NEAR(J.VL, f.VL, 1e-3);
  EXPECT_NEAR(J.ML, f.ML, 1e-3);
  EXPECT_NEAR(J.VR, f.VR, 1e-3);
  EXPECT_NEAR(J.MR, f.MR, 1e-3);
}

// Support widths 600 mm on an 8 m span, h = 700 mm: rigid zones c = 0.125 m,
// faces at 0.3 and 7.7 m, flexible length Lc = 7.75 m.  A local force of
// 20 kN (downward) with a 5 kN*m couple inside the left zone goes to joint i
// unchanged; one in the stub (x = 0.2 m, a' = 0.075 m from the zone's end)
// gives the clamped-beam values over Lc but no left-end share; one between
// the faces gives both.  A uniform 10 kN/m puts q c = 1.25 kN straight on
// each joint and q Lc / 2 = 38.75 kN, q Lc^2 / 12 = 50.052 kN*m on the
// flexible part, whose left-end share includes the stubs.
TEST(StraightElementLoads, RigidZonesStubsAndTheLeftEndShare) {
  auto loaded = [](Beam_Load l) {
    ContinuousBeamModel m = one_span(8, 0, 600, 600);
    m.loads(LoadFamily::Live, 1).load[0] = l;
    m.loads(LoadFamily::Live, 1).n = 1;
    return Beam_Liner_Jiont_MVN(m, 1, 2);
  };
  JointLoads J = loaded({1, 0.01f, 0, 20, 5, 1});  // x = 0.08 m
  EXPECT_FLOAT_EQ(J.VL, -20);
  EXPECT_FLOAT_EQ(J.ML, 5);
  EXPECT_EQ(J.VR, 0.0f);
  EXPECT_EQ(J.MR, 0.0f);
  EXPECT_EQ(J.Left_End_MVN, (std::array<float, 3>{0, 0, 0}));
  J = loaded({1, 0.995f, 0, 20, 5, 1});  // x = 7.96 m, in the right zone
  EXPECT_FLOAT_EQ(J.VR, -20);
  EXPECT_FLOAT_EQ(J.MR, 5);
  EXPECT_EQ(J.VL, 0.0f);
  J = loaded({1, 0.025f, 0, 20, 0, 1});  // x = 0.2 m, in the stub
  const double Lc = 7.75, a = 0.075, b = Lc - a;
  EXPECT_NEAR(J.VL, -20 * b * b * (Lc + 2 * a) / (Lc * Lc * Lc), 1e-4);
  EXPECT_NEAR(J.ML, 20 * a * b * b / (Lc * Lc), 1e-4);
  EXPECT_NEAR(J.VR, -20 * a * a * (Lc + 2 * b) / (Lc * Lc * Lc), 1e-5);
  EXPECT_NEAR(J.MR, -20 * a * a * b / (Lc * Lc), 1e-5);
  EXPECT_EQ(J.Left_End_MVN, (std::array<float, 3>{0, 0, 0}));
  J = loaded({1, 0.5f, 0, 20, 0, 1});  // x = 4 m: a' = 3.875 = Lc / 2
  EXPECT_NEAR(J.VL, -10, 1e-4);
  EXPECT_NEAR(J.ML, 20 * Lc / 8, 1e-4);
  EXPECT_NEAR(J.Left_End_MVN[1], -10, 1e-4);
  EXPECT_NEAR(J.Left_End_MVN[2], 20 * Lc / 8, 1e-4);
  J = loaded({2, 0, 0, 10, 0, 1});
  EXPECT_NEAR(J.VL, -1.25 - 38.75, 1e-4);
  EXPECT_NEAR(J.VR, -1.25 - 38.75, 1e-4);
  EXPECT_NEAR(J.ML, 10 * Lc * Lc / 12, 1e-4);
  EXPECT_NEAR(J.MR, -10 * Lc * Lc / 12, 1e-4);
  EXPECT_NEAR(J.Left_End_MVN[1], -38.75, 1e-4);
  EXPECT_NEAR(J.Left_End_MVN[2], 10 * Lc * Lc / 12, 1e-4);
}

// Global forces on a span inclined 3 in 4 (L = 5 m, sin = 0.6, cos = 0.8):
// 10 kN at a = 0.2 and 20 kN at a = 0.6 act vertically, so each has an axial
// part -0.6 P shared by b / L and a / L, and a transverse part -0.8 P.
TEST(StraightElementLoads, GlobalForcesOnAnInclinedSpanShareTheirAxialParts) {
  ContinuousBeamModel m = one_span(4, 3);
  m.loads(LoadFamily::Dead, 1).load[0] = {1, 0.2f, 0, 10, 0, 0};
  m.loads(LoadFamily::Dead, 1).load[1] = {1, 0.6f, 0, 20, 0, 0};
  m.loads(LoadFamily::Dead, 1).n = 2;
  const JointLoads J = Beam_Liner_Jiont_MVN(m, 1, 1);
  EXPECT_NEAR(J.NL, -6 * 0.8 - 12 * 0.4, 1e-4);
  EXPECT_NEAR(J.NR, -6 * 0.2 - 12 * 0.6, 1e-4);
  // Transverse: -8 at 1 m and -16 at 3 m on 5 m.
  EXPECT_NEAR(J.VL, -8.0 * 16 * 7 / 125 - 16.0 * 4 * 11 / 125, 1e-4);
  EXPECT_NEAR(J.VL + J.VR, -24, 1e-4);
}

// Shapes of codes 3 and 5 at the sample points of a 7 m span without widths
// (point k at (k - 2) / 28 of the span), P1 = 10 kN/m: code 3 with a = 0.25
// rises to 10 over a quarter at each end; code 5 with a = 0.25 rises from 0
// at a quarter to 10 at mid-span; code 5 with a = 0.6 is narrowed to 0.4999,
// leaving only mid-span loaded; code 3 with a = 0 is uniform.
TEST(StraightElementLoads, TrapezoidAndMiddleTriangleShapes) {
  struct Case {
    Beam_Load load;
    int k;
    double q;
  };
  const Case cases[] = {
      {{3, 0.25f, 0, 10, 0, 1}, 5, 10.0 * 3 / 7},   // x = 3/28
      {{3, 0.25f, 0, 10, 0, 1}, 16, 10},
      {{3, 0.25f, 0, 10, 0, 1}, 27, 10.0 * 3 / 7},  // 1 - x = 3/28
      {{3, 0.0f, 0, 10, 0, 1}, 2, 10},
      {{5, 0.25f, 0, 10, 0, 1}, 9, 0},              // x = 0.25
      {{5, 0.25f, 0, 10, 0, 1}, 11, 10.0 * 2 / 7},  // x = 9/28
      {{5, 0.25f, 0, 10, 0, 1}, 16, 10},
      {{5, 0.25f, 0, 10, 0, 1}, 21, 10.0 * 2 / 7},  // 1 - x = 9/28
      {{5, 0.25f, 0, 10, 0, 1}, 23, 0},             // x = 0.75
      {{5, 0.6f, 0, 10, 0, 1}, 16, 10},
      {{5, 0.6f, 0, 10, 0, 1}, 15, 0},
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = one_span(7);
    m.loads(LoadFamily::Live, 1).load[0] = c.load;
    m.loads(LoadFamily::Live, 1).n = 1;
    const SegmentIntensities q = Beam_Liner_QVN(m, 1, 2);
    EXPECT_NEAR(q.Seg_Qn[static_cast<std::size_t>(c.k)], -c.q, 2e-3) << c.load.Code << " " << c.load.a << " " << c.k;
  }
}

// The triangle of code 4 (peak 12 kN/m at mid-span) on the 8 m span with
// 600 mm supports at both ends: the flexible part (Lc = 7.75 m from
// c = 0.125 m) takes the clamped-beam values of the exact triangle, whose
// peak is a sample point; each rigid zone puts the trapezoid over it on its
// joint without a moment (0 to 12 x 0.125 / 4 = 0.375 kN/m over 0.125 m).
TEST(StraightElementLoads, TriangleOnASpanWithRigidZones) {
  ContinuousBeamModel m = one_span(8, 0, 600, 600);
  m.loads(LoadFamily::Live, 1).load[0] = {4, 0, 0, 12, 0, 1};
  m.loads(LoadFamily::Live, 1).n = 1;
  const JointLoads J = Beam_Liner_Jiont_MVN(m, 1, 2);
  const double c = 0.125, Lc = 7.75;
  const FixedEnd f = quadrature(Lc, {0, 4 - c, Lc}, [&](double xi) {
    const double t = (xi + c) / 8;
    return t <= 0.5 ? -24 * t : -24 * (1 - t);
  });
  const double zone = -0.375 * c / 2;
  EXPECT_NEAR(J.VL, f.VL + zone, 1e-4);
  EXPECT_NEAR(J.VR, f.VR + zone, 1e-4);
  EXPECT_NEAR(J.ML, f.ML, 1e-4);
  EXPECT_NEAR(J.MR, f.MR, 1e-4);
  EXPECT_NEAR(J.Left_End_MVN[1], f.VL, 1e-4);
  EXPECT_NEAR(J.Left_End_MVN[2], f.ML, 1e-4);
  EXPECT_NEAR(J.VL + J.VR, -12 * 8 / 2.0, 1e-4);  // the whole load
}

// Section march on a simply supported 6 m span, q = 10 kN/m: M = 30 x - 5 x^2.
TEST(StraightSectionForces, MarchAlongTheSpan) {
  ContinuousBeamModel m = one_span(6);
  m.loads(LoadFamily::Live, 1).load[0] = {2, 0, 0, 10, 0, 1};
  m.loads(LoadFamily::Live, 1).n = 1;
  SectionForces s = Element_Liner_MVN(m, 1, 2, true, 0, 30, 0);
  EXPECT_NEAR(s.M[15], 45, 1e-4);  // section 16 at 3.0 m
  EXPECT_NEAR(s.V[15], 0, 1e-4);
  EXPECT_NEAR(s.M[29], 0, 1e-3);
  EXPECT_NEAR(s.V[29], -30, 1e-4);
  EXPECT_EQ(s.M[0], s.M[1]);
  EXPECT_EQ(s.V[0], 30.0f);
  for (int t = 3; t <= 29; ++t) {
    const double x = (t - 2) * 6.0 / 28;
    EXPECT_NEAR(s.M[std::size_t(t - 1)], 30 * x - 5 * x * x, 1e-3) << t;
  }
  // A point load of 20 kN at mid-span with VL = 10: V jumps to -10 at section
  // 16 and M = 10 x 3 = 30 there.
  m.loads(LoadFamily::Live, 1).load[0] = {1, 0.5f, 0, 20, 0, 1};
  s = Element_Liner_MVN(m, 1, 2, true, 0, 10, 0);
  EXPECT_NEAR(s.V[14], 10, 1e-5);
  EXPECT_NEAR(s.V[15], -10, 1e-5);
  EXPECT_NEAR(s.M[15], 30, 1e-4);
  // A couple of 12 kN*m at mid-span: M jumps by 12, V unchanged.
  m.loads(LoadFamily::Live, 1).load[0] = {1, 0.5f, 0, 0, 12, 1};
  s = Element_Liner_MVN(m, 1, 2, true, 0, -2, 0);
  EXPECT_NEAR(s.M[15] - s.M[14], 12 + -2 * 6.0 / 28, 1e-4);
  EXPECT_NEAR(s.V[15], -2, 1e-6);
  // Without the span's loads N and V stay and M is linear.
  s = Element_Liner_MVN(m, 1, 2, false, 5, 10, -20);
  EXPECT_EQ(s.N[30], 5.0f);
  EXPECT_EQ(s.V[30], 10.0f);
  EXPECT_NEAR(s.M[30], -20 + 60, 1e-4);
}

}  // namespace
}  // namespace kov::continuous_beam
