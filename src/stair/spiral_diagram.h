// The force diagrams of a spiral stair: the six internal forces of the helix
// BC (N, Qr, Qn, T, Mr, Mn, spiral_frame.h) drawn along the unrolled arc,
// from B (node 1) to C (node n + 1), on a DrawingSurface.
//
// One routine draws component c (1 to 6) of one target.  A target is one
// row of a small table: the window's page view (one component, y down,
// twips), the window's sheet (six diagrams, y down, 10500 x 7000 units), the
// print dialog's preview and the printer (six diagrams, y up).  The row
// gives the axis origin of each component, the direction of y, the band D
// that the largest value reaches, the label distances, the test of a label
// against 0.1, the colours, the text size and how the title is placed.
//
// Drawing units: 2800 units span the whole arc, whatever its length; the
// ordinate of node k is y0 + sigma * D * F(k) / M, M the largest |F| (at
// least 1), so positive values lie above the axis on every target.
// Values are labelled with one decimal (kN or kN*m).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing_surface.h"
#include "stair/spiral_frame.h"

namespace kov::stair {

enum class SpiralDiagramTarget { PageView = 0, Sheet = 1, Preview = 2, Printer = 3 };

struct SpiralDiagramLayout {
  bool cleared_first;
  bool all_six;                          // false: the one component Draw_Page
  std::array<std::array<double, 2>, 6> origin;  // (x0, y0) of components 1 to 6
  double sigma;                          // +1 y up, -1 y down
  double band;                           // D: the largest value's distance from the axis
  double end_distance;                   // label distance d of the end values
  bool end_labels_centred;               // centred on x0 + 200 and x0 + 2800 (else flush)
  double extremum_distance;              // label distance d of interior peaks
  bool stands_at_threshold;              // a label stands on its point when F >= 0.1 (else F > 0.1)
  bool long_titles;
  bool title_centred;                    // centred on x0 + 1400 (else left edge at x0)
  double text_points;
  Rgb axis_colour, curve_colour, text_colour;
  std::string_view font_name;            // the target's own typeface
};

// The four targets, by SpiralDiagramTarget.
const SpiralDiagramLayout& spiral_diagram_layout(SpiralDiagramTarget target);

// The titles of component c (1 to 6): the long form of the window, the short
// form of the preview and the paper.
std::string_view spiral_diagram_title(int c, bool long_form);

// Width of the unrolled arc, drawing units.
inline constexpr double kUnrolledArcWidth = 2800;

// Draws component c (1 to 6) of the forces at nodes 1 to n + 1 (rows 0 to n
// of `arc_force`) with its axis at (x0, y0).
void draw_spiral_component(DrawingSurface& s, const SpiralDiagramLayout& layout, int c, double x0, double y0,
                           const std::vector<ForceRow>& arc_force, int n);

// Draws a target: clears it where the target is cleared, then component
// `page` (the page view) or components 1 to 6 (the other targets).
void draw_spiral_diagrams(DrawingSurface& s, SpiralDiagramTarget target, const std::vector<ForceRow>& arc_force,
                          int n, int page = 1);

}  // namespace kov::stair
