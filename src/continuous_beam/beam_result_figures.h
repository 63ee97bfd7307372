// The result figures of the continuous-beam sheet: the moment, shear and
// axial-force envelopes and the reinforcement figure of one result group.
//
// Envelope figure, span by span:
//   - the beam axis (thick straight line, or a thin chord under the arc drawn
//     in 30 thick segments);
//   - both envelope curves as ordinates from the axis at 31 sections, with an
//     ordinate line at every section: on a straight span section 1 at the
//     start joint, 2 .. 30 in 28 equal steps between the support faces (half
//     the support widths inside the joints), 31 at the end joint; on an arch
//     30 equal angular steps, the ordinates radial (outward positive);
//   - signs: moments reversed (hogging on the left normal, above a span drawn
//     left to right; sagging on the tension side below), shear and axial
//     force positive on the left normal; a rise of the other sign (crown to
//     the right of the chord) negates them, so the shapes stand on the same
//     side of the beam;
//   - ordinate scale 3000 Fig_Scale / Max (kN*m or kN), so the sheet's
//     largest value is drawn 3000 Fig_Scale long; on an arch at most
//     2R / (3 Max), so no ordinate exceeds two thirds of the radius;
//   - six labels "##0.0": above and below at the start joint (L1, L2), at
//     mid-span (L3, L4) and at the end joint (L5, L6).
// Reinforcement figure, span by span: the axis (an arch in 15 segments) and
// three lines of the group's steel texts joined by "-": top steel at the left
// support, mid-span and right support above the axis; bottom steel below it;
// stirrups at the four shear sections under that.
//
// Contents are drawn only when the results' maxima Max_M, Max_V and Max_N
// are positive and finite (the scale divides by them); otherwise a result
// figure keeps its frame and title alone.
#pragma once

#include <array>
#include <string>

#include "continuous_beam/beam_results.h"
#include "continuous_beam/beam_sheet_pen.h"

namespace kov::continuous_beam {

enum class ResultKind { Moment = 1, Shear = 2, Axial = 3, Reinforcement = 4 };

// Whether the results can be drawn: Max_M, Max_V and Max_N positive and finite.
bool results_drawable(const BeamResults& r);

// Ordinate scale of an envelope figure on span i (drawing mm per kN*m or kN).
float ordinate_scale(ResultKind kind, const ContinuousBeamModel& m, const BeamResults& r, int i);

// Label texts L1 .. L6 of span i of an envelope figure; empty where nothing
// is written.
std::array<std::string, 6> envelope_labels(ResultKind kind, DesignGroup g, const ContinuousBeamModel& m,
                                           const BeamResults& r, int i);

// The three lines of span i of the reinforcement figure: top, bottom, stirrups.
std::array<std::string, 3> reinforcement_lines(const Beam_Section_Result& s);

// The content of one result figure whose origin (the first joint) is `o`.
void draw_result_figure(SheetPen& pen, const ContinuousBeamModel& m, const BeamResults& r,
                        DesignGroup g, ResultKind kind, SheetPoint o);

}  // namespace kov::continuous_beam
