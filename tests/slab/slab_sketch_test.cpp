// The slab sketches on the recording surface: scale, edge symbols, corner
// markers and the fixed sector.  Expected coordinates are worked by hand
// from the sketch rules (longer span 1200 units, minimum 500, centre 900).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "slab/slab_choices.h"
#include "slab/slab_sketch.h"

namespace kov::slab {
namespace {

bool has_line(const RecordingSurface& s, double x1, double y1, double x2, double y2,
              std::optional<bool> dotted = std::nullopt) {
  for (const auto& c : s.calls_of("line")) {
    if (std::fabs(c.args[0] - x1) < 1e-6 && std::fabs(c.args[1] - y1) < 1e-6 &&
        std::fabs(c.args[2] - x2) < 1e-6 && std::fabs(c.args[3] - y2) < 1e-6 &&
        (!dotted || c.dotted == *dotted))
      return true;
  }
  return false;
}

TEST(SlabSketch, FrameFromTheSpans) {
  struct Case {
    double a, b, x_l, x_r, y_t, y_b;
  };
  const Case cases[] = {
      {3, 3, 300, 1500, 300, 1500},
      {3, 6, 600, 1200, 300, 1500},
      {6, 1, 300, 1500, 650, 1150},  // H = 200 raised to 500
      {4, 3, 300, 1500, 450, 1350},
  };
  for (const Case& c : cases) {
    const SlabSketchFrame f = slab_sketch_frame(c.a, c.b);
    EXPECT_DOUBLE_EQ(f.x_l, c.x_l);
    EXPECT_DOUBLE_EQ(f.x_r, c.x_r);
    EXPECT_DOUBLE_EQ(f.y_t, c.y_t);
    EXPECT_DOUBLE_EQ(f.y_b, c.y_b);
  }
  // A width that is not a number reads as 0 and is drawn at the minimum.
  EXPECT_DOUBLE_EQ(slab_sketch_frame(3, 0).H, 500);
}

TEST(SlabSketch, FixedRectangleWithDimensions) {
  RecordingSurface s;
  const SlabSketchFigures fig = draw_slab_sketch(s, default_slab_input());
  EXPECT_EQ(s.calls().front().op, "scale");
  EXPECT_TRUE(fig.Shape1.visible);
  EXPECT_DOUBLE_EQ(fig.Shape1.x, 300);
  EXPECT_DOUBLE_EQ(fig.Shape1.width, 1200);
  for (const auto& m : fig.markers) EXPECT_FALSE(m.visible);  // code 80
  // 15 hatch strokes on each of the four sides; the first stroke of each.
  EXPECT_TRUE(has_line(s, 300, 300, 200, 380, false));    // left, out to x_l - 100
  EXPECT_TRUE(has_line(s, 1500, 300, 1570, 380, false));  // right, out to x_r + 70
  EXPECT_TRUE(has_line(s, 300, 300, 380, 200, false));    // upper
  EXPECT_TRUE(has_line(s, 300, 1500, 380, 1570, false));  // lower
  // Dimension lines at y = 1850 and x = 1850, extension lines to 2000.
  EXPECT_TRUE(has_line(s, 300, 1850, 1500, 1850));
  EXPECT_TRUE(has_line(s, 1850, 300, 1850, 1500));
  EXPECT_TRUE(has_line(s, 300, 1700, 300, 2000));
  EXPECT_TRUE(has_line(s, 1700, 300, 2000, 300));
  const auto texts = s.texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Lx"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Ly"), texts.end());
  const auto dots = s.calls_of("circle");
  ASSERT_EQ(dots.size(), 4u);
  for (const auto& d : dots) EXPECT_EQ(d.pen_width, 3);
}

