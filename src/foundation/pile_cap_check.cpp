/*
 * Dispatches the cap check on the pile layout. Two and three piles have their own routines, the
 * eight rectangular layouts share ZJ_12, and the two hexagonal ones share ZJ_7. Any other layout
 * value is refused as a data error instead of reaching a routine.
 */
#include "foundation/pile_cap_check.h"

#include "foundation/hex_pile_cap.h"
#include "foundation/pile_cap_common.h"
#include "foundation/rect_pile_cap.h"
#include "foundation/three_pile_cap.h"
#include "foundation/two_pile_cap.h"

namespace kov::foundation {

PileCapOutcome check_pile_cap(const PileCapInput& in) {
  switch (in.layout) {
    case PileLayout::TwoPiles:
      return ZJ_2(in);
    case PileLayout::ThreePiles:
      return ZJ_3(in);
    case PileLayout::FourPiles:
    case PileLayout::FivePiles:
    case PileLayout::SixPilesRectangular:
    case PileLayout::EightPiles:
    case PileLayout::NinePiles:
    case PileLayout::TwelvePiles:
    case PileLayout::FifteenPiles:
    case PileLayout::SixteenPiles:
      return ZJ_12(in);
    case PileLayout::SixPilesHexagonal:
    case PileLayout::SevenPiles:
      return ZJ_7(in);
    default: {
      PileCapOutcome out;
      refuse_data_error(out);
      return out;
    }
  }
}

}  // namespace kov::foundation
