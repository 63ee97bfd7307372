// Straight two-node element of the spiral-stair space frame: a rectangular
// slab strip of width b and thickness HH, with shear deformation.
//
// Every stiffness is the true stiffness divided by the elastic modulus E
// (E = 1): the solved displacements are E times the true ones, while end
// forces computed from them are true forces, since all elements share one E.
//
// Degrees of freedom, 0-based here (1 .. 12 in engineering notation):
//   0 u_x  1 u_y  2 u_z  3 r_x (torsion)  4 r_y  5 r_z     first end
//   6 .. 11 the same at the second end
// Local axes from the plan angle a (of the element's horizontal projection,
// from global X towards Y) and the slope s (of the axis above the X-Y plane):
//   x = ( cos a cos s,  sin a cos s, sin s)   element axis
//   y = (-sin a,        cos a,       0    )   horizontal, across the slab
//   z = (-sin s cos a, -sin s sin a, cos s)   normal to the slab
// T = diag(L, L, L, L) with the rows of L the local axes; local = T global.
//
// Section (m): A = b HH; Iy = b HH^3 / 12 (bending in the x-z plane, dofs
// 2, 4, 8, 10); Iz = HH b^3 / 12 (bending in the x-y plane, dofs 1, 5, 7,
// 11); torsion G J / E = 0.42 * 0.3 b^3 HH^3 / (b^2 + HH^2); shear
// deformation with G / E = 0.425 and the form factor 1.2.
#pragma once

#include <array>

namespace kov::stair {

using Matrix12 = std::array<std::array<double, 12>, 12>;
using Vector12 = std::array<double, 12>;

// Local stiffness of an element of length l (m), thickness HH (m) and width
// b (m), divided by E.
Matrix12 Element_St(double l, double HH, double b);

struct GlobalElement {
  Matrix12 Ke{};  // T^T Kee T, stiffness in global axes
  Vector12 P1{};  // T^T Pe, equivalent nodal loads in global axes
};

// Transforms a local stiffness and its local equivalent nodal loads Pe to
// global axes; Cita1 the plan angle, Cita2 the slope (rad).
GlobalElement Element_K(const Matrix12& Kee, double Cita1, double Cita2, const Vector12& Pe);

// End forces of an element in local axes, Kee (T U) - Pe, from its end
// displacements U in global axes.  U is turned into local values in place.
// With zero displacements the forces are -Pe.
Vector12 Element_Q(const Matrix12& Kee, Vector12& U, const Vector12& Pe, double Cita1, double Cita2);

// The 3 x 3 direction cosines L (rows: local x, y, z in global components).
std::array<std::array<double, 3>, 3> direction_cosines(double Cita1, double Cita2);

}  // namespace kov::stair
