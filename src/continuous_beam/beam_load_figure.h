// The load figure of the continuous-beam sheet: the beam line and joints of
// the structure figure, and every load of every span written as one line of
// data beside the span (no arrows or load shapes).
//
// A data line reads (j)(code)(flag)a,b,P1,P2: the load's number in its
// family's list of the span, its code 1..7, its coordinate flag (0 global,
// 1 local), a and b as fractions of the span ("##0.00") and the values P1,
// P2 ("##0.0") in kN/m, kN or kN*m by code.  The lines start one fifth along
// the chord from the span's start joint and run along the span: dead loads
// stacked on the left-normal side (above a span drawn left to right), live
// loads on the other side, civil-defence loads below the live loads after a
// further gap.
#pragma once

#include <string>

#include "continuous_beam/beam_sheet_pen.h"

namespace kov::continuous_beam {

// Data line of load number j (1-based) of a family's list.
std::string load_data_line(int j, const Beam_Load& l);

// Offsets (drawing mm along the left normal) of the data lines of span i:
// dead load j at +((j - 1) Text_Height + 100) x 1.2, live load j at
// -(j Text_Height + 200) x 1.2, civil-defence load j at
// -((live count + j) Text_Height + 500) x 1.2.
float dead_load_offset(float text_height, int j);
float live_load_offset(float text_height, int j);
float ren_load_offset(float text_height, int live_count, int j);

// The data lines of span i (1..Span_N) from P1 to P2.
void draw_load_labels(SheetPen& pen, const ContinuousBeamModel& m, int i, SheetPoint P1,
                      SheetPoint P2);
// Everything the data lines of span i are made from (the pen's text size and
// device, the span's direction and ends, its three load lists), the key under
// which the window keeps them between redraws.
LabelKey load_lines_key(const SheetPen& pen, const ContinuousBeamModel& m, int i, SheetPoint P1, SheetPoint P2);

// The whole load figure's content (spans, data lines, joints).
void draw_load_figure(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint origin);

}  // namespace kov::continuous_beam
