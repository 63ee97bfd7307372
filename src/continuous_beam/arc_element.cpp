/*
 * Builds the stiffness of an arched span split at its crown into two halves. arc_geometry turns a
 * span's chord components, rise and section into radius, half-angle, rise sign and axial and
 * bending rigidities. arc_half_stiffness inverts one half's crown flexibility and carries it to
 * the springing end by equilibrium, giving a symmetric 6x6 matrix. Element_Arc_StiffNess chains
 * the two for span i.
 */
#include "continuous_beam/arc_element.h"

#include <cmath>

namespace kov::continuous_beam {

bool is_arched(const Span_Data& s) { return std::fabs(s.Arc_f) > kArchRise; }

ArcGeometry arc_geometry(const Span_Data& s, double Ec) {
  ArcGeometry g;
  g.L = std::sqrt(s.Lx * s.Lx + s.Ly * s.Ly);
  g.f = std::fabs(s.Arc_f);
  const double L = g.L, f = g.f;
  // Radius from chord and rise, e.g. L = 8, f = 2 gives (64/8 + 2)/2 = 5.
  g.R = (L * L / (4 * f) + f) / 2;
  const double pi = static_cast<double>(kPi);
  double Phi = 0;
  // R equal to f is a semicircle, where the atan argument would divide by zero.
  if (std::fabs(static_cast<float>(g.R) - g.f) < 1e-5f) {
    Phi = pi;
  } else {
    Phi = 2 * std::atan(L / (2 * std::fabs(g.R - f)));
    // A rise beyond the radius means more than a semicircle, so the reflex angle is taken.
    if (g.R < f) Phi = 2 * pi - Phi;
  }
  g.beta = Phi / 2;
  g.t = s.Arc_f > 0 ? 1 : -1;
  // Section sizes are scaled by 1/1000 before the rigidities are formed.
  const double b = s.b / 1000.0, h = s.h / 1000.0;
  g.EA = Ec * b * h;
  g.EI = Ec * b * h * h * h / 12;
  return g;
}

double arc_chord_bending_term(double beta) {
  // Below 0.2 the closed form cancels badly, so eight series terms (n = 2..9) are summed instead.
  if (beta >= 0.2) return std::sin(2 * beta) / 4 + 1.5 * beta - 2 * std::sin(beta);
  // Series: sum over n >= 2 of (-1)^n (2^(2n-1) - 2) beta^(2n+1) / (2n+1)!.
  const double b2 = beta * beta;
  double power = b2 * b2 * beta;  // beta^5
  double factorial = 120;         // 5!
  double two = 8;                 // 2^(2n-1) for n = 2
  double sum = 0;
  for (int n = 2; n <= 9; ++n) {
    const double term = (two - 2) * power / factorial;
    sum += n % 2 == 0 ? term : -term;
    power *= b2;
    // Advances (2n+1)! to (2n+3)!, e.g. 5! * 6 * 7 = 7!.
    factorial *= (2 * n + 2) * (2 * n + 3);
    two *= 4;
  }
  return sum;
}

Matrix6 arc_half_stiffness(const ArcGeometry& g, int half) {
  const double R = g.R, B = g.beta, EA = g.EA, EI = g.EI;
  const double s = half == 1 ? 1.0 : -1.0;
  const double t = g.t;
  const double sinB = std::sin(B);
  const double vers = 2 * std::sin(B / 2) * std::sin(B / 2);  // 1 - cos B without cancellation
  const double sin2B = std::sin(2 * B);
  // Crown flexibility of the half as a cantilever fixed at its springing.
  const double d11 = R * (arc_chord_bending_term(B) * R * R / EI + (sin2B / 4 + B / 2) / EA);
  const double d22 = R * ((B / 2 - sin2B / 4) * R * R / EI + (B / 2 - sin2B / 4) / EA);
  const double d33 = R * B / EI;
  // 0.5 cos^2 B + 0.5 - cos B = (1 - cos B)^2 / 2.
  const double d12 = s * t * (R * sinB * sinB / (2 * EA) - R * R * R * (vers * vers / 2) / EI);
  const double d13 = t * R * R * (B - sinB) / EI;
  const double d23 = -s * R * R * vers / EI;
  // C is the inverse of the symmetric flexibility by cofactors over this determinant.
  const double det = d11 * d22 * d33 + 2 * d12 * d13 * d23 - d11 * d23 * d23 - d33 * d12 * d12 - d22 * d13 * d13;
  const double C[3][3] = {
      {(d22 * d33 - d23 * d23) / det, -(d12 * d33 - d13 * d23) / det, (d12 * d23 - d13 * d22) / det},
      {-(d12 * d33 - d13 * d23) / det, (d11 * d33 - d13 * d13) / det, -(d11 * d23 - d13 * d12) / det},
      {(d12 * d23 - d13 * d22) / det, -(d11 * d23 - d13 * d12) / det, (d11 * d22 - d12 * d12) / det},
  };
  // Springing relative to the crown: (-s R sin B, -t R (1 - cos B)).
  const double ry = t * R * vers;
  const double rx = R * sinB;
  Matrix6 K{};
  // Half 1 has its crown at DOFs 3..5 and springing at 0..2; half 2 the reverse.
  if (half == 1) {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) K[3 + r][3 + c] = C[r][c];
    for (int r = 3; r < 6; ++r) {
      K[r][0] = -K[r][3];
      K[r][1] = -K[r][4];
      K[r][2] = -ry * K[r][3] + rx * K[r][4] - K[r][5];
    }
    K[2][2] = -ry * K[3][2] + rx * K[4][2] - K[5][2];
    K[0][0] = K[3][3];
    K[0][1] = K[3][4];
    K[1][1] = K[4][4];
    K[0][2] = -K[3][2];
    K[1][2] = -K[4][2];
    for (int r = 0; r < 3; ++r)
      for (int c = 3; c < 6; ++c) K[r][c] = K[c][r];
  } else {
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) K[r][c] = C[r][c];
    for (int r = 0; r < 3; ++r) {
      K[r][3] = -K[r][0];
      K[r][4] = -K[r][1];
      K[r][5] = -ry * K[r][0] - rx * K[r][1] - K[r][2];
    }
    K[5][5] = -ry * K[0][5] - rx * K[1][5] - K[2][5];
    K[3][3] = K[0][0];
    K[3][4] = K[0][1];
    K[4][4] = K[1][1];
    K[3][5] = -K[0][5];
    K[4][5] = -K[1][5];
    for (int r = 3; r < 6; ++r)
      for (int c = 0; c < 3; ++c) K[r][c] = K[c][r];
  }
  // Mirrors the remaining block entries so K stays symmetric.
  K[1][0] = K[0][1];
  K[2][0] = K[0][2];
  K[2][1] = K[1][2];
  K[4][3] = K[3][4];
  K[5][3] = K[3][5];
  K[5][4] = K[4][5];
  return K;
}

Matrix6 Element_Arc_StiffNess(const ContinuousBeamModel& m, int i, int half, double Ec) {
  return arc_half_stiffness(arc_geometry(m.span(i), Ec), half);
}

}  // namespace kov::continuous_beam
