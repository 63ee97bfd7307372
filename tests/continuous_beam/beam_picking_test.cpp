#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "continuous_beam/beam_picking.h"

namespace kov::continuous_beam {
namespace {

ContinuousBeamModel beam_of(std::initializer_list<Span_Data> spans, float tol = 200.0f) {
  ContinuousBeamModel m;
  m.global.span_count = static_cast<std::int16_t>(spans.size());
  Apply_Global_Data(m);
  int i = 1;
  for (const Span_Data& s : spans) m.span(i++) = s;
  m.Pick_Tol = tol;
  return m;
}

TEST(PickJoint, StrictlyWithinTheToleranceAndLowestNumberFirst) {
  ContinuousBeamModel m = beam_of({{8, 0, 0, 0, 300, 700}, {8, 0, 0, 0, 300, 700}});
  EXPECT_EQ(Get_Piont(m, 8000.0f + 200.0f, 0.0f), 0);  // exactly Pick_Tol away
  EXPECT_EQ(Get_Piont(m, 8000.0f + 199.0f, 0.0f), 2);
  EXPECT_EQ(Get_Piont(m, 16000.0f, -150.0f), 3);
  EXPECT_EQ(Get_Piont(m, 4000.0f, 0.0f), 0);
  // A 0.2 m span puts joints 2 and 3 200 mm apart: both within 150 mm of a
  // click half-way; the lower number wins.
  m.span(2).Lx = 0.2f;
  EXPECT_EQ(Get_Piont(m, 8100.0f, 0.0f), 2);
}

TEST(PickJoint, TwentySpansAndAFarClickGiveNothing) {
  ContinuousBeamModel m;
  m.global.span_count = 20;
  Apply_Global_Data(m);
  m.Pick_Tol = 200;
  EXPECT_EQ(Get_Piont(m, 5000.0f, 90000.0f), 0);
  EXPECT_EQ(Get_Axial(m, 5000.0f, 90000.0f), 0);
  EXPECT_EQ(Get_Piont(m, 160000.0f, 0.0f), 21);
  EXPECT_EQ(Get_Axial(m, 155000.0f, 10.0f), 20);
}

TEST(PickSpan, ChordOfStraightAndInclinedSpans) {
  ContinuousBeamModel m = beam_of({{8, 0, 0, 0, 300, 700}, {6, 3, 0, 0, 300, 700}});
  EXPECT_EQ(Get_Axial(m, 4000.0f, 150.0f), 1);
  EXPECT_EQ(Get_Axial(m, 4000.0f, 250.0f), 0);
  // Mid-point of span 2 is (11000, 1500); its left normal (-1, 2)/sqrt(5).
  const double n = std::sqrt(5.0);
  EXPECT_EQ(Get_Axial(m, static_cast<float>(11000 - 150 / n), static_cast<float>(1500 + 300 / n)), 2);
  EXPECT_EQ(Get_Axial(m, static_cast<float>(11000 - 400 / n), static_cast<float>(1500 + 800 / n)), 0);
  // Beyond the end of the chord line, outside the span's box.
  EXPECT_EQ(Get_Axial(m, 14000.0f + 600.0f, 3000.0f + 300.0f), 0);
}

// Independent geometry of an arc from P0 to P1 with signed rise f (mm),
// positive bulging to the left of P0 -> P1: circle through P0, P1 and the
// crown, angles by atan2.
struct ArcGeometry {
  double cx, cy, R;
  double start, sweep;  // counter-clockwise from `start`

