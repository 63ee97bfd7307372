// The validated boxes of the uplift-pile designer: ranges, messages and
// titles.  The window's validated fields and calculate_uplift_pile() read
// this one table.
//
// Units: pile diameter and cover in mm, uplift force in kN.  Every box
// checks on Enter and on leaving; a refused text stays in the box (nothing
// is put back) and leaving a refused box returns the focus to it.
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::foundation {

// Rows "Zhuang_D", "Zhuang_N", "Zhuang_c".
design::RuleTable uplift_pile_box_rules();

// The row of a box; throws std::logic_error for a name the table lacks.
const design::BoxRule& uplift_pile_rule(std::string_view name);

}  // namespace kov::foundation
