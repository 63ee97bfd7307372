// Pile centres of a cap layout in plan, with the column at the origin;
// x runs along b, y along l (m).
//
//   two piles     (+-s/2, 0), s = b - 2 b1
//   three piles   base piles (+-b/2, -ht/3), apex pile (0, 2 ht/3),
//                 ht = sqrt(l^2 - b^2/4): the column stands at the centroid
//   hexagonal     the corners of a regular hexagon of side b with a corner
//                 at each end of l: (0, +-b), (+-b sqrt(3)/2, +-b/2); the
//                 seven-pile cap adds a pile under the column
//   rectangular   the offsets of the layout table times the spacings
//                 s_b = (b - 2 b1)/p and s_l = (l - 2 L1)/q (rect_layout.h)
#pragma once

#include <vector>

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

struct PileCentre {
  double x = 0;  // along b (m)
  double y = 0;  // along l (m)
};

std::vector<PileCentre> pile_centres(const PileCapInput& in);

}  // namespace kov::foundation
