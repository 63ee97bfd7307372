// The editor window's drawing: its preparatory steps on the model, the pick
// tolerance, the fitted view, the beam placed where picking looks for it,
// and the largest beam drawn completely.
#include "continuous_beam/beam_window_drawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_fixture.h"
#include "continuous_beam/beam_diagram_geometry.h"
#include "continuous_beam/beam_load_figure.h"
#include "continuous_beam/beam_picking.h"
#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using test::has_label;
using test::lines_between;

RecordingSurface target(double twips_high) {
  RecordingSurface s;
  s.set_outer_height_twips(twips_high);
  return s;
}

// Support widths at the interior joints of three spans after a window
// drawing: a joint next to an arch, an inclined span or a change of
// direction loses its width; one between level spans keeps it.
TEST(BeamWindowDrawing, ZeroesWidthsWhereTheBeamTurns) {
  struct Case {
    const char* what;
    float Lx2, Ly2, rise2;
    float width2, width3;  // joint 2 (span 1 | 2), joint 3 (span 2 | 3)
  } cases[] = {
      {"level", 8, 0, 0, 400, 400},
      {"arch", 8, 0, 1, 0, 0},
      {"inclined", 8, 2, 0, 0, 0},
      // Joint 2: level then sloping; joint 3: vertical then level.
      {"vertical", 0, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ContinuousBeamModel m = test::beam({8, 8, 8});
    m.span(2) = Span_Data{c.Lx2, c.Ly2, c.rise2, 0, 300, 700};
    m.joint(2).Support_Width = 400;
    m.joint(3).Support_Width = 400;
    RecordingSurface s = target(7200);
    Draw_Figle(m, s);
    EXPECT_EQ(m.joint(2).Support_Width, c.width2);
    EXPECT_EQ(m.joint(3).Support_Width, c.width3);
  }
  // The redistribution rule runs first: a hinged interior joint and a
  // pinned end joint lose their coefficient, so no circle is drawn there.
  ContinuousBeamModel r = test::beam({8, 8});
  r.joint(1).TF_Coef = 0.85f;
  r.joint(2).TF_Coef = 0.85f;
  r.joint(2).Hinge = 1;
  r.joint(3).TF_Coef = 0.85f;
  r.joint(3).Support_Type = kFixed;
  RecordingSurface t = target(7200);
  Draw_Figle(r, t);
  EXPECT_EQ(r.joint(1).TF_Coef, 1.0f);
  EXPECT_EQ(r.joint(2).TF_Coef, 1.0f);
  EXPECT_EQ(r.joint(3).TF_Coef, 0.85f);
  EXPECT_EQ(test::calls_at(t, "circle", {16000, 0, 350}).size(), 1u);
  EXPECT_TRUE(test::calls_at(t, "circle", {0, 0, 350}).empty());
  EXPECT_TRUE(test::calls_at(t, "circle", {8000, 0, 350}).empty());
}

// draw_all on a drawing area of 9600 x 7200 twips: the default beam's
// structure view is raised to 23111.1 high about -500; the target's world
// rectangle is 26000 x 9600 / 8100 wide; Pick_Tol is 120 twips of it,
// 120 x 23111.1 / 7200 = 385.19.
TEST(BeamWindowDrawing, DrawAllFitsStoresAndDraws) {
  ContinuousBeamModel m;
  RecordingSurface s = target(7200);
  ASSERT_TRUE(draw_all(m, s, 9600, 7200));
  EXPECT_EQ(m.Beam_Xmax, 16000.0f);
  EXPECT_EQ(m.View_Left, -5000.0f);
  EXPECT_EQ(m.View_Right, 21000.0f);
  EXPECT_NEAR(m.View_Top, -500 + 23111.11 / 2, 0.01);
  EXPECT_NEAR(m.View_Bottom, -500 - 23111.11 / 2, 0.01);
  const auto scale = s.calls_of("scale");
  ASSERT_EQ(scale.size(), 1u);
  EXPECT_NEAR(scale[0].args[2], 26000.0 * 9600 / 8100, 0.01);
  EXPECT_NEAR(scale[0].args[3], -23111.11, 0.01);
  EXPECT_NEAR(m.Pick_Tol, 120 * 23111.11 / 7200, 0.01);
  EXPECT_EQ(s.calls()[1].op, "clear");
  EXPECT_FALSE(s.calls_of("box").empty());

  // A canvas with no room changes nothing and draws nothing.
  const ContinuousBeamModel before = m;
  for (const auto& [W, H] : {std::pair{1500.0f, 7200.0f}, {9600.0f, 0.0f}, {800.0f, 0.0f}}) {
    RecordingSurface none = target(H);
    EXPECT_FALSE(draw_all(m, none, W, H));
    EXPECT_TRUE(none.calls().empty());
    EXPECT_EQ(m.View_Top, before.View_Top);
    EXPECT_EQ(m.Pick_Tol, before.Pick_Tol);
  }
  // A target without height keeps the last pick tolerance.
  RecordingSurface flat;
  flat.set_scale(0, 0, 1, -100);
  Draw_Figle(m, flat);
  EXPECT_EQ(m.Pick_Tol, before.Pick_Tol);
}

// In the load and result modes the beam the editor picks on is the load
// figure's: its joints are drawn where picking places them.
TEST(BeamWindowDrawing, LoadFigureJointsAreWherePickingLooks) {
  for (const char* mode : {"Load", "All_Figles", "structure"}) {
    SCOPED_TRACE(mode);
    ContinuousBeamModel m = test::beam({6, 4, 5});
    m.span(2).Ly = 1;
    m.span(1).Arc_f = -1;  // an arch bulging below the first span
    m.Fig_Mode = mode;
    RecordingSurface s = target(7200);
    ASSERT_TRUE(draw_all(m, s, 9600, 7200));
    const double x0 = beam_origin_x(m);
    EXPECT_EQ(x0, std::string(mode) == "structure" ? 0.0 : 15000.0 + 8000 + 2000);
    for (int j = 1; j <= 4; ++j) {
      const DrawingPoint p = joint_position(m, j);
      // Every joint here is a pinned triangle with its apex on the joint.
      bool apex = false;
      for (const auto& c : s.calls_of("line")) {
        apex = apex || (c.pen_width == 2 && test::near(c.args[0], p.x, 0.01) &&
                        test::near(c.args[1], p.y, 0.01));
      }
      EXPECT_TRUE(apex) << j;
      EXPECT_EQ(Get_Piont(m, static_cast<float>(p.x), static_cast<float>(p.y)), j);
    }
  }
}

// Twenty spans with twenty loads of every family on every span: every span,
// joint and data line is drawn, the last span's included.
TEST(BeamWindowDrawing, TwentySpanBeamDrawsCompletely) {
  ContinuousBeamModel m;
  m.global.span_count = 20;
  m.global.civil_defence = true;
  m.global.Check2 = true;
  Apply_Global_Data(m);
  for (int i = 1; i <= 20; ++i) {
    for (const LoadFamily f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
      for (int k = 0; k < kMaxLoadsPerSpan; ++k) test::load(m, f, i, {2, 0, 0, 1.5f * static_cast<float>(k), 0, 0});
    }
  }
  m.Fig_Mode = "All_Figles";
  RecordingSurface s = target(7200);
  ASSERT_TRUE(draw_all(m, s, 9600, 7200));
  // 20 spans of 8 m: extents 0..160000; the load column at 160000 + 10000.
  const double x0 = 170000;
  EXPECT_EQ(lines_between(s, 152000, 0, 160000, 0).size(), 1u);            // structure axis
  EXPECT_EQ(lines_between(s, x0 + 152000, 0, x0 + 160000, 0).size(), 1u);  // load axis
  EXPECT_TRUE(has_label(s, 156000 - 735, 200, 0, "300x700"));
  // The last span's twentieth civil-defence line, below its twenty live lines.
  const Beam_Load last{2, 0, 0, 28.5f, 0, 0};
  EXPECT_TRUE(has_label(s, x0 + 152000 + 1600, ren_load_offset(300, 20, 20), 0,
                        load_data_line(20, last), 300, 0.7f, 0.1));
  // Frames: the first row and three groups of two rows, two columns each.
  EXPECT_EQ(s.calls_of("box").size(), 14u);
}

}  // namespace
}  // namespace kov::continuous_beam
