// The continuous-beam editor's drawing entries.
//
// Draw_Figle redraws the editor's drawing area in its current scale: it
// applies the window's preparatory steps to the model (the redistribution
// rule, Judge_Jiont_TF, and the support-width normalisation: an interior
// joint next to an arch, an inclined span or a change of direction loses its
// width), sets the pick tolerance Pick_Tol to 120 twips in drawing units, and
// draws the sheet in the window's colours on a cleared target.
//
// draw_all fits the view first: it stores the beam's extents and the view
// window of the current diagram mode widened to the drawing area of W x H
// twips (less the menu strip), sets the target's scale and calls Draw_Figle.
// An area with no canvas changes nothing and draws nothing.
#pragma once

#include "continuous_beam/beam_results.h"
#include "continuous_beam/beam_sheet_labels.h"
#include "continuous_beam/beam_view_fit.h"
#include "continuous_beam/continuous_beam_model.h"
#include "platform/drawing_surface.h"

namespace kov::continuous_beam {

// The result figures are drawn from `results` (frames and titles only when
// there are none).  The window passes its label cache (beam_sheet_labels.h):
// the labels whose inputs are unchanged since its last redraw are drawn from
// their kept strokes.
void Draw_Figle(ContinuousBeamModel& m, const BeamResults* results, DrawingSurface& s,
                SheetLabelCache* labels = nullptr);
inline void Draw_Figle(ContinuousBeamModel& m, DrawingSurface& s) { Draw_Figle(m, nullptr, s); }

// Returns false when the area leaves no canvas (nothing changed).
bool draw_all(ContinuousBeamModel& m, const BeamResults* results, DrawingSurface& s, float W_twips,
              float H_twips, float panel_twips = kMenuPanelTwips, SheetLabelCache* labels = nullptr);
inline bool draw_all(ContinuousBeamModel& m, DrawingSurface& s, float W_twips, float H_twips,
                     float panel_twips = kMenuPanelTwips) {
  return draw_all(m, nullptr, s, W_twips, H_twips, panel_twips);
}

}  // namespace kov::continuous_beam
