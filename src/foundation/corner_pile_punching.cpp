/*
 * Checks a single corner pile punching upwards into a pile cap, for rectangular caps (Jiao4) and
 * hexagonal caps (Jiao7, Jiao7A). Each routine first takes the tier depths and gives up through
 * unusable() and failure() on bad data. It then measures the clear distance from the loaded block
 * to the pile's inner edge and returns Ind 0 when no such distance is positive. Otherwise it
 * clamps the distances and takes the corner coefficient from punching_coefficient(). It sums
 * depth-weighted section lengths with depth_weighted_length() and sets Fl from corner_force() and
 * Fm as alpha·Lh·ft·1000. finish() flags any result that is not finite.
 */
#include "foundation/corner_pile_punching.h"

#include <algorithm>
#include <cmath>

#include "design/finite.h"
#include "foundation/punching_coefficient.h"

namespace kov::foundation {
namespace {

constexpr double kSqrt3 = 1.7320508075688772;
// 2·√3 equals √12; Jiao7 divides the column side a by it.
constexpr double kSqrt12 = 2 * kSqrt3;

// The a this returns is the clamped clear distance that the routines add to the pile edge
// distance; its alpha multiplies the section length.
PunchingCoefficient corner(float a, float h0) {
  return punching_coefficient(a, h0, kCornerPunching);
}

struct TierParts {
  float p1 = 0, p2 = 0, p3 = 0;
};

// Cuts a distance u, measured inwards from the cap edge, into its parts in the first tier (width
// t1), the second tier (width t2) and the rest. For example u = 0.9, t1 = 0.5, t2 = 0.3 gives 0.5,
// 0.3 and 0.1. With t1 = t2 = 0 the whole of u falls in p3.
TierParts split(float u, float t1, float t2) {
  TierParts p;
  p.p1 = u > t1 ? t1 : u;
  const float rest = u > t1 ? u - t1 : 0.0f;
  p.p2 = rest > t2 ? t2 : rest;
  p.p3 = rest > t2 ? rest - t2 : 0.0f;
  return p;
}

bool unusable(float h0, const PunchingCap& cap, std::int16_t N, const TierDepths& depths) {
  // The negated tests also refuse NaN depths. N > 0 guards the division G/N in corner_force().
  return !(h0 > 0) || N <= 0 || !(cap.d > 0) || !depths.positive() ||
         !design::all_finite({double(h0), double(cap.b), double(cap.l), double(cap.b1),
                              double(cap.L1), double(cap.b2), double(cap.L2), double(cap.d),
                              double(cap.G), cap.Qmax, double(cap.ft), cap.gamma0, cap.cover,
                              double(cap.col_a), double(cap.col_h)});
}

// Ind stays 0 and Fl and Fm stay absent, so the caller must look at numeric_failure first.
CornerPunchingResult failure() {
  CornerPunchingResult r;
  r.numeric_failure = true;
  return r;
}

CornerPunchingResult finish(CornerPunchingResult r) {
  // Only a value that is present is tested; an Ind 0 result passes unchanged.
  if ((r.Fl && !std::isfinite(*r.Fl)) || (r.Fm && !std::isfinite(*r.Fm))) r.numeric_failure = true;
  return r;
}

float corner_force(const PunchingCap& cap, std::int16_t N) {
  // The pile reaction less its share of the cap weight. For example Qmax = 800, G = 600, N = 4 and
  // gamma0 = 1 give 650 kN.
  return static_cast<float>(cap.gamma0 * (cap.Qmax - double(cap.G) / N));
}

}  // namespace

float depth_weighted_length(float u, float v, float t1, float t2, const TierDepths& depths) {
  const TierParts pu = split(u, t1, t2);
  const TierParts pv = split(v, t1, t2);
  return static_cast<float>(double(depths.h01) * (double(pu.p1) + pv.p1) / 2 +
                            double(depths.h02) * (double(pu.p2) + pv.p2) / 2 +
                            double(depths.h03) * (double(pu.p3) + pv.p3) / 2);
}

CornerPunchingResult Jiao4(float a1, float a2, float h0, const PunchingCap& cap, std::int16_t N) {
  const TierDepths depths = tier_depths(cap);
  if (unusable(h0, cap, N, depths)) return failure();
  CornerPunchingResult r;
  // Cap edges to the inner edges of the corner pile.
  const float c1 = static_cast<float>(cap.b1 + cap.d / 2.0);
  const float c2 = static_cast<float>(cap.L1 + cap.d / 2.0);
  // Clear distances from the loaded block to those edges.
  float x = static_cast<float>(cap.b / 2.0 - a1 / 2.0 - c1);
  float y = static_cast<float>(cap.l / 2.0 - a2 / 2.0 - c2);
  // Both distances must be negative to skip the check; if only one is negative, it is clamped to 0
  // below and its side still counts.
  if (x < 0 && y < 0) {
    r.Ind = 0;
    return r;
  }
  r.Ind = 1;
  // For example b = 3, a1 = 0.5, b1 = 0.4, d = 0.4 give c1 = 0.6 and x = 1.5 − 0.25 − 0.6 = 0.65.
  x = std::max(x, 0.0f);
  y = std::max(y, 0.0f);
  const PunchingCoefficient cx = corner(x, h0);
  const PunchingCoefficient cy = corner(y, h0);
  const float Lhb = depth_weighted_length(c1, cx.a + c1, cap.b1, cap.b2, depths);
  const float Lhl = depth_weighted_length(c2, cy.a + c2, cap.L1, cap.L2, depths);
  r.Fl = corner_force(cap, N);
  // The coefficients cross over: the section along b takes the alpha from the distance y, and the
  // section along l takes the alpha from x.
  r.Fm = static_cast<float>((double(cy.alpha) * Lhb + double(cx.alpha) * Lhl) * cap.ft * 1000.0);
  return finish(r);
}

CornerPunchingResult Jiao7(float h0, const PunchingCap& cap, std::int16_t N) {
  const TierDepths depths = tier_depths(cap);
  if (unusable(h0, cap, N, depths)) return failure();
  CornerPunchingResult r;
  const double b1s = cap.b1 / kSqrt3;
  // On the hexagonal cap the pile-edge distance is measured as b1/√3 + d/4. Multiplying by √3
  // below turns it back into a length along the section.
  const float c7 = static_cast<float>(b1s + cap.d / 4.0);
  // The first clear distance is governed by the column side hc, the second
  // by the side a.
  float x1 = static_cast<float>(cap.b / 2.0 - cap.col_h / 4.0 + b1s - c7);
  float x2 = static_cast<float>(cap.b / 2.0 - cap.col_a / kSqrt12 + b1s - c7);
  if (x1 < 0 && x2 < 0) {
    r.Ind = 0;
    return r;
  }
  r.Ind = 1;
  x1 = std::max(x1, 0.0f);
  x2 = std::max(x2, 0.0f);
  const PunchingCoefficient k1 = corner(x1, h0);
  const PunchingCoefficient k2 = corner(x2, h0);
  const float u = static_cast<float>(c7 * kSqrt3);
  const float Lh1 = depth_weighted_length(u, static_cast<float>((double(k1.a) + c7) * kSqrt3),
                                          cap.b1, cap.b2, depths);
  const float Lh2 = depth_weighted_length(u, static_cast<float>((double(k2.a) + c7) * kSqrt3),
                                          cap.b1, cap.b2, depths);
  const float p1 = static_cast<float>(double(k1.alpha) * Lh1);
  const float p2 = static_cast<float>(double(k2.alpha) * Lh2);
  r.Fl = corner_force(cap, N);
  // Both sides of the corner take the smaller of the two section capacities, so the governing
  // column side decides Fm.
  r.Fm = static_cast<float>(2.0 * std::min(p1, p2) * cap.ft * 1000.0);
  return finish(r);
}

CornerPunchingResult Jiao7A(float a1, float h0, const PunchingCap& cap, std::int16_t N) {
  const TierDepths depths = tier_depths(cap);
  if (unusable(h0, cap, N, depths)) return failure();
  CornerPunchingResult r;
  const float c7 = static_cast<float>(cap.b1 / kSqrt3 + cap.d / 4.0);
  const float x = static_cast<float>(a1 / kSqrt3 - c7);
  // Only one clear distance exists here, and it is not clamped: a distance of exactly 0 still runs
  // the check.
  if (x < 0) {
    r.Ind = 0;
    return r;
  }
  r.Ind = 1;
  const PunchingCoefficient k = corner(x, h0);
  const float Lh0 =
      depth_weighted_length(static_cast<float>(c7 * kSqrt3),
                            static_cast<float>((double(k.a) + c7) * kSqrt3), cap.b1, cap.b2, depths);
  r.Fl = corner_force(cap, N);
  r.Fm = static_cast<float>(2.0 * k.alpha * Lh0 * cap.ft * 1000.0);
  return finish(r);
}

}  // namespace kov::foundation
