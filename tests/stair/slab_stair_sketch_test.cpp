// The slab stair sketch: the symbols it must show, all inside its picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "stair/slab_stair_sketch.h"

namespace kov::stair {
namespace {

TEST(SlabStairSketch, ShowsTheSupportLettersLoadsAndDimensionsInsideThePicture) {
  RecordingSurface s;
  draw_slab_stair_sketch(s);
  const std::vector<std::string> texts = s.texts();
  for (const char* t : {"A", "B", "C", "D", "q1", "q2", "q3", "l1", "l2", "l3", "h1", "h2", "h3", "H", "h'"}) {
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(t)), 1) << t;
  }
  for (const auto& call : s.calls_of("line")) {
    for (std::size_t i = 0; i < 4; i += 2) {
      EXPECT_GE(call.args[i], 0);
      EXPECT_LE(call.args[i], kSketchWidth);
      EXPECT_GE(call.args[i + 1], 0);
      EXPECT_LE(call.args[i + 1], kSketchHeight);
    }
  }
}

}  // namespace
}  // namespace kov::stair
