#include "stair/spiral_frame.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "stair/spiral_calculation.h"

namespace kov::stair {
namespace {

using std::numbers::pi;

constexpr int kN = 0, kQr = 1, kQn = 2, kT = 3, kMr = 4, kMn = 5;

SpiralInput helix_only(const char* alpha, const char* rise) {
  SpiralInput in;
  in.tb_alfa = alpha;
  in.Tb_H = rise;
  in.TB_L1 = "0";
  in.tb_L3 = "0";
  in.supports = {SpiralSupport::Free, SpiralSupport::Fixed, SpiralSupport::Fixed, SpiralSupport::Free};
  return in;
}

// Element counts and equation counts of the listed angles and parts: one
// element per whole degree, 50 to 480; six equations per node.
TEST(SpiralFrame, ElementsAndEquations) {
  struct Case {
    const char* alpha;
    const char* l2;
    const char* l3;
    int n, neq, node_B, node_C;
  } cases[] = {
      {"30", "0", "0", 50, 306, 1, 51},           // 51 nodes
      {"180.7", "0", "0", 180, 1086, 1, 181},
      {"600", "1200", "0", 480, 2892, 2, 482},
      {"720", "1200", "1200", 480, 2898, 2, 482},  // the most: 483 nodes
      {"90", "99", "100", 90, 552, 1, 91},         // 99 mm gives no AB, 100 mm keeps CD: 92 nodes
  };
  for (const Case& c : cases) {
    SpiralInput in;
    in.tb_alfa = c.alpha;
    in.TB_L1 = c.l2;
    in.tb_L3 = c.l3;
    const SpiralFrame f = build_spiral_frame(in);
    EXPECT_EQ(f.Arc_N, c.n) << c.alpha;
    EXPECT_EQ(f.equation_count(), c.neq) << c.alpha;
    EXPECT_EQ(f.node_B(), c.node_B) << c.alpha;
    EXPECT_EQ(f.node_C(), c.node_C) << c.alpha;
  }
  SpiralInput in;
  in.TB_L1 = "0";
  const SpiralFrame f = build_spiral_frame(in);
  EXPECT_EQ(f.L2, 0.0f);
  EXPECT_EQ(f.h2, 0.001f);
  EXPECT_EQ(f.pAB, 0);
}

// Line loads worked by hand (b 1.2, q 6, steps 160 mm, 30 kN/m^3):
//   AB rising 600 over 1200 (slope 0.4636 rad > 0.1, steps counted):
//     (0.1 / 0.8944 + 0.08) * 36 + 7.2 = 14.105 kN/m;
//   AB falling 600 (never the steps): 1.2 * 0.1 * 30 / 0.8944 + 7.2 = 11.225;
//   helix without steps (h = 0), flat: 0.12 * 36 + 7.2 = 11.52.
// With R2 = R1 the offset terms of the nodal loads vanish.
TEST(SpiralFrame, LineLoadsAndNodalLoads) {
  SpiralInput in;
  in.TB_HH1 = "600";
  EXPECT_NEAR(build_spiral_frame(in).qAB, 14.105, 1e-3);
  in.TB_HH1 = "-600";
  EXPECT_NEAR(build_spiral_frame(in).qAB, 11.225, 1e-3);
  in.tb_hh = "0";
  in.Tb_H = "0";
  const SpiralFrame f = build_spiral_frame(in);
  EXPECT_NEAR(f.qBC, 11.52, 1e-4);
  for (bool recovery : {false, true}) {
    const Vector12 pe = helix_element_loads(f, recovery);
    for (int i : {3, 5, 9, 11}) EXPECT_EQ(pe[static_cast<std::size_t>(i)], 0.0) << i;
  }
  const Vector12 ab = straight_part_loads(f.qAB, f.L2, f.theta_AB, 0);
  for (int i : {3, 5, 9, 11}) EXPECT_EQ(ab[static_cast<std::size_t>(i)], 0.0) << i;
  in.tb_R2 = "3400";
  const Vector12 off = helix_element_loads(build_spiral_frame(in), true);
  // e w / 2 with w = 11.52 * pi * 3 / 180 per element.
  EXPECT_NEAR(off[3], 0.4 * 11.52 * 3.141592654 * 3 / 180 / 2, 1e-5);
}

// The column stands under node k1 + 1 with k1 the nearest whole number of
// beta1 / alpha * n + pAB, halves to the even number: with alpha = 100
// (n = 100) and no AB, beta1 = 2.5 gives 2 and 3.5 gives 4; with AB,
// beta1 = 2.5 gives 3.5 -> 4.
TEST(SpiralFrame, ColumnNodesRoundHalvesToEven) {
  struct Case {
    const char* beta1;
    const char* l2;
    int k1;
  } cases[] = {{"2.5", "0", 2}, {"3.5", "0", 4}, {"2.5", "1200", 4}, {"50", "0", 50}};
  for (const Case& c : cases) {
    SpiralInput in;
    in.tb_alfa = "100";
    in.TB_L1 = c.l2;
    in.columns = 1;
    in.TB_Beita = c.beta1;
    const SpiralFrame f = build_spiral_frame(in);
    EXPECT_EQ(f.k1, c.k1) << c.beta1 << " " << c.l2;
    const std::vector<int> held = held_equations(f);
    EXPECT_EQ(held.back(), 6 * c.k1 + 2);  // Z of node k1 + 1, 0-based
  }
}

// Simply supported B and C with both straight parts hold only the three
// translations there; without AB, B also holds the plan rotation.  A support
// of a part that does not exist holds nothing.
TEST(SpiralFrame, SupportRestraints) {
  SpiralInput in;  // defaults: AB and CD, four simple supports, alpha 180
  SpiralFrame f = build_spiral_frame(in);
  std::vector<int> expected = {0, 1, 2, 5, 6, 7, 8};
  const int C = 6 * (f.node_C() - 1), D = C + 6;
  for (int e : {C, C + 1, C + 2, D, D + 1, D + 2, D + 5}) expected.push_back(e);
  EXPECT_EQ(held_equations(f), expected);

  in.TB_L1 = "0";
  in.tb_L3 = "0";
  in.supports = {SpiralSupport::Fixed, SpiralSupport::Simple, SpiralSupport::Fixed, SpiralSupport::Fixed};
  f = build_spiral_frame(in);
  const int C2 = 6 * (f.node_C() - 1);
  expected = {0, 1, 2, 5, C2, C2 + 1, C2 + 2, C2 + 3, C2 + 4, C2 + 5};
  EXPECT_EQ(held_equations(f), expected);
}

// A plane ring beam (H1 = 0) over a half circle, fixed at both ends, load w
// per metre on its centre line (R2 = R1, no eccentricity).  Cut at mid-span,
// where shear and torsion vanish by symmetry, with the redundant moment M0;
// at the angle psi from mid-span
//   M(psi) = M0 cos psi + w R^2 (1 - cos psi),
//   T(psi) = -M0 sin psi + w R^2 (sin psi - psi),
// and the rotation at mid-span vanishes:
//   M0 (1 + k) pi / 4 = -w R^2 (1 - pi / 4)(1 + k),  k = E I / (G J),
// so M0 = -w R^2 (4 / pi - 1) whatever the stiffnesses.  Hence the mid-span
// radial moment -0.2732 w R^2 (sagging), the end moment w R^2 (hogging),
// the end torsion w R^2 (4 / pi - pi / 2) in magnitude and the end shear
// w R pi / 2.  Shear deformation does not change them: the shear is
// statically determinate.
TEST(SpiralFrame, FlatHalfRingFixedAtBothEndsMatchesTheClosedForm) {
  SpiralInput in = helix_only("180", "0");
  const SpiralResult r = calculate_spiral_stair(in);
  ASSERT_TRUE(r.calculated()) << (r.messages.empty() ? "" : r.messages.back().text);
  const double R = 3.0;
  // w = (h1 + h / 2000) b 30 + b q = (0.12 + 0.08) * 1.2 * 30 + 1.2 * 6 = 14.4 kN/m.
  const double w = 14.4;
  EXPECT_NEAR(r.frame.qBC, w, 1e-5);
  const int n = r.frame.Arc_N;
  const double wR2 = w * R * R;
  // At B, in the frame of the end section (tangent, radial): T0 < 0, M0 > 0.
  const double T0 = -wR2 * (pi / 2 - 4 / pi), M0 = wR2;
  // The row at B is given in the axes of element 1, turned by half an
  // element (delta) in plan from the end section's tangent.
  const double delta = 0.5 * r.frame.Alfa / n;
  const double T_B = T0 * std::cos(delta) + M0 * std::sin(delta);
  const double Mr_B = -T0 * std::sin(delta) + M0 * std::cos(delta);
  const ForceRow& B = r.forces.Arc_Force[0];
  const ForceRow& mid = r.forces.Arc_Force[static_cast<std::size_t>(n / 2)];
  const double tol = 0.002;
  EXPECT_NEAR(mid[kMr], -wR2 * (4 / pi - 1), tol * wR2 * (4 / pi - 1));
  EXPECT_NEAR(B[kMr], Mr_B, tol * std::fabs(Mr_B));
  EXPECT_NEAR(B[kT], T_B, tol * std::fabs(T_B));
  EXPECT_NEAR(B[kQn], -w * R * pi / 2, tol * w * R * pi / 2);  // the stair presses down on B
  // Nothing in the plane of the ring.
  EXPECT_NEAR(B[kN], 0, 1e-3);
  EXPECT_NEAR(B[kQr], 0, 1e-3);
  EXPECT_NEAR(B[kMn], 0, 1e-3);
}

// Forces of a helix fixed at both ends under a vertical load w per metre of
// plan length on its centre line, by the energy method on the continuous
// helix.  Half a turn about the radial line through mid-span maps the helix
// onto itself and the load onto its opposite, so at mid-span only the
// radial shear X1 and the radial moment X2 act.  For a section at the plan
// angle psi from B, between B and mid-span psi_m,
//   F(psi) = X1 y_m - w R (psi_m - psi) e_z,
//   M(psi) = X2 y_m + (p(psi_m) - p(psi)) x X1 y_m
//            - w R (integral from psi to psi_m of p(phi) - p(psi)) x e_z,
// with p(psi) = (R sin psi, R (1 - cos psi), R psi tan(Phi)), taken on the
// local axes of the section.  X1 and X2 make the strain energy of the half
//   U = 1/2 integral of N^2 / A + 1.2 (Qr^2 + Qn^2) / (0.425 A) + T^2 / GJ
//       + Mr^2 / Iy + Mn^2 / Iz over ds = R dpsi / cos(Phi)   (E = 1)
// stationary; the integrals are summed by Simpson's rule.
struct HelixSolution {
  double R, tanPhi, Phi, psi_m, w;
  double A, Iy, Iz, GJ;
  double X1 = 0, X2 = 0;

