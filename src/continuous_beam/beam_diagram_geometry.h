// Geometry shared by the continuous-beam diagrams and the picking: where the
// beam is drawn in each diagram mode, the direction of a span, and the arc of
// an arched span.
//
// Sheet coordinates are millimetres, x to the right, y up; model lengths are
// metres (x 1000).  Angles in radians, with the model's single-precision Pi.
// Rises are signed: a positive rise bulges to the left of the direction from
// a span's start joint to its end joint (above a span running to the right).
#pragma once

#include <vector>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

struct SheetPoint {
  float x = 0;
  float y = 0;
};

// x of the load figure's first joint: one frame width and a 2000 gap to the
// right of the structure figure, (Beam_Xmax - Beam_Xmin) + 8000 Fig_Scale + 2000.
float load_figure_x(const ContinuousBeamModel& m);

// x of the first joint of the beam that the editor picks on: 0 in the
// structure diagram ("structure", exact), the load figure's x in every other
// mode.  Drawing and picking both place the beam here.
float beam_origin_x(const ContinuousBeamModel& m);

// Direction of a span on the sheet: atan(Ly/Lx), or +-Pi/2 (sign of Ly) when
// |Lx| < 0.0001 m.  A span running to the left gets the opposite direction.
float span_direction(const Span_Data& s);

// Direction of a span for support symbols: Pi/2 when |Lx| < 0.001 m (negated
// when `negate_downward` and Ly < 0), otherwise atan(Ly/Lx).
float support_direction(const Span_Data& s, bool negate_downward);

// The arc of an arched span as the figures draw it, from its start joint P1,
// end joint P2, rise f (mm, signed, non-zero) and direction a.
struct SheetArc {
  float R = 0;       // radius, mm
  float d = 0;       // signed offset of the centre from the chord midpoint
  SheetPoint M;      // chord midpoint
  SheetPoint A;      // crown
  SheetPoint C;      // centre
  float sweep = 0;   // signed: from P1 (negative = clockwise) to P2
  float t0 = 0;      // angle of P1 seen from C
  // Point at fraction u (0 = P1, 1 = P2) of the arc.
  SheetPoint at(float u) const;
};
SheetArc sheet_arc(SheetPoint P1, SheetPoint P2, float f_mm, float a);

// Segments of a drawn arc: |sweep| in degrees / 10, rounded half to even, at
// least 10.
int arc_segments(float sweep);

// The arc of a span as the extents sample it, between joint P1 and joint P2,
// with the span's projections Lx, Ly (m) and rise (m): counter-clockwise from
// the end where the arc starts that way (P2 for a positive rise, P1 for a
// negative one), every 10 degrees or so and at least 10 samples; that joint
// is left out and the other joint is the last sample.
std::vector<SheetPoint> extent_arc_samples(SheetPoint P1, SheetPoint P2, float Lx, float Ly,
                                           float Arc_f);

}  // namespace kov::continuous_beam
