// The editor's mouse handling, driven without a window: presses in drawing
// units on a beam of three level 8 m spans (joints at x = 0, 8000, 16000,
// 24000 mm), with a host that records what the window would have done.
// Click positions come from the spans' projections and the pick tolerance.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beam_fixture.h"
#include "continuous_beam/beam_edits.h"
#include "continuous_beam/beam_mouse_modes.h"

namespace kov::continuous_beam {
namespace {

// Stands in for the window: it counts redraws, result-item disables and print dialogs, and keeps
// the last band and cursor, every message and each span whose load list was opened.
class FakeHost : public BeamEditorHost {
 public:
  void Draw_Figle() override { ++redraws; }
  void message(const design::Message& m) override { messages.push_back(m); }
  bool span_load_list(int span) override {
    lists.push_back(span);
    // The value returned tells the editor whether the load list was confirmed; list_returns lets a
    // row make it give up instead.
    return list_returns;
  }
  void print_dialog_for_window() override { ++print_dialogs; }
  void band(const RubberBand& b) override { last_band = b; }
  void cursor(EditorCursor c) override { last_cursor = c; }
  void disable_result_item() override { ++disables; }
  float area_width_twips() const override { return W; }
  float area_height_twips() const override { return H; }
  void set_scale(const WorldScale& s) override { scales.push_back(s); }