  ArcGeometry(double x0, double y0, double x1, double y1, double f) {
    const double dx = x1 - x0, dy = y1 - y0, L = std::hypot(dx, dy);
    const double nx = -dy / L, ny = dx / L;  // left normal
    const double ax = (x0 + x1) / 2 + f * nx, ay = (y0 + y1) / 2 + f * ny;  // crown
    // Centre on the normal through the mid-point, equidistant from P0 and crown.
    R = (L * L / 4 + f * f) / (2 * std::fabs(f));
    const double t = f > 0 ? f - R : f + R;  // signed position of the centre on the normal
    cx = (x0 + x1) / 2 + t * nx;
    cy = (y0 + y1) / 2 + t * ny;
    const double a0 = std::atan2(y0 - cy, x0 - cx), a1 = std::atan2(y1 - cy, x1 - cx);
    const double ac = std::atan2(ay - cy, ax - cx);
    // The arc runs counter-clockwise from P1 to P0 for a positive rise (over
    // the left side), from P0 to P1 for a negative one.
    start = f > 0 ? a1 : a0;
    const double end = f > 0 ? a0 : a1;
    sweep = wrap(end - start);
    EXPECT_LT(wrap(ac - start), sweep);  // the crown lies on the arc
  }
  static double wrap(double a) {
    const double two_pi = 2 * std::numbers::pi;
    a = std::fmod(a, two_pi);
    return a < 0 ? a + two_pi : a;
  }
  // Angular position of the point's direction beyond `start`.
  double offset(double x, double y) const { return wrap(std::atan2(y - cy, x - cx) - start); }
};

double segment_distance(double px, double py, double x0, double y0, double x1, double y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  double t = ((px - x0) * dx + (py - y0) * dy) / (dx * dx + dy * dy);
  t = std::fmax(0.0, std::fmin(1.0, t));
  return std::hypot(px - (x0 + t * dx), py - (y0 + t * dy));
}

TEST(PickSpan, ArcsAgreeWithAnIndependentArcDistance) {
  struct Arc {
    float Lx, Ly, f;
  };
  const Arc arcs[] = {
      {8, 0, 1.5f},    // convex, small sweep
      {8, 0, -1.5f},   // concave
      {8, 0, 6.0f},    // convex, over 180 degrees (R = 4.33 m < f)
      {8, 0, -6.0f},   // concave, over 180 degrees
      {6, 3, 2.0f},    // on an inclined chord
      {6, -3, -2.5f},  // concave on a falling chord
      {0, 6, 2.0f},    // on a vertical chord, bulging to the left
  };
  const double tol = 200;
  for (const Arc& a : arcs) {
    ContinuousBeamModel m = beam_of({{a.Lx, a.Ly, a.f, 0, 300, 700}}, static_cast<float>(tol));
    const double x1 = 1000.0 * a.Lx, y1 = 1000.0 * a.Ly;
    const ArcGeometry g(0, 0, x1, y1, 1000.0 * a.f);
    int hits = 0, misses = 0;
    for (int k = 0; k < 360; ++k) {
      const double angle = g.start + (k + 0.5) * (2 * std::numbers::pi / 360);
      for (double dr : {-0.6 * tol, 0.6 * tol, -3 * tol, 3 * tol}) {
        const double px = g.cx + (g.R + dr) * std::cos(angle);
        const double py = g.cy + (g.R + dr) * std::sin(angle);
        const double along = g.offset(px, py);
        const double chord = segment_distance(px, py, 0, 0, x1, y1);
        const bool on_arc = std::fabs(dr) < tol && along > 0.01 && along < g.sweep - 0.01;
        const bool off_arc = std::fabs(dr) > tol ||
                             (along > g.sweep + 0.01 && along < 2 * std::numbers::pi - 0.01);
        const bool clear_of_chord = chord > 2 * tol;
        const auto picked = Get_Axial(m, static_cast<float>(px), static_cast<float>(py));
        if (on_arc) {
          EXPECT_EQ(picked, 1) << a.f << " at " << px << "," << py;
          ++hits;
        } else if (off_arc && clear_of_chord) {
          EXPECT_EQ(picked, 0) << a.f << " at " << px << "," << py;
          ++misses;
        }
      }
    }
    EXPECT_GT(hits, 100);  // the sample covers the arc ...
    EXPECT_GT(misses, 100);  // ... and the space around it
  }
}

TEST(PickSpan, NearTheChordOfAnArchPicksIt) {
  ContinuousBeamModel m = beam_of({{8, 0, 0, 0, 300, 700}, {8, 0, 3.0f, 0, 300, 700}});
  EXPECT_EQ(Get_Axial(m, 12000.0f, 100.0f), 2);   // on the chord, far from the arc
  EXPECT_EQ(Get_Axial(m, 12000.0f, 3000.0f), 2);  // the crown
  EXPECT_EQ(Get_Axial(m, 12000.0f, 1500.0f), 0);  // inside, clear of both
}

TEST(PickSpan, LoadDiagramBeamIsPickedAtItsOwnPlace) {
  // First span an arch bulging to the left of joint 1: the extents start left
  // of the joint, and the loaded beam is drawn to the right of the structure.
  ContinuousBeamModel m = beam_of({{0, 6, 4.0f, 0, 300, 700}, {8, 0, 0, 0, 300, 700}});
  m.Beam_Xmin = -1000;
  m.Beam_Xmax = 8000;
  m.Fig_Mode = "Load";
  const float x0 = 8000 + 1000 + 8000 + 2000;  // Xmax - Xmin + 8000 Fig_Scale + 2000
  EXPECT_EQ(Get_Axial(m, x0 + 4000, 6000), 2);
  EXPECT_EQ(Get_Piont(m, x0, 0), 1);
  // The crown of the arch: centre (x0 + 0.5 m, 3 m), radius 3.125 m... the
  // crown lies 4 m to the left of the chord's mid-point.
  EXPECT_EQ(Get_Axial(m, x0 - 4000, 3000), 1);
  EXPECT_EQ(Get_Axial(m, 4000, 6000), 0);  // the structure diagram's place
  m.Fig_Mode = "structure";
  EXPECT_EQ(Get_Axial(m, 4000, 6000), 2);
}

TEST(SelectionWindow, StrictInsideInEitherOrder) {
  ContinuousBeamModel m = beam_of({{8, 0, 0, 0, 300, 700}, {8, 0, 3.0f, 0, 300, 700}});
  EXPECT_EQ(Windows_Piont(m, -100, 8100, -100, 100, 2), 1);
  EXPECT_EQ(Windows_Piont(m, 8100, -100, 100, -100, 2), 1);
  EXPECT_EQ(Windows_Piont(m, -100, 8000, -100, 100, 2), 0);  // on the border
  EXPECT_EQ(Windows_Axial(m, -100, 8100, -100, 100, 1), 1);
  EXPECT_EQ(Windows_Axial(m, -100, 8000, -100, 100, 1), 0);
  // Both joints of the arch inside, its bulge (3 m) outside: still inside.
  EXPECT_EQ(Windows_Axial(m, 7900, 16100, -100, 100, 2), 1);
  EXPECT_EQ(Windows_Axial(m, 7900, 16100, -100, 100, 3), 0);  // no span 3
}

}  // namespace
}  // namespace kov::continuous_beam
