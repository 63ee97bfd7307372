// The cap check of a pile foundation: one entry point for every layout,
// from the window's inputs to the outcome (state, message, report, and the
// values the soft-layer check reads).
//
//   two piles      ZJ_2 (two_pile_cap.h)
//   three piles    ZJ_3 (three_pile_cap.h)
//   rectangular    ZJ_12 (rect_pile_cap.h): four, five, six, eight, nine,
//                  twelve, fifteen and sixteen piles
//   hexagonal      ZJ_7 (hex_pile_cap.h): six and seven piles
//
// A refused check returns state 0, no report and the message to show; the
// window keeps its previous report.
#pragma once

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

PileCapOutcome check_pile_cap(const PileCapInput& in);

}  // namespace kov::foundation
