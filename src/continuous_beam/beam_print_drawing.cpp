/*
 * Draws the sheet with the preview or printer profile; only the printed page also calls
 * check_target on the surface once draw_sheet returns.
 */
#include "continuous_beam/beam_print_drawing.h"

#include "continuous_beam/beam_diagram_sheet.h"

namespace kov::continuous_beam {

void Beam_Print_Draw_pic(const ContinuousBeamModel& m, const BeamResults& r, DrawingSurface& s) {
  draw_sheet(m, &r, preview_profile(), s);
}

void Beam_Print_All(const ContinuousBeamModel& m, const BeamResults& r, DrawingSurface& s) {
  draw_sheet(m, &r, printer_profile(), s);
  check_target(s);
}

}  // namespace kov::continuous_beam
