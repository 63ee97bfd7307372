// The ten validated value boxes of the wall data dialog: ranges (both ends
// included) and refusal messages, title "地下室外墙设计", OK only, no icon.
// The ranges come from data/wall_box_ranges.csv and the texts from
// wall_box_texts.h, both extracted by tools/extract_wall_boxes.py.
//
// Boxes and units: "Wall_clay_height", "Wall_water_height" (levels, m),
// "Wall_p" (kN/m^2), "Wall_Height" (m), "Wall_Thickness" (mm), "Wall_ren"
// (kN/m^2), "C_Height" (m), "C_r" (kN/m^3), "C_c" (kN/m^2), "C_fai" (degrees).
//
// A refused box keeps its typed text (nothing is put back); leaving it
// returns the focus, Enter leaves the focus where it is.
#pragma once

#include <optional>
#include <string_view>

#include "design/box_rule.h"
#include "design/message.h"
#include "wall/wall_data.h"

namespace kov::wall {

design::RuleTable wall_box_rules();
const design::BoxRule& wall_rule(std::string_view name);

// The lengthened last soil layer may reach this thickness (m): OK lengthens
// it down to the basement floor, at most 10 storeys of 20 m.
inline constexpr double kLastLayerMaxHeight = 200.0;

// The crack-width limit: a number from 0.1 to 0.4 mm.
inline constexpr const char* kCrackWidthMessage = "裂缝宽度限制在0.1~0.4mm范围内，请重新输入！";

// The message of input a calculation cannot use (a grade or steel outside
// the lists, a count outside 1 .. 10, a numeric failure).
inline constexpr const char* kDataErrorMessage = "数据有错,请检查!";

// The first refusal of a wall's input, checked as the calculation needs it:
// counts 1 .. 10; the option lists' positions and the grade and steel texts
// as items of their lists (the data error); the level and surcharge texts as
// their boxes; every storey and layer value up to the counts as its box (the
// last layer up to 200 m); grades 20 .. 60 and steels 210 .. 360; the
// crack-width limit.  Nothing when the wall can be calculated.
std::optional<design::Message> wall_input_refusal(const WallData& wall);

}  // namespace kov::wall
