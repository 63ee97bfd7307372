/*
 * Looks up a layout's group and default plan factors in the pile_layout_defaults table by matching
 * its enum value, and gives its pile count, fixed for the two-, three-, six- and seven-pile
 * layouts and taken from the rectangular layout table for the rest.
 */
#include "foundation/pile_layouts.h"

#include <kov_tables_foundation.h>

#include "foundation/rect_layout.h"

namespace kov::foundation {
namespace {

enum Column { kItem, kGroup, kLFactor, kBFactor, kLUsed };

std::size_t row_of(PileLayout layout) {
  const tables::Table& t = tables::foundation::pile_layout_defaults;
  for (std::size_t r = 0; r < t.rows; ++r) {
    if (t.at(r, kItem) == static_cast<double>(layout)) return r;
  }
  // A layout missing from the table silently gets row 0's values.
  return 0;
}

}  // namespace

LayoutGroup layout_group(PileLayout layout) {
  const tables::Table& t = tables::foundation::pile_layout_defaults;
  return static_cast<LayoutGroup>(static_cast<int>(t.at(row_of(layout), kGroup)));
}

LayoutDefaults layout_defaults(PileLayout layout) {
  const tables::Table& t = tables::foundation::pile_layout_defaults;
  const std::size_t r = row_of(layout);
  return {t.at(r, kLFactor), t.at(r, kBFactor), t.at(r, kLUsed) != 0};
}

int layout_pile_count(PileLayout layout) {
  switch (layout) {
    case PileLayout::TwoPiles: return 2;
    case PileLayout::ThreePiles: return 3;
    case PileLayout::SixPilesHexagonal: return 6;
    case PileLayout::SevenPiles: return 7;
    default: {
      const auto r = rect_layout(layout);
      // Zero when the layout has no row in the rectangular layout table.
      return r ? r->n : 0;
    }
  }
}

}  // namespace kov::foundation
