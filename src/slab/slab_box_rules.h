// The validated boxes of the slab designer: ranges, messages and titles.
// The window's validated fields and every slab driver read this one table.
//
// Units: spans in m, the central angle in degrees, thickness and cover in
// mm, steel strength in N/mm^2, loads in kN/m^2.  Both bounds are included,
// except the angle's lower bound: an angle must be above 0 (the row's lower
// bound is the smallest positive number).
#pragma once

#include <optional>

#include "design/box_rule.h"
#include "slab/slab_state.h"

namespace kov::slab {

// Rows by box name: "slab_length", "slab_width", "slab_angle", "slab_h",
// "slab_c", "slab_fy", "slab_qs", "slab_qk".  The message of slab_qk is the
// one shown when the box loses the focus; Enter shows kSlabQkEnterMessage.
design::RuleTable slab_box_rules();

const design::BoxRule& slab_rule(std::string_view name);

// The text slab_qk shows when Enter finds its text refused (its unit
// differs from the one of the row's message).
inline constexpr const char* kSlabQkEnterMessage = "裂缝验算时荷载标准值限制在0~1000M/m^2范围内，请重新输入！";

// The first refusal of an input for the slab `shape` (a SlabShape; the
// driver's own, whatever in.Slab_Shape holds), before anything is computed:
//   a list position out of its list (shape, grade, calculation type, civil
//   defence, method, the edges of a rectangle, the supports of a triangle
//   or sector), or a list value out of its list's range (r 1.0 .. 1.3; the
//   plastic ratio 1.0 .. 2.5 when the plastic method runs; the allowed crack
//   width 0.1 .. 0.4 when the crack pass runs): the data-error message
//   "数据有错,请检查!" (title "板的设计");
//   a box the shape or a pass reads that its row refuses, in the order of
//   the table: the box's own message and title.  Boxes read:
//     every shape        slab_length, slab_h, slab_c, slab_fy
//     rectangle, triangle, ellipse   slab_width
//     sector             slab_angle
//     strength pass      slab_qs;   crack pass   slab_qk
// `refused_box` (when given) is set to whether a box refused the input.
std::optional<design::Message> slab_input_refusal(const SlabInput& in, int shape,
                                                  bool* refused_box = nullptr);

}  // namespace kov::slab
