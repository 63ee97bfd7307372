// Section forces along a straight span, walked from the left end of its
// flexible part.
//
// Sections 1..31 (index 0..30 here): 1 the end of the left rigid zone, 2 the
// left support face, 3..29 interior points of 28 equal parts between the
// faces, 30 the right face, 31 the start of the right rigid zone.
// Signs: N tension positive; V the y component of all forces on the part left
// of the section; M the clockwise moment of those forces about the section,
// sagging positive.  Single precision, kN and kN*m.
#pragma once

#include <array>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

inline constexpr int kSections = 31;

struct SectionForces {
  std::array<float, kSections> N{};
  std::array<float, kSections> V{};
  std::array<float, kSections> M{};
};

// From the end forces NL (axial, tension positive), VL (along y) and ML
// (clockwise) at section 1.  The span's own loads of `family` (1 dead with
// self weight, 2 live, 3 civil defence; any other: none) are walked only
// when `with_loads`; otherwise N and V stay constant and M is linear.
SectionForces Element_Liner_MVN(const ContinuousBeamModel& m, int i, int family, bool with_loads,
                                float NL, float VL, float ML);

}  // namespace kov::continuous_beam
