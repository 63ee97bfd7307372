// The structure figure of the continuous-beam sheet, and the beam line and
// joints that the load figure draws the same way.
//
// Sizes are sheet millimetres, fixed whatever the beam's size: support
// triangles of side 350 with their apex at the joint, fixed-support bars 700
// long, link symbols 600 long, support-width blocks 600 deep (or wide, beside
// the joint), hinge circles of radius 150, redistribution circles of radius
// 350, dimension dots of radius 50.  Labels are stroke-font texts of height
// Text_Height.  Span dimensions are whole millimetres, rounded to the nearest.
#pragma once

#include "continuous_beam/beam_sheet_pen.h"

namespace kov::continuous_beam {

// Beam line of one span from P1 to P2: a thick straight axis, or a thin chord
// under a thick arc (about one segment per 10 degrees, at least 10), with a
// black crown disc when the arch has a crown hinge.
void draw_beam_line(SheetPen& pen, const Span_Data& s, SheetPoint P1, SheetPoint P2);

// Rise mark, section label and span dimensions of span i (1..Span_N) from P1
// to P2, in a figure whose origin is `origin`.
void draw_structure_annotations(SheetPen& pen, const ContinuousBeamModel& m, int i, SheetPoint P1,
                                SheetPoint P2, SheetPoint origin);

// Joints 1..Span_N+1 from `origin`: redistribution circles, support symbols
// or support-width blocks, hinges.
void draw_joints(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint origin);

// The whole structure figure's content (spans, annotations, joints).
void draw_structure_figure(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint origin);

// Text of a whole number of millimetres, rounded to the nearest: 16.05 m
// gives "16050".
std::string millimetre_text(float metres);

}  // namespace kov::continuous_beam
