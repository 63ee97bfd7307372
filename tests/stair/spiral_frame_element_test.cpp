#include "stair/spiral_frame_element.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "design/banded_cholesky.h"
#include "stair/spiral_frame.h"

namespace kov::stair {
namespace {

constexpr double kB = 1.2, kH = 0.12;  // slab strip (m)

double largest(const Matrix12& k) {
  double m = 0;
  for (const auto& row : k) {
    for (double v : row) m = std::max(m, std::fabs(v));
  }
  return m;
}

// A rigid-body motion strains nothing: the global stiffness of a sloping,
// turned element times each of the six rigid motions (three translations,
// three rotations about the first node) is zero.
TEST(SpiralFrameElement, RigidBodyMotionsGiveNoForces) {
  const double l = 0.9, a = 0.7, s = 0.35;
  const Matrix12 kee = Element_St(l, kH, kB);
  const GlobalElement g = Element_K(kee, a, s, Vector12{});
  const auto L = direction_cosines(a, s);
  const std::array<double, 3> r2 = {l * L[0][0], l * L[0][1], l * L[0][2]};  // second node from the first
  for (int mode = 0; mode < 6; ++mode) {
    Vector12 u{};
    if (mode < 3) {
      u[mode] = u[6 + mode] = 1;
    } else {
      std::array<double, 3> w{};
      w[mode - 3] = 1;
      const std::array<double, 3> v = {w[1] * r2[2] - w[2] * r2[1], w[2] * r2[0] - w[0] * r2[2],
                                       w[0] * r2[1] - w[1] * r2[0]};
      for (int c = 0; c < 3; ++c) {
        u[3 + c] = u[9 + c] = w[c];
        u[6 + c] = v[c];
      }
    }
    for (int i = 0; i < 12; ++i) {
      double f = 0;
      for (int j = 0; j < 12; ++j) f += g.Ke[i][j] * u[j];
      EXPECT_NEAR(f, 0, 1e-12 * largest(g.Ke)) << "mode " << mode << " row " << i;
    }
    // Element_Q of the same motion: no end forces beyond -Pe (here 0).
    Vector12 d = u;
    const Vector12 v = Element_Q(kee, d, Vector12{}, a, s);
    for (int i = 0; i < 12; ++i) EXPECT_NEAR(v[i], 0, 1e-12 * largest(kee)) << "mode " << mode << " row " << i;
  }
}

TEST(SpiralFrameElement, ZeroDisplacementsGiveMinusTheNodalLoads) {
  const Matrix12 kee = Element_St(1.3, kH, kB);
  Vector12 pe{};
  for (int i = 0; i < 12; ++i) pe[i] = 0.5 * i - 2;
  Vector12 u{};
  const Vector12 v = Element_Q(kee, u, pe, 1.1, -0.2);
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(v[i], -pe[i]) << i;
}

TEST(SpiralFrameElement, UnturnedLevelElementKeepsLocalValues) {
  const Matrix12 kee = Element_St(1.3, kH, kB);
  Vector12 pe{};
  for (int i = 0; i < 12; ++i) pe[i] = i + 1;
  const GlobalElement g = Element_K(kee, 0, 0, pe);
  for (int i = 0; i < 12; ++i) {
    EXPECT_DOUBLE_EQ(g.P1[i], pe[i]);
    for (int j = 0; j < 12; ++j) EXPECT_DOUBLE_EQ(g.Ke[i][j], kee[i][j]);
  }
  Vector12 u = pe;
  Element_Q(kee, u, pe, 0, 0);
  for (int i = 0; i < 12; ++i) EXPECT_DOUBLE_EQ(u[i], pe[i]);
}

// A square section bends alike in both planes; its torsion term is
// 0.42 * 0.3 b^6 / (2 b^2) = 0.42 * 0.15 b^4.
TEST(SpiralFrameElement, SquareSection) {
  const double b = 0.4, l = 2;
  const Matrix12 k = Element_St(l, b, b);
  EXPECT_DOUBLE_EQ(k[1][1], k[2][2]);
  EXPECT_DOUBLE_EQ(k[5][5], k[4][4]);
  EXPECT_DOUBLE_EQ(k[1][5], -k[2][4]);
  EXPECT_NEAR(k[3][3], 0.42 * 0.15 * std::pow(b, 4) / l, 1e-15);
}

// Solves one frame of straight elements along a line, node 1 held in all
// six directions by the support penalty, with the band solver.
struct LineFrame {
  int elements;
  double length, a, s;
  std::vector<double> u;
  std::vector<Vector12> end_forces;
};

void solve_line(LineFrame& fr, const Vector12& pe, const Vector12& tip_load, bool hold_far_end) {
  const int neq = 6 * (fr.elements + 1);
  design::BandMatrix K(neq, 12);
  std::vector<double> F(static_cast<std::size_t>(neq), 0.0);
  const Matrix12 kee = Element_St(fr.length / fr.elements, kH, kB);
  for (int e = 0; e < fr.elements; ++e) {
    const GlobalElement g = Element_K(kee, fr.a, fr.s, pe);
    for (int i = 0; i < 12; ++i) {
      for (int j = i; j < 12; ++j) K.add(6 * e + i, 6 * e + j, g.Ke[i][j]);
      F[static_cast<std::size_t>(6 * e + i)] += g.P1[i];
    }
  }
  for (int c = 0; c < 6; ++c) {
    K.at(c, 0) += kSupportStiffness;
    if (hold_far_end) K.at(neq - 6 + c, 0) += kSupportStiffness;
    F[static_cast<std::size_t>(neq - 6 + c)] += tip_load[c];
  }
  fr.u.assign(static_cast<std::size_t>(neq), 0.0);
  ASSERT_EQ(design::solve_band(K, F, fr.u, kLargestDisplacement), design::BandStatus::Solved);
  fr.end_forces.clear();
  for (int e = 0; e < fr.elements; ++e) {
    Vector12 d{};
    for (int i = 0; i < 12; ++i) d[i] = fr.u[static_cast<std::size_t>(6 * e + i)];
    fr.end_forces.push_back(Element_Q(kee, d, pe, fr.a, fr.s));
  }
}

// The tip of a cantilever (E = 1) under a load P along each local axis and
// a torque: axial P l / A; bending with shear deformation (Timoshenko, exact
// for end loads) P l^3 / (3 I) + 1.2 P l / (0.425 A); twist T l / (G J) with
// G J = 0.42 * 0.3 b^3 h^3 / (b^2 + h^2).  The element lies turned and
// sloping, so the load and the tip movement are taken along its local axes.
TEST(SpiralFrameElement, CantileverTipMatchesTimoshenko) {
  const double l = 1.5, P = 2.0;
  const double A = kB * kH, Iy = kB * kH * kH * kH / 12, Iz = kH * kB * kB * kB / 12;
  const double GJ = 0.42 * 0.3 * std::pow(kB, 3) * std::pow(kH, 3) / (kB * kB + kH * kH);
  const double expected[4] = {P * l / A, P * l * l * l / (3 * Iz) + 1.2 * P * l / (0.425 * A),
                              P * l * l * l / (3 * Iy) + 1.2 * P * l / (0.425 * A), P * l / GJ};
  for (int elements : {1, 3}) {
    for (int axis = 0; axis < 4; ++axis) {  // local x, y, z forces, then the torque about x
      LineFrame fr{elements, l, 0.7, 0.3, {}, {}};
      const auto L = direction_cosines(fr.a, fr.s);
      Vector12 tip{};
      const int local = axis % 3;
      for (int c = 0; c < 3; ++c) tip[axis == 3 ? 3 + c : c] = P * L[local][c];
      solve_line(fr, Vector12{}, tip, false);
      const std::size_t base = static_cast<std::size_t>(6 * elements + (axis == 3 ? 3 : 0));
      double along = 0;
      for (int c = 0; c < 3; ++c) along += L[local][c] * fr.u[base + static_cast<std::size_t>(c)];
      EXPECT_NEAR(along, expected[axis], 1e-6 * expected[axis]) << elements << " elements, axis " << axis;
    }
  }
}

// A level beam fixed at both ends under a uniform load q, in four elements,
// each loaded by its equivalent nodal loads: end moments q L^2 / 12
// (hogging), mid-span moment q L^2 / 24 (sagging), end shear q L / 2, and the
// mid-span deflection q L^4 / (384 I) + q L^2 / (8 * 0.425 A / 1.2)
// (bending plus shear deformation, E = 1).
TEST(SpiralFrameElement, FixedEndedBeamUnderUniformLoad) {
  const double L = 4, q = 10;
  const double A = kB * kH, Iy = kB * kH * kH * kH / 12;
  LineFrame fr{4, L, 0.4, 0, {}, {}};
  const Vector12 pe = straight_part_loads(static_cast<float>(q), static_cast<float>(L / 4), 0, 0);
  solve_line(fr, pe, Vector12{}, true);
  const double mid_w = fr.u[6 * 2 + 2];
  EXPECT_NEAR(-mid_w, q * std::pow(L, 4) / (384 * Iy) + q * L * L / (8 * 0.425 * A / 1.2), 1e-6 * std::fabs(mid_w));
  // Rows in the stair's convention: at a first end -V1, at a second end V1.
  const double Mr_A = -fr.end_forces[0][4];
  const double Mr_mid = -fr.end_forces[2][4];
  const double Mr_end = fr.end_forces[3][10];
  const double Qn_A = -fr.end_forces[0][2];
  EXPECT_NEAR(Mr_A, q * L * L / 12, 1e-6);
  EXPECT_NEAR(Mr_end, q * L * L / 12, 1e-6);
  EXPECT_NEAR(Mr_mid, -q * L * L / 24, 1e-6);
  EXPECT_NEAR(Qn_A, -q * L / 2, 1e-6);  // the beam presses down on the support at A
}

}  // namespace
}  // namespace kov::stair
