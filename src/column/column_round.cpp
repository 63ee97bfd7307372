/*
 * Designs the total bar area of circular and ring sections. For compression it bisects the angle
 * fraction alpha, solving As from the moment at each trial and checking the axial balance. For
 * tension, tension_steel finds the As at which the interaction ratio reaches 1. Both branches then
 * design the stirrups and set numeric_failure on a capped search or a non-finite value.
 */
#include "column/column_round.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "design/capped_bisection.h"
#include "design/finite.h"

namespace kov::column {
namespace {

using design::BisectionEnd;
using design::capped_bisection;
using design::Step;

constexpr double kAngleBracket = 0.00001;
constexpr double kAreaBracket = 10;  // mm^2
// The decade search stops at 1e30 mm^2: a section that needs more has no
// sound answer.
constexpr int kMaxDecades = 30;

// Steel that makes the interaction ratio of a tension force 1: a decade
// search then a bisection.  `ratio` gives 1e6 M / Mu + 1000 |N| / (fy As).
struct TensionSteel {
  double As = 0;
  bool failed = false;
};

// failed_angle is read only after the searches, because the ratio closure sets it whenever its
// inner zero-force bisection caps; a cap in any trial, including those of the decade search, fails
// the result.
TensionSteel tension_steel(const std::function<double(double)>& ratio, bool& failed_angle) {
  TensionSteel t;
  double As = 1;
  double r = 10;
  int decades = 0;
  // The decades run As = 10, 100, 1000 and on until the ratio drops below 1. Example: a ratio of
  // 1.4 at 1000 and 0.6 at 10000 brackets the answer in [1000, 10000].
  while (r >= 1) {
    if (++decades > kMaxDecades) {
      t.failed = true;
      return t;
    }
    As *= 10;
    r = ratio(As);
    if (!std::isfinite(r)) {
      t.failed = true;
      return t;
    }
  }
  // When the first decade already settles (As = 10), the lower end is taken as 0 rather than 1.
  const double lower = As / 10 <= 1 ? 0 : As / 10;
  const auto found = capped_bisection(
      lower, As,
      [&](double area) {
        const double q = ratio(area);
        return q > 1.01 ? Step::Raise : q < 0.99 ? Step::Lower : Step::Accept;
      },
      {.min_bracket = kAreaBracket});
  t.As = found.x;
  t.failed = found.end == BisectionEnd::Capped || failed_angle;
  return t;
}

}  // namespace

RoundDesign Colum_As1(double d, double M, double N, double V, const ColumnMaterials& m) {
  const double fcm = m.fcm;
  const double fy = m.fy;
  const double r = d / 2;
  const double rs = d / 2 - m.a_s;
  const double A = kPi * d * d / 4;
  auto alpha_t_of = [](double alpha) { return std::max(1.25 - 2 * alpha, 0.0); };
  auto Nu = [&](double alpha, double As) {
    return alpha * fcm * A * (1 - std::sin(2 * kPi * alpha) / (2 * kPi * alpha)) +
           (alpha - alpha_t_of(alpha)) * fy * As;
  };
  auto Mc = [&](double alpha) { return 0.6667 * fcm * A * r * std::pow(std::sin(kPi * alpha), 3) / kPi; };
  auto Ms = [&](double alpha) {
    return fy * rs * (std::sin(kPi * alpha) + std::sin(kPi * alpha_t_of(alpha))) / kPi;
  };

  RoundDesign out;
  bool failed = false;
  // N is compression positive here, and both zero and tension take the tension branch.
  if (N > 0) {
    double As = 0;
    bool not_finite = false;
    const auto found = capped_bisection(
        0, 1,
        [&](double alpha) {
          // As is solved from the moment at each trial angle, so only the axial balance drives the
          // bisection. A residual above 1 N means the section resists too little, and alpha is
          // raised.
          As = (1e6 * M - Mc(alpha)) / Ms(alpha);
          const double res = 1000 * N - Nu(alpha, As);
          if (!std::isfinite(res)) not_finite = true;
          return res > 1 ? Step::Raise : res < -1 ? Step::Lower : Step::Accept;
        },
        {.min_bracket = kAngleBracket});
    // A negative area of the last trial means no steel; an area or a force
    // balance that is not finite is a failure.
    failed = found.end == BisectionEnd::Capped || not_finite || !std::isfinite(As);
    out.As = std::max(As, 0.0);
  } else {
    bool failed_angle = false;
    auto ratio = [&](double As) {
      const auto zero = capped_bisection(
          0, 0.4359,
          [&](double alpha) {
            const double n = Nu(alpha, As);
            return n > 100 ? Step::Lower : n < -100 ? Step::Raise : Step::Accept;
          },
          {.min_bracket = kAngleBracket});
      failed_angle = failed_angle || zero.end == BisectionEnd::Capped;
      const double alpha0 = zero.x;
      // This sums the moment share at alpha0 and the tension share of the steel. Example: with N =
      // -310 kN, fy 310 and As = 2000, the axial share is 310000 / 620000 = 0.5.
      return 1e6 * M / (Mc(alpha0) + As * Ms(alpha0)) + 1000 * std::fabs(N) / (fy * As);
    };
    const TensionSteel t = tension_steel(ratio, failed_angle);
    failed = t.failed;
    out.As = t.As;
  }
  // The stirrups take the signed N, so a tension force reaches design_stirrups as a negative
  // value.
  out.stirrups = design_stirrups(round_stirrup_section(StirrupShape::Circle, d, A, m.a_s), V, N, m);
  out.numeric_failure = failed || !design::all_finite({out.As, out.stirrups.Asv});
  return out;
}

RoundDesign colum_As2(double d, double d1, double N, double M, double V, const ColumnMaterials& m) {
  const double fcm = m.fcm;
  const double fy = m.fy;
  const double r2 = d / 2;
  const double r1 = d1 / 2;
  const double rs = d / 2 - m.a_s;
  const double A = kPi * (d * d - d1 * d1) / 4;
  auto Mc = [&](double alpha) { return fcm * A * (r1 + r2) * std::sin(kPi * alpha) / (2 * kPi); };
  auto Ms = [&](double alpha, double alpha_t) {
    return fy * rs * (std::sin(kPi * alpha) + std::sin(kPi * alpha_t)) / kPi;
  };

  RoundDesign out;
  bool failed = false;
  if (N > 0) {
    double As = 0;
    bool not_finite = false;
    const auto found = capped_bisection(
        0, 1,
        [&](double alpha) {
          // alpha_t is clamped at 0 from alpha = 2/3 on.
          const double alpha_t = std::max(1 - 1.5 * alpha, 0.0);
          As = (1e6 * M - Mc(alpha)) / Ms(alpha, alpha_t);
          const double res = 1000 * N - (alpha * fcm * A + (alpha - alpha_t) * fy * As);
          if (!std::isfinite(res)) not_finite = true;
          return res > 100 ? Step::Raise : res < -100 ? Step::Lower : Step::Accept;
        },
        {.min_bracket = kAngleBracket});
    // A negative area of the last trial means no steel; an area or a force
    // balance that is not finite is a failure.
    failed = found.end == BisectionEnd::Capped || not_finite || !std::isfinite(As);
    out.As = std::max(As, 0.0);
  } else {
    bool failed_angle = false;
    auto ratio = [&](double As) {
      // Zero axial force with alpha_t = 1 - 1.5 alpha (then above 0.4).
      const double alpha0 = fy * As / (fcm * A + 2.5 * fy * As);
      // Example: fy As = 1e6 N and fcm A = 1.5e7 N give alpha0 = 1e6 / 1.75e7 = 0.0571 and alpha_t
      // = 0.914.
      const double alpha_t = 1 - 1.5 * alpha0;
      return 1e6 * M / (Mc(alpha0) + As * Ms(alpha0, alpha_t)) + 1000 * std::fabs(N) / (fy * As);
    };
    // The ring's alpha0 is in closed form, so failed_angle stays false and only the area search
    // can fail.
    const TensionSteel t = tension_steel(ratio, failed_angle);
    failed = t.failed;
    out.As = t.As;
  }
  out.stirrups = design_stirrups(round_stirrup_section(StirrupShape::Ring, d, A, m.a_s), V, N, m);
  out.numeric_failure = failed || !design::all_finite({out.As, out.stirrups.Asv});
  return out;
}

}  // namespace kov::column