  using V3 = std::array<double, 3>;
  static V3 cross(const V3& a, const V3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
  }
  static double dot(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
  V3 p(double s) const { return {R * std::sin(s), R * (1 - std::cos(s)), R * s * tanPhi}; }
  V3 P(double s) const { return {-R * std::cos(s), R * (s - std::sin(s)), R * s * s * tanPhi / 2}; }
  std::array<V3, 3> axes(double a) const {
    const auto L = direction_cosines(a, Phi);
    return {V3{L[0][0], L[0][1], L[0][2]}, V3{L[1][0], L[1][1], L[1][2]}, V3{L[2][0], L[2][1], L[2][2]}};
  }
  // The six forces at psi in the axes of plan angle a, for given X1, X2.
  std::array<double, 6> forces(double psi, double a, double x1, double x2) const {
    const V3 ym = axes(psi_m)[1];
    V3 F = {x1 * ym[0], x1 * ym[1], x1 * ym[2] - w * R * (psi_m - psi)};
    const V3 pp = p(psi), pm = p(psi_m), Pm = P(psi_m), Pp = P(psi);
    V3 arm = {pm[0] - pp[0], pm[1] - pp[1], pm[2] - pp[2]};
    const V3 m1 = cross(arm, V3{x1 * ym[0], x1 * ym[1], x1 * ym[2]});
    V3 D;
    for (int c = 0; c < 3; ++c) D[c] = Pm[c] - Pp[c] - (psi_m - psi) * pp[c];
    const V3 m2 = cross(D, V3{0, 0, -w * R});
    V3 M;
    for (int c = 0; c < 3; ++c) M[c] = x2 * ym[c] + m1[c] + m2[c];
    const auto ax = axes(a);
    return {dot(F, ax[0]), dot(F, ax[1]), dot(F, ax[2]), dot(M, ax[0]), dot(M, ax[1]), dot(M, ax[2])};
  }
  void solve() {
    const double flex[6] = {1 / A, 1.2 / (0.425 * A), 1.2 / (0.425 * A), 1 / GJ, 1 / Iy, 1 / Iz};
    const int steps = 4000;
    double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
    for (int i = 0; i <= steps; ++i) {
      const double s = psi_m * i / steps;
      const double weight = (i == 0 || i == steps) ? 1 : (i % 2 == 1 ? 4 : 2);
      const auto f0 = forces(s, s, 0, 0), f1 = forces(s, s, 1, 0), f2 = forces(s, s, 0, 1);
      for (int c = 0; c < 6; ++c) {
        const double c1 = f1[c] - f0[c], c2 = f2[c] - f0[c];
        a11 += weight * c1 * c1 * flex[c];
        a12 += weight * c1 * c2 * flex[c];
        a22 += weight * c2 * c2 * flex[c];
        b1 -= weight * f0[c] * c1 * flex[c];
        b2 -= weight * f0[c] * c2 * flex[c];
      }
    }
    const double det = a11 * a22 - a12 * a12;
    X1 = (b1 * a22 - a12 * b2) / det;
    X2 = (a11 * b2 - a12 * b1) / det;
  }
};

TEST(SpiralFrame, HelixFixedAtBothEndsMatchesTheEnergySolution) {
  SpiralInput in = helix_only("180", "1800");
  const SpiralResult r = calculate_spiral_stair(in);
  ASSERT_TRUE(r.calculated()) << (r.messages.empty() ? "" : r.messages.back().text);
  const SpiralFrame& f = r.frame;
  const double b = 1.2, h = 0.12, R = 3.0, H = 1.8;
  HelixSolution hs;
  hs.R = R;
  hs.psi_m = f.Alfa / 2;
  hs.tanPhi = H / (R * f.Alfa);
  hs.Phi = std::atan(hs.tanPhi);
  // w = (h1 / cos(Phi) + h / 2000) b 30 + b q, the steps included.
  hs.w = (h / std::cos(hs.Phi) + 0.08) * b * 30 + b * 6;
  hs.A = b * h;
  hs.Iy = b * h * h * h / 12;
  hs.Iz = h * b * b * b / 12;
  hs.GJ = 0.42 * 0.3 * std::pow(b, 3) * std::pow(h, 3) / (b * b + h * h);
  hs.solve();
  const int n = f.Arc_N;
  const double delta = f.Alfa / n;
  // Rows in the axes of the element that starts at the node.
  const auto atB = hs.forces(0, 0.5 * delta, hs.X1, hs.X2);
  const auto atMid = hs.forces(hs.psi_m, (n / 2 + 0.5) * delta, hs.X1, hs.X2);
  const ForceRow& B = r.forces.Arc_Force[0];
  const ForceRow& mid = r.forces.Arc_Force[static_cast<std::size_t>(n / 2)];
  for (int c : {kN, kQn, kMn}) EXPECT_NEAR(B[c], atB[c], 0.002 * std::fabs(atB[c])) << "B " << c;
  for (int c : {kQr, kMr}) EXPECT_NEAR(mid[c], atMid[c], 0.002 * std::fabs(atMid[c])) << "mid " << c;
}

// The default stair: level landings of 1200 mm at both ends, a helix of
// 180 degrees rising 1800 mm, four simple supports.  The supports' vertical
// forces carry the whole load, computed by hand from the line loads:
//   landings: q = b h2 30 + b q = 1.2 * 0.1 * 30 + 1.2 * 6 = 10.8 kN/m, over 1.2 m each;
//   helix:    q = (h1 / cos(Phi) + 0.16 / 2) b 30 + b q over the plan length
//             R1 alpha, tan(Phi) = H1 / (R1 alpha);
// and no horizontal force is left over.  Half a turn about the radial line
// through the helix's mid-span maps the stair onto itself and its load onto
// the opposite load, so the forces at D are those at A and the forces at C
// those at B with N, Qn, T and Mn reversed.
TEST(SpiralFrame, DefaultStairIsInEquilibriumAndSymmetric) {
  const SpiralInput in;
  const SpiralFrame f = build_spiral_frame(in);
  const SpiralFrameSolution s = solve_spiral_frame(f);
  ASSERT_EQ(s.status, design::BandStatus::Solved);
  const double alfa = 180 * 3.141592654 / 180;
  const double phi = std::atan(1.8 / (3.0 * alfa));
  const double q_helix = (0.12 / std::cos(phi) + 0.08) * 1.2 * 30 + 1.2 * 6;
  const double total = 2 * 10.8 * 1.2 + q_helix * 3.0 * alfa;
  EXPECT_NEAR(f.qAB, 10.8, 1e-5);
  EXPECT_NEAR(f.qBC, q_helix, 1e-5);
  double sum[3] = {0, 0, 0};
  for (const auto& [eq, force] : s.forces.reactions) {
    if (eq % 6 < 3) sum[eq % 6] += force;
  }
  EXPECT_NEAR(sum[2], total, 1e-6 * total);
  EXPECT_NEAR(sum[0], 0, 1e-6 * total);
  EXPECT_NEAR(sum[1], 0, 1e-6 * total);

  const auto& E = s.forces.End_Force;
  const double sign[6] = {-1, 1, -1, -1, 1, -1};
  for (int c = 0; c < 6; ++c) {
    const double scale = 1e-4 * (1 + std::fabs(E[0][c]) + std::fabs(E[1][c]));
    EXPECT_NEAR(E[6][c], sign[c] * E[0][c], scale) << "D against A, column " << c;
    EXPECT_NEAR(E[5][c], sign[c] * E[1][c], scale) << "C against B, column " << c;
  }
  // Rows 3 to 5 are never written.
  for (int row = 2; row <= 4; ++row) {
    for (float v : E[static_cast<std::size_t>(row)]) EXPECT_EQ(v, 0.0f);
  }
}

// Both straight parts rise 400 over 1200 (slope atan(1/3) = 0.3218 rad,
// steps counted): q = (0.1 / 0.94868 + 0.08) * 36 + 7.2 = 13.8747 kN/m per
// horizontal metre on each.  Their load is vertical, so the supports take
// it all in Z and nothing in X or Y; a straight part laid level in the
// model while its load is split along its slope would put W sin(theta)
// into X.  The load offset R2 - R1 moves moments only.
TEST(SpiralFrame, SlopingStraightPartsAreInEquilibrium) {
  SpiralInput in;
  in.TB_HH1 = "400";
  in.TB_HH2 = "400";
  in.tb_R2 = "3300";
  const SpiralFrame f = build_spiral_frame(in);
  const SpiralFrameSolution s = solve_spiral_frame(f);
  ASSERT_EQ(s.status, design::BandStatus::Solved);
  const double q_straight = (0.1 / (3 / std::sqrt(10.0)) + 0.08) * 36 + 7.2;
  EXPECT_NEAR(f.qAB, q_straight, 1e-4);
  EXPECT_NEAR(f.qCD, q_straight, 1e-4);
  const double alfa = 3.141592654;
  const double phi = std::atan(1.8 / (3.0 * alfa));
  const double q_helix = (0.12 / std::cos(phi) + 0.08) * 36 + 7.2;
  const double total = 2 * q_straight * 1.2 + q_helix * 3.0 * alfa;
  double sum[3] = {0, 0, 0};
  for (const auto& [eq, force] : s.forces.reactions) {
    if (eq % 6 < 3) sum[eq % 6] += force;
  }
  EXPECT_NEAR(sum[2], total, 1e-5 * total);
  EXPECT_NEAR(sum[0], 0, 1e-5 * total);
  EXPECT_NEAR(sum[1], 0, 1e-5 * total);
}

// A helix on supports at B and C only: what the two ends pass to their
// supports, turned into global Z, adds up to the load.
TEST(SpiralFrame, EndForcesOfAHelixCarryItsLoad) {
  SpiralInput in = helix_only("270", "2700");
  in.tb_R2 = "3400";  // the load off the centre line as well
  const SpiralFrame f = build_spiral_frame(in);
  const SpiralFrameSolution s = solve_spiral_frame(f);
  ASSERT_EQ(s.status, design::BandStatus::Solved);
  const int n = f.Arc_N;
  const double total = f.qBC * f.Alfa * f.R1;
  auto global_z = [&f](const ForceRow& row, double a) {
    const auto L = direction_cosines(a, f.Phi);
    return row[0] * L[0][2] + row[1] * L[1][2] + row[2] * L[2][2];
  };
  const double zB = global_z(s.forces.Arc_Force[0], 0.5 * f.Alfa / n);
  const double zC = global_z(s.forces.Arc_Force[static_cast<std::size_t>(n)], (n - 0.5) * f.Alfa / n);
  // Row 1 is what the stair exerts on B (down), row n + 1 what C exerts on
  // the stair (up).
  EXPECT_NEAR(zC - zB, total, 1e-4 * total);
}

}  // namespace
}  // namespace kov::stair
