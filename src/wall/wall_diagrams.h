// The basement wall's drawing: the structure sketch (storeys, top support,
// ground water, ground, surcharge, soil layers) and, after a calculation, the
// result grid of eight or twelve diagrams below it (pressure, moment, shear,
// reinforcement for the design case without civil-defence load, the
// characteristic case and, when the storeys' civil-defence loads sum to more
// than 10 kN/m^2, the design case with them).
//
// Drawing units: one unit is one mm of wall height, y up; the wall top
// (level +-0.000) lies at y = -1500 and a storey of H m is 1000 H tall.
// Horizontal spans of the layout and of the diagram values are multiplied by
// the view factor f; offsets of texts and symbols are not.  The caller has
// set the target's coordinate system; the renderer never changes it.
//
// The same routine serves the window's canvas, the print preview and the
// printer; only clearing, the foreground colour and the heights that give
// the font size differ.  Frames are always palette colour 12 (red).
//
// The wall is read only.  Font size of the normal text, points:
//   |text height x outer height (twips) / (scale height x 20)|, held to 2..15.
#pragma once

#include "platform/drawing_surface.h"
#include "wall/wall_calculation.h"
#include "wall/wall_data.h"

namespace kov::wall {

struct WallDrawTarget {
  bool clear = true;            // the window and the preview clear first; the printer does not
  Rgb colour{255, 255, 255};    // foreground: the window's drawing colour, black on paper
  double outer_height_twips = 0;  // the window's frame height, the picture's or the page's height
  double scale_height = -1;       // height of the target's coordinate system, drawing units
};

struct WallDrawView {
  double factor = 1;          // Wall_Scale, horizontal stretch
  double text_height = 500;   // Wall_Text_H, drawing units
  bool sketch_only = true;    // Wall_Fig_Mode "structure"
};

// Normal font size of a target, points (2 .. 15; 2 when the heights give no
// finite size).
double wall_font_points(double text_height, double outer_height_twips, double scale_height);

// Draws the sketch and, unless `view.sketch_only` or `results` is null, the
// result grid.
void draw_wall(DrawingSurface& s, const WallData& wall, const WallResults* results, const WallDrawView& view,
               const WallDrawTarget& target);

// A diagram label: a value of magnitude below 0.5 reads "0"; a marked area
// ("*1234", "*****") is kept.
std::string diagram_label(const std::string& text);

}  // namespace kov::wall
