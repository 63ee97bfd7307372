// The validated boxes of the water-tank designer: ranges, messages and
// titles.  The window's validated fields and calculate_tank() read this one
// table.
//
// Units: thicknesses and cover in mm; width, height and water depth in m.
// Every box checks on Enter and on leaving; a refused text stays as typed
// (nothing is put back) and leaving a refused box returns the focus to it.
// The width box words its message and title differently on leaving.  The
// top-slab box accepts 0 to 2000 mm; the window turns a value below 80 mm
// into "0" (no top slab).
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::wall {

// Rows "shuichi_c", "shuichi_h1", "shuichi_T", "shuichi_H", "shuichi_Hb",
// "shuichi_LB", "shuichi_h2".
design::RuleTable tank_box_rules();

// The row of a box; throws std::logic_error for a name the table lacks.
const design::BoxRule& tank_rule(std::string_view name);

// Thinnest top slab that counts as one (mm); a thinner accepted value means
// no top slab.
inline constexpr double kTankMinTopSlab = 80.0;

}  // namespace kov::wall
