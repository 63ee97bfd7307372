#include "ui/image_line_raster.h"

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kov::ui {

bool cut_to_box(double& ax, double& ay, double& bx, double& by, double x0, double y0, double x1, double y1) {
  double t0 = 0, t1 = 1;
  const double dx = bx - ax, dy = by - ay;
  if (!std::isfinite(dx) || !std::isfinite(dy)) {
    // Ends so far apart (beyond 9e307 either way) that the distance between
    // them is no number: cut at half size, which halving makes exact, and
    // doubled back.  (Ends that are no numbers are never cut.)
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) return false;
    double hax = ax / 2, hay = ay / 2, hbx = bx / 2, hby = by / 2;
    if (!cut_to_box(hax, hay, hbx, hby, x0 / 2, y0 / 2, x1 / 2, y1 / 2)) return false;
    ax = 2 * hax;
    ay = 2 * hay;
    bx = 2 * hbx;
    by = 2 * hby;
    return true;
  }
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  int e0 = -1, e1 = -1;  // the edges the ends are cut at
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;  // parallel to this edge and outside it
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      if (t > t0) {
        t0 = t;
        e0 = i;
      }
    } else if (t < t1) {
      t1 = t;
      e1 = i;
    }
    if (t0 > t1) return false;
  }
  const double sx = ax, sy = ay;
  ax = sx + t0 * dx;
  ay = sy + t0 * dy;
  bx = sx + t1 * dx;
  by = sy + t1 * dy;
  // An end cut at an edge lies on it exactly (a line of 10^20 pixels holds
  // its cut to the box only to some 10^4 pixels along it).
  const double edge[4] = {x0, x1, y0, y1};
  if (e0 >= 0) (e0 < 2 ? ax : ay) = edge[e0];
  if (e1 >= 0) (e1 < 2 ? bx : by) = edge[e1];
  return true;
}

bool image_lines_apply(const QPainter& painter) {
  if (!painter.isActive()) return false;
  QPaintDevice* device = painter.device();
  if (device == nullptr || device->devType() != QInternal::Image) return false;
  auto* image = static_cast<QImage*>(device);
  if (image->format() != QImage::Format_RGB32 || !image->isDetached()) return false;
  if (image->devicePixelRatio() != 1.0) return false;
  if (painter.worldTransform().type() > QTransform::TxTranslate) return false;
  if (painter.testRenderHint(QPainter::Antialiasing)) return false;
  if (painter.compositionMode() != QPainter::CompositionMode_SourceOver) return false;
  const QPen& pen = painter.pen();
  if (pen.style() != Qt::SolidLine || pen.width() > 1 || !pen.isCosmetic()) return false;
  if (pen.color().alpha() != 255 || pen.brush().style() != Qt::SolidPattern) return false;
  if (painter.hasClipping() && painter.clipRegion().rectCount() > 1) return false;
  return true;
}

void set_image_lines(QPainter& painter, const QLineF* lines, int count, QRgb colour) {
  auto* image = static_cast<QImage*>(painter.device());
  QRect clip = image->rect();
  if (painter.hasClipping()) {
    // The clip is kept in the painter's logical coordinates; with a shift
    // only, the device rectangle is that rectangle shifted.
    clip &= painter.clipRegion().boundingRect().translated(
        qRound(painter.worldTransform().dx()), qRound(painter.worldTransform().dy()));
  }
  set_lines_in_image(*image, clip, painter.worldTransform().dx(), painter.worldTransform().dy(), lines, count,
                     colour);
}

