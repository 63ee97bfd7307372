// A straight span as a plane-frame element.
//
// Axes: global X horizontal along the beam, Y upward; element x from the
// span's left joint i to its right joint i+1, y 90 degrees counter-clockwise
// from x.  Rotations and moments clockwise positive.  End degrees of freedom
// 0..5: u, v, rotation at joint i, then at joint i+1.
//
// Rigid end zones: c1 = (w1/2 - h/4)/1000 m at joint i, c2 likewise at joint
// i+1 (0 when negative), w the support widths and h the span's height in mm.
// The zones only shorten the element to its flexible length Lc = L - c1 - c2;
// the ends of the flexible part take the joints' displacements.  Support faces
// lie at w1/2000 and L - w2/2000 m from joint i; d1 = w1/2000 - c1 and
// d2 = w2/2000 - c2 are the stubs between the zones and the faces.
//
// Units: m, kN, kN*m, rad; Ec in kN/m^2; b, h, w in mm.
#pragma once

#include <array>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

using Matrix6 = std::array<std::array<double, 6>, 6>;
using Vector6 = std::array<double, 6>;

// Geometry of straight span i, single precision as the section walk uses it.
struct StraightGeometry {
  float L = 0;      // chord length between joint centres, m
  float c1 = 0;     // left rigid zone, m
  float c2 = 0;     // right rigid zone, m
  float Lc = 0;     // flexible length, m
  float face1 = 0;  // w1/2000, m from joint i
  float face2 = 0;  // L - w2/2000, m from joint i
  float d1 = 0;     // face1 - c1
  float d2 = 0;     // w2/2000 - c2
  float step = 0;   // (face2 - face1)/28, m
};
StraightGeometry straight_geometry(const ContinuousBeamModel& m, int i);

// Member angle from X to x (rad), vertical (+-Pi/2) when |Lx| < threshold (m).
double member_angle(const Span_Data& s, float vertical_threshold);

// Element stiffness of straight span i in element axes.
Matrix6 Element_Liner_StiffNess(const ContinuousBeamModel& m, int i, double Ec);

// k := T^T k T, to global axes, with the angle of span i's chord.
void Element_Stiff_Trans(Matrix6& k, const Span_Data& s);

// Global end displacements of span i to element axes, in place.
void DisplaceMent_Trans(const Span_Data& s, Vector6& U);

// Element-axis end-force components (N along x, V along y) to global X, Y.
void MVN_Trans(const Span_Data& s, float& NL, float& VL, float& NR, float& VR);

}  // namespace kov::continuous_beam
