#include "foundation/footing_sketch.h"

#include <cmath>
#include <string>

namespace kov::foundation {
namespace {

constexpr double kTick = 60;  // half length of a dimension tick, twips

void label(DrawingSurface& s, double cx, double cy, const std::string& text) {
  s.text(cx - s.text_width(text) / 2, cy - s.text_height(text) / 2, text);
}

enum class Side { Above, Below, Right };

// A horizontal dimension from x1 to x2 at height y, its text above, below
// or past its right end (where the outlines leave no room across it).
void dim_x(DrawingSurface& s, double x1, double x2, double y, const std::string& text, Side side = Side::Above) {
  s.line(x1, y, x2, y);
  s.line(x1, y - kTick, x1, y + kTick);
  s.line(x2, y - kTick, x2, y + kTick);
  if (side == Side::Right) {
    label(s, x2 + 60 + s.text_width(text) / 2, y, text);
  } else {
    label(s, (x1 + x2) / 2, side == Side::Above ? y - 120 : y + 130, text);
  }
}

// A vertical dimension from y1 to y2 at x, its text to the left.
void dim_y(DrawingSurface& s, double y1, double y2, double x, const std::string& text) {
  s.line(x, y1, x, y2);
  s.line(x - kTick, y1, x + kTick, y1);
  s.line(x - kTick, y2, x + kTick, y2);
  label(s, x - 60 - s.text_width(text) / 2 - 40, (y1 + y2) / 2, text);
}

void arrow_down(DrawingSurface& s, double x, double y1, double y2) {
  s.line(x, y1, x, y2);
  s.line(x, y2, x - 50, y2 - 100);
  s.line(x, y2, x + 50, y2 - 100);
}

void arrow_right(DrawingSurface& s, double x1, double x2, double y) {
  s.line(x1, y, x2, y);
  s.line(x2, y, x2 - 100, y - 50);
  s.line(x2, y, x2 - 100, y + 50);
}

}  // namespace

void draw_footing_sketch(DrawingSurface& s) {
  s.set_pen_width(1);
  s.set_font({"宋体", 9.0, false});
  s.set_palette_colour(0);

  // Plan: footing 2400 x 1600 twips (b x l), centre (1900, 1250).
  const double cx = 1900, cy = 1250;
  const double B = 2400, L = 1600;
  const double x0 = cx - B / 2, x1 = cx + B / 2, y0 = cy - L / 2, y1 = cy + L / 2;
  const double sb1 = 300, sl1 = 250, sb2 = 250, sl2 = 200;  // ledges
  const double ca = 400, ch = 360;                           // column
  s.box(x0, y0, x1, y1);
  s.box(x0 + sb1, y0 + sl1, x1 - sb1, y1 - sl1);
  s.box(x0 + sb1 + sb2, y0 + sl1 + sl2, x1 - sb1 - sb2, y1 - sl1 - sl2);
  s.filled_box(cx - ca / 2, cy - ch / 2, cx + ca / 2, cy + ch / 2, palette_colour(7));
  dim_x(s, x0, x1, y0 - 200, "b");
  dim_x(s, x0, x0 + sb1, y1 + 200, "b1", Side::Below);
  dim_x(s, x0 + sb1, x0 + sb1 + sb2, y1 + 200, "b2", Side::Below);
  dim_x(s, cx - ca / 2, cx + ca / 2, cy - ch / 2 - 40, "a", Side::Right);
  dim_y(s, y0, y1, x0 - 250, "l");
  dim_y(s, y1 - sl1, y1, x1 + 350, "l1");
  dim_y(s, y1 - sl1 - sl2, y1 - sl1, x1 + 350, "l2");
  label(s, cx + ca / 2 + 120, cy, "h");

  // Elevation below the plan, on the same horizontal scale.
  const double base = 3950;
  const double t1 = 300, t2 = 250, t3 = 250;  // tier heights
  const double e1 = base - t1, e2 = e1 - t2, e3 = e2 - t3;
  s.line(x0, base, x1, base);
  s.line(x0, base, x0, e1);
  s.line(x1, base, x1, e1);
  s.line(x0, e1, x0 + sb1, e1);
  s.line(x1, e1, x1 - sb1, e1);
  s.line(x0 + sb1, e1, x0 + sb1, e2);
  s.line(x1 - sb1, e1, x1 - sb1, e2);
  s.line(x0 + sb1, e2, x0 + sb1 + sb2, e2);
  s.line(x1 - sb1, e2, x1 - sb1 - sb2, e2);
  s.line(x0 + sb1 + sb2, e2, x0 + sb1 + sb2, e3);
  s.line(x1 - sb1 - sb2, e2, x1 - sb1 - sb2, e3);
  s.line(x0 + sb1 + sb2, e3, cx - ca / 2, e3);
  s.line(x1 - sb1 - sb2, e3, cx + ca / 2, e3);
  const double col_top = e3 - 500;
  s.line(cx - ca / 2, e3, cx - ca / 2, col_top);
  s.line(cx + ca / 2, e3, cx + ca / 2, col_top);

  // Forces at the column base: N down the axis, V along b, M about l.
  s.set_palette_colour(12);
  arrow_down(s, cx, col_top - 250, e3 - 40);
  label(s, cx - 120, col_top - 200, "N");
  arrow_right(s, cx - ca / 2 - 450, cx - ca / 2 - 40, e3 - 60);
  label(s, cx - ca / 2 - 520, e3 - 160, "V");
  // M: a curved arrow to the right of the column, turning about l.
  const double mr = 420, my = e3 - 200;
  s.arc(cx, my, mr, -0.7, 0.7);
  const double hx = cx + mr * std::cos(0.7), hy = my - mr * std::sin(0.7);
  s.line(hx, hy, hx - 20, hy + 110);
  s.line(hx, hy, hx + 100, hy + 40);
  label(s, cx + mr + 130, my, "M");
  s.set_palette_colour(0);

  dim_y(s, e1, base, x0 - 250, "h1");
  dim_y(s, e2, e1, x0 - 250, "h2");
  dim_y(s, e3, base, x1 + 350, "h");
}

void draw_depth_sketch(DrawingSurface& s) {
  s.set_pen_width(1);
  s.set_font({"宋体", 9.0, false});
  s.set_palette_colour(0);
  const double ground = 300, natural = 800, base = 1600;
  s.line(100, ground, 2500, ground);  // finished ground surface
  s.set_dotted(true);
  s.line(100, natural, 2500, natural);  // natural ground
  s.set_dotted(false);
  // Footing with its column.
  s.box(900, base - 300, 2100, base);
  s.box(1350, ground - 100, 1650, base - 300);
  dim_y(s, ground, base, 650, "d");
  dim_y(s, ground, natural, 2350, "d1");
}

}  // namespace kov::foundation
