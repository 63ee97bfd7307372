// The slab stair's design moment table: the frame's support moments reduced
// by the redistribution factor beta, and the largest span moments found
// from the reduced end moments (slab_stair_span.h).
//
// Member_M[m][k], kN*m per metre width: m = 0 bottom landing, 1 flight,
// 2 top landing; k = 0 moment at the member's A-side end, 1 largest span
// moment, 2 moment at the D-side end.  End moments hogging positive, span
// moments sagging positive; 0 in the span column means none was found or
// none is computed.  When B and/or C has no support, Member_M[1][1] is the
// largest moment of the whole span between the nearest supports.
//
// To reduce a moment is to multiply it by beta.  A moment tested for a
// value above 0 is reduced only when hogging.  At a joint that is not fixed
// the flight and the landing share one end moment: the flight's end takes
// the landing's (already reduced) value.  A statically determinate root
// moment (a cantilever fixed at one end, no support at the other) is never
// reduced: nothing else could carry what the reduction takes off.
#pragma once

#include <array>

#include "stair/slab_stair_frame.h"

namespace kov::stair::louti {

using MomentTable = std::array<std::array<double, 3>, 3>;

MomentTable design_moments(const StairFrame& frame, const StairFrameForces& forces, double beta);

}  // namespace kov::stair::louti
