// Ritz series of a thin elastic rectangular plate under water pressure, used
// by the tests as an independent reference for the water-tank coefficient
// tables (which are printed, not computed, by the program).
//
// The plate spans 0 <= x <= Lb (between its vertical edges) and 0 <= y <= Hb
// (y = 0 the foot, always fixed; y = Hb the top).  Load: p (1 - y / Hb),
// p = 1; flexural rigidity D = 1; Poisson's ratio 0, the tables' convention.
//
// Deflection: w = sum a_ij X_i(x) Y_j(y) with
//   X_i(x) = P_2i(xi) s(x),   xi = 2 x / Lb - 1 (even Legendre polynomials:
//            the plate and its load are symmetric about x = Lb / 2),
//            s = x^2 (Lb - x)^2 for fixed vertical edges, x (Lb - x) for
//            simply supported ones;
//   Y_j(y) = P_j(eta) y^2 t(y),  eta = 2 y / Hb - 1, t = (Hb - y)^2, Hb - y
//            or 1 for a fixed, simply supported or free top.
// Each basis function meets the edge's kinematic conditions; the others
// (zero moment at a simple edge, zero moment and shear at the free top) are
// natural conditions of the energy
//   U = 1/2 integral (w_xx^2 + w_yy^2 + 2 w_xy^2) - integral q w   (nu = 0).
// The stiffness is separable: K = A2 (x) B0 + A0 (x) B2 + 2 A1 (x) B1, with
// An, Bn the 1-D integrals of products of n-th derivatives (Gauss-Legendre
// quadrature, exact for these polynomials).  The system is solved by
// Cholesky in extended precision (the Legendre basis keeps it well enough
// conditioned for the orders used).
//
// Moments per unit width (sagging positive): Mx = -w_xx, My = -w_yy.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace kov::wall::test_support {

enum class RitzEdge { Free, Simple, Fixed };

struct RitzPlate {
  double Lb = 1;
  double Hb = 1;
  RitzEdge sides = RitzEdge::Fixed;  // both vertical edges
  RitzEdge top = RitzEdge::Fixed;
};

// Moments per unit width (p = 1, sagging positive) at the points the tables
// give: the centre, the middle of a vertical edge, the middle of the top
// edge and the middle of the foot.
struct RitzMoments {
  double mx_centre = 0;
  double my_centre = 0;
  double mx_side = 0;  // at (0, Hb / 2)
  double mx_top = 0;   // at (Lb / 2, Hb)
  double my_top = 0;   // at (Lb / 2, Hb)
  double my_foot = 0;  // at (Lb / 2, 0)
};

namespace ritz_detail {

struct Gauss {
  std::vector<double> node, weight;  // on [-1, 1]
};

// Gauss-Legendre rule of n points (Newton iteration on P_n).
inline Gauss gauss_legendre(int n) {
  Gauss g;
  g.node.resize(static_cast<std::size_t>(n));
  g.weight.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double z = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double dp = 1;
    for (int it = 0; it < 100; ++it) {
      double p0 = 1, p1 = z;
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      const double pn = n == 0 ? 1 : p1;
      const double pn1 = n == 0 ? 0 : p0;
      dp = n * (z * pn - pn1) / (z * z - 1);
      const double dz = pn / dp;
      z -= dz;
      if (std::fabs(dz) < 1e-16) break;
    }
    g.node[static_cast<std::size_t>(i)] = z;
    g.weight[static_cast<std::size_t>(i)] = 2 / ((1 - z * z) * dp * dp);
  }
  return g;
}

// Legendre P_0..P_n at z with first and second derivatives.
struct LegendreValues {
  std::vector<double> p, d1, d2;
};
inline LegendreValues legendre(int n, double z) {
  LegendreValues v;
  const auto N = static_cast<std::size_t>(n + 1);
  v.p.assign(N, 0);
  v.d1.assign(N, 0);
  v.d2.assign(N, 0);
  v.p[0] = 1;
  if (n >= 1) {
    v.p[1] = z;
    v.d1[1] = 1;
  }
  for (std::size_t k = 1; k + 1 < N; ++k) {
    const double kk = static_cast<double>(k);
    v.p[k + 1] = ((2 * kk + 1) * z * v.p[k] - kk * v.p[k - 1]) / (kk + 1);
    v.d1[k + 1] = v.d1[k - 1] + (2 * kk + 1) * v.p[k];
    v.d2[k + 1] = v.d2[k - 1] + (2 * kk + 1) * v.d1[k];
  }
  return v;
}

