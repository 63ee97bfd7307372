// Section forces along an arched span, marched from its left springing
// through the crown to its right springing.
//
// Sections 1..31 (index 0..30 here) at equal central-angle steps beta / 15:
// 1 the left springing, 16 the crown, 31 the right springing; segment k of
// the loads lies between sections k and k + 1.  Signs as for a straight
// span: N tension positive; V the component, along the normal 90 degrees
// counter-clockwise from the direction of travel, of all forces on the part
// left of the section; M sagging positive, equal to the clockwise end moment
// at section 1.  Single precision, kN and kN*m.
#pragma once

#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/straight_section_forces.h"

namespace kov::continuous_beam {

// From the forces at the left springing in the chord axes of half 1: NL
// axial (tension positive), VL along y, ML clockwise.  The span's own loads
// of `family` (distributed and concentrated) are walked only when
// `with_loads`.
SectionForces Element_Arc_MVN(const ContinuousBeamModel& m, int i, int family, bool with_loads, float NL,
                              float VL, float ML);

}  // namespace kov::continuous_beam
