// Reference for the arc element tests: a circular arc (or any curve) cut into
// many short straight Euler-Bernoulli bars (bending and axial stiffness, no
// shear deformation), assembled and condensed to its two end nodes.  Written
// independently of the arc element code: it shares only the band solver.
//
// Axes as the element's: x along the chord, y 90 degrees counter-clockwise,
// rotations and moments clockwise positive.  Node 0 is end i, the last node
// end j.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "design/banded_cholesky.h"

namespace kov::continuous_beam::test {

using Mat6 = std::array<std::array<double, 6>, 6>;
using Vec6 = std::array<double, 6>;

struct Chain {
  std::vector<double> x, y;  // node coordinates, m
  double EA = 0, EI = 0;
  // Applied nodal actions (Fx, Fy, M clockwise) per node.
  std::vector<std::array<double, 3>> load;
};

struct Condensed {
  Mat6 K{};   // end stiffness
  Vec6 F{};   // equivalent end loads of the applied actions (ends clamped)
};

// Stiffness of bar a-b in x-y axes, clockwise rotations.
inline Mat6 bar_stiffness(double xa, double ya, double xb, double yb, double EA, double EI) {
  const double dx = xb - xa, dy = yb - ya, l = std::hypot(dx, dy);
  const double c = dx / l, s = dy / l;
  // Local (axial, transverse, counter-clockwise rotation).
  Mat6 k{};
  const double a = EA / l, b12 = 12 * EI / (l * l * l), b6 = 6 * EI / (l * l), b4 = 4 * EI / l, b2 = 2 * EI / l;
  k[0][0] = k[3][3] = a;
  k[0][3] = k[3][0] = -a;
  k[1][1] = k[4][4] = b12;
  k[1][4] = k[4][1] = -b12;
  k[1][2] = k[2][1] = k[1][5] = k[5][1] = b6;
  k[4][2] = k[2][4] = k[4][5] = k[5][4] = -b6;
  k[2][2] = k[5][5] = b4;
  k[2][5] = k[5][2] = b2;
  // T: local = T global; S flips the rotations to clockwise.
  Mat6 T{};
  for (int n = 0; n < 6; n += 3) {
    T[n][n] = c;
    T[n][n + 1] = s;
    T[n + 1][n] = -s;
    T[n + 1][n + 1] = c;
    T[n + 2][n + 2] = -1;  // counter-clockwise local rotation = - clockwise global
  }
  Mat6 out{};
  for (int r = 0; r < 6; ++r)
    for (int q = 0; q < 6; ++q) {
      double sum = 0;
      for (int m = 0; m < 6; ++m)
        for (int n = 0; n < 6; ++n) sum += T[m][r] * k[m][n] * T[n][q];
      out[r][q] = sum;
    }
  return out;
}

inline Condensed condense(const Chain& ch) {
  const int nodes = static_cast<int>(ch.x.size());
  const int ni = 3 * (nodes - 2);
  design::BandMatrix Kii(ni, 6);
  Condensed out;
  std::vector<Vec6> Kie(static_cast<std::size_t>(ni), Vec6{});
  std::vector<double> fi(static_cast<std::size_t>(ni), 0.0);
  // Global index: end dofs -1 - e (e = 0..5), interior dofs 0..ni-1.
  auto index = [nodes](int node, int c) { return node == 0 ? -1 - c : node == nodes - 1 ? -4 - c : 3 * (node - 1) + c; };
  for (int e = 0; e + 1 < nodes; ++e) {
    const Mat6 k = bar_stiffness(ch.x[e], ch.y[e], ch.x[e + 1], ch.y[e + 1], ch.EA, ch.EI);
    for (int r = 0; r < 6; ++r) {
      const int gr = index(e + r / 3, r % 3);
      for (int q = 0; q < 6; ++q) {
        const int gq = index(e + q / 3, q % 3);
        if (gr >= 0 && gq >= 0) {
          if (gq >= gr) Kii.add(gr, gq, k[r][q]);
        } else if (gr >= 0) {
          Kie[static_cast<std::size_t>(gr)][static_cast<std::size_t>(-1 - gq)] += k[r][q];
        } else if (gq < 0) {
          out.K[static_cast<std::size_t>(-1 - gr)][static_cast<std::size_t>(-1 - gq)] += k[r][q];
        }
      }
    }
  }
  for (int n = 0; n < nodes; ++n) {
    for (int c = 0; c < 3; ++c) {
      const int g = index(n, c);
      const double v = ch.load.empty() ? 0.0 : ch.load[static_cast<std::size_t>(n)][static_cast<std::size_t>(c)];
      if (g >= 0) fi[static_cast<std::size_t>(g)] += v;
      else out.F[static_cast<std::size_t>(-1 - g)] += v;
    }
  }
  if (design::factorise_band(Kii) != design::BandStatus::Solved) return out;
  std::vector<double> rhs(static_cast<std::size_t>(ni)), x(static_cast<std::size_t>(ni));
  // K = Kee - Kei Kii^-1 Kie, F = fe - Kei Kii^-1 fi.
  for (int col = 0; col <= 6; ++col) {
    for (int r = 0; r < ni; ++r) {
      rhs[static_cast<std::size_t>(r)] = col < 6 ? Kie[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)]
                                                 : fi[static_cast<std::size_t>(r)];
    }
    design::solve_factorised(Kii, rhs, x, 1e300);
    for (int e = 0; e < 6; ++e) {
      double s = 0;
      for (int r = 0; r < ni; ++r) s += Kie[static_cast<std::size_t>(r)][static_cast<std::size_t>(e)] * x[static_cast<std::size_t>(r)];
      if (col < 6) out.K[static_cast<std::size_t>(e)][static_cast<std::size_t>(col)] -= s;
      else out.F[static_cast<std::size_t>(e)] -= s;
    }
  }
  return out;
}

// Nodes of half `half` of a circular arc (radius R, half angle beta, rise
// sign t) in its element axes, crown at the origin: n bars of equal angle.
inline Chain half_arc(double R, double beta, int t, int half, int n, double EA, double EI) {
  Chain ch;
  ch.EA = EA;
  ch.EI = EI;
  const double s = half == 1 ? 1.0 : -1.0;
  for (int k = 0; k <= n; ++k) {
    const double phi = half == 1 ? beta * (1.0 - static_cast<double>(k) / n) : beta * k / n;
    ch.x.push_back(-s * R * std::sin(phi));
    ch.y.push_back(-t * R * (1 - std::cos(phi)));
  }
  ch.load.assign(ch.x.size(), {0.0, 0.0, 0.0});
  return ch;
}

}  // namespace kov::continuous_beam::test
