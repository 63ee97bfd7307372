// The drawing surface on a Qt paint device (a widget, an image or a printer).
// World coordinates are mapped onto `device_area` by set_scale(); pens are
// cosmetic (their width is in device pixels at any scale) and text stays
// upright when y points up.  Lines, box edges, circles and arcs of a
// one-pixel pen are drawn unsmoothed on any painter (ui/thin_lines.h).  Lines drawn one after another with one pen are
// painted together (a diagram's stroke-font labels are many short lines),
// on an image set pixel by pixel where the pen allows (ui/image_line_raster.h);
// every other operation, a pen change, a new scale and the destructor paint
// them first.  A plain circle in the same pen is the exception on the image
// path: the lines set their pixels in the pen colour whatever the order, so
// they stay held back (a stroke-font full stop does not break the batch).
#pragma once

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QRectF>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/drawing_surface.h"

class QImage;
class QPainter;

namespace kov::ui {

// The font a drawing's FontSpec is drawn in: the interface's font of the
// named look (ui/fonts.h), so the Latin letters of a picture read as they
// do in the windows; with `plain_zero`, its digits from the plain-zero face.
QFont surface_font(const FontSpec& font);

class QtDrawingSurface : public DrawingSurface {
 public:
  // `background` is used by clear().
  QtDrawingSurface(QPainter& painter, const QRectF& device_area,
                   const QColor& background = Qt::white);
  ~QtDrawingSurface() override;
  QtDrawingSurface(const QtDrawingSurface&) = delete;
  QtDrawingSurface& operator=(const QtDrawingSurface&) = delete;

  // Paints the lines still held back.  The owner of the painter calls it
  // before it ends the painter: lines still held when the painter has ended
  // can no longer be painted.  Unless the job has been given up (abandon())
  // or the painter had ended before they were drawn, losing them stops a
  // debug build (an assertion) and is reported on the standard error stream
  // otherwise.
  void flush();
  // The owner of the painter gives the job up (a drawing stopped because
  // its printer failed, a drawing that failed midway): the lines held back
  // are dropped, and so are any drawn later, without a word.
  void abandon();

  void set_scale(double left, double top, double width, double height) override;
  void clear() override;
  void set_pen_width(int device_pixels) override;
  void set_dotted(bool dotted) override;
  void set_colour(Rgb colour) override;
  void set_font(const FontSpec& font) override;
  void line(double x1, double y1, double x2, double y2) override;
  void lines(const float* ends, std::size_t count) override;
  // On a 32-bit image painted pixel by pixel (no shift, no clip), the
  // group's pixels are listed when it is drawn in a new view and set from
  // the list while the view stays: lines as the held-back lines would set
  // them, circles as the painter draws them (found in a box filled with the
  // pen colour's opposite for the moment).
  void strokes(const StrokeGroup& group, KeptPixels& kept) override;
  void box(double x1, double y1, double x2, double y2) override;
  void filled_box(double x1, double y1, double x2, double y2, Rgb fill) override;
  void circle(double cx, double cy, double r) override;
  void ellipse(double cx, double cy, double rx, double ry) override;
  void filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) override;
  void filled_circle(double cx, double cy, double r, Rgb fill) override;
  void arc(double cx, double cy, double r, double start, double end) override;
  void text(double x, double y, std::string_view utf8) override;
  double text_width(std::string_view utf8) const override;
  double text_height(std::string_view utf8) const override;
  // The drawing area's height, or the height set below.
  double outer_height_twips() const override;
  double scale_height() const override { return scale_height_; }
  // The height the target reports when it is not its drawing area's: a
  // printer reports its whole page in the chosen orientation.
  void set_outer_height_twips(double twips) { reported_height_twips_ = twips; }
  // The painter has ended (a printer whose job failed).  Only a question:
  // the drawing that hears it stops, and the owner of the painter gives the
  // job up (abandon()).
  bool failed() const override;

  QPointF to_device(double x, double y) const;

