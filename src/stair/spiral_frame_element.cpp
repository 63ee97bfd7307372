/*
 * Gives the local stiffness of a straight rectangular element with shear deformation, its rotation
 * from plan angle and slope, and the use of that rotation in both directions. Element_K turns
 * stiffness and nodal loads into global axes for assembly. Element_Q turns global end
 * displacements into local ones and gives local end forces. Both apply the same 3 x 3 block to
 * each of the four translation and rotation triples.
 */
#include "stair/spiral_frame_element.h"

#include <cmath>

namespace kov::stair {

Matrix12 Element_St(double l, double HH, double b) {
  Matrix12 k{};
  const double iy = b * HH * HH * HH / (12 * l);
  const double iz = HH * b * b * b / (12 * l);
  const double A = b * HH;
  const double t = 0.42 * 0.3 * b * b * b * HH * HH * HH / (b * b + HH * HH);  // G J / E
  // Shear parameters: 12 * 1.2 * E I / (G A l^2) with G / E = 0.425.
  const double phy = 14.4 * (iy * l) / (0.425 * A * l * l);
  const double phz = 14.4 * (iz * l) / (0.425 * A * l * l);

  auto set = [&k](int row, int col, double v) { k[row - 1][col - 1] = v; };  // 1-based dofs
  set(1, 1, A / l);
  set(7, 7, A / l);
  set(1, 7, -A / l);

  // With phz = 0 these reduce to 12 I / l^3 and 6 I / l^2.
  const double z12 = 12 * iz / ((1 + phz) * l * l);
  const double z6 = 6 * iz / ((1 + phz) * l);
  set(2, 2, z12);
  set(8, 8, z12);
  set(2, 8, -z12);
  set(2, 6, z6);
  set(2, 12, z6);
  set(6, 8, -z6);
  set(8, 12, -z6);
  set(6, 6, (4 + phz) * iz / (1 + phz));
  set(12, 12, (4 + phz) * iz / (1 + phz));
  set(6, 12, (2 - phz) * iz / (1 + phz));

  // The u_z to r_y couplings take the opposite sign to the u_y to r_z ones, because a positive r_y
  // turns the axis towards -z.
  const double y12 = 12 * iy / ((1 + phy) * l * l);
  const double y6 = 6 * iy / ((1 + phy) * l);
  set(3, 3, y12);
  set(9, 9, y12);
  set(3, 9, -y12);
  set(3, 5, -y6);
  set(3, 11, -y6);
  set(5, 9, y6);
  set(9, 11, y6);
  set(5, 5, (4 + phy) * iy / (1 + phy));
  set(11, 11, (4 + phy) * iy / (1 + phy));
  set(5, 11, (2 - phy) * iy / (1 + phy));

  set(4, 4, t / l);
  set(10, 10, t / l);
  set(4, 10, -t / l);

  // Only the upper triangle was set; mirroring makes k symmetric.
  for (int i = 0; i < 12; ++i) {
    for (int j = i + 1; j < 12; ++j) k[j][i] = k[i][j];
  }
  return k;
}

std::array<std::array<double, 3>, 3> direction_cosines(double Cita1, double Cita2) {
  const double ca = std::cos(Cita1), sa = std::sin(Cita1);
  const double cb = std::cos(Cita2), sb = std::sin(Cita2);
  return {{{ca * cb, sa * cb, sb}, {-sa, ca, 0.0}, {-sb * ca, -sb * sa, cb}}};
}

GlobalElement Element_K(const Matrix12& Kee, double Cita1, double Cita2, const Vector12& Pe) {
  const auto L = direction_cosines(Cita1, Cita2);
  GlobalElement g;
  // Block by block: Ke_IJ = L^T Kee_IJ L, P1_I = L^T Pe_I (T is block diagonal).
  for (int I = 0; I < 4; ++I) {
    for (int J = 0; J < 4; ++J) {
      double w[3][3];  // Kee_IJ L
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          double s = 0;
          for (int m = 0; m < 3; ++m) s += Kee[3 * I + r][3 * J + m] * L[m][c];
          w[r][c] = s;
        }
      }
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          double s = 0;
          for (int m = 0; m < 3; ++m) s += L[m][r] * w[m][c];
          g.Ke[3 * I + r][3 * J + c] = s;
        }
      }
    }
    for (int r = 0; r < 3; ++r) {
      double s = 0;
      for (int m = 0; m < 3; ++m) s += L[m][r] * Pe[3 * I + m];
      g.P1[3 * I + r] = s;
    }
  }
  return g;
}

Vector12 Element_Q(const Matrix12& Kee, Vector12& U, const Vector12& Pe, double Cita1, double Cita2) {
  const auto L = direction_cosines(Cita1, Cita2);
  Vector12 d{};
  for (int I = 0; I < 4; ++I) {
    for (int r = 0; r < 3; ++r) {
      double s = 0;
      for (int m = 0; m < 3; ++m) s += L[r][m] * U[3 * I + m];
      d[3 * I + r] = s;
    }
  }
  // Callers that need their global displacements afterwards must pass a copy.
  U = d;
  Vector12 v{};
  for (int m = 0; m < 12; ++m) {
    double s = 0;
    for (int j = 0; j < 12; ++j) s += Kee[m][j] * d[j];
    // Subtracting Pe adds the fixed-end forces of the element's own load.
    v[m] = s - Pe[m];
  }
  return v;
}

}  // namespace kov::stair
