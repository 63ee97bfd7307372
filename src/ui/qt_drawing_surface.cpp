#include "ui/qt_drawing_surface.h"

#include "ui/fonts.h"
#include "ui/image_line_raster.h"
#include "ui/thin_lines.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QImage>
#include <QPen>
#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>

namespace kov::ui {

QFont surface_font(const FontSpec& font) {
  const ChineseFace face = chinese_face_named(QString::fromStdString(font.name));
  const double points = font.size_points > 0 ? font.size_points : 1;
  return font.plain_zero ? plain_zero_font(face, points, font.bold) : interface_font(face, points, font.bold);
}

namespace {

// A world coordinate on the device: the one expression of every mapping, so
// that a line painted late lands on the pixels it would have landed on at once.
inline double on_device(double v, double world_origin, double world_extent, double device_origin,
                        double device_extent) {
  return device_origin + (v - world_origin) / world_extent * device_extent;
}

}  // namespace

QtDrawingSurface::QtDrawingSurface(QPainter& painter, const QRectF& device_area,
                                   const QColor& background)
    : painter_(painter), area_(device_area), background_(background), painter_seen_active_(painter.isActive()) {
  // What can show: the drawing area and the device (a window's picture may
  // be smaller or larger than its drawing area).  The reach lies a whole
  // side of that further out all round, so that no pen, cap or dot reaching
  // into view is ever cut off.
  QRectF shown = area_;
  if (const QPaintDevice* device = painter.device(); device != nullptr && device->width() > 0 && device->height() > 0) {
    shown = shown.united(QRectF(0, 0, device->width(), device->height()));
  }
  const double margin = std::max({shown.width(), shown.height(), kLeastReachMargin});
  reach_ = shown.adjusted(-margin, -margin, margin, margin);
  reach_left_ = reach_.left();
  reach_top_ = reach_.top();
  reach_right_ = reach_.right();
  reach_bottom_ = reach_.bottom();
  // A pen no wider than the margin: where lines and curves are cut at the
  // reach, their ends stay out of view.  (The toolkit refuses pens of
  // 32768 pixels or more.)
  widest_pen_ = static_cast<int>(std::min(margin, 32767.0));
  set_scale(0, 0, device_area.width(), device_area.height());
  apply_pen();
}

QtDrawingSurface::~QtDrawingSurface() { flush(); }

void QtDrawingSurface::flush() {
  if (!painter_.isActive()) {
    give_up_held_lines();
    return;
  }
  painter_seen_active_ = true;
  if (held_ == 0) return;
  const ThinLinesUnsmoothed unsmoothed(painter_);  // a one-pixel line, one crisp pixel wide
  if (pending_on_image()) {
    // The painter's pen, as the painter would use it: the pen the lines were
    // queued under (every pen change paints the queue first).
    set_image_lines(painter_, device_lines_.data(), static_cast<int>(held_), painter_.pen().color().rgb());
  } else {
    painter_.drawLines(device_lines_.data(), static_cast<int>(held_));
  }
  held_ = 0;
  pending_on_image_ = -1;
}

void QtDrawingSurface::strokes(const StrokeGroup& group, KeptPixels& kept) {
  // Pixels are numbered y x width + x on an image whose lines lie one after
  // another.
  if (!image_lines_apply(painter_) || painter_.hasClipping() || !painter_.worldTransform().isIdentity() ||
      static_cast<const QImage*>(painter_.device())->bytesPerLine() !=
          static_cast<const QImage*>(painter_.device())->width() * 4) {
    DrawingSurface::strokes(group, kept);
    return;
  }
  QImage& image = *static_cast<QImage*>(painter_.device());
  // What the pixels depend on: the mapping and the image's size.
  const double view[] = {left_,          top_,          width_,         height_,
                         area_.left(),   area_.top(),   area_.width(),  area_.height(),
                         static_cast<double>(image.width()), static_cast<double>(image.height())};
  const bool same_view = kept.view.size() == std::size(view) &&
                         std::memcmp(kept.view.data(), view, sizeof view) == 0;
  if (!same_view) {
    kept.view.assign(std::begin(view), std::end(view));
    kept.pixels.clear();
    kept.drawn = !draw_keeping_pixels(group, image, kept.pixels);
    if (kept.drawn) kept.pixels.clear();
    return;
  }
  if (kept.drawn) {
    DrawingSurface::strokes(group, kept);
    return;
  }
  // Same pen, same colour as any lines held back: the order does not matter.
  auto* const bits = reinterpret_cast<QRgb*>(const_cast<uchar*>(image.constBits()));
  const QRgb pixel = 0xff000000u | colour_.rgb();
  for (const std::uint32_t k : kept.pixels) bits[k] = pixel;
}

bool QtDrawingSurface::draw_keeping_pixels(const StrokeGroup& group, QImage& image,
                                           std::vector<std::uint32_t>& pixels) {
  const double wl = left_, wt = top_, ww = width_, wh = height_;
  const double dl = area_.left(), dt = area_.top(), dw = area_.width(), dh = area_.height();
  // A group that lies wholly off the image sets no pixel.  The mapping keeps
  // the order of coordinates, so every point of the group maps into the box
  // of its extent's mapped corners; a line's pixels lie within half a pixel
  // of its ends, a circle's within its radius and two pixels more.
  if (const std::optional<StrokeExtent> e = group.extent()) {
    const double xa = on_device(e->left, wl, ww, dl, dw), xb = on_device(e->right, wl, ww, dl, dw);
    const double ya = on_device(e->bottom, wt, wh, dt, dh), yb = on_device(e->top, wt, wh, dt, dh);
    const double reach = std::fabs(e->radius / width_ * area_.width()) + 4;
    if (std::isfinite(xa) && std::isfinite(xb) && std::isfinite(ya) && std::isfinite(yb) && std::isfinite(reach) &&
        (std::max(xa, xb) + reach < 0 || std::min(xa, xb) - reach > image.width() ||
         std::max(ya, yb) + reach < 0 || std::min(ya, yb) - reach > image.height())) {
      return true;
    }
  }
  const QRgb pixel = 0xff000000u | colour_.rgb();
  const auto width = static_cast<std::uint32_t>(image.width());
  // constBits() does not detach; the painter's image holds its pixels alone.
  auto* const bits = reinterpret_cast<QRgb*>(const_cast<uchar*>(image.constBits()));
  std::vector<QLineF> device;
  std::vector<QRgb> under;  // what a circle's box held before
  bool keepable = true;
  group.visit(
      [&](const float* ends, std::size_t count) {
        device.resize(count);
        const std::size_t written = map_lines(ends, count, device.data());
        set_lines_listing_pixels(image, device.data(), static_cast<int>(written), colour_.rgb(), pixels);
      },
      [&](float cx, float cy, float r) {
        // As circle() draws it.
        const double rr = std::fabs(r / width_ * area_.width());
        const QPointF c = to_device(cx, cy);
        // The painter's one-pixel outline stays within a pixel of the
        // circle's box; the box looked at is two pixels wider all round.
        constexpr int kMargin = 2;
        constexpr double kLargestBox = 4096;  // pixels looked at for one circle
        const double left = std::floor(c.x() - rr) - kMargin, right = std::ceil(c.x() + rr) + kMargin;
        const double top = std::floor(c.y() - rr) - kMargin, bottom = std::ceil(c.y() + rr) + kMargin;
        const bool finite = std::isfinite(left) && std::isfinite(right) && std::isfinite(top) && std::isfinite(bottom);
        if (finite && (right < 0 || bottom < 0 || left >= image.width() || top >= image.height())) return;  // off
        if (!keepable || !finite || (right - left + 1) * (bottom - top + 1) > kLargestBox) {
          keepable = false;
          device_ellipse(c, rr, rr);
          return;
        }
        const QRect box = QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                                QPoint(static_cast<int>(right), static_cast<int>(bottom))) &
                          image.rect();
        // The box is filled with the pen colour's opposite, so every pixel
        // the outline sets stands out; then it gets back what it held and
        // the outline's pixels.
        const QRgb blank = pixel ^ 0x00ffffffu;
        const auto row = [&](int y) { return bits + static_cast<std::uint32_t>(y) * width; };
        under.clear();
        for (int y = box.top(); y <= box.bottom(); ++y) {
          under.insert(under.end(), row(y) + box.left(), row(y) + box.right() + 1);
          std::fill(row(y) + box.left(), row(y) + box.right() + 1, blank);
        }
        painter_.drawEllipse(c, rr, rr);
        const std::size_t first = pixels.size();
        for (int y = box.top(); y <= box.bottom(); ++y) {
          QRgb* line = row(y);
          for (int x = box.left(); x <= box.right(); ++x) {
            if (line[x] == blank) continue;
            // A pixel on the rim of the box looked at: the outline may reach
            // further than assumed (and has been drawn there), so the group
            // is not kept.
            const bool rim = (x == box.left() && box.left() > 0) || (x == box.right() && box.right() < image.width() - 1) ||
                             (y == box.top() && box.top() > 0) || (y == box.bottom() && box.bottom() < image.height() - 1);
            if (rim) keepable = false;
            pixels.push_back(static_cast<std::uint32_t>(y) * width + static_cast<std::uint32_t>(x));
          }
        }
        auto before = under.begin();
        for (int y = box.top(); y <= box.bottom(); ++y) {
          std::copy(before, before + box.width(), row(y) + box.left());
          before += box.width();
        }
        for (std::size_t k = first; k < pixels.size(); ++k) bits[pixels[k]] = pixel;
      });
  return keepable;
}

