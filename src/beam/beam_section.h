// Section values of a rectangular, T or I beam as the calculation reads them
// from the size boxes, and the minimum reinforcement ratios it prints.
//
// Notation (mm, mm^2):
//   Sec_b, Sec_h      web width b and section height h
//   Sec_bf, Sec_hf    effective width and thickness of the compression flange
//                     (top); a rectangle has bf = b, hf = 0
//   Sec_bf1, Sec_hf1  effective width and thickness of the tension flange
//                     (bottom, I sections only); otherwise bf1 = b, hf1 = 0
//   Sec_A             area for the minimum reinforcement:
//                     b h + (bf - b) hf (the tension flange does not count)
#pragma once

#include <optional>
#include <string>

#include "beam/beam_input.h"
#include "beam/beam_message.h"

namespace kov::beam {

struct BeamSection {
  double Sec_b = 0;
  double Sec_h = 0;
  double Sec_bf = 0;
  double Sec_hf = 0;
  double Sec_bf1 = 0;
  double Sec_hf1 = 0;
  double Sec_A = 0;
};

// Effective width of one flange of width w and thickness t on a web of
// width b in a section of height h.  With r = t / h (to the full height):
//   r >= 0.1:         w limited to b + 12 t;
//   0.05 <= r < 0.1:  w limited to b + 6 t;
//   r < 0.05:         w = b (the flange is ignored).
double effective_flange_width(double w, double t, double b, double h);

// Reads the section of a rectangle, T or I section from the input and checks
// it: h >= 250 mm, flanges wider than the web and no deeper than the section.
// Returns the section, or sets `refusal` to the message and returns nothing.
// Not for circles.
std::optional<BeamSection> read_beam_section(const BeamInput& in, design::Message& refusal);

// Area of a circle of diameter d with the typed value 3.14159 for pi (mm^2).
inline constexpr double kCirclePi = 3.14159;
inline double circle_area(double d) { return kCirclePi * (d / 2) * (d / 2); }

// Minimum reinforcement ratios, as the texts the report prints:
//   Rho_Min_Mid  mid-span longitudinal bars (percent)
//   Rho_Min_Sup  support longitudinal bars (percent)
//   Rho_V_Coef   coefficient k of the minimum stirrup ratio k fc / fyv
struct MinimumRatios {
  std::string Rho_Min_Mid;
  std::string Rho_Min_Sup;
  std::string Rho_V_Coef;
};
MinimumRatios minimum_ratios(const BeamInput& in);

}  // namespace kov::beam
