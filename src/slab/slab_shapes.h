// Triangular, sector and elliptical slabs under a uniform load: moment
// coefficients from tables, moments per metre width, then the strength
// design, the crack-width design and the report.
//
// Shapes and their dimensions (slab_length, slab_width, slab_angle):
//   isosceles triangle  base Lx, height Ly (m); all three edges simply
//                       supported (Triangle 0) or fixed (Triangle 1);
//                       rho = Lx/Ly, reference length L = Lx
//   sector              radius R (m), central angle theta (degrees); edges
//                       simply supported (Shan_Bian 0) or fixed (1); L = R
//   ellipse             axes a along X and b along Y (m), lambda = longer /
//                       shorter (>= 1); L = the shorter axis
//
// Positions of the six-value arrays:
//   triangle  1 mid-span X, 2 mid-span Y; fixed: 3 support along the two
//             equal sides, 5 support along the base
//   sector    1 radial, 2 tangential, 3 edge support (0 when simply supported)
//   ellipse   1 mid-span X, 2 mid-span Y
// All coefficients are positive magnitudes.
//
// Moments, kN*m per metre width (q in kN/m^2, L in mm):
//   M(i) = Coef(i) q L^2 / 10^6, for the ellipse divided by 4 as well;
//   strength: M_q(1) = r (m1 + nu m2), M_q(2) = r (m2 + nu m1);
//   crack:    M_qk(1) = m1 + nu m2,     M_qk(2) = m2 + nu m1;
//   nu = Poisson_v = 0.1667, r the mid-span magnifier, positions 3..6 as
//   computed.  Computed in double precision, stored in single precision.
//
// Coefficient lookup (Fix truncates toward zero, no extrapolation):
//   triangle  rho <= 0.5: entry 0; rho >= 2: entry 20; linear between the
//             entries 0..10 (rho 0.50 .. 1.00 by 0.05) and 10..20 (1.0 .. 2.0
//             by 0.1)
//   ellipse   linear in lambda over 1.0 .. 1.5 by 0.1, then 1.5 .. 2, then
//             2, 3, 4, 5; above 5 the weight 1 - e^(5 - lambda) moves the
//             value from the lambda = 5 entry toward the long-ellipse limit
//   sector    theta <= 45: proportional to theta / 45 of the 45-degree
//             value; linear over 45, 60, 90, 180; above 180 all 0
#pragma once

#include "slab/slab_crack_width.h"
#include "slab/slab_outcome.h"
#include "slab/slab_state.h"

namespace kov::slab {

// Refusal of a slab whose dimensions cannot be analysed: the length (every
// shape) and the width (rectangle, triangle, ellipse) must be positive
// finite numbers.  LengthNotPositive or WidthNotPositive; Calculated means
// the dimensions are accepted.
SlabEnd check_slab_dimensions(const SlabInput& in);

// Whether every number the engine reads from a text (spans, angle,
// thickness, cover, steel strength, loads, r, beta, allowed width) is
// finite.  The drivers end with the data error otherwise, so that a text
// such as "1e999" is never printed as "Inf", even without the box check.
bool slab_numbers_finite(const SlabInput& in);

// Coefficient routines: write Coef(1..6) (positions not used are 0).
// Triangle and ellipse read Slab_Lx and Slab_Ly (mm); the sector reads
// Shan_Bian and slab_angle.
void El_facter_TriS(SlabState& s);
void El_facter_TriF(SlabState& s);
void El_facter_Ellipse(SlabState& s);
void El_facter_Sector(const SlabInput& in, SlabState& s);

// Drivers: the whole calculation of one slab of the shape described by `in`;
// the outcome carries the report.  A length or width that is not a positive
// number is refused with the data-error message "数据有错,请检查!" (title
// "板的设计") and leaves the state untouched; a value that comes out not
// finite ends with state 0, the same message and no report.
// Before anything else each driver checks the input against the slab's
// rules for its own shape (slab_input_refusal, slab_box_rules.h) and
// refuses with the box's own message, or the data-error message for a list
// out of range.
SlabOutcome Triangle_Slab(const SlabInput& in, SlabState& s);
SlabOutcome Sector_Slab(const SlabInput& in, SlabState& s);
SlabOutcome Ellipse_Slab(const SlabInput& in, SlabState& s);

// The drivers without the check of the input against the slab's rules: for
// tests of the numeric safety net behind them, and for a caller that has
// checked its input with slab_input_refusal itself.
SlabOutcome run_triangle_slab(const SlabInput& in, SlabState& s);
SlabOutcome run_sector_slab(const SlabInput& in, SlabState& s);
SlabOutcome run_ellipse_slab(const SlabInput& in, SlabState& s);

}  // namespace kov::slab