bool QtDrawingSurface::pending_on_image() {
  if (pending_on_image_ < 0) pending_on_image_ = image_lines_apply(painter_) ? 1 : 0;
  return pending_on_image_ == 1;
}

void QtDrawingSurface::set_scale(double left, double top, double width, double height) {
  flush();  // the lines held back were given in the old scale
  scale_height_ = height;
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height)) {
    // No mapping: every point maps to no number, so nothing is drawn (and
    // texts measure 0) until the next scale.
    left_ = top_ = width_ = height_ = std::numeric_limits<double>::quiet_NaN();
    world_reach_ = {left_, left_, left_, left_};
    return;
  }
  left_ = left;
  top_ = top;
  width_ = width == 0 ? 1 : width;
  height_ = height == 0 ? 1 : height;
  // The reach in world coordinates (the mapping taken back).
  const auto back = [](double d, double world_origin, double world_extent, double device_origin,
                       double device_extent) { return world_origin + (d - device_origin) / device_extent * world_extent; };
  const double xa = back(reach_left_, left_, width_, area_.left(), area_.width());
  const double xb = back(reach_right_, left_, width_, area_.left(), area_.width());
  const double ya = back(reach_top_, top_, height_, area_.top(), area_.height());
  const double yb = back(reach_bottom_, top_, height_, area_.top(), area_.height());
  world_reach_ = {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
}

