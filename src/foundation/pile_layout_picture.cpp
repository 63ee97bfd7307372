#include "foundation/pile_layout_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/pile_centres.h"
#include "foundation/pile_layouts.h"
#include "foundation/pile_window_texts.h"

namespace kov::foundation {
namespace {

constexpr double kPictureD = 0.5;  // pile size the pictures are drawn for (m)

// Keeps the part of a convex polygon where nx x + ny y <= c.
std::vector<PlanPoint> clip(const std::vector<PlanPoint>& poly, double nx, double ny, double c) {
  std::vector<PlanPoint> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const PlanPoint a = poly[i], b = poly[(i + 1) % poly.size()];
    const double fa = nx * a.x + ny * a.y - c, fb = nx * b.x + ny * b.y - c;
    if (fa <= 0) out.push_back(a);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
      const double s = fa / (fa - fb);
      out.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)});
    }
  }
  return out;
}

std::vector<PlanPoint> rectangle(double b, double l) {
  return {{-b / 2, -l / 2}, {b / 2, -l / 2}, {b / 2, l / 2}, {-b / 2, l / 2}};
}

}  // namespace

PileCapInput layout_picture_input(PileLayout layout, double d) {
  PileCapInput in;
  in.layout = layout;
  in.d = static_cast<float>(d);
  const LayoutDefaults def = layout_defaults(layout);
  in.l = static_cast<float>(def.l_factor * d);
  in.b = static_cast<float>(def.b_factor * d);
  in.b1 = static_cast<float>(d);
  in.L1 = layout_group(layout) == LayoutGroup::TwoPiles || !def.l_used ? 0.0f : static_cast<float>(d);
  return in;
}

std::vector<PlanPoint> cap_outline(const PileCapInput& in) {
  const double b = in.b, l = in.l, b1 = in.b1, L1 = in.L1;
  switch (layout_group(in.layout)) {
    case LayoutGroup::TwoPiles:
    case LayoutGroup::Rectangular: return rectangle(b, l);
    case LayoutGroup::ThreePiles: {
      // Piles (+-b/2, -ht/3) and (0, 2 ht/3) about the centroid.
      const double ht = std::sqrt(l * l - b * b / 4);
      const double yb = -ht / 3, ya = 2 * ht / 3;
      const double nrx = ht / l, nry = (b / 2) / l;  // outward normal of the right leg
      std::vector<PlanPoint> p = rectangle(100, 100);
      p = clip(p, nrx, nry, nrx * (b / 2) + nry * yb + b1);
      p = clip(p, -nrx, nry, nrx * (b / 2) + nry * yb + b1);
      p = clip(p, 0, -1, -yb + L1);
      p = clip(p, 0, 1, ya + L1);
      p = clip(p, -nrx, -nry, nrx * (b / 2) - nry * yb + b1);
      p = clip(p, nrx, -nry, nrx * (b / 2) - nry * yb + b1);
      return p;
    }
    case LayoutGroup::Hexagonal: {
      // Corners in the directions of the pile corners (one at each end of l).
      const double r = (std::sqrt(3.0) * b / 2 + b1) * 2 / std::sqrt(3.0);
      std::vector<PlanPoint> p;
      for (int k = 0; k < 6; ++k) {
        const double a = std::numbers::pi / 2 + k * std::numbers::pi / 3;
        p.push_back({r * std::cos(a), r * std::sin(a)});
      }
      return p;
    }
  }
  return {};
}

void draw_layout_picture(DrawingSurface& s, PileLayout layout) {
  const PileCapInput in = layout_picture_input(layout, kPictureD);
  const std::vector<PlanPoint> outline = cap_outline(in);
  double xmax = 0, ymax = 0;
  for (const PlanPoint& p : outline) {
    xmax = std::max(xmax, std::fabs(p.x));
    ymax = std::max(ymax, std::fabs(p.y));
  }
  // One scale in x and y: the cap fills 70 % of the box's tighter side.
  const double W = kLayoutPictureWidth, H = kLayoutPictureHeight;
  const double scale = std::min(0.7 * W / (2 * xmax), 0.7 * H / (2 * ymax));  // twips per m
  const double cx = W / 2, cy = H / 2;
  const auto X = [&](double x) { return cx + x * scale; };
  const auto Y = [&](double y) { return cy - y * scale; };

  s.set_pen_width(2);
  s.set_palette_colour(14);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const PlanPoint a = outline[i], b = outline[(i + 1) % outline.size()];
    s.line(X(a.x), Y(a.y), X(b.x), Y(b.y));
  }
  // The column, 0.4 m square, under the piles so that a pile below it shows.
  s.set_pen_width(1);
  s.set_palette_colour(12);
  s.filled_box(X(-0.2), Y(0.2), X(0.2), Y(-0.2), palette_colour(4));
  s.set_palette_colour(11);
  for (const PileCentre& c : pile_centres(in)) s.circle(X(c.x), Y(c.y), kPictureD / 2 * scale);
  // Names of the plan sides.
  s.set_palette_colour(15);
  s.set_font(FontSpec{"宋体", 9.0, false});
  const double bottom = Y(-ymax);
  s.text(cx - 60, bottom + 60, "b");
  if (layout_defaults(layout).l_used) s.text(X(xmax) + 80, cy - 120, "l");
}

void draw_depth_picture(DrawingSurface& s) {
  const double W = kDepthPictureWidth;
  const double ground = 350, natural = 800, base = 1500;  // twips down the box
  s.set_font(FontSpec{"宋体", 9.0, false});
  s.set_pen_width(1);
  s.set_palette_colour(10);
  s.line(100, ground, W - 100, ground);
  s.set_dotted(true);
  s.line(100, natural, W - 100, natural);
  s.set_dotted(false);
  s.set_palette_colour(15);
  s.text(1400, ground - 240, pile_text::kIndoorGround);
  s.text(1700, natural - 240, pile_text::kNaturalGround);
  // The cap and the column above it.
  s.set_palette_colour(14);
  s.box(500, base - 500, 1300, base);
  s.box(800, ground - 150, 1000, base - 500);
  // Dimensions: d from the ground to the base, d1 from the ground to the natural ground.
  s.set_palette_colour(11);
  s.line(300, ground, 300, base);
  s.line(250, base, 550, base);
  s.text(130, (ground + base) / 2 - 100, "d");
  s.line(1200, ground, 1200, natural);
  s.line(1150, natural, 1350, natural);
  s.text(1260, (ground + natural) / 2 - 100, "d1");
}

}  // namespace kov::foundation
