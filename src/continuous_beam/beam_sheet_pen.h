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
#include "continuous_beam/beam_sheet_labels.h"

namespace kov::continuous_beam {

// The kinds of label groups kept between redraws.
enum class LabelGroup { LoadLines = 1, EnvelopeValues = 2, ReinforcementLines = 3 };

class SheetPen {
 public:
  // With `labels`, groups of labels are kept there between redraws (see
  // labels() below).
  SheetPen(DrawingSurface& s, const SheetProfile& p, const ContinuousBeamModel& m,
           SheetLabelCache* labels = nullptr)
      : s_(s), p_(p), m_(m), cache_(labels) {}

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

  // The start of a label group's key: what every label of the pen reads
  // (text height, width factor and stroke device) and the group's kind.
  LabelKey label_key(LabelGroup kind) const;
  // A group of labels written by `write(pen)` with nothing but the label
  // calls above, made only of the values in `key`: drawn again from the
  // strokes kept under the same key, or written, recorded and kept.
  template <class Write>
  void labels(const LabelKey& key, Write&& write) {
    if (cache_ == nullptr) {
      write(*this);
      return;
    }
    if (cache_->replay(key, s_)) return;
    StrokeRecorder recorder(s_, cache_->spare());
    SheetPen pen(recorder, p_, m_);
    write(pen);
    cache_->keep(key, recorder);
  }

 private:
  Rgb ink(int colour) const;
  DrawingSurface& s_;
  const SheetProfile& p_;
  const ContinuousBeamModel& m_;
  SheetLabelCache* cache_ = nullptr;
};

// Left normal of a direction: (cos(theta + Pi/2), sin(theta + Pi/2)).
SheetPoint left_normal(float theta);

}  // namespace kov::continuous_beam
