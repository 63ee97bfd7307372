// One spiral-stair calculation, from the window's inputs to the report and
// the data of the force diagrams.
//
// calculate_spiral_stair() checks every box it reads against the box rules
// (spiral_box_rules.h), refuses inconsistent data, builds the space frame
// (spiral_frame.h), solves it, derives the forces along the stair and in
// the columns, and builds the report (spiral_report.h).
//
// Refusals, in this order (title "螺旋楼梯设计", error icon unless noted):
//   a box outside its rule                      the box's own message
//   |H1| < 50 mm and alpha >= 360 degrees       "平面弧形梁圆心角必须小于360°，请重新选择数据！"
//   one or two columns, beta1/alpha outside 0.05 .. 0.95
//                                               "β1/α限制在0.05-0.95范围内 ,请重新输入数据！"
//   two columns, beta2/alpha outside 0.05 .. 0.95
//                                               "β2/α限制在0.05-0.95范围内 ,请重新输入数据！"
//   two columns, beta2 - beta1 < 2 degrees      "β2-β1不得小于2度 ,请重新输入数据！"
//   b > R1                                      "楼梯宽度b>R1,请重新输入数据！"
//   the frame is free to move (title "螺旋楼梯计算", no icon)
//                                               "方程组无解，请检查支座约束是否合理!"
//   a displacement too large (same title, no icon)
//                                               "位移太大，请检查支座约束或刚度是否合理!"
//   an invalid list position, or a value that is not finite
//                                               "数据有错,请检查!"
// A refused calculation returns state 0, no report, and no forces.
#pragma once

#include <cstdint>

#include "design/outcome.h"
#include "stair/spiral_frame.h"
#include "stair/spiral_input.h"

namespace kov::stair {

inline constexpr const char* kPlaneArcMessage = "平面弧形梁圆心角必须小于360°，请重新选择数据！";
inline constexpr const char* kBeta1Message = "β1/α限制在0.05-0.95范围内 ,请重新输入数据！";
inline constexpr const char* kBeta2Message = "β2/α限制在0.05-0.95范围内 ,请重新输入数据！";
inline constexpr const char* kColumnGapMessage = "β2-β1不得小于2度 ,请重新输入数据！";
inline constexpr const char* kWidthMessage = "楼梯宽度b>R1,请重新输入数据！";
inline constexpr const char* kFreeFrameMessage = "方程组无解，请检查支座约束是否合理!";
inline constexpr const char* kLargeDisplacementMessage = "位移太大，请检查支座约束或刚度是否合理!";
inline constexpr const char* kSolverTitle = "螺旋楼梯计算";
inline constexpr const char* kSpiralDataErrorMessage = "数据有错,请检查!";

// What a calculation leaves for the report, the diagrams and the window.
struct SpiralResult : design::Outcome {
  SpiralFrame frame;    // dimensions (m), line loads, Arc_N, supports, columns
  SpiralForces forces;  // Arc_Force, End_Force, Zhu_N1, Zhu_N2
  std::int16_t Draw_Page = 1;  // the diagram page starts at N
};

// The model of checked inputs (the five consistency checks not included).
SpiralFrame build_spiral_frame(const SpiralInput& in);

SpiralResult calculate_spiral_stair(const SpiralInput& in);

}  // namespace kov::stair
