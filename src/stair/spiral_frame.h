// The space-frame model of a spiral stair: the helix BC of n straight
// elements, optional straight parts AB (before B) and CD (after C), the
// supports at A, B, C and D, up to two intermediate columns under the helix.
//
// Global axes: X horizontal along AB, which is the plan direction of the
// helix's tangent at B; Y horizontal, 90 degrees anticlockwise from X; Z up.
// The stair turns anticlockwise as it rises.  Nodes along the stair, from 1:
// A (when AB exists), B = pAB + 1, the helix nodes, C = pAB + n + 1, D (when
// CD exists).  Six equations per node: X, Y, Z, rX, rY, rZ.
//
// Units: lengths m, angles rad, loads kN/m, forces kN, moments kN*m.
// Every stiffness is divided by E (spiral_frame_element.h).
//
// Internal forces, one row per section, columns in this order:
//   N  axial force along the element (tension positive)
//   Qr shear along local y (horizontal across the slab; on the helix radial,
//      towards the axis)
//   Qn shear along local z (normal to the slab)
//   T  torsion about the element axis
//   Mr moment about local y;  Mn moment about local z
// A row gives what the part of the stair beyond the section (towards D)
// exerts on the part before it (towards A), in the axes of the element at
// whose end the row lies.  A hogging moment gives Mr > 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "design/banded_cholesky.h"
#include "stair/spiral_frame_element.h"
#include "stair/spiral_input.h"

namespace kov::stair {

using ForceRow = std::array<float, 6>;  // N, Qr, Qn, T, Mr, Mn

inline constexpr int kFirstArcElements = 50;  // fewest helix elements
inline constexpr int kMostArcElements = 480;  // most helix elements
inline constexpr double kSupportStiffness = 1e10;  // penalty on a held equation
inline constexpr double kLargestDisplacement = 3e7;  // E times m or rad
inline constexpr float kUnitWeight = 30;  // kN/m^3, slab with its finishes' share

// The model of one calculation, read from checked inputs.
struct SpiralFrame {
  // Dimensions (m) and loads the report and the diagrams read.
  float L2 = 0, L3 = 0;  // horizontal lengths of AB and CD; 0 when absent
  float h1 = 0;          // thickness of the helix
  float h2 = 0.001f;     // thickness of AB (0.001 when absent)
  float h3 = 0.001f;     // thickness of CD (0.001 when absent)
  float H1 = 0;          // rise of the helix
  float H2 = 0, H3 = 0;  // rises of AB and CD (0 when absent)
  float b = 0, R1 = 0, R2 = 0;
  double Alfa = 0;       // central angle of the helix (rad)
  float qAB = 0;         // kN per horizontal metre of AB
  float qBC = 0;         // kN per metre of plan length on the centre line
  float qCD = 0;         // kN per horizontal metre of CD
  std::int16_t Arc_N = 0;  // helix elements n

  int pAB = 0, pCD = 0;  // 1 when the part exists
  double theta_AB = 0, theta_CD = 0;  // slopes of AB and CD (rad)
  double Phi = 0;        // climb angle of the helix (rad)
  float le = 0;          // length of one helix element (m)

  std::array<SpiralSupport, 4> supports{};
  int columns = 0;       // intermediate columns placed (0, 1, 2)
  int k1 = 0, k2 = 0;    // column j stands under node k_j + 1

  int node_count() const { return Arc_N + 1 + pAB + pCD; }
  int equation_count() const { return 6 * node_count(); }
  int node_B() const { return pAB + 1; }
  int node_C() const { return pAB + Arc_N + 1; }
};

// 0-based equation number of degree of freedom c (1 .. 6) of node m (from 1).
inline int equation(int node, int dof) { return 6 * (node - 1) + dof - 1; }

// Equivalent nodal loads, local axes, of a straight part with line load q
// per horizontal metre, horizontal length L, slope theta and load offset e
// (R2 - R1): half the load at each end with the fixed-end moments W L / 12.
Vector12 straight_part_loads(float q, float L, double theta, float e);
// Of one helix element: w = qBC Alfa R1 / n, half at each end; the
// recovery form puts the offset torque e w / 2 without cos(Phi) and no
// moment about local z.
Vector12 helix_element_loads(const SpiralFrame& f, bool recovery);

struct SpiralForces {
  std::vector<ForceRow> Arc_Force;     // rows 0 (B) .. n (C)
  std::array<ForceRow, 7> End_Force{}; // rows 0 A, 1 B of AB, 5 C of CD, 6 D
  float Zhu_N1 = 0, Zhu_N2 = 0;        // column forces, compression positive (kN)
  // Held equations (0-based) and the force each support exerts on the frame
  // along it (kN or kN*m, global axes).
  std::vector<std::pair<int, double>> reactions;
};

struct SpiralFrameSolution {
  design::BandStatus status = design::BandStatus::Solved;
  SpiralForces forces;
  std::vector<double> U;  // E times the displacements, by equation
};

// Held equations of the frame (supports, then columns), 0-based, in order.
std::vector<int> held_equations(const SpiralFrame& f);

// Assembles, solves and derives the internal forces.
SpiralFrameSolution solve_spiral_frame(const SpiralFrame& f);

}  // namespace kov::stair
