// The water-tank elevation sketch on the recording surface.  Expected
// coordinates are worked by hand from the sketch rules: the larger side
// 1200 twips, neither below 500, centred on (1000, 900).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "wall/tank_sketch.h"

namespace kov::wall {
namespace {

bool has_line(const RecordingSurface& s, double x1, double y1, double x2, double y2,
              std::optional<Rgb> colour = std::nullopt, std::optional<bool> dotted = std::nullopt) {
  for (const auto& c : s.calls_of("line")) {
    if (std::fabs(c.args[0] - x1) < 1e-6 && std::fabs(c.args[1] - y1) < 1e-6 && std::fabs(c.args[2] - x2) < 1e-6 &&
        std::fabs(c.args[3] - y2) < 1e-6 && (!colour || c.colour == *colour) && (!dotted || c.dotted == *dotted))
      return true;
  }
  return false;
}

constexpr Rgb kLightRed{255, 0, 0};
constexpr Rgb kLightBlue{0, 0, 255};

TankSketchInput input(const char* Lb, const char* Hb, const char* H, const char* h2 = "100", int top = 0) {
  return {Lb, Hb, H, h2, top};
}

TEST(TankSketch, OutlineFromTheSpans) {
  struct Case {
    const char *Lb, *Hb;
    double left, top, width, height;
  };
  const Case cases[] = {
      {"3.0", "3.0", 400, 300, 1200, 1200},  // square
      {"20", "0.5", 400, 650, 1200, 500},    // height 30 raised to 500
      {"3", "6", 700, 300, 600, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Lb);
    TankOutline o;
    ASSERT_TRUE(tank_outline(input(c.Lb, c.Hb, "1"), o));
    EXPECT_DOUBLE_EQ(o.left, c.left);
    EXPECT_DOUBLE_EQ(o.top, c.top);
    EXPECT_DOUBLE_EQ(o.width, c.width);
    EXPECT_DOUBLE_EQ(o.height, c.height);
    RecordingSurface s;
    draw_tank_sketch(s, input(c.Lb, c.Hb, "1"));
    const auto boxes = s.calls_of("box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, (std::vector<double>{c.left, c.top, c.left + c.width, c.top + c.height}));
  }
}

TEST(TankSketch, SquareWallWithSupportsSectionAndDimensions) {
  RecordingSurface s;
  draw_tank_sketch(s, input("3.0", "3.0", "3.0", "100", 0));
  EXPECT_EQ(s.calls().front().op, "clear");
  // 15 marks on each side and under the foot, 80 twips each way.
  EXPECT_TRUE(has_line(s, 400, 300, 320, 380, kLightRed));
  EXPECT_TRUE(has_line(s, 1600, 1420, 1680, 1500, kLightRed));
  EXPECT_TRUE(has_line(s, 400, 1500, 480, 1580, kLightRed));
  EXPECT_TRUE(has_line(s, 1520, 1500, 1600, 1580, kLightRed));
  // The section: wall and bottom slab in light blue, width 2.
  for (const auto& c : s.calls_of("line")) {
    if (c.args == std::vector<double>{1800, 300, 1800, 1500}) {
      EXPECT_EQ(c.pen_width, 2);
    }
  }
  EXPECT_TRUE(has_line(s, 1800, 300, 1800, 1500, kLightBlue));
  EXPECT_TRUE(has_line(s, 1800, 1500, 2200, 1500, kLightBlue));
  // Water to the top: the pressure triangle reaches the top of the section.
  EXPECT_TRUE(has_line(s, 1800, 300, 2100, 1500, kLightRed));
  EXPECT_TRUE(has_line(s, 1800, 1500, 2100, 1500, kLightRed));  // i = 10
  EXPECT_TRUE(has_line(s, 1800, 300 + 1200 * 0.1 * 1, 1830, 300 + 1200 * 0.1 * 1, kLightRed));  // i = 1
  // Dimensions and their end circles (pen 3).
  EXPECT_TRUE(has_line(s, 400, 1850, 1600, 1850, kLightRed));
  EXPECT_TRUE(has_line(s, 250, 300, 250, 1500, kLightRed));
  const auto circles = s.calls_of("circle");
  ASSERT_EQ(circles.size(), 4u);
  for (const auto& c : circles) {
    EXPECT_EQ(c.pen_width, 3);
    EXPECT_EQ(c.args[2], 25);
  }
  EXPECT_EQ(s.texts(), (std::vector<std::string>{"LB", "Hb"}));
}

TEST(TankSketch, HalfDepthGivesHalfTheTriangle) {
  RecordingSurface s;
  draw_tank_sketch(s, input("3.0", "3.0", "1.5"));
  EXPECT_TRUE(has_line(s, 1800, 900, 2100, 1500, kLightRed));
}

TEST(TankSketch, TopCondition) {
  // Fixed top: marks above the top edge and the top slab in the section.
  RecordingSurface fixed;
  draw_tank_sketch(fixed, input("3.0", "3.0", "3", "100", 1));
  EXPECT_TRUE(has_line(fixed, 400, 300, 480, 220, kLightRed));
  EXPECT_TRUE(has_line(fixed, 1800, 300, 2200, 300, kLightBlue));
  EXPECT_FALSE(has_line(fixed, 400, 350, 1600, 350));
  // Simply supported top: a dotted line 50 below the top edge and a red
  // triangle, pen 1.
  RecordingSurface simple;
  draw_tank_sketch(simple, input("3.0", "3.0", "3", "100", 0));
  EXPECT_TRUE(has_line(simple, 400, 350, 1600, 350, kLightRed, true));
  EXPECT_TRUE(has_line(simple, 1800, 300, 1900, 200, kLightRed, false));
  EXPECT_TRUE(has_line(simple, 1900, 200, 1900, 400, kLightRed));
  EXPECT_TRUE(has_line(simple, 1900, 400, 1800, 300, kLightRed));
  EXPECT_FALSE(has_line(simple, 400, 300, 480, 220));
  // No top slab: neither, whatever the list shows.
  for (int top : {0, 1}) {
    RecordingSurface none;
    draw_tank_sketch(none, input("3.0", "3.0", "3", "0", top));
    EXPECT_FALSE(has_line(none, 400, 350, 1600, 350));
    EXPECT_FALSE(has_line(none, 400, 300, 480, 220));
    EXPECT_FALSE(has_line(none, 1800, 300, 2200, 300));
    EXPECT_FALSE(has_line(none, 1800, 300, 1900, 200));
    for (const auto& c : none.calls_of("line")) EXPECT_FALSE(c.dotted);
  }
}

TEST(TankSketch, NothingAfterClearingWithoutAPositiveWidthOrHeight) {
  for (const TankSketchInput& in : {input("0", "3", "3"), input("3", "abc", "3"), input("-2", "3", "1")}) {
    RecordingSurface s;
    draw_tank_sketch(s, in);
    ASSERT_EQ(s.calls().size(), 1u);
    EXPECT_EQ(s.calls()[0].op, "clear");
  }
}

}  // namespace
}  // namespace kov::wall
