/*
 * Draws each of four beam shapes onto a RecordingSurface and checks the recorded drawing calls,
 * not pixels. Small helpers pick calls out by operation name, palette colour, circle radius or
 * text content, and the tests compare what they find with the table kCases. The checks cover the
 * size symbols, steel labels and bending arrow, the bar dots, the opening scale and black fill,
 * that everything stays inside the square, and the T section's flange at the top. Each test draws
 * on a fresh surface through draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "beam/beam_section_sketch.h"

namespace kov::beam {
namespace {

// One row per shape. The symbols are compared as a multiset, so their order is free but a repeated
// symbol would count twice. bars is the exact number of dots drawn with the bar radius.
struct SketchCase {
  BeamShape shape;
  const char* name;
  std::vector<std::string> symbols;  // size symbols of the shape's boxes
  std::size_t bars;
};

const SketchCase kCases[] = {
    {BeamShape::Rectangle, "rectangle", {"b", "h"}, 6},
    {BeamShape::Circle, "circle", {"d"}, 8},
    {BeamShape::ISection, "I section", {"b", "bf", "bf1", "h", "hf", "hf1"}, 6},
    {BeamShape::TSection, "T section", {"b", "bf", "h", "hf"}, 6},
};

RecordingSurface draw(BeamShape shape) {
  RecordingSurface s;
  draw_beam_section_sketch(s, shape);
  return s;
}

// Texts drawn in one palette colour.
std::multiset<std::string> texts_in(const RecordingSurface& s, int colour) {
  std::multiset<std::string> out;
  for (const auto& c : s.calls_of("text")) {
    // The int is a palette index: it is turned into the recorded colour by palette_colour before
    // comparing.
    if (c.colour == palette_colour(colour)) out.insert(c.text);
  }
  return out;
}

// Centres of the bar dots (circles of the bar radius).
std::vector<std::pair<double, double>> bar_centres(const RecordingSurface& s) {
  std::vector<std::pair<double, double>> out;
  for (const auto& c : s.calls_of("circle")) {
    // A bar dot is recognised only by its radius being exactly kSketchBarRadius, so the circle
    // outline and the arc are left out.
    if (c.args[2] == kSketchBarRadius) out.emplace_back(c.args[0], c.args[1]);
  }
  return out;
}

// Returns the first text call whose string equals t.
const RecordingSurface::Call& text_call(const RecordingSurface& s, const std::string& t) {
  const auto it = std::find_if(s.calls().begin(), s.calls().end(),
                               [&](const auto& c) { return c.op == "text" && c.text == t; });
  EXPECT_NE(it, s.calls().end()) << t;
  return *it;
}

TEST(BeamSectionSketch, EachShapeShowsItsSizeSymbolsSteelLabelsAndBendingArrow) {
  for (const auto& c : kCases) {
    const RecordingSurface s = draw(c.shape);
    // Dimension symbols: exactly those of the shape's size boxes.
    const std::multiset<std::string> expected_symbols(c.symbols.begin(), c.symbols.end());
    EXPECT_EQ(texts_in(s, kSketchDimensions), expected_symbols) << c.name;
    EXPECT_EQ(texts_in(s, kSketchLabels), (std::multiset<std::string>{"As", "As1"})) << c.name;
    EXPECT_EQ(texts_in(s, kSketchMoment), std::multiset<std::string>{"M"}) << c.name;
    EXPECT_EQ(s.calls_of("arc").size(), 1u) << c.name;
    EXPECT_EQ(s.calls_of("arc")[0].colour, palette_colour(kSketchMoment)) << c.name;

    // Bars in red, as many as drawn, distinct.
    const auto bars = bar_centres(s);
    EXPECT_EQ(bars.size(), c.bars) << c.name;
    // Putting the centres into a set drops any repeats, so equal sizes mean no two dots share a
    // centre.
    EXPECT_EQ(std::set(bars.begin(), bars.end()).size(), c.bars) << c.name;
    for (const auto& call : s.calls_of("circle")) {
      // Any circle no larger than a bar dot must be in the bar colour, so a small dot drawn in
      // another colour fails here too.
      if (call.args[2] <= kSketchBarRadius) {
        EXPECT_EQ(call.colour, palette_colour(kSketchBars)) << c.name;
      }
    }
    // "As" stands at the tension (bottom) bars, "As1" at the compression
    // (top) bars: y points up.
    const auto [lowest, highest] = std::minmax_element(
        bars.begin(), bars.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // For a text call args[1] is its y position, compared with the y of the lowest and highest
    // bar.
    const double as_y = text_call(s, "As").args[1];
    const double as1_y = text_call(s, "As1").args[1];
    EXPECT_LT(std::abs(as_y - lowest->second), std::abs(as_y - highest->second)) << c.name;
    EXPECT_LT(std::abs(as1_y - highest->second), std::abs(as1_y - lowest->second)) << c.name;
  }
}

TEST(BeamSectionSketch, DrawsOnABlackSquareWithYUpAndStaysInsideIt) {
  for (const auto& c : kCases) {
    const RecordingSurface s = draw(c.shape);
    ASSERT_GE(s.calls().size(), 2u);
    EXPECT_EQ(s.calls()[0].op, "scale");
    // The scale must come first, before anything is drawn; its negative last argument is what the
    // test's name reads as y pointing up.
    EXPECT_EQ(s.calls()[0].args, (std::vector<double>{0, kSketchSize, kSketchSize, -kSketchSize}));
    const auto fills = s.calls_of("fill");
    ASSERT_EQ(fills.size(), 1u) << c.name;
    // The whole square, filled black.
    EXPECT_EQ(fills[0].args, (std::vector<double>{0, 0, kSketchSize, kSketchSize, 0, 0, 0})) << c.name;

    const auto inside = [](double v) { return v >= 0 && v <= kSketchSize; };
    for (const auto& call : s.calls()) {
      if (call.op == "line" || call.op == "box") {
        for (double v : call.args) EXPECT_TRUE(inside(v)) << c.name << " " << call.op;
      } else if (call.op == "circle" || call.op == "arc") {
        const double x = call.args[0], y = call.args[1], r = call.args[2];
        EXPECT_TRUE(inside(x - r) && inside(x + r) && inside(y - r) && inside(y + r)) << c.name;
      } else if (call.op == "text") {
        const double x = call.args[0], y = call.args[1];
        // Text runs to the right of x by its width and, with y up, down from y by its height.
        EXPECT_TRUE(inside(x) && inside(x + s.text_width(call.text))) << c.name << " " << call.text;
        EXPECT_TRUE(inside(y) && inside(y - s.text_height(call.text))) << c.name << " " << call.text;
      }
    }
  }
}

TEST(BeamSectionSketch, OutlineIsDrawnInWhiteWithTheFlangeAtTheTopOfTheTSection) {
  const RecordingSurface s = draw(BeamShape::TSection);
  // Starting top at 0 and bottom at the full size lets the first outline line set both.
  double top = 0, bottom = kSketchSize;
  std::map<double, double> width_at;  // horizontal outline edges: y -> length
  for (const auto& c : s.calls_of("line")) {
    if (c.colour != palette_colour(kSketchOutline)) continue;
    const double x1 = c.args[0], y1 = c.args[1], x2 = c.args[2], y2 = c.args[3];
    top = std::max({top, y1, y2});
    bottom = std::min({bottom, y1, y2});
    // Only horizontal edges are kept, with the longest one at each y.
    if (y1 == y2) width_at[y1] = std::max(width_at[y1], std::abs(x2 - x1));
  }
  ASSERT_FALSE(width_at.empty());
  // The widest edge (the flange, bf) is the top one, the bottom edge is the
  // web (b).
  EXPECT_GT(width_at[top], width_at[bottom]);
}

}  // namespace
}  // namespace kov::beam
