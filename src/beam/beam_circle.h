// Circular beam section of diameter d (Beam_As): bending with the bars
// evenly spaced on a circle inside the cover, then shear and torsion.
//
// Notation (N, mm, N/mm^2 inside the formulas):
//   pi = 3.14159 (the typed value, used throughout)
//   r = d/2;  rs = d/2 - c - 12.5 (bar circle);  A = pi r^2;  Wt = pi r^3 / 2
//   x_n                 neutral-axis depth from the top; x = 0.8 x_n
//   theta_i = (i - 0.5) pi/200, i = 1..100: sample angles of a quarter
//                       circle standing for each half of the bar circle
//   sigma(y) = 0.0033 Es (y - x_n) / x_n within -fy .. fy, Es = 200000
//   upper half (As1):   F_u = -As1 sum sigma / 100,
//                       M_u = -As1 sum(rs sin(theta) sigma) / 100
//   concrete segment:   alpha = atan(sqrt(r^2 - (r - x)^2) / (r - x)),
//                       Ac = r^2 (2 alpha - sin 2 alpha) / 2,
//                       Mc = 0.6667 fcm A r sin^3(alpha) / pi
//   lower half:         T1 = sum sigma / 100, T2 = sum(rs sin(theta) sigma) / 100
//   As = (F_u + fcm Ac) / T1;   Mu = M_u + Mc + As T2
// With the neutral axis at the centre too weak, the routine warns and adds
// upper-half steel; otherwise it halves the angle phi in [0, pi/2] with
// x_n = r - rs cos(phi) until the balance is within 1 N*mm or the bracket
// below 0.0001 rad.  The printed depth is r - rs cos(alpha).
//
// Shear and torsion use fc and ft of the grade without factors, zeta = 1.2
// and the depth r + rs of the lowest bar in place of h0:
//   tau = V / A + T / Wt;  beta_t = 1.5 / (1 + 1.5 V Wt / (T A)), 0.5 .. 1.0
//   Avt = s (T - 0.35 beta_t ft Wt) / (1.2 sqrt(zeta) fyv pi rs^2)
//   Ast = 2 pi rs sqrt(zeta) fyv Avt / (fy s)
//   Av  = s (V - 0.07 (1.5 - beta_t) fc A) / ((r + rs) 1.25 fyv)    non-seismic
//   Av  = s (V - 0.056 (1.5 - beta_t) fc A) / ((r + rs) fyv)        seismic
// Seismic grades design 0.75 M and 0.85 V throughout.  Civil defence raises
// fcm (x 1.5), fy and fyv (x 1.5 at most 210, else x 1.35).
#pragma once

#include <optional>
#include <string>

#include "beam/beam_input.h"
#include "beam/beam_message.h"
#include "beam/beam_shear_torsion.h"

namespace kov::beam {

struct CircleResult {
  double Sec_A = 0;       // A (mm^2)
  std::string As_Text;    // lower-half steel
  std::string As1_Text;   // upper-half steel: as typed, or the required area
  double X_Depth = 0;     // printed depth of the compression zone (mm)
  double As = 0;          // lower-half steel (mm^2)
  ShearTorsionValues shear_torsion;  // flange values stay -1
  std::optional<design::Message> warning;
  bool numeric_failure = false;
};

// Designs the circular section.  The diameter must be at least 250 mm.
CircleResult Beam_As(const BeamInput& in);

}  // namespace kov::beam
