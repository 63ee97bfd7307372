// Poisson correction of the two mid-span moments of a slab, written once for
// every shape and pass.
//
// From the uncorrected moments m1 (X) and m2 (Y), kN*m per metre:
//   M(1) = r (m1 + nu m2),   M(2) = r (m2 + nu m1)
// nu = Poisson_v (0.1667), r the mid-span magnifier of the strength pass
// (1 in the crack pass).  Positions 3..6 are left as they are.  Computed in
// double precision from the stored single-precision values, stored again in
// single precision.
#pragma once

#include "slab/slab_state.h"

namespace kov::slab {

inline void correct_mid_span_moments(SlabPositions& M, double nu, double r = 1.0) {
  const double m1 = M(1);
  const double m2 = M(2);
  M(1) = static_cast<float>(r * (m1 + nu * m2));
  M(2) = static_cast<float>(r * (m2 + nu * m1));
}

}  // namespace kov::slab
