// Every row of the rectangular layout table rebuilt from its pile offsets:
// the pile count, the moment coefficients alpha = max|x| / sum x^2, the
// edge counts, the second-line offsets and the smallest centre distance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "foundation/rect_layout.h"

namespace kov::foundation {
namespace {

const PileLayout kRectangular[] = {
    PileLayout::FourPiles,  PileLayout::FivePiles,   PileLayout::SixPilesRectangular,
    PileLayout::EightPiles, PileLayout::NinePiles,   PileLayout::TwelvePiles,
    PileLayout::FifteenPiles, PileLayout::SixteenPiles};

struct Direction {
  double alpha = 0;
  int edge = 0;          // piles on the outermost line (positive side)
  double second = 0;     // outer line to the next line, 0 when that is the centre or absent
  int second_piles = 0;  // piles on the second line (positive side)
};

Direction direction(const std::vector<double>& v) {
  Direction d;
  double top = 0, sum = 0;
  for (double c : v) {
    top = std::max(top, std::fabs(c));
    sum += c * c;
  }
  d.alpha = top / sum;
  std::set<double> lines;
  for (double c : v) {
    if (c > 0) lines.insert(c);
    if (c == top) ++d.edge;
  }
  lines.erase(top);
  if (!lines.empty()) {
    const double next = *lines.rbegin();
    d.second = top - next;
    for (double c : v) d.second_piles += c == next;
  }
  return d;
}

TEST(RectLayout, RowsFollowFromThePileOffsets) {
  for (PileLayout layout : kRectangular) {
    const auto row = rect_layout(layout);
    ASSERT_TRUE(row.has_value());
    const std::vector<PileOffset> piles = rect_pile_offsets(layout);
    EXPECT_EQ(static_cast<int>(piles.size()), row->n);
    std::vector<double> xs, ys;
    for (const PileOffset& p : piles) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
    const Direction across = direction(xs), along = direction(ys);
    const int pos = static_cast<int>(layout);
    EXPECT_FLOAT_EQ(row->alpha_b, static_cast<float>(across.alpha)) << pos;
    EXPECT_FLOAT_EQ(row->alpha_l, static_cast<float>(along.alpha)) << pos;
    EXPECT_EQ(row->nb, across.edge) << pos;
    EXPECT_EQ(row->nl, along.edge) << pos;
    EXPECT_DOUBLE_EQ(row->s2_b, across.second) << pos;
    EXPECT_DOUBLE_EQ(row->s2_l, along.second) << pos;
    // The second line carries as many piles as an outer line, except the
    // single pile of the eight-pile layout across.
    if (row->s2_b > 0) {
      EXPECT_EQ(across.second_piles, layout == PileLayout::EightPiles ? 1 : row->nb) << pos;
    }
    if (row->s2_l > 0) {
      EXPECT_EQ(along.second_piles, row->nl) << pos;
    }
    // The outer lines span p and q spacings.
    const auto [xmin, xmax] = std::minmax_element(xs.begin(), xs.end());
    const auto [ymin, ymax] = std::minmax_element(ys.begin(), ys.end());
    EXPECT_DOUBLE_EQ(*xmax - *xmin, row->p) << pos;
    EXPECT_DOUBLE_EQ(*ymax - *ymin, row->q) << pos;
    // Smallest centre distance for a few spacings.
    for (auto [sb, sl] : {std::pair{1.6, 1.6}, std::pair{1.0, 2.5}, std::pair{2.0, 0.8}}) {
      double smallest = 1e300;
      for (std::size_t i = 0; i < piles.size(); ++i) {
        for (std::size_t j = i + 1; j < piles.size(); ++j) {
          smallest = std::min(smallest, std::hypot((piles[i].x - piles[j].x) * sb,
                                                   (piles[i].y - piles[j].y) * sl));
        }
      }
      EXPECT_NEAR(rect_smallest_spacing(*row, sb, sl), smallest, 1e-12) << pos;
    }
  }
  EXPECT_FALSE(rect_layout(PileLayout::TwoPiles).has_value());
  EXPECT_FALSE(rect_layout(PileLayout::SevenPiles).has_value());
}

}  // namespace
}  // namespace kov::foundation