  int redraws = 0, disables = 0, print_dialogs = 0;
  std::vector<design::Message> messages;
  std::vector<int> lists;
  bool list_returns = true;
  // Starts visible at 1 by 1, so a test can see that a cancel hides the band.
  RubberBand last_band{true, 1, 1, 1, 1, false};
  EditorCursor last_cursor = EditorCursor::Pick;
  std::vector<WorldScale> scales;
  // Of the 16500-twip area width, the zoom test treats 15000 as canvas and the remaining 1500 as
  // the menu strip. A width of 1500 or less leaves no canvas at all.
  float W = 16500, H = 9000;
};

constexpr float kTol = 120;  // Pick_Tol, drawing units

struct Point {
  float x, y;
};
// Joint j lies on the axis at 8000 (j - 1) mm, for example joint 4 at x = 24000.
Point joint(int j) { return {8000.0f * static_cast<float>(j - 1), 0}; }
// Span s runs from joint s to joint s + 1, so its midpoint lies at 8000 s - 4000.
Point mid(int s) { return {8000.0f * static_cast<float>(s) - 4000.0f, 0}; }
// Off the beam: ten tolerances above mid-span 1.
Point empty() { return {4000, 10 * kTol}; }
// Just outside the tolerance of joint 1 and of span 1's axis.
Point just_off() { return {300, 1.01f * kTol}; }

// One mouse press, given by its button and its position in drawing units.
struct Press {
  MouseButton button;
  Point at;
};
constexpr MouseButton L = MouseButton::Left, R = MouseButton::Right, M = MouseButton::Middle;

struct Row {
  const char* name;
  const char* mode;
  // The Mouse_Step value set before the presses, next to the starting Mouse_Mode.
  int step;
  std::vector<Press> presses;
  // After the presses.
  const char* mode_after;
  int step_after;
  // The expected totals after all presses: redraws gives the Draw_Figle calls, and disables gives
  // the disable_result_item calls.
  int redraws;
  int disables;
  std::function<void(const ContinuousBeamModel&, const FakeHost&)> check = {};
  // Runs on the model and host before BeamEditor is built, so a fuller load list or a smaller
  // tolerance is already in place when the first press arrives.
  std::function<void(ContinuousBeamModel&, FakeHost&)> setup = {};
};

// Both flags start at 1 so that edits can be seen clearing them. The Edit_ values and Cur_Load are
// what a press applies: a fixed support, 400 as a support width or section b, 900 as h, and a dead
// load.
ContinuousBeamModel three_spans() {
  ContinuousBeamModel m = test::beam({8, 8, 8});
  m.Pick_Tol = kTol;
  m.Ready_Flag = 1;
  m.Cal_State = 1;
  m.Edit_Support_Type = kFixed;
  m.Edit_Width = 400;
  m.Edit_Height = 900;
  m.Cur_Load = {2, 0, 0, 15, 0, 0};
  return m;
}

// Appends n copies of one load to a span's list, for example 19 so that the next stored load is
// the 20th.
void fill(ContinuousBeamModel& m, LoadFamily f, int span, int n) {
  for (int k = 0; k < n; ++k) test::load(m, f, span, {2, 0, 0, 1, 0, 0});
}

void expect_unchanged_flags(const ContinuousBeamModel& m) {
  EXPECT_EQ(m.Ready_Flag, 1);
  EXPECT_EQ(m.Cal_State, 1);
}

void expect_edited(const ContinuousBeamModel& m) {
  EXPECT_EQ(m.Ready_Flag, 0);
  EXPECT_EQ(m.Cal_State, 0);
}

// The window over joints 2..4 and spans 2..3, drawn from its upper right.
const std::vector<Press> kReversedWindow = {{L, {25000, 1000}}, {L, {7000, -1000}}};
// From (-1000, -1000) to (25000, 1000), the window holds all four joints and all three spans.
const std::vector<Press> kWindowOverAll = {{L, {-1000, -1000}}, {L, {25000, 1000}}};

std::vector<Row> rows() {
  return {
      {"idle: a press does nothing", "", 0, {{L, joint(2)}, {R, joint(2)}, {M, empty()}}, "", 0, 0, 0,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // With no mode armed, left, right and middle presses leave the model, the step and every
         // host counter untouched.
         expect_unchanged_flags(m);
         EXPECT_EQ(m.joint(2).Support_Type, kPinned);
       }},
      {"right button cancels an open window", "Change_BH", 2, {{R, empty()}}, "", 0, 0, 0,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // Right at step 2 clears both the mode and the step, hides the band and restores the
         // arrow cursor, without redrawing.
         expect_unchanged_flags(m);
         EXPECT_FALSE(h.last_band.visible);
         EXPECT_EQ(h.last_cursor, EditorCursor::Arrow);
       }},
      {"support type on a clicked joint", "Change_Jiont", 1, {{L, joint(2)}}, "Change_Jiont", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // Only the clicked joint takes Edit_Support_Type. The mode stays at step 1 for the next
         // click, with one redraw and one disable.
         EXPECT_EQ(m.joint(2).Support_Type, kFixed);
         EXPECT_EQ(m.joint(1).Support_Type, kPinned);
         expect_edited(m);
       }},
      {"a click just outside the tolerance opens a window", "Change_Jiont", 1, {{L, just_off()}},
       "Change_Jiont", 2, 0, 0,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // At (300, 121.2) the press lies more than 120 from joint 1 and from the axis, so it
         // records the first corner and moves to step 2 without editing.
         EXPECT_EQ(m.joint(1).Support_Type, kPinned);
         EXPECT_EQ(m.View_Left, 300.0f);
         EXPECT_EQ(m.View_Bottom, 1.01f * kTol);
         expect_unchanged_flags(m);
       }},
      {"a reversed window sets joints 2 to 4 in ascending order", "Change_Jiont", 1, kReversedWindow,
       "Change_Jiont", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // The corners are put in order as left 7000, right 25000, bottom -1000 and top 1000.
         // Joints at 8000, 16000 and 24000 fall inside, joint 1 at 0 does not, and the whole
         // window costs one redraw.
         EXPECT_EQ(m.joint(1).Support_Type, kPinned);
         for (int j = 2; j <= 4; ++j) EXPECT_EQ(m.joint(j).Support_Type, kFixed) << j;
         EXPECT_EQ(m.View_Left, 7000.0f);
         EXPECT_EQ(m.View_Right, 25000.0f);
         EXPECT_EQ(m.View_Bottom, -1000.0f);
         EXPECT_EQ(m.View_Top, 1000.0f);
         EXPECT_FALSE(h.last_band.visible);
         expect_edited(m);
       }},
      {"a window narrower and lower than 10 units grows to 10", "Change_Jiont", 1,
       {{L, {7992, -8}}, {L, {7998, -2}}}, "Change_Jiont", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // With a tolerance of 5, the first press at (7992, -8) lies 11.3 from joint 2 and opens a
         // window. The second press closes it, although it lies within 2.8 of joint 2. Its 6-by-6
         // extent grows to 10 from the first corner: right 7992 + 10 = 8002 and top -8 + 10 = 2.
         EXPECT_EQ(m.View_Right, 8002.0f);
         EXPECT_EQ(m.View_Top, 2.0f);
         EXPECT_EQ(m.joint(2).Support_Type, kFixed);  // inside only after growing
       },
       [](ContinuousBeamModel& m, FakeHost&) { m.Pick_Tol = 5; }},
      {"hinge: an end joint redraws and changes nothing", "Change_Ind", 1, {{L, joint(1)}, {L, joint(4)}},
       "Change_Ind", 1, 2, 2,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // The end joints cannot take a hinge, yet each of the two clicks still counts a redraw
         // and a disable.
         for (int j = 1; j <= 4; ++j) EXPECT_EQ(m.joint(j).Hinge, 0) << j;
       }},
      {"hinge: a window toggles the interior joints only", "Change_Ind", 1, kWindowOverAll, "Change_Ind", 1, 1,
       1,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // Every joint lies inside the window, but only interior joints 2 and 3 get a hinge.
         EXPECT_EQ(m.joint(1).Hinge, 0);
         EXPECT_EQ(m.joint(2).Hinge, 1);
         EXPECT_EQ(m.joint(3).Hinge, 1);
         EXPECT_EQ(m.joint(4).Hinge, 0);
       }},
      {"support width on an interior joint", "Change_JW", 1, {{L, joint(2)}, {L, joint(1)}}, "Change_JW", 1, 2,
       2,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // Joint 2 takes Edit_Width 400, while end joint 1 keeps zero even though its click still
         // redraws.
         EXPECT_EQ(m.joint(2).Support_Width, 400.0f);
         EXPECT_EQ(m.joint(1).Support_Width, 0.0f);
       }},
      {"redistribution toggles at a clicked joint", "Change_TF", 1, {{L, joint(2)}}, "Change_TF", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) { EXPECT_EQ(m.joint(2).TF_Coef, m.Jr_Factor); }},
      {"section on a clicked span", "Change_BH", 1, {{L, mid(2)}}, "Change_BH", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // Edit_Width and Edit_Height become b and h of span 2 only; span 1 keeps its 300.
         EXPECT_EQ(m.span(2).b, 400.0f);
         EXPECT_EQ(m.span(2).h, 900.0f);
         EXPECT_EQ(m.span(1).b, 300.0f);
       }},
      {"span geometry on a clicked span", "Change_Length", 1, {{L, mid(3)}}, "Change_Length", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) { EXPECT_EQ(m.span(3).Lx, 6.0f); }},
      {"a dead load on every span inside a window", "Load_Dead", 1, kReversedWindow, "Load_Dead", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // The load arrays are indexed from 0 for span 1. The reversed window holds spans 2 and 3,
         // which each get one copy of Cur_Load.
         EXPECT_EQ(m.Dead_Load[0].n, 0);
         EXPECT_EQ(m.Dead_Load[1].n, 1);
         EXPECT_EQ(m.Dead_Load[2].n, 1);
         EXPECT_EQ(m.Dead_Load[2].load[0], m.Cur_Load);
         expect_edited(m);
       }},
      {"the 20th live load is stored, the 21st refused without a redraw", "Load_Live", 1,
       {{L, mid(3)}, {L, mid(3)}}, "Load_Live", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // The first press stores the 20th load. The second is refused with exactly the message
         // add_load gives for a full list, and it adds no redraw.
         EXPECT_EQ(m.Live_Load[2].n, 20);
         ASSERT_EQ(h.messages.size(), 1u);
         ContinuousBeamModel full = m;
         EXPECT_EQ(h.messages[0], add_load(full, 3, LoadFamily::Live, m.Cur_Load).value());
       },
       [](ContinuousBeamModel& m, FakeHost&) { fill(m, LoadFamily::Live, 3, 19); }},
      {"a window over three full spans: messages from span 3 down", "Load_Ren", 1, kWindowOverAll, "Load_Ren",
       1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // Every span is already full, so no load is stored, and the three messages arrive for
         // spans 3, 2 and 1 in that order.
         ASSERT_EQ(h.messages.size(), 3u);
         ContinuousBeamModel full = m;
         for (int k = 0; k < 3; ++k) {
           EXPECT_EQ(h.messages[static_cast<std::size_t>(k)],
                     add_load(full, 3 - k, LoadFamily::Ren, m.Cur_Load).value());
           EXPECT_EQ(m.Ren_Load[static_cast<std::size_t>(k)].n, 20);
         }
       },
       [](ContinuousBeamModel& m, FakeHost&) {
         for (int s = 1; s <= 3; ++s) fill(m, LoadFamily::Ren, s, 20);
       }},
      {"a delete window clears the family on every span inside", "Delete_Dead", 1, kReversedWindow,
       "Delete_Dead", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // Only the dead loads of spans 2 and 3 are cleared; span 1 and all the live loads keep
         // their two entries.
         EXPECT_EQ(m.Dead_Load[0].n, 2);
         EXPECT_EQ(m.Dead_Load[1].n, 0);
         EXPECT_EQ(m.Dead_Load[2].n, 0);
         EXPECT_EQ(m.Live_Load[1].n, 2);
       },
       [](ContinuousBeamModel& m, FakeHost&) {
         for (int s = 1; s <= 3; ++s) {
           fill(m, LoadFamily::Dead, s, 2);
           fill(m, LoadFamily::Live, s, 2);
         }
       }},
      {"span load list at step 0; Return marks the data edited", "Edit_Load_Live", 0, {{L, mid(2)}},
       "Edit_Load_Live", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // In a load-list mode, a click at step 0 opens the list of the clicked span at once. A
         // confirmed list clears both flags and leaves the step at 1.
         EXPECT_EQ(h.lists, std::vector<int>{2});
         expect_edited(m);
       }},
      {"span load list given up: results stay, the item is disabled", "Edit_Load_Dead", 1, {{L, mid(1)}},
       "Edit_Load_Dead", 1, 1, 1,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // When the list is given up, the flags stay set, while the redraw and the disable are
         // still counted once each.
         EXPECT_EQ(h.lists, std::vector<int>{1});
         expect_unchanged_flags(m);
       },
       [](ContinuousBeamModel&, FakeHost& h) { h.list_returns = false; }},
      {"span-load-list modes: empty space and the middle button do nothing", "Edit_Load_Ren", 1,
       {{L, empty()}, {M, empty()}, {M, mid(2)}}, "Edit_Load_Ren", 1, 0, 0,
       [](const ContinuousBeamModel&, const FakeHost& h) { EXPECT_TRUE(h.lists.empty()); }},
      {"middle opens a window on a span and abandons it", "Change_BH", 1, {{M, mid(2)}, {M, mid(3)}},
       "Change_BH", 1, 1, 0,
       [](const ContinuousBeamModel& m, const FakeHost&) {
         // The middle button on span 2 opens a window instead of editing, and the second middle
         // press abandons it. That gives one redraw, no disable, and a return to step 1.
         EXPECT_EQ(m.span(2).b, 300.0f);
         expect_unchanged_flags(m);
       }},
      {"an armed mode at step 0 only redraws", "Change_BH", 0, {{L, mid(2)}}, "Change_BH", 1, 1, 0,
       [](const ContinuousBeamModel& m, const FakeHost&) { EXPECT_EQ(m.span(2).b, 300.0f); }},
      {"Print: right at step 1 opens the band, left at step 2 picks the window", "Print", 1,
       {{R, {100, 200}}, {L, {95, 203}}}, "Print", 1, 0, 0,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         // Right at step 1 takes (100, 200) as the first corner. Left at (95, 203) closes the
         // window, whose sides of 5 and 3 grow to 10 from that corner, giving left 100, right 110,
         // bottom 200 and top 210. It opens one print dialog and does not redraw.
         EXPECT_EQ(h.print_dialogs, 1);
         EXPECT_EQ(m.View_Left, 100.0f);  // short sides grow from the first corner
         EXPECT_EQ(m.View_Right, 110.0f);
         EXPECT_EQ(m.View_Bottom, 200.0f);
         EXPECT_EQ(m.View_Top, 210.0f);
         expect_unchanged_flags(m);
       }},
      {"Print: a reversed window orders its corners", "Print", 1, {{L, {5000, -300}}, {L, {1000, 700}}}, "Print",
       1, 0, 0,
       [](const ContinuousBeamModel& m, const FakeHost& h) {
         EXPECT_EQ(h.print_dialogs, 1);
         // The corners (5000, -300) and (1000, 700) are put in order before they are stored.
         EXPECT_EQ(m.View_Left, 1000.0f);
         EXPECT_EQ(m.View_Right, 5000.0f);
         EXPECT_EQ(m.View_Top, 700.0f);
         EXPECT_EQ(m.View_Bottom, -300.0f);
       }},
      {"Print: the right button abandons an open print window", "Print", 1, {{L, {0, 0}}, {R, {50, 50}}}, "Print",
       1, 1, 0, [](const ContinuousBeamModel&, const FakeHost& h) { EXPECT_EQ(h.print_dialogs, 0); }},
      {"window zoom: the mode is spent and the next click does nothing", "Draw_Windows", 1,
       {{L, {1000, -2000}}, {L, {2000, 4000}}, {L, {1500, 0}}}, "", 1, 1, 0,
       [](const ContinuousBeamModel&, const FakeHost& h) { EXPECT_EQ(h.scales.size(), 1u); }},
  };
}

