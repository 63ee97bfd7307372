// The slab stair's input sketch (Image1 of the window): the stair in
// elevation, drawn on a drawing surface in a world of kSketchWidth x
// kSketchHeight units, y down.
//
// From left to right: the bottom landing from A to B (length l2, thickness
// h2), the flight from B to C (horizontal length l1, slab thickness h1,
// rise H, step height h'), the top landing from C to D (l3, h3); support
// symbols under A and D; the loads q2, q1 and q3 as rows of arrows over the
// three members; the support letters A to D at the joints.
#pragma once

#include "platform/drawing_surface.h"

namespace kov::stair {

inline constexpr double kSketchWidth = 240;
inline constexpr double kSketchHeight = 250;

void draw_slab_stair_sketch(DrawingSurface& surface);

}  // namespace kov::stair
