// An abstract surface that diagrams and input sketches are drawn on, in world
// (drawing) coordinates.
//
// set_scale(left, top, width, height) maps the device's drawable area onto
// the world rectangle whose top-left corner is (left, top): x grows by
// `width` across the surface and y by `height` down it, so a negative height
// puts y up.  Pen widths are in device pixels; text sizes in points.
//
// Every call returns at once whatever numbers it is given.  A surface that
// draws draws nothing for a coordinate, size or angle that is not a finite
// number (nor anything after a scale that is not), and of a shape reaching
// out of all bounds the part that can show.
//
// Implementations: RecordingSurface (below, for tests) and the Qt surface of
// the user interface, which paints on widgets, images and printers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kov {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The standard 16-colour palette: 0 black, 1 dark blue, 2 dark green, 3 dark
// cyan, 4 dark red, 5 dark magenta, 6 brown, 7 light grey, 8 dark grey, 9 blue,
// 10 green, 11 cyan, 12 red, 13 magenta, 14 yellow, 15 white.
Rgb palette_colour(int index);

// The device pixels a surface set for a group of strokes in one view (see
// DrawingSurface::strokes), kept by the group's owner.  Only the surface
// fills and reads it: `view` holds what the pixels depend on as the surface
// sees it (the mapping, the device's size), `pixels` the pixels.
struct KeptPixels {
  std::vector<double> view;
  std::vector<std::uint32_t> pixels;
  bool drawn = false;  // this view draws the group every time instead
};

class DrawingSurface;

// Where a group of strokes lies: the box of its line ends and circle
// centres (drawing units) and its largest circle radius.
struct StrokeExtent {
  float left = 0, bottom = 0, right = 0, top = 0;
  float radius = 0;
};

// Lines and circles drawn in one pen, in order.
class StrokeGroup {
 public:
  virtual ~StrokeGroup() = default;
  // Empty when the group draws nothing or a coordinate is not a number
  // (the extent is then unknown).
  virtual std::optional<StrokeExtent> extent() const = 0;
  // Calls `lines(ends, count)` for every run of lines (four numbers a line:
  // x1, y1, x2, y2) and `circle(cx, cy, r)` for every circle, in order.
  virtual void visit(const std::function<void(const float*, std::size_t)>& lines,
                     const std::function<void(float, float, float)>& circle) const = 0;
};

struct FontSpec {
  std::string name = "宋体";
  double size_points = 9.0;
  bool bold = false;
  // Digits from a face whose zero has no slash, for text that may come out
  // only a few pixels tall: there a slashed zero fills in and reads as an 8.
  bool plain_zero = false;
};

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  virtual void set_scale(double left, double top, double width, double height) = 0;
  virtual void clear() = 0;

  virtual void set_pen_width(int device_pixels) = 0;
  // Lines, outlines and arcs drawn dotted (true) or solid (false, the start).
  virtual void set_dotted(bool dotted) = 0;
  virtual void set_colour(Rgb colour) = 0;
  void set_palette_colour(int index) { set_colour(palette_colour(index)); }
  virtual void set_font(const FontSpec& font) = 0;

  virtual void line(double x1, double y1, double x2, double y2) = 0;
  // `count` lines given by their ends, four numbers each (x1, y1, x2, y2),
  // one after another: the same as line() for each in turn.
  virtual void lines(const float* ends, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, ends += 4) line(ends[0], ends[1], ends[2], ends[3]);
  }
  // A group of lines and circles in the current pen, drawn as lines() and
  // circle() would draw them in turn.  A surface that sets pixels may keep
  // the pixels of the group in `kept` and set them again when the same group
  // comes back in the same view; the caller keeps `kept` with the group and
  // starts a new one when the group changes.
  virtual void strokes(const StrokeGroup& group, KeptPixels& /*kept*/) {
    group.visit([this](const float* ends, std::size_t count) { lines(ends, count); },
                [this](float cx, float cy, float r) { circle(cx, cy, r); });
  }
  // Outlined box with corners (x1, y1) and (x2, y2).
  virtual void box(double x1, double y1, double x2, double y2) = 0;
  // Box filled with `fill` and outlined in the current colour.
  virtual void filled_box(double x1, double y1, double x2, double y2, Rgb fill) = 0;
  // Circle of radius r (world units along x) about (cx, cy).
  virtual void circle(double cx, double cy, double r) = 0;
  // Ellipse with semi-axes rx along x and ry along y (world units) about
  // (cx, cy); filled with `fill` and outlined in the current colour.
  virtual void ellipse(double cx, double cy, double rx, double ry) = 0;
  virtual void filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) = 0;
  // Circle of radius r (world units along x) filled with `fill` and outlined
  // in the current colour.
  virtual void filled_circle(double cx, double cy, double r, Rgb fill) = 0;
  // Arc of the circle above, counter-clockwise from angle `start` to `end`
  // (radians, 0 along +x, measured the way y points up).  An end a whole
  // turn or more past the start draws the whole circle; an end short of the
  // start is reached going on round.
  virtual void arc(double cx, double cy, double r, double start, double end) = 0;
  // Text whose top-left corner is at (x, y).
  virtual void text(double x, double y, std::string_view utf8) = 0;

  // Extent of a text in the current font, in world units (both positive).
  virtual double text_width(std::string_view utf8) const = 0;
  virtual double text_height(std::string_view utf8) const = 0;

  // Height of the drawable area in twips (1440 per inch, at the device's
  // logical resolution), and the height of the world rectangle set by
  // set_scale() (negative when y points up).  Diagrams size their texts and
  // tolerances in twips through these two.
  virtual double outer_height_twips() const = 0;
  virtual double scale_height() const = 0;

  // True once the target can no longer draw (a printer whose job failed);
  // a long drawing stops there instead of drawing into nothing.
  virtual bool failed() const { return false; }
};

