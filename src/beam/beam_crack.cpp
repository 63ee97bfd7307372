#include "beam/beam_crack.h"

#include <algorithm>
#include <cmath>

#include "beam/beam_materials.h"

namespace kov::beam {
namespace {

constexpr double kAlphaCr = 2.1;
constexpr double kWidthTolerance = 0.005;   // mm
constexpr double kSmallestBracket = 10;     // mm^2
constexpr double kSmallestMoment = 0.1;     // kN*m

struct CrackSection {
  double h, b;
};

CrackSection crack_section(const BeamInput& in) {
  if (in.shape == BeamShape::Circle) {
    const double D = b_value(in, kWeb);
    return {0.85 * D, 0.92 * D};
  }
  return {h_value(in, kWeb), b_value(in, kWeb)};
}

double crack_cover(const BeamInput& in) { return std::max(in.cover, 20.0); }

}  // namespace

double crack_effective_depth(const BeamInput& in) {
  return crack_section(in).h - crack_cover(in) - steel_d_value(in) / 2;
}

CrackResult Beam_Max(const BeamInput& in) {
  CrackResult out;
  const double d = steel_d_value(in);
  const double wmax = wmax_value(in);
  const double Es = steel_modulus(in);
  const float fy = fy_value(in);
  const float ftk = concrete_of(in).ftk;
  const double nu = fy >= 300 ? 0.7 : 1.0;
  const double Mk = std::fabs(in.Mk);
  const auto [h, b] = crack_section(in);
  const double c = crack_cover(in);
  const double h0 = h - c - d / 2;
  out.Sec_h0 = h0;

  if (Mk < kSmallestMoment) {
    out.Ask = 0;
    out.Steel_Stress = 0;
    return out;
  }

  const double M_Nmm = 1e6 * Mk;
  double L = 1;
  double U = 10 * M_Nmm / (fy * h0);
  double As = 0;
  bool have_stress = false;
  bool stopped = false;
  for (int pass = 0; pass < kMaxSearchPasses; ++pass) {
    As = (L + U) / 2;
    if (std::fabs(U - L) < kSmallestBracket) {
      stopped = true;
      break;
    }
    const double sigma = M_Nmm / (0.87 * h0 * As);
    out.Steel_Stress = sigma;
    have_stress = true;
    const double rho_te = std::max(As / (0.5 * b * h), 0.01);
    const double psi = std::clamp(1.1 - 0.65 * ftk / (rho_te * sigma), 0.4, 1.0);
    const double w = kAlphaCr * psi * (sigma / Es) * (2.7 * c + 0.1 * d / rho_te) * nu;
    if (w > wmax + kWidthTolerance) {
      L = As;  // more steel needed
    } else if (w < wmax - kWidthTolerance) {
      U = As;  // less steel suffices
    } else {
      stopped = std::isfinite(w);
      break;
    }
  }
  out.Ask = As;
  if (!stopped) {
    out.numeric_failure = true;
    return out;
  }
  if (!have_stress) out.Steel_Stress = M_Nmm / (0.87 * h0 * As);

  // Stress above the yield strength: the area that brings it down to fy.
  if (out.Steel_Stress > fy) {
    out.Ask = M_Nmm / (0.87 * h0 * fy);
    out.Steel_Stress = fy;
  }
  out.numeric_failure = !std::isfinite(out.Ask) || !std::isfinite(out.Steel_Stress);
  return out;
}

}  // namespace kov::beam
