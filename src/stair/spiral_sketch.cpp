#include "stair/spiral_sketch.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kov::stair {
namespace {

constexpr double kCx = 1750, kCy = 1400;  // centre O
constexpr double kR = 850;                // centre line radius R1
constexpr double kHalfWidth = 230;        // b / 2
constexpr double kStart = 1.5 * std::numbers::pi;  // B below O (angles counted anticlockwise, y up)
constexpr double kSweep = 4.0 / 3.0 * std::numbers::pi;  // alpha = 240 degrees
constexpr double kStraight = 650;         // plan length of AB and CD

struct P {
  double x, y;
};

// A point at angle t (anticlockwise as seen, y up) and radius r about O.
P on_circle(double t, double r) { return {kCx + r * std::cos(t), kCy - r * std::sin(t)}; }

void polyline_arc(DrawingSurface& s, double r, double t0, double t1, bool dash_dot) {
  const int steps = 96;
  for (int i = 0; i < steps; ++i) {
    if (dash_dot && i % 4 == 3) continue;  // a gap every fourth piece
    const P a = on_circle(t0 + (t1 - t0) * i / steps, r);
    const P b = on_circle(t0 + (t1 - t0) * (i + 1) / steps, r);
    s.line(a.x, a.y, b.x, b.y);
  }
}

// Centred text at (x, y).
void label(DrawingSurface& s, double x, double y, const char* text) {
  s.text(x - s.text_width(text) / 2, y - s.text_height(text) / 2, text);
}

}  // namespace

void draw_spiral_stair_sketch(DrawingSurface& s) {
  s.set_font(FontSpec{"宋体", 9, false});
  s.set_pen_width(1);
  const double t0 = kStart, t1 = kStart + kSweep;
  const Rgb white = palette_colour(15), yellow = palette_colour(14), green = palette_colour(10),
            cyan = palette_colour(11), red = palette_colour(12);

  // The helix: its two edges and the dash-dotted centre line.
  s.set_colour(white);
  polyline_arc(s, kR - kHalfWidth, t0, t1, false);
  polyline_arc(s, kR + kHalfWidth, t0, t1, false);
  s.set_colour(cyan);
  polyline_arc(s, kR, t0, t1, true);

  // AB before B and CD after C, along the helix's tangents.
  const P B = on_circle(t0, kR), C = on_circle(t1, kR);
  const P tB{std::sin(t0), std::cos(t0)};  // backwards tangent at B (y down)
  const P tC{-std::sin(t1), -std::cos(t1)};  // forwards tangent at C (y down)
  const P A{B.x + kStraight * tB.x, B.y + kStraight * tB.y};
  const P D{C.x + kStraight * tC.x, C.y + kStraight * tC.y};
  const P nB{std::cos(t0), -std::sin(t0)}, nC{std::cos(t1), -std::sin(t1)};  // outward radials
  s.set_colour(white);
  for (double side : {-kHalfWidth, kHalfWidth}) {
    s.line(A.x + side * nB.x, A.y + side * nB.y, B.x + side * nB.x, B.y + side * nB.y);
    s.line(C.x + side * nC.x, C.y + side * nC.y, D.x + side * nC.x, D.y + side * nC.y);
  }
  s.set_colour(cyan);
  s.line(A.x, A.y, B.x, B.y);
  s.line(C.x, C.y, D.x, D.y);

  // Supports: lines across the slab at A, B, C and D, a little longer than b.
  s.set_colour(yellow);
  s.set_pen_width(2);
  const double over = kHalfWidth + 90;
  for (const auto& [p, n] : {std::pair{A, nB}, std::pair{B, nB}, std::pair{C, nC}, std::pair{D, nC}}) {
    s.line(p.x - over * n.x, p.y - over * n.y, p.x + over * n.x, p.y + over * n.y);
  }
  s.set_pen_width(1);
  const double out = over + 110;
  label(s, A.x + out * nB.x, A.y + out * nB.y, "A");
  label(s, B.x + out * nB.x, B.y + out * nB.y, "B");
  label(s, C.x + out * nC.x, C.y + out * nC.y, "C");
  label(s, D.x + out * nC.x, D.y + out * nC.y, "D");
  label(s, (A.x + B.x) / 2, (A.y + B.y) / 2 - kHalfWidth - 120, "L2");
  // L3 on the inner side of CD, as L2 stands on the inner side of AB, so
  // that it reads apart from the support mark D.
  label(s, (C.x + D.x) / 2 - (kHalfWidth + 150) * nC.x, (C.y + D.y) / 2 - (kHalfWidth + 150) * nC.y, "L3");

  // Radius R1 from O to B, the angle alpha at O, the width b at C.
  s.set_colour(green);
  s.line(kCx, kCy, B.x, B.y);
  // R1 a blank left of the radius OB, in the open sector below O (right
  // of OB the angle names of the columns stand).
  s.text(kCx - 75 - s.text_width("R1"), kCy + 300 - s.text_height("R1") / 2, "R1");
  s.line(kCx, kCy, C.x, C.y);
  polyline_arc(s, 200, t0, t1, false);
  // α outside its arc, halfway round; O in the open sector between OC and
  // OB, where the arc does not run.
  const P am = on_circle(t0 + 0.5 * kSweep, 300);
  label(s, am.x, am.y, "α");
  const P om = on_circle(t1 + 0.5 * (2 * std::numbers::pi - kSweep), 140);
  label(s, om.x, om.y, "O");
  const P bm = on_circle(t0 + 0.5 * kSweep, kR + kHalfWidth + 150);
  label(s, bm.x, bm.y, "b");

  // Columns at beta1 and beta2 from B, named outside the slab; their angles
  // marked by radial lines from O.
  s.set_colour(red);
  const double betas[2] = {0.3 * kSweep, 0.62 * kSweep};
  const char* names[2] = {"柱1", "柱2"};
  const char* angles[2] = {"β1", "β2"};
  for (int i = 0; i < 2; ++i) {
    const double t = t0 + betas[i];
    const P c = on_circle(t, kR);
    const P inner = on_circle(t, 280);
    s.set_dotted(true);
    s.line(inner.x, inner.y, c.x, c.y);
    s.set_dotted(false);
    s.filled_box(c.x - 60, c.y - 60, c.x + 60, c.y + 60, red);
    const P l = on_circle(t, kR + kHalfWidth + 200);
    label(s, l.x, l.y, names[i]);
    const P a = on_circle(t - 0.3, 470);  // inside the angle, clear of its line
    label(s, a.x, a.y, angles[i]);
  }
}

}  // namespace kov::stair
