// A small finite-element model of a thin elastic rectangular plate under a
// uniform load, for the tests: plates whose edges allow no series solution
// (three edges fixed, one free) are checked with it.
//
// Element: the Bogner-Fox-Schmit rectangle, conforming (C1) for Kirchhoff
// plates: at each corner node w, w_x, w_y and w_xy; the deflection is the
// product of cubic Hermite polynomials in x and y.  Stiffness and load by
// 4 x 4 Gauss points (exact for these polynomials).  Plate 0 <= x <= a,
// 0 <= y <= b, nx by ny equal elements, q = 1, D = 1, Poisson's ratio nu:
//   energy density  (w_xx^2 + w_yy^2 + 2 nu w_xx w_yy + 2 (1 - nu) w_xy^2) / 2
//   M_x = -(w_xx + nu w_yy),  M_y = -(w_yy + nu w_xx)   (sagging positive)
// Edge conditions on the nodes of an edge:
//   simply supported  w = 0 and its derivative along the edge = 0
//   fixed             all four nodal values = 0
//   free              none
// The banded system is solved by Cholesky's method (the nodes are numbered
// along y, so the half band is about 4 (ny + 2)).  Moments converge like h^2
// in the element size h; two meshes, the second halving h, give the
// Richardson estimate M_h/2 + (M_h/2 - M_h) / 3.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace kov::slab::test_support {

enum class FeEdge { Free, Simple, Fixed };

struct FePlate {
  double a;  // span in x
  double b;  // span in y
  std::size_t nx;
  std::size_t ny;
  FeEdge left;   // x = 0
  FeEdge right;  // x = a
  FeEdge near;   // y = 0
  FeEdge far;    // y = b
  double nu;
};

struct FeMoments {
  double mx;
  double my;
};

namespace fe_detail {

// Cubic Hermite functions on t in [0, 1] of an element of length h: value 1
// at t = 0 (index 0), slope 1 at t = 0 (1), value 1 at t = 1 (2), slope 1 at
// t = 1 (3); with their first and second derivatives in the physical length.
struct Hermite {
  std::array<double, 4> n, d1, d2;
};

inline Hermite hermite(double t, double h) {
  Hermite H{};
  H.n = {1 - 3 * t * t + 2 * t * t * t, h * (t - 2 * t * t + t * t * t), 3 * t * t - 2 * t * t * t,
         h * (t * t * t - t * t)};
  H.d1 = {(6 * t * t - 6 * t) / h, 1 - 4 * t + 3 * t * t, (6 * t - 6 * t * t) / h, 3 * t * t - 2 * t};
  H.d2 = {(12 * t - 6) / (h * h), (6 * t - 4) / h, (6 - 12 * t) / (h * h), (6 * t - 2) / h};
  return H;
}

// Element corner k (0: (0,0), 1: (1,0), 2: (1,1), 3: (0,1)), nodal value d
// (0 w, 1 w_x, 2 w_y, 3 w_xy): the Hermite indices in x and in y.
inline std::array<std::size_t, 2> hermite_index(std::size_t k, std::size_t d) {
  const std::size_t ix = (k == 1 || k == 2) ? 1 : 0;
  const std::size_t iy = (k == 2 || k == 3) ? 1 : 0;
  const std::size_t dx = (d == 1 || d == 3) ? 1 : 0;
  const std::size_t dy = (d == 2 || d == 3) ? 1 : 0;
  return {2 * ix + dx, 2 * iy + dy};
}

}  // namespace fe_detail

