// The validated boxes of the slab stair designer: ranges, messages and
// titles.  The window's validated fields and calculate_slab_stair() read
// this one table.
//
// Units: lengths, thicknesses, rise, step height, width and cover in mm;
// loads in kN/m^2.  Rows by box name, in the order the calculation checks
// them: "TB_L1", "tb_L2", "tb_L3", "tb_h1", "tb_h2", "tb_h3", "Tb_H",
// "tb_hh", "TB_b", "TB_q1", "tb_q2", "Tb_q3", "TB_c".
//
// Every box refuses with the stop icon and leaves a refused text as typed
// (nothing is put back), on Enter and on leaving alike.
#pragma once

#include <string_view>

#include "design/box_rule.h"

namespace kov::stair {

// Title of the dimension boxes' messages, of the save messages and of the
// calculation's data-error message.
inline constexpr std::string_view kSlabStairTitle = "板式楼梯设计";

design::RuleTable slab_stair_box_rules();

const design::BoxRule& slab_stair_rule(std::string_view name);

}  // namespace kov::stair
