// The uplift-pile designer's sketch: a blue circle of radius 500 twips about
// the centre (1000, 1000) of its 2000 x 2000-twip picture box.
#pragma once

#include "platform/drawing_surface.h"

namespace kov::foundation {

inline constexpr int kPileSketchSize = 2000;  // twips, both sides

void draw_uplift_pile_sketch(DrawingSurface& s);

}  // namespace kov::foundation
