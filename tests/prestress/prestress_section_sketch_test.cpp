#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "prestress/prestress_section_sketch.h"

namespace kov::prestress {
namespace {

RecordingSurface drawn() {
  RecordingSurface s;
  draw_prestress_section_sketch(s);
  return s;
}

// Centre heights of the circles of one radius.
std::set<double> levels_of(const RecordingSurface& s, double radius) {
  std::set<double> out;
  for (const auto& c : s.calls_of("circle")) {
    if (c.args[2] == radius) out.insert(c.args[1]);
  }
  return out;
}

// The picture names every size and steel-position box of the window, and
// its steel stands where those names say: the lower zone nearer the bottom
// face, plain bars nearer their face than the tendons.
TEST(PrestressSectionSketch, NamesEveryBoxAndPlacesTheSteelAsTheNamesSay) {
  const RecordingSurface s = drawn();
  std::multiset<std::string> symbols;
  for (const auto& c : s.calls_of("text")) {
    EXPECT_EQ(c.colour, palette_colour(kPrestressSketchDimensions)) << c.text;
    symbols.insert(c.text);
  }
  EXPECT_EQ(symbols, (std::multiset<std::string>{"b", "h", "b1", "hf1", "b2", "hf2", "as", "ap", "a's", "a'p"}));

  const std::set<double> bars = levels_of(s, kPrestressBarRadius);
  const std::set<double> tendons = levels_of(s, kPrestressTendonRadius);
  ASSERT_EQ(bars.size(), 2u);     // As below, A's above
  ASSERT_EQ(tendons.size(), 2u);  // Ap below, A'p above
  const double as = *bars.begin(), as1 = *bars.rbegin();
  const double ap = *tendons.begin(), ap1 = *tendons.rbegin();
  EXPECT_LT(as, ap);    // as < ap from the bottom face
  EXPECT_GT(as1, ap1);  // a's < a'p from the top face
  EXPECT_LT(ap, ap1);
  // Everything inside the picture.
  for (const auto& c : s.calls_of("line")) {
    for (double v : {c.args[0], c.args[2]}) EXPECT_TRUE(v >= 0 && v <= kPrestressSketchWidth);
    for (double v : {c.args[1], c.args[3]}) EXPECT_TRUE(v >= 0 && v <= kPrestressSketchHeight);
  }
}

}  // namespace
}  // namespace kov::prestress
