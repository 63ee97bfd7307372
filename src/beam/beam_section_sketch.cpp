#include "beam/beam_section_sketch.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace kov::beam {
namespace {

using Point = std::pair<double, double>;

const FontSpec kSketchFont{"Arial", 7.0, false};

constexpr double kTick = 2.0;       // half length of a dimension tick
constexpr double kOverrun = 3.0;    // extension lines run past the dimension line
constexpr double kTextGap = 2.0;    // gap between a line and its text

void polygon(DrawingSurface& s, const std::vector<Point>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    s.line(a.first, a.second, b.first, b.second);
  }
}

// A bar: a filled dot of kSketchBarRadius (concentric circles).
void bar(DrawingSurface& s, double x, double y) {
  for (double r = kSketchBarRadius; r > 0.25; r -= 0.5) s.circle(x, y, r);
}

void bar_row(DrawingSurface& s, std::initializer_list<double> xs, double y) {
  for (double x : xs) bar(s, x, y);
}

// Text with its left edge at x, centred vertically on y.
void text_left_at(DrawingSurface& s, double x, double y, std::string_view t) {
  s.text(x, y + s.text_height(t) / 2, t);
}

// Text centred on (x, y).
void text_centred(DrawingSurface& s, double x, double y, std::string_view t) {
  s.text(x - s.text_width(t) / 2, y + s.text_height(t) / 2, t);
}

// Horizontal dimension line at height y from x1 to x2, with extension lines
// from the outline at height `from` and the symbol below (or above) it.
void horizontal_dimension(DrawingSurface& s, double x1, double x2, double y, double from,
                          std::string_view symbol, bool symbol_above) {
  s.set_palette_colour(kSketchDimensions);
  s.line(x1, y, x2, y);
  const double past = from > y ? y - kOverrun : y + kOverrun;
  s.line(x1, from, x1, past);
  s.line(x2, from, x2, past);
  for (double x : {x1, x2}) s.line(x - kTick, y - kTick, x + kTick, y + kTick);
  const double h = s.text_height(symbol);
  const double cy = symbol_above ? y + kTextGap + h / 2 : y - kTextGap - h / 2;
  text_centred(s, (x1 + x2) / 2, cy, symbol);
}

// Vertical dimension line at x from y1 to y2, with extension lines from the
// outline at x = `from` and the symbol to the left (or right) of it.
void vertical_dimension(DrawingSurface& s, double x, double y1, double y2, double from,
                        std::string_view symbol, bool symbol_left) {
  s.set_palette_colour(kSketchDimensions);
  s.line(x, y1, x, y2);
  const double past = from > x ? x - kOverrun : x + kOverrun;
  s.line(from, y1, past, y1);
  s.line(from, y2, past, y2);
  for (double y : {y1, y2}) s.line(x - kTick, y - kTick, x + kTick, y + kTick);
  const double w = s.text_width(symbol);
  const double left = symbol_left ? x - kTextGap - w : x + kTextGap;
  text_left_at(s, left, (y1 + y2) / 2, symbol);
}

// Bending arrow: an arc of 240 degrees about (cx, cy), counter-clockwise,
// with its head at the upper end and "M" to its right.
void bending_arrow(DrawingSurface& s, double cx, double cy, double r) {
  constexpr double pi = std::numbers::pi;
  const double start = -2 * pi / 3;
  const double end = 2 * pi / 3;
  s.set_palette_colour(kSketchMoment);
  s.arc(cx, cy, r, start, end);
  // Head at the end point, pointing along the counter-clockwise tangent.
  const double tx = cx + r * std::cos(end);
  const double ty = cy + r * std::sin(end);
  const double dir = end + pi / 2;  // direction of travel
  const double head = 4.0;
  for (double side : {-0.45, 0.45}) {
    const double a = dir + pi + side;
    s.line(tx, ty, tx + head * std::cos(a), ty + head * std::sin(a));
  }
  text_left_at(s, cx + r + kTextGap, cy, "M");
}

void steel_labels(DrawingSurface& s, double x_top, double y_top, double x_bottom, double y_bottom) {
  s.set_palette_colour(kSketchLabels);
  text_left_at(s, x_top, y_top, "As1");
  text_left_at(s, x_bottom, y_bottom, "As");
}

