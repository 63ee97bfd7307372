/*
 * Answers questions about boundary codes from tables and arithmetic. An entry is found by a linear
 * search on column 0 of each of two tables, and a code counts only when both tables list it. The
 * code's base-3 digits show which edges are free, and the reference span is chosen from the two
 * spans.
 */
#include "slab/slab_edge_codes.h"

#include <kov_tables_slab.h>

namespace kov::slab {

namespace {

std::optional<int> row_value(const kov::tables::Table& table, int code) {
  for (std::size_t row = 0; row < table.rows; ++row) {
    if (table.at(row, 0) == code) return static_cast<int>(table.at(row, 1));
  }
  return std::nullopt;
}

}  // namespace

std::optional<EdgeCodeEntry> edge_code_entry(int code) {
  const auto routine = row_value(kov::tables::slab::slab_edge_code_routine, code);
  const auto span = row_value(kov::tables::slab::slab_edge_code_reference_span, code);
  if (!routine || !span) return std::nullopt;
  return EdgeCodeEntry{*routine, static_cast<ReferenceSpan>(*span)};
}

bool has_no_free_edge(int code) {
  if (code < 0 || code > 80) return false;
  // Every base-3 digit must be nonzero, meaning no edge is free. For example, 79 (digits 2,2,2,1)
  // gives true and 78 (digits 2,2,2,0) gives false.
  return code / 27 != 0 && code / 9 % 3 != 0 && code / 3 % 3 != 0 && code % 3 != 0;
}

double reference_span_length(ReferenceSpan span, double Slab_Lx, float Slab_Ly) {
  switch (span) {
    case ReferenceSpan::Lx:
      return Slab_Lx;
    case ReferenceSpan::Ly:
      return Slab_Ly;
    case ReferenceSpan::Longer:
      return Slab_Ly >= Slab_Lx ? double{Slab_Ly} : Slab_Lx;
    case ReferenceSpan::Shorter:
      break;
  }
  // Shorter, and any value outside the enum, ends up here; equal spans give Slab_Lx.
  return Slab_Ly < Slab_Lx ? double{Slab_Ly} : Slab_Lx;
}

}  // namespace kov::slab