class FeSolution {
 public:
  explicit FeSolution(const FePlate& p) : p_(p), hx_(p.a / static_cast<double>(p.nx)),
                                          hy_(p.b / static_cast<double>(p.ny)) {
    using namespace fe_detail;
    const std::size_t n = 4 * (p.nx + 1) * (p.ny + 1);
    band_ = 4 * (p.ny + 2) + 4;
    std::vector<double> K(n * (band_ + 1), 0.0);  // lower band: K[i][i - j] for j <= i
    auto k_at = [&](std::size_t i, std::size_t j) -> double& {
      if (j > i) std::swap(i, j);
      return K[i * (band_ + 1) + (i - j)];
    };
    std::vector<double> f(n, 0.0);

    // Element stiffness and load, the same for every element.
    const double gp[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
    const double gw[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
    std::array<std::array<double, 16>, 16> ke{};
    std::array<double, 16> fe{};
    for (int i = 0; i < 4; ++i) {
      for (int j = 0; j < 4; ++j) {
        const Hermite X = hermite((gp[i] + 1) / 2, hx_);
        const Hermite Y = hermite((gp[j] + 1) / 2, hy_);
        const double w = gw[i] * gw[j] * hx_ * hy_ / 4;
        std::array<double, 16> bxx{}, byy{}, bxy{}, shape{};
        for (std::size_t e = 0; e < 16; ++e) {
          const auto [hx, hy] = hermite_index(e / 4, e % 4);
          bxx[e] = X.d2[hx] * Y.n[hy];
          byy[e] = X.n[hx] * Y.d2[hy];
          bxy[e] = 2 * X.d1[hx] * Y.d1[hy];
          shape[e] = X.n[hx] * Y.n[hy];
        }
        for (std::size_t r = 0; r < 16; ++r) {
          fe[r] += w * shape[r];
          for (std::size_t c = 0; c < 16; ++c) {
            ke[r][c] += w * (bxx[r] * bxx[c] + byy[r] * byy[c] + p.nu * (bxx[r] * byy[c] + byy[r] * bxx[c]) +
                             (1 - p.nu) / 2 * bxy[r] * bxy[c]);
          }
        }
      }
    }
    for (std::size_t ei = 0; ei < p.nx; ++ei) {
      for (std::size_t ej = 0; ej < p.ny; ++ej) {
        const auto g = element_dofs(ei, ej);
        for (std::size_t r = 0; r < 16; ++r) {
          f[g[r]] += fe[r];
          for (std::size_t c = 0; c < 16; ++c)
            if (g[c] <= g[r]) k_at(g[r], g[c]) += ke[r][c];
        }
      }
    }

    // Edge conditions: the constrained values are held at 0.
    std::vector<bool> held(n, false);
    auto hold_edge = [&](FeEdge edge, bool along_y, std::size_t line) {
      if (edge == FeEdge::Free) return;
      const std::size_t count = along_y ? p.ny + 1 : p.nx + 1;
      for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = along_y ? line : k;
        const std::size_t j = along_y ? k : line;
        held[dof(i, j, 0)] = true;
        held[dof(i, j, along_y ? 2 : 1)] = true;  // slope along the edge
        if (edge == FeEdge::Fixed) {
          held[dof(i, j, along_y ? 1 : 2)] = true;  // slope across the edge
          held[dof(i, j, 3)] = true;
        }
      }
    };
    hold_edge(p.left, true, 0);
    hold_edge(p.right, true, p.nx);
    hold_edge(p.near, false, 0);
    hold_edge(p.far, false, p.ny);
    for (std::size_t i = 0; i < n; ++i) {
      if (!held[i]) continue;
      const std::size_t lo = i >= band_ ? i - band_ : 0;
      const std::size_t hi = std::min(n - 1, i + band_);
      for (std::size_t j = lo; j <= hi; ++j) k_at(i, j) = 0;
      k_at(i, i) = 1;
      f[i] = 0;
    }

    // Cholesky factor L (in the band of K), then L L^T u = f.
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t lo = j >= band_ ? j - band_ : 0;
      double s = k_at(j, j);
      for (std::size_t k = lo; k < j; ++k) s -= k_at(j, k) * k_at(j, k);
      if (!(s > 0)) throw std::runtime_error("plate model: stiffness not positive definite");
      const double d = std::sqrt(s);
      k_at(j, j) = d;
      for (std::size_t i = j + 1; i <= std::min(n - 1, j + band_); ++i) {
        double t = k_at(i, j);
        for (std::size_t k = (i >= band_ ? i - band_ : 0); k < j; ++k) t -= k_at(i, k) * k_at(j, k);
        k_at(i, j) = t / d;
      }
    }
    u_ = f;
    for (std::size_t i = 0; i < n; ++i) {
      double s = u_[i];
      for (std::size_t k = (i >= band_ ? i - band_ : 0); k < i; ++k) s -= k_at(i, k) * u_[k];
      u_[i] = s / k_at(i, i);
    }
    for (std::size_t i = n; i-- > 0;) {
      double s = u_[i];
      for (std::size_t k = i + 1; k <= std::min(n - 1, i + band_); ++k) s -= k_at(k, i) * u_[k];
      u_[i] = s / k_at(i, i);
    }
  }

  // Moments per unit width at (x, y), from the element that holds the point.
  FeMoments moments(double x, double y) const {
    using namespace fe_detail;
    const std::size_t ei = std::min(p_.nx - 1, static_cast<std::size_t>(x / hx_));
    const std::size_t ej = std::min(p_.ny - 1, static_cast<std::size_t>(y / hy_));
    const Hermite X = hermite(x / hx_ - static_cast<double>(ei), hx_);
    const Hermite Y = hermite(y / hy_ - static_cast<double>(ej), hy_);
    const auto g = element_dofs(ei, ej);
    double wxx = 0, wyy = 0;
    for (std::size_t e = 0; e < 16; ++e) {
      const auto [hx, hy] = hermite_index(e / 4, e % 4);
      wxx += u_[g[e]] * X.d2[hx] * Y.n[hy];
      wyy += u_[g[e]] * X.n[hx] * Y.d2[hy];
    }
    return {-(wxx + p_.nu * wyy), -(wyy + p_.nu * wxx)};
  }

 private:
  std::size_t dof(std::size_t i, std::size_t j, std::size_t d) const { return (i * (p_.ny + 1) + j) * 4 + d; }

  std::array<std::size_t, 16> element_dofs(std::size_t ei, std::size_t ej) const {
    const std::size_t corner[4][2] = {{ei, ej}, {ei + 1, ej}, {ei + 1, ej + 1}, {ei, ej + 1}};
    std::array<std::size_t, 16> g{};
    for (std::size_t k = 0; k < 4; ++k)
      for (std::size_t d = 0; d < 4; ++d) g[4 * k + d] = dof(corner[k][0], corner[k][1], d);
    return g;
  }

  FePlate p_;
  double hx_;
  double hy_;
  std::size_t band_ = 0;
  std::vector<double> u_;
};

}  // namespace kov::slab::test_support
