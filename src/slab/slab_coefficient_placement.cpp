/*
 * Fills the six coefficient positions of a SlabState, addressed from 1 through s.Coef, from the
 * slab tables. place_by_code and place_fixed_coefficients clear Coef and then find the row of
 * s.Bound_Code. place_by_spans writes all six positions from the span ratio.
 * clear_simply_supported_edges zeroes two of the positions already placed.
 */
#include "slab/slab_coefficient_placement.h"

#include "slab/slab_coefficient_lookup.h"

namespace kov::slab {

namespace {

// Row of `table` whose first column equals `code`; table.rows when none.
std::size_t row_of_code(const kov::tables::Table& table, int code) {
  for (std::size_t row = 0; row < table.rows; ++row) {
    // The code column is compared exactly with the integer code.
    if (table.at(row, 0) == code) return row;
  }
  return table.rows;
}

int cell(const kov::tables::Table& table, std::size_t row, std::size_t column) {
  return static_cast<int>(table.at(row, column));
}

}  // namespace

void place_by_code(SlabState& s, int routine, const kov::tables::Table& coefficients,
                   ColumnLookup lookup) {
  // Columns: code, routine, ratio, p1..p6.
  const auto& placement = kov::tables::slab::slab_coefficient_placement;
  s.Coef.clear();
  const std::size_t row = row_of_code(placement, s.Bound_Code);
  // No row for the code, or a row for another routine, leaves every position cleared.
  if (row == placement.rows || cell(placement, row, 1) != routine) return;
  // Ratio column value 1 gives Lx / Ly, and any other value gives Ly / Lx.
  const double ratio = cell(placement, row, 2) == 1 ? s.Slab_Lx / double{s.Slab_Ly}
                                                    : double{s.Slab_Ly} / s.Slab_Lx;
  for (int position = 1; position <= 6; ++position) {
    const int column = cell(placement, row, static_cast<std::size_t>(2 + position));
    // A column of 0 leaves the position cleared; other values are 1-based coefficient columns,
    // e.g. 4 reads column 3.
    if (column == 0) continue;
    s.Coef(position) =
        static_cast<float>(lookup(coefficients, static_cast<std::size_t>(column - 1), ratio));
  }
}

void place_by_spans(SlabState& s, const kov::tables::Table& coefficients,
                    const Placement& x_shorter, const Placement& y_shorter) {
  // Equal spans count as x shorter, so r is at most 1 for positive spans; Lx 3 and Ly 4 give r
  // 0.75 and the x_shorter placement.
  const bool x_is_shorter = s.Slab_Ly >= s.Slab_Lx;
  const double r = x_is_shorter ? s.Slab_Lx / double{s.Slab_Ly} : double{s.Slab_Ly} / s.Slab_Lx;
  const Placement& placement = x_is_shorter ? x_shorter : y_shorter;
  for (int position = 1; position <= 6; ++position) {
    const int column = placement[static_cast<std::size_t>(position - 1)];
    s.Coef(position) =
        column == 0 ? 0.0f
                    : static_cast<float>(lookup_short_ratio(
                          coefficients, static_cast<std::size_t>(column - 1), r));
  }
}

void clear_simply_supported_edges(SlabState& s) {
  // Columns: code, first, second.
  const auto& cleared = kov::tables::slab::slab_cleared_edge_positions;
  const std::size_t row = row_of_code(cleared, s.Bound_Code);
  // A code with no row leaves Coef as it stands.
  if (row == cleared.rows) return;
  s.Coef(cell(cleared, row, 1)) = 0.0f;
  s.Coef(cell(cleared, row, 2)) = 0.0f;
}

void place_fixed_coefficients(SlabState& s) {
  // Columns: code, n1, d1, ..., n6, d6.
  const auto& fixed = kov::tables::slab::slab_fixed_coefficients;
  s.Coef.clear();
  const std::size_t row = row_of_code(fixed, s.Bound_Code);
  if (row == fixed.rows) return;
  for (int position = 1; position <= 6; ++position) {
    // Position p reads its numerator from column 2p - 1 and its denominator from column 2p, e.g.
    // position 3 reads columns 5 and 6.
    const auto n = static_cast<std::size_t>(2 * position - 1);
    s.Coef(position) = static_cast<float>(fixed.at(row, n) / fixed.at(row, n + 1));
  }
}

}  // namespace kov::slab
