/*
 * Carries the armed editor operation out on mouse input. Form_MouseDown dispatches by Mouse_Mode
 * and Mouse_Step: step 1 is first tried as a click on a joint or span, a miss opens a selection
 * window at step 2, and the next left press closes it and applies the edit to what lies inside.
 * The print and span-load-list modes take their own paths. Form_MouseMove only shows the cursor
 * and the rubber band. The tails redraw, return to step 1 and, when the model changed, disable the
 * result-file item.
 */
#include "continuous_beam/beam_mouse_modes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "continuous_beam/beam_picking.h"
#include "continuous_beam/beam_view_steps.h"
#include "print/print_window.h"

namespace kov::continuous_beam {
namespace {

// Shortest side of a selection or print window, drawing units.
constexpr float kShortestSide = 10.0f;

bool one_of(std::string_view mode, std::initializer_list<std::string_view> modes) {
  return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Null for any mode outside the three load families; callers dereference the result only for modes
// already known to carry one.
std::optional<LoadFamily> family_of(std::string_view mode) {
  if (mode == "Load_Dead" || mode == "Delete_Dead" || mode == "Edit_Load_Dead") return LoadFamily::Dead;
  if (mode == "Load_Live" || mode == "Delete_Live" || mode == "Edit_Load_Live") return LoadFamily::Live;
  if (mode == "Load_Ren" || mode == "Delete_Ren" || mode == "Edit_Load_Ren") return LoadFamily::Ren;
  return std::nullopt;
}

bool is_load_mode(std::string_view mode) { return one_of(mode, {"Load_Dead", "Load_Live", "Load_Ren"}); }
// Hinges and support widths exist only at interior joints 2..Span_N, both on a click and in a
// window.
bool is_interior_only(std::string_view mode) { return mode == "Change_Ind" || mode == "Change_JW"; }

}  // namespace

bool is_joint_mode(std::string_view mode) {
  return one_of(mode, {"Change_Jiont", "Change_TF", "Change_Ind", "Change_JW"});
}

bool is_span_mode(std::string_view mode) {
  return one_of(mode, {"Change_Length", "Change_BH", "Load_Dead", "Load_Live", "Load_Ren", "Delete_Dead",
                       "Delete_Live", "Delete_Ren"});
}

bool is_span_list_mode(std::string_view mode) {
  return one_of(mode, {"Edit_Load_Dead", "Edit_Load_Live", "Edit_Load_Ren"});
}

bool is_edit_mode(std::string_view mode) {
  return is_joint_mode(mode) || is_span_mode(mode) || is_span_list_mode(mode);
}

void BeamEditor::arm(std::string_view mode) {
  shared_.Mouse_Mode = std::string(mode);
  shared_.Mouse_Step = 1;
}

void BeamEditor::disarm() {
  shared_.Mouse_Mode.clear();
  shared_.Mouse_Step = 0;
  // Win_Select goes to 0 too, so a half-closed window cannot survive a new menu choice.
  Win_Select = 0;
}

void BeamEditor::cancel() {
  disarm();
  host_.cursor(EditorCursor::Arrow);
  hide_band();
}

void BeamEditor::hide_band() { host_.band(RubberBand{}); }

// The tails that follow disable the result-file item.
void BeamEditor::edited() { mark_edited(m_); }

// Always disables the result-file item, since it follows only edits that were made.
void BeamEditor::click_tail() {
  shared_.Mouse_Step = 1;
  host_.Draw_Figle();
  host_.disable_result_item();
}

void BeamEditor::window_tail() {
  host_.Draw_Figle();
  shared_.Mouse_Step = 1;
  Win_Select = 0;
  hide_band();
  // An abandoned window with valid results leaves the result-file item enabled.
  if (m_.Ready_Flag == 0) host_.disable_result_item();
}

void BeamEditor::apply_joint(int j) {
  const std::string& mode = shared_.Mouse_Mode;
  if (mode == "Change_Jiont") {
    Change_Jiont_Ind(m_, j, m_.Edit_Support_Type);
  } else if (mode == "Change_TF") {
    toggle_redistribution(m_, j);
  } else if (mode == "Change_Ind") {
    if (j >= 2 && j <= m_.Span_N) toggle_hinge(m_, j);
  } else if (mode == "Change_JW") {
    if (j >= 2 && j <= m_.Span_N) Change_Jiont_Width(m_, j, m_.Edit_Width);
  }
}

bool BeamEditor::apply_span(int s) {
  const std::string& mode = shared_.Mouse_Mode;
  if (mode == "Change_Length") {
    Change_Beam_Length(m_, s, Edit_Geometry);
  } else if (mode == "Change_BH") {
    change_section(m_, s, m_.Edit_Width, m_.Edit_Height);
  } else if (is_load_mode(mode)) {
    if (auto refusal = add_load(m_, s, *family_of(mode), m_.Cur_Load)) {
      host_.message(*refusal);
      return false;
    }
  } else if (const auto family = family_of(mode)) {
    delete_loads(m_, s, *family);
  }
  return true;
}

// Step 5: a left click at step 1 on a joint or span (or, in the span-load-list
// modes, at any step).  True when the press ended here.
bool BeamEditor::click(float X, float Y) {
  const std::string mode = shared_.Mouse_Mode;
  if (is_span_list_mode(mode)) {
    const std::int16_t s = Get_Axial(m_, X, Y);
    if (s == 0) return true;  // empty space: nothing at all
    Edit_Span_I = s;
    // The model is marked edited only when the list was left by Return; the tail follows either
    // way.
    if (host_.span_load_list(s)) edited();
    click_tail();
    return true;
  }
  if (is_joint_mode(mode)) {
    const std::int16_t j = Get_Piont(m_, X, Y);
    // False lets Form_MouseDown open a selection window at this point instead.
    if (j == 0) return false;
    apply_joint(j);
    // After every Change_TF click the redistribution rule runs once more over the whole model.
    if (mode == "Change_TF") Judge_Jiont_TF(m_);
    edited();
    click_tail();
    return true;
  }
  if (is_span_mode(mode)) {
    const std::int16_t s = Get_Axial(m_, X, Y);
    if (s == 0) return false;
    // True keeps a selection window from opening on the refused click.
    if (!apply_span(s)) return true;  // a full span: no tail, no redraw, still armed
    edited();
    click_tail();
    return true;
  }
  return false;
}

void BeamEditor::apply_window() {
  const std::string mode = shared_.Mouse_Mode;
  // The corners were already ordered and widened by Form_MouseDown, so x1 <= x2 and y1 <= y2.
  const float x1 = m_.View_Left, x2 = m_.View_Right, y1 = m_.View_Bottom, y2 = m_.View_Top;
  if (mode == "Draw_Windows") {
    window_zoom();
    return;
  }
  if (is_joint_mode(mode)) {
    const bool interior = is_interior_only(mode);
    const int first = interior ? 2 : 1;
    const int last = interior ? m_.Span_N : m_.Span_N + 1;
    for (int j = first; j <= last; ++j) {
      if (Windows_Piont(m_, x1, x2, y1, y2, j) != 0) apply_joint(j);
    }
    if (mode == "Change_TF") Judge_Jiont_TF(m_);
    edited();
  } else if (is_span_mode(mode)) {
    // Spans go from last to first; joints above go first to last.
    for (int s = m_.Span_N; s >= 1; --s) {
      if (Windows_Axial(m_, x1, x2, y1, y2, s) != 0) apply_span(s);
    }
    // The model is marked edited even when the window caught nothing.
    edited();
  }
  window_tail();
}

// Step 10: the selection fills the canvas; the mode is spent.
void BeamEditor::window_zoom() {
  shared_.Mouse_Step = 1;
  Win_Select = 0;
  shared_.Mouse_Mode.clear();
  const ViewWindow selection{m_.View_Left, m_.View_Right, m_.View_Top, m_.View_Bottom};
  // With no zoom returned, the view and scale stay as they were, but the mode is still cleared.
  if (auto z = continuous_beam::window_zoom(selection, host_.area_width_twips(), host_.area_height_twips())) {
    m_.View_Left = z->view.Left;
    m_.View_Right = z->view.Right;
    m_.View_Top = z->view.Top;
    m_.View_Bottom = z->view.Bottom;
    host_.set_scale(z->scale);
  }
  window_tail();  // draws the new view once (a second drawing of it would show nothing new)
}

// Step 11: the second corner of a print window.
void BeamEditor::print_window(float X, float Y) {
  shared_.Mouse_Step = 1;
  m_.View_Right = X;
  m_.View_Top = Y;
  hide_band();
  // A short side grows from the first corner, to the right and upward.
  if (std::fabs(m_.View_Right - m_.View_Left) < kShortestSide) m_.View_Right = m_.View_Left + kShortestSide;
  if (std::fabs(m_.View_Bottom - m_.View_Top) < kShortestSide) m_.View_Top = m_.View_Bottom + kShortestSide;
  if (m_.View_Left > m_.View_Right) std::swap(m_.View_Left, m_.View_Right);
  if (m_.View_Bottom > m_.View_Top) std::swap(m_.View_Bottom, m_.View_Top);
  print::PrintWindow w;
  w.left = m_.View_Left;
  w.width = std::max(m_.View_Right - m_.View_Left, 1.0f);
  w.top = m_.View_Top;
  // The print window's height is negative, top minus a downward extent: after the swaps Bottom -
  // Top is at most -10.
  w.height = std::min(m_.View_Bottom - m_.View_Top, -1.0f);
  print::set_print_window(shared_.print, w);
  host_.print_dialog_for_window();
}

void BeamEditor::Form_MouseDown(MouseButton button, float X, float Y) {
  const std::string mode = shared_.Mouse_Mode;
  if (mode.empty()) return;
  const bool print = mode == "Print";
  // In "Print" the right button falls through and ends in window_tail at the bottom.
  if (button == MouseButton::Right && !print) {
    cancel();
    return;
  }
  if (print && button == MouseButton::Left && shared_.Mouse_Step == 1) {
    shared_.Mouse_Step = 2;
    m_.View_Left = X;
    m_.View_Bottom = Y;
    return;
  }
  if (print && button == MouseButton::Left && shared_.Mouse_Step == 2) {
    print_window(X, Y);
    return;
  }
  if (is_span_list_mode(mode)) {
    // Only the left button acts, at any step; no window is ever opened.
    if (button == MouseButton::Left) click(X, Y);
    return;
  }
  // A click that hit nothing falls through to open a selection window.
  if (button == MouseButton::Left && shared_.Mouse_Step == 1 && click(X, Y)) return;

  // 5b: the selection window.
  if (shared_.Mouse_Step == 2 && Win_Select == 0 && button == MouseButton::Left) {
    m_.View_Right = X;
    m_.View_Top = Y;
    if (m_.View_Left > m_.View_Right) std::swap(m_.View_Left, m_.View_Right);
    if (m_.View_Bottom > m_.View_Top) std::swap(m_.View_Bottom, m_.View_Top);
    // Example: Bottom 50 and Top 55 become Top 60; widening happens after ordering, so it always
    // grows upward and rightward.
    if (m_.View_Top - m_.View_Bottom < kShortestSide) m_.View_Top = m_.View_Bottom + kShortestSide;
    if (m_.View_Right - m_.View_Left < kShortestSide) m_.View_Right = m_.View_Left + kShortestSide;
    Win_Select = 1;
    shared_.Mouse_Step = 1;
    hide_band();
    apply_window();
    return;
  }
  if (shared_.Mouse_Step == 1) {
    m_.View_Left = X;
    m_.View_Bottom = Y;
    // At the first corner the band is recorded invisible and zero-sized; the next move makes it
    // visible.
    host_.band(RubberBand{false, X, Y, 0, 0, false});
    shared_.Mouse_Step = 2;
    return;
  }
  // A middle press on an open window, a right press in "Print" at step 2, or
  // any press at step 0: the window (if any) is abandoned.
  window_tail();
}

void BeamEditor::Form_MouseMove(float X, float Y) {
  if (shared_.Mouse_Mode.empty()) {
    host_.cursor(EditorCursor::Arrow);
    return;
  }
  host_.cursor(shared_.Mouse_Mode == "Draw_Windows" ? EditorCursor::Cross : EditorCursor::Pick);
  // Below step 2 no window is open, so the band is hidden on every move.
  if (shared_.Mouse_Step < 2) {
    hide_band();
    return;
  }
  host_.cursor(EditorCursor::Cross);
  RubberBand b;
  b.visible = true;
  // The band starts from the first corner: a leftward drag starts at X and is dotted, and no
  // movement gives width 1. The top is the higher of Y and View_Bottom.
  if (X > m_.View_Left) {
    b.left = m_.View_Left;
    b.width = X - m_.View_Left;
  } else if (X < m_.View_Left) {
    b.left = X;
    b.width = m_.View_Left - X;
    b.dotted = true;
  } else {
    b.left = X;
    b.width = 1;
  }
  if (Y > m_.View_Bottom) {
    b.top = Y;
    b.height = Y - m_.View_Bottom;
  } else if (Y < m_.View_Bottom) {
    b.top = m_.View_Bottom;
    b.height = m_.View_Bottom - Y;
  } else {
    b.top = m_.View_Bottom;
    b.height = 1;
  }
  host_.band(b);
}

}  // namespace kov::continuous_beam
