// Overlap check of the central foundation and its neighbours in plan.
#include <gtest/gtest.h>

#include "foundation/neighbour_overlap.h"

namespace kov::foundation {
namespace {

TEST(NeighbourOverlap, TableOfCases) {
  using Pair = std::optional<std::pair<int, int>>;
  struct Case {
    const char* name;
    double sx, sy;
    std::vector<Lin_Cap> caps;
    // The pair holds 0 for the central foundation and 1-based neighbour numbers; std::nullopt
    // means no overlap, so shared edges and corners do not count.
    Pair expected;
  };
  const Lin_Data defaults = default_neighbours(SoilVariant::Pile);
  // Copied into a vector so a case can take a prefix of the defaults, as the first case takes
  // three.
  std::vector<Lin_Cap> ten(defaults.begin(), defaults.end());
  // In "pairs with the centre first", neighbours 1 and 2 overlap each other but {0, 3} is
  // expected: pairs with the centre are reported before pairs of neighbours.
  const Case cases[] = {
      {"default neighbours around a 2 m cap", 2, 2, {ten.begin(), ten.begin() + 3}, std::nullopt},
      {"all ten defaults", 2, 2, ten, std::nullopt},
      {"touching along an edge", 2, 2, {{2, 0, 2, 2, 150}}, std::nullopt},
      {"touching at a corner", 2, 2, {{2, 2, 2, 2, 150}}, std::nullopt},
      {"overlapping by 0.1 m", 2, 2, {{1.9f, 0, 2, 2, 150}}, Pair{{0, 1}}},
      {"inside the central foundation", 4, 4, {{10, 0, 2, 2, 150}, {0.5f, 0.5f, 1, 1, 150}}, Pair{{0, 2}}},
      {"equal to it", 2, 2, {{0, 0, 2, 2, 150}}, Pair{{0, 1}}},
      {"two neighbours at the same place", 2, 2, {{10, 0, 2, 2, 150}, {5, 5, 2, 2, 150}, {5, 5, 2, 2, 150}},
       Pair{{2, 3}}},
      {"pairs with the centre first", 2, 2,
       {{5, 5, 2, 2, 150}, {5.5f, 5, 2, 2, 150}, {0, 1.5f, 2, 2, 150}}, Pair{{0, 3}}},
      {"neighbours touching each other", 2, 2, {{5, 5, 2, 2, 150}, {7, 5, 2, 2, 150}}, std::nullopt},
  };
  for (const Case& c : cases) {
    Lin_Data data{};
    // Slots past the case's caps stay value-initialised; the count passed below decides how many
    // slots are read.
    for (std::size_t i = 0; i < c.caps.size(); ++i) data[i] = c.caps[i];
    EXPECT_EQ(first_overlap(c.sx, c.sy, data, static_cast<int>(c.caps.size())), c.expected) << c.name;
  }
  // Neighbours beyond the count take no part.
  Lin_Data data{};
  data[0] = {10, 0, 2, 2, 150};
  data[1] = {0, 0, 2, 2, 150};
  // data[1] matches the central cap exactly, yet a count of 1 leaves it unread.
  EXPECT_EQ(first_overlap(2, 2, data, 1), std::nullopt);
}

TEST(NeighbourOverlap, BothQuestions) {
  EXPECT_EQ(overlap_question({0, 2}), "第2个承台与中心承台发生碰撞，是否修改？");
  EXPECT_EQ(overlap_question({1, 10}), "第1个承台与第10个承台发生碰撞，是否修改？");
}

}  // namespace
}  // namespace kov::foundation
