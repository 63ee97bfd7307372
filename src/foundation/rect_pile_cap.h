// Structural check of a rectangular cap on four to sixteen piles (ZJ_12):
// input echo, pile reactions, bending at the column faces and the second
// step, punching by the column and the upper step, corner-pile punching
// and shear, both directions.
//
// Plan: b across (x), l along (y); the outer pile lines lie b1 and L1 inside
// the edges; with steps, the second tier is (b - 2 b1) x (l - 2 L1) and the
// top tier of a two-step cap is set back further by b2 and L2.  Tier
// heights from the bottom: h1, h2 and H - h1 - h2.
//
// Step types fix the tier values once (cap_tiers()):
//   no step     h1 = H,  h2 = 0,      b2 = L2 = 0
//   one step    h1,      h2 = H - h1, b2 = L2 = 0
//   two steps   h1, h2, b2, L2 as typed
// Effective depths: h0 = H - c/1000 - 0.1125 (column), h02 = h1 + h2 - ...
// (second step), h01 = h1 - ... (bottom tier).
//
// Reactions: s_b = (b - 2 b1)/p, s_l = (l - 2 L1)/q; G = 24 |D| b l;
// Qmax, Qmin = (N + G)/n +- alpha_b Mx'/s_b +- alpha_l My'/s_l.
// Bending and shear count the net reaction Qmax - G/n on every pile of the
// outer line and, where the section lies beyond it, of the second line.
//
// Refusals (title "桩承台设计"), in this order:
//   an input not finite, or d <= 0                "数据有错,请检查!"
//   b1/L1 > 1.5 or < 0.6667 (single precision;   "b1与L1相差太大，请重新输入数据!"
//     L1 = 0 with b1 differing from 0)
//   tier heights h1 < 0.19999, h2 < 0.199999,    "变阶承台高度<0.2m，请重新输入数据！"
//     top tier < 0.19999
//   b2 + L2 < 0.2 (two steps)                     "承台变阶b2+L2<0.2m，请重新输入数据!"
//   the column wider than the tier carrying it    "柱截面超出承台，请重新输入数据!"
//   2.5 d > s_min                                 "桩心距离 s<2.5d,请检查！"
//   0.8 d > b1 or 0.8 d > L1                      "桩心到承台边的距离<0.8d,请检查！"
//   an effective depth the step type uses <= 0,   "数据有错,请检查!"
//     or a value not finite
#pragma once

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

struct CapTiers {
  float h1 = 0, h2 = 0, b2 = 0, L2 = 0;
  std::int16_t levels = 1;  // 1 no step, 2 one step, 3 two steps
};

// The tier values of the input's step type.
CapTiers cap_tiers(const PileCapInput& in);

PileCapOutcome ZJ_12(const PileCapInput& in);

}  // namespace kov::foundation
