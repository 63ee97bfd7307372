// The validated boxes of the prestressed beam designer: ranges, messages,
// titles, the tabbed page of each box (0 "截面数据", 1 "材料强度", 2
// "截面内力") and, for the two tendon areas, the message shown on leaving the
// box.  The window's validated fields and calculate_prestress() read this
// one table; the calculation refuses a box that fails it with the box's own
// message (the Enter message where the window has two).
//
// Units: section sizes, distances, cover and diameter in mm; span in m; areas
// in mm^2; strengths and stresses in N/mm^2 (MPa); forces in kN; moments and
// torque in kN*m.  The boxes of axial forces and of the construction-stage
// moment accept any value of magnitude up to 1e6.
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::prestress {

// Rows by box name, in the window's order.  "Beam_Ql" and "Beam_Ql1" serve
// all four elements of their box arrays.  "Beam_b2" and "Beam_Code" have no
// row: they take any text.
design::RuleTable prestress_box_rules();

const design::BoxRule& prestress_rule(std::string_view name);

}  // namespace kov::prestress
