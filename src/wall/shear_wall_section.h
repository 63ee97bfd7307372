// Strain-compatible capacity of a rectangular shear-wall section with two
// rows of end-zone bars at each end and vertical web bars in 30 strips.
//
// Geometry (mm), y along the wall from its compression end (y = 0) to its
// other end (y = b'):
//   a_s  = c + 12.5          wall end to the outer row of end-zone bars
//   h_c  outer to inner row: 1 (bars concentrated), 1.5 t - 2 a_s or
//        2.0 t - 2 a_s, at least 1
//   l_w  = b - 2 h_c - 2 a_s, at least 10 (web between the inner rows)
//   b'   = l_w + 2 a_s + 2 h_c (the length used; b unless a floor acted)
//   rho_t = rho t            web bar area per mm of wall (mm^2/mm)
//   h0   = b' - a_s
// Bar rows at y = a_s, a_s + h_c, b' - a_s - h_c, b' - a_s, each As/2; web
// strip i (1..30) of width l_w/30 centred at a_s + h_c + (i - 0.5) l_w/30.
//
// For a stress-block depth x the neutral axis lies at 1.25 x and a bar at y
// carries sigma(y) = Es 0.0033 (y - 1.25 x) / (1.25 x), tension positive,
// limited to the bar's yield strength; the outer row at the compression end
// is taken as yielding in compression.  Axial resultant, compression
// positive (N), and moment about the wall's centre line (N*mm):
//   SumN = fcm t min(x, b') - Sum F_i - (As/2)(s1 + s2 + s3 + s4)
//   SumM = Sum F_i (y_i - b'/2) + C
//          + (As/2)[(s1 - s4)(b'/2 - a_s) + (s2 - s3)(b'/2 - a_s - h_c)]
//   C = fcm t x (b' - x) / 2 for x < b', else 0.
#pragma once

#include <optional>

#include "wall/shear_wall_input.h"

namespace kov::wall {

struct WallGeometry {
  double t = 0, a_s = 0, h_c = 0, l_w = 0, b_used = 0, rho_t = 0, h0 = 0;
};

WallGeometry wall_geometry(double b, double t, double c, EndZone zone, double rho);

struct WallStrengths {
  double fcm = 0;  // N/mm^2
  double fy = 0;   // end-zone bars
  double fyw = 0;  // vertical web bars
};

// The steel's part of the resultants at depth x: axial force without the
// concrete (N, compression positive) and moment without C (N*mm).
struct SteelForces {
  double N = 0;
  double M = 0;
};

SteelForces steel_forces(const WallGeometry& g, const WallStrengths& s, double As, double x);
// The concrete block: force fcm t min(x, b') (N) and its moment C (N*mm).
double concrete_force(const WallGeometry& g, const WallStrengths& s, double x);
double concrete_moment(const WallGeometry& g, const WallStrengths& s, double x);

// The moment the section carries with end-zone steel As under the axial
// compression N_kN (kN): the depth x is found by bisection on [0, 1.4 b']
// until the axial resultant is within 100 N of 1000 N_kN, or the bracket is
// narrower than 0.1 mm (then the steel of the last depth tried and the
// concrete of the bracket's middle).  Empty when the search hits its cap.
std::optional<double> moment_capacity(const WallGeometry& g, const WallStrengths& s, double As, double N_kN);

}  // namespace kov::wall
