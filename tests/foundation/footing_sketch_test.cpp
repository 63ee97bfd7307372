// The fixed sketches of the footing window: every symbol of the inputs is
// drawn, and everything lies inside the picture box.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "foundation/footing_sketch.h"

namespace kov::foundation {
namespace {

void expect_symbols_inside(const std::function<void(DrawingSurface&)>& draw, SketchSize box,
                           std::vector<std::string> symbols) {
  RecordingSurface s;
  s.set_world_units_per_point(20);  // twips per point
  draw(s);
  std::vector<std::string> texts = s.texts();
  std::sort(texts.begin(), texts.end());
  std::sort(symbols.begin(), symbols.end());
  EXPECT_EQ(texts, symbols);
  for (const auto& c : s.calls()) {
    if (c.op != "line" && c.op != "box" && c.op != "fill" && c.op != "text") continue;
    for (std::size_t i = 0; i + 1 < c.args.size() && i < 4; i += 2) {
      EXPECT_GE(c.args[i], 0) << c.op;
      EXPECT_LE(c.args[i], box.width_twips) << c.op;
      EXPECT_GE(c.args[i + 1], 0) << c.op;
      EXPECT_LE(c.args[i + 1], box.height_twips) << c.op;
    }
  }
}

TEST(FootingSketches, EverySymbolInsideTheBox) {
  expect_symbols_inside(draw_footing_sketch, kFootingSketchBox,
                        {"b", "b1", "b2", "a", "l", "l1", "l2", "h", "N", "V", "M", "h1", "h2", "h"});
  expect_symbols_inside(draw_depth_sketch, kDepthSketchBox, {"d", "d1"});
}

}  // namespace
}  // namespace kov::foundation
