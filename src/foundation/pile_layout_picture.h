// Pictures of the pile foundation window, drawn in twips from the top left
// corner of their picture boxes (y downwards) on a black background.
//
// Layout picture: the cap of one of the twelve layouts in plan at the
// layout's default sizes for a pile of 0.5 m (x along b, y along l drawn
// upwards), its piles from the layout's pile centres, the column at the
// centre, and the names of the two plan sides.  Two piles: b x l rectangle;
// three piles: the pile triangle's outline with its corners cut (b1 = L1 =
// d); rectangular layouts: b x l; hexagonal: the regular hexagon around the
// piles at b1 = d.  One scale in x and y, the cap centred in the box.
//
// Depth picture: the indoor (outdoor) ground, the natural ground d1 below it
// and the cap whose base lies d below the first, with the two depths
// dimensioned.
#pragma once

#include <vector>

#include "foundation/pile_cap_input.h"
#include "platform/drawing_surface.h"

namespace kov::foundation {

inline constexpr int kLayoutPictureWidth = 3000;   // twips
inline constexpr int kLayoutPictureHeight = 2600;  // twips
inline constexpr int kDepthPictureWidth = 3000;
inline constexpr int kDepthPictureHeight = 2000;

struct PlanPoint {
  double x = 0, y = 0;  // m, x along b, y along l
};

// The cap of a layout at its default sizes for pile size d (m): the outline
// corners in order and the input the pile centres come from.
PileCapInput layout_picture_input(PileLayout layout, double d);
std::vector<PlanPoint> cap_outline(const PileCapInput& in);

void draw_layout_picture(DrawingSurface& s, PileLayout layout);
void draw_depth_picture(DrawingSurface& s);

}  // namespace kov::foundation
