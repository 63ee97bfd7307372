// The eight rectangular pile layouts (four, five, six, eight, nine, twelve,
// fifteen and sixteen piles), from the generated layout tables.
//
// Pile positions are offsets from the cap centre in units of the spacings
//   s_b = (b - 2 b1) / p  across (x)     s_l = (l - 2 L1) / q  along (y)
// The moment coefficients are alpha_b = max|x| / sum x^2 and
// alpha_l = max|y| / sum y^2 (x, y in spacings), so that a moment M across
// adds alpha_b M / s_b to the outermost pile.  The second-line offset is the
// distance from the outer pile line to the next line towards the centre,
// in spacings (0 where that line is the centre line or absent).  Edge_nb
// and Edge_nl count the piles on each outermost line across (parallel to
// l) and along (parallel to b).  The smallest distance between two piles
// is min(smin_b s_b, smin_l s_l, smin_diag sqrt(s_b^2 + s_l^2)), a zero
// coefficient leaving its term out.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/pile_cap_input.h"

namespace kov::foundation {

struct RectLayout {
  std::int16_t n = 0;
  int p = 1, q = 1;
  float alpha_b = 0, alpha_l = 0;
  double s2_b = 0, s2_l = 0;  // second-line offsets in spacings; 0: none
  std::int16_t nb = 0, nl = 0;
  double smin_b = 0, smin_l = 0, smin_diag = 0;
};

struct PileOffset {
  double x = 0;  // in spacings s_b
  double y = 0;  // in spacings s_l
};

// The layout of a rectangular list position; empty for the other layouts.
std::optional<RectLayout> rect_layout(PileLayout layout);
std::vector<PileOffset> rect_pile_offsets(PileLayout layout);

// Smallest centre distance for the spacings s_b, s_l (m).
double rect_smallest_spacing(const RectLayout& r, double s_b, double s_l);

}  // namespace kov::foundation
