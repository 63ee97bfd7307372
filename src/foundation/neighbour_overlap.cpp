/*
 * Builds every foundation as an axis-aligned rectangle, with the centred one at index 0 and
 * neighbour i at index i. It tests pairs in index order with strict inequalities and returns the
 * first overlap; overlap_question turns that pair into the Yes/No text.
 */
#include "foundation/neighbour_overlap.h"

#include <vector>

namespace kov::foundation {

std::optional<std::pair<int, int>> first_overlap(double sx, double sy, const Lin_Data& neighbours, int count) {
  std::vector<PlanRect> rects;
  rects.push_back({-sx / 2, sx / 2, -sy / 2, sy / 2});
  // count is also bounded by kMaxNeighbours, and a count of zero or less adds no neighbours.
  for (int i = 0; i < count && i < static_cast<int>(kMaxNeighbours); ++i) {
    const Lin_Cap& c = neighbours[static_cast<std::size_t>(i)];
    const double xc = c.Lin_Xc, yc = c.Lin_Yc, a = c.Lin_A, b = c.Lin_B;
    rects.push_back({xc - a / 2, xc + a / 2, yc - b / 2, yc + b / 2});
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const PlanRect& p = rects[i];
      const PlanRect& q = rects[j];
      // The comparisons are strict, so a right edge at 0.5 meeting a left edge at 0.5 is not an
      // overlap.
      if (p.x1 < q.x2 && q.x1 < p.x2 && p.y1 < q.y2 && q.y1 < p.y2) {
        return std::pair{static_cast<int>(i), static_cast<int>(j)};
      }
    }
  }
  return std::nullopt;
}

std::string overlap_question(std::pair<int, int> pair) {
  if (pair.first == 0) return "第" + std::to_string(pair.second) + "个承台与中心承台发生碰撞，是否修改？";
  return "第" + std::to_string(pair.first) + "个承台与第" + std::to_string(pair.second) + "个承台发生碰撞，是否修改？";
}

}  // namespace kov::foundation
