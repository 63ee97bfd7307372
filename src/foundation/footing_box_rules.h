// The validated boxes of the shallow-footing designer: ranges, messages,
// titles and pages, read by the window's validated fields and by
// calculate_footing() alike.
//
// Every box keeps a refused text as typed (nothing is put back), checks on
// Enter and on leaving, and returns the focus on leaving.  The ledge boxes
// L1, b1, L2, b2 and the second-tier height h2 also accept exactly 0 (no
// ledge) besides their range; the shear box Colum_V words its message on
// leaving unlike on Enter.  The soil-page boxes show no icon.
#pragma once

#include <optional>
#include <string_view>

#include "design/box_rule.h"

namespace kov::foundation {

// Pages of the footing window's tab control.
inline constexpr int kFootingDataPage = 0;     // "承台数据"
inline constexpr int kFootingSoilPage = 1;     // "土体信息"
inline constexpr int kFootingFactorsPage = 2;  // "修正系数"
inline constexpr int kFootingNeighbourPage = 3;  // "相邻承台"

design::RuleTable footing_box_rules();
// The row of a box; throws std::logic_error for a name the table lacks.
const design::BoxRule& footing_rule(std::string_view name);

// Whether the box also accepts exactly 0 besides its range.
bool footing_box_accepts_zero(std::string_view name);
// Whether a text passes the box's test (numeric, in range, or 0 where allowed).
bool footing_box_passes(std::string_view name, std::string_view text);
// The box's message when its text is refused (the Enter wording).
std::optional<design::Message> footing_box_refusal(std::string_view name, std::string_view text);

}  // namespace kov::foundation
