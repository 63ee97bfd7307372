// Longitudinal reinforcement of a rectangular, T or I beam section under the
// design moment M (Beam_strength).
//
// Notation (N, mm, N/mm^2 inside the formulas; M in kN*m at the input):
//   h0 = h - c - 12.5         effective depth (c cover; bar centre 12.5 below it)
//   a' = 37.5                 compressed face to the compression bars
//   xi_b = 0.8 / (1 + fy / (0.0033 Es))   relative balanced depth, unfactored fy
//   x                         depth of the rectangular stress block
//                             (0.8 x the neutral-axis depth)
//   sigma_s(x) = min(fy, 0.0033 Es (h0 - 1.25 x) / (1.25 x))
//   Ac(x), S(x)               compressed concrete area and its first moment
//                             about the compressed face (flange, web, or into
//                             the tension flange)
//   As(x) = (fcm Ac + fy As1) / sigma_s
//   Mu(x) = sigma_s As h0 - fcm S - fy As1 a'
//
// Seismic grades design 0.75 M and limit x to 0.25 h0 (grade one) or 0.35 h0
// (grades two and three); x is never above xi_b h0.  When M exceeds Mu at the
// largest x, the routine warns and adds the compression steel still needed.
// Otherwise it halves [0, x_max] until the moment balance is within
// 50000 N*mm or the bracket is below 1 mm; a depth at or below 2 a' = 75 mm
// is replaced by the lever-arm design As = M / (fy (h0 - a')) with x = 75.
#pragma once

#include <optional>
#include <string>

#include "beam/beam_input.h"
#include "beam/beam_message.h"
#include "beam/beam_section.h"

namespace kov::beam {

struct BendingResult {
  std::string As_Text;    // tension steel: " 1164 mm^2", "*3732 mm^2" or the detailing text
  std::string As1_Text;   // compression steel: as typed, or the required area
  double X_Depth = 0;     // x (mm)
  double Sec_h0 = 0;      // h0 (mm); 0 on the detailing path
  double As = 0;          // tension steel (mm^2); 0 on the detailing path
  std::optional<design::Message> warning;  // "弯矩太大..." when M exceeds Mu(x_max)
  bool numeric_failure = false;        // non-finite value or search past its pass cap
};

// Text of the tension steel when the moment is too small to design.
inline constexpr const char* kDetailingAsText = "0  mm^2 按构造配筋 ";

// Designs the section for the input's moment.  Below 0.01 kN*m the tension
// steel is the detailing text and x is 0; the compression steel is then the
// typed As1, as on the search path (no value of an earlier calculation).
BendingResult Beam_strength(const BeamInput& in, const BeamSection& section);

}  // namespace kov::beam
