/*
 * Turns a palette index into a colour and implements the test surface. The test surface appends
 * one Call per drawing call, stamped with the colour, pen width and dotted style current at that
 * moment. The setters update that state before recording, so a "colour" call carries its own new
 * colour and later shapes inherit it. Text sizes are estimated from the stored font, and calls_of
 * and texts filter the recorded list after drawing.
 */
#include "platform/drawing_surface.h"

#include "platform/tab_line.h"

namespace kov {

Rgb palette_colour(int index) {
  static constexpr Rgb kPalette[16] = {
      {0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
      {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255},
  };
  // The index is reduced to its low four bits after conversion to unsigned, so every int picks an
  // entry: 17 gives 1 (dark blue) and -1 gives 15 (white).
  return kPalette[static_cast<unsigned>(index) & 15u];
}

void RecordingSurface::record(std::string op, std::vector<double> args, std::string text) {
  // The op, numbers and text are moved into the Call; the style fields are copied from the
  // surface's current state, not taken from the arguments.
  calls_.push_back(Call{std::move(op), std::move(args), std::move(text), colour_, pen_width_, dotted_});
}

void RecordingSurface::set_scale(double left, double top, double width, double height) {
  scale_height_ = height;
  record("scale", {left, top, width, height});
}
void RecordingSurface::clear() { record("clear", {}); }
void RecordingSurface::set_pen_width(int device_pixels) {
  pen_width_ = device_pixels;
  record("pen", {static_cast<double>(device_pixels)});
}
void RecordingSurface::set_colour(Rgb colour) {
  colour_ = colour;
  record("colour", {double(colour.r), double(colour.g), double(colour.b)});
}
void RecordingSurface::set_font(const FontSpec& font) {
  font_ = font;
  record("font", {font.size_points, font.bold ? 1.0 : 0.0, font.plain_zero ? 1.0 : 0.0}, font.name);
}
void RecordingSurface::line(double x1, double y1, double x2, double y2) {
  record("line", {x1, y1, x2, y2});
}
void RecordingSurface::box(double x1, double y1, double x2, double y2) {
  record("box", {x1, y1, x2, y2});
}
void RecordingSurface::filled_box(double x1, double y1, double x2, double y2, Rgb fill) {
  // The fill colour travels in args, while Call::colour holds the current colour, the one the
  // outline is drawn in.
  record("fill", {x1, y1, x2, y2, double(fill.r), double(fill.g), double(fill.b)});
}
void RecordingSurface::circle(double cx, double cy, double r) { record("circle", {cx, cy, r}); }
void RecordingSurface::ellipse(double cx, double cy, double rx, double ry) {
  record("ellipse", {cx, cy, rx, ry});
}
void RecordingSurface::filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) {
  record("fill_ellipse", {cx, cy, rx, ry, double(fill.r), double(fill.g), double(fill.b)});
}
void RecordingSurface::filled_circle(double cx, double cy, double r, Rgb fill) {
  record("fill_circle", {cx, cy, r, double(fill.r), double(fill.g), double(fill.b)});
}
void RecordingSurface::set_dotted(bool dotted) {
  dotted_ = dotted;
  record("dotted", {dotted ? 1.0 : 0.0});
}
void RecordingSurface::arc(double cx, double cy, double r, double start, double end) {
  record("arc", {cx, cy, r, start, end});
}
void RecordingSurface::text(double x, double y, std::string_view utf8) {
  record("text", {x, y}, std::string(utf8));
}
double RecordingSurface::text_width(std::string_view utf8) const {
  // With the default 9-point font and one world unit per point, a text counted as 3 characters
  // measures 0.6 × 9 × 3 = 16.2 wide and 9 high.
  return 0.6 * font_.size_points * static_cast<double>(character_count(utf8)) * units_per_point_;
}
double RecordingSurface::text_height(std::string_view) const {
  return font_.size_points * units_per_point_;
}

std::vector<RecordingSurface::Call> RecordingSurface::calls_of(std::string_view op) const {
  std::vector<Call> out;
  for (const auto& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

std::vector<std::string> RecordingSurface::texts() const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    if (c.op == "text") out.push_back(c.text);
  }
  return out;
}

}  // namespace kov
