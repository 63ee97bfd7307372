// The validated boxes of the beam designer: ranges, messages and titles.
// The window's validated fields and calculate_beam() read this one table.
//
// Units: section sizes and cover in mm, compression steel in mm^2, moments
// and torque in kN*m, shear in kN.
#pragma once

#include "design/box_rule.h"

namespace kov::beam {

// Rows by box name: "Beam_b" (all three width boxes), "Beam_h" (all three
// height boxes), "Beam_As1", "Beam_Ms", "Beam_Mk", "Beam_V", "Beam_T",
// "Beam_C".
design::RuleTable beam_box_rules();

const design::BoxRule& beam_rule(std::string_view name);

}  // namespace kov::beam
