// Boundary codes of rectangular slabs: which coefficient routine serves a
// code and which span the moments of that code are referred to.
//
// Code = 27 left + 9 upper + 3 right + lower, each edge 0 free, 1 simply
// supported, 2 fixed.  53 of the 81 codes are computed; the other 28 (a free
// edge beside a simply supported and a fixed edge, or two adjacent free
// edges beside a fixed one) are not covered and are refused by the window.
// Routines are named by their number: routine 80 is El_facter80, and so on
// (see slab_coefficients.h).  Data: slab_edge_code_routine.csv and
// slab_edge_code_reference_span.csv.
#pragma once

#include <optional>

namespace kov::slab {

// Reference span l of the elastic moments (moment = coefficient x q x l^2).
enum class ReferenceSpan {
  Lx = 1,       // Slab_Lx
  Ly = 2,       // Slab_Ly
  Longer = 3,   // the longer span, Slab_Ly when they are equal
  Shorter = 4,  // the shorter span, Slab_Lx when they are equal
};

struct EdgeCodeEntry {
  int routine;          // number of the coefficient routine
  ReferenceSpan span;   // reference span of the elastic method
};

// Entry of a computed code; empty for the 28 codes that are not covered and
// for numbers outside 0..80.
std::optional<EdgeCodeEntry> edge_code_entry(int code);

inline bool is_covered_edge_code(int code) { return edge_code_entry(code).has_value(); }

// True when no edge of the code is free (the plastic method may be used).
bool has_no_free_edge(int code);

// The span in mm chosen by `span` from the two spans (mm).
double reference_span_length(ReferenceSpan span, double Slab_Lx, float Slab_Ly);

}  // namespace kov::slab
