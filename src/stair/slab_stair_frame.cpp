/*
 * Assembles and solves the three-member stair frame in a banded stiffness matrix. Each member's
 * 6x6 stiffness is built in its own axes, the flight's is rotated to global axes, and all are
 * added at consecutive node offsets. Supports become penalty springs, and the solved displacements
 * are multiplied back through the member stiffnesses to give the reactions, end moments and the
 * flight's horizontal force.
 */
#include "stair/slab_stair_frame.h"

#include <cmath>
#include <limits>

#include "design/banded_cholesky.h"

namespace kov::stair::louti {
namespace {

constexpr double kPenalty = 1e10;
constexpr int kDofs = 12;
constexpr int kBand = 6;             // members join nodes i and i + 1: 6 unknowns each
constexpr double kPresentLength = 0.1;  // m: a landing shorter than this is dropped
constexpr double kSubstituteLength = 10;    // m
constexpr double kSubstituteThickness = 0.01;  // m

// Only the upper triangle (j >= i) is added. The element covers first to first + 5, which stays
// within the band of 6.
void add_element(design::BandMatrix& K, const ElementMatrix& Ke, int first) {
  for (int i = 0; i < 6; ++i) {
    for (int j = i; j < 6; ++j) K.add(first + i, first + j, Ke[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
  }
}

// Row r of Ke times the six displacements starting at `first`.
double row_times(const ElementMatrix& Ke, int r, const std::array<double, kDofs>& U, int first) {
  double s = 0;
  for (int j = 0; j < 6; ++j) {
    s += Ke[static_cast<std::size_t>(r)][static_cast<std::size_t>(j)] * U[static_cast<std::size_t>(first + j)];
  }
  return s;
}

// Hogging end moments of a horizontal landing from its end rotations and
// deflections plus the fixed-end moments q l^2 / 12.
std::array<double, 3> landing_moments(double l, double h, double q, const std::array<double, kDofs>& U,
                                      int first) {
  std::array<double, 3> m{};
  // A landing of 0.1 m or less, including a dropped one of length 0, yields zero moments rather
  // than the substitute strip's.
  if (!(l > kPresentLength)) return m;
  const ElementMatrix Ke = Element_St(l, h);
  const double fixed_end = q * l * l / 12;
  m[0] = -row_times(Ke, 2, U, first) + fixed_end;
  m[2] = row_times(Ke, 5, U, first) + fixed_end;
  return m;
}

}  // namespace

ElementMatrix Element_St(double l, double h) {
  ElementMatrix k{};
  // With E = 1 and a 1 m strip the area is h, so a = EA/l. For h = 0.12 and l = 3.5 m this gives a
  // = 0.0343 and I = 1.44e-4 m^4.
  const double a = h / l;
  const double I = h * h * h / 12;
  const double c12 = 12 * I / (l * l * l);
  const double c6 = 6 * I / (l * l);
  const double c4 = 4 * I / l;
  const double c2 = 2 * I / l;
  k[0] = {a, 0, 0, -a, 0, 0};
  k[1] = {0, c12, -c6, 0, -c12, -c6};
  k[2] = {0, -c6, c4, 0, c6, c2};
  k[3] = {-a, 0, 0, a, 0, 0};
  k[4] = {0, -c12, c6, 0, c12, c6};
  k[5] = {0, -c6, c2, 0, c6, c4};
  return k;
}

// Ke is symmetric, so the first loop forms Ke T and the second writes T^T times that back into Ke.
void Element_K(ElementMatrix& Ke, double cita) {
  const double c = std::cos(cita);
  const double s = std::sin(cita);
  ElementMatrix T{};
  for (std::size_t e = 0; e < 6; e += 3) {
    T[e] = {};
    T[e][e] = c;
    T[e][e + 1] = s;
    T[e + 1][e] = -s;
    T[e + 1][e + 1] = c;
    T[e + 2][e + 2] = 1;
  }
  ElementMatrix W{};
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t j = 0; j < 6; ++j) {
      double w = 0;
      for (std::size_t k = 0; k < 6; ++k) w += Ke[k][i] * T[k][j];
      W[i][j] = w;
    }
  }
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t j = 0; j < 6; ++j) {
      double v = 0;
      for (std::size_t k = 0; k < 6; ++k) v += W[k][j] * T[k][i];
      Ke[j][i] = v;
    }
  }
}