// Each row runs on a fresh model, SharedValues and host. Edit_Geometry {6, 0, 0, 0} is what the
// span-geometry row writes, which is why span 3 ends with Lx 6.
TEST(BeamMouseModes, PressTable) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.name);
    ContinuousBeamModel m = three_spans();
    SharedValues shared;
    FakeHost host;
    if (row.setup) row.setup(m, host);
    BeamEditor editor(m, shared, host);
    editor.Edit_Geometry = {6, 0, 0, 0};
    shared.Mouse_Mode = row.mode;
    shared.Mouse_Step = static_cast<std::int16_t>(row.step);
    for (const Press& p : row.presses) editor.Form_MouseDown(p.button, p.at.x, p.at.y);
    EXPECT_EQ(shared.Mouse_Mode, row.mode_after);
    EXPECT_EQ(shared.Mouse_Step, row.step_after);
    // Win_Select is expected back at 0 after every row, whether the window was closed, abandoned
    // or never opened.
    EXPECT_EQ(editor.Win_Select, 0);
    EXPECT_EQ(host.redraws, row.redraws);
    EXPECT_EQ(host.disables, row.disables);
    if (row.check) row.check(m, host);
  }
}

TEST(BeamMouseModes, PrintWindowValuesKeepTheWholeView) {
  ContinuousBeamModel m = three_spans();
  SharedValues shared;
  shared.print.Print_Owner = "Beam";
  shared.print.All_Left = -5;
  shared.print.All_Width = 30000;
  FakeHost host;
  BeamEditor editor(m, shared, host);
  shared.Mouse_Mode = "Print";
  shared.Mouse_Step = 1;
  editor.Form_MouseDown(MouseButton::Left, 8000, -500);
  editor.Form_MouseDown(MouseButton::Left, 2000, 1500);
  // The print window runs from left 2000 across width 6000, with top 1500 and height -500 - 1500 =
  // -2000. The whole-view values and the owner are left as set.
  EXPECT_EQ(shared.print.Print_Left, 2000.0f);
  EXPECT_EQ(shared.print.Print_Width, 6000.0f);
  EXPECT_EQ(shared.print.Print_Top, 1500.0f);
  EXPECT_EQ(shared.print.Print_Height, -2000.0f);
  EXPECT_EQ(shared.print.All_Left, -5.0f);
  EXPECT_EQ(shared.print.All_Width, 30000.0f);
  EXPECT_EQ(shared.print.Print_Owner, "Beam");
}