// Edge weight g(u) on [0, L] and its two derivatives: u^a (L - u)^b as
// chosen by the two edge conditions (fixed 2, simple 1, free 0).
inline std::array<double, 3> edge_weight(int a, int b, double L, double u) {
  const double v = L - u;
  auto pw = [](double x, int k) { return k == 0 ? 1.0 : (k == 1 ? x : x * x); };
  auto dpw = [](double x, int k) { return k == 0 ? 0.0 : (k == 1 ? 1.0 : 2 * x); };
  auto ddpw = [](int k) { return k == 2 ? 2.0 : 0.0; };
  // g = f(u) h(v), v = L - u: g' = f' h - f h', g'' = f'' h - 2 f' h' + f h''.
  const double f = pw(u, a), f1 = dpw(u, a), f2 = ddpw(a);
  const double h = pw(v, b), h1 = dpw(v, b), h2 = ddpw(b);
  return {f * h, f1 * h - f * h1, f2 * h - 2 * f1 * h1 + f * h2};
}

inline int exponent(RitzEdge e) { return e == RitzEdge::Fixed ? 2 : (e == RitzEdge::Simple ? 1 : 0); }

// Basis values X_k and derivatives at one point: k-th function uses the
// Legendre polynomial of degree degree(k).
struct Basis1D {
  // [function][derivative]
  std::vector<std::array<double, 3>> at;
};
inline Basis1D basis_1d(const std::vector<int>& degrees, int a, int b, double L, double u) {
  const double z = 2 * u / L - 1;
  const double dz = 2 / L;
  int top = 0;
  for (int d : degrees) top = std::max(top, d);
  const LegendreValues P = legendre(top, z);
  const auto g = edge_weight(a, b, L, u);
  Basis1D out;
  out.at.reserve(degrees.size());
  for (int d : degrees) {
    const auto k = static_cast<std::size_t>(d);
    const double p = P.p[k], p1 = P.d1[k] * dz, p2 = P.d2[k] * dz * dz;
    out.at.push_back({p * g[0], p1 * g[0] + p * g[1], p2 * g[0] + 2 * p1 * g[1] + p * g[2]});
  }
  return out;
}

// Gram matrices G[n][i][k] = integral X_i^(n) X_k^(n), n = 0..2, and the
// load integrals integral load(u) X_i.
struct Integrals {
  std::array<std::vector<double>, 3> G;  // row-major m x m
  std::vector<double> load;
};
template <class Load>
Integrals integrals(const std::vector<int>& degrees, int a, int b, double L, const Gauss& rule, Load load) {
  const std::size_t m = degrees.size();
  Integrals out;
  for (auto& g : out.G) g.assign(m * m, 0);
  out.load.assign(m, 0);
  for (std::size_t q = 0; q < rule.node.size(); ++q) {
    const double u = L * (rule.node[q] + 1) / 2;
    const double wq = rule.weight[q] * L / 2;
    const Basis1D B = basis_1d(degrees, a, b, L, u);
    const double lu = load(u);
    for (std::size_t i = 0; i < m; ++i) {
      out.load[i] += wq * lu * B.at[i][0];
      for (std::size_t k = 0; k < m; ++k)
        for (std::size_t n = 0; n < 3; ++n) out.G[n][i * m + k] += wq * B.at[i][n] * B.at[k][n];
    }
  }
  return out;
}

