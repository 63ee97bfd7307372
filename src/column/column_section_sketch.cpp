#include "column/column_section_sketch.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

namespace kov::column {
namespace {

using Point = std::pair<double, double>;

const FontSpec kFont{"Arial", 7.0, false};

constexpr double kCx = 72;        // centre of the section
constexpr double kCy = 74;
constexpr double kTick = 2.0;     // half length of a dimension tick
constexpr double kOverrun = 3.0;  // extension lines run past the dimension line
constexpr double kGap = 2.0;      // gap between a line and its text
constexpr double kHead = 4.0;     // length of an arrow head stroke

void polygon(DrawingSurface& s, const std::vector<Point>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    s.line(a.first, a.second, b.first, b.second);
  }
}

// A bar: a filled dot (concentric circles).
void bar(DrawingSurface& s, double x, double y) {
  for (double r = kColumnSketchBarRadius; r > 0.25; r -= 0.5) s.circle(x, y, r);
}

void bars_along(DrawingSurface& s, std::initializer_list<double> xs, double y) {
  for (double x : xs) bar(s, x, y);
}

// Bars evenly round a circle of radius r about the centre.
void bars_round(DrawingSurface& s, int count, double r, double first_degrees) {
  for (int k = 0; k < count; ++k) {
    const double a = (first_degrees + 360.0 * k / count) * std::numbers::pi / 180.0;
    bar(s, kCx + r * std::cos(a), kCy + r * std::sin(a));
  }
}

// Text centred on (x, y); text with its left edge at x, centred on y.
void text_centred(DrawingSurface& s, double x, double y, std::string_view t) {
  s.text(x - s.text_width(t) / 2, y + s.text_height(t) / 2, t);
}
void text_left_at(DrawingSurface& s, double x, double y, std::string_view t) {
  s.text(x, y + s.text_height(t) / 2, t);
}

// Horizontal dimension line at height y from x1 to x2.  Extension lines run
// from the outline at heights from1 (at x1) and from2 (at x2); none where the
// outline is at the line itself.  The symbol stands below or above the line.
void horizontal_dimension(DrawingSurface& s, double x1, double x2, double y, double from1, double from2,
                          std::string_view symbol, bool above) {
  s.set_palette_colour(kColumnSketchDimensions);
  s.line(x1, y, x2, y);
  for (auto [x, from] : {Point{x1, from1}, Point{x2, from2}}) {
    if (from != y) s.line(x, from, x, from > y ? y - kOverrun : y + kOverrun);
    s.line(x - kTick, y - kTick, x + kTick, y + kTick);
  }
  const double h = s.text_height(symbol);
  text_centred(s, (x1 + x2) / 2, above ? y + kGap + h / 2 : y - kGap - h / 2, symbol);
}

// Vertical dimension line at x from y1 to y2, extension lines from the
// outline at x = from1 (at y1) and from2 (at y2); the symbol to the left or
// right of the line.
void vertical_dimension(DrawingSurface& s, double x, double y1, double y2, double from1, double from2,
                        std::string_view symbol, bool left) {
  s.set_palette_colour(kColumnSketchDimensions);
  s.line(x, y1, x, y2);
  for (auto [y, from] : {Point{y1, from1}, Point{y2, from2}}) {
    if (from != x) s.line(from, y, from > x ? x - kOverrun : x + kOverrun, y);
    s.line(x - kTick, y - kTick, x + kTick, y + kTick);
  }
  const double w = s.text_width(symbol);
  text_left_at(s, left ? x - kGap - w : x + kGap, (y1 + y2) / 2, symbol);
}

// A moment vector: a line from (x1, y1) to (x2, y2) with a double head at
// its tip.
void moment_vector(DrawingSurface& s, double x1, double y1, double x2, double y2) {
  s.line(x1, y1, x2, y2);
  const double dir = std::atan2(y2 - y1, x2 - x1);
  for (double back : {0.0, kHead}) {
    const double tx = x2 - back * std::cos(dir);
    const double ty = y2 - back * std::sin(dir);
    for (double side : {-0.5, 0.5}) {
      const double a = dir + std::numbers::pi + side;
      s.line(tx, ty, tx + kHead * std::cos(a), ty + kHead * std::sin(a));
    }
  }
}

// The two moment directions in the top right corner.
void moment_legend(DrawingSurface& s) {
  constexpr double x0 = 128, y0 = 130, length = 26;
  s.set_palette_colour(kColumnSketchMoment);
  moment_vector(s, x0, y0, x0 + length, y0);
  moment_vector(s, x0, y0, x0, y0 + length);
  text_centred(s, x0 + length / 2 + 2, y0 - kGap - s.text_height("Mx") / 2, "Mx");
  text_left_at(s, x0 + kGap + 2, y0 + length * 0.6, "My");
}

void rectangle(DrawingSurface& s) {
  s.set_palette_colour(kColumnSketchOutline);
  s.box(44, 32, 100, 116);
  s.set_palette_colour(kColumnSketchStirrup);
  s.box(48, 36, 96, 112);
  s.set_palette_colour(kColumnSketchBars);
  bars_along(s, {52, 72, 92}, 108);
  bars_along(s, {52, 92}, kCy);
  bars_along(s, {52, 72, 92}, 40);
  horizontal_dimension(s, 44, 100, 18, 32, 32, "b", false);
  vertical_dimension(s, 30, 32, 116, 44, 44, "h", true);
}

void circle(DrawingSurface& s) {
  s.set_palette_colour(kColumnSketchOutline);
  s.circle(kCx, kCy, 42);
  s.set_palette_colour(kColumnSketchStirrup);
  s.circle(kCx, kCy, 37);
  s.set_palette_colour(kColumnSketchBars);
  bars_round(s, 8, 32, 22.5);
  horizontal_dimension(s, kCx - 42, kCx + 42, 18, kCy, kCy, "d", false);
}

void ring(DrawingSurface& s) {
  s.set_palette_colour(kColumnSketchOutline);
  s.circle(kCx, kCy, 42);
  s.circle(kCx, kCy, 22);
  s.set_palette_colour(kColumnSketchStirrup);
  s.circle(kCx, kCy, 37);
  s.set_palette_colour(kColumnSketchBars);
  bars_round(s, 10, 32, 18);
  horizontal_dimension(s, kCx - 42, kCx + 42, 18, kCy, kCy, "d1", false);
  horizontal_dimension(s, kCx - 22, kCx + 22, kCy, kCy, kCy, "d2", true);
}

void i_section(DrawingSurface& s) {
  s.set_palette_colour(kColumnSketchOutline);
  polygon(s, {{32, 32}, {112, 32}, {112, 48}, {83, 48}, {83, 100}, {112, 100}, {112, 116},
              {32, 116}, {32, 100}, {61, 100}, {61, 48}, {32, 48}});
  s.set_palette_colour(kColumnSketchStirrup);
  s.box(35, 103, 109, 113);
  s.box(35, 35, 109, 45);
  s.box(64, 38, 80, 110);
  s.set_palette_colour(kColumnSketchBars);
  bars_along(s, {40, 68, 76, 104}, 108);
  bars_along(s, {40, 68, 76, 104}, 40);
  horizontal_dimension(s, 32, 112, 18, 32, 32, "bf", false);
  horizontal_dimension(s, 61, 83, kCy, kCy, kCy, "b", true);
  vertical_dimension(s, 20, 32, 116, 32, 32, "h", true);
  vertical_dimension(s, 122, 100, 116, 112, 112, "hf", false);
}

// The flange at face 2 of the Y direction (the bottom of the picture).
void t_section(DrawingSurface& s) {
  s.set_palette_colour(kColumnSketchOutline);
  polygon(s, {{32, 32}, {112, 32}, {112, 50}, {84, 50}, {84, 116}, {60, 116}, {60, 50}, {32, 50}});
  s.set_palette_colour(kColumnSketchStirrup);
  s.box(35, 35, 109, 47);
  s.box(63, 38, 81, 113);
  s.set_palette_colour(kColumnSketchBars);
  bars_along(s, {40, 60, 84, 104}, 41);
  bars_along(s, {68, 76}, 108);
  horizontal_dimension(s, 32, 112, 18, 32, 32, "bf", false);
  horizontal_dimension(s, 60, 84, 124, 116, 116, "b", true);
  vertical_dimension(s, 20, 32, 116, 32, 60, "h", true);
  vertical_dimension(s, 122, 32, 50, 112, 112, "hf", false);
}

// The flange at face 1 of the Y direction (the top), the web at the left end.
void l_section(DrawingSurface& s) {
  s.set_palette_colour(kColumnSketchOutline);
  polygon(s, {{40, 32}, {64, 32}, {64, 98}, {116, 98}, {116, 116}, {40, 116}});
  s.set_palette_colour(kColumnSketchStirrup);
  s.box(43, 101, 113, 113);
  s.box(43, 35, 61, 113);
  s.set_palette_colour(kColumnSketchBars);
  bars_along(s, {48, 70, 90, 109}, 107);
  bars_along(s, {48, 56}, 40);
  horizontal_dimension(s, 40, 116, 124, 116, 116, "bf", true);
  horizontal_dimension(s, 40, 64, 18, 32, 32, "b", false);
  vertical_dimension(s, 26, 32, 116, 40, 40, "h", true);
  vertical_dimension(s, 126, 98, 116, 116, 116, "hf", false);
}

}  // namespace

void draw_column_section_sketch(DrawingSurface& surface, ColumnShape shape) {
  // y up: the top edge of the square is y = kColumnSketchSize.
  surface.set_scale(0, kColumnSketchSize, kColumnSketchSize, -kColumnSketchSize);
  surface.set_palette_colour(kColumnSketchBackground);
  surface.filled_box(0, 0, kColumnSketchSize, kColumnSketchSize, palette_colour(kColumnSketchBackground));
  surface.set_pen_width(1);
  surface.set_font(kFont);
  switch (shape) {
    case ColumnShape::Rectangle: rectangle(surface); break;
    case ColumnShape::Circle: circle(surface); break;
    case ColumnShape::Ring: ring(surface); break;
    case ColumnShape::ISection: i_section(surface); break;
    case ColumnShape::TSection: t_section(surface); break;
    case ColumnShape::LSection: l_section(surface); break;
  }
  moment_legend(surface);
}

}  // namespace kov::column
