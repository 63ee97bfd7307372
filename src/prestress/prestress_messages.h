// Titles and refusal texts of the prestressed-beam calculation.
#pragma once

namespace kov::prestress {

// The window's caption, the title of the calculation's own refusals.
inline constexpr const char* kWindowTitle = "预应力梁截面校核";
// Title of the box that lists the failed data checks.
inline constexpr const char* kDataCheckTitle = "预应力梁数据检查";

// A numeric failure inside a stage (a value that is not finite, a section
// with no area) or input that no window lets through.
inline constexpr const char* kDataErrorMessage = "数据有错,请检查!";
// Torsion steel is needed but the cover leaves no core inside the web.
inline constexpr const char* kNoCoreMessage = "截面核心尺寸≤0,请重新输入截面！";

}  // namespace kov::prestress
