/*
 * Draws a preview sketch of the slab on a 2000 by 2000 logical surface. setup resets the surface,
 * and slab_sketch_frame sizes a frame centred on (900, 900) from the length and width. A routine
 * for each shape then draws the red outline, the green or cyan support symbols and the red
 * dimensions. For a rectangle, the corner markers chosen from the boundary code and a highlight
 * box are stored in the returned figures and drawn last, over everything else. The helpers leave
 * the pen width at 1, and each label returns the colour to red, which the calls that follow depend
 * on.
 */
#include "slab/slab_sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/number_parse.h"

namespace kov::slab {

namespace {

// Palette indices for set_palette_colour; kLabelColour and kMarkerFill are RGB values.
constexpr int kGreen = 10, kCyan = 11, kRed = 12;
constexpr Rgb kLabelColour{0, 255, 0};
constexpr Rgb kMarkerFill{255, 0, 0};
// Borders of the corner markers, 1 pixel: red, but the upper-right marker's
// is the window-text colour (black), so that it shows as a ring round its dot.
constexpr Rgb kMarkerBorder[4] = {{255, 0, 0}, {0, 0, 0}, {255, 0, 0}, {255, 0, 0}};

// The scale makes y grow downward: the dimension under the figure sits at y_b + 350.
void setup(DrawingSurface& s) {
  s.set_scale(0, 0, 2000, 2000);
  s.clear();
  s.set_pen_width(1);
  s.set_dotted(false);
}

// The pen goes back to width 1 so that later lines stay thin.
void end_dot(DrawingSurface& s, double x, double y) {
  s.set_pen_width(3);
  s.circle(x, y, 25);
  s.set_pen_width(1);
}

// Draws in the label colour, then returns to red, so the end dots drawn after a label are red.
void label(DrawingSurface& s, double x, double y, const char* text) {
  s.set_colour(kLabelColour);
  s.text(x, y, text);
  s.set_palette_colour(kRed);
}

// Horizontal dimension under the figure, from x_l to x_r, below y_b.
void horizontal_dimension(DrawingSurface& s, double x_l, double x_r, double y_b, const char* text) {
  s.set_dotted(false);
  s.set_palette_colour(kRed);
  // Extension lines run from 200 to 500 below the figure, and the dimension line sits midway, at
  // 350.
  s.line(x_l, y_b + 200, x_l, y_b + 500);
  s.line(x_r, y_b + 200, x_r, y_b + 500);
  s.line(x_l, y_b + 350, x_r, y_b + 350);
  // Centred on the span and raised by its own height, so the label sits above the dimension line.
  label(s, (x_l + x_r) / 2 - s.text_width(text) / 2, y_b + 350 - s.text_height(text), text);
  end_dot(s, x_l, y_b + 350);
  end_dot(s, x_r, y_b + 350);
}

// Vertical dimension right of the figure, from y_t to y_b, beside x_r.
void vertical_dimension(DrawingSurface& s, double y_t, double y_b, double x_r, const char* text) {
  s.set_dotted(false);
  s.set_palette_colour(kRed);
  s.line(x_r + 200, y_t, x_r + 500, y_t);
  s.line(x_r + 200, y_b, x_r + 500, y_b);
  s.line(x_r + 350, y_t, x_r + 350, y_b);
  // A blank (30 units, 2 pixels) left of the line: the label stands clear of
  // the line and of the right edge's hatching, which reaches x_r + 70.
  label(s, x_r + 350 - 30 - s.text_width(text), 900 - s.text_height(text) / 2, text);
  end_dot(s, x_r + 350, y_t);
  end_dot(s, x_r + 350, y_b);
}

void dimensions(DrawingSurface& s, const SlabSketchFrame& f, const char* across, const char* down) {
  s.set_font(FontSpec{"宋体", 10, false});
  horizontal_dimension(s, f.x_l, f.x_r, f.y_b, across);
  vertical_dimension(s, f.y_t, f.y_b, f.x_r, down);
}

void draw_rectangle(DrawingSurface& s, const SlabInput& in, const SlabSketchFrame& f) {
  const bool ss_left = in.List_Left == Edge_SimplySupported;
  const bool ss_right = in.List_Right == Edge_SimplySupported;
  const bool ss_up = in.List_up == Edge_SimplySupported;
  const bool ss_down = in.List_Down == Edge_SimplySupported;
  s.set_palette_colour(kCyan);
  // A fixed edge is hatched with 15 diagonal strokes, so each step is one fifteenth of the edge.
  const double dy = (f.y_b - f.y_t) / 15, dx = (f.x_r - f.x_l) / 15;
  // Simply supported: a dotted line inside the edge, shortened at an end
  // whose neighbour is simply supported too.  Fixed: 15 hatch strokes outside.
  auto vertical_edge = [&](int support, double x_line, double shorten, double x_edge, double out) {
    if (support == Edge_SimplySupported) {
      s.set_dotted(true);
      // Where the neighbouring edge is dotted too, the line starts at that edge's inset instead of
      // at the corner: the left line at x_l + 70 starts at y_t + 70 when the top edge is dotted.
      s.line(x_line, f.y_t + (ss_up ? shorten : 0), x_line, f.y_b - (ss_down ? shorten : 0));
    } else if (support == Edge_Fixed) {
      s.set_dotted(false);
      // A support value other than simply supported or fixed draws nothing on that edge.
      for (int k = 0; k < 15; ++k) s.line(x_edge, f.y_t + k * dy, x_edge + out, f.y_t + (k + 1) * dy);
    }
  };
  auto horizontal_edge = [&](int support, double y_line, double y_edge, double out) {
    if (support == Edge_SimplySupported) {
      s.set_dotted(true);
      // Horizontal lines are shortened by 70 at a dotted neighbour, on either side.
      s.line(f.x_l + (ss_left ? 70 : 0), y_line, f.x_r - (ss_right ? 70 : 0), y_line);
    } else if (support == Edge_Fixed) {
      s.set_dotted(false);
      for (int k = 0; k < 15; ++k) s.line(f.x_l + k * dx, y_edge, f.x_l + (k + 1) * dx, y_edge + out);
    }
  };
  // The left and top symbols sit 70 inside and hatch 100 outward (negative out); the right and
  // bottom ones sit 100 inside and hatch 70 outward.
  vertical_edge(in.List_Left, f.x_l + 70, 70, f.x_l, -100);
  vertical_edge(in.List_Right, f.x_r - 100, 100, f.x_r, 70);
  horizontal_edge(in.List_up, f.y_t + 70, f.y_t, -100);
  horizontal_edge(in.List_Down, f.y_b - 100, f.y_b, 70);
  dimensions(s, f, "Lx", "Ly");
}

void draw_triangle(DrawingSurface& s, const SlabInput& in, const SlabSketchFrame& f) {
  s.set_palette_colour(kRed);
  s.line(900, f.y_t, f.x_l, f.y_b);
  s.line(900, f.y_t, f.x_r, f.y_b);
  s.line(f.x_l, f.y_b, f.x_r, f.y_b);
  // The support symbol: the outline offset 50 units inwards.
  const double theta = std::atan(2 * f.H / f.W);
  const double base_in = 50 / std::tan(theta / 2);
  const double apex_y = f.y_t + 50 / std::cos(theta);
  s.set_palette_colour(kGreen);
  // Dotted when simply supported (Triangle 0), solid when fixed.
  s.set_dotted(in.Triangle == 0);
  s.line(f.x_l + base_in, f.y_b - 50, f.x_r - base_in, f.y_b - 50);
  s.line(f.x_r - base_in, f.y_b - 50, 900, apex_y);
  s.line(900, apex_y, f.x_l + base_in, f.y_b - 50);
  dimensions(s, f, "Lx", "Ly");
}

void draw_sector(DrawingSurface& s, int shan_bian) {
  // The sector figure is fixed at 60 degrees and radius 1000 about (400, 1200), whatever angle and
  // radius were entered.
  const double sixty = std::numbers::pi / 3;
  s.set_palette_colour(kRed);
  s.line(400, 1200, 1400, 1200);
  s.arc(400, 1200, 1000, 0, sixty);
  s.line(400 + 1000 * std::cos(sixty), 1200 - 1000 * std::sin(sixty), 400, 1200);
  // The inner centre is 50 above the base line and 50 from the 60-degree side: 400 + 50 / tan 30
  // degrees = 486.6.
  const double cx = 486.6, cy = 1150;
  s.set_palette_colour(kGreen);
  s.set_dotted(true);
  s.arc(cx, cy, 850, 0, sixty);
  s.line(cx + 850 * std::cos(sixty), cy - 850 * std::sin(sixty), cx, cy);
  s.line(cx, cy, cx + 850, cy);
  // Fixed: the inner arc is redrawn solid over the dotted one, while the straight sides stay
  // dotted.
  if (shan_bian == 1) {
    s.set_dotted(false);
    s.arc(cx, cy, 850, 0, sixty);
  }
  s.set_dotted(false);
  s.set_font(FontSpec{"宋体", 10, false});
  // Only the radius is dimensioned, under the base line.
  horizontal_dimension(s, 400, 1400, 1250, "R");
}

void draw_ellipse(DrawingSurface& s, const SlabSketchFrame& f) {
  s.set_palette_colour(kRed);
  s.ellipse(900, 900, f.W / 2, f.H / 2);
  s.set_palette_colour(kGreen);
  s.set_dotted(true);
  // The outline shrunk by 50 on each side, dotted whatever the supports.
  s.ellipse(900, 900, (f.W - 100) / 2, (f.H - 100) / 2);
  dimensions(s, f, "a", "b");
}

}  // namespace

// Order: upper-left, upper-right, lower-left, lower-right, matching corner_x and corner_y below;
// any code not listed shows no marker.
std::array<bool, 4> slab_corner_markers(int code) {
  switch (code) {
    case 0: return {true, true, true, true};
    case 27: return {false, true, false, true};
    case 9: return {false, false, true, true};
    case 3: return {true, false, true, false};
    case 1: return {true, true, false, false};
    case 4: return {true, false, false, false};
    case 28: return {false, true, false, false};
    case 36: return {false, false, false, true};
    case 12: return {false, false, true, false};
    default: return {false, false, false, false};
  }
}

// The longer side maps to 1200 units and the other in proportion, each at least 500. 6 by 3 gives
// 1200 by 600, spanning 300..1500 across and 600..1200 down; 6 by 1 gives 1200 by 500. A largest
// side of 0 or less gives 500 by 500.
SlabSketchFrame slab_sketch_frame(double length, double width) {
  const double M = std::max(length, width);
  double W = M > 0 ? 1200 * length / M : 0;
  double H = M > 0 ? 1200 * width / M : 0;
  W = std::max(W, 500.0);
  H = std::max(H, 500.0);
  return {W, H, 900 - W / 2, 900 + W / 2, 900 - H / 2, 900 + H / 2};
}

SlabSketchFigures draw_slab_sketch(DrawingSurface& surface, const SlabInput& in) {
  setup(surface);
  const SlabSketchFrame f =
      slab_sketch_frame(leading_number(in.slab_length), leading_number(in.slab_width));
  SlabSketchFigures figures;
  switch (in.Slab_Shape) {
    case Shape_Triangle: draw_triangle(surface, in, f); break;
    case Shape_Sector: draw_sector(surface, in.Shan_Bian); break;
    case Shape_Ellipse: draw_ellipse(surface, f); break;
    // Any shape code other than the three above draws as a rectangle, and only this branch fills
    // figures.
    default: {
      draw_rectangle(surface, in, f);
      figures.Shape1 = {f.x_l, f.y_t, f.W, f.H, true};
      const std::array<bool, 4> shown = slab_corner_markers(boundary_code(in));
      const double corner_x[4] = {f.x_l, f.x_r, f.x_l, f.x_r};
      const double corner_y[4] = {f.y_t, f.y_t, f.y_b, f.y_b};
      for (std::size_t i = 0; i < 4; ++i)
        figures.markers[i] = {corner_x[i] - 75, corner_y[i] - 75, 150, 150, shown[i]};
      break;
    }
  }
  // The figures lie over the drawing.
  surface.set_dotted(false);
  // A yellow box of pen width 2 over the rectangle's outline.
  if (figures.Shape1.visible) {
    surface.set_pen_width(2);
    surface.set_colour(Rgb{255, 255, 0});
    surface.box(figures.Shape1.x, figures.Shape1.y, figures.Shape1.x + figures.Shape1.width,
                figures.Shape1.y + figures.Shape1.height);
    surface.set_pen_width(1);
  }
  surface.set_pen_width(1);
  for (std::size_t i = 0; i < figures.markers.size(); ++i) {
    const SlabSketchFigure& m = figures.markers[i];
    if (!m.visible) continue;
    surface.set_colour(kMarkerBorder[i]);
    // Each marker is a filled circle of radius 75 centred on its corner, bordered in
    // kMarkerBorder's colour for that corner.
    surface.filled_ellipse(m.x + 75, m.y + 75, 75, 75, kMarkerFill);
  }
  return figures;
}

}  // namespace kov::slab
