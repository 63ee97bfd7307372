// Flexural reinforcement of a slab per metre width (GBJ 10-89 rectangular
// stress block).
//
// Notation (units):
//   M      design moment of a section, kN*m per metre width (sign ignored)
//   h      slab thickness, mm;  c  clear cover, mm
//   h0     effective depth, mm: h - c - 6 for the outer bar layer,
//          h - c - 18 for the inner layer (the mid-span direction with the
//          smaller moment), never below 10 mm
//   fcm    flexural compressive design strength of the concrete, N/mm^2
//   fy     design strength of the steel, N/mm^2
//   b      design strip, 1000 mm
//   alpha_s = M*1e6 / (fcm*b*h0^2),  gamma_s = (1 + sqrt(1 - 2 alpha_s)) / 2
//   As     = M*1e6 / (gamma_s*fy*h0), mm^2 per metre width
//
// Sections 1..6 (array index 0..5): mid-span X, mid-span Y, left, right,
// upper, lower edge.  A moment below 0.01 kN*m/m is not designed (area 0);
// alpha_s above 0.499 marks the section as too small with the area
// As_too_small (888888), which the report prints as it is.
//
// Civil air-defence combination: fcm x 1.5, and fy x 1.35 when fy > 211
// N/mm^2, otherwise x 1.5 (so 211 itself takes 1.5).
#pragma once

#include <array>

#include "design/civil_defence.h"
#include "slab/slab_state.h"

namespace kov::slab {

// One value per slab section, positions 1..6 at index 0..5 (the layout of
// SlabPositions::value).
using SectionValues = std::array<float, 6>;

struct StrengthDesignInput {
  double cover_mm = 0;      // clear cover c as typed
  double thickness_mm = 0;  // slab thickness h as typed
  double fy = 0;            // steel design strength as typed, N/mm^2
  bool civil_defence = false;
  float fcm = 0;            // concrete value of this calculation, unfactored
  SectionValues M_q{};      // design moments, kN*m per metre
};

struct StrengthDesignResult {
  SectionValues As_q{};     // mm^2 per metre; 0 not designed, 888888 too small
  float fcm = 0;            // after the civil-defence factor (if any)
  float fy = 0;             // after the civil-defence factor (if any)
  float Cover_c = 0;        // cover used, mm
  double Slab_Thick = 0;    // thickness used, mm
};

// The slab's plain-steel threshold of the civil air-defence combination:
// strengths up to 211 N/mm^2 (211 included) are raised by 1.5, higher ones
// by 1.35.
inline constexpr float kSlabPlainSteelLimit = 211.0f;

// Factors of the civil air-defence combination, applied in single precision.
using design::civil_defence_fcm;
inline float civil_defence_fy(float fy) { return design::civil_defence_steel(fy, kSlabPlainSteelLimit); }

// Sizes the six sections.  Pure: no shared state is touched.
StrengthDesignResult design_strength_reinforcement(const StrengthDesignInput& in);

// The slab engine's strength design: reads the cover, thickness and steel
// strength boxes and the civil-defence choice of `in`, the moments M_q and
// the concrete value fcm of `state`; writes As_q, the factored fcm and fy,
// Cover_c and Slab_Thick.
void Slab_As(const SlabInput& in, SlabState& state);

}  // namespace kov::slab
