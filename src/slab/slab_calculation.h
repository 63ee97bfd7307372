// The slab designer's calculation entry point: one slab, whatever its shape.
#pragma once

#include "slab/slab_outcome.h"
#include "slab/slab_state.h"

namespace kov::slab {

// Runs the driver of in.Slab_Shape (Rect_Slab, Triangle_Slab, Sector_Slab or
// Ellipse_Slab), each of which checks the input against the slab's rules
// first.  A shape position out of its list is refused with the data-error
// message.  The outcome carries the state, the messages and the report; the
// designer keeps its own results state (the shared Cal_State).
SlabOutcome calculate_slab(const SlabInput& in, SlabState& s);

}  // namespace kov::slab
