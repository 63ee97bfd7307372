/*
 * Wires the beam editor into the print dialog through a PrintOwner subclass that registers itself
 * under kOwnerBeam when it is built. The registration member is declared last, so it is set up
 * after the dialog host and destroyed before it. open and window_picked both update the shared
 * mouse state and print window before show_dialog, and the drawing overrides render the kept model
 * and results onto the surface the dialog's canvas carries.
 */
#include "continuous_beam/continue_beam_form_print.h"

#include <utility>

#include "continuous_beam/beam_print_drawing.h"
#include "ui/app_context.h"

namespace kov::continuous_beam {

BeamPrintOwner::BeamPrintOwner(ui::AppContext& app, const ContinuousBeamModel& model,
                               const BeamResults& results, BeamPrintWindow window)
    : app_(app),
      model_(model),
      results_(results),
      window_(std::move(window)),
      host_(app),
      registration_(app.print_owners(), print::kOwnerBeam, *this) {}

BeamPrintOwner::~BeamPrintOwner() = default;

void BeamPrintOwner::open(const print::PrintWindow& view) {
  SharedValues& shared = app_.shared();
  // Mouse_Step 1 makes the first corner of a print-window pick the next click.
  shared.Mouse_Mode = "Print";
  shared.Mouse_Step = 1;
  print::hand_off_whole_view(shared.print, print::kOwnerBeam, view);
  show_dialog();
}

void BeamPrintOwner::window_picked(float x1, float y1, float x2, float y2) {
  SharedValues& shared = app_.shared();
  shared.Mouse_Step = 1;
  print::set_print_window(shared.print, print::picked_print_window(x1, y1, x2, y2));
  // The picked window is stored first, so Get_Print_Scale runs after it is in place.
  host_.Get_Print_Scale();
  show_dialog();
}

void BeamPrintOwner::show_dialog() {
  host_.show();
  // The pick callback runs only when a dialog exists, has hidden itself for a pick, and the editor
  // supplied a callback; an empty window_pick is skipped.
  if (host_.form() != nullptr && host_.form()->hidden_for_pick() && window_.window_pick) {
    window_.window_pick();
  }
}

void BeamPrintOwner::draw_preview(ui::PrintCanvas& canvas) {
  Beam_Print_Draw_pic(model_, results_, canvas.surface);
}

void BeamPrintOwner::draw_print(ui::PrintCanvas& canvas) {
  Beam_Print_All(model_, results_, canvas.surface);
}

ui::WindowSize BeamPrintOwner::outer_size_twips() const {
  // Without the editor's size the preview keeps the dialog's own.
  if (!window_.outer_size_twips) {
    return {print::print_form::kDesignedWidth, print::print_form::kDesignedHeight};
  }
  return window_.outer_size_twips();
}

}  // namespace kov::continuous_beam
