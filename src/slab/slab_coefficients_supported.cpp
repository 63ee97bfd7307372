// Coefficient routines of slabs supported on all four edges.
#include <kov_tables_slab.h>

#include "slab/slab_coefficient_lookup.h"
#include "slab/slab_coefficient_placement.h"
#include "slab/slab_coefficients.h"

namespace kov::slab {

namespace {

double lookup_four_edge(const kov::tables::Table& table, std::size_t column, double lambda) {
  return lookup_two_sided(table, column, lambda, kFourEdgeBlend);
}

}  // namespace

void El_facter40(SlabState& s) {
  // A short-direction mid-span, B long-direction mid-span; no edge moment.
  place_by_spans(s, kov::tables::slab::slab_four_edges_simply_supported,
                 {1, 2, 0, 0, 0, 0}, {2, 1, 0, 0, 0, 0});
}

void El_facter80(SlabState& s) {
  // T1/T2 mid-span short/long direction; T3 the long edges (which bound the
  // short span), T4 the short edges.  Left and right edges are the edges of
  // length Slab_Ly, long when X is the short direction.
  place_by_spans(s, kov::tables::slab::slab_four_edges_fixed,
                 {1, 2, 3, 3, 4, 4}, {2, 1, 4, 4, 3, 3});
}

void El_facter71(SlabState& s) {
  place_by_code(s, 71, kov::tables::slab::slab_three_fixed_one_simply_supported, lookup_four_edge);
}

void El_facter70(SlabState& s) {
  place_by_code(s, 70, kov::tables::slab::slab_two_opposite_fixed_two_simply_supported,
                lookup_four_edge);
}

void El_facter44(SlabState& s) {
  // Placement by the spans (columns: x_shorter, p1..p6), then the two simply
  // supported edges of the code are cleared.
  const auto& by_spans = kov::tables::slab::slab_two_adjacent_fixed_span_placement;
  Placement x_shorter{};
  Placement y_shorter{};
  for (std::size_t row = 0; row < by_spans.rows; ++row) {
    Placement& p = by_spans.at(row, 0) == 1 ? x_shorter : y_shorter;
    for (std::size_t i = 0; i < 6; ++i) p[i] = static_cast<int>(by_spans.at(row, i + 1));
  }
  s.Coef.clear();
  if (!(s.Bound_Code == 44 || s.Bound_Code == 52 || s.Bound_Code == 68 || s.Bound_Code == 76)) {
    return;
  }
  place_by_spans(s, kov::tables::slab::slab_two_adjacent_fixed_two_simply_supported, x_shorter,
                 y_shorter);
  clear_simply_supported_edges(s);
}

void El_facter49(SlabState& s) {
  place_by_code(s, 49, kov::tables::slab::slab_one_fixed_three_simply_supported, lookup_four_edge);
}

}  // namespace kov::slab
