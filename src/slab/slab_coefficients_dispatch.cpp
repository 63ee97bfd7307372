/*
 * Runs the coefficient routine of a boundary code. rect_elastic_coefficients gets the code's entry
 * from the edge-code tables, turns the entry's routine number into a function through
 * coefficient_routine, and calls that function on the slab state. If either lookup fails it
 * returns false before any routine runs.
 */
#include "slab/slab_coefficients.h"
#include "slab/slab_edge_codes.h"

namespace kov::slab {

CoefficientRoutine coefficient_routine(int routine) {
  switch (routine) {
    case 40: return El_facter40;
    case 80: return El_facter80;
    case 71: return El_facter71;
    case 70: return El_facter70;
    case 44: return El_facter44;
    case 49: return El_facter49;
    case 31: return El_facter31;
    case 32: return El_facter32;
    case 61: return El_facter61;
    case 62: return El_facter62;
    case 11: return El_facter11;
    case 10: return El_facter10;
    case 20: return El_facter20;
    case 4: return El_facter4;
    case 0: return El_facter0;
    case 9: return El_facter9;
    case 18: return El_facter18;
    default: return nullptr;
  }
}

bool rect_elastic_coefficients(SlabState& s) {
  const auto entry = edge_code_entry(s.Bound_Code);
  if (!entry) return false;
  const CoefficientRoutine routine = coefficient_routine(entry->routine);
  // A listed code whose routine number names no function is refused the same way as an uncovered
  // code.
  if (routine == nullptr) return false;
  routine(s);
  return true;
}

}  // namespace kov::slab
