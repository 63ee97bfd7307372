// The spiral stair's plan sketch (Image1 of the window), drawn on a drawing
// surface in twips from the picture's top left corner, y down, on a black
// picture of kSpiralSketchWidth x kSpiralSketchHeight twips.
//
// It shows the helix from B to C about its centre O with the central angle
// alpha and the radius R1 to the dash-dotted centre line, the straight parts
// AB (marked L2) and CD (marked L3), the width b, the four supports as lines
// across the ends marked A, B, C and D, and the columns 柱1 and 柱2 at the
// angles beta1 and beta2 from B.  The sketch is a fixed illustration: it
// does not follow the typed dimensions.
#pragma once

#include "platform/drawing_surface.h"

namespace kov::stair {

inline constexpr double kSpiralSketchWidth = 3450;
inline constexpr double kSpiralSketchHeight = 3000;

void draw_spiral_stair_sketch(DrawingSurface& surface);

}  // namespace kov::stair
