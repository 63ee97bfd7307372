/*
 * Computes the beam's extents by walking its spans joint to joint, turns them into the view window
 * of the current diagram mode, widens that window to the canvas aspect and derives the world
 * rectangle of the whole drawing area. fit_view chains XYmin_XYmax, mode_view, fit_to_canvas and
 * world_scale in that order, and each step reads only the previous result plus model fields. A
 * non-finite or zero-sized outcome at any step ends the chain with an empty result.
 */
#include "continuous_beam/beam_view_fit.h"

#include <cmath>

#include "continuous_beam/beam_diagram_geometry.h"

namespace kov::continuous_beam {

namespace {

// The extents start at all zeros, so joint 1 at the origin lies inside without ever being passed
// here.
void widen(BeamExtents& e, SheetPoint p) {
  if (p.x > e.Xmax) e.Xmax = p.x;
  if (p.x < e.Xmin) e.Xmin = p.x;
  if (p.y > e.Ymax) e.Ymax = p.y;
  if (p.y < e.Ymin) e.Ymin = p.y;
}

bool finite(const ViewWindow& v) {
  return std::isfinite(v.Left) && std::isfinite(v.Right) && std::isfinite(v.Top) &&
         std::isfinite(v.Bottom);
}

}  // namespace

// Each span's end Q is its start plus Lx, Ly in metres times 1000, so the joints chain: level
// spans of 8 m and 6 m put joints at 0, 8000 and 14000 mm.
BeamExtents XYmin_XYmax(const ContinuousBeamModel& m) {
  BeamExtents e;
  SheetPoint P{0, 0};
  for (int i = 1; i <= m.Span_N; ++i) {
    const Span_Data& s = m.span(i);
    const SheetPoint Q{P.x + 1000.0f * s.Lx, P.y + 1000.0f * s.Ly};
    widen(e, Q);
    // A rise under 0.1 m either way counts as straight, and only the span's end joint widens the
    // extents.
    if (std::fabs(s.Arc_f) >= 0.1f) {
      for (const SheetPoint& q : extent_arc_samples(P, Q, s.Lx, s.Ly, s.Arc_f)) widen(e, q);
    }
    P = Q;
  }
  return e;
}

int result_group_count(const Global_Beam_Data& g) {
  int k = 0;
  // Check1 alone gives one group, raised to two with civil_defence; Check2 adds one, so both
  // checks with civil defence give 3.
  if (g.Check1) k = g.civil_defence ? 2 : 1;
  if (g.Check2) ++k;
  return k;
}

ViewWindow mode_view(const ContinuousBeamModel& m, const BeamExtents& e, const ViewWindow& current) {
  const float s = m.Fig_Scale;
  // Example: Fig_Scale 0.5 gives 1000 + 2000 = 3000 mm on each side.
  const float margin = 1000.0f + 4000.0f * s;
  const auto k = static_cast<float>(result_group_count(m.global));
  ViewWindow v = current;
  if (m.Fig_Mode == "structure") {
    v.Left = e.Xmin - margin;
    v.Right = e.Xmax + margin;
  } else if (m.Fig_Mode == "Load") {
    // The load column starts one margin right of Xmax and is 2000 + 8000 s plus the beam's length
    // wide.
    v.Left = e.Xmax + margin;
    v.Right = v.Left + 2000.0f + 8000.0f * s + (e.Xmax - e.Xmin);
  } else if (m.Fig_Mode == "All_Figles") {
    v.Left = e.Xmin - margin;
    v.Right = e.Xmax + 3000.0f + 12000.0f * s + (e.Xmax - e.Xmin);
  } else {
    // An unknown mode returns current untouched, Top and Bottom included.
    return current;
  }
  v.Top = e.Ymax + margin;
  v.Bottom = e.Ymin - 2000.0f - 4000.0f * s;
  if (m.Fig_Mode == "All_Figles") {
    // Each result group adds two rows, each 8000 s + 3000 plus the beam's height; with k = 0 only
    // the single row stays.
    v.Bottom -= 2.0f * k * (8000.0f * s + 3000.0f + e.Ymax - e.Ymin);
  }
  return v;
}

std::optional<ViewWindow> fit_to_canvas(const ViewWindow& v, float W, float H, float panel) {
  const float canvas = W - panel;
  // The negated comparisons also reject NaN sizes.
  if (!(canvas > 0) || !(H > 0) || !finite(v)) return std::nullopt;
  ViewWindow f = v;
  const float across = (v.Right - v.Left) * H;
  const float up = (v.Top - v.Bottom) * canvas;
  // Compares width / canvas with height / H by cross-multiplying, so no division by a zero side
  // happens here; e.g. a 10000 x 5000 view on an 8000 x 8000 canvas gives across 8e7 > up 4e7, so
  // the height grows to 10000 about its centre.
  if (across <= up) {
    const float width = (v.Top - v.Bottom) * canvas / H;
    const float centre = (v.Left + v.Right) / 2;
    f.Left = centre - width / 2;
    f.Right = centre + width / 2;
  } else {
    const float height = (v.Right - v.Left) * H / canvas;
    const float centre = (v.Top + v.Bottom) / 2;
    f.Top = centre + height / 2;
    f.Bottom = centre - height / 2;
  }
  if (!finite(f)) return std::nullopt;
  return f;
}

WorldScale world_scale(const ViewWindow& v, float W, float panel) {
  // The width is stretched by W / (W - panel) so the menu strip gets world space right of the
  // view; the height is Bottom - Top, negative because y points up.
  return {v.Left, v.Top, (v.Right - v.Left) * W / (W - panel), v.Bottom - v.Top};
}

std::optional<FittedView> fit_view(const ContinuousBeamModel& m, float W, float H, float panel) {
  FittedView out;
  out.extents = XYmin_XYmax(m);
  const ViewWindow current{m.View_Left, m.View_Right, m.View_Top, m.View_Bottom};
  const std::optional<ViewWindow> fitted =
      fit_to_canvas(mode_view(m, out.extents, current), W, H, panel);
  if (!fitted) return std::nullopt;
  out.view = *fitted;
  out.scale = world_scale(out.view, W, panel);
  // A view with Left = Right and Top = Bottom survives fit_to_canvas with zero size and is refused
  // here.
  if (!std::isfinite(out.scale.width) || !std::isfinite(out.scale.height) ||
      out.scale.width == 0 || out.scale.height == 0) {
    return std::nullopt;
  }
  return out;
}

}  // namespace kov::continuous_beam
