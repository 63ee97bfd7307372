/*
 * Finds Colum_Nu's capacity with two nested bisections. The outer search tries axial forces N, and
 * for each trial the inner search finds the relative depth xi that balances N with the given
 * steel. The eccentricity of the resisting moment is then compared with |EI| to steer the outer
 * search. An inner or outer search that hits its cap, or a non-finite eccentricity, marks the
 * result as a numeric failure.
 */
#include "column/column_capacity.h"

#include <algorithm>
#include <cmath>

#include "design/capped_bisection.h"
#include "design/finite.h"

namespace kov::column {

using design::BisectionEnd;
using design::capped_bisection;
using design::Step;

CapacityResult Colum_Nu(const FlangedSection& section, double As1, double As2, double EI,
                        const ColumnMaterials& m) {
  const FlangedSection s = EI < 0 ? section.flipped() : section;
  const double fy = m.fy;
  const double fcm = m.fcm;
  CapacityResult r;
  r.A = s.area();
  const double y_c = s.centroid();
  const double a_s = m.a_s;
  const double h0 = s.h - a_s;
  const double xi_b = balanced_relative_depth(fy);
  const double target = std::fabs(EI);
  bool capped = false;

  const auto outer = capped_bisection(
      0, static_cast<double>(m.fc) * r.A + fy * (As1 + As2),
      [&](double N) {
        // Depth of the compression zone that balances N; the bar stress is
        // that of the last trial evaluated.
        double sigma = 0;
        const auto inner = capped_bisection(
            0, 1.6 - xi_b,
            [&](double xi) {
              sigma = std::clamp(fy * (xi - 0.8) / (xi_b - 0.8), -fy, fy);
              const double Nc = fcm * compressed_area(s, xi * h0) + fy * As1 - sigma * As2;
              return Nc - N > 1000 ? Step::Lower : Nc - N < -1000 ? Step::Raise : Step::Accept;
            },
            {.min_bracket = 2e-5});
        // capped accumulates over every inner search, so a single unsettled trial fails the whole
        // result.
        capped = capped || inner.end == BisectionEnd::Capped;
        const double x = inner.x * h0;
        const double Mu =
            concrete_moment(s, x, y_c, fcm) + fy * As1 * (y_c - a_s) + sigma * As2 * (s.h - a_s - y_c);
        // When e falls short of |EI| the trial N is too large and is lowered, and a larger e
        // raises it. Near N = 0 the ratio is not finite, which marks failure.
        const double e = Mu / (N * h0);
        if (!std::isfinite(e)) capped = true;
        return target - e > 0.001 ? Step::Lower : target - e < -0.001 ? Step::Raise : Step::Accept;
      },
      {.min_bracket = 2});
  capped = capped || outer.end == BisectionEnd::Capped;
  r.Nu = outer.x / 1000;
  r.numeric_failure = capped || !design::all_finite({r.Nu, y_c});
  return r;
}

}  // namespace kov::column
