// Design of a spread footing of one, two or three tiers under one column
// (GBJ 7-89 base pressures, GBJ 10-89 punching, shear and bending).
//
// Geometry (m): footing l x b, the column moment acting along b; column
// a (along b) x hc (along l); total height H.  The bottom tier is l x b with
// height h1, the second (l - 2 L1) x (b - 2 b1) with height h2, a third
// (l - 2 L1 - 2 L2) x (b - 2 b1 - 2 b2) with height H - h1 - h2.  One tier:
// h1 = H, h2 = 0; two tiers: h2 = H - h1.  Every tier and every ledge sum
// L1 + b1, L2 + b2 is at least 0.2 m (an entered 0.2 passes), the column
// fits on the top tier.
//
// Base pressures, with D the base depth and d1 the fill depth:
//   M' = |M + V |D||                 design moment at the base, kN*m
//   G  = ((D - d1) gamma_S + d1 gamma_F) l b    footing and soil, kN
//   e  = M' / (N + G);  e >= b/3 refused
//   e <= b/6: Pmax,min = (N + G)(1 +- 6 e/b)/(l b),  Lp = b
//   e >  b/6: Lp = 3 (b/2 - e), Pmax = 2 (N + G)/(l Lp), Pmin = 0
//   Pm = (Pmax + Pmin)/2;  checks Pmax <= 1.2 R, Pm <= R
// Then the punching of the column and of each step (footing_punching.h),
// the shear and bending of up to six sections (footing_sections.h), and the
// soft underlying layer and the settlement when asked.
//
// A box that fails its rule refuses with its own message; a geometry or
// eccentricity refusal, and every numeric failure ("数据有错,请检查!"),
// is titled "单柱承台设计" with no icon.  Nothing non-finite is printed.
#pragma once

#include <cstdint>
#include <string>

#include "design/outcome.h"
#include "foundation/footing_input.h"

namespace kov::foundation {

// Window-level values of the last calculation (double precision).
struct FootingValues {
  std::int16_t Cap_Levels = 0;
  double Cap_l = 0, Cap_b = 0, Cap_L1 = 0, Cap_b1 = 0, Cap_L2 = 0, Cap_b2 = 0;
  double Cap_Col_a = 0, Cap_Col_h = 0, Cap_h = 0, Cap_h1 = 0, Cap_h2 = 0;
  double Cap_R = 0, Cap_c = 0, Cap_N = 0, Cap_M = 0, Cap_V = 0, Cap_G = 0;
  double Base_Pmax = 0, Base_Pmin = 0, Base_Pm = 0, Base_Lp = 0;
};

struct FootingOutcome : design::Outcome {
  FootingValues values;
};

FootingOutcome calculate_footing(const FootingInput& in);

// The base pressures alone (kN/m^2, m): total vertical load NG = N + G (kN),
// design moment Mb (kN*m).  False when e >= b/3.
struct BasePressures {
  double Pmax = 0, Pmin = 0, Pm = 0, Lp = 0;
};
bool base_pressures(double NG, double Mb, double l, double b, BasePressures& out);

}  // namespace kov::foundation
