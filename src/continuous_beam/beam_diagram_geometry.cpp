/*
 * Computes where the beam sits on the sheet, the direction of a span, and the circular arc of an
 * arched span from its chord and signed rise. The drawing uses sheet_arc and arc_segments, and the
 * extents use extent_arc_samples.
 */
#include "continuous_beam/beam_diagram_geometry.h"

#include <cmath>

namespace kov::continuous_beam {

namespace {

float sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// Whole number nearest to v, halves to the even neighbour.
int round_half_even(float v) {
  const float lower = std::floor(v);
  const float diff = v - lower;
  long n = static_cast<long>(lower);
  // A value exactly halfway rounds up only from an odd floor: 2.5 gives 2, and 3.5 gives 4.
  if (diff > 0.5f || (diff == 0.5f && (n % 2 != 0))) ++n;
  return static_cast<int>(n);
}

}  // namespace

float load_figure_x(const ContinuousBeamModel& m) {
  return (m.Beam_Xmax - m.Beam_Xmin) + 8000.0f * m.Fig_Scale + 2000.0f;
}

float beam_origin_x(const ContinuousBeamModel& m) {
  return m.Fig_Mode == "structure" ? 0.0f : load_figure_x(m);
}

float span_direction(const Span_Data& s) {
  if (std::fabs(s.Lx) < 0.0001f) return s.Ly < 0 ? -kPi / 2 : kPi / 2;
  return std::atan(s.Ly / s.Lx);
}

float support_direction(const Span_Data& s, bool negate_downward) {
  if (std::fabs(s.Lx) < 0.001f) return negate_downward && s.Ly < 0 ? -kPi / 2 : kPi / 2;
  return std::atan(s.Ly / s.Lx);
}

SheetPoint SheetArc::at(float u) const {
  const float t = t0 + u * sweep;
  return {C.x + R * std::cos(t), C.y + R * std::sin(t)};
}

SheetArc sheet_arc(SheetPoint P1, SheetPoint P2, float f, float a) {
  SheetArc arc;
  const float L = std::hypot(P2.x - P1.x, P2.y - P1.y);
  // From (R - |f|)² + (L/2)² = R². Example: L = 10000 and f = 2000 give R = (12500 + 2000) / 2 =
  // 7250.
  arc.R = (std::fabs(L * L / (4 * f)) + std::fabs(f)) / 2;
  // The centre lies on the far side of the chord from the crown, at R - |f|; in the example above
  // d = -5250.
  arc.d = -(arc.R - std::fabs(f)) * sign(f);
  arc.M = {(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
  const float nx = -std::sin(a);
  const float ny = std::cos(a);
  arc.A = {arc.M.x + f * nx, arc.M.y + f * ny};
  arc.C = {arc.M.x + arc.d * nx, arc.M.y + arc.d * ny};
  // The sweep is twice the half-angle the chord subtends at the centre. When d is zero, the arc is
  // a semicircle (Pi).
  float s = std::fabs(arc.d) >= 0.0001f ? 2 * std::fabs(std::atan(std::fabs(L / (2 * arc.d)))) : kPi;
  // A rise larger than the radius means more than a semicircle, so the complement is taken.
  if (arc.R < std::fabs(f)) s = 2 * kPi - s;
  if (f > 0) s = -s;
  arc.sweep = s;
  if (std::fabs(arc.C.x - P1.x) < 0.0001f) {
    arc.t0 = P1.y >= arc.C.y ? kPi / 2 : -kPi / 2;
  } else {
    arc.t0 = std::atan((P1.y - arc.C.y) / (P1.x - arc.C.x));
    // Quadrant correction for atan, so that t0 is the true angle of P1 seen from the centre.
    if (P1.x < arc.C.x) arc.t0 += kPi;
  }
  return arc;
}

int arc_segments(float sweep) {
  // Example: a sweep of Pi/2 gives 9 and so the minimum of 10, while a sweep of Pi gives 18.
  const int n = round_half_even(std::fabs(sweep) * 180.0f / (kPi * 10.0f));
  return n < 10 ? 10 : n;
}

std::vector<SheetPoint> extent_arc_samples(SheetPoint P1, SheetPoint P2, float Lx, float Ly,
                                           float Arc_f) {
  const float c = std::hypot(P2.x - P1.x, P2.y - P1.y);
  const float f = 1000.0f * Arc_f;
  const SheetPoint M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
  float theta;
  if (std::fabs(Lx) < 0.0001f) {
    theta = Ly < 0 ? -kPi / 2 : kPi / 2;
  } else {
    theta = std::atan(Ly / Lx);
  }
  const float R = (std::fabs(c * c / (4 * f)) + std::fabs(f)) / 2;
  const float d = -(R - std::fabs(f)) * sign(f);
  const SheetPoint C{M.x - d * std::sin(theta), M.y + d * std::cos(theta)};
  float phi = std::fabs(d) < 0.0001f ? kPi : 2 * std::atan(std::fabs(c / (2 * d)));
  if (std::fabs(f) > R) phi = 2 * kPi - phi;
  if (phi > 2 * kPi) phi -= 2 * kPi;
  const SheetPoint E = f > 0 ? P2 : P1;
  float alpha;
  if (std::fabs(C.x - E.x) < 0.0001f) {
    alpha = E.y < C.y ? -kPi / 2 : kPi / 2;
  } else {
    alpha = std::atan((E.y - C.y) / (E.x - C.x));
    if (E.x < C.x) alpha += kPi;
  }
  int n = round_half_even(phi * 180.0f / (10.0f * kPi));
  if (n < 10) n = 10;
  std::vector<SheetPoint> samples;
  samples.reserve(static_cast<std::size_t>(n));
  // Starting at j = 1 leaves out the start joint E; the last sample, at alpha + phi, is the other
  // joint.
  for (int j = 1; j <= n; ++j) {
    const float t = alpha + static_cast<float>(j) * phi / static_cast<float>(n);
    samples.push_back({C.x + R * std::cos(t), C.y + R * std::sin(t)});
  }
  return samples;
}

}  // namespace kov::continuous_beam
