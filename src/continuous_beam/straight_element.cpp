/*
 * Geometry and axis transforms of one straight beam span. straight_geometry() derives the span
 * length and the rigid end zones from the two joints' support widths and the span depth.
 * Element_Liner_StiffNess() builds the local 6x6 frame stiffness over the flexible length Lc. The
 * other three functions rotate stiffness, displacements and end forces between local and global
 * axes by the angle that member_angle() gives.
 */
#include "continuous_beam/straight_element.h"

#include <algorithm>
#include <cmath>

namespace kov::continuous_beam {

double member_angle(const Span_Data& s, float vertical_threshold) {
  // A span with |Lx| under the threshold counts as vertical, at +π/2 or -π/2 by the sign of Ly;
  // otherwise atan gives an angle between -π/2 and π/2.
  if (std::fabs(s.Lx) < vertical_threshold) {
    return s.Ly >= 0 ? static_cast<double>(kPi) / 2 : -static_cast<double>(kPi) / 2;
  }
  return std::atan(static_cast<double>(s.Ly) / static_cast<double>(s.Lx));
}

StraightGeometry straight_geometry(const ContinuousBeamModel& m, int i) {
  const Span_Data& s = m.span(i);
  const float w1 = m.joint(i).Support_Width;
  const float w2 = m.joint(i + 1).Support_Width;
  StraightGeometry g;
  g.L = std::sqrt(s.Lx * s.Lx + s.Ly * s.Ly);
  // Widths and depth are in mm and lengths in m. With w1 = 400 and h = 600 the rigid zone is (200
  // - 150) / 1000 = 0.05 m, and a narrow support gives 0 rather than a negative zone.
  g.c1 = std::max(0.0f, (w1 / 2 - s.h / 4) / 1000);
  g.c2 = std::max(0.0f, (w2 / 2 - s.h / 4) / 1000);
  g.Lc = g.L - g.c1 - g.c2;
  g.face1 = w1 / 2000;
  g.face2 = g.L - w2 / 2000;
  // With the numbers above, d1 = 0.2 - 0.05 = 0.15 m, the distance from the support face back to
  // the end of the rigid zone; d2 is the same at the right end.
  g.d1 = g.face1 - g.c1;
  g.d2 = w2 / 2000 - g.c2;
  // The clear span between the faces is cut into 28 steps: L = 6 m with 400 mm supports gives (6 -
  // 0.4) / 28 = 0.2 m.
  g.step = (g.L - w1 / 2000 - w2 / 2000) / 28;
  return g;
}

Matrix6 Element_Liner_StiffNess(const ContinuousBeamModel& m, int i, double Ec) {
  const Span_Data& s = m.span(i);
  const StraightGeometry g = straight_geometry(m, i);
  const double b = s.b;
  const double h = s.h;
  // b and h are in mm, so the divisions by 1e12 and 1e6 give m^4 and m^2.
  const double I = b * h * h * h / 12 / 1e12;  // m^4
  const double A = b * h / 1e6;                // m^2
  const double EI = Ec * I;
  const double EA = Ec * A;
  const float Lc = g.Lc;
  const float Lc2 = Lc * Lc;
  const float Lc3 = Lc2 * Lc;
  const double a = EA / Lc;
  const double k12 = 12 * EI / Lc3;
  const double k6 = 6 * EI / Lc2;
  const double k4 = 4 * EI / Lc;
  const double k2 = 2 * EI / Lc;
  Matrix6 k{};
  // The order at each end is axial, transverse, rotation. The shear-rotation terms carry the signs
  // of the usual frame matrix with both rotations negated.
  k[0][0] = a;    k[0][3] = -a;
  k[1][1] = k12;  k[1][2] = -k6;  k[1][4] = -k12;  k[1][5] = -k6;
  k[2][1] = -k6;  k[2][2] = k4;   k[2][4] = k6;    k[2][5] = k2;
  k[3][0] = -a;   k[3][3] = a;
  k[4][1] = -k12; k[4][2] = k6;   k[4][4] = k12;   k[4][5] = k6;
  k[5][1] = -k6;  k[5][2] = k2;   k[5][4] = k6;    k[5][5] = k4;
  return k;
}

void Element_Stiff_Trans(Matrix6& k, const Span_Data& s) {
  const double alpha = member_angle(s, 1e-5f);
  const double c = std::cos(alpha);
  const double sn = std::sin(alpha);
  Matrix6 T{};
  // T holds one 2x2 rotation block per end and leaves the rotations unchanged.
  for (int b = 0; b < 6; b += 3) {
    T[b][b] = c;
    T[b][b + 1] = sn;
    T[b + 1][b] = -sn;
    T[b + 1][b + 1] = c;
    T[b + 2][b + 2] = 1;
  }
  Matrix6 P{};
  for (int r = 0; r < 6; ++r)
    for (int col = 0; col < 6; ++col) {
      double sum = 0;
      for (int q = 0; q < 6; ++q) sum += k[r][q] * T[q][col];
      P[r][col] = sum;
    }
  for (int r = 0; r < 6; ++r)
    for (int col = 0; col < 6; ++col) {
      double sum = 0;
      // P[q][r] reads P transposed, so k becomes (kT)ᵀT, which equals TᵀkT for the symmetric k
      // built above.
      for (int q = 0; q < 6; ++q) sum += P[q][r] * T[q][col];
      k[r][col] = sum;
    }
}

void DisplaceMent_Trans(const Span_Data& s, Vector6& U) {
  const double alpha = member_angle(s, 1e-5f);
  const double c = std::cos(alpha);
  const double sn = std::sin(alpha);
  for (int b = 0; b < 6; b += 3) {
    const double u = U[static_cast<std::size_t>(b)];
    const double v = U[static_cast<std::size_t>(b + 1)];
    // Global to local at each end; the rotations U[2] and U[5] are left as they are.
    U[static_cast<std::size_t>(b)] = c * u + sn * v;
    U[static_cast<std::size_t>(b + 1)] = -sn * u + c * v;
  }
}

void MVN_Trans(const Span_Data& s, float& NL, float& VL, float& NR, float& VR) {
  const double alpha = member_angle(s, 1e-4f);
  const double c = std::cos(alpha);
  const double sn = std::sin(alpha);
  // The copies keep the inputs, so each output uses the original local values. This is the inverse
  // rotation of DisplaceMent_Trans, from local to global.
  const double nl = NL, vl = VL, nr = NR, vr = VR;
  NL = static_cast<float>(nl * c - vl * sn);
  VL = static_cast<float>(nl * sn + vl * c);
  NR = static_cast<float>(nr * c - vr * sn);
  VR = static_cast<float>(nr * sn + vr * c);
}

}  // namespace kov::continuous_beam
