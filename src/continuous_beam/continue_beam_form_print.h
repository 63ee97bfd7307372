// The continuous-beam editor as the print owner "Beam" of the graphics print
// dialog.
//
// While this object lives, the dialog finds the continuous beam under
// Print_Owner "Beam": its detailed preview draws Beam_Print_Draw_pic and its
// print button Beam_Print_All, both over the model and results the editor
// keeps (read only).  The user may pick a print window on the drawing.
//
// The editor window supplies what only it knows, as callbacks: its outer
// size in twips (the detailed preview takes it), and what it does when the
// dialog hides itself for a window pick (show its pick pointer; the pick
// itself runs in the editor's mouse handlers while Mouse_Mode is "Print").
// The editor opens the dialog with open() over its current view and, at the
// second corner of a picked window, calls window_picked().
#pragma once

#include <functional>

#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"
#include "print/print_form.h"
#include "print/print_window.h"
#include "ui/print_owners.h"

namespace kov::ui {
class AppContext;
}

namespace kov::continuous_beam {

struct BeamPrintWindow {
  // Outer width and height of the editor window, twips.
  std::function<ui::WindowSize()> outer_size_twips;
  // The dialog hid itself for a window pick (Mouse_Mode "Print", first
  // corner next).  May be empty.
  std::function<void()> window_pick;
};

class BeamPrintOwner : public ui::PrintOwner {
 public:
  BeamPrintOwner(ui::AppContext& app, const ContinuousBeamModel& model, const BeamResults& results,
                 BeamPrintWindow window);
  ~BeamPrintOwner() override;
  BeamPrintOwner(const BeamPrintOwner&) = delete;
  BeamPrintOwner& operator=(const BeamPrintOwner&) = delete;

  // Hands the view (drawing units, y up) to the dialog as the whole view and
  // the print window, arms the print pick (Mouse_Mode "Print", step 1) and
  // shows the dialog; returns when it closed or hid itself for a pick.
  void open(const print::PrintWindow& view);
  // Second corner of a picked print window: the window becomes the print
  // window and the dialog comes back with its settings.
  void window_picked(float x1, float y1, float x2, float y2);
  // The dialog while it is hidden for a window pick, else nullptr.
  print::print_form* dialog() const { return host_.form(); }

  void draw_preview(ui::PrintCanvas& canvas) override;
  void draw_print(ui::PrintCanvas& canvas) override;
  ui::WindowSize outer_size_twips() const override;
  bool allows_window_pick() const override { return true; }

 private:
  void show_dialog();

  ui::AppContext& app_;
  const ContinuousBeamModel& model_;
  const BeamResults& results_;
  BeamPrintWindow window_;
  print::PrintDialogHost host_;
  ui::PrintOwnerRegistration registration_;
};

}  // namespace kov::continuous_beam