 private:
  void apply_pen();
  // Gives up the lines held back once the painter has ended (see flush()).
  void give_up_held_lines();
  // Whether the lines held back go onto the image pixel by pixel.
  bool pending_on_image();
  // Draws a group's strokes on the painter's image, whole in any case, and
  // lists the pixels they set; false when the list cannot stand for them (a
  // circle too large to look at, or one whose outline left its box).
  bool draw_keeping_pixels(const StrokeGroup& group, QImage& image, std::vector<std::uint32_t>& pixels);
  // Maps `count` lines given by their world ends (four numbers a line, as
  // lines() takes them) onto the device into `out`, cut to the reach, and
  // returns how many lines it wrote (those wholly out of reach are left
  // out): the one loop of both the held-back lines and the kept pixels of
  // a stroke group.
  std::size_t map_lines(const float* ends, std::size_t count, QLineF* out) const;
  // The reach (reach_): whether a device point lies within it; a line cut
  // to it (false when nothing of it lies within, or an end is no number).
  bool within_reach(const QPointF& p) const {
    // (All four at once, without a branch for each; a coordinate that is
    // not a number is never within.)
    return (p.x() >= reach_left_) & (p.x() <= reach_right_) & (p.y() >= reach_top_) & (p.y() <= reach_bottom_);
  }
  bool cut_to_reach(QLineF& line) const;
  // A line whose world ends (x1, y1) and (x2, y2) are finite but whose ends
  // on the device, `line`, are not (a huge drawing on a large scale): cut
  // to the reach in world coordinates and mapped into `line`; false for
  // any other line or when nothing of it lies within.
  bool cut_world_to_reach(double x1, double y1, double x2, double y2, QLineF& line) const;
  // Whether a box's world corners are finite numbers.
  static bool finite_corners(double x1, double y1, double x2, double y2);
  enum class Reach { Within, Across, Off };
  // Where a device rectangle given by its edges lies; one with an edge that
  // is not a finite number counts as off.
  Reach reach_of(double left, double top, double right, double bottom) const;
  // The device rectangle of a box with corners a and b cut to the reach,
  // nothing when it lies off or a coordinate is not a number.
  std::optional<QRectF> box_in_reach(const QPointF& a, const QPointF& b) const;
  // An ellipse about `c` with semi-axes rx, ry in device units, in the
  // painter's pen and brush.
  void device_ellipse(const QPointF& c, double rx, double ry);
  // The part within reach of an ellipse's outline from angle `start` over
  // `span` (radians, counter-clockwise on the device as the painter counts
  // its arcs), as chords bulging less than a quarter pixel, and for a
  // `closed` ellipse and a brush, its inside within reach.
  void curve_across_reach(const QPointF& c, double rx, double ry, double start, double span, bool closed);
  // Paints a full queue of held lines before more are held.
  void flush_held();
  QPainter& painter_;
  QRectF area_;
  // Where anything drawn is kept, on the device: what can show (the drawing
  // area and the device) and as much again all round.  Whatever lies
  // further out is left out or cut off before it reaches the painter: a
  // drawing printed at a ratio of 10^19 mm to a drawing unit maps onto
  // coordinates of 10^23 dots, which the toolkit's PDF writer cannot write
  // and its raster painter cannot fill.  Lines are cut at its edges; boxes
  // are cut to it; circles, ellipses and arcs reaching past it are drawn as
  // the chords of their part within it; a text lying wholly outside is
  // left out.
  QRectF reach_;
  double reach_left_ = 0, reach_top_ = 0, reach_right_ = 0, reach_bottom_ = 0;  // its edges
  struct WorldBox {
    double left = 0, top = 0, right = 0, bottom = 0;  // the least and the greatest x and y
  };
  WorldBox world_reach_;  // the reach in world coordinates, no numbers without a mapping
  static constexpr double kLeastReachMargin = 64;  // device pixels, for a small device
  int widest_pen_ = 1;  // device pixels
  // The largest letter size set, in device pixels: the toolkit measures
  // letters of about 20 000 pixels wrongly (a negative height) and draws
  // none of 80 000.
  static constexpr double kLargestLetterPixels = 8192;
  QColor background_;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double scale_height_ = 0;  // as given to set_scale(), 0 included
  double reported_height_twips_ = 0;  // 0: the drawing area's
  int pen_width_ = 1;
  bool dotted_ = false;
  QColor colour_ = Qt::black;  // always opaque, of 8-bit parts
  QRgb colour_rgba_ = qRgb(0, 0, 0);  // the same packed
  struct KeptPen {
    QRgb rgb;
    int width;
    bool dotted;
    QPen pen;
  };
  std::vector<KeptPen> pens_;  // the pens set lately, the latest first
  QFont font_;
  // Lines held back, already on the device (the mapping is fixed while any
  // are held): the first held_ of device_lines_, painted together.
  std::vector<QLineF> device_lines_ = std::vector<QLineF>(4096);
  std::size_t held_ = 0;
  int pending_on_image_ = -1;         // -1 not yet asked
  bool painter_seen_active_ = false;  // at the last look: when made, or at a flush
  bool abandoned_ = false;             // abandon() has been called
};

}  // namespace kov::ui
