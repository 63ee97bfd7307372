// Analysis of one rectangular slab (Rect_Slab): boundary code, moment
// coefficients, moments per metre width with the code's reference span,
// Poisson correction of the mid-span moments, then the strength design, the
// crack-width design and the report.
//
// Notation (units):
//   Lx, Ly  spans Slab_Lx, Slab_Ly, mm (slab_length, slab_width x 1000,
//           each raised to at least 100 mm)
//   l       reference span, mm: by the code's rule for elastic moments
//           (slab_edge_codes.h), the shorter span for plastic moments
//   q, qk   design and characteristic loads, kN/m^2
//   r       mid-span magnifier (slab_r), applied to the design moments only
//   nu      Poisson_v = 0.1667
// Moments, kN*m per metre width:
//   elastic     M_q(i) = q Coef(i) l^2 / 10^6, i = 1..6, then
//               M_q(1) = r (m1 + nu m2), M_q(2) = r (m2 + nu m1)
//               from the uncorrected m1, m2 (edges 3..6 unchanged);
//   plastic     M_q(i) = q Coef_Pl(i) l^2 / 10^6, M_q(1), M_q(2) times r,
//               no Poisson correction;
//   crack       M_qk(i) = float(qk Coef(i)) l^2 / 10^6 with the elastic
//               coefficients whatever the method, then
//               M_qk(1) = m1 + nu m2, M_qk(2) = m2 + nu m1.
// Computed in double precision, stored in single precision.
#pragma once

#include "slab/slab_outcome.h"
#include "slab/slab_state.h"

namespace kov::slab {

// The whole calculation; the outcome carries the report.  Refusals leave
// the state untouched:
//   an input the window refuses (slab_input_refusal, slab_box_rules.h): the
//                           box's own message, or the data-error message
//                           for a list out of range
//   code not covered        "对不起，此程序无法计算此板！" (title "板的设计")
//   plastic with a free edge, a span that is not a positive number:
//                           "数据有错,请检查!" (title "板的设计")
// A numeric failure (a moment, coefficient, area or stress not finite)
// ends with state 0, the data-error message and no report.
SlabOutcome Rect_Slab(const SlabInput& in, SlabState& s);

// Rect_Slab without the check of the input against the slab's rules: for
// tests of the numeric safety net behind it, and for a caller that has
// checked its input with slab_input_refusal itself.
SlabOutcome run_rect_slab(const SlabInput& in, SlabState& s);

// The steps of Rect_Slab, for the slab window's checks and for tests.

// Steps before the passes: Poisson_v, spans, Slab_Thick, concrete values of
// the grade, Bound_Code.  Returns the magnifier r.
double rect_slab_prepare(const SlabInput& in, SlabState& s);

// Strength pass without the design: Load_q, Coef (elastic) or Coef_Pl
// (plastic), M_q.
void rect_strength_moments(const SlabInput& in, SlabState& s, double r);

// Crack pass without the design: Load_qk, Coef (elastic), M_qk.
void rect_crack_moments(const SlabInput& in, SlabState& s);

// The reference span l (mm) of the elastic moments of s.Bound_Code; the
// shorter span for a code that is not covered.
double rect_reference_span(const SlabState& s);

}  // namespace kov::slab
