// The pictures of the continuous-beam dialogs, drawn on a DrawingSurface:
// the seven load codes of the load dialogs (136 x 80 pixels: green load on a
// simply supported span over black, dimensions in red) and the five span
// types of the span dialog (150 x 100 pixels: red member over grey, green
// dimension lines).  Each routine sets its own scale: x to the right and y
// downward in picture pixels, over whatever device area the caller gives.
#pragma once

#include "platform/drawing_surface.h"

namespace kov::continuous_beam {

inline constexpr int kLoadPictureWidth = 136, kLoadPictureHeight = 80;
inline constexpr int kSpanPictureWidth = 150, kSpanPictureHeight = 100;

// Load code 1..7 (others draw the empty span).
void draw_load_picture(DrawingSurface& s, int code);

// Span type 0 straight (rising to the right), 1 convex arch, 2 convex arch
// with a crown hinge, 3 concave arch, 4 concave arch with a crown hinge.
void draw_span_type_picture(DrawingSurface& s, int type);

}  // namespace kov::continuous_beam
