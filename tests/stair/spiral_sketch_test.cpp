// The spiral stair's plan sketch names every symbol of the window's inputs
// and stays inside its picture.
#include "stair/spiral_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kov::stair {
namespace {

TEST(SpiralSketch, ShowsTheSymbolsOfTheInputsInsideThePicture) {
  RecordingSurface s;
  s.set_world_units_per_point(20);  // twips
  draw_spiral_stair_sketch(s);
  std::vector<std::string> texts = s.texts();
  for (const char* symbol : {"A", "B", "C", "D", "L2", "L3", "R1", "α", "b", "柱1", "柱2", "β1", "β2"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), symbol), texts.end()) << symbol;
  }
  for (const auto& c : s.calls()) {
    if (c.op != "line" && c.op != "text" && c.op != "fill") continue;
    for (std::size_t i = 0; i + 1 < c.args.size() && i < 4; i += 2) {
      EXPECT_GE(c.args[i], 0) << c.op << " " << c.text;
      EXPECT_LE(c.args[i], kSpiralSketchWidth) << c.op << " " << c.text;
      EXPECT_GE(c.args[i + 1], 0) << c.op << " " << c.text;
      EXPECT_LE(c.args[i + 1], kSpiralSketchHeight) << c.op << " " << c.text;
    }
  }
}

}  // namespace
}  // namespace kov::stair
