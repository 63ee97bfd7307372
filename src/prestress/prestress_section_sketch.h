// The section picture of the prestressed beam designer: an I section whose
// labels name the size and steel-position boxes of the window.
//
// Drawn on a black field of kPrestressSketchWidth x kPrestressSketchHeight
// world units (one unit is one pixel of the picture), y up, origin at the
// bottom left.  The concrete outline is white; plain bars are red dots,
// prestressing tendons yellow rings; dimension lines and their symbols are
// cyan:
//   b    web width                 h    section height
//   b1   top flange overhang       hf1  top flange thickness
//   b2   bottom flange overhang    hf2  bottom flange thickness
//   as, ap    plain bars and tendons of the lower (tension) zone, from the
//             bottom face
//   a's, a'p  plain bars and tendons of the upper (compression) zone, from
//             the top face
#pragma once

#include "platform/drawing_surface.h"

namespace kov::prestress {

inline constexpr double kPrestressSketchWidth = 170;
inline constexpr double kPrestressSketchHeight = 150;

inline constexpr int kPrestressSketchBackground = 0;  // black
inline constexpr int kPrestressSketchOutline = 15;    // white
inline constexpr int kPrestressSketchBars = 12;       // red: plain bars
inline constexpr int kPrestressSketchTendons = 14;    // yellow: prestressing tendons
inline constexpr int kPrestressSketchDimensions = 11; // cyan

// Radii of a plain bar dot and of a tendon ring (world units).
inline constexpr double kPrestressBarRadius = 2.5;
inline constexpr double kPrestressTendonRadius = 4.0;

// Sets the scale of `surface` to the picture and draws it.
void draw_prestress_section_sketch(DrawingSurface& surface);

}  // namespace kov::prestress
