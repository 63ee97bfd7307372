// Crack-width reinforcement of one section of a water-tank wall: a strip
// 1000 mm wide and t deep in bending, designed for the crack-width limit of
// GBJ 10-89.
//
// shuichi_W(M, section):
//   1. c is raised to 15 mm; ftk from the grade (Concrete_Strength);
//      nu = 0.7 for fy > 300 N/mm^2 (deformed bars), else 1.0.
//   2. d = 12 mm (10 mm for fy < 211); h0 = t - c - d/2, at least 10 mm.
//   3. |M| < 0.01 kN*m: As = 0, sigma_s = 0, d as in step 2.
//   4. First pass: bisection on As in [1, 10 * 10^6 |M| / (fy h0)] mm^2 with
//        sigma_s = 10^6 |M| / (0.87 h0 As), rho_te = As / (500 t) >= 0.01,
//        w = 2.1 psi sigma_s / Es (2.7 c + 0.1 d / rho_te) nu,
//      until |w - wlim| <= 0.005 mm.  The search is the kit's capped
//      bisection: it also ends when the bracket no longer shrinks (a moment
//      so small that even 1 mm^2 keeps the crack below wlim - 0.005) or after
//      200 halvings, keeping its last area and that area's stress.
//   5. Bar diameter from the first-pass area: > 3000 -> 25, > 2500 -> 22,
//      > 2000 -> 20, > 1500 -> 18, > 1200 -> 16, > 1000 -> 14,
//      > 800 with fy < 215 -> 12; otherwise the starting diameter.
//   6. h0 again with that diameter; second pass as step 4 gives As, sigma_s.
//   7. sigma_s > fy: As = 10^6 |M| / (0.87 h0 fy), sigma_s = fy (strength).
#pragma once

namespace kov::wall {

inline constexpr double kTankSteelModulus = 200000.0;  // Es, N/mm^2
inline constexpr double kTankMinCover = 15.0;          // mm

struct TankSection {
  double wlim = 0.2;  // mm: crack-width limit
  float fy = 210;     // N/mm^2: design strength of the bars
  float c = 20;       // mm: cover as typed (raised to 15 inside)
  double t = 200;     // mm: wall thickness
  float grade = 20;   // concrete grade number (20 for C20)
};

struct TankBar {
  int d = 0;           // mm: bar diameter
  double As = 0;       // mm^2 per metre
  double sigma_s = 0;  // N/mm^2
};

// M in kN*m per metre (its magnitude is used).
TankBar shuichi_W(double M, const TankSection& section);

// The cover and bar-surface factor the design uses.
double tank_design_cover(float c);
double tank_bond_factor(float fy);

}  // namespace kov::wall
