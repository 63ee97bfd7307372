// Interpolation in the moment-coefficient tables of rectangular slabs.
//
// A table (kov::tables::Table, one CSV under src/slab/data) holds one column
// per coefficient and one row per tabulated side ratio.  Three layouts:
//
// Short-ratio layout, 13 entries, r = shorter span / longer span (0 < r <= 1):
//   entry 0         the limit r -> 0 (one-way strip)
//   entry i = 1..11 r = 0.45 + 0.05 i (0.50 .. 1.00)
//   entry 12        a copy of entry 11, read with weight 0 at r = 1; the
//                   data file stores rows 0..11 and the copy is made here.
//   r < 0.5:   T0 + (2r)^10 (T1 - T0)
//   r >= 0.5:  linear between entries i = Fix(20r - 9) and i + 1.
//
// Two-sided layout, 23 entries, a ratio lambda > 0 that may exceed 1:
//   entry 0          the limit lambda -> 0
//   entries 1..11    lambda = 0.50 .. 1.00 in steps of 0.05
//   entries 11..21   1/lambda = 1.00 down to 0.50 in steps of 0.05
//   entry 22         the limit lambda -> infinity
//   lambda <= 0.5:      T0 + (2 lambda)^p (T1 - T0)
//   0.5 < lambda < 1:   linear in lambda, i = Fix(20 lambda - 9)
//   1 <= lambda < 2:    linear in rho = 1/lambda, i = Fix(31 - 20 rho)
//   lambda >= 2:        T21 + (1 - e^(k (2 - lambda))) (T22 - T21)
//   with p = 10, k = 5 for the four-edge-supported slabs and p = 5, k = 1
//   for the slab with three free edges.
//
// Free-edge layout, 26 entries, r = span perpendicular to the free edge /
// length of the free edge (any r > 0):
//   entries 0..14    r = 0.30 .. 1.00 in steps of 0.05
//   entries 14..24   r = 1.0 .. 2.0 in steps of 0.1
//   entry 25         the limit r -> infinity
//   r <= 0.3: T0 (no extrapolation);  linear inside;
//   r >= 2:   T25 + e^(5 (2 - r)) (T24 - T25).
//
// Fix truncates toward zero.  Every branch meets its neighbour at the
// joins (0.5, 1 and 2).  All arithmetic is double precision.
#pragma once

#include <cstddef>

#include <kov_tables_slab.h>

namespace kov::slab {

// Short-ratio layout; `table` holds rows 0..11.
double lookup_short_ratio(const kov::tables::Table& table, std::size_t column, double r);

struct TwoSidedBlend {
  double low_exponent;  // p: weight (2 lambda)^p below lambda = 0.5
  double tail_rate;     // k: weight 1 - e^(k (2 - lambda)) above lambda = 2
};
inline constexpr TwoSidedBlend kFourEdgeBlend{10.0, 5.0};
inline constexpr TwoSidedBlend kThreeFreeEdgeBlend{5.0, 1.0};

// Two-sided layout; `table` holds rows 0..22.
double lookup_two_sided(const kov::tables::Table& table, std::size_t column, double lambda,
                        TwoSidedBlend blend);

// Free-edge layout; `table` holds rows 0..25.
double lookup_free_edge(const kov::tables::Table& table, std::size_t column, double r);

}  // namespace kov::slab
