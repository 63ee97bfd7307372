#include "continuous_beam/beam_dialog_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace kov::continuous_beam {
namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{192, 192, 192};

// Span of the load pictures: from x0 to x1 at height y (pixels, y down).
// The member stands high enough for the dimension names under the supports
// to stay whole above the picture's lower edge (80).
constexpr double x0 = 14, x1 = 122, beam_y = 48;

void arrow_down(DrawingSurface& s, double x, double top, double tip) {
  s.line(x, top, x, tip);
  s.line(x, tip, x - 2.5, tip - 4);
  s.line(x, tip, x + 2.5, tip - 4);
}

void arrow_right(DrawingSurface& s, double from, double to, double y) {
  s.line(from, y, to, y);
  s.line(to, y, to - 4, y - 2.5);
  s.line(to, y, to - 4, y + 2.5);
}

void label(DrawingSurface& s, double x, double y, const char* text) {
  s.set_font(FontSpec{"宋体", 8.0, true});
  s.text(x - s.text_width(text) / 2, y, text);
}

// A load's name centred on x, its letters (descender included) ending two
// pixels above the highest point `top` of the load under it.
void label_above(DrawingSurface& s, double x, double top, const char* text) {
  s.set_font(FontSpec{"宋体", 8.0, true});
  label(s, x, top - 2 - s.text_height(text), text);
}

// Simply supported span: the member and a triangle under each end.
void span(DrawingSurface& s) {
  s.set_colour(kGreen);
  s.set_pen_width(2);
  s.line(x0, beam_y, x1, beam_y);
  s.set_pen_width(1);
  for (double x : {x0, x1}) {
    s.line(x, beam_y, x - 5, beam_y + 8);
    s.line(x, beam_y, x + 5, beam_y + 8);
    s.line(x - 7, beam_y + 8, x + 7, beam_y + 8);
  }
}

// Red dimension line below the span between the fractions f0 and f1, with
// its name written under it, clear of the line.
void dimension(DrawingSurface& s, double f0, double f1, const char* name) {
  const double y = beam_y + 16;
  const double xa = x0 + f0 * (x1 - x0), xb = x0 + f1 * (x1 - x0);
  s.set_colour(kRed);
  s.line(xa, y, xb, y);
  s.line(xa, y - 3, xa, y + 3);
  s.line(xb, y - 3, xb, y + 3);
  label(s, (xa + xb) / 2, y + 3, name);
}

// A distributed transverse load: its outline height h(f) (pixels above the
// member) for f from f0 to f1, with arrows.
void distributed(DrawingSurface& s, double f0, double f1, const std::function<double(double)>& h) {
  s.set_colour(kGreen);
  const int steps = 24;
  double px = 0, py = 0;
  for (int i = 0; i <= steps; ++i) {
    const double f = f0 + (f1 - f0) * i / steps;
    const double x = x0 + f * (x1 - x0), y = beam_y - 2 - h(f);
    if (i > 0) s.line(px, py, x, y);
    px = x;
    py = y;
  }
  const int arrows = std::max(2, static_cast<int>((f1 - f0) * 10));
  for (int i = 0; i <= arrows; ++i) {
    const double f = f0 + (f1 - f0) * i / arrows;
    const double height = h(f);
    if (height >= 4) arrow_down(s, x0 + f * (x1 - x0), beam_y - 2 - height, beam_y - 2);
  }
}

}  // namespace

void draw_load_picture(DrawingSurface& s, int code) {
  s.set_scale(0, 0, kLoadPictureWidth, kLoadPictureHeight);
  s.filled_box(0, 0, kLoadPictureWidth, kLoadPictureHeight, kBlack);
  span(s);
  const double q = 26;  // height of the full load, pixels
  switch (code) {
    case 1: {
      const double f = 0.4, x = x0 + f * (x1 - x0);
      s.set_colour(kGreen);
      arrow_down(s, x, beam_y - 34, beam_y - 2);
      label(s, x - 6, beam_y - 40, "P");
      // Clockwise couple about the point of the force.
      s.arc(x, beam_y, 12, 0.3, 2.8);
      s.line(x + 11.5, beam_y - 3.5, x + 14, beam_y - 8);
      s.line(x + 11.5, beam_y - 3.5, x + 8, beam_y - 6);
      label(s, x + 17, beam_y - 24, "M");
      dimension(s, 0, f, "a");
      break;
    }
    case 2:
      distributed(s, 0, 1, [q](double) { return q * 0.7; });
      label_above(s, 68, beam_y - 2 - q * 0.7, "q");
      dimension(s, 0, 1, "L");
      break;
    case 3:
      distributed(s, 0, 1, [q](double f) { return q * std::min({1.0, f / 0.25, (1 - f) / 0.25}); });
      label_above(s, 68, beam_y - 2 - q, "q");
      dimension(s, 0, 0.25, "a");
      dimension(s, 0.25, 0.75, "b");
      dimension(s, 0.75, 1, "a");
      break;
    case 4:
      distributed(s, 0, 1, [q](double f) { return q * (1 - std::fabs(2 * f - 1)); });
      label_above(s, 68, beam_y - 2 - q, "q");
      dimension(s, 0, 1, "L");
      break;
    case 5:
      distributed(s, 0.25, 0.75, [q](double f) { return q * (1 - std::fabs(4 * f - 2)); });
      label_above(s, 68, beam_y - 2 - q, "q");
      dimension(s, 0, 0.25, "a");
      dimension(s, 0.25, 0.75, "b");
      dimension(s, 0.75, 1, "a");
      break;
    case 6:
      distributed(s, 0.2, 0.8, [q](double f) { return q * (0.4 + (f - 0.2) / 0.6 * 0.6); });
      label_above(s, x0 + 0.2 * (x1 - x0), beam_y - 2 - q * 0.4, "q1");
      label_above(s, x0 + 0.8 * (x1 - x0), beam_y - 2 - q, "q2");
      dimension(s, 0, 0.2, "a");
      dimension(s, 0.2, 0.8, "b");
      break;
    case 7: {
      // Along the member: arrows on the axis over a .. a + b, growing from
      // q1 to q2.
      s.set_colour(kGreen);
      for (int i = 0; i < 5; ++i) {
        const double f = 0.2 + 0.12 * i;
        const double x = x0 + f * (x1 - x0);
        arrow_right(s, x, x + 6 + 1.5 * i, beam_y - 6);
      }
      s.line(x0 + 0.2 * (x1 - x0), beam_y - 10, x0 + 0.2 * (x1 - x0), beam_y - 2);
      s.line(x0 + 0.8 * (x1 - x0), beam_y - 10, x0 + 0.8 * (x1 - x0), beam_y - 2);
      label_above(s, x0 + 0.2 * (x1 - x0), beam_y - 10, "q1");
      label_above(s, x0 + 0.8 * (x1 - x0), beam_y - 10, "q2");
      dimension(s, 0, 0.2, "a");
      dimension(s, 0.2, 0.8, "b");
      break;
    }
    default: break;
  }
}

