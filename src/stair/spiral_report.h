// The result report of one spiral-stair calculation: the stair's code,
// materials and geometry; the helix BC with its ends B and C, the interior
// peaks of its two bending moments, the column forces and the interior
// section of largest torsion; then the straight parts AB and CD with their
// ends and span moments.  Every reported section is designed on the way
// (spiral_section.h).  Lines end with CR LF, the last one included.
//
// Small forces at a support are cleaned before they are printed and
// designed: a shear below 1 kN and a torsion below 0.5 kN*m count as 0.
#pragma once

#include <string>

#include "stair/spiral_frame.h"
#include "stair/spiral_input.h"
#include "stair/spiral_section.h"

namespace kov::stair {

struct SpiralReport {
  std::string text;
  // False when a number met on the way was not finite: the report must not
  // be shown (the calculation fails with its data-error message instead).
  bool finite = true;
};

SpiralReport Result_dis(const SpiralInput& in, const SpiralMaterials& m, const SpiralFrame& f,
                        const SpiralForces& forces);

}  // namespace kov::stair
