#include <gtest/gtest.h>

#include <cmath>

#include "arc_reference.h"
#include "beam_fixture.h"
#include "continuous_beam/arc_element.h"
#include "continuous_beam/beam_analysis.h"

namespace kov::continuous_beam {
namespace {

using test::load;

// Spans of the given lengths (m) and rises (m), pinned joints, no self
// weight, b x h = 300 x 700.
ContinuousBeamModel beam(std::initializer_list<std::pair<float, float>> spans) {
  ContinuousBeamModel m = test::beam({});
  m.global.span_count = static_cast<std::int16_t>(spans.size());
  Apply_Global_Data(m);
  int i = 1;
  for (const auto& [L, f] : spans) {
    m.span(i).Lx = L;
    m.span(i).Arc_f = f;
    ++i;
  }
  return m;
}

std::size_t sp(int span) { return static_cast<std::size_t>(span - 1); }

TEST(ArchDofs, CrownUnknownsAndHinges) {
  ContinuousBeamModel m = beam({{10, 2.5f}});
  DofNumbering n = number_dofs(m);
  EXPECT_EQ(n.Nmax, 9);
  EXPECT_EQ(n.span_map[0], (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(n.right_half_map[0], (std::array<int, 6>{4, 5, 6, 7, 8, 9}));
  m.span(1).Arc_Hinge = 1;
  n = number_dofs(m);
  EXPECT_EQ(n.Nmax, 10);
  EXPECT_EQ(n.right_half_map[0], (std::array<int, 6>{4, 5, 7, 8, 9, 10}));
  // Supports hold the joints, never the crown: joint 2 is 8, 9, 10.
  BandMatrix K(n.Nmax, kHalfBand);
  EXPECT_EQ(apply_supports(m, n, K), (std::vector<int>{1, 2, 8, 9}));
  // The largest model: 20 hinged arches, every interior joint a hinge:
  // 3 + 20 (3 + 3 + 1) + 19 = 162 unknowns, within the half band of 7.
  m.global.span_count = 20;
  Apply_Global_Data(m);
  for (int i = 1; i <= 20; ++i) {
    m.span(i) = m.span(1);
    if (i > 1) m.joint(i).Hinge = 1;
  }
  n = number_dofs(m);
  EXPECT_EQ(n.Nmax, 162);
  for (int i = 0; i < 20; ++i) {
    const auto si = static_cast<std::size_t>(i);
    EXPECT_LE(n.span_map[si][5] - n.span_map[si][0], 6);
    EXPECT_LE(n.right_half_map[si][5] - n.right_half_map[si][0], 6);
  }
}

// Three-hinged semicircle (R = 5 m) under radial pressure p = 10 kN/m (a
// local uniform load, toward the centre): the funicular shape, so the axial
// force is the hoop force -pR everywhere and the arch carries no bending or
// shear.  Limits: 0.5 % of pR on N, 1 % of pR^2 on M and of pR on V.
TEST(ArchAnalysis, ThreeHingedSemicircleUnderRadialPressure) {
  ContinuousBeamModel m = beam({{10, 5}});
  m.span(1).Arc_Hinge = 1;
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 1});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  const double p = 10, R = 5;
  for (std::size_t k = 0; k < kSections; ++k) {
    EXPECT_NEAR(r.cases.N_Dead[0][k], -p * R, 0.005 * p * R) << k;
    EXPECT_NEAR(r.cases.M_Dead[0][k], 0, 0.01 * p * R * R) << k;
    EXPECT_NEAR(r.cases.V_Dead[0][k], 0, 0.01 * p * R) << k;
  }
}

// Three-hinged circular arch, L = 10, f = 2.5, uniform load q = 10 kN/m per
// metre of horizontal chord: moments about the crown hinge of the half give
// the thrust H = q L^2 / (8 f) = 50 kN for any three-hinged shape; at the
// crown the tangent is horizontal, so N = -H, V = 0 and M = 0 (the hinge).
TEST(ArchAnalysis, ThreeHingedArchUnderUniformLoad) {
  ContinuousBeamModel m = beam({{10, 2.5f}});
  m.span(1).Arc_Hinge = 1;
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 0});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  const double H = 10.0 * 100 / (8 * 2.5);
  EXPECT_NEAR(r.cases.N_Dead[0][15], -H, 0.005 * H);
  EXPECT_NEAR(r.cases.V_Dead[0][15], 0, 0.005 * 50);
  EXPECT_NEAR(r.cases.M_Dead[0][15], 0, 0.005 * 125);
}

