// Sketches of the slab designer's picture box: the outline of the chosen
// shape in proportion to the spans, a symbol for each edge support, and
// dimension lines labelled with the names of the spans.
//
// Units: the box is 2000 x 2000 drawing units, origin at the top left, y
// down.  The longer span of a rectangle, triangle or ellipse is drawn 1200
// units long, the other in proportion, neither below 500, centred on
// (900, 900).  The sector sketch is always the same 60-degree sector.
// Colours (16-colour palette): outlines and dimensions 12 red, support
// symbols of the rectangle 11 cyan, of the other shapes 10 green, labels
// green; simply supported edges dotted, fixed edges hatched (rectangle) or
// solid (triangle, sector).
#pragma once

#include <array>

#include "platform/drawing_surface.h"
#include "slab/slab_state.h"

namespace kov::slab {

// The figures placed over the sketch: the rectangle's outline Shape1 and the
// four corner markers (circles of 150 x 150 units), by top-left corner.
struct SlabSketchFigure {
  double x = 0, y = 0, width = 0, height = 0;
  bool visible = false;
};
struct SlabSketchFigures {
  SlabSketchFigure Shape1;
  // Upper left, upper right, lower left, lower right.
  std::array<SlabSketchFigure, 4> markers;  // Shape_lu, Shape_ru, Shape_Ld, Shape_rd
};

// Corner markers shown for a boundary code: a marker stands at each corner
// where two free edges meet, for the codes whose edges are all free or
// simply supported (0, 1, 3, 9, 27, 4, 12, 28, 36); every other code shows
// none.  Order as in SlabSketchFigures::markers.
std::array<bool, 4> slab_corner_markers(int code);

// The scaled figure: W, H and the edges x_l, x_r, y_t, y_b (units).
struct SlabSketchFrame {
  double W, H, x_l, x_r, y_t, y_b;
};
// From the spans in m (the texts' leading numbers); the longer one is at
// least 0.5 m when a box's check has passed, a non-positive pair gives the
// 500-unit minimum in both directions.
SlabSketchFrame slab_sketch_frame(double length, double width);

// Clears the surface and draws the sketch of in.Slab_Shape, then the
// figures over it.  Returns where the figures stand.
SlabSketchFigures draw_slab_sketch(DrawingSurface& surface, const SlabInput& in);

}  // namespace kov::slab
