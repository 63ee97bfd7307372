// Longitudinal steel of a rectangular, I, T or L column section for one
// bending direction (Colum_As), by the rectangular stress block of
// GBJ 10-89, followed by the stirrups of that direction.
//
// Notation (N, mm, N/mm^2; forces in kN and kN*m at the interface):
//   section     FlangedSection (column_section.h); face 1 is the compression
//               face, steel As1; face 2 the far face, steel As2
//   M = |m1|;   a negative m1 puts face 2 in compression: the flanges are
//               exchanged first, so As1 is always the compression-face steel
//   N           compression positive; |N| < 1 kN is taken as 1 kN compression
//   e_c = 1000 M / |N|;   a_s = cover + 12.5;   h0 = h - a_s;
//   e_t = h0 - y_c;       x_b = xi_b h0
//   Ac(x), Mc(x; z)  compressed area and concrete moment (column_section.h)
//
// Symmetric steel (As1 = As2):
//   compression, 1000 N <= fcm Ac(x_b): x from 1000 N = fcm Ac(x) (bisection
//     on [0, x_b] to 0.1 mm, force within 1 N);
//     As = (1e6 M - Mc(x; y_c)) / (fy (h - 2 a_s))
//   compression above that: x on [x_b, 0.8 h0 0.0033 Es / (0.0033 Es - fy)],
//     sigma_s = 0.0033 Es (0.8 h0 / x - 1) within [-fy, fy - 0.1],
//     As = (1000 N - fcm Ac(x)) / (fy - sigma_s), moment about the centroid
//     balanced within 1 N*mm; then at least the far-face value
//     (1000 N e' - fcm A (y_c - a_s)) / (fy (h - 2 a_s)), e' = y_c - a_s - (e0 - Ea)
//   tension: As = (1e6 M + 1000 |N| (y_c - a_s)) / (fy (h - 2 a_s))
// Asymmetric steel (As1 given, As2 designed): moments about the face-2 bars,
//   Ne = 1e6 M + 1000 N e_t; no solution gives As2 = 8888888 and the message.
// Negative areas become 0 at the end.
#pragma once

#include "column/column_materials.h"
#include "column/column_section.h"
#include "column/column_stirrups.h"

namespace kov::column {

// Face-2 steel marking a direction without a solution (mm^2), printed as is.
inline constexpr double kNoSolutionArea = 8888888;

struct FlangedDesign {
  double As1 = 0;             // compression-face steel (mm^2)
  double As2 = 0;             // far-face steel (mm^2)
  StirrupResult stirrups;
  double N = 0;               // the axial force worked with (kN): 1 when |N| < 1 came in
  double A = 0;               // gross area (mm^2)
  bool no_solution = false;   // asymmetric design without a solution (message shown)
  bool numeric_failure = false;  // a search did not settle or a value is not finite
};

// s: the section of the direction as described for a positive moment;
// As1: the given compression steel (asymmetric steel only);
// N (kN), m1 (kN*m, magnifier included), V (kN) of the direction;
// e0, Ea: initial and additional eccentricity of the direction (mm).
FlangedDesign Colum_As(const FlangedSection& s, double As1, double N, double m1, double V, double e0,
                       double Ea, const ColumnMaterials& m, bool symmetric);

}  // namespace kov::column