QPointF QtDrawingSurface::to_device(double x, double y) const {
  return {on_device(x, left_, width_, area_.left(), area_.width()),
          on_device(y, top_, height_, area_.top(), area_.height())};
}

void QtDrawingSurface::apply_pen() {
  flush();
  // A drawing goes back and forth between a few pens (a figure's lines, its
  // labels): each is made once and set again as it was, which the painter
  // finds equal at once.
  const QRgb rgb = colour_rgba_;
  auto kept = std::find_if(pens_.begin(), pens_.end(), [&](const KeptPen& k) {
    return k.rgb == rgb && k.width == pen_width_ && k.dotted == dotted_;
  });
  if (kept == pens_.end()) {
    QPen pen(colour_);
    pen.setWidth(pen_width_);
    pen.setCosmetic(true);
    if (dotted_) pen.setStyle(Qt::DotLine);
    constexpr std::size_t kKeptPens = 16;
    if (pens_.size() == kKeptPens) pens_.pop_back();
    pens_.insert(pens_.begin(), KeptPen{rgb, pen_width_, dotted_, pen});
    kept = pens_.begin();
  }
  painter_.setPen(kept->pen);
  painter_.setBrush(Qt::NoBrush);
}

void QtDrawingSurface::clear() {
  // Lines queued before are painted first: whatever of them lies
  // outside the area stays, as it would had they been painted at once.
  flush();
  painter_.fillRect(area_, background_);
}

void QtDrawingSurface::set_pen_width(int device_pixels) {
  const int width = std::clamp(device_pixels, 1, widest_pen_);
  if (width == pen_width_) return;
  flush();  // the lines queued so far keep the pen they were drawn with
  pen_width_ = width;
  apply_pen();
}

void QtDrawingSurface::set_dotted(bool dotted) {
  if (dotted == dotted_) return;
  flush();
  dotted_ = dotted;
  apply_pen();
}