// A tall, narrow selection widens symmetrically: canvas 15000 x 9000 twips
// (aspect 0.6) against a selection 1000 wide and 6000 high (aspect 6), so
// the height stays and the width becomes 6000 x 15000 / 9000 = 10000 about
// x = 1500.  The scale spans the menu strip too: 10000 x 16500 / 15000.
TEST(BeamMouseModes, WindowZoomWidensATallSelection) {
  ContinuousBeamModel m = three_spans();
  SharedValues shared;
  FakeHost host;
  BeamEditor editor(m, shared, host);
  editor.arm("Draw_Windows");
  editor.Form_MouseDown(MouseButton::Left, 2000, 4000);
  editor.Form_MouseDown(MouseButton::Left, 1000, -2000);
  ASSERT_EQ(host.scales.size(), 1u);
  // The widened width of 10000 is centred on x = 1500, so left = 1500 - 5000 = -3500, and the
  // stored view right is -3500 + 10000 = 6500. The scale width is 10000 x 16500 / 15000 = 11000.
  EXPECT_FLOAT_EQ(host.scales[0].left, -3500);
  EXPECT_FLOAT_EQ(host.scales[0].top, 4000);
  EXPECT_FLOAT_EQ(host.scales[0].width, 11000);
  EXPECT_FLOAT_EQ(host.scales[0].height, -6000);
  EXPECT_FLOAT_EQ(m.View_Left, -3500);
  EXPECT_FLOAT_EQ(m.View_Right, 6500);
  EXPECT_EQ(shared.Mouse_Mode, "");
}