void draw_span_type_picture(DrawingSurface& s, int type) {
  s.set_scale(0, 0, kSpanPictureWidth, kSpanPictureHeight);
  // The frame's right and bottom edges on the last pixel column and row (a
  // unit is a pixel of the picture): at kSpanPictureWidth they would lie outside.
  s.filled_box(0, 0, kSpanPictureWidth - 1, kSpanPictureHeight - 1, kGrey);
  // Left end (xl, yl) lower than the right end (xr, yr): the member rises.
  const double xl = 22, yl = 62, xr = 120, yr = 38;
  const bool concave = type == 3 || type == 4;
  const bool hinged = type == 2 || type == 4;
  s.set_colour(kRed);
  s.set_pen_width(2);
  const double mx = (xl + xr) / 2, my = (yl + yr) / 2;
  const double chord = std::hypot(xr - xl, yr - yl);
  // Unit normal to the chord, pointing up (to the left of left -> right).
  const double nx = (yr - yl) / chord, ny = -(xr - xl) / chord;
  double crown_x = mx, crown_y = my;
  if (type == 0) {
    s.line(xl, yl, xr, yr);
  } else {
    // Circular arc over the chord with sagitta f: at a distance u from
    // mid-chord the arc stands sqrt(R^2 - u^2) - (R - f) off the chord,
    // R = (c^2/4 + f^2) / (2 f).
    const double f = 18;
    const double side = concave ? -1 : 1;  // towards the upward normal or away
    const double r = (chord * chord / 4 + f * f) / (2 * f);
    const double dx = (xr - xl) / chord, dy = (yr - yl) / chord;
    crown_x = mx + nx * f * side;
    crown_y = my + ny * f * side;
    const int steps = 40;
    double px = xl, py = yl;
    for (int i = 1; i <= steps; ++i) {
      const double u = -chord / 2 + chord * i / steps;
      const double off = (std::sqrt(std::max(0.0, r * r - u * u)) - (r - f)) * side;
      const double x = mx + dx * u + nx * off, y = my + dy * u + ny * off;
      s.line(px, py, x, y);
      px = x;
      py = y;
    }
  }
  s.set_pen_width(1);
  if (hinged) s.filled_ellipse(crown_x, crown_y, 3, 3, kGrey);
  // Dimension lines: Lx below (above for the concave arches), Ly at the
  // right (at the left for the concave arches), the rise f from mid-chord.
  s.set_colour(kGreen);
  s.set_font(FontSpec{"宋体", 8.0, true});
  const double dim_y = concave ? 16 : 84;
  s.line(xl, dim_y, xr, dim_y);
  s.line(xl, dim_y - 4, xl, dim_y + 4);
  s.line(xr, dim_y - 4, xr, dim_y + 4);
  s.text(mx - s.text_width("Lx") / 2, concave ? dim_y - 12 : dim_y + 1, "Lx");
  const double dim_x = concave ? 10 : 136;
  s.line(dim_x, yl, dim_x, yr);
  s.line(dim_x - 4, yl, dim_x + 4, yl);
  s.line(dim_x - 4, yr, dim_x + 4, yr);
  // Ly beside its line, on the side away from the member, a blank clear of it.
  s.text(concave ? dim_x + 3 : dim_x - 3 - s.text_width("Ly"), my - s.text_height("Ly") / 2, "Ly");
  if (type != 0) {
    s.set_dotted(true);
    s.line(xl, yl, xr, yr);
    s.set_dotted(false);
    s.line(mx, my, crown_x, crown_y);
    // f right of the rise line's middle (the line leans right on a concave
    // arch).
    s.text(std::max(mx, crown_x) + 3, (my + crown_y) / 2 - s.text_height("f") / 2, "f");
  }
}

}  // namespace kov::continuous_beam
