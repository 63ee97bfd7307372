// One slab-stair calculation, from the window's inputs to the report.
//
// calculate_slab_stair():
//   1. checks every box it reads against the box rules
//      (slab_stair_box_rules.h), in the table's order; the thickness of a
//      landing shorter than 200 mm is not read and not checked;
//   2. drops landings shorter than 200 mm (slab_stair_input.h);
//   3. counts the restraints: below 2 the stair is a mechanism; exactly 2
//      make it statically determinate and the redistribution factor 0.9 is
//      used whatever was chosen (the result says which list position
//      applied, for the window to show);
//   4. design loads per m^2 of plan (kN/m^2), thicknesses in mm:
//        live-load factor 1.4 below qa = 4 kN/m^2, 1.3 from 4 on;
//        q = 0.03 t + 1.4 (or 1.3) qa + 1.2 qb + qc,
//      t the landing thickness, or for the flight the equivalent thickness
//      h1 sqrt(H^2 + l1^2) / l1 + h'/2 (slab plus half a step); 0.03 kN/m^2
//      per mm is 25 kN/m^3 times the dead-load factor 1.2;
//   5. solves the plane frame (slab_stair_frame.h), reduces the support
//      moments and finds the span moments (slab_stair_moments.h);
//   6. builds the report (slab_stair_report.h).
//
// Refusals (state 0, no report, no results):
//   a box outside its rule                  the box's own message
//   fewer than two restraints               "此体系为机构，请从新选择支座约束！"
//                                            (title "楼梯设计", no icon)
//   an invalid list position, a vanished pivot, or a value that is not
//   finite                                  "数据有错,请检查!" (title
//                                            "板式楼梯设计", stop icon)
#pragma once

#include <cstdint>

#include "design/outcome.h"
#include "stair/slab_stair_input.h"
#include "stair/slab_stair_report.h"

namespace kov::stair {

inline constexpr const char* kMechanismMessage = "此体系为机构，请从新选择支座约束！";
inline constexpr const char* kMechanismTitle = "楼梯设计";
inline constexpr const char* kSlabStairDataErrorMessage = "数据有错,请检查!";

struct SlabStairResult : design::Outcome {
  louti::StairResults values;        // loads, reactions, horizontal force, moment table
  double beta = 0;                   // redistribution factor used
  std::int16_t M_r_position = 0;     // its position in the list
  int restraints = 0;                // support count
};

SlabStairResult calculate_slab_stair(const SlabStairInput& in);

}  // namespace kov::stair
