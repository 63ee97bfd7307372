// Structural check of a cap on three piles under one column (ZJ_3): input
// echo, pile reactions against the pile capacity, bending along the legs
// and along the base, corner-pile punching of a base pile and of the apex
// pile.
//
// Plan: the piles stand at the corners of an isosceles triangle, l the leg
// spacing (apex to a base pile), b the base spacing; the outline's sides run
// b1 outside the legs and L1 below the base line; the column (a along b, h
// toward the apex) stands at the centroid.  Mx acts along b, My along the
// height.  Derived geometry (m, rad):
//   ht = sqrt(l^2 - b^2/4)            height of the pile triangle
//   theta = 2 atan(b / (2 ht))        apex angle; theta1 = (pi - theta)/2
//   Hc = l cos(theta/2) + b1 / sin(theta/2) + L1   height of the outline
//   k  = sqrt(4 - l^2/b^2)
//   h0 = H - c/1000 - 0.1125
// Forces: Mx' = Mx + Vx |D|, My' = My + Vy |D|; G = 24 |D| Hc^2 tan(theta/2);
// Q0 = (N + G)/3; base pile Q0 +- (Mx'/b + My'/(2 ht)); apex Q0 +- My'/ht.
// Bending (width d): x1 = l - 0.75 h/k, x2 = b - 0.75 a/k (>= 0),
// M = Qmax x / 3.  Corner piles (k = 0.48 coefficients, Nl = Qmax - G/3):
//   base  c1 = L1 / tan(theta1/2) + d/2, a11 = b/2 - d/2 - a/2,
//         Fu1 = (2 c1 + a11) alpha1 ft tan(theta1/2) h0 1000
//   apex  c2 = (b1 / sin(theta/2) + d/2) cos(theta/2),
//         a12 = (2 ht/3 - h/2 - d/2) cos(theta/2),
//         Fu2 = (2 c2 + a12) alpha2 ft tan(theta/2) h0 1000
//   a pile with a11 (a12) <= -d/2 lies under the column: no check.
//
// Refusals (title "桩承台设计"), in this order:
//   an input not finite, or d <= 0                   "数据有错,请检查!"
//   L1/b1 > 1.5 or < 0.6666667 (single precision)    "b1与L1相差太大,请重新输入数据!"
//     (b1 = 0: refused here when L1 differs from 0; with both 0 the
//      edge-distance check refuses)
//   2.5 d > l or 2.5 d > b                           "桩心距离 s<2.5d，请检查！"
//   0.8 d > L1 or 0.8 d > b1                         "桩心至承台边距离 <0.8d,请检查"
//   1.8 b < l or 0.99 b > sqrt(2) l                  "应布成等边三角形或等腰锐角三角形，请检查！"
//   the column beyond the outline (two tests)        "柱截面超出承台，请重新输入数据!"
//   h0 <= 0, or a value not finite                   "数据有错,请检查!"
#pragma once

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

PileCapOutcome ZJ_3(const PileCapInput& in);

}  // namespace kov::foundation
