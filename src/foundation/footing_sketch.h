// The fixed input sketches of the shallow-footing designer, drawn in twips
// from the top left corner of their picture boxes (y downwards) on white.
//
// Footing sketch (page "承台数据"): the plan, b horizontal and l vertical,
// with the column a x h at the centre, the outer ledges b1, l1 and the next
// ledges b2, l2; below it the elevation with the forces N, M and V at the
// column base (V along b) and the heights h1, h2 and h.
//
// Depth sketch (page "土体信息"): the base depth d from the finished ground
// surface down to the base, and the fill depth d1 from that surface down to
// the natural ground (dashed).
#pragma once

#include "foundation/soil_sketch.h"
#include "platform/drawing_surface.h"

namespace kov::foundation {

inline constexpr SketchSize kFootingSketchBox{3600, 4200};
inline constexpr SketchSize kDepthSketchBox{2600, 2000};

void draw_footing_sketch(DrawingSurface& s);
void draw_depth_sketch(DrawingSurface& s);

}  // namespace kov::foundation
