// Lévy single-series solution of a thin elastic rectangular plate under a
// uniform load q, simply supported along its two edges x = 0 and x = a, with
// any of free, simply supported or fixed along y = 0 and y = b.  Used by the
// tests as an independent reference for the slab moment-coefficient tables.
//
// Notation (Kirchhoff plate theory, D the flexural rigidity, nu Poisson's
// ratio):
//   w(x, y) = sum over odd m of W_m(y) sin(alpha x),  alpha = m pi / a
//   W_m(y)  = P + c1 e^(-alpha y) + c2 alpha y e^(-alpha y)
//               + c3 e^(-alpha (b - y)) + c4 alpha (b - y) e^(-alpha (b - y))
//   P       = 4 q / (m pi D alpha^4)  (the strip solution of the m-th load
//             harmonic 4 q / (m pi) sin(alpha x))
// The homogeneous part is written in exponentials that decay from each edge
// (rather than cosh and sinh) so that the 4 x 4 system of each term stays well
// conditioned for any side ratio and any m.
//
// Edge conditions on W at y = 0 and y = b:
//   simply supported  W = 0, W'' = 0
//   fixed             W = 0, W' = 0
//   free              W'' - nu alpha^2 W = 0              (M_y = 0)
//                     W''' - (2 - nu) alpha^2 W' = 0      (Kirchhoff shear V_y = 0)
// Moments per unit width (sagging positive):
//   M_x = D sum (alpha^2 W - nu W'') sin(alpha x)
//   M_y = D sum (nu alpha^2 W - W'') sin(alpha x)
// With q = 1 and D = 1 every moment is a multiple of q (lengths in the units
// of a and b).
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kov::slab::test_support {

enum class LevyEdge { Free, Simple, Fixed };

struct LevyPlate {
  double a;       // span between the two simply supported edges x = 0, x = a
  double b;       // span between the edges y = 0 and y = b
  LevyEdge near;  // edge y = 0
  LevyEdge far;   // edge y = b
  double nu;      // Poisson's ratio
};

struct PlateMoments {
  double mx;  // moment per unit width bending in x (about the y axis), sagging positive
  double my;  // moment per unit width bending in y
  int terms;  // odd terms summed
};

namespace levy_detail {

// Values of W^(k)(y), k = 0..3, of the four homogeneous basis functions and of
// the particular part, for one term.
struct Basis {
  std::array<std::array<double, 4>, 4> phi;  // phi[k][j]: k-th derivative of function j
};

inline Basis basis_at(double alpha, double b, double y) {
  Basis out{};
  // f(s) = e^(-alpha s), g(s) = alpha s e^(-alpha s):
  //   f' = -alpha f, f'' = alpha^2 f, f''' = -alpha^3 f
  //   g' = alpha (1 - alpha s) e, g'' = -alpha^2 (2 - alpha s) e, g''' = alpha^3 (3 - alpha s) e
  auto fill = [&](double s, int column, double sign) {
    const double e = std::exp(-alpha * s);
    const double as = alpha * s;
    const double a2 = alpha * alpha;
    const double f[4] = {e, -alpha * e, a2 * e, -a2 * alpha * e};
    const double g[4] = {as * e, alpha * (1 - as) * e, -a2 * (2 - as) * e, a2 * alpha * (3 - as) * e};
    // d/dy = sign * d/ds
    double factor = 1;
    for (int k = 0; k < 4; ++k) {
      out.phi[static_cast<std::size_t>(k)][static_cast<std::size_t>(column)] = factor * f[k];
      out.phi[static_cast<std::size_t>(k)][static_cast<std::size_t>(column + 1)] = factor * g[k];
      factor *= sign;
    }
  };
  fill(y, 0, 1.0);
  fill(b - y, 2, -1.0);
  return out;
}

// Two rows of the system for one edge: coefficients of c1..c4 and the right
// side (the particular part moved over).
inline void edge_rows(LevyEdge edge, const Basis& at, double alpha, double nu, double P,
                      std::array<std::array<double, 5>, 4>& rows, std::size_t first) {
  const double a2 = alpha * alpha;
  for (std::size_t j = 0; j < 4; ++j) {
    const double w = at.phi[0][j], w1 = at.phi[1][j], w2 = at.phi[2][j], w3 = at.phi[3][j];
    switch (edge) {
      case LevyEdge::Simple:
        rows[first][j] = w;
        rows[first + 1][j] = w2;
        break;
      case LevyEdge::Fixed:
        rows[first][j] = w;
        rows[first + 1][j] = w1;
        break;
      case LevyEdge::Free:
        rows[first][j] = w2 - nu * a2 * w;
        rows[first + 1][j] = w3 - (2 - nu) * a2 * w1;
        break;
    }
  }
  // P is constant in y: P' = P'' = P''' = 0.
  switch (edge) {
    case LevyEdge::Simple:
      rows[first][4] = -P;
      rows[first + 1][4] = 0;
      break;
    case LevyEdge::Fixed:
      rows[first][4] = -P;
      rows[first + 1][4] = 0;
      break;
    case LevyEdge::Free:
      rows[first][4] = nu * a2 * P;
      rows[first + 1][4] = 0;
      break;
  }
}

// Gaussian elimination with partial pivoting on a 4 x 5 augmented matrix.
inline std::array<double, 4> solve(std::array<std::array<double, 5>, 4> m) {
  for (std::size_t col = 0; col < 4; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < 4; ++r)
      if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
    if (m[pivot][col] == 0) throw std::runtime_error("Levy series: singular edge system");
    std::swap(m[col], m[pivot]);
    for (std::size_t r = col + 1; r < 4; ++r) {
      const double f = m[r][col] / m[col][col];
      for (std::size_t c = col; c < 5; ++c) m[r][c] -= f * m[col][c];
    }
  }
  std::array<double, 4> x{};
  for (std::size_t i = 4; i-- > 0;) {
    double s = m[i][4];
    for (std::size_t c = i + 1; c < 4; ++c) s -= m[i][c] * x[c];
    x[i] = s / m[i][i];
  }
  return x;
}

}  // namespace levy_detail

