// Punching of a single corner pile upwards into the cap, towards the column
// or towards the face of the upper tier of a stepped cap.
//
//   Jiao4   rectangular caps; a1, a2 the loaded block's sides along b and l
//           (column a, hc; upper tier b - 2 b1 - 2 b2, l - 2 L1 - 2 L2)
//   Jiao7   hexagonal caps, corner pile at the column (sides from the cap)
//   Jiao7A  hexagonal caps, corner pile at the upper tier; a1 = b1 + b2
// h0 is the effective depth used for the ratio lambda1 (m); N the number
// of piles.
//
// Ind 1: the check applies; Fl = gamma_o (Qmax - G/N) and Fm the capacity
// (kN).  Ind 0: the corner pile lies within the range of the loaded block;
// Fl and Fm absent.
//
// Clear distances are clamped as punching_coefficient() says (k = 0.48).
// The capacity integrates the effective depth of each tier the section
// crosses: depth_weighted_length(u, v) splits the distances u and v,
// measured inwards from the cap edge, over the tier widths t1 and t2 and
// returns
//   Lh(u, v) = h01 (u1 + v1)/2 + h02 (u2 + v2)/2 + h03 (u3 + v3)/2   (m^2)
// which for a one-tier cap is h03 (u + v)/2.
//
// A depth (h0 or a tier depth) that is not positive, N or d not positive,
// or a result that is not finite gives numeric_failure.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/punching_cap.h"

namespace kov::foundation {

struct CornerPunchingResult {
  std::int16_t Ind = 0;
  std::optional<float> Fl;  // kN, gamma_o included
  std::optional<float> Fm;  // kN
  bool numeric_failure = false;
};

// Lh(u, v) over the tiers of widths t1, t2 (m).
float depth_weighted_length(float u, float v, float t1, float t2, const TierDepths& depths);

CornerPunchingResult Jiao4(float a1, float a2, float h0, const PunchingCap& cap, std::int16_t N);
CornerPunchingResult Jiao7(float h0, const PunchingCap& cap, std::int16_t N);
CornerPunchingResult Jiao7A(float a1, float h0, const PunchingCap& cap, std::int16_t N);

}  // namespace kov::foundation