TEST(SlabSketch, SimplySupportedLinesShortenedAtSupportedNeighbours) {
  SlabInput in = default_slab_input();
  in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_SimplySupported;
  RecordingSurface s;
  draw_slab_sketch(s, in);
  EXPECT_TRUE(has_line(s, 370, 370, 370, 1430, true));     // left at x_l + 70
  EXPECT_TRUE(has_line(s, 1400, 400, 1400, 1400, true));   // right at x_r - 100
  EXPECT_TRUE(has_line(s, 370, 370, 1430, 370, true));     // upper at y_t + 70
  EXPECT_TRUE(has_line(s, 370, 1400, 1430, 1400, true));   // lower at y_b - 100
}

TEST(SlabSketch, CornerMarkersByCode) {
  // Upper left, upper right, lower left, lower right.
  struct Case {
    int code;
    std::array<bool, 4> shown;
  };
  const Case cases[] = {
      {0, {true, true, true, true}},    {27, {false, true, false, true}},
      {9, {false, false, true, true}},  {3, {true, false, true, false}},
      {1, {true, true, false, false}},  {4, {true, false, false, false}},
      {28, {false, true, false, false}}, {36, {false, false, false, true}},
      {12, {false, false, true, false}}, {8, {false, false, false, false}},
      {2, {false, false, false, false}}, {80, {false, false, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(slab_corner_markers(c.code), c.shown) << c.code;
  // Markers stand centred on the corners, drawn when shown.
  SlabInput in = default_slab_input();
  in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_Free;
  RecordingSurface s;
  const SlabSketchFigures fig = draw_slab_sketch(s, in);
  EXPECT_DOUBLE_EQ(fig.markers[3].x, 1425);  // x_r - 75
  EXPECT_DOUBLE_EQ(fig.markers[3].y, 1425);
  EXPECT_EQ(s.calls_of("fill_ellipse").size(), 4u);
}

TEST(SlabSketch, TriangleSectorEllipse) {
  SlabInput tri = default_slab_input();
  choose_shape(tri, Shape_Triangle);
  tri.slab_length = "4";
  tri.slab_width = "3";
  RecordingSurface t;
  const SlabSketchFigures fig = draw_slab_sketch(t, tri);
  EXPECT_FALSE(fig.Shape1.visible);
  EXPECT_TRUE(has_line(t, 300, 1350, 1500, 1350));  // base
  EXPECT_TRUE(has_line(t, 900, 450, 300, 1350));    // apex at (900, 450)
  // Inner triangle: theta = atan(1.5); base corners 50 / tan(theta / 2) in.
  const double in_x = 50 / std::tan(std::atan(1.5) / 2);
  EXPECT_TRUE(has_line(t, 300 + in_x, 1300, 1500 - in_x, 1300, true));

  SlabInput sector = default_slab_input();
  choose_shape(sector, Shape_Sector);
  RecordingSurface a, b;
  draw_slab_sketch(a, sector);
  sector.slab_length = "12";
  sector.slab_angle = "150";
  draw_slab_sketch(b, sector);
  EXPECT_EQ(a.calls().size(), b.calls().size());  // the same for every radius and angle
  EXPECT_EQ(a.calls_of("arc").size(), 2u);
  sector.Shan_Bian = 1;
  RecordingSurface fixed;
  draw_slab_sketch(fixed, sector);
  const auto arcs = fixed.calls_of("arc");
  ASSERT_EQ(arcs.size(), 3u);
  EXPECT_FALSE(arcs[2].dotted);
  EXPECT_DOUBLE_EQ(arcs[2].args[2], 850);

  SlabInput ellipse = default_slab_input();
  choose_shape(ellipse, Shape_Ellipse);
  RecordingSurface e;
  draw_slab_sketch(e, ellipse);
  const auto outlines = e.calls_of("ellipse");
  ASSERT_EQ(outlines.size(), 2u);
  EXPECT_DOUBLE_EQ(outlines[0].args[2], 600);
  EXPECT_DOUBLE_EQ(outlines[1].args[2], 550);
  EXPECT_TRUE(outlines[1].dotted);
}

}  // namespace
}  // namespace kov::slab
