// Lines set straight into an image against the toolkit's own line painter.
#include "ui/image_line_raster.h"

#include <QImage>
#include <QPainter>
#include <QPen>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "ui/qt_drawing_surface.h"

namespace kov::ui {
namespace {

constexpr QRgb kWhite = 0xffffffffu;
constexpr QRgb kInk = 0xff0000ffu;

QImage blank(int w = 64, int h = 48) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

std::vector<QPoint> inked(const QImage& image) {
  std::vector<QPoint> out;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != kWhite) out.emplace_back(x, y);
    }
  }
  return out;
}

// Whether every pixel of `a` has a pixel of `b` at most one pixel away.
bool within_one_pixel(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
  for (const QPoint& p : a) {
    bool near = false;
    for (const QPoint& q : b) {
      if (std::abs(p.x() - q.x()) <= 1 && std::abs(p.y() - q.y()) <= 1) {
        near = true;
        break;
      }
    }
    if (!near) return false;
  }
  return true;
}

TEST(ImageLines, FollowTheToolkitsThinLinesWithinOnePixelAndKeepBothEnds) {
  const std::vector<QLineF> cases = {
      {5, 5, 40, 5},          // horizontal
      {7, 3, 7, 30},          // vertical
      {2, 2, 30, 30},         // diagonal
      {30, 40, 10, 4},        // steep, drawn backwards
      {3.4, 10.6, 50.2, 17.3},  // shallow, off the pixel grid
      {20.2, 20.2, 20.4, 20.4},  // shorter than a pixel
      {12, 12, 12, 12},       // a point
  };
  for (const QLineF& line : cases) {
    QImage toolkit = blank();
    {
      QPainter p(&toolkit);
      QPen pen{QColor::fromRgb(kInk)};
      pen.setWidth(1);
      pen.setCosmetic(true);
      p.setPen(pen);
      p.drawLine(line);
    }
    QImage ours = blank();
    set_lines_in_image(ours, ours.rect(), 0, 0, &line, 1, kInk);
    const std::vector<QPoint> a = inked(ours), b = inked(toolkit);
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(within_one_pixel(a, b)) << line.x1() << "," << line.y1() << " " << line.x2() << "," << line.y2();
    EXPECT_TRUE(within_one_pixel(b, a)) << line.x1() << "," << line.y1() << " " << line.x2() << "," << line.y2();
    EXPECT_EQ(ours.pixel(qRound(line.x1()), qRound(line.y1())), kInk);
    EXPECT_EQ(ours.pixel(qRound(line.x2()), qRound(line.y2())), kInk);
    // One pixel per step along the longer direction: no gaps, no doubling.
    const int steps = std::max(std::abs(qRound(line.x2()) - qRound(line.x1())),
                               std::abs(qRound(line.y2()) - qRound(line.y1())));
    EXPECT_EQ(static_cast<int>(a.size()), steps + 1);
  }
}

TEST(ImageLines, StayInsideTheClipAndEndOnAnyCoordinates) {
  QImage image = blank();
  const QRect clip(10, 10, 20, 15);  // x 10..29, y 10..24
  const double huge = 1e12;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double most = std::numeric_limits<double>::max(), inf = std::numeric_limits<double>::infinity();
  const std::vector<QLineF> lines = {
      {0, 15, 63, 15},           // crosses the clip: its middle part is set
      {-huge, -huge, huge, huge},  // through the clip from far away
      {40, 40, 60, 45},          // outside
      {nan, 3, 20, 20},          // not a number: left out
      {-most, 22, most, 22},     // ends further apart than any number: cut all the same
      {-inf, 11, 20, 11},        // infinite: left out
  };
  set_lines_in_image(image, clip, 0, 0, lines.data(), static_cast<int>(lines.size()), kInk);
  for (const QPoint& p : inked(image)) EXPECT_TRUE(clip.contains(p)) << p.x() << "," << p.y();
  for (int x = 10; x < 30; ++x) EXPECT_EQ(image.pixel(x, 15), kInk) << x;
  for (int x = 10; x < 30; ++x) EXPECT_EQ(image.pixel(x, 22), kInk) << x;
  EXPECT_NE(image.pixel(15, 11), kInk);
  EXPECT_EQ(image.pixel(12, 12), kInk);  // on the far diagonal
  EXPECT_EQ(image.pixel(20, 20), kInk);
}

TEST(ImageLines, ThePainterDecidesWhichLinesMaySkipIt) {
  QImage image = blank();
  QPainter p(&image);
  QPen thin{QColor::fromRgb(kInk)};
  thin.setWidth(1);
  thin.setCosmetic(true);
  p.setPen(thin);
  EXPECT_TRUE(image_lines_apply(p));
  p.translate(3, 4);
  EXPECT_TRUE(image_lines_apply(p));  // a shift is applied to the points
  p.scale(2, 2);
  EXPECT_FALSE(image_lines_apply(p));
  p.resetTransform();
  QPen dotted = thin;
  dotted.setStyle(Qt::DotLine);
  p.setPen(dotted);
  EXPECT_FALSE(image_lines_apply(p));
  QPen wide = thin;
  wide.setWidth(2);
  p.setPen(wide);
  EXPECT_FALSE(image_lines_apply(p));
  p.setPen(thin);
  p.setRenderHint(QPainter::Antialiasing, true);
  EXPECT_FALSE(image_lines_apply(p));
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setClipRect(QRect(1, 1, 10, 10));
  EXPECT_TRUE(image_lines_apply(p));
  p.end();

  // A copy of the image keeps its own picture: the painter gives the image
  // pixels of its own when it begins.
  QImage shared = blank();
  const QImage copy = shared;
  {
    QPainter q(&shared);
    q.setPen(thin);
    ASSERT_TRUE(image_lines_apply(q));
    const QLineF line(0, 0, 40, 30);
    set_image_lines(q, &line, 1, kInk);
  }
  EXPECT_FALSE(inked(shared).empty());
  EXPECT_TRUE(inked(copy).empty());
}

TEST(ImageLines, TheSurfacesLinesLandWhereThePaintersWould) {
  // The same drawing through the surface, once set directly and once by the
  // painter (a dotted pen forces the painter; its solid twin is compared).
  QImage direct = blank(), painted = blank();
  auto draw = [](QImage& image, bool through_painter) {
    QPainter p(&image);
    p.translate(2, 1);
    p.setClipRect(QRect(0, 0, 50, 40));
    QtDrawingSurface s(p, QRectF(0, 0, 60, 45));
    s.set_scale(0, 0, 120, 90);
    s.set_colour({0, 0, 255});
    for (int i = 0; i < 12; ++i) s.line(4 * i, 0, 100 - 3 * i, 80);
    s.flush();
    if (through_painter) {
      // Repaint the same lines with the painter's own routine on top of a
      // cleared picture.
      image.fill(kWhite);
      QPen pen{QColor(0, 0, 255)};
      pen.setWidth(1);
      pen.setCosmetic(true);
      p.setPen(pen);
      for (int i = 0; i < 12; ++i) p.drawLine(s.to_device(4 * i, 0), s.to_device(100 - 3 * i, 80));
    }
  };
  draw(direct, false);
  draw(painted, true);
  const std::vector<QPoint> a = inked(direct), b = inked(painted);
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(within_one_pixel(a, b));
  EXPECT_TRUE(within_one_pixel(b, a));
  for (const QPoint& pt : a) EXPECT_TRUE(QRect(2, 1, 50, 40).contains(pt)) << pt.x() << "," << pt.y();
}

}  // namespace
}  // namespace kov::ui
