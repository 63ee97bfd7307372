/*
 * Sizes the vertical steel of a one-metre strip at one section. wall_strength gives the bending
 * area and its mark. wall_crack_area runs two crack_pass searches, the second using the bar
 * diameter the first area calls for. crack_pass evaluates the crack width with
 * design::max_crack_width and steers design::capped_bisection over the area. SectionArea::text
 * turns a strength result into its printed form.
 */
#include "wall/wall_section.h"

#include <cmath>

#include "design/capped_bisection.h"
#include "design/crack_width.h"
#include "platform/number_format.h"

namespace kov::wall {
namespace {

constexpr double kStripWidth = 1000;     // mm
constexpr double kEs = 200000;           // N/mm^2
constexpr double kStrengthCover = 40;    // mm, h0 = t - 40
constexpr double kLargestAlphaS = 0.499;
constexpr double kWidthTolerance = 0.005;  // mm

// Each threshold is strict: 1000 mm^2/m still gives 12 mm bars, and 1800 gives 18.
double bar_diameter_for(double As) {
  if (As > 3000) return 25;
  if (As > 2500) return 22;
  if (As > 2000) return 20;
  if (As > 1500) return 18;
  if (As > 1200) return 16;
  if (As > 1000) return 14;
  return 12;
}

struct Pass {
  double As = 0;
  double sigma = 0;
  double width = 0;
  bool accepted = false;
};

// One bisection for the area meeting the limit with bars of diameter d.
Pass crack_pass(double Mmm, double t, double c, double d, double h0, double ftk, double fy, double nu,
                double wlim) {
  Pass pass;
  auto width_at = [&](double As, double& sigma) {
    sigma = Mmm / (0.87 * h0 * As);
    design::CrackWidthTerms terms;
    terms.sigma_s = sigma;
    terms.rho_te = design::effective_tension_ratio(As, 0.5 * kStripWidth * t);
    terms.ftk = ftk;
    terms.Es = kEs;
    terms.c = c;
    terms.d = d;
    terms.nu = nu;
    return design::max_crack_width(terms);
  };
  // The search's upper bound is ten times the area that fy would need with lever arm h0; for
  // example 5e7 N*mm, h0 355 and fy 310 give about 4543 mm^2/m.
  const double hi = 10 * Mmm / (h0 * fy);
  const design::BisectionResult r = design::capped_bisection(0.0, hi, [&](double As) {
    double sigma = 0;
    const double w = width_at(As, sigma);
    // A width above the tolerance band asks for a Raise and a width below it for a Lower; within
    // 0.005 mm of the limit the area is accepted.
    if (w > wlim + kWidthTolerance) return design::Step::Raise;
    if (w < wlim - kWidthTolerance) return design::Step::Lower;
    return design::Step::Accept;
  });
  pass.As = r.x;
  // The width and stress are recomputed at the returned area, so they match it even when the
  // search stopped without accepting.
  pass.width = width_at(r.x, pass.sigma);
  pass.accepted = r.accepted();
  return pass;
}

}  // namespace

std::string SectionArea::text() const {
  switch (mark) {
    case AreaMark::Exceeded:
      return "*****";
    case AreaMark::OverBalanced:
      return "*" + whole_number_bare(static_cast<double>(area));
    default:
      return whole_number_bare(static_cast<double>(area));
  }
}

SectionArea wall_strength(double M, double t, double fcm, double fy) {
  SectionArea out;
  double h0 = t - kStrengthCover;
  // The floor of 1 mm keeps alpha_s finite for walls 40 mm thick or thinner.
  if (h0 < 1) h0 = 1;
  const double m = std::fabs(M);
  if (m < 1) return out;
  // For example, fy 310 gives xi_b of about 0.544 and alpha_sb of about 0.396, so alpha_s between
  // 0.396 and 0.499 gets the "*" mark.
  const double xi_b = 0.00264 / (fy / 200000 + 0.0033);
  const double alpha_sb = xi_b * (1 - xi_b / 2);
  const double alpha_s = m * 1e6 / (fcm * kStripWidth * h0 * h0);
  // Returns before the square root, whose argument 1 - 2 alpha_s would be 0.002 or less here.
  if (alpha_s > kLargestAlphaS) {
    out.mark = AreaMark::Exceeded;
    return out;
  }
  const double gamma_s = (1 + std::sqrt(1 - 2 * alpha_s)) / 2;
  out.area = static_cast<float>(std::trunc(m * 1e6 / (h0 * fy * gamma_s)));
  if (alpha_s > alpha_sb) out.mark = AreaMark::OverBalanced;
  return out;
}

CrackDesign wall_crack_area(double Mm, double t, double ftk, double fy, double wlim) {
  CrackDesign out;
  const double m = std::fabs(Mm);
  // The cover is set before the early return, so a zero-moment result still reports it.
  out.cover = t >= 200 ? 35 : 15;
  if (m < 1) return out;
  const double Mmm = m * 1e6;  // N*mm
  const double nu = fy >= 310 ? 0.7 : 1.0;
  double d = 12;
  double h0 = t - out.cover - d / 2;
  if (h0 < 1) h0 = 1;
  const Pass first = crack_pass(Mmm, t, out.cover, d, h0, ftk, fy, nu, wlim);
  d = bar_diameter_for(first.As);
  // h0 depends on the bar diameter, so it is recomputed for the second pass.
  h0 = t - out.cover - d / 2;
  const Pass second = crack_pass(Mmm, t, out.cover, d, h0, ftk, fy, nu, wlim);
  double As = second.As;
  out.d = d;
  out.h0 = h0;
  out.width = second.width;
  out.sigma_s = second.sigma;
  out.converged = first.accepted && second.accepted;
  // The area is replaced by the one that stresses the steel exactly to fy; width and sigma_s still
  // describe the second pass's area.
  if (second.sigma > fy) {
    As = Mmm / (0.87 * h0 * fy);
    out.capped_by_fy = true;
  }
  out.area = static_cast<float>(std::trunc(As));
  return out;
}

}  // namespace kov::wall
