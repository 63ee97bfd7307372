/*
 * Hit-tests a click or a selection window against the beam's joints and spans and returns a
 * 1-based joint or span number, or 0. joint_position rebuilds each joint from the diagram origin
 * by adding 1000 (Lx, Ly) per span. Get_Piont scans those joints. Get_Axial walks the spans,
 * carrying each end joint forward as the next start, and tests the chord before the arc. The
 * window tests only check joint positions against the box.
 */
#include "continuous_beam/beam_picking.h"

#include <algorithm>
#include <cmath>

#include "continuous_beam/beam_diagram_geometry.h"

namespace kov::continuous_beam {

namespace {

constexpr double kPiD = static_cast<double>(kPi);

// The drawing places the picked beam here too.
double origin_x(const ContinuousBeamModel& m) { return beam_origin_x(m); }

// Angle of (dx, dy) in the range -pi/2 .. 3pi/2, with the vertical cases for
// |dx| below `flat`.
double direction(double dx, double dy, double flat) {
  // Below `flat` the slope is not computed, so a vertical direction never divides by a near-zero
  // dx; for dx = -1, dy = 1 atan gives -pi/4 and the shift gives 3pi/4.
  if (std::fabs(dx) < flat) return dy >= 0 ? kPiD / 2 : -kPiD / 2;
  double a = std::atan(dy / dx);
  if (dx < 0) a += kPiD;
  return a;
}

// Twice the area divided by L is the click's distance from the chord line, so the test allows a
// distance of tol (|dx|+|dy|) / L, between tol and tol times the square root of 2; x is tested
// from p0.x to p1.x, and y between the lower and higher end, each widened by tol.
bool hits_chord(DrawingPoint c, DrawingPoint p0, DrawingPoint p1, double tol) {
  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  const double L = std::hypot(dx, dy);
  const double a = std::hypot(c.x - p1.x, c.y - p1.y);
  const double b = std::hypot(c.x - p0.x, c.y - p0.y);
  const double s = (a + b + L) / 2;
  // Heron's formula for twice the area of (click, P0, P1).
  const double product = std::max(0.0, s * (s - a) * (s - b) * (s - L));
  const double twice_area = 2 * std::sqrt(product);
  // For dx = 3000, dy = 4000 (L = 5000) and tol = 100, reach = 700000, which allows a distance of
  // 140 mm.
  const float reach = static_cast<float>((std::fabs(dx) + std::fabs(dy)) * tol);
  // Written as a negated comparison so a NaN area rejects the click.
  if (!(static_cast<double>(reach) >= twice_area)) return false;
  return c.x >= p0.x - tol && c.x <= p1.x + tol && c.y >= std::min(p0.y, p1.y) - tol &&
         c.y <= std::max(p0.y, p1.y) + tol;
}

// The circle comes from chord L and signed rise f: for L = 6000 and f = 1000, R = (9000 + 1000) /
// 2 = 5000 and the centre lies |d| = 4000 from the chord midpoint. Phi is the swept angle, 2
// atan(3000/4000), about 1.287 rad. The arc runs counter-clockwise by phi from alpha, measured at
// p1 for a positive rise and at p0 for a negative one.
bool hits_arc(DrawingPoint c, DrawingPoint p0, DrawingPoint p1, const Span_Data& s, double tol) {
  const double dx = p1.x - p0.x;
  const double dy = p1.y - p0.y;
  const double L = std::hypot(dx, dy);
  const double f = 1000.0 * s.Arc_f;  // mm, signed
  const double af = std::fabs(f);
  const double R = (L * L / (4 * af) + af) / 2;
  const double d = -(R - af) * (f > 0 ? 1.0 : -1.0);
  double theta;
  // Lx and Ly are in metres, so a span shorter than 1 mm in x counts as vertical.
  if (std::fabs(s.Lx) < 0.001f) {
    theta = s.Ly >= 0 ? kPiD / 2 : -kPiD / 2;
  } else {
    theta = std::atan(static_cast<double>(s.Ly) / s.Lx);
  }
  const double mx = (p0.x + p1.x) / 2;
  const double my = (p0.y + p1.y) / 2;
  const double cx = mx - d * std::sin(theta);
  const double cy = my + d * std::cos(theta);
  // With the centre on the chord, the arc is a half circle.
  double phi = std::fabs(d) < 0.0001 ? kPiD : 2 * std::atan(L / (2 * std::fabs(d)));
  // A rise above the radius means more than a half circle, so the other part of the turn is taken.
  if (af > R) phi = 2 * kPiD - phi;
  const DrawingPoint q = f > 0 ? p1 : p0;
  const double alpha = direction(q.x - cx, q.y - cy, 0.0001);
  const double beta = direction(c.x - cx, c.y - cy, 0.001);
  // The click must first lie within tol of the circle itself.
  if (!(std::fabs(std::hypot(c.x - cx, c.y - cy) - R) < tol)) return false;
  // The second clause covers an arc that passes 3pi/2, where the click's angle has wrapped to the
  // low end of the range.
  return (alpha <= beta && beta <= alpha + phi) ||
         (beta + 2 * kPiD >= alpha && alpha + phi > beta + 2 * kPiD);
}

// Bounds may come in either order; points on an edge, and every point of a zero-width window, are
// outside.
bool strictly_inside(DrawingPoint p, float xx1, float xx2, float yy1, float yy2) {
  const double x_mid = (static_cast<double>(xx1) + xx2) / 2;
  const double x_half = std::fabs(static_cast<double>(xx2) - xx1) / 2;
  const double y_mid = (static_cast<double>(yy1) + yy2) / 2;
  const double y_half = std::fabs(static_cast<double>(yy2) - yy1) / 2;
  return std::fabs(p.x - x_mid) < x_half && std::fabs(p.y - y_mid) < y_half;
}

}  // namespace

DrawingPoint joint_position(const ContinuousBeamModel& m, int j) {
  DrawingPoint p{origin_x(m), 0.0};
  // Joints past kMaxSpans + 1 stay at the last joint, and j <= 1 gives the origin.
  const int last = std::min(j - 1, static_cast<int>(kMaxSpans));
  for (int i = 1; i <= last; ++i) {
    p.x += 1000.0 * m.span(i).Lx;
    p.y += 1000.0 * m.span(i).Ly;
  }
  return p;
}

std::int16_t Get_Piont(const ContinuousBeamModel& m, float X, float Y) {
  for (int j = 1; j <= m.Span_N + 1; ++j) {
    const DrawingPoint p = joint_position(m, j);
    const auto distance = static_cast<float>(std::hypot(X - p.x, Y - p.y));
    // The first joint within tolerance wins, even if a later one is closer.
    if (distance < m.Pick_Tol) return static_cast<std::int16_t>(j);
  }
  return 0;
}

std::int16_t Get_Axial(const ContinuousBeamModel& m, float X, float Y) {
  const DrawingPoint click{X, Y};
  const double tol = m.Pick_Tol;
  DrawingPoint p0 = joint_position(m, 1);
  for (int i = 1; i <= m.Span_N; ++i) {
    const Span_Data& s = m.span(i);
    const DrawingPoint p1{p0.x + 1000.0 * s.Lx, p0.y + 1000.0 * s.Ly};
    if (hits_chord(click, p0, p1, tol)) return static_cast<std::int16_t>(i);
    // Spans rising less than 0.1 m are tested only as chords, and a hit on the chord of an arch
    // also counts.
    if (std::fabs(s.Arc_f) >= 0.1f && hits_arc(click, p0, p1, s, tol)) {
      return static_cast<std::int16_t>(i);
    }
    p0 = p1;
  }
  return 0;
}

std::int16_t Windows_Piont(const ContinuousBeamModel& m, float xx1, float xx2, float yy1, float yy2,
                           int k) {
  // Joint numbers outside 1..Span_N+1 are never inside.
  if (k < 1 || k > m.Span_N + 1) return 0;
  return strictly_inside(joint_position(m, k), xx1, xx2, yy1, yy2) ? 1 : 0;
}

std::int16_t Windows_Axial(const ContinuousBeamModel& m, float xx1, float xx2, float yy1, float yy2,
                           int k) {
  // Span k runs from joint k to joint k+1, so both must be inside.
  if (k < 1 || k > m.Span_N) return 0;
  return strictly_inside(joint_position(m, k), xx1, xx2, yy1, yy2) &&
                 strictly_inside(joint_position(m, k + 1), xx1, xx2, yy1, yy2)
             ? 1
             : 0;
}

}  // namespace kov::continuous_beam