void QtDrawingSurface::set_colour(Rgb colour) {
  // An opaque colour of 8-bit parts: equal when its packed value is.
  const QRgb rgb = qRgb(colour.r, colour.g, colour.b);
  if (rgb == colour_rgba_) return;
  flush();  // the image path sets queued pixels in colour_: paint them first
  colour_ = QColor(colour.r, colour.g, colour.b);
  colour_rgba_ = rgb;
  apply_pen();
}

void QtDrawingSurface::set_font(const FontSpec& font) {
  flush();
  // Letters of at most kLargestLetterPixels on the device (a size that is
  // no number is taken as the least, as surface_font() takes 0).
  const QPaintDevice* device = painter_.device();
  const int dpi = device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96;
  FontSpec spec = font;
  spec.size_points = std::min(spec.size_points, kLargestLetterPixels * 72.0 / dpi);
  font_ = surface_font(spec);
  painter_.setFont(font_);
}

void QtDrawingSurface::line(double x1, double y1, double x2, double y2) {
  // Taken to the device at once: the mapping cannot change while lines are
  // held (a new scale paints them first).
  const QPointF a = to_device(x1, y1), b = to_device(x2, y2);
  QLineF device(a, b);
  if (!(within_reach(a) & within_reach(b)) && !cut_to_reach(device) && !cut_world_to_reach(x1, y1, x2, y2, device)) {
    return;
  }
  if (held_ == device_lines_.size()) flush_held();
  device_lines_[held_++] = device;
}

void QtDrawingSurface::lines(const float* ends, std::size_t count) {
  while (count > 0) {
    if (held_ == device_lines_.size()) flush_held();
    const std::size_t n = std::min(count, device_lines_.size() - held_);
    held_ += map_lines(ends, n, device_lines_.data() + held_);
    ends += 4 * n;
    count -= n;
  }
}

std::size_t QtDrawingSurface::map_lines(const float* ends, std::size_t count, QLineF* out) const {
  const double wl = left_, wt = top_, ww = width_, wh = height_;
  const double dl = area_.left(), dt = area_.top(), dw = area_.width(), dh = area_.height();
  // (Held in locals: the lines written could alias the members.)
  const double rl = reach_left_, rt = reach_top_, rr = reach_right_, rb = reach_bottom_;
  std::size_t written = 0;
  double sx = 0, sy = 0, ex = 0, ey = 0;  // the line's ends on the device, not cut
  for (std::size_t i = 0; i < count; ++i, ends += 4) {
    // A polyline's line starts where the one before it ended (a stroke-font
    // glyph is mostly that): the same world point is the same device point,
    // taken over instead of mapped again.
    if (i > 0 && std::bit_cast<std::uint32_t>(ends[0]) == std::bit_cast<std::uint32_t>(ends[-2]) &&
        std::bit_cast<std::uint32_t>(ends[1]) == std::bit_cast<std::uint32_t>(ends[-1])) {
      sx = ex;
      sy = ey;
    } else {
      sx = on_device(ends[0], wl, ww, dl, dw);
      sy = on_device(ends[1], wt, wh, dt, dh);
    }
    ex = on_device(ends[2], wl, ww, dl, dw);
    ey = on_device(ends[3], wt, wh, dt, dh);
    QLineF& line = out[written];
    line = QLineF(sx, sy, ex, ey);
    // Almost every line lies within reach as it is (all eight comparisons
    // at once, without a branch for each; a coordinate that is not a
    // number is never within).
    if ((sx >= rl) & (sx <= rr) & (ex >= rl) & (ex <= rr) & (sy >= rt) & (sy <= rb) & (ey >= rt) & (ey <= rb)) {
      ++written;
    } else if (cut_to_reach(line) || cut_world_to_reach(ends[0], ends[1], ends[2], ends[3], line)) {
      ++written;
    }
  }
  return written;
}

bool QtDrawingSurface::cut_to_reach(QLineF& line) const {
  double ax = line.x1(), ay = line.y1(), bx = line.x2(), by = line.y2();
  if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
  if (!cut_to_box(ax, ay, bx, by, reach_.left(), reach_.top(), reach_.right(), reach_.bottom())) return false;
  line = QLineF(ax, ay, bx, by);
  return true;
}

