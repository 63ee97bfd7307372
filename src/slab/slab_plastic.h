// Plastic (yield-line) moment coefficients of a rectangular slab supported
// on all four edges, each edge simply supported or fixed.
//
// Notation:
//   n      longer span / shorter span (n >= 1)
//   c      1.2 when n >= 1.5, otherwise 1.1
//   alpha  ratio of the long-direction to the short-direction mid-span
//          moment: c / n^2, at most 1
//   beta   ratio of support moment to mid-span moment in the same direction
//          (slab_beta)
//   f      1 for a fixed edge, 0 for a simply supported one
// With X the shorter direction (Slab_Ly >= Slab_Lx, square included):
//   Coef_Pl(1) = ((3n - 1) / 12) / (2n + 2 alpha + beta n (fL + fR)
//                                   + beta alpha (fU + fD))
//   Coef_Pl(2) = alpha Coef_Pl(1)
// and with Y the shorter direction the same with the roles turned:
//   Coef_Pl(2) = ((3n - 1) / 12) / (2n + 2 alpha + alpha beta (fL + fR)
//                                   + beta n (fU + fD)),
//   Coef_Pl(1) = alpha Coef_Pl(2).
// Support coefficients: Coef_Pl(3) = beta Coef_Pl(1) fL, (4) with fR,
// Coef_Pl(5) = beta Coef_Pl(2) fU, (6) with fD.
// Coefficients are of q l^2 with l the shorter span; arithmetic in double
// precision, each stored value single precision and read back as stored.
#pragma once

#include "slab/slab_state.h"

namespace kov::slab {

// Reads Slab_Lx, Slab_Ly (mm), slab_beta and the four edge lists; writes
// all six positions of Coef_Pl.  A free edge counts as fixed here: the
// method is offered only for slabs without a free edge.
void Pl_facter(const SlabInput& in, SlabState& s);

// alpha for the span ratio n (>= 1).
double plastic_alpha(double n);

}  // namespace kov::slab
