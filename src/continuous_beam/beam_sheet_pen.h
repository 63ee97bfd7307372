// Drawing helpers of the continuous-beam sheet: primitives in the profile's
// ink by colour number (1..4), and stroke-font labels placed by the sheet's
// phrases.  A label "centred on P along theta with offset o" starts at
// P - (Text_Height x len x Text_Ratio / 2)(cos theta, sin theta) + o n(theta),
// with n(theta) the left normal and len the number of characters; "starting
// at P" starts at P + o n(theta); "ending at P" starts at
// P - (Text_Height x len x Text_Ratio)(cos theta, sin theta) + o n(theta).
#pragma once

#include <string_view>

#include "continuous_beam/beam_diagram_geometry.h"
#include "continuous_beam/beam_diagram_sheet.h"

namespace kov::continuous_beam {

class SheetPen {
 public:
  SheetPen(DrawingSurface& s, const SheetProfile& p, const ContinuousBeamModel& m)
      : s_(s), p_(p), m_(m) {}

  DrawingSurface& surface() { return s_; }
  const SheetProfile& profile() const { return p_; }

  void width(int pixels) { s_.set_pen_width(pixels); }
  void line(int colour, SheetPoint a, SheetPoint b);
  void box(int colour, SheetPoint a, SheetPoint b);
  // A box filled with its own outline colour.
  void filled_box(int colour, SheetPoint a, SheetPoint b);
  void circle(int colour, SheetPoint c, float r);
  // A circle filled black (palette colour 0), outlined in `colour`.
  void black_disc(int colour, SheetPoint c, float r);

  // Stroke-font label starting at `start`, at `angle`.
  void label(SheetPoint start, float angle, std::string_view text);
  void label_centred(SheetPoint p, float theta, float offset, std::string_view text);
  void label_starting(SheetPoint p, float theta, float offset, std::string_view text);
  // A label "ending at P": it starts its nominal length before P.
  void label_ending(SheetPoint p, float theta, float offset, std::string_view text);
  // Nominal length of a label: Text_Height x len x Text_Ratio, len the
  // number of characters (a Chinese character counts one, though the stroke
  // font draws nothing for it).
  float label_length(std::string_view text) const;

 private:
  Rgb ink(int colour) const;
  DrawingSurface& s_;
  const SheetProfile& p_;
  const ContinuousBeamModel& m_;
};

// Left normal of a direction: (cos(theta + Pi/2), sin(theta + Pi/2)).
SheetPoint left_normal(float theta);

}  // namespace kov::continuous_beam