bool QtDrawingSurface::cut_world_to_reach(double x1, double y1, double x2, double y2, QLineF& line) const {
  // Only for a line whose ends map beyond all numbers: any other has been
  // cut on the device.
  if (std::isfinite(line.x1()) && std::isfinite(line.y1()) && std::isfinite(line.x2()) && std::isfinite(line.y2())) {
    return false;
  }
  const WorldBox& w = world_reach_;
  if (!cut_to_box(x1, y1, x2, y2, w.left, w.top, w.right, w.bottom)) return false;
  line = QLineF(to_device(x1, y1), to_device(x2, y2));
  return cut_to_reach(line);  // an end mapped back a rounding past the edge
}

QtDrawingSurface::Reach QtDrawingSurface::reach_of(double left, double top, double right, double bottom) const {
  if (!(std::isfinite(left) && std::isfinite(right) && std::isfinite(top) && std::isfinite(bottom))) {
    return Reach::Off;
  }
  if (left >= reach_left_ && right <= reach_right_ && top >= reach_top_ && bottom <= reach_bottom_) {
    return Reach::Within;
  }
  if (right < reach_left_ || left > reach_right_ || bottom < reach_top_ || top > reach_bottom_) return Reach::Off;
  return Reach::Across;
}

std::optional<QRectF> QtDrawingSurface::box_in_reach(const QPointF& a, const QPointF& b) const {
  // Taken from the corners: a box from -1e308 to 1e308 has no width that
  // is a number, and a corner may map to an infinity (the side it lies
  // beyond), cut off all the same; not to no number.
  if (std::isnan(a.x()) || std::isnan(a.y()) || std::isnan(b.x()) || std::isnan(b.y())) return std::nullopt;
  const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
  const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
  if (right < reach_left_ || left > reach_right_ || bottom < reach_top_ || top > reach_bottom_) return std::nullopt;
  // The edges that are cut off lie out of view: the part within reach
  // shows the same.
  return QRectF(QPointF(std::max(left, reach_left_), std::max(top, reach_top_)),
                QPointF(std::min(right, reach_right_), std::min(bottom, reach_bottom_)));
}

