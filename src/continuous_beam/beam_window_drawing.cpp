/*
 * Brings the model up to date and draws the sheet on the editor's target; draw_all first fits the
 * view, stores the extents and view window in the model and sets the target's scale, then calls
 * Draw_Figle, so both work through the model's Beam_* and View_* fields and the target's scale.
 */
#include "continuous_beam/beam_window_drawing.h"

#include <cmath>

#include "continuous_beam/beam_diagram_sheet.h"

namespace kov::continuous_beam {

void Draw_Figle(ContinuousBeamModel& m, const BeamResults* results, DrawingSurface& s, SheetLabelCache* labels) {
  // 120 twips in drawing units; a target without height keeps the last one.
  const double outer = s.outer_height_twips();
  const double scale = s.scale_height();
  if (outer > 0 && std::isfinite(outer) && std::isfinite(scale) && scale != 0) {
    // Scale height over outer height gives drawing units per twip: a scale height of -6000 over
    // 6000 twips makes Pick_Tol 120, with fabs dropping the sign of the upward y axis.
    const auto tol = static_cast<float>(std::fabs(120.0 * scale / outer));
    if (std::isfinite(tol)) m.Pick_Tol = tol;
  }
  // Joint coefficients and support widths are settled before draw_sheet reads them.
  Judge_Jiont_TF(m);
  normalise_support_widths(m);
  draw_sheet(m, results, window_profile(), s, labels);
}

bool draw_all(ContinuousBeamModel& m, const BeamResults* results, DrawingSurface& s, float W_twips,
              float H_twips, float panel_twips, SheetLabelCache* labels) {
  const std::optional<FittedView> fit = fit_view(m, W_twips, H_twips, panel_twips);
  // Returning before any store leaves the model and the scale as they were after a failed fit.
  if (!fit) return false;
  m.Beam_Xmin = fit->extents.Xmin;
  m.Beam_Xmax = fit->extents.Xmax;
  m.Beam_Ymin = fit->extents.Ymin;
  m.Beam_Ymax = fit->extents.Ymax;
  m.View_Left = fit->view.Left;
  m.View_Right = fit->view.Right;
  m.View_Top = fit->view.Top;
  m.View_Bottom = fit->view.Bottom;
  s.set_scale(fit->scale.left, fit->scale.top, fit->scale.width, fit->scale.height);
  Draw_Figle(m, results, s, labels);
  return true;
}

}  // namespace kov::continuous_beam
