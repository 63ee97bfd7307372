// The shear-wall designer's sketch: the plan of the wall in a 2000 x
// 2000-twip picture box (twips from its top left corner, y down): the
// outline in green, the two end zones filled blue, the red dimension lines
// with their end marks, and the green letters h, h, b and t.  It does not
// change with the inputs.
#pragma once

#include "platform/drawing_surface.h"

namespace kov::wall {

inline constexpr int kWallSketchSize = 2000;  // twips, both sides

void draw_shear_wall_sketch(DrawingSurface& s);

}  // namespace kov::wall
