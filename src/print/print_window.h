// How a drawing window hands its view to the graphics print dialog, and the
// print window it makes of a rectangle the user drags on the drawing.
// Drawing units, y up: a window's top is its larger y and its height is
// negative.
#pragma once

#include <string_view>

#include "design/shared_values.h"

namespace kov::print {

// The owner names of the hand-off (Print_Owner).
inline constexpr std::string_view kOwnerBeam = "Beam";
inline constexpr std::string_view kOwnerSpiralStair = "LuoXuanLouTi";
inline constexpr std::string_view kOwnerWall = "Wall";

struct PrintWindow {
  float left = 0;
  float top = 0;
  float width = 1;    // at least 1
  float height = -1;  // at most -1
};

// Fills the hand-off for an owner that opens the dialog: its name, and its
// whole view as both the whole view (All_*) and the print window (Print_*).
void hand_off_whole_view(PrintHandOff& hand, std::string_view owner, const PrintWindow& view);

// The part of a window's scale width that the drawing takes when the right
// `panel_twips` of the window's outer width are a menu panel (1500 twips in
// the continuous-beam and basement-wall windows):
//   scale width x (outer width - panel) / outer width.
float width_left_of_panel(float scale_width, double outer_width_twips, double panel_twips = 1500);

// The print window picked by dragging from corner (x1, y1) to (x2, y2): a
// side shorter than 10 drawing units is lengthened to 10 in the direction
// of the drag (to the right or up when there was none), then the corners
// are ordered; the width is kept at least 1 and the height at most -1.
PrintWindow picked_print_window(float x1, float y1, float x2, float y2);

// Stores a picked window in Print_*; the whole view All_* stays.
void set_print_window(PrintHandOff& hand, const PrintWindow& window);

}  // namespace kov::print