// Solves K a = f for symmetric positive definite K (row-major) by Cholesky.
inline std::vector<double> cholesky_solve(const std::vector<long double>& K, const std::vector<long double>& f) {
  const std::size_t n = f.size();
  std::vector<long double> Lm(K);
  for (std::size_t j = 0; j < n; ++j) {
    long double d = Lm[j * n + j];
    for (std::size_t k = 0; k < j; ++k) d -= Lm[j * n + k] * Lm[j * n + k];
    if (!(d > 0)) throw std::runtime_error("Ritz series: stiffness not positive definite");
    d = std::sqrt(d);
    Lm[j * n + j] = d;
    for (std::size_t i = j + 1; i < n; ++i) {
      long double s = Lm[i * n + j];
      for (std::size_t k = 0; k < j; ++k) s -= Lm[i * n + k] * Lm[j * n + k];
      Lm[i * n + j] = s / d;
    }
  }
  std::vector<long double> y(f);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t k = 0; k < i; ++k) y[i] -= Lm[i * n + k] * y[k];
    y[i] /= Lm[i * n + i];
  }
  for (std::size_t i = n; i-- > 0;) {
    for (std::size_t k = i + 1; k < n; ++k) y[i] -= Lm[k * n + i] * y[k];
    y[i] /= Lm[i * n + i];
  }
  return std::vector<double>(y.begin(), y.end());
}

}  // namespace ritz_detail

// Moments of the plate with `terms_x` even Legendre polynomials across the
// width (degrees 0, 2, ..) and `terms_y` over the height (degrees 0, 1, ..).
inline RitzMoments ritz_moments(const RitzPlate& plate, int terms_x, int terms_y) {
  using namespace ritz_detail;
  std::vector<int> dx, dy;
  for (int i = 0; i < terms_x; ++i) dx.push_back(2 * i);
  for (int j = 0; j < terms_y; ++j) dy.push_back(j);
  const int side = exponent(plate.sides);
  const int top = exponent(plate.top);
  // Degrees up to 2 (terms + 2) per factor: a rule of terms + 8 points (in y
  // terms_y + 6) integrates every product exactly.
  const Gauss rule_x = gauss_legendre(2 * terms_x + 6);
  const Gauss rule_y = gauss_legendre(terms_y + 6);
  const Integrals X = integrals(dx, side, side, plate.Lb, rule_x, [](double) { return 1.0; });
  const double Hb = plate.Hb;
  const Integrals Y = integrals(dy, 2, top, Hb, rule_y, [Hb](double y) { return 1 - y / Hb; });
  const std::size_t mx = dx.size(), my = dy.size(), n = mx * my;
  std::vector<long double> K(n * n), f(n);
  for (std::size_t i = 0; i < mx; ++i)
    for (std::size_t j = 0; j < my; ++j) {
      const std::size_t r = i * my + j;
      f[r] = static_cast<long double>(X.load[i]) * Y.load[j];
      for (std::size_t k = 0; k < mx; ++k)
        for (std::size_t l = 0; l < my; ++l) {
          const std::size_t ik = i * mx + k, jl = j * my + l;
          K[r * n + k * my + l] = static_cast<long double>(X.G[2][ik]) * Y.G[0][jl] +
                                  static_cast<long double>(X.G[0][ik]) * Y.G[2][jl] +
                                  2.0L * X.G[1][ik] * Y.G[1][jl];
        }
    }
  const std::vector<double> a = cholesky_solve(K, f);
  auto moments_at = [&](double x, double y) {
    const Basis1D bx = basis_1d(dx, side, side, plate.Lb, x);
    const Basis1D by = basis_1d(dy, 2, top, Hb, y);
    double wxx = 0, wyy = 0;
    for (std::size_t i = 0; i < mx; ++i)
      for (std::size_t j = 0; j < my; ++j) {
        const double c = a[i * my + j];
        wxx += c * bx.at[i][2] * by.at[j][0];
        wyy += c * bx.at[i][0] * by.at[j][2];
      }
    return std::array<double, 2>{-wxx, -wyy};
  };
  RitzMoments out;
  const auto centre = moments_at(plate.Lb / 2, Hb / 2);
  out.mx_centre = centre[0];
  out.my_centre = centre[1];
  out.mx_side = moments_at(0, Hb / 2)[0];
  const auto top_mid = moments_at(plate.Lb / 2, Hb);
  out.mx_top = top_mid[0];
  out.my_top = top_mid[1];
  out.my_foot = moments_at(plate.Lb / 2, 0)[1];
  return out;
}

}  // namespace kov::wall::test_support
