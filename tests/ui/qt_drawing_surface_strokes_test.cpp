// A group of strokes on the Qt surface: whether its pixels are listed in a
// new view, set from the list in the same view, or drawn line by line and
// circle by circle, the picture is the one the lines and circles paint.
// Also: lines held back keep the scale they were given in.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <vector>

#include "ui/qt_drawing_surface.h"

namespace kov {
namespace {

// Lines and circles in world units of a 0..240 x 0..160 world.
class Group : public StrokeGroup {
 public:
  std::vector<float> ends;     // four a line
  std::vector<float> circles;  // three a circle
  std::optional<StrokeExtent> extent() const override {
    StrokeExtent e{1e9f, 1e9f, -1e9f, -1e9f, 0};
    for (std::size_t k = 0; k + 1 < ends.size(); k += 2) take(e, ends[k], ends[k + 1]);
    for (std::size_t k = 0; k + 2 < circles.size(); k += 3) {
      take(e, circles[k], circles[k + 1]);
      e.radius = std::max(e.radius, circles[k + 2]);
    }
    return e;
  }
  void visit(const std::function<void(const float*, std::size_t)>& lines,
             const std::function<void(float, float, float)>& circle) const override {
    // A run of lines, every circle, then the rest of the lines.
    const std::size_t half = ends.size() / 8;
    lines(ends.data(), half);
    for (std::size_t k = 0; k + 2 < circles.size(); k += 3) circle(circles[k], circles[k + 1], circles[k + 2]);
    lines(ends.data() + 4 * half, ends.size() / 4 - half);
  }

 private:
  static void take(StrokeExtent& e, float x, float y) {
    e.left = std::min(e.left, x);
    e.right = std::max(e.right, x);
    e.bottom = std::min(e.bottom, y);
    e.top = std::max(e.top, y);
  }
};

// Short lines as a stroke font makes them, long ones, lines leaving the
// picture, and circles from a tenth of a pixel to six pixels, some off it.
Group sample() {
  Group g;
  float x = 3, y = 5;
  for (int k = 0; k < 300; ++k) {  // a polyline of short steps
    const float nx = x + 0.37f * static_cast<float>(k % 7) - 0.9f, ny = y + 0.29f * static_cast<float>(k % 5) - 0.4f;
    g.ends.insert(g.ends.end(), {x, y, nx, ny});
    x = nx;
    y = ny;
  }
  g.ends.insert(g.ends.end(), {-20, 10, 260, 150, 100, -30, 120, 190, 0.25f, 0.25f, 0.75f, 0.75f});
  const float radii[] = {0.1f, 0.25f, 0.5f, 1.3f, 2.5f, 6};
  for (int k = 0; k < 24; ++k) {
    g.circles.insert(g.circles.end(),
                     {7.3f + 9.7f * static_cast<float>(k), 150.0f - 6.1f * static_cast<float>(k), radii[k % 6]});
  }
  g.circles.insert(g.circles.end(), {-50, 80, 3, 300, 80, 3});  // off the picture
  return g;
}

QImage blank() {
  QImage image(120, 80, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

// The world's y points up, half a world unit a pixel.
void scale(ui::QtDrawingSurface& s, double zoom = 1) {
  s.set_scale(0, 160 / zoom, 240 / zoom, -160 / zoom);
}

QImage line_by_line(const Group& g, double zoom) {
  QImage image = blank();
  QPainter painter(&image);
  ui::QtDrawingSurface s(painter, QRectF(0, 0, 120, 80), Qt::black);
  scale(s, zoom);
  s.set_colour({255, 255, 255});
  g.visit([&](const float* e, std::size_t n) { s.lines(e, n); }, [&](float cx, float cy, float r) { s.circle(cx, cy, r); });
  return image;
}

QImage as_group(const Group& g, KeptPixels& kept, double zoom, bool clipped = false) {
  QImage image = blank();
  QPainter painter(&image);
  if (clipped) painter.setClipRect(QRect(0, 0, 120, 80));
  ui::QtDrawingSurface s(painter, QRectF(0, 0, 120, 80), Qt::black);
  scale(s, zoom);
  s.set_colour({255, 255, 255});
  s.strokes(g, kept);
  return image;
}

TEST(QtSurfaceStrokeGroups, KeptPixelsPaintWhatTheStrokesPaint) {
  const Group g = sample();
  KeptPixels kept;
  for (const double zoom : {1.0, 1.0, 2.0, 2.0, 1.0}) {  // new view, same view, new, same, new
    SCOPED_TRACE(zoom);
    EXPECT_TRUE(as_group(g, kept, zoom) == line_by_line(g, zoom));
    EXPECT_FALSE(kept.drawn);
    EXPECT_FALSE(kept.pixels.empty());
  }
  // A painter with a clip draws the group stroke by stroke.
  KeptPixels clipped;
  EXPECT_TRUE(as_group(g, clipped, 1, true) == line_by_line(g, 1));
  EXPECT_TRUE(clipped.pixels.empty());
}

TEST(QtSurfaceStrokeGroups, ACircleTooLargeToLookAtDrawsTheGroupEveryTime) {
  Group g = sample();
  g.circles.insert(g.circles.end(), {120, 80, 100});  // 100 pixels across
  KeptPixels kept;
  for (int k = 0; k < 2; ++k) {
    EXPECT_TRUE(as_group(g, kept, 1) == line_by_line(g, 1));
    EXPECT_TRUE(kept.drawn);
    EXPECT_TRUE(kept.pixels.empty());
  }
}

TEST(QtSurfaceStrokeGroups, LinesHeldBackKeepTheScaleTheyWereGivenIn) {
  QImage held = blank(), at_once = blank();
  {
    QPainter painter(&held);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 120, 80), Qt::black);
    s.set_colour({255, 255, 255});
    scale(s);
    s.line(20, 20, 200, 140);
    scale(s, 2);  // a new scale before the line is painted
    s.line(20, 20, 200, 140);
  }
  {
    QPainter painter(&at_once);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 120, 80), Qt::black);
    s.set_colour({255, 255, 255});
    scale(s);
    s.line(20, 20, 200, 140);
    s.flush();
    scale(s, 2);
    s.line(20, 20, 200, 140);
  }
  EXPECT_TRUE(held == at_once);
  EXPECT_EQ(held.pixel(10, 70), 0xffffffffu);  // (20, 20) in the first scale
  EXPECT_EQ(held.pixel(20, 60), 0xffffffffu);  // (20, 20) in the second
}

}  // namespace
}  // namespace kov
