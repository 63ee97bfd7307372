/*
 * Draws the same plan of the wall on every call, in twips, on the given surface. The outline is
 * green and the two end zones are filled blue. Red dimension and extension lines carry thick
 * circles as end marks. Green letters are placed using the measured size of "h".
 */
#include "wall/shear_wall_sketch.h"

namespace kov::wall {
namespace {

constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};

}  // namespace

void draw_shear_wall_sketch(DrawingSurface& s) {
  // The wall and its end zones (400 x 250 each).
  s.set_pen_width(1);
  s.set_colour(kGreen);
  s.box(200, 800, 1600, 1050);
  s.set_colour(kBlue);
  s.filled_box(200, 800, 600, 1050, kBlue);
  s.filled_box(1200, 800, 1600, 1050, kBlue);

  // Dimension and extension lines.
  s.set_colour(kRed);
  s.line(200, 1400, 600, 1400);
  s.line(1200, 1400, 1600, 1400);
  s.line(200, 1600, 1600, 1600);
  s.line(200, 1200, 200, 1700);
  s.line(1600, 1200, 1600, 1700);
  s.line(600, 1200, 600, 1500);
  s.line(1200, 1200, 1200, 1500);
  s.line(1650, 800, 1900, 800);
  s.line(1650, 1050, 1900, 1050);
  s.line(1800, 800, 1800, 1050);
  s.set_pen_width(3);
  for (auto [x, y] : {std::pair{200, 1400}, {600, 1400}, {1200, 1400}, {1600, 1400}, {200, 1600}, {1600, 1600},
                      {1800, 800}, {1800, 1050}}) {
    // Circles of radius 10, drawn at pen width 3, mark the ends of each dimension line.
    s.circle(x, y, 10);
  }

  // Letters, placed with the width and height of "h".
  s.set_pen_width(1);
  s.set_colour(kGreen);
  FontSpec font;
  font.size_points = 12;
  s.set_font(font);
  // The width and height of "h" place all four letters: h, h and b are centred over their lines,
  // and t sits left of its line, centred vertically.
  const double w = s.text_width("h");
  const double h = s.text_height("h");
  s.text(400 - w / 2, 1350 - h, "h");
  s.text(1400 - w / 2, 1350 - h, "h");
  s.text(900 - w / 2, 1600 - h, "b");
  s.text(1750 - w, 925 - h / 2, "t");
}

}  // namespace kov::wall
