// The view steps of the continuous-beam editor: zoom in, zoom out, the
// window zoom and the view it hands to the graphics print dialog.
//
// The editor's scale (WorldScale of beam_view_fit.h: left, top, width,
// height, drawing mm, height negative) spans its whole drawing area of W x H
// twips, the 1500-twip menu strip on the right included; the canvas is the
// part left of the strip, whose share of the scale width is
//   Wd = (W - 1500) x width / W.
// The steps keep the canvas centre where it is and change only the scale;
// the fitted view window (View_*) stays.  An area with no canvas (W not above
// the strip, H not positive) or a result that would not be finite changes
// nothing: the steps then return no scale.  All values are single precision.
#pragma once

#include <optional>

#include "continuous_beam/beam_view_fit.h"
#include "print/print_window.h"

namespace kov::continuous_beam {

// Zoom-out limits on the canvas width Wd (drawing mm): the main menu, the
// load menu and F5, and the graphics menu.
inline constexpr float kZoomOutLimit = 10'000'000.0f;
inline constexpr float kGraphicsZoomOutLimit = 5'000'000.0f;
// Zoom in only while the canvas shows more than this width (drawing mm).
inline constexpr float kZoomInLimit = 500.0f;

// Wd, the canvas part of the scale width.
float canvas_scale_width(const WorldScale& s, float W, float panel = kMenuPanelTwips);

// Twice the magnification about the canvas centre, only while Wd > 500.
std::optional<WorldScale> zoom_in(const WorldScale& s, float W, float H, float panel = kMenuPanelTwips);

// Half the magnification about the canvas centre, only while Wd < limit.
std::optional<WorldScale> zoom_out(const WorldScale& s, float W, float H, float limit,
                                   float panel = kMenuPanelTwips);

// A selection window (Left <= Right, Bottom <= Top) enlarged symmetrically
// to the canvas's aspect, and the scale that makes it fill the canvas.
struct WindowZoom {
  ViewWindow view;
  WorldScale scale;
};
std::optional<WindowZoom> window_zoom(const ViewWindow& selection, float W, float H,
                                      float panel = kMenuPanelTwips);

// The view the graphics menu hands to the print dialog: the canvas part of
// the scale (left, top, Wd, scale height).
print::PrintWindow canvas_print_window(const WorldScale& s, float W, float panel = kMenuPanelTwips);

}  // namespace kov::continuous_beam
