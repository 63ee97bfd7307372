// Structural check of a regular-hexagonal cap on six or seven piles (ZJ_7):
// input echo, pile reactions, bending at the column faces and the top tier,
// punching by the column and the top tier, corner-pile punching and shear.
//
// Plan: x along the column side a, y along hc, origin at the column centre.
// Six piles at the corners of a regular hexagon of side b (two corners on
// the y axis); the seven-pile cap adds one under the column.  The cap is
// the hexagon whose sides lie b1 outside the pile hexagon: side
// Bc = b + 2 b1/sqrt(3), plan area sqrt(27)/2 Bc^2.
// Tiers: one tier of height H; two tiers: the bottom tier h1 is the whole
// cap, the upper tier (H - h1) the pile hexagon; three tiers: bottom h1,
// middle h2 (the pile hexagon), top H - h1 - h2 set in by b2 from the pile
// hexagon's sides.  Rt, the circumradius of the tier carrying the column:
// Bc, b, or b - 2 b2/sqrt(3).
//
//   k = 0.1125 + c/1000;  h0 = H - k;  h0s = h1 + h2 - k;  h01 = h1 - k
//   G = 24 |D| sqrt(27)/2 Bc^2
//   Qmax, Qmin = (N + G)/n +- Mx'/(2 sqrt(3) b) +- My'/(3 b);  Qm = (N + G)/n
//   (sum x^2 = sum y^2 = 3 b^2 for six and seven piles alike)
//   Qnet = Qmax - G/n on every pile counted in bending and shear.
// Qmax and Qmin add the extremes of both moments, which no single pile
// reaches when both act: a bound from outside, kept as the program has it.
// Shear areas at the column faces are the chords of the tier hexagons times
// their depths; the top-tier sections keep the program's own widths,
// (b + 2 b2/3) across and (sqrt(3) b - 2 b1) along.
//
// Refusals (title "桩承台设计"), in this order:
//   an input not finite, or d <= 0                    "数据有错,请检查!"
//   2.5 d > b                                         "桩心距s<2.5d，请重新输入数据!"
//   0.8 d > b1                                        "桩心至承台边距离<0.8d,请重新输入数据!"
//   two tiers: h1 or H - h1 below 0.19999             "变阶承台高度h1<0.2或h2<0.2m，请重新输入数据!"
//   three tiers: b2 < 0.1999                          "承台变阶b2<0.2m太小，请重新输入数据！"
//     h1 < 0.19992, h2 or H - h1 - h2 < 0.19999       "变阶承台高度<0.2m，请重新输入数据!"
//   the column outside the hexagon of radius Rt       "柱截面超出承台，数据有错，请检查！"
//   an effective depth the tier type uses <= 0,       "数据有错,请检查!"
//     or a value not finite
// The spacing, edge and height comparisons are single precision.
#pragma once

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

PileCapOutcome ZJ_7(const PileCapInput& in);

}  // namespace kov::foundation
