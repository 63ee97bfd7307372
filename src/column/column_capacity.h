// Axial capacity of an eccentrically compressed flanged section with known
// steel (Colum_Nu): the largest compression Nu that the section carries at
// a required eccentricity ratio e/h0, the eccentricity measured from the
// centroid of the gross section.
//
// Notation (N, mm, N/mm^2):
//   section, As1 at face 1 and As2 at face 2, both a_s from their face
//   EI      required ratio e/h0, h0 = h - a_s; EI < 0: face 2 compressed (the
//           flanges are exchanged, not the steel areas)
//   xi_b    0.8 / (1 + fy / (0.0033 Es)), Es = 200000
//   sigma_s = fy (xi - 0.8) / (xi_b - 0.8), within -fy .. fy (tension positive)
// For a trial N (outer bisection on [0, fc A + fy (As1 + As2)], to 1 N) the
// compression depth x = xi h0 balances
//   fcm Ac(x) + fy As1 - sigma_s As2 = N
// (inner bisection on xi in [0, 1.6 - xi_b], to 1000 N or a bracket of 2e-5);
// the section then resists
//   Mu = Mc(x; y_c) + fy As1 (y_c - a_s) + sigma_s As2 (h - a_s - y_c)
// and N is right when Mu / (N h0) is within 0.001 of |EI|.
#pragma once

#include "column/column_materials.h"
#include "column/column_section.h"

namespace kov::column {

struct CapacityResult {
  double Nu = 0;                 // kN, above 0 and at most (fc A + fy (As1 + As2)) / 1000
  double A = 0;                  // gross area (mm^2)
  bool numeric_failure = false;  // a search did not settle or a value is not finite
};

CapacityResult Colum_Nu(const FlangedSection& section, double As1, double As2, double EI,
                        const ColumnMaterials& m);

}  // namespace kov::column
