// Coefficient routines of slabs with one or more free edges.
#include <kov_tables_slab.h>

#include "slab/slab_coefficient_lookup.h"
#include "slab/slab_coefficient_placement.h"
#include "slab/slab_coefficients.h"

namespace kov::slab {

// One free edge: tables over r = span perpendicular to the free edge /
// length of the free edge, placed by code.

void El_facter31(SlabState& s) {
  place_by_code(s, 31, kov::tables::slab::slab_one_free_three_simply_supported, lookup_free_edge);
}

void El_facter32(SlabState& s) {
  place_by_code(s, 32, kov::tables::slab::slab_one_free_opposite_fixed, lookup_free_edge);
}

void El_facter61(SlabState& s) {
  // The two fixed side edges share column C: codes 61 and 69 hold it in
  // position 3 alone, codes 23 and 47 in both 5 and 6.
  place_by_code(s, 61, kov::tables::slab::slab_one_free_opposite_simply_supported_sides_fixed,
                lookup_free_edge);
}

void El_facter62(SlabState& s) {
  place_by_code(s, 62, kov::tables::slab::slab_one_free_three_fixed, lookup_free_edge);
}

// Two opposite free edges: the slab spans one way between the other two
// edges; fixed coefficients, whatever the spans.

void El_facter11(SlabState& s) {
  if (s.Bound_Code == 11 || s.Bound_Code == 19 || s.Bound_Code == 33 || s.Bound_Code == 57) {
    place_fixed_coefficients(s);
  } else {
    s.Coef.clear();
  }
}

void El_facter10(SlabState& s) {
  if (s.Bound_Code == 10 || s.Bound_Code == 30) {
    place_fixed_coefficients(s);
  } else {
    s.Coef.clear();
  }
}

void El_facter20(SlabState& s) {
  if (s.Bound_Code == 20 || s.Bound_Code == 60) {
    place_fixed_coefficients(s);
  } else {
    s.Coef.clear();
  }
}

void El_facter4(SlabState& s) {
  // A/B mid-span short/long direction; C the free edge whose length is the
  // longer span, D the one whose length is the shorter span; then the two
  // simply supported edges are cleared.
  s.Coef.clear();
  if (!(s.Bound_Code == 4 || s.Bound_Code == 12 || s.Bound_Code == 28 || s.Bound_Code == 36)) {
    return;
  }
  place_by_spans(s, kov::tables::slab::slab_two_adjacent_free_two_simply_supported,
                 {1, 2, 3, 3, 4, 4}, {2, 1, 4, 4, 3, 3});
  clear_simply_supported_edges(s);
}

void El_facter0(SlabState& s) {
  // A/B centre short/long direction; C the two long free edges, D the two
  // short ones.  Equal spans take X as the short direction.
  place_by_spans(s, kov::tables::slab::slab_four_edges_free, {1, 2, 3, 3, 4, 4}, {2, 1, 4, 4, 3, 3});
}

void El_facter9(SlabState& s) {
  // lambda = length of the supported edge / length of the edges beside it.
  // A mid-span parallel to the supported edge, B perpendicular to it, C the
  // two free edges beside it, D the free edge opposite it.
  s.Coef.clear();
  const int code = s.Bound_Code;
  if (!(code == 1 || code == 3 || code == 9 || code == 27)) return;
  const bool upper_or_lower = code == 1 || code == 9;
  const double lambda =
      upper_or_lower ? s.Slab_Lx / double{s.Slab_Ly} : double{s.Slab_Ly} / s.Slab_Lx;
  const auto& table = kov::tables::slab::slab_three_free_one_simply_supported;
  auto column = [&](std::size_t c) {
    return static_cast<float>(lookup_two_sided(table, c, lambda, kThreeFreeEdgeBlend));
  };
  const float A = column(0), B = column(1), C = column(2), D = column(3);
  switch (code) {
    case 9:  // upper edge supported
      s.Coef.value = {A, B, C, C, 0.0f, D};
      break;
    case 1:  // lower edge supported
      s.Coef.value = {A, B, C, C, D, 0.0f};
      break;
    case 3:  // right edge supported
      s.Coef.value = {B, A, D, 0.0f, C, C};
      break;
    default:  // 27, left edge supported
      s.Coef.value = {B, A, 0.0f, D, C, C};
      break;
  }
}

void El_facter18(SlabState& s) {
  // Cantilever: 0.5 at the fixed edge, -0.125 along the two free edges
  // beside it, 0 at the free end; mid-span 3/140 across, -18/140 along.
  if (s.Bound_Code == 2 || s.Bound_Code == 6 || s.Bound_Code == 18 || s.Bound_Code == 54) {
    place_fixed_coefficients(s);
  } else {
    s.Coef.clear();
  }
}

}  // namespace kov::slab