bool QtDrawingSurface::finite_corners(double x1, double y1, double x2, double y2) {
  return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

void QtDrawingSurface::flush_held() {
  // A full queue is painted; on a painter that has ended the lines are
  // given up as flush() does.
  flush();
  held_ = 0;
}

void QtDrawingSurface::box(double x1, double y1, double x2, double y2) {
  flush();
  if (!finite_corners(x1, y1, x2, y2)) return;
  const std::optional<QRectF> r = box_in_reach(to_device(x1, y1), to_device(x2, y2));
  if (!r) return;
  const ThinLinesUnsmoothed unsmoothed(painter_);
  painter_.drawRect(*r);
}

void QtDrawingSurface::filled_box(double x1, double y1, double x2, double y2, Rgb fill) {
  flush();
  if (!finite_corners(x1, y1, x2, y2)) return;
  const std::optional<QRectF> r = box_in_reach(to_device(x1, y1), to_device(x2, y2));
  if (!r) return;
  const ThinLinesUnsmoothed unsmoothed(painter_);  // the fill ends where the crisp edges lie
  painter_.fillRect(*r, QColor(fill.r, fill.g, fill.b));
  painter_.drawRect(*r);
}

void QtDrawingSurface::circle(double cx, double cy, double r) {
  // Same pen, same colour: on the image path the held-back lines may follow.
  if (held_ > 0 && !pending_on_image()) flush();
  // The radius is measured in world units along x.
  const double rr = std::fabs(r / width_ * area_.width());
  device_ellipse(to_device(cx, cy), rr, rr);
}

void QtDrawingSurface::ellipse(double cx, double cy, double rx, double ry) {
  flush();
  device_ellipse(to_device(cx, cy), std::fabs(rx / width_ * area_.width()), std::fabs(ry / height_ * area_.height()));
}

void QtDrawingSurface::device_ellipse(const QPointF& c, double rx, double ry) {
  switch (reach_of(c.x() - rx, c.y() - ry, c.x() + rx, c.y() + ry)) {
    case Reach::Within: {
      const ThinLinesUnsmoothed unsmoothed(painter_);
      painter_.drawEllipse(c, rx, ry);
      return;
    }
    case Reach::Off: return;
    case Reach::Across: curve_across_reach(c, rx, ry, 0, 2 * std::numbers::pi, true); return;
  }
}

void QtDrawingSurface::curve_across_reach(const QPointF& c, double rx, double ry, double start, double span,
                                          bool closed) {
  // The point at angle a, counter-clockwise on the device as the painter
  // counts (0 to the right, y down).
  const auto at = [&](double a) { return QPointF(c.x() + rx * std::cos(a), c.y() - ry * std::sin(a)); };
  // The angles where the curve crosses an edge of the reach split it into
  // pieces that lie wholly within or wholly outside.
  std::vector<double> cuts = {start, start + span};
  const auto add = [&](double a) {
    if (!std::isfinite(a)) return;
    a = start + std::fmod(std::fmod(a - start, 2 * std::numbers::pi) + 2 * std::numbers::pi, 2 * std::numbers::pi);
    if (a > start && a < start + span) cuts.push_back(a);
  };
  for (const double x : {reach_.left(), reach_.right()}) {
    const double q = (x - c.x()) / rx;
    if (std::fabs(q) <= 1) {
      add(std::acos(q));
      add(-std::acos(q));
    }
  }
  for (const double y : {reach_.top(), reach_.bottom()}) {
    const double q = (c.y() - y) / ry;
    if (std::fabs(q) <= 1) {
      add(std::asin(q));
      add(std::numbers::pi - std::asin(q));
    }
  }
  std::sort(cuts.begin(), cuts.end());
  // Chords of at most a quarter of a device pixel's bulge: a step da bulges
  // by at most r da^2 / 8.
  const double largest = std::max(rx, ry);
  const double step = std::sqrt(8 * 0.25 / largest);
  constexpr double kMostChords = 16384;  // a piece's chords, however large the curve
  std::vector<std::vector<QPointF>> pieces;
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    const double a0 = cuts[k], a1 = cuts[k + 1];
    if (!(a1 > a0) || !reach_.contains(at(0.5 * (a0 + a1)))) continue;
    const int chords = static_cast<int>(std::clamp(std::ceil((a1 - a0) / step), 1.0, kMostChords));
    std::vector<QPointF>& piece = pieces.emplace_back();
    // The piece lies within reach; a point computed a little outside (at a
    // cut, or anywhere on a curve so large that its points are known only
    // to many pixels) is put on the reach's edge.
    for (int i = 0; i <= chords; ++i) {
      const QPointF p = at(a0 + (a1 - a0) * i / chords);
      piece.emplace_back(std::clamp(p.x(), reach_left_, reach_right_), std::clamp(p.y(), reach_top_, reach_bottom_));
    }
  }
  const ThinLinesUnsmoothed unsmoothed(painter_);
  if (closed && painter_.brush().style() != Qt::NoBrush && rx > 0 && ry > 0) {
    // The inside within reach is convex: its corners are the curve's points
    // within reach and the corners of the reach inside the curve, in turn
    // about a point inside.
    std::vector<QPointF> corners;
    for (const auto& piece : pieces) corners.insert(corners.end(), piece.begin(), piece.end());
    for (const QPointF& p : {reach_.topLeft(), reach_.topRight(), reach_.bottomRight(), reach_.bottomLeft()}) {
      const double u = (p.x() - c.x()) / rx, v = (p.y() - c.y()) / ry;
      if (u * u + v * v <= 1) corners.push_back(p);
    }
    if (corners.size() >= 3) {
      QPointF middle;
      for (const QPointF& p : corners) middle += p;
      middle /= static_cast<double>(corners.size());
      std::sort(corners.begin(), corners.end(), [&](const QPointF& p, const QPointF& q) {
        return std::atan2(p.y() - middle.y(), p.x() - middle.x()) < std::atan2(q.y() - middle.y(), q.x() - middle.x());
      });
      const QPen pen = painter_.pen();
      painter_.setPen(Qt::NoPen);
      painter_.drawPolygon(corners.data(), static_cast<int>(corners.size()));
      painter_.setPen(pen);
    }
  }
  for (const auto& piece : pieces) painter_.drawPolyline(piece.data(), static_cast<int>(piece.size()));
}

void QtDrawingSurface::filled_ellipse(double cx, double cy, double rx, double ry, Rgb fill) {
  flush();
  painter_.setBrush(QColor(fill.r, fill.g, fill.b));
  ellipse(cx, cy, rx, ry);
  painter_.setBrush(Qt::NoBrush);
}

