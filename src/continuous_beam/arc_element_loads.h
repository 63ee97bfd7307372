// Loads of one family on an arched span: constant intensities on 30 equal
// segments of the arc, and the equivalent joint loads of each half clamped
// at its springing and at the crown.
//
// Segments k = 1..30 (index k of the arrays; 0, 31, 32 stay 0) of central
// angle beta / 15 each, numbered from the left springing; 1..15 belong to
// half 1, 16..30 to half 2.  The middle of segment k lies at the signed crown
// angle theta_k = beta - (k - 0.5) beta / 15 (positive on half 1).
// Seg_Qn acts along the normal 90 degrees counter-clockwise from the
// direction of travel (left to right), Seg_Qt along the tangent in that
// direction; both per metre of arc (kN/m).
//
// Load directions: self weight acts vertically (per metre of arc); a global
// transverse load acts perpendicular to the chord against +y, per metre of
// chord, at the point of the arc above its chord position; a local load acts
// against the normal, per metre of arc; code 7 acts along the tangent.
//
// Families: 1 dead loads with self weight, 2 live, 3 civil defence; any other
// number carries no loads.
//
// Units: m, kN, kN*m, rad; Ec in kN/m^2.
#pragma once

#include <array>

#include "continuous_beam/arc_element.h"
#include "continuous_beam/straight_element_loads.h"

namespace kov::continuous_beam {

SegmentIntensities Beam_Arc_QVN(const ContinuousBeamModel& m, int i, int family);

// Equivalent joint loads (element axes, acting on the joints) of one point
// action on half `half`: N along the tangent (direction of travel), p along
// the normal, M clockwise, at crown angle A (0 <= A <= beta).  ke is the
// half's stiffness.
std::array<double, 6> NPM(const ArcGeometry& g, const Matrix6& ke, double A, float N, float p, float M,
                          int half);

// Crown angle and tangential/normal components (N, p) of a concentrated
// force P1 (code 1) at chord fraction a.  Global loads act perpendicular to
// the chord; a point that rounding puts beyond the arc (d > R) is taken at
// the crown angle pi / 2.
struct ArcPointAction {
  double A = 0;
  float N = 0, p = 0;
};
ArcPointAction arc_point_action(const ArcGeometry& g, const Beam_Load& l, int half);

// Equivalent joint loads of half `half` of span i under family `family`.
// For half 1, Left_End_MVN holds the share of the loads inside the half
// (concentrated loads at a = 0 excluded), which end forces from
// displacements must have subtracted.
JointLoads Beam_Arc_Jiont_MVN(const ContinuousBeamModel& m, int i, int family, int half, double Ec);

}  // namespace kov::continuous_beam