namespace {

// Calls plot(x, y) for every pixel of `lines` (device coordinates, shifted by
// (dx, dy)) inside `clip`, which lies inside the image: the ends rounded to
// the nearest pixel and joined by Bresenham's steps, both ends included.
template <class Plot>
void for_each_line_pixel(const QRect& clip, double dx, double dy, const QLineF* lines, int count, Plot&& plot) {
  const int cl = clip.left(), cr = clip.right(), ct = clip.top(), cb = clip.bottom();
  // `checked` leaves out the pixels outside the clip, which only a line
  // whose ends are not both inside it can reach.
  const auto bresenham = [&](int xa, int ya, int xb, int yb, bool checked) {
    // A line within one step in x and in y (most strokes of a small label)
    // sets its two end pixels, or one: the steps below come to the same.
    if (!checked && static_cast<unsigned>(xb - xa + 1) <= 2u && static_cast<unsigned>(yb - ya + 1) <= 2u) {
      plot(xa, ya);
      if (xa != xb || ya != yb) plot(xb, yb);
      return;
    }
    const int sx = xa < xb ? 1 : -1, sy = ya < yb ? 1 : -1;
    const int ddx = std::abs(xb - xa), ddy = -std::abs(yb - ya);
    int err = ddx + ddy;
    for (;;) {
      if (!checked || (xa >= cl && xa <= cr && ya >= ct && ya <= cb)) plot(xa, ya);
      if (xa == xb && ya == yb) break;
      const int e2 = 2 * err;
      if (e2 >= ddy) {
        err += ddy;
        xa += sx;
      }
      if (e2 <= ddx) {
        err += ddx;
        ya += sy;
      }
    }
  };
  // Pixels are rounded to the nearest: a clip box half a pixel wider keeps
  // every pixel that can round into the clip.
  const double x0 = cl - 0.5, x1 = cr + 0.5;
  // cl <= v <= cr as one unsigned comparison (v - cl wraps when below).
  const unsigned columns = static_cast<unsigned>(cr) - static_cast<unsigned>(cl);
  const unsigned rows = static_cast<unsigned>(cb) - static_cast<unsigned>(ct);
  const auto in_columns = [&](int v) { return static_cast<unsigned>(v) - static_cast<unsigned>(cl) <= columns; };
  const auto in_rows = [&](int v) { return static_cast<unsigned>(v) - static_cast<unsigned>(ct) <= rows; };
  const double y0 = ct - 0.5, y1 = cb + 0.5;
  // Ends no further right or lower than a quarter pixel past the clip's
  // last pixel round into the clip: x + 0.5 <= right + 0.75 truncates to at
  // most `right`, and x >= left - 0.5 gives x + 0.5 >= left.  A line with
  // both ends so needs neither a cut nor a look at its rounded ends.
  const double x1_inner = cr + 0.25, y1_inner = cb + 0.25;
  for (int i = 0; i < count; ++i) {
    double ax = lines[i].x1() + dx, ay = lines[i].y1() + dy;
    double bx = lines[i].x2() + dx, by = lines[i].y2() + dy;
    if ((ax >= x0) & (ax <= x1_inner) & (bx >= x0) & (bx <= x1_inner) & (ay >= y0) & (ay <= y1_inner) &
        (by >= y0) & (by <= y1_inner)) {
      bresenham(static_cast<int>(ax + 0.5), static_cast<int>(ay + 0.5), static_cast<int>(bx + 0.5),
                static_cast<int>(by + 0.5), false);
      continue;
    }
    // Most lines lie inside with nothing to cut (a coordinate that is not a
    // number is never inside).
    // (Tested all at once, without a branch for each comparison.)
    const bool inside = (ax >= x0) & (ax <= x1) & (bx >= x0) & (bx <= x1) & (ay >= y0) & (ay <= y1) & (by >= y0) &
                        (by <= y1);
    if (!inside) {
      if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(bx) || !std::isfinite(by)) continue;
      if (!cut_to_box(ax, ay, bx, by, x0, y0, x1, y1)) continue;
    }
    // The cut ends lie at least half a pixel right of and below -1, so
    // adding one half and truncating rounds to the nearest pixel.
    const int xa = static_cast<int>(ax + 0.5), ya = static_cast<int>(ay + 0.5);
    const int xb = static_cast<int>(bx + 0.5), yb = static_cast<int>(by + 0.5);
    // Both ends in the clip: so is every pixel between them.
    const bool ends_in_clip = in_columns(xa) & in_columns(xb) & in_rows(ya) & in_rows(yb);
    bresenham(xa, ya, xb, yb, !ends_in_clip);
  }
}

}  // namespace

void set_lines_in_image(QImage& image, const QRect& clip_in, double dx, double dy, const QLineF* lines,
                        int count, QRgb colour) {
  const QRect clip = clip_in & image.rect();
  if (clip.isEmpty()) return;
  // constBits() does not detach; the caller has made sure the image holds
  // its pixels alone.
  auto* const bits = const_cast<uchar*>(image.constBits());
  const qsizetype stride = image.bytesPerLine();
  const QRgb pixel = 0xff000000u | colour;
  for_each_line_pixel(clip, dx, dy, lines, count,
                      [&](int x, int y) { reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel; });
}

void set_lines_listing_pixels(QImage& image, const QLineF* lines, int count, QRgb colour,
                              std::vector<std::uint32_t>& pixels) {
  if (image.isNull()) return;
  auto* const bits = reinterpret_cast<QRgb*>(const_cast<uchar*>(image.constBits()));
  const auto row = static_cast<std::uint32_t>(image.width());
  const QRgb pixel = 0xff000000u | colour;
  for_each_line_pixel(image.rect(), 0, 0, lines, count, [&](int x, int y) {
    const std::uint32_t k = static_cast<std::uint32_t>(y) * row + static_cast<std::uint32_t>(x);
    bits[k] = pixel;
    if (pixels.empty() || pixels.back() != k) pixels.push_back(k);
  });
}

}  // namespace kov::ui