void QtDrawingSurface::filled_circle(double cx, double cy, double r, Rgb fill) {
  flush();
  const double rr = std::fabs(r / width_ * area_.width());
  painter_.setBrush(QColor(fill.r, fill.g, fill.b));
  device_ellipse(to_device(cx, cy), rr, rr);
  painter_.setBrush(Qt::NoBrush);
}

void QtDrawingSurface::arc(double cx, double cy, double r, double start, double end) {
  flush();
  // An angle that is no number has no place on the circle.
  if (!std::isfinite(start) || !std::isfinite(end)) return;
  const double rr = std::fabs(r / width_ * area_.width());
  const QPointF c = to_device(cx, cy);
  constexpr double kTurn = 2 * std::numbers::pi;
  // Counter-clockwise from the start to the end: a turn or more is the
  // whole circle, drawn as circle() draws it; an end short of the start is
  // reached going on round.  (Angles reduced by remainders: a span of -1e20
  // comes into range at once.)
  double span = end - start;
  if (span >= kTurn) {
    device_ellipse(c, rr, rr);
    return;
  }
  if (span < 0) {
    span = std::fmod(std::fmod(end, kTurn) - std::fmod(start, kTurn), kTurn);
    if (span < 0) span += kTurn;
  }
  const double from = std::fmod(start, kTurn);
  const QRectF rect(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr);
  const auto sixteenths = [](double radians) {
    return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
  };
  switch (reach_of(c.x() - rr, c.y() - rr, c.x() + rr, c.y() + rr)) {
    case Reach::Within: {
      const ThinLinesUnsmoothed unsmoothed(painter_);
      painter_.drawArc(rect, sixteenths(from), sixteenths(span));
      return;
    }
    case Reach::Off: return;
    case Reach::Across: curve_across_reach(c, rr, rr, from, span, false); return;
  }
}

void QtDrawingSurface::text(double x, double y, std::string_view utf8) {
  flush();
  const QFontMetricsF m(painter_.font(), painter_.device());
  const QPointF p = to_device(x, y);
  const QString text = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size()));
  // A text wholly out of reach is left out.
  if (!within_reach(p) &&
      reach_of(p.x(), p.y(), p.x() + m.horizontalAdvance(text), p.y() + m.height()) == Reach::Off) {
    return;
  }
  painter_.drawText(QPointF(p.x(), p.y() + m.ascent()), text);
}

double QtDrawingSurface::text_width(std::string_view utf8) const {
  const QFontMetricsF m(painter_.font(), painter_.device());
  const double px =
      m.horizontalAdvance(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
  const double w = std::fabs(px / area_.width() * width_);
  return std::isfinite(w) ? w : 0.0;  // 0 without a mapping
}

double QtDrawingSurface::text_height(std::string_view) const {
  const QFontMetricsF m(painter_.font(), painter_.device());
  const double h = std::fabs(m.height() / area_.height() * height_);
  return std::isfinite(h) ? h : 0.0;  // 0 without a mapping
}

}  // namespace kov::ui

namespace kov::ui {

bool QtDrawingSurface::failed() const { return !painter_.isActive(); }

void QtDrawingSurface::abandon() {
  abandoned_ = true;
  held_ = 0;
  pending_on_image_ = -1;
}

void QtDrawingSurface::give_up_held_lines() {
  // Lines are lost when the painter was active the last time the surface
  // looked (made, or a flush) and has ended while they were held, unless the
  // job has been given up (abandon()).  Lines drawn after the surface saw
  // the painter ended (a printer whose job failed, the drawing not yet
  // stopped) could never have been painted.
  const bool lost = held_ > 0 && painter_seen_active_ && !abandoned_;
  painter_seen_active_ = false;
  if (held_ == 0) return;
  if (lost) {
    qWarning("QtDrawingSurface: the painter ended with %zu lines not yet painted (flush() before QPainter::end())",
             held_);
  }
  assert(!lost && "the painter ended before the surface painted the lines it held");
  held_ = 0;
  pending_on_image_ = -1;
}

double QtDrawingSurface::outer_height_twips() const {
  if (reported_height_twips_ > 0) return reported_height_twips_;
  const QPaintDevice* device = painter_.device();
  const int dpi = device != nullptr ? device->logicalDpiY() : 0;
  return dpi > 0 ? area_.height() * 1440.0 / dpi : 0.0;
}

}  // namespace kov::ui
