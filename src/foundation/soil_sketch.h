// Input sketches of the soil machinery, drawn in twips from the top left
// corner of the picture box (y downwards) on a black background.
//
// Soil profile: the layers in use as a coloured column (layer i in palette
// colour i) to scale with their thickness, each labelled with H, gamma and Es.
// The total depth spans the box's full height, so the deepest layer keeps
// its scale and its three lines of values stand inside the picture.
//   pile designer:    column 4500 deep, 2600 wide, in a 2600 x 4500 box; three
//                     pile bars (colour 8) from the top down to the pile length;
//                     total depth = the larger of the layers' sum and the pile length;
//                     a layer's values start at its top edge
//   footing designer: column 4200 deep, 2550 wide, in a 2530 x 4200 box;
//                     a layer's values start 100 below its top edge
//
// Plan of the neighbours: the central foundation (colour 12, label colour 10)
// and the neighbours in use (colour 9, labels colour 15) to one scale that
// puts the outer edge of the farthest foundation 1500 twips from the plan's
// origin at (2250, 1750); box 5000 x 3450.
#pragma once

#include "foundation/soil_model.h"
#include "platform/drawing_surface.h"

namespace kov::foundation {

struct SketchSize {
  int width_twips;
  int height_twips;
};

SketchSize soil_profile_box(SoilVariant variant);
inline constexpr SketchSize kNeighbourPlanBox{5000, 3450};

// The pile warning of the soil profile: the piles are longer than the layers
// in use are thick together.  Shown (OK only, no icon) at every redraw while
// it lasts.
bool piles_longer_than_soil(const TU_Data& layers, int count, double pile_length);
inline constexpr const char* kPilesLongerMessage = "土体总厚度小于桩长，请修改数据！";
inline constexpr const char* kPilesLongerTitle = "桩基础设计";

// pile_length is read by the pile designer's profile only.
void draw_soil_profile(DrawingSurface& s, SoilVariant variant, const TU_Data& layers, int count,
                       double pile_length);

// sx, sy: the central foundation's plan size along x and y (m).
void draw_neighbour_plan(DrawingSurface& s, double sx, double sy, const Lin_Data& neighbours, int count);

}  // namespace kov::foundation
