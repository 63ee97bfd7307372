// The continuous-beam editor's editing state and its mouse handling: the
// armed operation (Mouse_Mode, Mouse_Step, shared with the load palette and
// the print dialog), the selection-window flag Win_Select, the values stored
// when an operation was armed, and the two mouse handlers that carry the
// armed operation out on the model.
//
// The handlers take the pressed button and the mouse position in drawing
// units (mm, y up) and reach the window only through BeamEditorHost, so they
// run without a window.
//
// A left click on a joint or span applies the armed edit there (joints:
// "Change_Jiont", "Change_TF", "Change_Ind", "Change_JW"; spans:
// "Change_Length", "Change_BH", "Load_*", "Delete_*"); a press on empty space
// opens a selection window whose next left click closes it and applies the
// edit to everything strictly inside (joints ascending, spans descending).
// "Edit_Load_*" opens the span load list of the clicked span; "Draw_Windows"
// zooms to a window and disarms; "Print" picks a print window and reopens
// the print dialog.  The right button cancels every mode but "Print".
//
// Every applied edit - a click that picked, a finished window in an edit
// mode, a span load list left by Return - invalidates the results
// (Ready_Flag 0), marks the data modified (Cal_State 0) and disables the
// result-file item, so no result file is written for an older model.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "continuous_beam/beam_edits.h"
#include "continuous_beam/beam_view_fit.h"
#include "continuous_beam/continuous_beam_model.h"
#include "design/message.h"
#include "design/shared_values.h"

namespace kov::continuous_beam {

// Buttons as the original toolkit numbers them.
enum class MouseButton : std::uint8_t { Left = 1, Right = 2, Middle = 4 };

// Pointer shapes of the canvas: the standard arrow, the cross-hair and the
// editor's pick cursor (a hollow square).
enum class EditorCursor : std::uint8_t { Arrow, Cross, Pick };

// The rubber band (drawing units): top-left corner, width and height (both
// positive, the height measured downward), dotted when dragged leftward.
struct RubberBand {
  bool visible = false;
  float left = 0, top = 0, width = 0, height = 0;
  bool dotted = false;
  friend bool operator==(const RubberBand&, const RubberBand&) = default;
};

// What the mouse handling needs of its window.
class BeamEditorHost {
 public:
  virtual ~BeamEditorHost() = default;
  // Redraw in the current scale (Draw_Figle; sets Pick_Tol).
  virtual void Draw_Figle() = 0;
  virtual void message(const design::Message& m) = 0;
  // Shows the span load list of `span` (family from Mouse_Mode) modal;
  // true when it was left by Return (the span's loads were written back).
  virtual bool span_load_list(int span) = 0;
  // Recomputes the print scale for the new print window, then shows the
  // print dialog modal.
  virtual void print_dialog_for_window() = 0;
  virtual void band(const RubberBand& b) = 0;
  virtual void cursor(EditorCursor c) = 0;
  // Disables the result-file item "保存结果文件[&R]".
  virtual void disable_result_item() = 0;
  // The drawing area (W twips including the menu strip, H twips) and the
  // window's drawing scale.
  virtual float area_width_twips() const = 0;
  virtual float area_height_twips() const = 0;
  virtual void set_scale(const WorldScale& s) = 0;
};

// Mode families.
bool is_joint_mode(std::string_view mode);       // Change_Jiont, Change_TF, Change_Ind, Change_JW
bool is_span_mode(std::string_view mode);        // Change_Length, Change_BH, Load_*, Delete_*
bool is_span_list_mode(std::string_view mode);   // Edit_Load_*
bool is_edit_mode(std::string_view mode);        // joint, span or span-list mode

class BeamEditor {
 public:
  BeamEditor(ContinuousBeamModel& model, SharedValues& shared, BeamEditorHost& host)
      : m_(model), shared_(shared), host_(host) {}

  // The handlers.
  void Form_MouseDown(MouseButton button, float X, float Y);
  void Form_MouseMove(float X, float Y);

  // Arms an operation: Mouse_Mode := mode, Mouse_Step := 1.
  void arm(std::string_view mode);
  // What every menu click does first: nothing armed, step and Win_Select 0.
  void disarm();
  // Esc: disarm, the default pointer, the band hidden at once.
  void cancel();

  // The geometry the span dialog gave for "Change_Length".
  SpanGeometry Edit_Geometry;
  // The span whose loads the span load list edits.
  std::int16_t Edit_Span_I = 1;
  std::int16_t Win_Select = 0;

  const std::string& Mouse_Mode() const { return shared_.Mouse_Mode; }
  std::int16_t Mouse_Step() const { return shared_.Mouse_Step; }

 private:
  bool click(float X, float Y);  // true when the press ended here
  void apply_joint(int j);
  // False when a full span refused the load (the message was shown).
  bool apply_span(int s);
  void apply_window();
  void window_zoom();
  void print_window(float X, float Y);
  void click_tail();
  void window_tail();
  void edited();
  void hide_band();

  ContinuousBeamModel& m_;
  SharedValues& shared_;
  BeamEditorHost& host_;
};

}  // namespace kov::continuous_beam
