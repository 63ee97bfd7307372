// Placement of looked-up table columns into the six Coef positions; shared
// by the coefficient routines of slab_coefficients.h.
//
// Column numbers count from 1 (1 = column A of the table); 0 leaves the
// position at 0.  Data: slab_coefficient_placement.csv (by code),
// slab_two_adjacent_fixed_span_placement.csv (by spans),
// slab_cleared_edge_positions.csv, slab_fixed_coefficients.csv.
#pragma once

#include <array>
#include <cstddef>

#include <kov_tables_slab.h>

#include "slab/slab_state.h"

namespace kov::slab {

using ColumnLookup = double (*)(const kov::tables::Table&, std::size_t column, double ratio);

// Clears Coef, then, when the placement table has a row for s.Bound_Code
// that belongs to `routine`, forms the row's side ratio from the spans,
// looks up the row's columns and places them.
void place_by_code(SlabState& s, int routine, const kov::tables::Table& coefficients,
                   ColumnLookup lookup);

// Column numbers for positions 1..6.
using Placement = std::array<int, 6>;

// Looks up every column of a short-ratio table (13-entry layout) at
// r = shorter / longer span and places them by `x_shorter` when
// Slab_Ly >= Slab_Lx (equal spans included), by `y_shorter` otherwise.
void place_by_spans(SlabState& s, const kov::tables::Table& coefficients,
                    const Placement& x_shorter, const Placement& y_shorter);

// Sets to 0 the two positions that slab_cleared_edge_positions.csv lists
// for s.Bound_Code (the simply supported edges of two-adjacent-edge slabs).
void clear_simply_supported_edges(SlabState& s);

// Writes the six fixed coefficients (n / d, divided in double precision) of
// s.Bound_Code from slab_fixed_coefficients.csv; all 0 for a code not there.
void place_fixed_coefficients(SlabState& s);

}  // namespace kov::slab