TEST(BeamMouseModes, WindowZoomOnAnEmptyCanvasChangesNothing) {
  // Both widths leave no canvas beside the 1500-twip strip, so no scale is set, but the zoom mode
  // is still spent.
  for (float W : {1500.0f, 1000.0f}) {
    ContinuousBeamModel m = three_spans();
    SharedValues shared;
    FakeHost host;
    host.W = W;
    BeamEditor editor(m, shared, host);
    editor.arm("Draw_Windows");
    editor.Form_MouseDown(MouseButton::Left, 0, 0);
    editor.Form_MouseDown(MouseButton::Left, 1000, 1000);
    EXPECT_TRUE(host.scales.empty());
    EXPECT_EQ(shared.Mouse_Mode, "");
  }
}

// The band follows the mouse from the first corner: solid to the right,
// dotted to the left, one unit wide or high where the mouse is level with
// the corner; the top is the larger y.
TEST(BeamMouseModes, RubberBand) {
  struct Case {
    float x, y;
    RubberBand band;
  };
  // The band fields are visible, left, top, width, height and dotted. For (300, 500) against the
  // corner (100, 200), the band has left 100, top 500, width 200 and height 300, and is solid. For
  // (40, 150), it has left 40, top 200, width 60 and height 50, and is dotted.
  const Case cases[] = {
      {300, 500, {true, 100, 500, 200, 300, false}},
      {40, 150, {true, 40, 200, 60, 50, true}},
      {100, 200, {true, 100, 200, 1, 1, false}},
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = three_spans();
    SharedValues shared;
    FakeHost host;
    BeamEditor editor(m, shared, host);
    editor.arm("Change_BH");
    editor.Form_MouseDown(MouseButton::Left, 100, 200);  // empty space: first corner
    editor.Form_MouseMove(c.x, c.y);
    EXPECT_EQ(host.last_band, c.band) << c.x << "," << c.y;
    EXPECT_EQ(host.last_cursor, EditorCursor::Cross);
  }
}