// Records every call, for tests of what a diagram draws.
class RecordingSurface : public DrawingSurface {
 public:
  struct Call {
    std::string op;             // "scale", "clear", "pen", "dotted", "colour", "font",
                                // "line", "box", "fill", "circle", "ellipse",
                                // "fill_ellipse", "fill_circle", "arc",
                                // "text"
    std::vector<double> args;   // numbers in the order of the call (of "font": the size,
                                // then bold and plain_zero as 1 or 0)
    std::string text;           // text of "text" and font name of "font"
    Rgb colour;                 // current colour at the time of the call
    int pen_width = 1;          // current pen width at the time of the call
    bool dotted = false;        // current line style at the time of the call
  };

  void set_scale(double left, double top, double width, double height) override;
  void clear() override;
  void set_pen_width(int device_pixels) override;
  void set_dotted(bool dotted) override;
  void set_colour(Rgb colour) override;
  void set_font(const FontSpec& font) override;
  void line(double x1, double y1, double x2, double y2) override;
  void box(double x1, double y1, double x2, double y2) override;
  void filled_box(double x1, double y1, double x2, double y2, Rgb fill) override;
  void circle(double cx, double cy, double r) override;
  void ellipse(double cx, double cy, double rx, double ry) override;
  void filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) override;
  void filled_circle(double cx, double cy, double r, Rgb fill) override;
  void arc(double cx, double cy, double r, double start, double end) override;
  void text(double x, double y, std::string_view utf8) override;
  // Texts are measured as 0.6 × size × characters wide and 1 × size high,
  // in points scaled by the world units per point given here.
  double text_width(std::string_view utf8) const override;
  double text_height(std::string_view utf8) const override;
  void set_world_units_per_point(double u) { units_per_point_ = u; }
  // The recorded target's height in twips (0 until set); its scale height is
  // the height of the last set_scale() (0 before the first).
  double outer_height_twips() const override { return outer_height_twips_; }
  double scale_height() const override { return scale_height_; }
  void set_outer_height_twips(double twips) { outer_height_twips_ = twips; }

  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> calls_of(std::string_view op) const;
  std::vector<std::string> texts() const;

 private:
  void record(std::string op, std::vector<double> args, std::string text = {});
  std::vector<Call> calls_;
  Rgb colour_;
  int pen_width_ = 1;
  bool dotted_ = false;
  FontSpec font_;
  double units_per_point_ = 1.0;
  double outer_height_twips_ = 0.0;
  double scale_height_ = 0.0;
};

}  // namespace kov
