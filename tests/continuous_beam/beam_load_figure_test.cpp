// The load figure: data lines of the three families beside level, inclined
// and vertical spans, at the anchor one fifth along the chord.
#include "continuous_beam/beam_load_figure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_fixture.h"
#include "continuous_beam/beam_view_fit.h"
#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using test::has_label;

RecordingSurface draw(const ContinuousBeamModel& m) {
  RecordingSurface s;
  const SheetProfile p = window_profile();
  SheetPen pen(s, p, m);
  draw_load_figure(pen, m, {0, 0});
  return s;
}

TEST(BeamLoadFigure, DataLines) {
  EXPECT_EQ(load_data_line(1, Beam_Load{2, 0, 0, 10, 10, 0}), "(1)(2)(0)0.00,0.00,10.0,10.0");
  EXPECT_EQ(load_data_line(12, Beam_Load{6, 0.25f, 0.5f, -5, 2.25f, 1}),
            "(12)(6)(1)0.25,0.50,-5.0,2.3");
  EXPECT_EQ(load_data_line(3, Beam_Load{1, 1, 0, 120.04f, -0.04f, 0}), "(3)(1)(0)1.00,0.00,120.0,0.0");
}

// One 8 m level span: two dead loads above at 1600 (offsets 120 and
// 120 + 1.2 x 300 = 480), one live load below (-(300 + 200) x 1.2 = -600),
// one civil-defence load further below (-((1 + 1) 300 + 500) x 1.2 = -1320).
TEST(BeamLoadFigure, FamiliesStackAboveAndBelowTheSpan) {
  ContinuousBeamModel m = test::beam({8});
  test::load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 10, 0});
  test::load(m, LoadFamily::Dead, 1, {1, 0.5f, 0, 20, 0, 0});
  test::load(m, LoadFamily::Live, 1, {2, 0, 0, 5, 5, 0});
  test::load(m, LoadFamily::Ren, 1, {2, 0, 0, -5, -5, 1});
  const RecordingSurface s = draw(m);
  EXPECT_TRUE(has_label(s, 1600, 120, 0, "(1)(2)(0)0.00,0.00,10.0,10.0"));
  EXPECT_TRUE(has_label(s, 1600, 480, 0, "(2)(1)(0)0.50,0.00,20.0,0.0"));
  EXPECT_TRUE(has_label(s, 1600, -600, 0, "(1)(2)(0)0.00,0.00,5.0,5.0"));
  EXPECT_TRUE(has_label(s, 1600, -1320, 0, "(1)(2)(1)0.00,0.00,-5.0,-5.0"));
  // The beam line and the joints of the structure figure, no dimensions.
  EXPECT_EQ(test::lines_between(s, 0, 0, 8000, 0).size(), 1u);
  EXPECT_TRUE(test::lines_between(s, 0, -2000, 8000, -2000).empty());

  EXPECT_FLOAT_EQ(dead_load_offset(300, 2), 480);
  EXPECT_FLOAT_EQ(live_load_offset(250, 3), -(750 + 200) * 1.2f);
  EXPECT_FLOAT_EQ(ren_load_offset(300, 1, 1), -1320);
}

TEST(BeamLoadFigure, InclinedAndVerticalSpans) {
  // Span 1 rises 3 m over 4 m: direction atan(0.75), anchor (800, 600),
  // left normal (-0.6, 0.8); the dead line 120 along it.  Span 2 is vertical
  // (5 m up from (4000, 3000)): anchor (4000, 4000), normal (-1, 0).
  ContinuousBeamModel m = test::beam({4, 0});
  m.span(1).Ly = 3;
  m.span(2).Ly = 5;
  test::load(m, LoadFamily::Dead, 1, {2, 0, 0, 1, 1, 0});
  test::load(m, LoadFamily::Live, 2, {2, 0, 0, 2, 2, 1});
  const RecordingSurface s = draw(m);
  const double a = std::atan(0.75);
  EXPECT_TRUE(has_label(s, 800 - 72, 600 + 96, a, "(1)(2)(0)0.00,0.00,1.0,1.0", 300, 0.7f, 0.1));
  EXPECT_TRUE(has_label(s, 4000 + 600, 4000, std::acos(-1.0) / 2, "(1)(2)(1)0.00,0.00,2.0,2.0", 300,
                        0.7f, 0.1));
  // A span falling vertically runs downwards: anchor 1 m down, normal (+1, 0).
  ContinuousBeamModel down = test::beam({0});
  down.span(1).Ly = -5;
  test::load(down, LoadFamily::Dead, 1, {2, 0, 0, 1, 1, 0});
  EXPECT_TRUE(has_label(draw(down), 120, -1000, -std::acos(-1.0) / 2, "(1)(2)(0)0.00,0.00,1.0,1.0",
                        300, 0.7f, 0.1));
}

}  // namespace
}  // namespace kov::continuous_beam
