// The validated boxes of the beam designer: ranges, messages and titles.
// The window's validated fields and calculate_beam() read this one table.
//
// Units: section sizes and cover in mm, compression steel in mm^2, moments
// and torque in kN*m, shear in kN.
#pragma once

#include <optional>

#include "beam/beam_input.h"
#include "design/box_rule.h"

namespace kov::beam {

// Rows by box name: "Beam_b" (all three width boxes), "Beam_h" (all three
// height boxes), "Beam_As1", "Beam_Ms", "Beam_Mk", "Beam_V", "Beam_T",
// "Beam_C".
design::RuleTable beam_box_rules();

const design::BoxRule& beam_rule(std::string_view name);

// The message of the first box the input's shape and calculation type read
// that its rule refuses, in the order of the table; empty when every such
// box passes.  Boxes read:
//   always                   Beam_b (web width, or the diameter), Beam_C
//   rectangle, T, I          Beam_h (web height)
//   T, I                     Beam_b, Beam_h of the compression flange
//   I                        Beam_b, Beam_h of the tension flange
//   strength types           Beam_As1, Beam_Ms, Beam_V, Beam_T
//   crack-width types        Beam_Mk
// The list positions must be valid (beam_choices_are_valid).
std::optional<design::Message> beam_box_refusal(const BeamInput& in);

}  // namespace kov::beam
