// The twelve pile layouts of the pile foundation designer: their group and
// the default plan sizes a newly chosen layout starts from, as multiples of
// the pile size d (data/pile_layout_defaults.csv).
//
//   two piles    l cap width, b cap length along the pile line
//   three piles  l leg and b base spacing of the pile triangle
//   rectangular  l, b cap sides
//   hexagonal    b pile spacing; l is not used
#pragma once

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

enum class LayoutGroup { TwoPiles, ThreePiles, Rectangular, Hexagonal };

LayoutGroup layout_group(PileLayout layout);

struct LayoutDefaults {
  double l_factor = 0;  // default l = l_factor d
  double b_factor = 0;  // default b = b_factor d
  bool l_used = true;   // false: l is emptied and disabled
};

LayoutDefaults layout_defaults(PileLayout layout);

// Number of piles of the layout.
int layout_pile_count(PileLayout layout);

}  // namespace kov::foundation
