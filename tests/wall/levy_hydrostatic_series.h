// The Levy series of the slab-table check (slab/levy_plate_series.h)
// extended to water pressure: a plate simply supported along x = 0 and
// x = a, with edges y = 0 and y = b free, simply supported or fixed, under
// q = p (1 - y / b), p = 1, D = 1.
//
// The load harmonic 4 p (1 - y / b) / (m pi) sin(alpha x) is linear in y, so
// the particular part P(y) = 4 (1 - y / b) / (m pi alpha^4) still satisfies
// P'''' - 2 alpha^2 P'' + alpha^4 P = load; only the edge conditions that
// hold W' (fixed edge, free-edge shear) see its slope P' = -4 / (b m pi
// alpha^4).  The homogeneous part is that of levy_plate_series.h.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "slab/levy_plate_series.h"

namespace kov::wall::test_support {

using slab::test_support::LevyEdge;
using slab::test_support::PlatePoint;

struct HydrostaticMoments {
  double mx = 0;  // sagging positive
  double my = 0;
};

// Moments per unit width at `points` (Poisson's ratio nu), summed over odd
// m until every term has stayed below `tolerance` for eight terms in a row.
inline std::vector<HydrostaticMoments> levy_hydrostatic_moments(double a, double b, LevyEdge near,
                                                                LevyEdge far, double nu,
                                                                const std::vector<PlatePoint>& points,
                                                                double tolerance = 1e-11) {
  using slab::test_support::levy_detail::basis_at;
  using slab::test_support::levy_detail::Basis;
  using slab::test_support::levy_detail::solve;
  const double pi = std::numbers::pi;
  std::vector<HydrostaticMoments> out(points.size());
  int quiet = 0;
  for (int m = 1; m < 400001; m += 2) {
    const double alpha = m * pi / a;
    const double a2 = alpha * alpha;
    const double P0 = 4.0 / (m * pi * a2 * a2);
    auto P = [&](double y) { return P0 * (1 - y / b); };
    const double P1 = -P0 / b;
    std::array<std::array<double, 5>, 4> rows{};
    auto edge = [&](LevyEdge e, double y, std::size_t first) {
      const Basis at = basis_at(alpha, b, y);
      for (std::size_t j = 0; j < 4; ++j) {
        const double w = at.phi[0][j], w1 = at.phi[1][j], w2 = at.phi[2][j], w3 = at.phi[3][j];
        switch (e) {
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
      switch (e) {
        case LevyEdge::Simple:
          rows[first][4] = -P(y);
          rows[first + 1][4] = 0;
          break;
        case LevyEdge::Fixed:
          rows[first][4] = -P(y);
          rows[first + 1][4] = -P1;
          break;
        case LevyEdge::Free:
          rows[first][4] = nu * a2 * P(y);
          rows[first + 1][4] = (2 - nu) * a2 * P1;
          break;
      }
    };
    edge(near, 0.0, 0);
    edge(far, b, 2);
    const std::array<double, 4> c = solve(rows);
    bool small = true;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Basis at = basis_at(alpha, b, points[k].y);
      double W = P(points[k].y), W2 = 0;
      for (std::size_t j = 0; j < 4; ++j) {
        W += c[j] * at.phi[0][j];
        W2 += c[j] * at.phi[2][j];
      }
      const double s = std::sin(alpha * points[k].x);
      const double dmx = (a2 * W - nu * W2) * s;
      const double dmy = (nu * a2 * W - W2) * s;
      out[k].mx += dmx;
      out[k].my += dmy;
      small = small && std::fabs(dmx) < tolerance && std::fabs(dmy) < tolerance;
    }
    quiet = small ? quiet + 1 : 0;
    if (quiet >= 8) return out;
  }
  throw std::runtime_error("Levy series: not converged within the term cap");
}

}  // namespace kov::wall::test_support
