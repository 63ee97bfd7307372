// The validated boxes of the shear-wall designer: ranges, messages and
// titles.  The window's validated fields and calculate_shear_wall() read this
// one table.
//
// Units: sizes and cover in mm, moment in kN*m, axial force and shear in kN.
// Every box checks on Enter and on leaving; a refused text stays in the box
// (the window holds no accepted value) and leaving a refused box returns the
// focus to it.
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::wall {

// Rows "Shear_b", "Shear_t", "Shear_M", "Shear_N", "Shear_V", "Shear_c".
design::RuleTable shear_wall_box_rules();

// The row of a box; throws std::logic_error for a name the table lacks.
const design::BoxRule& shear_wall_rule(std::string_view name);

}  // namespace kov::wall
