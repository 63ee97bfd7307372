// Tension bars for the crack-width limit under the characteristic moment
// (Beam_Max), GBJ 10-89 maximum crack width.
//
// Notation (N, mm, N/mm^2 inside the formulas; Mk in kN*m at the input):
//   h, b          section height and web width; a circle of diameter D is
//                 taken as h = 0.85 D, b = 0.92 D
//   c             cover, at least 20 mm
//   d             bar diameter
//   h0 = h - c - d/2                        effective depth of this check
//   sigma_s = Mk / (0.87 h0 As)             steel stress
//   rho_te = max(0.01, As / (0.5 b h))      effective tension ratio
//   psi = 1.1 - 0.65 ftk / (rho_te sigma_s), within 0.4 .. 1.0
//   w = alpha_cr psi (sigma_s / Es) (2.7 c + 0.1 d / rho_te) nu
//   alpha_cr = 2.1;  nu = 0.7 for fy >= 300, else 1.0;
//   Es = 210000 for plain bars ("210"), else 200000
// As is found by halving [1, 10 Mk / (fy h0)] until |w - wmax| <= 0.005 mm or
// the bracket is below 10 mm^2.  When the stress then exceeds fy, the area is
// the one that brings it down to fy.  No civil-defence or seismic factor.
#pragma once

#include "beam/beam_input.h"

namespace kov::beam {

struct CrackResult {
  double Sec_h0 = 0;        // h0 of the crack check (mm)
  double Ask = 0;           // tension bars for the crack-width limit (mm^2)
  double Steel_Stress = 0;  // sigma_s under Mk for that area (N/mm^2); 0 below 0.1 kN*m
  bool numeric_failure = false;
};

// Effective depth of the crack check, h - c - d/2 (mm).  The calculation
// refuses a crack check whose depth is not positive.
double crack_effective_depth(const BeamInput& in);

// Designs the crack-width reinforcement.  Mk below 0.1 kN*m gives Ask = 0
// and a stress of 0.  When the search ends at its first pass, before any
// stress was worked out, the stress is computed at the final area.
CrackResult Beam_Max(const BeamInput& in);

}  // namespace kov::beam
