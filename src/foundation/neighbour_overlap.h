// Overlap check of the foundations of a group in plan: the central
// foundation (number 0, sx along x by sy along y, centred on the origin) and
// the neighbours 1..n (Lin_Cap), all rectangles with sides parallel to the
// axes, in m.
//
// Pairs are taken in the order (0,1), (0,2), ..., (0,n), (1,2), ..., (n-1,n);
// a pair overlaps when the interiors of the two rectangles share a point
// (compared exactly: rectangles that only touch along an edge or at a corner
// do not overlap).  The check stops at the first overlapping pair.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/soil_model.h"

namespace kov::foundation {

struct PlanRect {
  double x1, x2, y1, y2;
};

// The first overlapping pair (i < j), or nothing.
std::optional<std::pair<int, int>> first_overlap(double sx, double sy, const Lin_Data& neighbours, int count);

// The question asked about an overlapping pair, titled kOverlapTitle, Yes/No:
// "第j个承台与中心承台发生碰撞，是否修改？" for the central foundation and
// "第i个承台与第j个承台发生碰撞，是否修改？" for two neighbours.
std::string overlap_question(std::pair<int, int> pair);
inline constexpr const char* kOverlapTitle = "碰撞检验";

}  // namespace kov::foundation
