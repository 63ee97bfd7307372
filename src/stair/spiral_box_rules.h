// The validated boxes of the spiral stair designer: ranges, messages and
// titles.  The window's validated fields and calculate_spiral_stair() read
// this one table.
//
// Units: lengths, thicknesses, rises, radii, step height and cover in mm;
// angles in degrees; q in kN/m^2.  Rows by box name: "TB_L1", "tb_R1",
// "tb_L3", "tb_h1", "tb_h2", "tb_h3", "TB_HH1", "Tb_H", "TB_HH2", "tb_R2",
// "TB_b", "tb_alfa", "tb_hh", "TB_Beita", "Tb_Beita2", "TB_q1", "TB_c".
#pragma once

#include <span>
#include <string_view>

#include "design/box_rule.h"

namespace kov::stair {

// Title of the box messages and of the calculation's refusals.
inline constexpr std::string_view kSpiralTitle = "螺旋楼梯设计";

design::RuleTable spiral_box_rules();

const design::BoxRule& spiral_rule(std::string_view name);

// What the spiral stair window does around a box check beyond the kit's
// BoxBehaviour:
//   update_on_enter           a passed Enter check makes the text the
//                             accepted one (the angle, step, load and cover
//                             boxes do not);
//   leave_needs_landing_flag  leaving the box checks it only while the
//                             window's Landing_Flag is 1 (thickness and rise
//                             of the straight parts);
//   put_back_after_message    a refused text is put back after the message
//                             box has closed, not before (the length of AB).
struct SpiralBoxWindowRule {
  std::string_view name;
  bool update_on_enter = true;
  bool leave_needs_landing_flag = false;
  bool put_back_after_message = false;
};

std::span<const SpiralBoxWindowRule> spiral_box_window_rules();

}  // namespace kov::stair
