// Cap and pile values that the punching routines of rectangular and
// hexagonal caps read, passed as one value (the cap check fills it once
// its pile reactions are known).
//
// Lengths in m, forces in kN, moments in kN*m, ft in N/mm^2, cover in mm.
//
//   b, l        rectangular caps: cap sides across (x) and along (y);
//               hexagonal caps: b is the side of the hexagon through the
//               pile centres (l unused)
//   b1, L1      outer pile line to the cap edge, across and along
//   b2, L2      set-back of the upper tier, across and along (0 without)
//   H, h1, h2   total height and the heights of the lower tiers:
//               one tier h1 = H, h2 = 0; two tiers h2 = H - h1
//   d           pile size: side of a square pile, 0.8 x diameter of a pipe pile
//   n           number of piles
//   G           weight of cap and soil
//   Qm, Qmax    mean and largest pile reaction
//   Mx, My      column-base moments including the shear transfer
//   s2b, s2l    outer pile line to the second pile line, across and along;
//               kNoSecondLine where the layout has none
//   nb, nl      piles on one outer pile line across and along
//   eight_piles the eight-pile layout (its second line across holds one pile)
//   col_a, col_h column sides along b and along l (hexagonal corner piles)
//   ft          concrete design tensile strength
//   gamma0      importance factor (the corner-pile force includes it)
//   cover       concrete cover c (mm)
//
// Derived: q = Qm - G/n, the mean net pile reaction; qmax = Qmax - G/n.
// Effective depths of the tiers (m), with 0.1125 from the cover to the
// centre of the bars:
//   h01 = h1 - 0.1125 - c/1000,  h02 = h1 + h2 - 0.1125 - c/1000,
//   h03 = H - 0.1125 - c/1000.
#pragma once

#include <cstdint>

namespace kov::foundation {

inline constexpr float kNoSecondLine = 1000000.0f;

struct PunchingCap {
  float b = 0, l = 0;
  float b1 = 0, L1 = 0, b2 = 0, L2 = 0;
  float H = 0, h1 = 0, h2 = 0;
  float d = 0;
  std::int16_t n = 0;
  float G = 0;
  double Qm = 0, Qmax = 0;
  float Mx = 0, My = 0;
  float s2b = kNoSecondLine, s2l = kNoSecondLine;
  std::int16_t nb = 0, nl = 0;
  bool eight_piles = false;
  float col_a = 0, col_h = 0;
  float ft = 0;
  double gamma0 = 1;
  double cover = 0;
};

struct TierDepths {
  float h01 = 0, h02 = 0, h03 = 0;
  bool positive() const { return h01 > 0 && h02 > 0 && h03 > 0; }
};

inline TierDepths tier_depths(const PunchingCap& c) {
  const double lost = 112.5 / 1000 + c.cover / 1000;
  return {static_cast<float>(c.h1 - lost), static_cast<float>(double(c.h1) + c.h2 - lost),
          static_cast<float>(c.H - lost)};
}

}  // namespace kov::foundation