int support_count(const std::array<StairSupport, 4>& supports) {
  int n = 0;
  for (StairSupport s : supports) {
    if (s == StairSupport::Fixed) {
      n += 2;
    } else if (s != StairSupport::None) {
      n += 1;
    }
  }
  return n;
}

StairFrameForces analyse_stair_frame(const StairFrame& f) {
  StairFrameForces out;
  design::BandMatrix K(kDofs, kBand);
  std::array<double, kDofs> P{};
  std::array<double, kDofs> U{};

  const double Lf = std::sqrt(f.H * f.H + f.l1 * f.l1);
  const double theta = std::atan2(f.H, f.l1);

  // A short or dropped landing is replaced by a 10 m x 0.01 m strip so that its nodes stay tied
  // into the matrix. When the calculation passes a dropped landing, its q and l are 0, so its load
  // terms below vanish.
  add_element(K, f.l2 > kPresentLength ? Element_St(f.l2, f.h2) : Element_St(kSubstituteLength, kSubstituteThickness), 0);
  ElementMatrix flight = Element_St(Lf, f.h1);
  Element_K(flight, theta);
  add_element(K, flight, 3);
  add_element(K, f.l3 > kPresentLength ? Element_St(f.l3, f.h3) : Element_St(kSubstituteLength, kSubstituteThickness), 6);

  // Equivalent nodal loads of the uniform loads: half the load at each end,
  // and the fixed-end moments q l^2 / 12 (clockwise at the left end).
  const double w2 = f.q2 * f.l2, w1 = f.q1 * f.l1, w3 = f.q3 * f.l3;
  const double m2 = f.q2 * f.l2 * f.l2 / 12, m1 = f.q1 * f.l1 * f.l1 / 12, m3 = f.q3 * f.l3 * f.l3 / 12;
  // For q2 = 8 kN/m on l2 = 1.2 m, w2 = 9.6, so node A takes -4.8 in Y and m2 = 0.96. Node B sums
  // the halves of both members that meet there.
  P[1] = -w2 / 2;
  P[2] = m2;
  P[4] = -w2 / 2 - w1 / 2;
  P[5] = -m2 + m1;
  P[7] = -w1 / 2 - w3 / 2;
  P[8] = -m1 + m3;
  P[10] = -w3 / 2;
  P[11] = -m3;

  bool x_held = false;
  for (int n = 0; n < 4; ++n) {
    const StairSupport s = f.supports[static_cast<std::size_t>(n)];
    if (s == StairSupport::None) continue;
    // A penalty of 1e10 on the diagonal forces that displacement nearly to zero. The spring force
    // 1e10 * U is read back as the reaction below.
    K.add(3 * n + 1, 3 * n + 1, kPenalty);
    if (s == StairSupport::Pinned || s == StairSupport::Fixed) {
      K.add(3 * n, 3 * n, kPenalty);
      x_held = true;
    }
    if (s == StairSupport::Fixed) K.add(3 * n + 2, 3 * n + 2, kPenalty);
  }
  // When only rollers are present, X is held at A, or at B when the bottom landing is absent, so
  // the frame cannot slide horizontally.
  if (!x_held) {
    const int node = f.l2 < kPresentLength ? 1 : 0;
    K.add(3 * node, 3 * node, kPenalty);
  }

  const design::BandStatus status =
      design::solve_band(K, P, U, std::numeric_limits<double>::max());
  if (status != design::BandStatus::Solved) return out;
  out.solved = true;

  for (int n = 0; n < 4; ++n) {
    if (present(f.supports[static_cast<std::size_t>(n)])) {
      out.R[static_cast<std::size_t>(n)] = -kPenalty * U[static_cast<std::size_t>(3 * n + 1)];
    }
  }
  out.M[0] = landing_moments(f.l2, f.h2, f.q2, U, 0);
  {
    ElementMatrix Ke = Element_St(Lf, f.h1);
    Element_K(Ke, theta);
    out.M[1][0] = -row_times(Ke, 2, U, 3) + m1;
    out.M[1][2] = row_times(Ke, 5, U, 3) + m1;
    // All the loads are vertical, so the flight's global X end force at B comes from the
    // displacements alone.
    out.Rh = row_times(Ke, 0, U, 3);
  }
  out.M[2] = landing_moments(f.l3, f.h3, f.q3, U, 6);
  return out;
}

}  // namespace kov::stair::louti