void rectangle(DrawingSurface& s) {
  s.set_palette_colour(kSketchOutline);
  s.box(38, 28, 84, 112);
  s.set_palette_colour(kSketchStirrup);
  s.box(42, 32, 80, 108);
  s.set_palette_colour(kSketchBars);
  bar_row(s, {47, 61, 75}, 103);
  bar_row(s, {47, 61, 75}, 37);
  steel_labels(s, 88, 103, 88, 37);
  bending_arrow(s, 106, 70, 9);
  horizontal_dimension(s, 38, 84, 16, 28, "b", false);
  vertical_dimension(s, 24, 28, 112, 38, "h", true);
}

void circle(DrawingSurface& s) {
  constexpr double cx = 58, cy = 72;
  s.set_palette_colour(kSketchOutline);
  s.circle(cx, cy, 40);
  s.set_palette_colour(kSketchStirrup);
  s.circle(cx, cy, 35);
  s.set_palette_colour(kSketchBars);
  for (int k = 0; k < 8; ++k) {
    const double a = (22.5 + 45.0 * k) * std::numbers::pi / 180.0;
    bar(s, cx + 30 * std::cos(a), cy + 30 * std::sin(a));
  }
  steel_labels(s, 84, 116, 84, 29);
  bending_arrow(s, 112, 72, 8);
  horizontal_dimension(s, cx - 40, cx + 40, 16, cy - 6, "d", false);
}

void i_section(DrawingSurface& s) {
  s.set_palette_colour(kSketchOutline);
  polygon(s, {{28, 28}, {92, 28}, {92, 43}, {76, 43}, {76, 98}, {100, 98}, {100, 112},
              {20, 112}, {20, 98}, {44, 98}, {44, 43}, {28, 43}});
  s.set_palette_colour(kSketchStirrup);
  s.box(48, 32, 72, 108);
  s.set_palette_colour(kSketchBars);
  bar_row(s, {53, 60, 67}, 103);
  bar_row(s, {53, 60, 67}, 37);
  steel_labels(s, 75, 104, 75, 37);
  bending_arrow(s, 95, 72, 8);
  horizontal_dimension(s, 20, 100, 119, 112, "bf", true);
  horizontal_dimension(s, 28, 92, 16, 28, "bf1", false);
  // Web width: a dimension across the web half way up.
  horizontal_dimension(s, 44, 76, 60, 60, "b", true);
  vertical_dimension(s, 10, 28, 112, 20, "h", true);
  vertical_dimension(s, 110, 98, 112, 100, "hf", false);
  vertical_dimension(s, 110, 28, 43, 92, "hf1", false);
}

void t_section(DrawingSurface& s) {
  s.set_palette_colour(kSketchOutline);
  polygon(s, {{42, 28}, {78, 28}, {78, 96}, {100, 96}, {100, 112}, {20, 112}, {20, 96}, {42, 96}});
  s.set_palette_colour(kSketchStirrup);
  s.box(46, 32, 74, 108);
  s.set_palette_colour(kSketchBars);
  bar_row(s, {51, 60, 69}, 103);
  bar_row(s, {51, 60, 69}, 37);
  steel_labels(s, 77, 104, 82, 37);
  bending_arrow(s, 98, 64, 8);
  horizontal_dimension(s, 20, 100, 119, 112, "bf", true);
  horizontal_dimension(s, 42, 78, 16, 28, "b", false);
  vertical_dimension(s, 10, 28, 112, 20, "h", true);
  vertical_dimension(s, 110, 96, 112, 100, "hf", false);
}

}  // namespace

void draw_beam_section_sketch(DrawingSurface& surface, BeamShape shape) {
  // y up: the top edge of the square is y = kSketchSize.
  surface.set_scale(0, kSketchSize, kSketchSize, -kSketchSize);
  surface.set_palette_colour(kSketchBackground);
  surface.filled_box(0, 0, kSketchSize, kSketchSize, palette_colour(kSketchBackground));
  surface.set_pen_width(1);
  surface.set_font(kSketchFont);
  switch (shape) {
    case BeamShape::Rectangle: rectangle(surface); break;
    case BeamShape::Circle: circle(surface); break;
    case BeamShape::ISection: i_section(surface); break;
    case BeamShape::TSection: t_section(surface); break;
  }
}

}  // namespace kov::beam
