// Vertical reinforcement of a one-metre strip of the wall at one section
// (top support, span or bottom support of a storey).  N and mm inside,
// moments in kN*m per metre of wall (either sign; the face in tension is
// the caller's).
//
// Strength (GBJ 10-89, rectangular section b = 1000 mm, h0 = t - 40 mm, at
// least 1):
//   alpha_s = |M| 1e6 / (fcm b h0^2); xi_b = 0.00264 / (fy/200000 + 0.0033);
//   alpha_sb = xi_b (1 - xi_b/2); gamma_s = (1 + sqrt(1 - 2 alpha_s)) / 2;
//   As = |M| 1e6 / (h0 fy gamma_s), truncated to whole mm^2/m.
//   |M| < 1 kN*m/m gives 0; alpha_s > 0.499 cannot be carried ("*****");
//   alpha_s > alpha_sb is beyond the balanced limit ("*" before the area).
//
// Crack width: the area for which the maximum crack width (crack_width.h,
// alpha_cr 2.1, Es 200000, rho_te = As / (500 t)) meets the limit within
// +-0.005 mm, found by the capped bisection, first with 12 mm bars, then with
// the diameter the first area calls for (> 1000 mm^2/m: 14, > 1200: 16,
// > 1500: 18, > 2000: 20, > 2500: 22, > 3000: 25).  Cover 35 mm for walls of
// 200 mm and thicker, else 15; h0 = t - c - d/2; sigma_sk = |Mm| 1e6 /
// (0.87 h0 As); nu = 0.7 for fy >= 310, else 1.0.  When the final steel stress
// exceeds fy, As = |Mm| 1e6 / (0.87 h0 fy).
#pragma once

#include <string>

namespace kov::wall {

enum class AreaMark {
  None,         // an area (or 0)
  OverBalanced, // alpha_s above the balanced limit: "*" before the area
  Exceeded,     // alpha_s above 0.499: no area, "*****"
};

struct SectionArea {
  float area = 0;  // mm^2/m, whole number (0 with Exceeded)
  AreaMark mark = AreaMark::None;
  // The text the routine gives: "0", "1234", "*1234" or "*****".
  std::string text() const;
};

// Bending strength.  t wall thickness (mm), fcm and fy (N/mm^2) as used
// (already raised for the civil-defence design).
SectionArea wall_strength(double M, double t, double fcm, double fy);

struct CrackDesign {
  float area = 0;      // mm^2/m, whole number
  double cover = 0;    // mm
  double d = 0;        // bar diameter of the second pass, mm
  double h0 = 0;       // mm, of the second pass
  double width = 0;    // crack width at the final trial area (before the fy cap), mm
  double sigma_s = 0;  // steel stress at that area, N/mm^2
  bool capped_by_fy = false;
  bool converged = true;  // both searches met the +-0.005 mm test
};

// Crack-width design for the characteristic moment Mm (kN*m/m), thickness t
// (mm), ftk and fy (N/mm^2) and the limit wlim (mm, 0.1 .. 0.4).
CrackDesign wall_crack_area(double Mm, double t, double ftk, double fy, double wlim);

}  // namespace kov::wall
