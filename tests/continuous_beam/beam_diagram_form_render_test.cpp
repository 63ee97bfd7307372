// The continuous-beam sheet painted through the Qt surface onto a canvas
// the size of an editor's drawing area, in each diagram mode: red frames,
// the thick green axis, grey width blocks, white stroke-font numbers and
// the Chinese titles all reach the pixels.  With KOV_SCREENSHOT_DIR set the
// images are written there (beam_diagram_<mode>.png) for a look.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "beam_fixture.h"
#include "continuous_beam/beam_window_drawing.h"
#include "support/window_texts.h"
#include "ui/qt_drawing_surface.h"

namespace kov::continuous_beam {
namespace {

int pixels_of(const QImage& image, QColor colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return n;
}

// Level 8 m spans with a 400 wide support between them, then an arch with a
// crown hinge; loads of every family; strength design and crack check on.
ContinuousBeamModel sample_beam() {
  ContinuousBeamModel m = test::beam({8, 8, 10});
  m.span(3).Arc_f = 2;
  m.span(3).Arc_Hinge = 1;
  m.joint(2).Support_Width = 400;
  m.joint(3).TF_Coef = 0.85f;
  m.joint(4).Support_Type = kFixed;
  m.global.Check2 = true;
  test::load(m, LoadFamily::Dead, 1, {2, 0, 0, 10, 10, 0});
  test::load(m, LoadFamily::Live, 2, {1, 0.5f, 0, 25, 0, 0});
  test::load(m, LoadFamily::Ren, 3, {2, 0, 0, -5, -5, 1});
  return m;
}

TEST(BeamDiagramRender, EachModeReachesThePixels) {
  for (const char* mode : {"structure", "Load", "All_Figles"}) {
    SCOPED_TRACE(mode);
    ContinuousBeamModel m = sample_beam();
    m.Fig_Mode = mode;
    QImage image(1200, 800, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dots per inch: 15 twips per pixel
    image.setDotsPerMeterY(3780);
    image.fill(Qt::darkBlue);
    {
      QPainter painter(&image);
      ui::QtDrawingSurface s(painter, QRectF(0, 0, 1200, 800), Qt::black);
      const double twips = 1440.0 / image.logicalDpiX();
      ASSERT_TRUE(draw_all(m, s, static_cast<float>(1200 * twips), static_cast<float>(800 * twips)));
    }
    kov::test::keep_image(image, QString("beam_diagram_%1").arg(mode));
    EXPECT_EQ(pixels_of(image, QColor(0, 0, 128)), 0);  // cleared to black
    EXPECT_GT(pixels_of(image, QColor(255, 0, 0)), 500);    // frames, chords, dimensions
    EXPECT_GT(pixels_of(image, QColor(0, 255, 0)), 100);    // axes, arcs, supports
    EXPECT_GT(pixels_of(image, QColor(255, 255, 255)), 200);  // numbers and titles
    // The width block stays between the level spans.
    EXPECT_GT(pixels_of(image, QColor(128, 128, 128)), 20);
    EXPECT_EQ(m.joint(2).Support_Width, 400.0f);
    EXPECT_EQ(m.joint(3).Support_Width, 0.0f);
  }
}

}  // namespace
}  // namespace kov::continuous_beam
