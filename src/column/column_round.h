// Longitudinal steel of solid circular (Colum_As1) and annular (colum_As2)
// column sections with the bars spread evenly on a circle, by the
// central-angle rules of GBJ 10-89, followed by the stirrups of the section.
//
// Notation (N, mm, N/mm^2; forces in kN and kN*m at the interface):
//   alpha   compressed part of the section as a fraction of the full circle
//   As      total longitudinal steel;  rs = d/2 - a_s, radius of the bar circle
//   pi      3.14159
// Circle (diameter d, r = d/2, A = pi d^2/4):
//   alpha_t = 1.25 - 2 alpha, at least 0
//   Nu = alpha fcm A (1 - sin(2 pi alpha)/(2 pi alpha)) + (alpha - alpha_t) fy As
//   Mu = 0.6667 fcm A r sin^3(pi alpha)/pi + fy As rs (sin(pi alpha) + sin(pi alpha_t))/pi
// Ring (outer d, inner d1, r2 = d/2, r1 = d1/2, A = pi (d^2 - d1^2)/4):
//   alpha_t = 1 - 1.5 alpha (at least 0 in compression)
//   Nu = alpha fcm A + (alpha - alpha_t) fy As
//   Mu = fcm A (r1 + r2) sin(pi alpha)/(2 pi) + fy As rs (sin(pi alpha) + sin(pi alpha_t))/pi
// Compression: bisection on alpha in [0, 1] (bracket 1e-5); at each alpha As
// makes Mu equal to the moment, and alpha is right when Nu balances the axial
// force (within 1 N for the circle, 100 N for the ring).
// Tension: As with 1e6 M / Mu(alpha0, As) + 1000 |N| / (fy As) = 1, alpha0
// the angle of zero axial force (circle: bisection on [0, 0.4359] to 100 N;
// ring: alpha0 = fy As / (fcm A + 2.5 fy As)); found by a decade search from
// 10 mm^2 and a bisection to 10 mm^2 or a ratio within 0.99 .. 1.01.
#pragma once

#include "column/column_materials.h"
#include "column/column_stirrups.h"

namespace kov::column {

struct RoundDesign {
  double As = 0;                 // total longitudinal steel (mm^2)
  StirrupResult stirrups;
  bool numeric_failure = false;  // a search did not settle or a value is not finite
};

// d (mm), M >= 0 (kN*m, magnifier included), N (kN, compression positive,
// not 0), V (kN).
RoundDesign Colum_As1(double d, double M, double N, double V, const ColumnMaterials& m);

// d outer and d1 inner diameter (mm); N before M, as the ring routine takes them.
RoundDesign colum_As2(double d, double d1, double N, double M, double V, const ColumnMaterials& m);

}  // namespace kov::column
