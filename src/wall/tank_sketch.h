// The water-tank designer's elevation sketch, in a 2500 x 2000-twip picture
// box (twips from its top left corner, y down): the wall's outline scaled to
// its width and height (the larger side 1200 twips, neither below 500),
// hatched supports along both sides and the foot, the top condition (marks
// of a fixed top, a dotted line of a simply supported one, nothing without a
// top slab), a section at x = 1800 with the bottom slab, the top support and
// the triangular water pressure, and the dimension lines "LB" and "Hb".
// Light red for supports, pressure and dimensions; light blue for the
// section; the outline (the window's shape control) black.
#pragma once

#include <string>

#include "platform/drawing_surface.h"

namespace kov::wall {

inline constexpr int kTankSketchWidth = 2500;   // twips
inline constexpr int kTankSketchHeight = 2000;  // twips

struct TankSketchInput {
  std::string shuichi_LB;  // m
  std::string shuichi_Hb;  // m
  std::string shuichi_H;   // m
  std::string shuichi_h2;  // mm
  int list_top = 0;        // 0 top simply supported, 1 top fixed
};

// Where the outline (the window's shape control) sits.
struct TankOutline {
  double left = 0, top = 0, width = 0, height = 0;
};

// The outline of the wall; nothing when the width or height is not a
// positive number.
bool tank_outline(const TankSketchInput& in, TankOutline& out);

// Clears the surface and draws the sketch; after clearing, draws nothing
// when the width or height is not a positive number.
void draw_tank_sketch(DrawingSurface& s, const TankSketchInput& in);

}  // namespace kov::wall
