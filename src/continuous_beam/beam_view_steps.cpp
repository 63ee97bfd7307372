/*
 * Steps the editor's scale in and out about the canvas centre and builds the scale for a selected
 * window, all by arithmetic on a WorldScale and the area size. Every step first checks that the
 * area has a canvas and finally passes its result through finite_or_none, so the caller gets
 * either a usable scale or nothing. The zoom limits are tested on Wd, the canvas part of the scale
 * width.
 */
#include "continuous_beam/beam_view_steps.h"

#include <cmath>

namespace kov::continuous_beam {
namespace {

// Requiring finite W and H matters because an infinite W would pass W - panel > 0.
bool has_canvas(float W, float H, float panel) { return W - panel > 0 && H > 0 && std::isfinite(W) && std::isfinite(H); }

std::optional<WorldScale> finite_or_none(const WorldScale& s) {
  if (!std::isfinite(s.left) || !std::isfinite(s.top) || !std::isfinite(s.width) || !std::isfinite(s.height) ||
      s.width == 0 || s.height == 0) {
    return std::nullopt;
  }
  return s;
}

}  // namespace

// Example: W 9000 twips and width 9000 mm give Wd = 7500 x 9000 / 9000 = 7500 mm.
float canvas_scale_width(const WorldScale& s, float W, float panel) { return (W - panel) * s.width / W; }

std::optional<WorldScale> zoom_in(const WorldScale& s, float W, float H, float panel) {
  if (!has_canvas(W, H, panel)) return std::nullopt;
  const float Wd = canvas_scale_width(s, W, panel);
  if (!(Wd > kZoomInLimit)) return std::nullopt;
  WorldScale z;
  // Wd is halved and converted back to the whole area; left moves by Wd / 4, so the centre stays:
  // the old centre left + Wd / 2 equals the new left + Wd / 4 plus half of Wd / 2.
  z.width = (Wd / 2) * W / (W - panel);
  z.left = s.left + Wd / 4;
  z.height = s.height / 2;
  // The height is negative, so adding a quarter of it moves top down, keeping the vertical centre.
  z.top = s.top + s.height / 4;
  return finite_or_none(z);
}

std::optional<WorldScale> zoom_out(const WorldScale& s, float W, float H, float limit, float panel) {
  if (!has_canvas(W, H, panel)) return std::nullopt;
  const float Wd = canvas_scale_width(s, W, panel);
  // Negated so a NaN Wd refuses the step; the limit is tested before doubling, so the new Wd may
  // reach almost twice the limit.
  if (!(Wd < limit)) return std::nullopt;
  WorldScale z;
  z.width = 2 * Wd * W / (W - panel);
  // Keeps the centre: left - Wd / 2 + Wd equals left + Wd / 2.
  z.left = s.left - Wd / 2;
  z.height = 2 * s.height;
  z.top = s.top - s.height / 2;
  return finite_or_none(z);
}

std::optional<WindowZoom> window_zoom(const ViewWindow& selection, float W, float H, float panel) {
  if (!has_canvas(W, H, panel)) return std::nullopt;
  ViewWindow v = selection;
  const float canvas_aspect = H / (W - panel);
  const float dx = v.Right - v.Left;
  const float dy = v.Top - v.Bottom;
  // A selection with no width or height, or a NaN side, gives no zoom.
  if (!(dx > 0) || !(dy > 0)) return std::nullopt;
  // Aspects are compared as height over width: a 7500 x 6000 twip canvas (0.8) and a 1000 x 400
  // selection (0.4) make the height 1000 x 6000 / 7500 = 800.
  if (canvas_aspect > dy / dx) {
    // The canvas is the taller: the width stays, the height grows about its middle.
    const float height = dx * H / (W - panel);
    const float middle = (v.Top + v.Bottom) / 2;
    v.Bottom = middle - height / 2;
    v.Top = middle + height / 2;
  } else {
    const float width = dy * (W - panel) / H;
    const float middle = (v.Left + v.Right) / 2;
    v.Left = middle - width / 2;
    v.Right = middle + width / 2;
  }
  WorldScale s;
  s.left = v.Left;
  s.top = v.Top;
  s.height = v.Bottom - v.Top;
  s.width = (v.Right - v.Left) * W / (W - panel);
  const auto checked = finite_or_none(s);
  if (!checked) return std::nullopt;
  return WindowZoom{v, *checked};
}

print::PrintWindow canvas_print_window(const WorldScale& s, float W, float panel) {
  // Only the width is cut to the canvas share; the height stays the negative scale height.
  return {s.left, s.top, canvas_scale_width(s, W, panel), s.height};
}

}  // namespace kov::continuous_beam
