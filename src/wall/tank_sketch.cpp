/*
 * Draws the wall's elevation sketch into a drawing surface in twips. tank_outline parses the
 * length and height, scales the larger side to 1200 twips with a 500-twip floor, and centres the
 * box on (1000, 900). draw_tank_sketch reuses that outline for the hatching, the top condition,
 * the section at x = 1800, the water-pressure triangle and the dimension marks. Pen width, dotting
 * and colour are surface state, so each block sets what it needs before drawing.
 */
#include "wall/tank_sketch.h"

#include <algorithm>

#include "platform/number_parse.h"

namespace kov::wall {

namespace {

constexpr int kRed = 12;   // light red
constexpr int kBlue = 9;   // light blue
constexpr int kBlack = 0;  // the outline

}  // namespace

bool tank_outline(const TankSketchInput& in, TankOutline& out) {
  const double Lb = leading_number(in.shuichi_LB);
  const double Hb = leading_number(in.shuichi_Hb);
  // The negated comparisons also reject NaN.
  if (!(Lb > 0) || !(Hb > 0)) return false;
  const double m = std::max(Lb, Hb);
  // Example: Lb 6 and Hb 3 give m = 6, width 1200 and height 600; Lb 10 and Hb 2 give a height of
  // 240, raised to 500.
  out.width = std::max(1200.0 * Lb / m, 500.0);
  out.height = std::max(1200.0 * Hb / m, 500.0);
  out.left = 1000.0 - out.width / 2;
  out.top = 900.0 - out.height / 2;
  return true;
}

void draw_tank_sketch(DrawingSurface& s, const TankSketchInput& in) {
  s.clear();
  TankOutline o;
  if (!tank_outline(in, o)) return;
  const double Hb = leading_number(in.shuichi_Hb);
  const double H = leading_number(in.shuichi_H);
  const bool top_slab = leading_number(in.shuichi_h2) > 50;
  const bool fixed_top = in.list_top == 1;
  const double W = o.width, Hd = o.height;
  const double L = o.left, R = o.left + W, T = o.top, B = o.top + Hd;
  // The water depth is scaled by the same factor as the drawn height, so H = Hb fills the whole
  // wall.
  const double d = Hd * H / Hb;  // drawn water depth

  // The outline (the shape control).
  s.set_pen_width(1);
  s.set_dotted(false);
  s.set_palette_colour(kBlack);
  s.box(L, T, R, B);

  // Side supports and the foot.
  s.set_palette_colour(kRed);
  // Fifteen hatch strokes per side, each one Hd/15 below the last and slanting outward and down.
  for (int k = 0; k <= 14; ++k) {
    const double y = T + k * Hd / 15;
    s.line(L, y, L - Hd / 15, y + Hd / 15);
    s.line(R, y, R + Hd / 15, y + Hd / 15);
  }
  for (int k = 0; k <= 14; ++k) {
    const double x = L + k * W / 15;
    s.line(x, B, x + W / 15, B + W / 15);
  }
  // The top edge.
  if (top_slab) {
    if (fixed_top) {
      for (int k = 0; k <= 14; ++k) {
        const double x = L + k * W / 15;
        s.line(x, T, x + W / 15, T - W / 15);
      }
    } else {
      s.set_dotted(true);
      s.line(L, T + 50, R, T + 50);
      s.set_dotted(false);
    }
  }

  // Section: the wall and the bottom slab.
  s.set_pen_width(2);
  s.set_palette_colour(kBlue);
  s.line(1800, T, 1800, B);
  s.line(1800, B, 2200, B);
  if (top_slab) {
    if (fixed_top) {
      s.line(1800, T, 2200, T);
    } else {
      s.set_pen_width(1);
      s.set_palette_colour(kRed);
      s.line(1800, T, 1900, T - 100);
      s.line(1900, T - 100, 1900, T + 100);
      s.line(1900, T + 100, 1800, T);
    }
  }

  // Water pressure.
  s.set_pen_width(1);
  s.set_palette_colour(kRed);
  // Ten horizontal arrows grow by 30 twips per step toward the foot; the sloping line after the
  // loop closes the triangle from the water surface to 300 twips out at the foot.
  for (int i = 1; i <= 10; ++i) {
    const double y = B - (10 - i) * d / 10;
    s.line(1800, y, 1800 + 30 * i, y);
  }
  s.line(1800, B - d, 2100, B);

  // Width dimension.
  s.line(L, B + 200, L, B + 500);
  s.line(R, B + 200, R, B + 500);
  s.line(L, B + 350, R, B + 350);
  FontSpec font;
  font.size_points = 10;
  s.set_font(font);
  s.text(900 - s.text_width("LB") / 2, B + 350 - s.text_height("LB"), "LB");
  s.set_pen_width(3);
  s.circle(L, B + 350, 25);
  s.circle(R, B + 350, 25);

  // Height dimension.
  s.set_pen_width(1);
  s.line(L - 50, T, L - 300, T);
  s.line(L - 50, B, L - 300, B);
  s.line(L - 150, T, L - 150, B);
  s.text(L - 150 - s.text_width("Hb"), 900 - s.text_height("Hb") / 2, "Hb");
  s.set_pen_width(3);
  s.circle(L - 150, T, 25);
  s.circle(L - 150, B, 25);
  s.set_pen_width(1);
}

}  // namespace kov::wall
