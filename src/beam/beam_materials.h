// Material values as each beam design routine sets them for itself.
//
// Every routine starts again from the inputs: the concrete grade through
// Concrete_Strength, fy and fyv from their lists.  Under a civil-air-defence
// load combination a routine raises the strengths it uses, once:
//   steel (fy or fyv):  x 1.5 when the value is at most 210 N/mm^2,
//                       otherwise x 1.35;
//   fcm:                x 1.5 (bending design);
//   fc:                 x 1.5 x 0.85 (shear and torsion design).
// The values are single precision (N/mm^2), as compared and printed.
#pragma once

#include "design/concrete_strength.h"
#include "beam/beam_input.h"
#include "design/civil_defence.h"

namespace kov::beam {

// Concrete values of the input's grade, without any factor.
inline ConcreteValues concrete_of(const BeamInput& in) { return Concrete_Strength(grade_number(in)); }

// The beam's plain-steel threshold of the civil-air-defence combination:
// strengths at most 210 N/mm^2 are raised by 1.5, others by 1.35.
inline constexpr float kBeamPlainSteelLimit = 210.0f;

// A steel strength raised for the civil-air-defence combination.
inline float civil_defence_steel(float f) { return design::civil_defence_steel(f, kBeamPlainSteelLimit); }

using design::civil_defence_fc;
using design::civil_defence_fcm;

// Elastic modulus of the longitudinal bars (N/mm^2): 210000 for plain bars
// (first grade, "210"), 200000 for the deformed grades.
inline double steel_modulus(const BeamInput& in) { return in.fy_position == 0 ? 210000.0 : 200000.0; }

}  // namespace kov::beam
