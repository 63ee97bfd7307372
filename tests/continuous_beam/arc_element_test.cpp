#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arc_reference.h"
#include "continuous_beam/arc_element.h"
#include "continuous_beam/arc_element_loads.h"
#include "continuous_beam/arc_section_forces.h"

namespace kov::continuous_beam {
namespace {

constexpr double kEc = 2.55e7;  // kN/m^2

Span_Data arch(float Lx, float rise, float Ly = 0) {
  Span_Data s;
  s.Lx = Lx;
  s.Ly = Ly;
  s.Arc_f = rise;
  s.b = 300;
  s.h = 700;
  return s;
}

// Entry (r, c) against the reference, scaled by sqrt(K_rr K_cc) of the
// reference so that forces and moments compare alike.
void expect_stiffness_near(const Matrix6& K, const test::Mat6& ref, double rel, const char* what) {
  for (std::size_t r = 0; r < 6; ++r) {
    for (std::size_t c = 0; c < 6; ++c) {
      const double scale = std::sqrt(std::fabs(ref[r][r] * ref[c][c]));
      EXPECT_NEAR(K[r][c], ref[r][c], rel * scale) << what << " (" << r << ", " << c << ")";
    }
  }
}

TEST(ArcGeometry, RadiusAndAngles) {
  // L = 10, f = 2.5: R = (100 / 10 + 2.5) / 2 = 6.25, sin beta = 5 / 6.25 = 0.8.
  ArcGeometry g = arc_geometry(arch(10, 2.5f), kEc);
  EXPECT_FLOAT_EQ(g.L, 10);
  EXPECT_DOUBLE_EQ(g.R, 6.25);
  EXPECT_NEAR(g.beta, std::asin(0.8), 1e-7);  // 0.927295 rad
  EXPECT_EQ(g.t, 1);
  // Semicircle: beta = pi / 2 (the single-precision pi of the drawing).
  EXPECT_NEAR(arc_geometry(arch(10, 5), kEc).beta, M_PI / 2, 1e-7);
  // f = 7 > L / 2: R = (100 / 28 + 7) / 2, beta = pi - asin(5 / R) > pi / 2.
  g = arc_geometry(arch(10, 7), kEc);
  const double R = (100.0 / 28 + 7) / 2;
  EXPECT_NEAR(g.beta, M_PI - std::asin(5 / R), 1e-6);
  EXPECT_EQ(arc_geometry(arch(10, -2.5f), kEc).t, -1);
}

// The bending term sin 2b / 4 + 1.5 b - 2 sin b behaves like b^5 / 20 and
// cancels catastrophically for flat arches.  Reference: the same closed form
// in long double (64-bit mantissa), whose rounding error near b = 0.008 is
// about 1e-19 / b^4 ~ 1e-10 relative; and the series and the closed form
// must meet at the switch-over b = 0.2.
TEST(ArcGeometry, FlatArchBendingTermKeepsItsDigits) {
  for (double b : {0.008, 0.03, 0.1, 0.19}) {
    const long double lb = b;
    const long double exact = std::sin(2 * lb) / 4 + 1.5L * lb - 2 * std::sin(lb);
    EXPECT_NEAR(arc_chord_bending_term(b), static_cast<double>(exact), 1e-8 * static_cast<double>(exact)) << b;
  }
  EXPECT_NEAR(arc_chord_bending_term(0.2 - 1e-12), arc_chord_bending_term(0.2), 1e-10 * arc_chord_bending_term(0.2));
  // In single precision the closed form loses the term for the flat arch of
  // a 0.2 m rise on a 100 m chord (beta ~ 0.008), where it is b^5 / 20 ~ 1.6e-12.
  const float bf = static_cast<float>(arc_geometry(arch(100, 0.2f), kEc).beta);
  const float single = std::sin(2 * bf) / 4 + 1.5f * bf - 2 * std::sin(bf);
  EXPECT_GT(std::fabs(single - static_cast<float>(arc_chord_bending_term(bf))), 0.1 * arc_chord_bending_term(bf));
}

// Reference: each half cut into 600 straight bars and condensed to its ends
// (arc_reference.h).  Rises +-2.5, 5 (semicircle), 7 on a 10 m chord and
// 0.2 m on a 100 m chord.
TEST(ArcStiffness, AgreesWithAFineStraightBarModel) {
  const struct {
    float L, f;
  } cases[] = {{10, 2.5f}, {10, -2.5f}, {10, 5}, {10, 7}, {100, 0.2f}};
  for (const auto& c : cases) {
    const ArcGeometry g = arc_geometry(arch(c.L, c.f), kEc);
    for (int half : {1, 2}) {
      const Matrix6 K = arc_half_stiffness(g, half);
      const test::Condensed ref = test::condense(test::half_arc(g.R, g.beta, g.t, half, 600, g.EA, g.EI));
      expect_stiffness_near(K, ref.K, 1e-4, (std::to_string(c.L) + " " + std::to_string(c.f) + " half " + std::to_string(half)).c_str());
    }
  }
}

// Symmetric, and rigid-body motions give no end forces: translations along x
// and y, and a clockwise rotation w about end i, which moves end j by
// (w dy, -w dx) with (dx, dy) = end j - end i.
TEST(ArcStiffness, SymmetricAndFreeOfRigidBodyForces) {
  for (float f : {2.5f, -2.5f, 5.0f, 7.0f}) {
    const ArcGeometry g = arc_geometry(arch(10, f), kEc);
    for (int half : {1, 2}) {
      const Matrix6 K = arc_half_stiffness(g, half);
      double big = 0;
      for (const auto& row : K)
        for (double v : row) big = std::max(big, std::fabs(v));
      for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t c = 0; c < 6; ++c) EXPECT_NEAR(K[r][c], K[c][r], 1e-12 * big);
      const double dx = g.R * std::sin(g.beta);
      const double dy = (half == 1 ? 1 : -1) * g.t * g.R * (1 - std::cos(g.beta));
      const Vector6 motions[] = {{1, 0, 0, 1, 0, 0}, {0, 1, 0, 0, 1, 0}, {0, 0, 1, dy, -dx, 1}};
      for (const Vector6& u : motions) {
        for (std::size_t r = 0; r < 6; ++r) {
          double F = 0;
          for (std::size_t c = 0; c < 6; ++c) F += K[r][c] * u[c];
          EXPECT_NEAR(F, 0, 1e-9 * big * 10) << f << " half " << half << " row " << r;
        }
      }
    }
  }
}

// Point actions at crown angle A = 0.7 beta on L = 10, f = +-2.5, b x h =
// 300 x 700, Ec = 2.55e7.  Worked values (to 4 decimals) from the fixed-end
// analysis of the half; the reference model gives them independently.
TEST(ArcLoads, PointActionsWorkedValues) {
  const struct {
    float f;
    float N, p;
    std::array<double, 6> F;
  } cases[] = {
      {2.5f, 10, 0, {5.8033, 5.1878, 0.5849, 2.1629, 0.8570, 0.6956}},
      {2.5f, 0, 10, {1.2424, 9.1685, -5.3765, -7.2871, -1.2023, 0.4196}},
      {-2.5f, 10, 0, {5.8033, -5.1878, -0.5849, 2.1629, -0.8570, -0.6956}},
      {-2.5f, 0, 10, {-1.2424, 9.1685, -5.3765, 7.2871, -1.2023, 0.4196}},
  };
  for (const auto& c : cases) {
    const ArcGeometry g = arc_geometry(arch(10, c.f), kEc);
    const auto F = NPM(g, arc_half_stiffness(g, 1), 0.7 * g.beta, c.N, c.p, 0, 1);
    for (std::size_t r = 0; r < 6; ++r) EXPECT_NEAR(F[r], c.F[r], 6e-5) << c.f << " " << c.N << " " << r;
  }
}

// N, p and M at crown angles on both halves and both rise signs (and on the
// flat arch of a 0.2 m rise on a 100 m chord), against
// the clamped bar model with the action at the node at that angle.  The
// action's direction there: tangent (cos A, s t sin A), normal
// (-s t sin A, cos A), s = +1 for half 1, -1 for half 2.
TEST(ArcLoads, PointActionsAgreeWithTheBarModel) {
  constexpr int n = 600;
  const struct {
    float L, f;
  } spans[] = {{10, 2.5f}, {10, -2.5f}, {10, 7}, {100, 0.2f}};
  for (const auto& [L, f] : spans) {
    const ArcGeometry g = arc_geometry(arch(L, f), kEc);
    for (int half : {1, 2}) {
      const double s = half == 1 ? 1 : -1;
      const Matrix6 ke = arc_half_stiffness(g, half);
      for (int node : {90, 300, 540}) {  // crown angle A = beta (1 - node / n) on half 1
        const int k = half == 1 ? node : n - node;
        const double A = g.beta * (1.0 - static_cast<double>(node) / n);
        const struct {
          float N, p, M;
        } actions[] = {{10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
        for (const auto& a : actions) {
          test::Chain ch = test::half_arc(g.R, g.beta, g.t, half, n, g.EA, g.EI);
          ch.load[static_cast<std::size_t>(k)] = {a.N * std::cos(A) - s * g.t * a.p * std::sin(A),
                                                  s * g.t * a.N * std::sin(A) + a.p * std::cos(A), a.M};
          const test::Condensed ref = test::condense(ch);
          const auto F = NPM(g, ke, A, a.N, a.p, a.M, half);
          for (std::size_t r = 0; r < 6; ++r) {
            const double scale = r % 3 == 2 ? 10 * g.R * std::sin(std::min(g.beta, M_PI / 2)) : 10;
            EXPECT_NEAR(F[r], ref.F[r], 1e-4 * scale) << f << " half " << half << " node " << node << " r " << r;
          }
        }
      }
    }
  }
}

ContinuousBeamModel one_arch(float rise, float Lx = 10) {
  ContinuousBeamModel m;
  m.global.span_count = 1;
  m.global.List_GR = 3;  // unit weight 0
  Apply_Global_Data(m);
  m.span(1) = arch(Lx, rise);
  return m;
}

// Global uniform load q = 10 kN/m per metre of chord on L = 10, f = 2.5:
// worked values of the 30-segment lumping; against the bar model with the
// load lumped onto its 600 bars (q times each bar's chord projection, half
// to each node), within 0.5 % (the error of the 30-segment lumping).
TEST(ArcLoads, UniformGlobalLoad) {
  ContinuousBeamModel m = one_arch(2.5f);
  m.Live_Load[0].load[0] = {2, 0, 0, 10, 0, 0};
  m.Live_Load[0].n = 1;
  const JointLoads left = Beam_Arc_Jiont_MVN(m, 1, 2, 1, kEc);
  const JointLoads right = Beam_Arc_Jiont_MVN(m, 1, 2, 2, kEc);
  const std::array<float, 6> got_l = {left.NL, left.VL, left.ML, left.NR, left.VR, left.MR};
  const std::array<float, 6> got_r = {right.NL, right.VL, right.ML, right.NR, right.VR, right.MR};
  const std::array<double, 6> want_l = {-19.806, -33.698, 7.816, 19.806, -16.310, -13.922};
  const std::array<double, 6> want_r = {-19.806, -16.310, 13.922, 19.806, -33.698, -7.816};
  for (std::size_t r = 0; r < 6; ++r) {
    EXPECT_NEAR(got_l[r], want_l[r], 6e-4) << r;
    EXPECT_NEAR(got_r[r], want_r[r], 6e-4) << r;
  }
  for (std::size_t r = 0; r < 3; ++r) EXPECT_FLOAT_EQ(left.Left_End_MVN[r], got_l[r]);
  EXPECT_EQ(right.Left_End_MVN, (std::array<float, 3>{0, 0, 0}));

  const ArcGeometry g = arc_geometry(m.span(1), kEc);
  for (int half : {1, 2}) {
    test::Chain ch = test::half_arc(g.R, g.beta, g.t, half, 600, g.EA, g.EI);
    for (std::size_t k = 0; k + 1 < ch.x.size(); ++k) {
      const double w = 10 * std::fabs(ch.x[k + 1] - ch.x[k]) / 2;
      ch.load[k][1] -= w;
      ch.load[k + 1][1] -= w;
    }
    const test::Condensed ref = test::condense(ch);
    const auto& got = half == 1 ? got_l : got_r;
    for (std::size_t r = 0; r < 6; ++r) EXPECT_NEAR(got[r], ref.F[r], 0.005 * std::fabs(ref.F[r])) << half << " " << r;
  }
}

TEST(ArcLoads, SegmentIntensities) {
  // Self weight on a level symmetric arch: mirrored normal, opposed
  // tangential components (to the rounding of the single-precision segment
  // angles); w = 0.3 * 0.7 * 25 = 5.25 kN/m of arc.
  ContinuousBeamModel m = one_arch(2.5f);
  m.Unit_Weight = 25;
  SegmentIntensities q = Beam_Arc_QVN(m, 1, 1);
  const double beta = arc_geometry(m.span(1), kEc).beta;
  for (int k = 1; k <= 30; ++k) {
    const auto a = static_cast<std::size_t>(k), b = static_cast<std::size_t>(31 - k);
    EXPECT_NEAR(q.Seg_Qn[a], q.Seg_Qn[b], 2e-6);
    EXPECT_NEAR(q.Seg_Qt[a], -q.Seg_Qt[b], 2e-6);
    const double th = beta - (k - 0.5) * beta / 15;
    EXPECT_NEAR(q.Seg_Qn[a], -5.25 * std::cos(th), 1e-5);
    EXPECT_NEAR(q.Seg_Qt[a], -5.25 * std::sin(th), 1e-5);
  }
  EXPECT_EQ(q.Seg_Qn[0], 0);
  EXPECT_EQ(q.Seg_Qn[31], 0);
  // Families other than 1..3 carry nothing; codes 6 and 7 with b = 0 add
  // nothing; code 7 acts along the tangent only.
  m.Unit_Weight = 0;
  m.Live_Load[0].load[0] = {6, 0.1f, 0, 5, 5, 1};
  m.Live_Load[0].load[1] = {7, 0.0f, 1, 4, 4, 0};
  m.Live_Load[0].n = 2;
  q = Beam_Arc_QVN(m, 1, 2);
  for (int k = 1; k <= 30; ++k) {
    EXPECT_EQ(q.Seg_Qn[static_cast<std::size_t>(k)], 0);
    EXPECT_FLOAT_EQ(q.Seg_Qt[static_cast<std::size_t>(k)], 4);
  }
  q = Beam_Arc_QVN(m, 1, 4);
  for (int k = 0; k < kSamplePoints; ++k) EXPECT_EQ(q.Seg_Qt[static_cast<std::size_t>(k)], 0);
}

// An arch on a chord rising 6 m over 8 m (gamma = atan 0.75), rise 2.5 m:
// the self weight stays vertical, so the tangent of segment k makes the
// angle gamma + theta_k with the horizontal; a global transverse load stays
// perpendicular to the chord (the same as on a level chord).  A chord
// falling 6 m mirrors gamma.
TEST(ArcLoads, InclinedChordSelfWeightAndTransverseLoad) {
  for (const float Ly : {6.0f, -6.0f}) {
    ContinuousBeamModel m = one_arch(2.5f, 8);
    m.span(1).Ly = Ly;
    m.Unit_Weight = 25;
    m.Dead_Load[0].load[0] = {2, 0, 0, 10, 0, 0};
    m.Dead_Load[0].n = 1;
    const SegmentIntensities q = Beam_Arc_QVN(m, 1, 1);
    const double beta = std::atan(10 / 7.5), gamma = std::atan(Ly / 8.0);
    for (int k : {1, 8, 23, 30}) {
      const double th = beta - (k - 0.5) * beta / 15;
      const auto ks = static_cast<std::size_t>(k);
      EXPECT_NEAR(q.Seg_Qn[ks], -5.25 * std::cos(gamma + th) - 10 * std::cos(th) * std::cos(th), 1e-4) << Ly << " " << k;
      EXPECT_NEAR(q.Seg_Qt[ks], -5.25 * std::sin(gamma + th) - 10 * std::sin(th) * std::cos(th), 1e-4) << Ly << " " << k;
    }
  }
}

// A point load at a = 0.5 belongs to the left half and sits on its crown
// node: the half's equivalent loads are the action itself at the crown
// (20 kN down, a 6 kN*m couple) and nothing at the springing; the right half
// gets nothing.  Local or global alike (the tangent there is the chord).
TEST(ArcLoads, PointLoadAtTheCrownGoesToTheCrownNode) {
  for (const std::int16_t XY : {std::int16_t{0}, std::int16_t{1}}) {
    ContinuousBeamModel m = one_arch(2.5f);
    m.Live_Load[0].load[0] = {1, 0.5f, 0, 20, 6, XY};
    m.Live_Load[0].n = 1;
    const JointLoads l = Beam_Arc_Jiont_MVN(m, 1, 2, 1, kEc);
    const JointLoads r = Beam_Arc_Jiont_MVN(m, 1, 2, 2, kEc);
    const std::array<float, 6> got = {l.NL, l.VL, l.ML, l.NR, l.VR, l.MR};
    const std::array<float, 6> want = {0, 0, 0, 0, -20, 6};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(got[k], want[k], 1e-3) << XY << " " << k;
    for (float v : {r.NL, r.VL, r.ML, r.NR, r.VR, r.MR}) EXPECT_EQ(v, 0.0f);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(l.Left_End_MVN[k], 0, 1e-3);
  }
}

// A concentrated load exactly at the support of a semicircle: d = L / 2 = R,
// and rounding may put d above R.  The crown angle is pi / 2 and the load
// goes to the springing unchanged (D = 0 at A = beta).
TEST(ArcLoads, PointLoadAtTheSupportOfASemicircle) {
  ContinuousBeamModel m = one_arch(5);
  m.Live_Load[0].load[0] = {1, 0, 0, 20, 0, 0};
  m.Live_Load[0].load[1] = {1, 1, 0, 20, 0, 0};
  m.Live_Load[0].n = 2;
  const JointLoads l = Beam_Arc_Jiont_MVN(m, 1, 2, 1, kEc);
  const JointLoads r = Beam_Arc_Jiont_MVN(m, 1, 2, 2, kEc);
  for (float v : {l.NL, l.VL, l.ML, l.NR, l.VR, l.MR, r.NL, r.VL, r.ML, r.NR, r.VR, r.MR}) EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(l.VL, -20, 1e-3);
  EXPECT_NEAR(r.VR, -20, 1e-3);
  EXPECT_NEAR(l.NR, 0, 1e-3);
  EXPECT_NEAR(l.ML, 0, 1e-3);
  EXPECT_EQ(l.Left_End_MVN, (std::array<float, 3>{0, 0, 0}));  // a = 0 is left out
}

// Free-body statics of the part left of a section, L = 10, f = +-2.5 (tangent
// at the springing at 53.13 degrees, crown 2.5 m above the springing, 5 m
// along).  Left-end forces NL = 30, VL = 40, ML = -20: the force on the
// member there is (-30, 40) in chord axes.
TEST(ArcSectionForces, StaticsWorkedValues) {
  const struct {
    float f;
    std::array<float, 9> NVM;  // sections 1, 16, 31
  } cases[] = {
      {2.5f, {-14, 48, -20, 30, 40, 255, 50, 0, 380}},
      {-2.5f, {50, 0, -20, 30, 40, 105, -14, 48, 380}},
  };
  for (const auto& c : cases) {
    const ContinuousBeamModel m = one_arch(c.f);
    const SectionForces s = Element_Arc_MVN(m, 1, 2, false, 30, 40, -20);
    for (int j = 0; j < 3; ++j) {
      const auto k = static_cast<std::size_t>(j * 15);
      EXPECT_NEAR(s.N[k], c.NVM[3 * j], 1e-3) << c.f << " " << k;
      EXPECT_NEAR(s.V[k], c.NVM[3 * j + 1], 1e-3) << c.f << " " << k;
      EXPECT_NEAR(s.M[k], c.NVM[3 * j + 2], 2e-3) << c.f << " " << k;
    }
  }
  // With a global 50 kN load at a = 0.3 (1.5 m left of mid-chord):
  // crown N = 30, V = 40 - 50 = -10, M = 255 - 50 * 2 = 155; right springing
  // N = 10, V = -30, M = 380 - 50 * 7 = 30.
  ContinuousBeamModel m = one_arch(2.5f);
  m.Live_Load[0].load[0] = {1, 0.3f, 0, 50, 0, 0};
  m.Live_Load[0].n = 1;
  SectionForces s = Element_Arc_MVN(m, 1, 2, true, 30, 40, -20);
  EXPECT_NEAR(s.N[15], 30, 1e-3);
  EXPECT_NEAR(s.V[15], -10, 1e-3);
  EXPECT_NEAR(s.M[15], 155, 2e-3);
  EXPECT_NEAR(s.N[30], 10, 1e-3);
  EXPECT_NEAR(s.V[30], -30, 1e-3);
  EXPECT_NEAR(s.M[30], 30, 2e-3);
  // Without its own loads (another span's live case) the load is not walked.
  s = Element_Arc_MVN(m, 1, 2, false, 30, 40, -20);
  EXPECT_NEAR(s.M[15], 255, 2e-3);
  // Global uniform 10 kN/m: crown moment 130.2 with 30 segments against
  // 255 - 10 * 5 * 2.5 = 130.0 from exact statics.
  m.Live_Load[0].load[0] = {2, 0, 0, 10, 0, 0};
  s = Element_Arc_MVN(m, 1, 2, true, 30, 40, -20);
  EXPECT_NEAR(s.M[15], 130.2, 0.05);
  EXPECT_NEAR(s.M[15], 130.0, 0.005 * 130);
}

// Point loads on the L = 10 arch (R = 6.25 m, centre 3.75 m on the far side
// of the chord from the crown), rises +2.5 and -2.5, no end forces: the
// section forces at the crown and at the right springing are the free-body
// statics of the one force F, N = -F.tangent, V = F.normal, M = the
// clockwise moment of F about the section plus the couple.  A local force of
// 20 kN against the normal with a clockwise couple of 7 kN*m at a = 0.31 of
// the arc (crown angle 0.38 beta on the left half); a global 50 kN downward
// at a = 0.3 of the chord.
TEST(ArcSectionForces, PointLoadsAndCouplesMatchStatics) {
  const double R = 6.25, beta = std::atan(10 / (2 * 3.75)), phi = 0.38 * beta;
  for (const int t : {1, -1}) {
    ContinuousBeamModel m = one_arch(2.5f * static_cast<float>(t));
    auto check = [&](double px, double py, double Fx, double Fy, double C) {
      const SectionForces s = Element_Arc_MVN(m, 1, 2, true, 0, 0, 0);
      // Crown (5, 2.5 t): tangent (1, 0), normal (0, 1).
      EXPECT_NEAR(s.N[15], -Fx, 1e-3) << t;
      EXPECT_NEAR(s.V[15], Fy, 1e-3) << t;
      EXPECT_NEAR(s.M[15], -((px - 5) * Fy - (py - 2.5 * t) * Fx) + C, 2e-3) << t;
      // Right springing (10, 0): tangent (cos b, -t sin b), normal (t sin b, cos b).
      EXPECT_NEAR(s.N[30], -(Fx * std::cos(beta) - t * Fy * std::sin(beta)), 1e-3) << t;
      EXPECT_NEAR(s.V[30], t * Fx * std::sin(beta) + Fy * std::cos(beta), 1e-3) << t;
      EXPECT_NEAR(s.M[30], -((px - 10) * Fy - py * Fx) + C, 2e-3) << t;
      return s;
    };
    m.Live_Load[0].load[0] = {1, 0.31f, 0, 20, 7, 1};
    m.Live_Load[0].n = 1;
    // Left-half point at crown angle phi; normal (-t sin phi, cos phi).
    const SectionForces s = check(5 - R * std::sin(phi), t * (R * std::cos(phi) - 3.75), 20 * t * std::sin(phi),
                                  -20 * std::cos(phi), 7);
    // Sections before the load (9.3 steps from the springing) carry nothing.
    EXPECT_EQ(s.M[9], 0.0f);
    EXPECT_NE(s.M[10], 0.0f);
    m.Live_Load[0].load[0] = {1, 0.3f, 0, 50, 0, 0};
    check(3, t * (std::sqrt(R * R - 4) - 3.75), 0, -50, 0);
  }
}

}  // namespace
}  // namespace kov::continuous_beam
