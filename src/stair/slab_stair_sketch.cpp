#include "stair/slab_stair_sketch.h"

#include <cmath>
#include <string>

namespace kov::stair {
namespace {

// Joints of the slab's top face (world units, y down).
constexpr double kAx = 16, kBx = 66, kCx = 150, kDx = 198;
constexpr double kLowY = 180, kHighY = 95;
constexpr double kSlab = 8;     // drawn slab thickness
constexpr int kSteps = 6;

void arrow_down(DrawingSurface& s, double x, double top, double bottom) {
  s.line(x, top, x, bottom);
  s.line(x - 2, bottom - 4, x, bottom);
  s.line(x + 2, bottom - 4, x, bottom);
}

// A row of load arrows over [x1, x2] whose tips follow the slab's top face
// from height y1 to y2, with its label above the row's middle (over a
// sloping row raised by the row's rise over the label's half width, so the
// row's line passes under the label's far end).
void load_row(DrawingSurface& s, double x1, double y1, double x2, double y2, const char* label) {
  const int n = 4;
  const double gap = 22;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double x = x1 + (x2 - x1) * t;
    const double y = y1 + (y2 - y1) * t - 3;
    arrow_down(s, x, y - gap, y);
  }
  s.line(x1, y1 - 3 - gap, x2, y2 - 3 - gap);
  const double slope = x2 > x1 ? std::fabs(y2 - y1) / (x2 - x1) : 0.0;
  s.text((x1 + x2) / 2 - 6, (y1 + y2) / 2 - gap - 18 - 8 * slope, label);
}

// A support symbol under the point (x, y): a triangle on a hatched base.
void support(DrawingSurface& s, double x, double y) {
  s.line(x, y, x - 6, y + 10);
  s.line(x, y, x + 6, y + 10);
  s.line(x - 9, y + 10, x + 9, y + 10);
  for (double hx = x - 8; hx < x + 9; hx += 4) s.line(hx, y + 10, hx - 3, y + 14);
}

}  // namespace

void draw_slab_stair_sketch(DrawingSurface& s) {
  s.set_scale(0, 0, kSketchWidth, kSketchHeight);
  s.clear();
  // The frame's right and bottom edges on the last pixel column and row (a
  // unit is a pixel of the picture): at kSketchWidth they would lie outside.
  s.filled_box(0, 0, kSketchWidth - 1, kSketchHeight - 1, palette_colour(15));
  s.set_palette_colour(0);
  s.set_pen_width(1);
  s.set_font(FontSpec{"宋体", 9.0, false});

  // Bottom landing A-B.
  s.line(kAx, kLowY, kBx, kLowY);
  s.line(kAx, kLowY + kSlab, kBx + 4, kLowY + kSlab);
  s.line(kAx, kLowY, kAx, kLowY + kSlab);
  // Flight B-C: steps on the top face, the soffit parallel to the pitch.
  const double run = (kCx - kBx) / kSteps;
  const double rise = (kLowY - kHighY) / kSteps;
  for (int i = 0; i < kSteps; ++i) {
    const double x = kBx + run * i;
    const double y = kLowY - rise * i;
    s.line(x, y, x, y - rise);
    s.line(x, y - rise, x + run, y - rise);
  }
  s.line(kBx + 4, kLowY + kSlab, kCx + 4, kHighY + kSlab);
  // Top landing C-D.
  s.line(kCx, kHighY, kDx, kHighY);
  s.line(kCx + 4, kHighY + kSlab, kDx, kHighY + kSlab);
  s.line(kDx, kHighY, kDx, kHighY + kSlab);

  // Supports at A and D, letters at the joints.
  support(s, kAx, kLowY + kSlab);
  support(s, kDx, kHighY + kSlab);
  s.text(kAx + 12, kLowY + kSlab + 1, "A");  // clear of the support's base
  s.text(kBx - 4, kLowY + kSlab + 4, "B");
  s.text(kCx + 6, kHighY + kSlab + 2, "C");
  s.text(kDx + 11, kHighY + kSlab + 2, "D");  // clear of the support's hatching

  // Loads.
  // The landing's row ends short of B, leaving room for the step height h'.
  load_row(s, kAx, kLowY, kBx - 18, kLowY, "q2");
  load_row(s, kBx + run, kLowY - rise, kCx, kHighY, "q1");
  load_row(s, kCx, kHighY, kDx, kHighY, "q3");

  // Dimensions: lengths under the stair, thicknesses beside the slabs,
  // the rise and one step height.
  const double dim_y = 230;
  s.line(kAx, dim_y, kDx, dim_y);
  for (double x : {kAx, kBx, kCx, kDx}) s.line(x, dim_y - 4, x, dim_y + 4);
  s.text((kAx + kBx) / 2 - 6, dim_y + 3, "l2");
  s.text((kBx + kCx) / 2 - 6, dim_y + 3, "l1");
  s.text((kCx + kDx) / 2 - 6, dim_y + 3, "l3");
  s.text((kAx + kBx) / 2 - 2, kLowY + kSlab + 12, "h2");
  s.text((kBx + kCx) / 2 + 8, (kLowY + kHighY) / 2 + 10, "h1");
  s.text((kCx + kDx) / 2 - 6, kHighY + kSlab + 12, "h3");
  const double rise_x = kDx + 26;  // a blank right of D
  s.line(rise_x, kHighY, rise_x, kLowY);
  s.line(rise_x - 4, kHighY, rise_x + 4, kHighY);
  s.line(rise_x - 4, kLowY, rise_x + 4, kLowY);
  s.text(rise_x - 14, (kHighY + kLowY) / 2 - 6, "H");
  s.line(kDx + 4, kHighY, rise_x + 4, kHighY);
  s.line(kBx + run, kLowY, rise_x + 4, kLowY);
  s.text(kBx - 14, kLowY - rise + 1, "h'");
}

}  // namespace kov::stair
