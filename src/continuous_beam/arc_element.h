// An arched span as two circular-arc plane-frame elements meeting at the
// crown: half 1 from the left springing (end i) to the crown (end j), half 2
// from the crown (end i) to the right springing (end j).
//
// Axes: element x along the chord of the whole span from its left joint to
// its right joint (for both halves; the tangent at the crown is parallel to
// the chord), y 90 degrees counter-clockwise from x; rotations and moments
// clockwise positive.  End degrees of freedom 0..5: u, v, rotation at end i,
// then at end j, as for a straight span.
//
// Geometry: chord L = sqrt(Lx^2 + Ly^2), rise f = |Arc_f|, radius
// R = (L^2 / (4 f) + f) / 2, central angle of the whole arc 2 beta (a
// semicircle when |R - f| < 1e-5 m, above pi when f > R).  A point of a half
// is placed by its crown angle phi, 0 at the crown and beta at the springing;
// relative to the crown it lies at (-s R sin phi, -t R (1 - cos phi)) with
// s = +1 for half 1 and -1 for half 2, t = +1 when the rise is positive (the
// arc on the +y side of its chord) and -1 otherwise.
//
// Member theory: bending and axial deformation, no shear deformation; the
// stiffness is exact for it (flexibility of the half as a cantilever fixed at
// its springing, integrated in closed form and inverted).
//
// Units: m, kN, kN*m, rad; Ec in kN/m^2; b, h in mm.
#pragma once

#include <array>

#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/straight_element.h"

namespace kov::continuous_beam {

// Rise (m) above which a span is an arch.
inline constexpr float kArchRise = 0.1f;

// A span whose rise exceeds 0.1 m in magnitude is analysed as an arch.
bool is_arched(const Span_Data& s);

struct ArcGeometry {
  float L = 0;      // chord, m (single precision, as the load positions use it)
  float f = 0;      // |rise|, m
  double R = 0;     // radius, m
  double beta = 0;  // central angle of one half, rad
  int t = 1;        // +1 rise positive, -1 negative
  double EA = 0;    // kN
  double EI = 0;    // kN*m^2
};

ArcGeometry arc_geometry(const Span_Data& s, double Ec);

// sin(2 b)/4 + 1.5 b - 2 sin b, the bending part of the crown's flexibility
// along the chord; it behaves like b^5/20, so a flat arch takes a series.
double arc_chord_bending_term(double beta);

// Stiffness of half 1 or 2 in element axes.
Matrix6 arc_half_stiffness(const ArcGeometry& g, int half);

// Stiffness of half `half` of arched span i.
Matrix6 Element_Arc_StiffNess(const ContinuousBeamModel& m, int i, int half, double Ec);

}  // namespace kov::continuous_beam
