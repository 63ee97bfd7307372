// Maximum crack width of a flexural or tension member, GBJ 10-89.
//
// Notation (N, mm, N/mm^2):
//   sigma_s   steel stress under the characteristic load
//   As        tension steel area;  Ate  effective tension area of concrete
//             (0.5 b h for bending, b h for axial tension)
//   rho_te = As / Ate, at least 0.01
//   psi    = 1.1 - 0.65 ftk / (rho_te sigma_s), kept within 0.4 .. 1.0
//   w      = alpha_cr psi (sigma_s / Es) (2.7 c + 0.1 d / rho_te) nu
//   alpha_cr  2.1 for bending (2.7 for axial tension)
//   c cover (mm), d bar diameter (mm), nu bond factor (0.7 deformed, 1.0 plain)
#pragma once

#include <algorithm>

namespace kov::design {

inline constexpr double kAlphaCrBending = 2.1;
inline constexpr double kMinRhoTe = 0.01;

// Effective reinforcement ratio As / Ate, at least 0.01.
inline double effective_tension_ratio(double As, double Ate) {
  return std::max(As / Ate, kMinRhoTe);
}

// Strain non-uniformity factor psi, within 0.4 .. 1.0.
inline double crack_psi(double ftk, double rho_te, double sigma_s) {
  return std::clamp(1.1 - 0.65 * ftk / (rho_te * sigma_s), 0.4, 1.0);
}

struct CrackWidthTerms {
  double alpha_cr = kAlphaCrBending;
  double sigma_s = 0;  // N/mm^2
  double rho_te = 0;   // already floored at 0.01
  double ftk = 0;      // N/mm^2
  double Es = 0;       // N/mm^2
  double c = 0;        // mm
  double d = 0;        // mm
  double nu = 1.0;
};

// Maximum crack width w (mm).
inline double max_crack_width(const CrackWidthTerms& t) {
  const double psi = crack_psi(t.ftk, t.rho_te, t.sigma_s);
  return t.alpha_cr * psi * (t.sigma_s / t.Es) * (2.7 * t.c + 0.1 * t.d / t.rho_te) * t.nu;
}

}  // namespace kov::design
