/*
 * Computes the wall window's view rectangle in drawing units. drawing_extent sizes the drawing.
 * fit_view, zoom_in, zoom_out and window_zoom each build a new view about a centre with centred
 * and pass it through checked, so a view that is not finite or has a wrong-signed size comes back
 * as nothing. to_drawing maps canvas twips into the current view, and rubber_band gives the
 * rectangle shown while a window is being picked.
 */
#include "wall/wall_view.h"

#include <algorithm>
#include <cmath>

namespace kov::wall {
namespace {

// A valid view needs a positive width and a negative height, because y points up.
bool finite_view(const WallView& v) {
  return std::isfinite(v.left) && std::isfinite(v.top) && std::isfinite(v.width) && std::isfinite(v.height) &&
         v.width > 0 && v.height < 0;
}

std::optional<WallView> checked(const WallView& v) {
  if (!finite_view(v)) return std::nullopt;
  return v;
}

// A view of width w and height h (h negative) centred on (cx, cy).
WallView centred(double cx, double cy, double w, double h) { return {cx - w / 2, cy - h / 2, w, h}; }

}  // namespace

DrawingExtent drawing_extent(bool sketch_only, double f, double depth, double civil_defence_sum) {
  DrawingExtent e;
  // One diagram row is the depth in mm plus 5000; a 4 m basement gives 9000.
  const double one_row = 1000 * depth + 5000;
  if (sketch_only) {
    e.right = 6000 * f + 2500;
    e.bottom = -one_row;
  } else {
    // With f = 1 the full drawing reaches 39500 to the right and -27000 (three rows) or -36000
    // (four rows) at the bottom.
    e.right = (6000 * f + 4000) * 4 - 500;
    e.bottom = -one_row * (std::fabs(civil_defence_sum) > 10 ? 4 : 3);
  }
  return e;
}

std::optional<WallView> fit_view(const DrawingExtent& e, const CanvasTwips& canvas) {
  if (!canvas.has_room()) return std::nullopt;
  const double span = e.right - e.left;
  const double depth = std::fabs(e.bottom - e.top);
  double w = 0, h = 0;
  // The cross products compare aspect ratios without dividing: a 40000 x 27000 extent on an 8000 x
  // 6000 canvas is width-governed and gives a 48000 x 36000 view.
  if (span * canvas.height > depth * canvas.width) {
    w = 1.2 * span;
    h = 1.2 * span * canvas.height / canvas.width;
  } else {
    h = 1.2 * depth;
    w = 1.2 * depth * canvas.width / canvas.height;
  }
  return checked(centred((e.left + e.right) / 2, (e.top + e.bottom) / 2, w, -h));
}

std::optional<WallView> zoom_in(const WallView& v) {
  // Written with ! so that a NaN width is refused as well.
  if (!(v.width > 500)) return std::nullopt;
  return checked(centred(v.left + v.width / 2, v.top + v.height / 2, v.width / 2, v.height / 2));
}

std::optional<WallView> zoom_out(const WallView& v) {
  if (!(v.width < 1e7)) return std::nullopt;
  return checked(centred(v.left + v.width / 2, v.top + v.height / 2, v.width * 2, v.height * 2));
}

std::optional<WallView> window_zoom(double x1, double y1, double x2, double y2, const CanvasTwips& canvas) {
  if (!canvas.has_room()) return std::nullopt;
  // A degenerate pick still gets an area, grown from the first corner.
  if (std::fabs(x2 - x1) < 100) x2 = x1 + 100;
  if (std::fabs(y2 - y1) < 100) y2 = y1 + 100;
  const double dx = std::fabs(x1 - x2);
  const double dy = std::fabs(y1 - y2);
  double w = 0, h = 0;
  // When the picked rectangle is taller than the canvas's shape, its height governs and the width
  // follows from the canvas.
  if (dx * canvas.height < dy * canvas.width) {
    h = dy;
    w = dy * canvas.width / canvas.height;
  } else {
    w = dx;
    h = dx * canvas.height / canvas.width;
  }
  return checked(centred((x1 + x2) / 2, (y1 + y2) / 2, w, -h));
}

std::optional<DrawingPoint> to_drawing(const WallView& v, const CanvasTwips& canvas, double x_twips,
                                       double y_twips) {
  if (!canvas.has_room() || !finite_view(v)) return std::nullopt;
  // Because v.height is negative, y in drawing units falls as y_twips grows downward.
  DrawingPoint p{v.left + x_twips * v.width / canvas.width, v.top + y_twips * v.height / canvas.height};
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
  return p;
}

RubberBand rubber_band(double x1, double y1, double x, double y) {
  RubberBand b;
  b.left = std::min(x, x1);
  // A side of zero length becomes 1 so the band is never drawn empty.
  b.width = x == x1 ? 1 : std::fabs(x - x1);
  b.top = std::max(y, y1);
  b.height = y == y1 ? 1 : std::fabs(y - y1);
  return b;
}

}  // namespace kov::wall
