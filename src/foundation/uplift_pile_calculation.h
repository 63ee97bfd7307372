// Crack-width design of the longitudinal steel of a circular pile in axial
// tension (an uplift pile), GBJ 10-89.
//
// Notation (N, mm, N/mm^2):
//   N        characteristic uplift force, |typed value| (kN)
//   D        pile diameter;  A = pi D^2 / 4 (pi = 3.14159)
//   As       tension steel;  sigma_ss = 1000 N / As
//   rho_te   As / A, at least 0.01
//   psi      1.1 - 0.65 ftk / (rho_te sigma_ss), within 0.4 .. 1.0
//   w        alpha_cr psi (sigma_ss / Es)(2.7 c + 0.1 d / rho_te) nu,
//            alpha_cr = 2.7 (axial tension), Es = 200000,
//            nu = 0.7 for fy >= 310 (deformed bars), 1.0 for plain bars
//
// The steel is found by bisection on As in [0, 10 x 1000 N / fy] until w lies
// within wlim +- 0.005 mm.  Then the strength requirement: when sigma_ss > fy
// the steel is raised to 1000 N / fy (sigma_ss = fy); the reported ratio and
// psi stay those of the crack-width solution.
//
// A force below 0.1 kN designs nothing: state 0, no message, no report.  A
// search that does not settle, or a value that is not finite, ends with
// "数据有错,请检查!" (title "抗拔桩裂缝验算"), state 0 and no report.
#pragma once

#include <string>

#include "design/box_rule.h"
#include "design/outcome.h"
#include "foundation/uplift_pile_input.h"

namespace kov::foundation {

inline constexpr const char* kPileWindowTitle = "抗拔桩裂缝验算";
inline constexpr const char* kPileDataErrorMessage = "数据有错,请检查!";

// Results of one design (the window values Pile_As ... Pile_Code).
struct UpliftPileValues {
  double Pile_As = 0;     // tension steel (mm^2)
  double Pile_Sigma = 0;  // steel stress under N (N/mm^2)
  double Pile_Rho = 0;    // As / A of the crack-width solution (fraction)
  double Pile_Psi = 0;    // psi of the crack-width solution
  std::string Pile_Code;  // code as printed
  int passes = 0;         // bisection passes of the crack-width search
};

struct UpliftPileOutcome : design::Outcome {
  UpliftPileValues values;
};

UpliftPileOutcome calculate_uplift_pile(const UpliftPileInput& in);

// The report (Rresult), CR LF line ends: an empty line, code and diameter,
// materials, N, As, sigma_ss, psi, ratio, an empty line.
std::string uplift_pile_report(const UpliftPileInput& in, const UpliftPileValues& v);

// The code as printed: "ZHx" for an empty code, otherwise the code as typed.
std::string pile_code(const std::string& typed);

}  // namespace kov::foundation
