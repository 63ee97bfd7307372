// Analysis of a one-metre vertical strip of the basement wall as a
// continuous beam: one beam element per storey, held laterally at every
// storey floor, clamped at the basement floor, the top fixed, simply
// supported or free.
//
// Nodes n = 1 .. N+1 (node i the top of storey i, node N+1 the basement
// floor), two unknowns each: lateral displacement v (m, positive in the
// direction of the soil pressure) and rotation theta.  The element matrix of
// a storey of length l (m), section b x h (m), modulus Ec (kN/m^2) is EI times
//    12/l^3  -6/l^2  -12/l^3  -6/l^2
//   -6/l^2    4/l     6/l^2    2/l
//   -12/l^3   6/l^2   12/l^3   6/l^2
//   -6/l^2    2/l     6/l^2    4/l
// Each storey's pressure is taken as 30 linearly varying segments with exact
// fixed-end forces; supports are the diagonal entry times 1e20.  The system
// (at most 22 unknowns, half band 4) is solved by the program's banded
// Cholesky solver in double precision.
//
// Sign of moments: positive puts the outer (soil) face in tension; under
// inward pressure support moments are positive and the span moment negative.
// Moments kN*m/m, shears kN/m; V is the slope of M along the depth.
//
// Load cases: 0 design with civil-defence load (Pd), 1 design without it
// (Pd - Ren), 2 characteristic (Pk).
#pragma once

#include <array>
#include <optional>

#include "wall/wall_data.h"
#include "wall/wall_pressures.h"

namespace kov::wall {

inline constexpr int kLoadCases = 3;
enum LoadCase : int { kCaseRen = 0, kCaseDesign = 1, kCaseStd = 2 };

using StoreyValuesByCase = std::array<std::array<StoreyPoints, kMaxStoreys>, kLoadCases>;

// Fixed-end forces of a beam of length l fixed at both ends under a load
// varying linearly from q1 at distance d to q2 at d + C (kN/m, m).  Ma, Mb end
// moments (Ma negative and Mb positive for a positive load), Ra, Rb end
// reactions (positive against the load).
struct FixedEndForces {
  double Ma = 0, Mb = 0, Ra = 0, Rb = 0;
};
FixedEndForces joint_load(double q1, double q2, double C, double d, double l);

// Moment Mx and shear Rx at x of a simply supported beam of span l under the
// same segment, for a point outside the segment (`before`: x <= d, else
// x >= d + C).
struct SimpleBeamForces {
  double Mx = 0, Rx = 0;
};
SimpleBeamForces element_stress(double x, double C, double d, double l, double q1, double q2, bool before);

// The element matrix above (row-major, 4 x 4).
std::array<double, 16> element_stiffness(double h, double b, double l, double Ec);

struct StripResults {
  StoreyValuesByCase M{};  // moments at the 31 points of each storey
  StoreyValuesByCase V{};  // shears
  std::array<std::array<float, kMaxStoreys>, kLoadCases> Mspan{};  // smallest M, or 0 when none is negative
  float M_Max = 1;  // largest |M| of all cases, points and storeys, at least 1
  float V_Max = 1;
};

// The strip's moments and shears under the three cases; nothing when the
// system cannot be solved or a result is not finite.  The wall must lie
// within the dialog's ranges.
std::optional<StripResults> analyse_strip(const WallData& wall, const WallPressures& p);

}  // namespace kov::wall