TEST(BeamMouseModes, PointerShapes) {
  ContinuousBeamModel m = three_spans();
  SharedValues shared;
  FakeHost host;
  BeamEditor editor(m, shared, host);
  editor.Form_MouseMove(0, 0);
  EXPECT_EQ(host.last_cursor, EditorCursor::Arrow);
  editor.arm("Draw_Windows");
  editor.Form_MouseMove(0, 0);
  EXPECT_EQ(host.last_cursor, EditorCursor::Cross);
  EXPECT_FALSE(host.last_band.visible);
  editor.arm("Load_Dead");
  editor.Form_MouseMove(0, 0);
  EXPECT_EQ(host.last_cursor, EditorCursor::Pick);
  // Esc with a window open ends the operation; the next press does nothing.
  editor.Form_MouseDown(MouseButton::Left, 4000, 2000);
  ASSERT_EQ(shared.Mouse_Step, 2);
  editor.cancel();
  EXPECT_EQ(shared.Mouse_Mode, "");
  EXPECT_EQ(shared.Mouse_Step, 0);
  EXPECT_FALSE(host.last_band.visible);
  // After cancel the mode is empty, so this press on span 1 stores no load and causes no redraw.
  editor.Form_MouseDown(MouseButton::Left, 4000, 0);
  EXPECT_EQ(m.Dead_Load[0].n, 0);
  EXPECT_EQ(host.redraws, 0);
}

}  // namespace
}  // namespace kov::continuous_beam
