// One beam-section calculation, from the window's inputs to the report.
//
// calculate_beam() chooses the minimum reinforcement ratios, reads and
// checks the section, runs the design routines the calculation type asks
// for, in this order,
//   strength (types "强度计算" and "强度+裂缝"):
//     circle:          Beam_As (bending, shear and torsion)
//     other shapes:    Beam_strength (bending), then Beam_VT (shear, torsion)
//   crack width (types "裂缝验算" and "强度+裂缝"):  Beam_Max
// and builds the report with Rresult.  Each routine uses its own effective
// depth: h - c - 12.5 for bending, h - c - 12 for shear and torsion,
// h - c - d/2 for the crack check.
//
// Every result value starts afresh at each call, so nothing of an earlier
// calculation can reach a report.  A refused calculation returns state 0,
// no report and the message that ends it; the window then keeps its
// previous report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "beam/beam_input.h"
#include "beam/beam_message.h"
#include "beam/beam_report.h"
#include "beam/beam_section.h"
#include "design/outcome.h"

namespace kov::beam {

// The outcome of one beam calculation: state 1 calculated (the report,
// Result_Text, is built) or 0 refused; the messages to show in order
// (warnings of the design routines, then, for a refused calculation, the
// message that ended it); and the values behind the report.
struct BeamResult : design::Outcome {
  std::string Beam_Number;
  double Sec_h0 = 0;    // depth of the printed x/h0 ratio (mm)
  BeamSection section;  // section values after the design routines
  BeamValues values;    // everything the report printed
};

// Runs one calculation.  It first guards its own domain: a shape, type or
// list position out of range is a data error, and a box the shape and type
// read that its window would refuse (beam_box_rules.h) ends the calculation
// with that box's own message and title, before anything is computed.
// Refusals of the design (title "梁截面设计"):
//   h < 250 mm (rectangle, T, I)                    "截面高度h<250mm,请重新输入截面！"
//   b >= bf, b >= bf1 (I), hf + hf1 > h (T, I)      "翼缘数据有错，请修改后再计算！"
//   d < 250 mm (circle, strength types)             "圆形截面直径d<250mm,重新输入截面!"
//   crack-check depth h0 <= 0 (error icon)          "有效高度h0≤0,请重新输入截面！"
//   unusable input or a numeric failure             "数据有错,请检查!"
BeamResult calculate_beam(const BeamInput& in);

}  // namespace kov::beam