// Whole arch L = 10, f = 2.5 cut into 1200 straight bars (arc_reference.h),
// uniform load q = 10 kN/m of chord lumped onto the bars.  Two-hinged: end
// translations held, rotations solved; fixed: everything held.  Compared:
// the thrust (crown N = -Rx, Rx the horizontal force of the left support on
// the arch), the springing moment (M at section 1 = the clockwise end
// moment) and the crown moment from the statics of the left half:
// M_c = ML + Ry * 5 - Rx * 2.5 - q * 5^2 / 2.  Limit 1 % of the thrust and of
// q L^2 / 8 (the 30-segment lumping of the load).
TEST(ArchAnalysis, TwoHingedAndFixedArchesAgreeWithTheBarModel) {
  for (bool fixed : {false, true}) {
    ContinuousBeamModel m = beam({{10, 2.5f}});
    if (fixed) {
      m.joint(1).Support_Type = kFixed;
      m.joint(2).Support_Type = kFixed;
    }
    load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 0});
    const BeamAnalysis r = Continue_Beam_Cal(m);
    ASSERT_TRUE(r.solved);

    const double Ec = beam_materials(m.global).concrete.Ec;
    const ArcGeometry g = arc_geometry(m.span(1), Ec);
    test::Chain ch = test::half_arc(g.R, g.beta, g.t, 1, 600, g.EA, g.EI);
    const test::Chain right = test::half_arc(g.R, g.beta, g.t, 2, 600, g.EA, g.EI);
    ch.x.insert(ch.x.end(), right.x.begin() + 1, right.x.end());
    ch.y.insert(ch.y.end(), right.y.begin() + 1, right.y.end());
    ch.load.assign(ch.x.size(), {0.0, 0.0, 0.0});
    for (std::size_t k = 0; k + 1 < ch.x.size(); ++k) {
      const double w = 10 * std::fabs(ch.x[k + 1] - ch.x[k]) / 2;
      ch.load[k][1] -= w;
      ch.load[k + 1][1] -= w;
    }
    const test::Condensed c = test::condense(ch);
    test::Vec6 u{};
    if (!fixed) {  // K_rr theta = F_r for the two end rotations
      const double a = c.K[2][2], b = c.K[2][5], d = c.K[5][5];
      const double det = a * d - b * b;
      u[2] = (d * c.F[2] - b * c.F[5]) / det;
      u[5] = (a * c.F[5] - b * c.F[2]) / det;
    }
    test::Vec6 end{};  // forces of the supports on the arch
    for (std::size_t i = 0; i < 6; ++i) {
      double s = -c.F[i];
      for (std::size_t j = 0; j < 6; ++j) s += c.K[i][j] * u[j];
      end[i] = s;
    }
    const double Rx = end[0], Ry = end[1], ML = end[2];
    const double Mc = ML + Ry * 5 - Rx * 2.5 - 10 * 25.0 / 2;
    EXPECT_NEAR(r.cases.N_Dead[0][15], -Rx, 0.01 * Rx) << fixed;
    EXPECT_NEAR(r.cases.M_Dead[0][0], ML, 0.01 * 125) << fixed;
    EXPECT_NEAR(r.cases.M_Dead[0][15], Mc, 0.01 * 125) << fixed;
    if (!fixed) {
      EXPECT_EQ(r.cases.M_Dead[0][0], 0.0f);
    }
  }
}

// Resultant, in chord axes, of the forces on the part left of section k:
// -N along the tangent plus V along the normal; the tangent turns from
// t beta at the springing by -t beta / 15 per section.
std::array<double, 2> resultant(const LoadCaseArrays& a, int span, std::size_t k, double beta, int t) {
  const double psi = t * (beta - static_cast<double>(k) * beta / 15);
  const double N = a.N_Dead[sp(span)][k], V = a.V_Dead[sp(span)][k];
  return {-N * std::cos(psi) - V * std::sin(psi), -N * std::sin(psi) + V * std::cos(psi)};
}

