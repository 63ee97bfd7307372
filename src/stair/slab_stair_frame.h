// Plane-frame analysis of a slab stair on a strip one metre wide.
//
// Three straight members on four support points: member 1 the bottom
// landing A-B (horizontal, length l2, thickness h2), member 2 the flight B-C
// (rising by H over the horizontal length l1, inclined length
// Lf = sqrt(l1^2 + H^2), thickness h1), member 3 the top landing C-D
// (horizontal, l3, h3).  Global axes: X horizontal from A towards D, Y up;
// rotations positive clockwise.  Node n (A = 0 ... D = 3) carries the
// degrees of freedom 3n (X), 3n + 1 (Y) and 3n + 2 (rotation).
//
// Sections per metre width: area h (m^2), second moment h^3/12 (m^4).  The
// stiffness is per unit elastic modulus, so the displacements are E times
// the true ones while forces and moments are exact.  Supports are penalty
// stiffnesses of 1e10 on the diagonal: a roller holds Y, a pinned support X
// and Y, a fixed end X, Y and the rotation.  When no support holds X, X of
// node A (or of node B when the bottom landing is dropped) is held, so a
// frame with at least two restraints is never free to slide.
//
// Loads are uniform per horizontal metre (kN/m on the strip): q2 on the
// bottom landing, q1 on the flight, q3 on the top landing; a landing of
// length 0 is dropped and replaced by a long thin unloaded strip
// (10 m x 0.01 m) that keeps the system regular.
//
// End moments are hogging positive (tension at the top face), in kN*m per
// metre width; reactions are upward positive, kN per metre width.
#pragma once

#include <array>

#include "stair/slab_stair_input.h"

namespace kov::stair::louti {

using ElementMatrix = std::array<std::array<double, 6>, 6>;

// Stiffness of a straight member of length l (m) and thickness h (m) in its
// own axes (end 1: entries 0-2, end 2: entries 3-5; x, y, rotation).
ElementMatrix Element_St(double l, double h);
// Ke := T^T Ke T for a member at angle cita (rad, counter-clockwise from X).
void Element_K(ElementMatrix& Ke, double cita);

struct StairFrame {
  double l1 = 0, l2 = 0, l3 = 0;  // horizontal lengths (m); a dropped landing 0
  double h1 = 0, h2 = 0, h3 = 0;  // thicknesses (m)
  double H = 0;                   // rise of the flight (m)
  double q1 = 0, q2 = 0, q3 = 0;  // loads per horizontal metre (kN/m)
  std::array<StairSupport, 4> supports{};
};

struct StairFrameForces {
  bool solved = false;              // false: a pivot vanished (no forces)
  std::array<double, 4> R{};        // vertical reactions at A..D (kN/m), 0 where absent
  double Rh = 0;                    // horizontal force on the flight at B, + towards C (kN/m)
  // End moments before redistribution, [member][0] at the A-side end and
  // [member][2] at the D-side end; [member][1] is 0.  Members: 0 bottom
  // landing, 1 flight, 2 top landing; a dropped landing has 0 at both ends.
  std::array<std::array<double, 3>, 3> M{};
};

// Number of restraints counted for stability: 1 for a roller or pinned
// support, 2 for a fixed end, 0 for none.  Below 2 the stair is a mechanism.
int support_count(const std::array<StairSupport, 4>& supports);

StairFrameForces analyse_stair_frame(const StairFrame& frame);

}  // namespace kov::stair::louti
