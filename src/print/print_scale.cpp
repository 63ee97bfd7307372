/*
 * Turns the dialog's settings into a scale in drawing units per paper mm, or nothing when no
 * positive finite scale results, so the caller keeps the previous one. The manual mode divides the
 * typed ratio numbers; the automatic mode fits the window into the paper left after the offsets
 * and returns the ratio texts of the limiting side.
 */
#include "print/print_scale.h"

#include <cmath>

#include "platform/number_format.h"

namespace kov::print {
namespace {

bool usable(double s) { return std::isfinite(s) && s > 0; }

}  // namespace

std::optional<PrintScale> compute_print_scale(const PrintScaleInput& in) {
  PrintScale out;
  if (!in.automatic) {
    // Written as a negation so that a NaN ratio number is refused as well.
    if (!(in.ratio_units < kRatioLimit && in.ratio_paper < kRatioLimit)) return std::nullopt;
    const double s = in.ratio_units / in.ratio_paper;
    if (!usable(s)) return std::nullopt;
    out.scale = s;
    return out;
  }
  const double usable_width = in.paper_width - in.offset_x;
  const double usable_height = in.paper_height - in.offset_y;
  // No paper left right of or below the offsets: no window fits at any scale.
  if (!(usable_width > 0 && usable_height > 0)) return std::nullopt;
  // Window 10500 x −7000 on paper 200 x 287 with offsets 10, 10: usable 190 x 277, sx ≈ 55.26, sy
  // ≈ 25.27, so sx wins and the boxes get 190 and 10500.
  const auto sx = static_cast<float>(in.window_width / usable_width);
  const auto sy = static_cast<float>(std::fabs(in.window_height / usable_height));
  if (sx >= sy) {
    if (!usable(sx)) return std::nullopt;
    out.scale = sx;
    out.ratio_paper_text = whole_number_text(usable_width);
    out.ratio_units_text = whole_number_text(in.window_width);
  } else {
    if (!usable(sy)) return std::nullopt;
    out.scale = sy;
    out.ratio_paper_text = whole_number_text(usable_height);
    out.ratio_units_text = whole_number_text(std::fabs(in.window_height));
  }
  return out;
}

}  // namespace kov::print
