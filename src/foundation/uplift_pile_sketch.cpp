/*
 * Paints the sketch with a width-1 blue pen and a single circle.
 */
#include "foundation/uplift_pile_sketch.h"

namespace kov::foundation {

void draw_uplift_pile_sketch(DrawingSurface& s) {
  s.set_pen_width(1);
  s.set_colour({0, 0, 255});
  s.circle(1000, 1000, 500);
}

}  // namespace kov::foundation
