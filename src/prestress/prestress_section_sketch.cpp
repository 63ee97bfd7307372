#include "prestress/prestress_section_sketch.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace kov::prestress {
namespace {

using Point = std::pair<double, double>;

const FontSpec kSketchFont{"Arial", 7.0, false};

constexpr double kTick = 2.0;     // half length of a dimension tick
constexpr double kOverrun = 3.0;  // extension lines run past the dimension line
constexpr double kTextGap = 2.0;  // gap between a line and its text

// The section, in picture units: faces, web and flange edges.
constexpr double kBottom = 22, kTop = 122;
constexpr double kWebLeft = 70, kWebRight = 90;
constexpr double kTopFlangeLeft = 40, kTopFlangeRight = 120, kTopFlangeUnder = 106;
constexpr double kBottomFlangeLeft = 50, kBottomFlangeRight = 110, kBottomFlangeTop = 38;
// Steel levels.
constexpr double kAsLevel = 30, kApLevel = 48;    // from the bottom face: as < ap
constexpr double kAs1Level = 114, kAp1Level = 96; // from the top face: a's < a'p

void polygon(DrawingSurface& s, const std::vector<Point>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Point& a = corners[i];
    const Point& b = corners[(i + 1) % corners.size()];
    s.line(a.first, a.second, b.first, b.second);
  }
}

void bar(DrawingSurface& s, double x, double y) {
  for (double r = kPrestressBarRadius; r > 0.25; r -= 0.5) s.circle(x, y, r);
}

void tendon(DrawingSurface& s, double x, double y) {
  s.circle(x, y, kPrestressTendonRadius);
  s.circle(x, y, kPrestressTendonRadius - 1);
  s.circle(x, y, 0.75);
}

void text_left_at(DrawingSurface& s, double x, double y, std::string_view t) {
  s.text(x, y + s.text_height(t) / 2, t);
}

void text_centred(DrawingSurface& s, double x, double y, std::string_view t) {
  s.text(x - s.text_width(t) / 2, y + s.text_height(t) / 2, t);
}

enum class Side { Above, Below, Left };

// Horizontal dimension at height y from x1 to x2, extension lines from the
// outline at height `from`, the symbol above, below or left of its line.
void horizontal_dimension(DrawingSurface& s, double x1, double x2, double y, double from,
                          std::string_view symbol, Side side) {
  s.line(x1, y, x2, y);
  if (from != y) {
    const double past = from > y ? y - kOverrun : y + kOverrun;
    s.line(x1, from, x1, past);
    s.line(x2, from, x2, past);
  }
  for (double x : {x1, x2}) s.line(x - kTick, y - kTick, x + kTick, y + kTick);
  const double h = s.text_height(symbol);
  if (side == Side::Left) {
    text_left_at(s, x1 - kTick - kTextGap - s.text_width(symbol), y, symbol);
  } else {
    text_centred(s, (x1 + x2) / 2, side == Side::Above ? y + kTextGap + h / 2 : y - kTextGap - h / 2, symbol);
  }
}

// Vertical dimension at x from y1 to y2, extension lines from x = `from1`
// (at y1) and x = `from2` (at y2), the symbol left or right of it.  A
// dimension shorter than its symbol has the symbol past its y2 end,
// clear of the extension line there.
void vertical_dimension(DrawingSurface& s, double x, double y1, double y2, double from1, double from2,
                        std::string_view symbol, bool left) {
  s.line(x, y1, x, y2);
  const auto extension = [&](double from, double y) {
    const double past = from > x ? x - kOverrun : x + kOverrun;
    s.line(from, y, past, y);
  };
  extension(from1, y1);
  extension(from2, y2);
  for (double y : {y1, y2}) s.line(x - kTick, y - kTick, x + kTick, y + kTick);
  const double w = s.text_width(symbol);
  const double h = s.text_height(symbol);
  double y = (y1 + y2) / 2;
  if (std::fabs(y2 - y1) < h + 2 * kTextGap) y = y2 > y1 ? y2 + kTextGap + h / 2 : y2 - kTextGap - h / 2;
  text_left_at(s, left ? x - kTextGap - w : x + kTextGap, y, symbol);
}

}  // namespace

void draw_prestress_section_sketch(DrawingSurface& s) {
  s.set_scale(0, kPrestressSketchHeight, kPrestressSketchWidth, -kPrestressSketchHeight);
  s.set_palette_colour(kPrestressSketchBackground);
  s.filled_box(0, 0, kPrestressSketchWidth, kPrestressSketchHeight,
               palette_colour(kPrestressSketchBackground));
  s.set_pen_width(1);
  s.set_font(kSketchFont);

  s.set_palette_colour(kPrestressSketchOutline);
  polygon(s, {{kBottomFlangeLeft, kBottom}, {kBottomFlangeRight, kBottom},
              {kBottomFlangeRight, kBottomFlangeTop}, {kWebRight, kBottomFlangeTop},
              {kWebRight, kTopFlangeUnder}, {kTopFlangeRight, kTopFlangeUnder}, {kTopFlangeRight, kTop},
              {kTopFlangeLeft, kTop}, {kTopFlangeLeft, kTopFlangeUnder}, {kWebLeft, kTopFlangeUnder},
              {kWebLeft, kBottomFlangeTop}, {kBottomFlangeLeft, kBottomFlangeTop}});

  // Plain bars in the flanges, a tendon in the web of each zone.
  s.set_palette_colour(kPrestressSketchBars);
  for (double x : {58.0, 80.0, 102.0}) bar(s, x, kAsLevel);
  for (double x : {48.0, 62.0, 98.0, 112.0}) bar(s, x, kAs1Level);
  s.set_palette_colour(kPrestressSketchTendons);
  tendon(s, 80, kApLevel);
  tendon(s, 80, kAp1Level);

  s.set_palette_colour(kPrestressSketchDimensions);
  // Widths.
  horizontal_dimension(s, kTopFlangeLeft, kWebLeft, 132, kTop, "b1", Side::Above);
  // b2 beside its line: under it the picture's lower edge is too near.
  horizontal_dimension(s, kBottomFlangeLeft, kWebLeft, 12, kBottom, "b2", Side::Left);
  horizontal_dimension(s, kWebLeft, kWebRight, 72, 72, "b", Side::Above);
  // Heights, on the left.
  vertical_dimension(s, 8, kBottom, kTop, kBottomFlangeLeft, kTopFlangeLeft, "h", true);
  vertical_dimension(s, 32, kTopFlangeUnder, kTop, kTopFlangeLeft, kTopFlangeLeft, "hf1", true);
  vertical_dimension(s, 42, kBottom, kBottomFlangeTop, kBottomFlangeLeft, kBottomFlangeLeft, "hf2", true);
  // Steel positions, on the right: the lower zone from the bottom face, the
  // upper zone from the top face.
  vertical_dimension(s, 128, kBottom, kAsLevel, kBottomFlangeRight, 104, "as", false);
  vertical_dimension(s, 146, kBottom, kApLevel, kBottomFlangeRight, 84, "ap", false);
  vertical_dimension(s, 128, kTop, kAs1Level, kTopFlangeRight, 116, "a's", false);
  vertical_dimension(s, 146, kAp1Level, kTop, 84, kTopFlangeRight, "a'p", false);
}

}  // namespace kov::prestress