// Equilibrium of the whole arch: the resultant at the right springing less
// that at the left springing is the total load.  L = 10, f = 2.5, self
// weight 0.3 * 0.7 * 25 = 5.25 kN/m over the arc 2 beta R, q = 10 kN/m over
// the chord, 50 kN at a = 0.3 (all vertical).  Limit 0.3 % (the lumping).
TEST(ArchAnalysis, SupportForcesBalanceTheLoads) {
  ContinuousBeamModel m = beam({{10, 2.5f}});
  m.Unit_Weight = 25;
  m.joint(1).Support_Type = kFixed;
  load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 0, 0});
  load(m, LoadFamily::Dead, 1, {1, 0.3f, 0, 50, 0, 0});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  const ArcGeometry g = arc_geometry(m.span(1), 1.0);
  const double W = 5.25 * 2 * g.beta * g.R + 10 * 10 + 50;
  const auto a = resultant(r.cases, 1, 0, g.beta, g.t);
  const auto b = resultant(r.cases, 1, 30, g.beta, g.t);
  EXPECT_NEAR(b[0] - a[0], 0, 0.003 * W);
  EXPECT_NEAR(b[1] - a[1], -W, 0.003 * W);
}

// A symmetric beam: straight 6 m, arch 10 m (rise 2.5 m, and a sagging one
// of -2.5 m), straight 6 m, pinned joints, uniform dead load on every span.
// Mirror images: arch M(k) = M(32 - k), N likewise, V(k) = -V(32 - k);
// span 3 the mirror of span 1.
TEST(ArchAnalysis, SymmetricBeamGivesMirroredForces) {
  for (float f : {2.5f, -2.5f}) {
    ContinuousBeamModel m = beam({{6, 0}, {10, f}, {6, 0}});
    for (int i = 1; i <= 3; ++i) load(m, LoadFamily::Dead, i, {2, 0, 0, 10, 0, 0});
    const BeamAnalysis r = Continue_Beam_Cal(m);
    ASSERT_TRUE(r.solved) << f;
    const auto& c = r.cases;
    for (std::size_t k = 0; k < kSections; ++k) {
      const std::size_t j = kSections - 1 - k;
      EXPECT_NEAR(c.M_Dead[1][k], c.M_Dead[1][j], 0.05) << f << " " << k;
      EXPECT_NEAR(c.N_Dead[1][k], c.N_Dead[1][j], 0.05) << f << " " << k;
      EXPECT_NEAR(c.V_Dead[1][k], -c.V_Dead[1][j], 0.05) << f << " " << k;
      EXPECT_NEAR(c.M_Dead[0][k], c.M_Dead[2][j], 0.05) << f << " " << k;
    }
    // The arch is held by the joints: its crown is in compression when it
    // rises, in tension when it sags.
    EXPECT_LT(f * c.N_Dead[1][15], 0) << f;
  }
}

// Live loads on the arch only: the straight spans' section forces come from
// their end forces alone, and a live case of another span leaves the arch
// without its own loads.
TEST(ArchAnalysis, LivePatternCasesOnAndBesideAnArch) {
  ContinuousBeamModel m = beam({{6, 0}, {10, 2.5f}});
  load(m, LoadFamily::Live, 2, {2, 0, 0, 10, 0, 0});
  load(m, LoadFamily::Live, 1, {2, 0, 0, 10, 0, 0});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  ASSERT_TRUE(r.solved);
  EXPECT_EQ(r.live_cases, 2);
  for (std::size_t k = 0; k < kSections; ++k) {
    EXPECT_GE(r.cases.M_Live_Pos[1][k], 0);
    EXPECT_LE(r.cases.M_Live_Neg[1][k], 0);
  }
}

// An arch without a chord cannot be analysed: a failure, never inf or NaN.
TEST(ArchAnalysis, DegenerateArchFails) {
  ContinuousBeamModel m = beam({{0, 2.5f}});
  const BeamAnalysis r = Continue_Beam_Cal(m);
  EXPECT_FALSE(r.solved);
  EXPECT_EQ(r.Kcon, 1);
  ASSERT_TRUE(r.message.has_value());
}

}  // namespace
}  // namespace kov::continuous_beam
