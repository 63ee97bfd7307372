#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/qt_drawing_surface.h"

namespace kov {
namespace {

TEST(QtDrawingSurface, MapsWorldCoordinatesWithYUp) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 200, 100));
    // World: x 0..20 across, y from 10 at the top down to 0 (y up).
    s.set_scale(0, 10, 20, -10);
    s.set_palette_colour(12);
    s.filled_box(0, 0, 10, 5, palette_colour(12));  // lower-left quarter
    EXPECT_EQ(s.to_device(20, 0), QPointF(200, 100));
    EXPECT_EQ(s.to_device(0, 10), QPointF(0, 0));
    s.set_font(FontSpec{"宋体", 12, false});
    EXPECT_GT(s.text_width("梁截面"), 0.0);
    EXPECT_GT(s.text_height("梁"), 0.0);
  }
  EXPECT_EQ(image.pixelColor(50, 75), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(150, 25), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(50, 25), QColor(255, 255, 255));
}

TEST(QtDrawingSurface, PenWidthIsInDevicePixelsAtAnyScale) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 100));
    s.set_scale(0, 0, 1000, 1000);  // 10 world units per pixel
    s.set_pen_width(1);
    s.set_palette_colour(0);
    s.line(0, 500, 1000, 500);  // horizontal line at pixel row 50
  }
  EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(50, 53), QColor(255, 255, 255));
}


TEST(QtDrawingSurface, FilledCircleAndHeightReadBacks) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.setDotsPerMeterY(3780);  // 96 dots per inch: 15 twips per pixel
  image.setDotsPerMeterX(3780);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 200, 100));
    s.set_scale(0, 10, 20, -10);
    EXPECT_NEAR(s.outer_height_twips(), 100 * 1440.0 / image.logicalDpiY(), 1e-9);
    EXPECT_EQ(s.scale_height(), -10.0);
    s.set_palette_colour(10);
    s.filled_circle(5, 5, 2, palette_colour(0));  // 20 pixels across, centre (50, 50)
  }
  EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(50, 30), QColor(0, 255, 0));  // the outline, green
  EXPECT_EQ(image.pixelColor(50, 20), QColor(255, 255, 255));
}

// A printer reports its whole page, not its drawing area; a painter that
// has ended leaves the surface failed.
TEST(QtDrawingSurface, ReportedHeightAndFailure) {
  QImage image(200, 100, QImage::Format_RGB32);
  image.setDotsPerMeterY(3780);
  QPainter painter(&image);
  ui::QtDrawingSurface s(painter, QRectF(0, 0, 200, 100));
  EXPECT_NEAR(s.outer_height_twips(), 1500, 1e-9);
  s.set_outer_height_twips(16838);
  EXPECT_EQ(s.outer_height_twips(), 16838);
  EXPECT_FALSE(s.failed());
  painter.end();
  EXPECT_TRUE(s.failed());
}

}  // namespace
}  // namespace kov
