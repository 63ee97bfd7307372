/*
 * Finds the tension steel of a pile cap or footing in bending. It bisects the compression depth x
 * between 0 and 0.78 h0 until the section's capacity is within 50000 N*mm of the demand. The pile
 * cap works in float and answers moments below 1 with the detailing text; the footing works in
 * double. Failures come back as a flag or a text.
 */
#include "foundation/cap_bending.h"

#include <cmath>

#include "design/capped_bisection.h"
#include "design/finite.h"
#include "foundation/pile_cap_texts.h"
#include "platform/number_format.h"

namespace kov::foundation {
namespace {

constexpr double kEsEpsCu = 200000.0 * 0.0033;  // 660 N/mm^2
constexpr double kTolerance = 50000.0;          // N*mm
constexpr double kUpperDepth = 0.78;            // x at most 0.78 h0

// One member's arithmetic: `Real` is the type every working value is stored
// in (float for the pile cap, double for the footing).
template <class Real>
CapBendingResult design(double b_m, double h0_m, double Ms, float fy_in, float fcm_in,
                        bool detailing_below_one) {
  CapBendingResult r;
  const Real b = static_cast<Real>(1000.0 * static_cast<Real>(b_m));
  const Real h0 = static_cast<Real>(1000.0 * static_cast<Real>(h0_m));
  r.b_mm = b;
  r.h0_mm = h0;
  const double fy = fy_in;
  const double fcm = fcm_in;
  // The relative balanced depth, used below to flag over-reinforcement; for fy 310: 0.00264 /
  // (0.00155 + 0.0033) ≈ 0.544.
  const Real xi_b = static_cast<Real>(0.00264 / (fy / 200000.0 + 0.0033));

  if (detailing_below_one && Ms < 1) {
    r.text = text::kDetailing;
    return r;
  }
  // Written as !(v > 0) so that NaN is refused too.
  if (!design::all_finite({b_m, h0_m, Ms, fy, fcm}) || !(b > 0) || !(h0 > 0) || !(fy > 0) ||
      !(fcm > 0)) {
    r.numeric_failure = true;
    return r;
  }
  // Ms in kN*m becomes N*mm, the unit of Mu.
  const double demand = Ms * 1e6;

  // Capacity at the upper bound; the stress is not capped here.
  {
    const Real x = static_cast<Real>(kUpperDepth * h0);
    // With x = 0.78 h0, sigma = 660 * 0.025 / 0.975 ≈ 16.9 N/mm^2. This is the largest capacity
    // the search can reach, so any greater demand is refused.
    const Real sigma = static_cast<Real>(kEsEpsCu * (h0 - 1.25 * x) / (1.25 * x));
    const Real As = static_cast<Real>(fcm * b * x / sigma);
    const Real Mu = static_cast<Real>(double(sigma) * As * h0 - fcm * b * double(x) * x / 2);
    if (!design::all_finite({double(sigma), double(As), double(Mu)})) {
      r.numeric_failure = true;
      return r;
    }
    if (demand > Mu) {
      r.text = text::kCapTooShallow;
      return r;
    }
  }

  Real As = 0;
  auto probe = [&](double trial) {
    const Real x = static_cast<Real>(trial);
    Real sigma = static_cast<Real>(kEsEpsCu * (h0 - 1.25 * x) / (1.25 * x));
    // At small x the strain formula exceeds fy, so the stress is held at yield.
    if (sigma > fy) sigma = static_cast<Real>(fy);
    // As is kept by reference, so after the search it holds the last probe's value.
    As = static_cast<Real>(fcm * b * x / sigma);
    const Real Mu = static_cast<Real>(double(sigma) * As * h0 - fcm * b * double(x) * x / 2);
    const double delta = demand - Mu;
    if (delta > kTolerance) return design::Step::Raise;
    if (delta < -kTolerance) return design::Step::Lower;
    return design::Step::Accept;
  };
  // Each trial is rounded to Real, so the probe sees the value stored. In float the search closes
  // once the midpoint rounds onto a bound.
  auto snap = [](double v) { return static_cast<double>(static_cast<Real>(v)); };
  const design::BisectionResult found = design::capped_bisection(
      0.0, static_cast<double>(static_cast<Real>(kUpperDepth * h0)), probe, {}, snap);
  const Real x = static_cast<Real>(found.x);
  // A Capped or Closed end is still used, since the probe ran at the final x.
  if (!found.probed || !design::all_finite({double(As), double(x)})) {
    r.numeric_failure = true;
    return r;
  }
  r.As = As;
  r.x = x;
  r.text = std::string(text::kAsLead) + whole_number_text(As) +
           (x > static_cast<Real>(double(xi_b) * h0) ? text::kAsOverReinforced : text::kAsUnit);
  return r;
}

}  // namespace

CapBendingResult ZJ_strength(double b, double h0, double Ms, float fy, float fcm,
                             BendingMember member) {
  if (member == BendingMember::PileCap) return design<float>(b, h0, Ms, fy, fcm, true);
  return design<double>(b, h0, Ms, fy, fcm, false);
}

}  // namespace kov::foundation
