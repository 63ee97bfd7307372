/*
 * Draws each column section shape onto a recording surface and checks the recorded calls rather
 * than pixels. The checks cover the dimension and moment labels, picked out by palette colour, and
 * the bar circles lying inside the white outline. For round sections they also check that the bars
 * sit between the outer face and the hole. The first call must set the scale, and a single black
 * fill must cover the square that every drawn item stays inside. Flanges must stand at the top or
 * bottom face expected for each shape.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "column/column_section_sketch.h"

namespace kov::column {
namespace {

struct SketchCase {
  ColumnShape shape;
  const char* name;
  // A multiset, so a symbol drawn twice makes the comparison fail instead of collapsing into one
  // entry.
  std::multiset<std::string> symbols;  // size symbols of the shape's boxes
};

const SketchCase kCases[] = {
    {ColumnShape::Rectangle, "rectangle", {"b", "h"}},
    {ColumnShape::Circle, "circle", {"d"}},
    {ColumnShape::Ring, "ring", {"d1", "d2"}},
    {ColumnShape::ISection, "I section", {"b", "bf", "h", "hf"}},
    {ColumnShape::TSection, "T section", {"b", "bf", "h", "hf"}},
    {ColumnShape::LSection, "L section", {"b", "bf", "h", "hf"}},
};

RecordingSurface draw(ColumnShape shape) {
  RecordingSurface s;
  draw_column_section_sketch(s, shape);
  return s;
}

std::multiset<std::string> texts_in(const RecordingSurface& s, int colour) {
  std::multiset<std::string> out;
  for (const auto& c : s.calls_of("text")) {
    if (c.colour == palette_colour(colour)) out.insert(c.text);
  }
  return out;
}

struct Extent {
  // The bounds start inverted, so the first outline call sets both ends; with no outline drawn,
  // contains is false for every point.
  double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
  // Strict comparisons: a point lying on the outline itself counts as outside.
  bool contains(double x, double y) const { return x > left && x < right && y > bottom && y < top; }
};

// The extent of the white outline (lines and boxes; circles by their radius).
Extent outline_extent(const RecordingSurface& s, std::vector<double>& radii) {
  Extent e;
  for (const auto& c : s.calls()) {
    if (c.colour != palette_colour(kColumnSketchOutline)) continue;
    if (c.op == "line" || c.op == "box") {
      e.left = std::min({e.left, c.args[0], c.args[2]});
      e.right = std::max({e.right, c.args[0], c.args[2]});
      e.bottom = std::min({e.bottom, c.args[1], c.args[3]});
      e.top = std::max({e.top, c.args[1], c.args[3]});
    } else if (c.op == "circle") {
      // Outline circles are collected so the caller can tell round sections (any radius) from the
      // ring (two radii).
      radii.push_back(c.args[2]);
      e.left = std::min(e.left, c.args[0] - c.args[2]);
      e.right = std::max(e.right, c.args[0] + c.args[2]);
      e.bottom = std::min(e.bottom, c.args[1] - c.args[2]);
      e.top = std::max(e.top, c.args[1] + c.args[2]);
    }
  }
  return e;
}

TEST(ColumnSectionSketch, EachShapeShowsItsSizeSymbolsBarsInTheConcreteAndBothMoments) {
  for (const auto& c : kCases) {
    const RecordingSurface s = draw(c.shape);
    EXPECT_EQ(texts_in(s, kColumnSketchDimensions), c.symbols) << c.name;
    EXPECT_EQ(texts_in(s, kColumnSketchMoment), (std::multiset<std::string>{"Mx", "My"})) << c.name;

    std::vector<double> radii;
    const Extent concrete = outline_extent(s, radii);
    std::set<std::pair<double, double>> bars;
    for (const auto& call : s.calls_of("circle")) {
      // Bars are recognised only by their exact radius; outline circles of other radii are skipped
      // here.
      if (call.args[2] != kColumnSketchBarRadius) continue;
      EXPECT_EQ(call.colour, palette_colour(kColumnSketchBars)) << c.name;
      const double x = call.args[0], y = call.args[1];
      // A set, so a bar drawn twice at the same point counts once toward the minimum of six.
      bars.insert({x, y});
      EXPECT_TRUE(concrete.contains(x, y)) << c.name << " bar at " << x << ", " << y;
      if (!radii.empty()) {
        // Round sections: every bar between the outer face and the hole.
        const double cx = (concrete.left + concrete.right) / 2;
        const double cy = (concrete.bottom + concrete.top) / 2;
        const double r = std::hypot(x - cx, y - cy);
        // The bar's far edge must clear the largest circle, the outer face; for two circles, its
        // near edge must also clear the smaller one.
        EXPECT_LT(r + kColumnSketchBarRadius, *std::max_element(radii.begin(), radii.end())) << c.name;
        if (radii.size() == 2) {
          EXPECT_GT(r - kColumnSketchBarRadius, *std::min_element(radii.begin(), radii.end())) << c.name;
        }
      }
    }
    EXPECT_GE(bars.size(), 6u) << c.name;
  }
}

TEST(ColumnSectionSketch, DrawsOnABlackSquareWithYUpAndStaysInsideIt) {
  for (const auto& c : kCases) {
    const RecordingSurface s = draw(c.shape);
    ASSERT_GE(s.calls().size(), 2u);
    // The scale must be the very first call, before the fill or any drawing.
    EXPECT_EQ(s.calls()[0].op, "scale");
    EXPECT_EQ(s.calls()[0].args,
              (std::vector<double>{0, kColumnSketchSize, kColumnSketchSize, -kColumnSketchSize}));
    const auto fills = s.calls_of("fill");
    ASSERT_EQ(fills.size(), 1u) << c.name;
    // The fill covers the square from the origin to kColumnSketchSize, with colour components 0,
    // 0, 0.
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, kColumnSketchSize, kColumnSketchSize, 0, 0, 0}))
        << c.name;

    // Inclusive bounds, unlike Extent::contains, so items may touch the square's edge.
    const auto inside = [](double v) { return v >= 0 && v <= kColumnSketchSize; };
    for (const auto& call : s.calls()) {
      if (call.op == "line" || call.op == "box") {
        for (double v : call.args) EXPECT_TRUE(inside(v)) << c.name << " " << call.op;
      } else if (call.op == "circle") {
        const double x = call.args[0], y = call.args[1], r = call.args[2];
        EXPECT_TRUE(inside(x - r) && inside(x + r) && inside(y - r) && inside(y + r)) << c.name;
      } else if (call.op == "text") {
        const double x = call.args[0], y = call.args[1];
        // Text is treated as anchored at its top-left corner: it runs right by its width and down
        // by its height.
        EXPECT_TRUE(inside(x) && inside(x + s.text_width(call.text))) << c.name << " " << call.text;
        EXPECT_TRUE(inside(y) && inside(y - s.text_height(call.text))) << c.name << " " << call.text;
      }
    }
  }
}

// Face 1 of the Y direction is the top of the picture: the T section has
// its flange at face 2 (the bottom), the L section at face 1 (the top), the
// I section at both.
TEST(ColumnSectionSketch, FlangesStandAtTheFacesTheSectionRoutinesGiveThem) {
  struct Case {
    ColumnShape shape;
    bool top_wider;
    bool bottom_wider;
  };
  for (const Case& c : {Case{ColumnShape::TSection, false, true}, Case{ColumnShape::LSection, true, false},
                        Case{ColumnShape::ISection, false, false}}) {
    const RecordingSurface s = draw(c.shape);
    std::vector<double> radii;
    const Extent e = outline_extent(s, radii);
    double top_width = 0, bottom_width = 0;
    for (const auto& call : s.calls_of("line")) {
      // Only horizontal outline lines count (equal y at both ends); their width comes from the x
      // ends.
      if (call.colour != palette_colour(kColumnSketchOutline) || call.args[1] != call.args[3]) continue;
      const double w = std::abs(call.args[2] - call.args[0]);
      // Exact equality works because the extent was built from these same coordinates.
      if (call.args[1] == e.top) top_width = std::max(top_width, w);
      if (call.args[1] == e.bottom) bottom_width = std::max(bottom_width, w);
    }
    EXPECT_EQ(top_width > bottom_width, c.top_wider) << static_cast<int>(c.shape);
    EXPECT_EQ(bottom_width > top_width, c.bottom_wider) << static_cast<int>(c.shape);
  }
}

}  // namespace
}  // namespace kov::column
