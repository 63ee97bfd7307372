// Picking joints and spans of the continuous beam from a mouse click or a
// selection window, in drawing coordinates (mm, y upward).
//
// Joint 1 lies at (x0, 0): x0 = 0 in the structure diagram ("structure"), and
// x0 = Beam_Xmax - Beam_Xmin + 8000 Fig_Scale + 2000 in every other diagram
// mode, where the loaded beam is drawn.  Joint j+1 = joint j + 1000 (Lx, Ly).
// A span is treated as an arc when |Arc_f| >= 0.1 m.  Pick_Tol is the
// tolerance the last drawing set.  The first hit in index order wins, not the
// nearest.  Results are joint or span numbers, 0 for none.
#pragma once

#include <cstdint>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

struct DrawingPoint {
  double x = 0;
  double y = 0;
};

// Drawing position of joint j (1..Span_N+1).
DrawingPoint joint_position(const ContinuousBeamModel& m, int j);

// The first joint whose distance from the click is below Pick_Tol.
std::int16_t Get_Piont(const ContinuousBeamModel& m, float X, float Y);

// The first span whose chord (within about Pick_Tol, inside the span's box)
// or, for an arched span, whose arc (within Pick_Tol of the circle, inside the
// swept angle) is near the click.
std::int16_t Get_Axial(const ContinuousBeamModel& m, float X, float Y);

// 1 when joint k lies strictly inside the window (bounds in either order).
std::int16_t Windows_Piont(const ContinuousBeamModel& m, float xx1, float xx2, float yy1, float yy2,
                           int k);

// 1 when both joints of span k lie strictly inside the window; the bulge of
// an arch is not tested.
std::int16_t Windows_Axial(const ContinuousBeamModel& m, float xx1, float xx2, float yy1, float yy2,
                           int k);

}  // namespace kov::continuous_beam
