// The eight edits of the continuous-beam editor, each on one joint or one
// span of the model.  They keep the model consistent by quiet rules: an edit
// the rules forbid changes nothing and returns false; only adding a load to a
// full span has a message.  An edit that is made marks the model as edited
// (results invalid, data modified).
//
// Joints are numbered 1..Span_N+1, spans 1..Span_N; interior joint i lies
// between span i-1 (left) and span i (right).  Lengths in m, widths in mm.
#pragma once

#include <cstdint>
#include <optional>

#include "continuous_beam/continuous_beam_model.h"
#include "design/message.h"

namespace kov::continuous_beam {

// Support type `type` (1..5) at joint i (1..Span_N+1).  A fixed support loses
// its width and hinge, a free joint its width; a link along the line of the
// beam at an interior joint (vertical link between two vertical spans,
// horizontal link between two level spans) becomes a free joint.
bool Change_Jiont_Ind(ContinuousBeamModel& m, int i, std::int16_t type);

// Redistribution mark at joint j: toggles TF_Coef between 1.0 and Jr_Factor,
// then applies the redistribution rule (Judge_Jiont_TF).
bool toggle_redistribution(ContinuousBeamModel& m, int j);

// Hinge at interior joint j: removes it, or sets it and turns a fixed support
// into a pinned one without support width.
bool toggle_hinge(ContinuousBeamModel& m, int j);

// Support width WW (mm; 0 clears it) at interior joint i.  Stored only between
// two straight spans without a hinge, both level (WW at most half of each
// span, support pinned or vertical link) or both vertical (the same with the
// signed heights, pinned or horizontal link).
bool Change_Jiont_Width(ContinuousBeamModel& m, int i, float WW);

// Values of the span dialog: projections Lx, Ly (m), rise box (m) and the
// kind of span: 0 "直(折)线梁", 1 "凸形无铰拱", 2 "凸形有铰拱",
// 3 "凹形无铰拱", 4 "凹形有铰拱".
struct SpanGeometry {
  float Lx = 8.0f;
  float Ly = 0.0f;
  float rise = 0.0f;
  std::int16_t Beam_Code = 0;
};

// New geometry of span i.  Refused when the chord is under 0.5 m or when a
// vertical span would fold back onto a vertical neighbour.  An arched or
// inclined span clears the support widths at its joints; a width over half
// the chord is cleared too.  The span's loads and supports stay.
bool Change_Beam_Length(ContinuousBeamModel& m, int i, const SpanGeometry& g);

// Section b x h (mm) of span s.
bool change_section(ContinuousBeamModel& m, int s, float b, float h);

// Appends `load` to span s's loads of `family`.  A span holds at most 20 loads
// per family: the 21st is refused with the message returned (title
// "连续梁设计", no icon) and the span keeps its 20 loads.
std::optional<design::Message> add_load(ContinuousBeamModel& m, int s, LoadFamily family,
                                        const Beam_Load& load);

// Clears span s's loads of `family` (the count becomes 0).
bool delete_loads(ContinuousBeamModel& m, int s, LoadFamily family);

}  // namespace kov::continuous_beam
