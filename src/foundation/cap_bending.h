// Bending reinforcement of a rectangular concrete section of a pile cap or a
// spread footing (ZJ_strength): the tension steel area As that a section of
// width b and effective depth h0 needs under the moment Ms.
//
// Notation (N, mm, N/mm^2 inside; the caller gives b and h0 in m and Ms in
// kN*m):
//   x                         depth of the rectangular stress block (mm)
//   sigma_s(x) = Es eps_cu (h0 - 1.25 x) / (1.25 x),  Es eps_cu = 200000 * 0.0033
//   As(x) = fcm b x / min(sigma_s, fy)                       (mm^2)
//   Mu(x) = sigma_s As h0 - fcm b x^2 / 2 = fcm b x (h0 - x/2)  (N*mm)
//   xi_b = 0.00264 / (fy / 200000 + 0.0033)   relative balanced depth: at
//          x = xi_b h0 the uncapped sigma_s reaches fy.
//
// The depth x is found by halving [0, 0.78 h0] until Ms * 10^6 - Mu lies
// within +-50000 N*mm.  The search also stops when the bracket no longer
// narrows (the arithmetic has no finer trial) or at the kit's pass cap; the
// last trial is printed, its area then exact to the working precision.
//
// The result is a text that the caller appends to its bending line:
//   "按构造配筋！"                    Ms below 1 kN*m (pile-cap member only)
//   "As=*****,承台高度太小!"          even x = 0.78 h0 does not resist Ms
//   "  As= 1234 mm^2"                the area, cut toward zero
//   "  As= 1234 mm^2, 截面超筋！"     the same when x > xi_b h0
// together with b and h0 in mm; the callers print h0_mm / 1000 as the depth.
//
// Members: the pile-cap member keeps every working value in single precision
// (products formed in double, then stored as single) and gives the detailing
// text below 1 kN*m; the footing member works in double precision and
// designs every moment.
#pragma once

#include <string>

namespace kov::foundation {

enum class BendingMember { PileCap, Footing };

struct CapBendingResult {
  std::string text;      // the area text (empty on a numeric failure)
  double b_mm = 0;       // section width, mm
  double h0_mm = 0;      // effective depth, mm
  double As = 0;         // area of the last trial, mm^2 (0 for the two special texts)
  double x = 0;          // depth of the last trial, mm
  // A width or depth that is not positive, or a value that is not finite:
  // the caller refuses with its data-error message.
  bool numeric_failure = false;
};

// b, h0 in m; Ms in kN*m; fy and fcm in N/mm^2.
CapBendingResult ZJ_strength(double b, double h0, double Ms, float fy, float fcm,
                             BendingMember member);

}  // namespace kov::foundation
