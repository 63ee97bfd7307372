// Structural check of a rectangular cap on two piles under one column
// (ZJ_2): input echo, pile reactions against the pile capacity, bending
// at the column face, one-way punching of the column and shear.
//
// Plan: the piles lie on the cap's centre line along b, each b1 from an end,
// spacing s = b - 2 b1; l is the cap width; the column (a along b, h along
// l) stands at the centre; M and V act in the plane of the piles.
//
//   M'   = M + V |D|                       moment at the pile tops (kN*m)
//   G    = 24 |D| b l 1.2                  weight of cap and soil (kN)
//   Qmax, Qmin = (N + G)/2 +- M'/s,  Qm = (Qmax + Qmin)/2
//   h0   = H - c/1000 - 0.1125             effective depth (m)
//   bending   x = b/2 - b1 - a/2 (>= 0), Mb = (Qmax - G/2) x, width l
//   punching  a0 = x - d/2 clamped to h0, lambda in [0.2, 1],
//             alpha = 0.72/(lambda + 0.2), Fl = Qmax - G/2,
//             Fu = ft alpha l h0 1000; a pile reaching under the column
//             (a0 < 0): Fu = 0.6 ft l h0 1000, Fl scaled by (a0 + d - h0)/d
//   shear     lambda = a0/h0 in [0.3, 3], beta = 0.12/(lambda + 0.3) below
//             1.4, else 0.2/(lambda + 1.5); V = Qmax - G/2,
//             Vu = beta fc l h0 1000; a0 < 0 scales V by (a0 + d)/d
// d is 0.8 x the diameter of a pipe pile once the header is written.
//
// Refusals (title "桩承台设计"), in this order:
//   an input not finite, or d <= 0          "数据有错,请检查!"
//   1.6 d > l or 0.8 d > b1                 "桩心至承台边距离<0.8d，请检查！"
//   2.5 d > s                               "桩心距 s<2.5d,请检查"
//   b < a or l < h                          "柱超出承台范围，请检查！"
//   h0 <= 0, or a value not finite          "数据有错,请检查!"
#pragma once

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

PileCapOutcome ZJ_2(const PileCapInput& in);

}  // namespace kov::foundation
