/*
 * Sizes the tension bars of a beam so that the crack width under the characteristic moment lands
 * within 0.005 mm of the chosen limit. crack_section gives the height and width, with a circle
 * replaced by an equivalent rectangle. The bisection tries bar areas and the crack-width formula
 * judges each one. The result carries the area, the steel stress and a failure flag, set when the
 * search is capped or the width stops being a number.
 */
#include "beam/beam_crack.h"

#include <algorithm>
#include <cmath>

#include "beam/beam_materials.h"
#include "design/capped_bisection.h"
#include "design/crack_width.h"

namespace kov::beam {
namespace {

constexpr double kWidthTolerance = 0.005;   // mm
constexpr double kSmallestBracket = 10;     // mm^2
constexpr double kSmallestMoment = 0.1;     // kN*m

struct CrackSection {
  double h, b;
};

CrackSection crack_section(const BeamInput& in) {
  if (in.shape == BeamShape::Circle) {
    const double D = b_value(in, kWeb);
    // For D = 500 this gives h = 425 and b = 460.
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
  const CrackSection section = crack_section(in);
  const double h = section.h;
  const double b = section.b;
  const double c = crack_cover(in);
  // For h = 800, c = 25 and d = 20, h0 = 765 mm.
  const double h0 = h - c - d / 2;
  out.Sec_h0 = h0;

  if (Mk < kSmallestMoment) {
    out.Ask = 0;
    out.Steel_Stress = 0;
    return out;
  }

  const double M_Nmm = 1e6 * Mk;
  bool width_nan = false;
  // The upper end is ten times the area at yield: M = 300 kN*m, fy = 300 and h0 = 765 give about
  // 13072 mm^2.
  const design::BisectionResult search = design::capped_bisection(
      1.0, 10 * M_Nmm / (fy * h0),
      [&](double As) {
        const double sigma = M_Nmm / (0.87 * h0 * As);
        out.Steel_Stress = sigma;
        const double w = design::max_crack_width({.alpha_cr = design::kAlphaCrBending,
                                                  .sigma_s = sigma,
                                                  .rho_te = design::effective_tension_ratio(As, 0.5 * b * h),
                                                  .ftk = ftk,
                                                  .Es = Es,
                                                  .c = c,
                                                  .d = d,
                                                  .nu = nu});
        if (w > wmax + kWidthTolerance) return design::Step::Raise;  // more steel needed
        if (w < wmax - kWidthTolerance) return design::Step::Lower;  // less steel suffices
        // A NaN width fails both comparisons above and falls through to Accept, so it is caught
        // here and reported as a numeric failure.
        width_nan = !std::isfinite(w);
        return design::Step::Accept;
      },
      {.max_passes = design::kMaxSearchPasses, .min_bracket = kSmallestBracket});
  const double As = search.x;
  out.Ask = As;
  if (search.end == design::BisectionEnd::Capped || width_nan) {
    out.numeric_failure = true;
    return out;
  }
  if (search.passes == 0) out.Steel_Stress = M_Nmm / (0.87 * h0 * As);

  // Stress above the yield strength: the area that brings it down to fy.
  if (out.Steel_Stress > fy) {
    // M = 300 kN*m, h0 = 765 and fy = 300 give 3e8 / (0.87 * 765 * 300), about 1503 mm^2.
    out.Ask = M_Nmm / (0.87 * h0 * fy);
    out.Steel_Stress = fy;
  }
  out.numeric_failure = !std::isfinite(out.Ask) || !std::isfinite(out.Steel_Stress);
  return out;
}

}  // namespace kov::beam
