// View arithmetic of the basement wall window: which part of the drawing
// (drawing units, mm of wall height, y up) the canvas shows.
//
// The canvas is the window's drawing area, left of the 1500-twip command
// column: Wc x Hc twips.  A view is the rectangle of drawing units it shows,
// (left, top) its top-left corner, `width` > 0 and `height` < 0 (y up).
// The window keeps both directions at the same drawing units per twip.
//
// A canvas with no room (Wc or Hc not positive) or a view that would not be
// finite changes nothing: every routine below then returns no view and the
// caller keeps the one it has.
#pragma once

#include <optional>

namespace kov::wall {

struct WallView {
  double left = 0;
  double top = 0;
  double width = 1;    // drawing units, > 0
  double height = -1;  // drawing units, < 0 (y up)
};

struct CanvasTwips {
  double width = 0;   // Wc, twips
  double height = 0;  // Hc, twips
  bool has_room() const { return width > 0 && height > 0; }
};

// The drawing's extent: top 0, left -500; right and bottom as the view mode
// asks (sketch only, or the sketch with three or four rows of diagrams,
// four when the civil-defence loads sum to more than 10 kN/m^2 in
// magnitude).  f the horizontal view factor, depth the basement depth (m).
struct DrawingExtent {
  double left = -500, top = 0, right = 0, bottom = 0;
};
DrawingExtent drawing_extent(bool sketch_only, double f, double depth, double civil_defence_sum);

// Fit: the view 1.2 times the extent along the governing direction,
// centred on the drawing.
std::optional<WallView> fit_view(const DrawingExtent& e, const CanvasTwips& canvas);

// Zoom x2 about the view's centre, only while the width exceeds 500 units.
std::optional<WallView> zoom_in(const WallView& v);
// Zoom x0.5 about the centre, only while the width is below 1e7 units.
std::optional<WallView> zoom_out(const WallView& v);

// Window zoom on the rectangle picked from (x1, y1) to (x2, y2): a side
// shorter than 100 units is lengthened to 100 from the first corner; the
// view then shows the rectangle's governing side exactly, centred on it.
std::optional<WallView> window_zoom(double x1, double y1, double x2, double y2, const CanvasTwips& canvas);

// The canvas point (twips from its top-left corner) in drawing units.
struct DrawingPoint {
  double x = 0, y = 0;
};
std::optional<DrawingPoint> to_drawing(const WallView& v, const CanvasTwips& canvas, double x_twips,
                                       double y_twips);

// The rubber band between the first corner (x1, y1) and the mouse (x, y):
// left and top corner, width and height (both positive, 1 when a side has
// no length), drawing units.
struct RubberBand {
  double left = 0, top = 0, width = 0, height = 0;
};
RubberBand rubber_band(double x1, double y1, double x, double y);

// The scale-factor box accepts 0.1 .. 10 and multiplies the factor by the
// magnitude; the text-height box accepts 20 .. 2000 drawing units.
inline constexpr double kScaleFactorLow = 0.1, kScaleFactorHigh = 10;
inline constexpr double kTextHeightLow = 20, kTextHeightHigh = 2000;

}  // namespace kov::wall
