/*
 * Sizes the longitudinal steel of one bending direction of a flanged or rectangular section, then
 * its stirrups. Colum_As builds one Geometry, flipping the section for a negative moment so that
 * only |M| is designed. symmetric or asymmetric then finds a compression depth by bisection and
 * returns the two face areas. A capped search or a non-finite value makes the design a numeric
 * failure, and negative areas are floored at 0.
 */
#include "column/column_flanged.h"

#include <algorithm>
#include <cmath>

#include "design/capped_bisection.h"
#include "design/finite.h"

namespace kov::column {
namespace {

using design::BisectionEnd;
using design::capped_bisection;
using design::Step;

constexpr double kDepthTolerance = 0.1;  // mm

struct Geometry {
  FlangedSection s;
  // y_c is measured from face 1. e_t runs from the centroid to the face-2 bars, lever is the
  // distance between the two bar layers, and x_b is the balanced compression depth.
  double A = 0, y_c = 0, a_s = 0, h0 = 0, e_t = 0, lever = 0, x_b = 0;
  double fcm = 0, fy = 0;
};

// Stress of the face-2 bars for a compression depth x (N/mm^2, tension positive).
double bar_stress(double x, double h0) { return kEpsCu * kEs * (0.8 * h0 / x - 1); }

struct Steel {
  double As1 = 0, As2 = 0;
  bool no_solution = false;
  bool capped = false;
};

Steel symmetric(const Geometry& g, double N, double M, double e0, double Ea) {
  Steel r;
  const FlangedSection& s = g.s;
  // The large-eccentricity case applies when the concrete at depth x_b alone can carry N; the
  // search finds, to 1 N, the depth where it does.
  if (N > 0 && 1000 * N <= g.fcm * compressed_area(s, g.x_b)) {
    // Large eccentricity: the two steel forces cancel.
    const auto found = capped_bisection(
        0, g.x_b,
        [&](double x) {
          const double res = 1000 * N - g.fcm * compressed_area(s, x);
          return res > 1 ? Step::Raise : res < -1 ? Step::Lower : Step::Accept;
        },
        {.min_bracket = kDepthTolerance});
    r.capped = found.end == BisectionEnd::Capped;
    r.As1 = (1e6 * M - concrete_moment(s, found.x, g.y_c, g.fcm)) / (g.fy * g.lever);
    r.As2 = r.As1;
    return r;
  }
  if (N > 0) {
    // Small eccentricity: the far-face bars between -fy and (nearly) fy.
    const double upper = 0.8 * g.h0 * kEpsCu * kEs / (kEpsCu * kEs - g.fy);
    double As = 0;
    const auto found = capped_bisection(
        g.x_b, upper,
        [&](double x) {
          const double Ac = compressed_area(s, x);
          // The cap of fy - 0.1 keeps the divisor fy - sigma above zero.
          const double sigma = std::clamp(bar_stress(x, g.h0), -static_cast<double>(g.fy), g.fy - 0.1);
          As = (1000 * N - g.fcm * Ac) / (g.fy - sigma);
          const double Mu = concrete_moment(s, x, g.y_c, g.fcm) + g.fy * As * (g.y_c - g.a_s) +
                            sigma * As * (s.h - g.a_s - g.y_c);
          const double res = 1e6 * M - Mu;
          return res > 1 ? Step::Lower : res < -1 ? Step::Raise : Step::Accept;
        },
        {.min_bracket = kDepthTolerance});
    r.capped = found.end == BisectionEnd::Capped;
    r.As1 = As;
    r.As2 = As;
    const double e_far = g.y_c - g.a_s - (e0 - Ea);
    const double As_min = (1000 * N * e_far - g.fcm * g.A * (g.y_c - g.a_s)) / (g.fy * g.lever);
    if (As_min > r.As1) r.As1 = r.As2 = As_min;
    return r;
  }
  // Here N < 0, because Colum_As lifted any |N| < 1, so both faces take the moment plus the
  // tension about face 1.
  r.As1 = (1e6 * M + 1000 * std::fabs(N) * (g.y_c - g.a_s)) / (g.fy * g.lever);
  r.As2 = r.As1;
  return r;
}

Steel asymmetric(const Geometry& g, double As1, double N, double M, double e0, double Ea) {
  Steel r;
  r.As1 = As1;
  const FlangedSection& s = g.s;
  const double e_c = 1000 * M / std::fabs(N);
  const double given = g.fy * As1 * g.lever;  // moment of the given steel about the face-2 bars

  if (N < 0 && e_c < g.e_t) {
    // Tension between the two bar layers.
    r.As2 = (1e6 * M + 1000 * std::fabs(N) * (g.y_c - g.a_s)) / (g.fy * g.lever);
    // The given compression steel is kept unless the tension about the face-2 bars needs more.
    r.As1 = std::max(As1, (1000 * std::fabs(N) * g.e_t - 1e6 * M) / (g.fy * g.lever));
    return r;
  }

  // Ne is the moment of M and N about the face-2 bars, in N*mm.
  const double Ne = 1e6 * M + 1000 * N * g.e_t;
  auto no_solution = [&r] {
    r.no_solution = true;
    r.As2 = kNoSolutionArea;
    return r;
  };
  // If even concrete down to h0 plus the given steel cannot reach Ne, there is no solution and As2
  // takes kNoSolutionArea.
  if (Ne > concrete_moment(s, g.h0, g.h0, g.fcm) + given) return no_solution();
  const double about_face1 = (1e6 * M - 1000 * N * (g.y_c - g.a_s)) / (g.fy * g.lever);
  if (Ne < given) {
    r.As2 = about_face1;
    return r;
  }

  auto found = capped_bisection(
      0, g.h0,
      [&](double x) {
        // Depths inside the cover are accepted at once, and the rule for x < 2 a_s below handles
        // them.
        if (x < g.a_s) return Step::Accept;
        const double res = Ne - (concrete_moment(s, x, g.h0, g.fcm) + given);
        return res < -1 ? Step::Lower : res > 1 ? Step::Raise : Step::Accept;
      },
      {.min_bracket = kDepthTolerance});
  r.capped = found.end == BisectionEnd::Capped;
  double x = found.x;
  auto stress = [&g](double depth) {
    double sigma = std::clamp(bar_stress(depth, g.h0), -static_cast<double>(g.fy), static_cast<double>(g.fy));
    if (std::fabs(sigma) < 0.001) sigma = 0.001;
    return sigma;
  };
  auto unbalanced = [&](double depth) { return g.fcm * compressed_area(s, depth) + g.fy * As1 - 1000 * N; };

  r.As2 = unbalanced(x) / stress(x);
  if (x < 2 * g.a_s) r.As2 = std::max(about_face1, 0.0);
  // At 0.8 h0 bar_stress is 0, so the division is dropped: As2 is 0 if the forces already balance
  // within 100 N, and otherwise there is no solution.
  if (std::fabs(x - 0.8 * g.h0) < 0.001 * g.h0) {
    if (std::fabs(unbalanced(x)) < 100) {
      r.As2 = 0;
    } else {
      return no_solution();
    }
  }
  if (r.As2 < 0 && x > 0.8 * g.h0) return no_solution();

  // The whole section compressed: the depth beyond h0 that balances Ne.
  const double M_full = g.fcm * g.A * g.e_t + given;
  if (Ne - M_full > 1000) {
    found = capped_bisection(
        g.h0, s.h,
        [&](double depth) {
          const double res = Ne - (concrete_moment(s, depth, g.h0, g.fcm) + given);
          return res < -1e6 ? Step::Raise : res > 1e6 ? Step::Lower : Step::Accept;
        },
        {.min_bracket = kDepthTolerance});
    r.capped = r.capped || found.end == BisectionEnd::Capped;
    x = found.x;
    if (g.fcm * compressed_area(s, x) + g.fy * As1 <= 1000 * N) r.As2 = unbalanced(x) / stress(x);
  }
  // Beyond the balanced depth the far-face minimum also applies, as in the symmetric case.
  if (x > g.x_b) {
    const double e_far = g.y_c - g.a_s - (e0 - Ea);
    r.As2 = std::max(r.As2, (1000 * N * e_far - g.fcm * g.A * (g.y_c - g.a_s)) / (g.fy * g.lever));
  }
  return r;
}

}  // namespace

FlangedDesign Colum_As(const FlangedSection& section, double As1, double N, double m1, double V, double e0,
                       double Ea, const ColumnMaterials& m, bool symmetric_steel) {
  FlangedDesign d;
  Geometry g;
  g.s = m1 < 0 ? section.flipped() : section;
  const double M = std::fabs(m1);
  // A near-zero force becomes 1 kN compression and is returned in d.N for the next direction.
  if (std::fabs(N) < 1) N = 1;
  d.N = N;
  g.A = g.s.area();
  d.A = g.A;
  g.y_c = g.s.centroid();
  g.fcm = m.fcm;
  g.fy = m.fy;
  g.a_s = m.a_s;
  g.h0 = g.s.h - g.a_s;
  g.e_t = g.h0 - g.y_c;
  g.lever = g.s.h - 2 * g.a_s;
  g.x_b = balanced_relative_depth(g.fy) * g.h0;

  const Steel steel = symmetric_steel ? symmetric(g, N, M, e0, Ea) : asymmetric(g, As1, N, M, e0, Ea);
  d.no_solution = steel.no_solution;
  d.As1 = std::max(steel.As1, 0.0);
  d.As2 = std::max(steel.As2, 0.0);
  d.stirrups = design_stirrups(flanged_stirrup_section(g.s, g.a_s), V, N, m);
  // The raw areas are tested before the floor at 0, so a non-finite area still counts as a
  // failure.
  d.numeric_failure = steel.capped || !design::all_finite({steel.As1, steel.As2, d.stirrups.Asv, g.y_c});
  return d;
}

}  // namespace kov::column
