// Elastic moment coefficients of rectangular slabs, one routine per group of
// boundary codes (see slab_edge_codes.h for the code and its routine).
//
// Every routine reads Bound_Code, Slab_Lx and Slab_Ly (mm, each at least
// 100) from the slab state and writes all six positions of Coef (single
// precision; lookups in double precision), as coefficients of q l^2 with
// the reference span l of the code:
//   1 mid-span X, 2 mid-span Y, 3 left, 4 right, 5 upper, 6 lower edge;
//   a fixed edge holds its support moment, a free edge the moment at its
//   middle, a simply supported edge 0.  Support moments are positive.
// Only the codes of a routine's group give meaningful values.  A routine that
// reads its orientation from the code leaves all six positions 0 when given
// a code outside its group; El_facter40, El_facter80 and El_facter0 read the
// spans only.
//
//   El_facter40  code 40, four edges simply supported
//   El_facter80  code 80, four edges fixed
//   El_facter71  codes 53, 71, 77, 79: three edges fixed, one simply supported
//   El_facter70  codes 50, 70: one opposite pair fixed, the other simply supported
//   El_facter44  codes 44, 52, 68, 76: two adjacent edges fixed, two simply supported
//   El_facter49  codes 41, 43, 49, 67: one edge fixed, three simply supported
//   El_facter31  codes 13, 31, 37, 39: one edge free, three simply supported
//   El_facter32  codes 16, 32, 48, 64: free edge opposite a fixed one, sides simply supported
//   El_facter61  codes 23, 47, 61, 69: free edge opposite a simply supported one, sides fixed
//   El_facter62  codes 26, 62, 74, 78: one edge free, three fixed
//   El_facter11  codes 11, 19, 33, 57: two opposite edges free; one-way, simply supported - fixed
//   El_facter10  codes 10, 30: two opposite edges free; one-way, simply supported both ends
//   El_facter20  codes 20, 60: two opposite edges free; one-way, fixed both ends
//   El_facter4   codes 4, 12, 28, 36: two adjacent edges free, two simply supported
//   El_facter0   code 0, four edges free
//   El_facter9   codes 1, 3, 9, 27: one edge simply supported, three free
//   El_facter18  codes 2, 6, 18, 54: cantilever, one edge fixed, three free
#pragma once

#include "slab/slab_state.h"

namespace kov::slab {

void El_facter40(SlabState& s);
void El_facter80(SlabState& s);
void El_facter71(SlabState& s);
void El_facter70(SlabState& s);
void El_facter44(SlabState& s);
void El_facter49(SlabState& s);
void El_facter31(SlabState& s);
void El_facter32(SlabState& s);
void El_facter61(SlabState& s);
void El_facter62(SlabState& s);
void El_facter11(SlabState& s);
void El_facter10(SlabState& s);
void El_facter20(SlabState& s);
void El_facter4(SlabState& s);
void El_facter0(SlabState& s);
void El_facter9(SlabState& s);
void El_facter18(SlabState& s);

// Runs the routine of s.Bound_Code.  False, with Coef untouched, when the
// code is not one of the 53 computed codes.
bool rect_elastic_coefficients(SlabState& s);

// The routine with the given number (80 for El_facter80); nullptr for a
// number that names no routine.
using CoefficientRoutine = void (*)(SlabState&);
CoefficientRoutine coefficient_routine(int routine);

}  // namespace kov::slab
