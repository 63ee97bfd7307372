#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "design/concrete_strength.h"
#include "wall/wall_strip.h"

namespace kov::wall {
namespace {

// A wall of n storeys with the given heights, thicknesses and grades.
WallData strip_wall(std::vector<float> H, std::vector<float> T, std::vector<float> grades, int top) {
  WallData w;
  w.Ceng_N = static_cast<std::int16_t>(H.size());
  for (std::size_t i = 0; i < H.size(); ++i) {
    w.Ceng_H[i] = H[i];
    w.Ceng_T[i] = T[i];
    w.Ceng_fc[i] = grades[i];
  }
  w.top_support = top;
  return w;
}

// Characteristic pressure varying linearly over each storey from top[i] to bottom[i].
WallPressures linear_pressure(const WallData& w, std::vector<double> top, std::vector<double> bottom) {
  WallPressures p;
  for (std::size_t i = 0; i < static_cast<std::size_t>(w.Ceng_N); ++i) {
    for (std::size_t j = 0; j < kStoreyPoints; ++j) {
      p.Pk[i][j] = static_cast<float>(top[i] + (bottom[i] - top[i]) * static_cast<double>(j) / 30.0);
    }
  }
  return p;
}

// Simpson quadrature of f over [a, b].
template <class F>
double simpson(F f, double a, double b, int panels = 200) {
  const double h = (b - a) / panels;
  double s = f(a) + f(b);
  for (int k = 1; k < panels; ++k) s += f(a + k * h) * (k % 2 ? 4 : 2);
  return s * h / 3;
}

// Fixed-end forces against the clamped-beam influence lines of a unit load
// at a (b = l - a): Ma = -a b^2 / l^2, Mb = a^2 b / l^2, Ra = b^2 (3a + b) / l^3,
// integrated over random linearly varying segments.
TEST(WallStrip, JointLoadMatchesInfluenceLines) {
  std::mt19937 rng(29);
  std::uniform_real_distribution<double> u(0, 1);
  for (int trial = 0; trial < 50; ++trial) {
    const double l = 0.5 + 19.5 * u(rng);
    const double d = l * u(rng) * 0.9;
    const double C = (l - d) * (0.05 + 0.95 * u(rng));
    const double q1 = -50 + 150 * u(rng);
    const double q2 = -50 + 150 * u(rng);
    auto q = [&](double x) { return q1 + (q2 - q1) * (x - d) / C; };
    const double Ma = simpson([&](double a) { return -q(a) * a * (l - a) * (l - a) / (l * l); }, d, d + C);
    const double Mb = simpson([&](double a) { return q(a) * a * a * (l - a) / (l * l); }, d, d + C);
    const double Ra =
        simpson([&](double a) { return q(a) * (l - a) * (l - a) * (3 * a + (l - a)) / (l * l * l); }, d, d + C);
    const double total = (q1 + q2) / 2 * C;
    const FixedEndForces f = joint_load(q1, q2, C, d, l);
    const double tol = 1e-9 * (1 + std::fabs(total) * l);
    EXPECT_NEAR(f.Ma, Ma, tol);
    EXPECT_NEAR(f.Mb, Mb, tol);
    EXPECT_NEAR(f.Ra, Ra, tol);
    EXPECT_NEAR(f.Ra + f.Rb, total, tol);
  }
}

// Simple-beam moment and shear of a segment against free-body statics: the
// resultant W = (q1 + q2) C / 2 at xc = d + C (q1 + 2 q2) / (3 (q1 + q2));
// left reaction R = W (l - xc) / l.  Before the segment M = R x, V = -R;
// after it M = (W - R)(l - x), V = W - R.
TEST(WallStrip, ElementStressMatchesStatics) {
  const double l = 4, d = 1.2, C = 0.8, q1 = 10, q2 = 30;
  const double W = (q1 + q2) / 2 * C;
  const double xc = d + C * (q1 + 2 * q2) / (3 * (q1 + q2));
  const double R = W * (l - xc) / l;
  for (double x : {0.0, 0.5, 1.2}) {
    const SimpleBeamForces s = element_stress(x, C, d, l, q1, q2, true);
    EXPECT_NEAR(s.Mx, R * x, 1e-12);
    EXPECT_NEAR(s.Rx, -R, 1e-12);
  }
  for (double x : {2.0, 3.1, 4.0}) {
    const SimpleBeamForces s = element_stress(x, C, d, l, q1, q2, false);
    EXPECT_NEAR(s.Mx, (W - R) * (l - x), 1e-12);
    EXPECT_NEAR(s.Rx, W - R, 1e-12);
  }
}

struct OneStoreyCase {
  const char* name;
  int top;
  double p_top, p_bottom;
  double M_top, M_bottom, V_top, V_bottom;
};

// One storey, L = 4 m, against closed forms (x from the top):
//   fixed-fixed, uniform p:  M = pL^2/12 at both ends, V = -+pL/2;
//   propped (top simple), uniform p: M_bottom = pL^2/8, R_top = 3pL/8;
//   cantilever (top free), uniform p: M_bottom = pL^2/2, V_bottom = pL;
//   propped, triangular 0 -> w: M_bottom = wL^2/15, R_top = wL/10, R_bottom = 2wL/5;
//   fixed-fixed, triangular 0 -> w: M_top = wL^2/30, M_bottom = wL^2/20,
//     R_top = 3wL/20, R_bottom = 7wL/20;
//   propped, trapezoid 10 -> 30: the sum of uniform 10 and triangular 20.
// V at the top is -R_top and at the bottom +R_bottom (V = dM/dx).
TEST(WallStrip, OneStoreyClosedForms) {
  const double L = 4, L2 = 16;
  const std::vector<OneStoreyCase> cases = {
      {"fixed, uniform", kTopFixed, 30, 30, 30 * L2 / 12, 30 * L2 / 12, -30 * L / 2, 30 * L / 2},
      {"propped, uniform", kTopSimple, 30, 30, 0, 30 * L2 / 8, -3 * 30 * L / 8, 5 * 30 * L / 8},
      {"free, uniform", kTopFree, 30, 30, 0, 30 * L2 / 2, 0, 30 * L},
      {"propped, triangular", kTopSimple, 0, 40, 0, 40 * L2 / 15, -40 * L / 10, 2 * 40 * L / 5},
      {"fixed, triangular", kTopFixed, 0, 40, 40 * L2 / 30, 40 * L2 / 20, -3 * 40 * L / 20, 7 * 40 * L / 20},
      {"propped, trapezoid", kTopSimple, 10, 30, 0, 10 * L2 / 8 + 20 * L2 / 15, -(3 * 10 * L / 8 + 20 * L / 10),
       5 * 10 * L / 8 + 2 * 20 * L / 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WallData w = strip_wall({4}, {400}, {30}, c.top);
    const auto r = analyse_strip(w, linear_pressure(w, {c.p_top}, {c.p_bottom}));
    ASSERT_TRUE(r);
    const auto& M = r->M[kCaseStd][0];
    const auto& V = r->V[kCaseStd][0];
    EXPECT_NEAR(M[0], c.M_top, 1e-3);
    EXPECT_NEAR(M[30], c.M_bottom, 1e-3);
    EXPECT_NEAR(V[0], c.V_top, 1e-3);
    EXPECT_NEAR(V[30], c.V_bottom, 1e-3);
  }
  // Fixed-fixed uniform: the span moment -pL^2/24 at point 15.
  const WallData w = strip_wall({4}, {400}, {30}, kTopFixed);
  const auto r = analyse_strip(w, linear_pressure(w, {30}, {30}));
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->M[kCaseStd][0][15], -30 * L2 / 24, 1e-3);
  EXPECT_NEAR(r->Mspan[kCaseStd][0], -30 * L2 / 24, 1e-3);
  // No load at all in the other two cases: span moment 0.
  EXPECT_EQ(r->Mspan[kCaseDesign][0], 0.0f);
}

// Support moments of a continuous strip by the three-moment equation, solved
// here.  Storey i (from the top) has flexibility a_i = L_i / EI_i and a load
// q1 -> q2; the simple-beam end rotations are
//   thA_i = L^3 (8 q1 + 7 q2) / (360 EI),  thB_i = L^3 (7 q1 + 8 q2) / (360 EI).
// Unknowns: the moments at nodes 1 .. N+1 (positive: soil face in tension).
//   node 1 simple: M_1 = 0;  free: M_1 = 0 and M_2 from the cantilever's statics;  fixed: a_1 (2 M_1 + M_2) / 6 = thA_1;
//   inner node k:  a_{k-1} (M_{k-1} + 2 M_k) / 6 + a_k (2 M_k + M_{k+1}) / 6
//                  = thB_{k-1} + thA_k;
//   clamped floor: a_N (M_N + 2 M_{N+1}) / 6 = thB_N.
std::vector<double> three_moment(const WallData& w, const std::vector<double>& q1, const std::vector<double>& q2) {
  const int N = w.Ceng_N;
  const int n = N + 1;
  std::vector<std::vector<double>> A(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(n + 1), 0));
  std::vector<double> a(static_cast<std::size_t>(N)), thA(static_cast<std::size_t>(N)), thB(static_cast<std::size_t>(N));
  for (std::size_t i = 0; i < static_cast<std::size_t>(N); ++i) {
    const double L = w.Ceng_H[i];
    const double h = w.Ceng_T[i] / 1000.0;
    const double EI = static_cast<double>(Concrete_Strength(w.Ceng_fc[i]).Ec) * h * h * h / 12;
    a[i] = L / EI;
    thA[i] = L * L * L * (8 * q1[i] + 7 * q2[i]) / (360 * EI);
    thB[i] = L * L * L * (7 * q1[i] + 8 * q2[i]) / (360 * EI);
  }
  auto row = [&](std::size_t k) -> std::vector<double>& { return A[k]; };
  const auto un = static_cast<std::size_t>(n);
  if (w.top_support == kTopFixed) {
    row(0)[0] = a[0] / 3;
    row(0)[1] = a[0] / 6;
    row(0)[un] = thA[0];
  } else {
    row(0)[0] = 1;
  }
  std::size_t first_inner = 1;
  if (w.top_support == kTopFree) {
    // The top storey is a cantilever from node 2: by statics
    // M_2 = integral of q(x) (L - x) dx = L^2 (2 q1 + q2) / 6.
    const double L = w.Ceng_H[0];
    row(1)[1] = 1;
    row(1)[un] = L * L * (2 * q1[0] + q2[0]) / 6;
    first_inner = 2;
  }
  for (std::size_t k = first_inner; k + 1 < un; ++k) {
    row(k)[k - 1] = a[k - 1] / 6;
    row(k)[k] = a[k - 1] / 3 + a[k] / 3;
    row(k)[k + 1] = a[k] / 6;
    row(k)[un] = thB[k - 1] + thA[k];
  }
  row(un - 1)[un - 2] = a[un - 2] / 6;
  row(un - 1)[un - 1] = a[un - 2] / 3;
  row(un - 1)[un] = thB[un - 2];
  // Gaussian elimination with partial pivoting.
  for (std::size_t c = 0; c < un; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < un; ++r) {
      if (std::fabs(A[r][c]) > std::fabs(A[p][c])) p = r;
    }
    std::swap(A[c], A[p]);
    for (std::size_t r = c + 1; r < un; ++r) {
      const double f = A[r][c] / A[c][c];
      for (std::size_t m = c; m <= un; ++m) A[r][m] -= f * A[c][m];
    }
  }
  std::vector<double> M(un);
  for (std::size_t r = un; r-- > 0;) {
    double s = A[r][un];
    for (std::size_t m = r + 1; m < un; ++m) s -= A[r][m] * M[m];
    M[r] = s / A[r][r];
  }
  return M;
}

