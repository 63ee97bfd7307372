/*
 * Lists the plan centres of a cap's piles from its layout. Two-pile, three-pile and hexagonal
 * layouts use closed forms. Rectangular layouts scale the table offsets by the spacings between
 * the outer pile lines. Any other layout yields an empty list.
 */
#include "foundation/pile_centres.h"

#include <cmath>

#include "foundation/rect_layout.h"

namespace kov::foundation {

std::vector<PileCentre> pile_centres(const PileCapInput& in) {
  const double b = in.b;
  const double l = in.l;
  switch (in.layout) {
    case PileLayout::TwoPiles: {
      const double s = b - 2.0 * in.b1;
      return {{-s / 2, 0}, {s / 2, 0}};
    }
    case PileLayout::ThreePiles: {
      // The height ht of the pile triangle needs l > b/2. The base piles at -ht/3 put the centroid
      // at the column: l = b = 1.5 gives ht = 1.299, base piles at y = -0.433 and the apex at y =
      // 0.866.
      const double ht = std::sqrt(l * l - b * b / 4);
      return {{-b / 2, -ht / 3}, {b / 2, -ht / 3}, {0, 2 * ht / 3}};
    }
    case PileLayout::SixPilesHexagonal:
    case PileLayout::SevenPiles: {
      const double xs = b * std::sqrt(3.0) / 2;
      std::vector<PileCentre> c = {{0, b},       {xs, b / 2},   {xs, -b / 2},
                                   {0, -b},      {-xs, -b / 2}, {-xs, b / 2}};
      if (in.layout == PileLayout::SevenPiles) c.push_back({0, 0});
      return c;
    }
    default: {
      const std::optional<RectLayout> r = rect_layout(in.layout);
      // A layout with no entry in the rectangular table gives no centres.
      if (!r) return {};
      const double s_b = (b - 2.0 * in.b1) / r->p;
      const double s_l = (l - 2.0 * in.L1) / r->q;
      std::vector<PileCentre> c;
      for (const PileOffset& o : rect_pile_offsets(in.layout)) c.push_back({o.x * s_b, o.y * s_l});
      return c;
    }
  }
}

}  // namespace kov::foundation