struct PlatePoint {
  double x;
  double y;
};

// Moments per unit width at each of `points`, q = 1, D = 1.  The series of
// every point is summed over the same terms, until the terms of all moments
// have stayed below `tolerance` for eight odd m in a row (the terms fall off
// like 1/m^3); more than `max_terms` terms is a failure.
inline std::vector<PlateMoments> levy_moments(const LevyPlate& p, const std::vector<PlatePoint>& points,
                                              double tolerance = 1e-12, int max_terms = 200000) {
  using namespace levy_detail;
  const double pi = std::numbers::pi;
  std::vector<PlateMoments> out(points.size(), PlateMoments{0, 0, 0});
  int quiet = 0;
  for (int m = 1, terms = 1; terms <= max_terms; m += 2, ++terms) {
    const double alpha = m * pi / p.a;
    const double a2 = alpha * alpha;
    const double P = 4.0 / (m * pi * a2 * a2);
    std::array<std::array<double, 5>, 4> rows{};
    edge_rows(p.near, basis_at(alpha, p.b, 0.0), alpha, p.nu, P, rows, 0);
    edge_rows(p.far, basis_at(alpha, p.b, p.b), alpha, p.nu, P, rows, 2);
    const std::array<double, 4> c = solve(rows);
    bool small = true;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Basis at = basis_at(alpha, p.b, points[k].y);
      double W = P, W2 = 0;
      for (std::size_t j = 0; j < 4; ++j) {
        W += c[j] * at.phi[0][j];
        W2 += c[j] * at.phi[2][j];
      }
      const double s = std::sin(alpha * points[k].x);
      const double dmx = (a2 * W - p.nu * W2) * s;
      const double dmy = (p.nu * a2 * W - W2) * s;
      out[k].mx += dmx;
      out[k].my += dmy;
      out[k].terms = terms;
      small = small && std::fabs(dmx) < tolerance && std::fabs(dmy) < tolerance;
    }
    quiet = small ? quiet + 1 : 0;
    if (quiet >= 8) return out;
  }
  throw std::runtime_error("Levy series: not converged within the term cap");
}

// Moments per unit width at the point (x, y), q = 1, D = 1.
inline PlateMoments levy_moments(const LevyPlate& p, double x, double y) {
  return levy_moments(p, std::vector<PlatePoint>{{x, y}}).front();
}

}  // namespace kov::slab::test_support
