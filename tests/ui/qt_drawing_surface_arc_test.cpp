// Arcs on the Qt surface where they cross the edge of its reach (drawn as
// chords of their part within it) and where they lie wholly within (drawn
// by the painter): a window shows the same curve either way, for arcs of
// less than a turn, arcs whose end falls short of their start, and arcs of
// a turn or more, which are the whole circle as circle() draws it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <numbers>
#include <string>
#include <vector>

#include "support/kept_pictures.h"
#include "ui/qt_drawing_surface.h"

namespace kov {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kWindow = 120;  // pixels; world = the window's pixels

// A circle of radius 200 whose rim passes through the window, and where
// the window lies in a picture large enough that the circle lies wholly
// within the surface's reach (the reach of the window alone ends 120
// pixels beyond it, across the circle).
struct Geometry {
  const char* name;
  QPointF centre;        // world
  QPointF large_window;  // the window's corner in the large picture
  double across;         // the angle at which the rim crosses the window
};
constexpr double kRadius = 200;
constexpr int kLargeSide = 1000;
const Geometry kLeft{"centre to the left", {-150, 60}, {500, 440}, 0};
const Geometry kBelow{"centre below", {60, 270}, {440, 300}, kPi / 2};

enum class Shape { Arc, Circle };

// The window after an arc from `start` to `end` (or the circle), drawn on
// a picture the size of the window (across the reach) or in the large one
// (within it).
QImage window(const Geometry& g, bool large, Shape shape, double start = 0, double end = 0) {
  const int side = large ? kLargeSide : kWindow;
  const QPointF corner = large ? g.large_window : QPointF(0, 0);
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    ui::QtDrawingSurface s(painter, QRectF(corner, QSizeF(kWindow, kWindow)));
    s.set_scale(0, 0, kWindow, kWindow);
    s.set_colour(Rgb{0, 0, 0});
    if (shape == Shape::Arc) {
      s.arc(g.centre.x(), g.centre.y(), kRadius, start, end);
    } else {
      s.circle(g.centre.x(), g.centre.y(), kRadius);
    }
    s.flush();
  }
  painter.end();
  return image.copy(QRect(corner.toPoint(), QSize(kWindow, kWindow)));
}

std::vector<QPoint> ink(const QImage& image) {
  std::vector<QPoint> out;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) out.emplace_back(x, y);
    }
  }
  return out;
}

// The ink of `a` not within a pixel (either way, and across) of ink of `b`.
int unmatched(const QImage& a, const QImage& b) {
  int n = 0;
  for (const QPoint& p : ink(a)) {
    bool near = false;
    for (int dy = -1; dy <= 1 && !near; ++dy) {
      for (int dx = -1; dx <= 1 && !near; ++dx) {
        const QPoint q = p + QPoint(dx, dy);
        near = b.rect().contains(q) && qGray(b.pixel(q)) < 128;
      }
    }
    n += near ? 0 : 1;
  }
  return n;
}

// Side by side for a person to look at: across, within.
void keep_pair(const QImage& across, const QImage& within, const std::string& name) {
  QImage both(2 * kWindow + 4, kWindow, QImage::Format_RGB32);
  both.fill(Qt::gray);
  QPainter p(&both);
  p.drawImage(0, 0, across);
  p.drawImage(kWindow + 4, 0, within);
  p.end();
  test::keep_image(both, QString::fromStdString(name));
}

struct Span {
  const char* what;
  double start, end;  // from the angle where the rim crosses the window
};

TEST(QtDrawingSurfaceArc, AnArcShowsTheSameAcrossTheReachAsWithinIt) {
  const Span spans[] = {
      {"less than a turn, ending in the window", -2, 0.1},
      {"an end short of the start, the gap in the window", 0.15, -0.15},
      {"a turn and 4 rad, from the window", 0, 2 * kPi + 4},
      {"a turn and a half, from the window", 0, 3 * kPi},
      {"two turns, from just past the window", 0.4, 4 * kPi + 0.4},
      {"a whole turn", -1, 2 * kPi - 1},
      {"a turn and a little, from below the window", -0.2, 2 * kPi},
  };
  int kept = 0;
  for (const Geometry& g : {kLeft, kBelow}) {
    for (const Span& span : spans) {
      const std::string what = std::string(g.name) + ", " + span.what;
      const double start = g.across + span.start, end = g.across + span.end;
      const QImage across = window(g, false, Shape::Arc, start, end);
      const QImage within = window(g, true, Shape::Arc, start, end);
      keep_pair(across, within, "surface_arc_" + std::to_string(++kept));
      EXPECT_GT(ink(within).size(), 20u) << what;
      EXPECT_EQ(unmatched(within, across), 0) << what << ": " << ink(within).size() << " pixels within, "
                                              << ink(across).size() << " across";
      EXPECT_EQ(unmatched(across, within), 0) << what;
      if (span.end - span.start >= 2 * kPi) {
        EXPECT_TRUE(across == window(g, false, Shape::Circle)) << what << ": not the circle, across";
        EXPECT_TRUE(within == window(g, true, Shape::Circle)) << what << ": not the circle, within";
      }
    }
  }
}

}  // namespace
}  // namespace kov
