// The slenderness up to which the moment magnifier of an eccentrically
// compressed member holds:
//   eta = 1 + (l0/h)^2 zeta1 zeta2 h0 / (1400 ei),  zeta2 = 1.15 - 0.01 l0/h (at most 1).
// Once zeta2 falls below 1 (l0/h > 15), eta - 1 grows as
// x^2 (1.15 - 0.01 x) with x = l0/h, whose slope 2.3 x - 0.03 x^2 is zero at
// x = 230/3 (about 76.7): beyond it a longer member would get a smaller
// magnifier, and beyond x = 115 zeta2 is negative and eta falls below 1.  The
// designers refuse a compressed member more slender than this rather than
// design it for a moment that shrinks with its length.  h is the depth the
// formula uses in the bending direction (the diameter of a round section).
#pragma once

namespace kov::design {

inline constexpr double kLargestMagnifiedSlenderness = 230.0 / 3.0;

// l0/h beyond the limit (exactly 230/3, the largest magnifier, still holds).
inline bool too_slender_to_magnify(double l0_over_h) { return l0_over_h > kLargestMagnifiedSlenderness; }

}  // namespace kov::design
