// The slab stair's result report: the stair's type (A, B, C, D or
// cantilever) from its landings and supports, its dimensions and design
// loads, one line per design section with its moment (kN*m per metre) and
// the bars TB_strength designs for it (mm^2 per metre), the vertical
// reactions (kN per metre) and, when the flight carries a noticeable
// horizontal force, that force and a warning that the model needs a
// reliable horizontal restraint.
//
// Every line ends with CR LF except the closing warning; the text begins
// with an empty line.  The dimensions are those typed in the boxes (lengths
// / 1000 in m, thicknesses in mm).
#pragma once

#include <array>
#include <string>

#include "stair/slab_stair_input.h"
#include "stair/slab_stair_moments.h"

namespace kov::stair::louti {

// What the analysis leaves for the report.
struct StairResults {
  double q1 = 0, q2 = 0, q3 = 0;  // design loads of flight, bottom and top landing (kN/m^2)
  std::array<double, 4> R{};      // RA .. RD (kN/m)
  double Rh = 0;                  // horizontal force on the flight at B (kN/m)
  MomentTable Member_M{};         // kN*m/m
};

// The report's case (1 .. 9) for the typed landings and the supports; 0
// when none holds (a landing between 100 and 200 mm, which the window never
// passes).
int report_case(const SlabStairInput& in);

std::string Rresult(const SlabStairInput& in, const StairResults& r);

}  // namespace kov::stair::louti
