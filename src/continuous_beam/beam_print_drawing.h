// The continuous-beam sheet on paper and in the print dialog's detailed
// preview, the two drawings the graphics print dialog calls back when the
// continuous beam owns the print ("Beam").
//
// Both draw the sheet of the model's Fig_Mode exactly as the editor window
// last drew it, in the target's world coordinates (set by the dialog; the
// drawings never change them):
//   - the window's preparatory steps are not taken: Pick_Tol, the
//     redistribution coefficients and the support widths stay as the last
//     window drawing left them (the model is read only);
//   - every line, box, circle, title and label is black;
//   - the stroke font draws on device 3 (preview) or 2 (printer);
//   - the upright width label beside a pinned support between two vertical
//     spans ends level with the joint, half its length lower than on the
//     window;
//   - title sizes come from the target's own height in twips and scale
//     height (the preview box, or the printer page in its orientation).
// The preview clears its box first; the printer draws on the page the
// dialog opened, without clearing it, and neither scales nor pages the sheet.
// A target that fails while drawing (a printer whose job ended) stops the
// drawing with SheetTargetFailed, which the print dialog reports; nothing of
// the model or the results has changed.
#pragma once

#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"
#include "platform/drawing_surface.h"

namespace kov::continuous_beam {

// Detailed print preview into the dialog's picture of the paper.
void Beam_Print_Draw_pic(const ContinuousBeamModel& m, const BeamResults& r, DrawingSurface& s);

// The printed page.
void Beam_Print_All(const ContinuousBeamModel& m, const BeamResults& r, DrawingSurface& s);

}  // namespace kov::continuous_beam