TEST(WallStrip, ContinuousStripsMatchThreeMomentEquation) {
  struct Case {
    const char* name;
    WallData w;
    std::vector<double> q1, q2;
  };
  const std::vector<Case> cases = {
      {"two storeys, simple top, triangular soil", strip_wall({3.5f, 4.5f}, {300, 400}, {25, 35}, kTopSimple),
       {0, 35}, {35, 80}},
      {"two storeys, fixed top, uniform", strip_wall({4, 4}, {400, 400}, {30, 30}, kTopFixed), {20, 20}, {20, 20}},
      {"three storeys, simple top, mixed", strip_wall({3, 5, 4}, {250, 500, 600}, {20, 40, 60}, kTopSimple),
       {5, 40, 90}, {40, 90, 120}},
      {"three storeys, free top", strip_wall({3, 3, 3}, {300, 300, 350}, {30, 30, 30}, kTopFree), {0, 30, 60},
       {30, 60, 90}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = analyse_strip(c.w, linear_pressure(c.w, c.q1, c.q2));
    ASSERT_TRUE(r);
    const auto& M = r->M[kCaseStd];
    const auto& V = r->V[kCaseStd];
    const std::vector<double> Mref = three_moment(c.w, c.q1, c.q2);
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.w.Ceng_N); ++i) {
      EXPECT_NEAR(M[i][0], Mref[i], 2e-3 * (1 + std::fabs(Mref[i])));
      EXPECT_NEAR(M[i][30], Mref[i + 1], 2e-3 * (1 + std::fabs(Mref[i + 1])));
    }
    // Equilibrium: the reactions (jumps of V at the supports, -V at the top
    // and V at the floor) sum to the load, (q1 + q2) L / 2 per storey.
    double load = 0, reactions = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(c.w.Ceng_N); ++i) {
      load += (c.q1[i] + c.q2[i]) / 2 * c.w.Ceng_H[i];
      reactions += V[i][30] - V[i][0];
      // Continuity of moment over each floor.
      if (i > 0) {
        EXPECT_NEAR(M[i][0], M[i - 1][30], 1e-3 * (1 + std::fabs(M[i][0])));
      }
      // V is the slope of M: central differences; M is cubic, so the error is
      // |dq/dx| dx^2 / 6, well below the tolerance.
      const double dx = c.w.Ceng_H[i] / 30.0;
      for (std::size_t j = 1; j < 30; ++j) {
        EXPECT_NEAR((M[i][j + 1] - M[i][j - 1]) / (2 * dx), V[i][j], 0.05);
      }
    }
    EXPECT_NEAR(reactions, load, 1e-3 * load);
  }
}

// The three cases are solved together: design with Ren, design without it
// (Pd - Ren) and characteristic.  A uniform Ren of 50 on a fixed one-storey
// strip gives case 0 support moments 50 x 16 / 12 more than case 1 (hand).
TEST(WallStrip, ThreeCasesTogether) {
  WallData w = strip_wall({4}, {400}, {30}, kTopFixed);
  w.Ceng_Ren[0] = 50;
  WallPressures p;
  for (std::size_t j = 0; j < kStoreyPoints; ++j) {
    p.Pk[0][j] = static_cast<float>(j);
    p.Pd[0][j] = static_cast<float>(1.2 * static_cast<double>(j) + 50);
  }
  const auto r = analyse_strip(w, p);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->M[kCaseRen][0][0] - r->M[kCaseDesign][0][0], 50 * 16.0 / 12, 1e-3);
  EXPECT_NEAR(r->M[kCaseDesign][0][30], 1.2 * r->M[kCaseStd][0][30], 1e-3);
  EXPECT_GE(r->M_Max, std::fabs(r->M[kCaseRen][0][30]));
  EXPECT_GE(r->V_Max, std::fabs(r->V[kCaseRen][0][30]));
}

}  // namespace
}  // namespace kov::wall
