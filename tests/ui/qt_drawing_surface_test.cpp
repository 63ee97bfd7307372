#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPixmap>
#include <QPrinter>
#include <functional>
#include <numbers>
#include <vector>

#include "support/kept_pictures.h"
#include "support/picture_colours.h"
#include "support/poppler.h"
#include "support/test_support.h"
#include "ui/printer_access.h"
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

// On a smoothing painter (as the sketch boxes paint) a line of a one-pixel
// pen is still one pixel wide in its own colour, wherever it falls between
// pixel rows: horizontal, vertical, slanting and as a box's edges; a circle
// of a one-pixel pen is a ring of its colour, nothing part way; the painter
// smooths again afterwards.
TEST(QtDrawingSurface, OnePixelLinesAreCrispOnASmoothingPainter) {
  struct Case {
    const char* what;
    QPointF a, b;
  };
  // Image 200 x 200, world = pixels; each line lies in its own strip.
  std::vector<Case> lines;
  const double offsets[] = {0.0, 0.25, 0.5, 0.75};
  for (int i = 0; i < 4; ++i) {
    const double o = offsets[i];
    lines.push_back({"horizontal", QPointF(10, 10 + 8 * i + o), QPointF(90, 10 + 8 * i + o)});
    lines.push_back({"vertical", QPointF(110 + 8 * i + o, 10), QPointF(110 + 8 * i + o, 90)});
    lines.push_back({"slope one third", QPointF(10, 110 + 8 * i + o), QPointF(90, 136.7 + 8 * i + o)});
    lines.push_back({"slope one", QPointF(110 + 10 * i + o, 110), QPointF(170 + 10 * i + o, 170)});
  }
  QImage image(200, 200, QImage::Format_RGB32);
  image.fill(Qt::black);
  bool smoothing_after = false;
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 200, 200), Qt::black);
    s.set_colour(Rgb{255, 0, 0});
    for (const Case& c : lines) s.line(c.a.x(), c.a.y(), c.b.x(), c.b.y());
    s.set_colour(Rgb{0, 255, 255});
    s.box(20.25, 170.5, 60.75, 195.25);
    s.set_colour(Rgb{255, 255, 0});
    s.circle(80.3, 182.3, 12);
    s.flush();
    smoothing_after = painter.testRenderHint(QPainter::Antialiasing);
  }
  std::vector<test::ThinLine> expected;
  for (const Case& c : lines) {
    expected.push_back({std::string(c.what) + " from " + std::to_string(c.a.x()) + "," + std::to_string(c.a.y()), c.a,
                        c.b, Qt::red, 0.1, 0.9});
  }
  const QColor cyan(0, 255, 255);
  expected.push_back({"box, upper edge", QPointF(20.25, 170.5), QPointF(60.75, 170.5), cyan});
  expected.push_back({"box, left edge", QPointF(20.25, 170.5), QPointF(20.25, 195.25), cyan});
  expected.push_back({"box, lower edge", QPointF(20.25, 195.25), QPointF(60.75, 195.25), cyan});
  expected.push_back({"box, right edge", QPointF(60.75, 170.5), QPointF(60.75, 195.25), cyan});
  test::keep_image(image, QStringLiteral("surface_thin_lines_smoothing"));
  test::expect_crisp_lines(image, expected, Qt::black);
  // The circle: about 2 pi r = 75 pixels of yellow, none part way to black.
  const QColor yellow(255, 255, 0);
  const QRect circle = test::around(QPointF(80.3, 182.3), 14);
  EXPECT_GT(test::pixels_showing(image, circle, yellow, Qt::black, 1.0), 60) << test::colours_in(image, circle);
  EXPECT_EQ(test::pixels_showing(image, circle, yellow, Qt::black, 0.1),
            test::pixels_showing(image, circle, yellow, Qt::black, 1.0))
      << test::colours_in(image, circle);
  EXPECT_TRUE(smoothing_after);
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

// Lines the surface holds back reach the picture when the owner flushes
// before it ends the painter (the destructor alone would come too late).
TEST(QtDrawingSurface, HeldLinesArePaintedByAFlushBeforeThePainterEnds) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 100));
  s.set_colour(Rgb{255, 0, 0});
  s.line(10, 50, 90, 50);
  s.flush();
  painter.end();
  EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 0, 0));
}

// A target that fails (its painter ends, as a failed printer job's does):
// the drawing asks, stops, and the owner of the painter gives the job up;
// the lines left held back are dropped without a word, and so are lines
// drawn after that.  Lines drawn after the surface saw the painter ended
// (the job not yet given up) could never have been painted and are dropped
// quietly too.  A job given up while its painter is still active (a drawing
// that failed midway) paints none of the lines it held.
TEST(QtDrawingSurface, HeldLinesOfAFailedTargetAreGivenUpQuietly) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 100));
    s.line(10, 50, 90, 50);
    painter.end();
    ASSERT_TRUE(s.failed());
    s.abandon();
    s.line(10, 60, 90, 60);
  }
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 100));
    painter.end();
    s.set_colour(Rgb{255, 0, 0});
    s.line(10, 50, 90, 50);
    s.set_colour(Rgb{0, 0, 255});
    s.line(10, 60, 90, 60);
  }
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 100));
    s.line(10, 70, 90, 70);
    EXPECT_FALSE(s.failed());
    s.abandon();
    painter.end();
  }
  EXPECT_EQ(image.pixelColor(50, 50), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(50, 60), QColor(255, 255, 255));
  EXPECT_EQ(image.pixelColor(50, 70), QColor(255, 255, 255));
}

// The owner ends the painter while the surface still holds lines and has
// not given the job up (how a sketch once lost its last lines): a debug
// build stops there, whether the lines are given up by the surface's end or
// by a later flush, and whether or not someone asked failed() in between
// (a question changes nothing).  (A release build reports it on the
// standard error stream.)
TEST(QtDrawingSurfaceDeathTest, LinesHeldWhenThePainterEndsAreNotLostQuietly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto lose_lines = [](bool flush_after_end, bool asked) {
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 100));
    s.line(10, 50, 90, 50);
    painter.end();
    if (asked) static_cast<void>(s.failed());
    if (flush_after_end) s.flush();
  };
  for (const bool asked : {false, true}) {
    EXPECT_DEBUG_DEATH(lose_lines(false, asked), "the painter ended before the surface painted the lines it held");
    EXPECT_DEBUG_DEATH(lose_lines(true, asked), "the painter ended before the surface painted the lines it held");
  }
}

// Lines drawn one after another keep the pen they were drawn with, whatever
// is set after them: sequences of two and three colours, with pen-width and
// dash changes between them, on an image (lines set pixel by pixel), on an
// antialiased image and on a pixmap (both through the toolkit's painter).
struct Pen {
  Rgb colour;
  int width = 1;
  bool dotted = false;
};

struct PenSequence {
  const char* name;
  std::vector<Pen> pens;
};

struct PaintTarget {
  const char* name;
  double cover;  // coverage a pixel of a line must show (antialiased: less)
  std::function<QImage(const std::function<void(QPainter&)>&)> paint;
};

constexpr int kSide = 120;
const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kGrey{128, 128, 128};

QImage on_image(const std::function<void(QPainter&)>& draw, bool antialiased) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, antialiased);
  draw(painter);
  painter.end();
  return image;
}

QImage on_pixmap(const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::black);
  QPainter painter(&pixmap);
  draw(painter);
  painter.end();
  return pixmap.toImage();
}

const std::vector<PaintTarget>& paint_targets() {
  static const std::vector<PaintTarget> targets{
      {"image", 1.0, [](const auto& draw) { return on_image(draw, false); }},
      {"antialiased image", test::kAntialiasedCover, [](const auto& draw) { return on_image(draw, true); }},
      {"pixmap", 1.0, [](const auto& draw) { return on_pixmap(draw); }},
  };
  return targets;
}

// Row of pen i: each pen draws a horizontal line and a short tick below it,
// as a stroke-font label draws many short lines.
double row_of(std::size_t i) { return 10.5 + 14.0 * static_cast<double>(i); }

QColor qcolour(Rgb c) { return QColor(c.r, c.g, c.b); }

TEST(QtDrawingSurface, LinesKeepThePenTheyWereDrawnWith) {
  const std::vector<PenSequence> sequences{
      {"two colours", {{kRed}, {kGreen}}},
      {"three colours and back", {{kRed}, {kGreen}, {kBlue}, {kRed}}},
      {"white labels between red envelopes", {{kRed}, {kWhite}, {kRed}, {kWhite}}},
      {"a width change between colours", {{kGreen, 3}, {kRed, 1}, {kWhite, 1}, {kGrey, 2}}},
      {"a width change within a colour", {{kRed, 1}, {kRed, 3}, {kGreen, 3}, {kGreen, 1}}},
      {"a dash change between colours", {{kRed, 1, true}, {kGreen, 1}, {kBlue, 1, true}, {kWhite, 1}}},
      {"a dash change within a colour", {{kWhite, 1}, {kWhite, 1, true}, {kRed, 1, true}, {kRed, 1}}},
  };
  for (const PaintTarget& target : paint_targets()) {
    for (const PenSequence& seq : sequences) {
      SCOPED_TRACE(std::string(target.name) + ", " + seq.name);
      const QImage image = target.paint([&](QPainter& painter) {
        ui::QtDrawingSurface s(painter, QRectF(0, 0, kSide, kSide), Qt::black);
        for (std::size_t i = 0; i < seq.pens.size(); ++i) {
          const Pen& pen = seq.pens[i];
          s.set_colour(pen.colour);
          s.set_pen_width(pen.width);
          s.set_dotted(pen.dotted);
          const double y = row_of(i);
          s.line(10.5, y, 100.5, y);
          s.line(50.5, y + 2, 50.5, y + 5);
        }
        s.set_colour(kBlue);  // a last change with lines still queued
        s.set_pen_width(1);
        s.set_dotted(false);
      });
      for (std::size_t i = 0; i < seq.pens.size(); ++i) {
        const QColor want = qcolour(seq.pens[i].colour);
        const QRect row(12, static_cast<int>(row_of(i)) - 2, 86, 5);
        EXPECT_GT(test::pixels_showing(image, row, want, Qt::black, target.cover), 10)
            << "line " << i + 1 << ": " << test::colours_in(image, row);
        // No other pen's colour reaches the row.
        for (const Pen& other : seq.pens) {
          if (other.colour == seq.pens[i].colour) continue;
          EXPECT_EQ(test::pixels_showing(image, row, qcolour(other.colour), Qt::black, 1.0), 0)
              << "line " << i + 1 << " shows " << qcolour(other.colour).name().toStdString();
        }
        const int x = 30;
        int thick = 0;
        for (int y = row.top() - 1; y <= row.bottom() + 1; ++y) {
          thick += test::shows(image.pixel(x, y), want, Qt::black, target.cover) ? 1 : 0;
        }
        if (seq.pens[i].width >= 3 && !seq.pens[i].dotted) {
          EXPECT_GE(thick, 3) << "line " << i + 1 << " is " << thick << " pixels thick";
        }
        if (seq.pens[i].width == 1) {
          EXPECT_LE(thick, 2) << "line " << i + 1 << " is " << thick << " pixels thick";
        }
      }
    }
  }
}

// Dotted lines leave gaps, solid ones none, on every target.
TEST(QtDrawingSurface, DottedLinesKeepTheirGaps) {
  for (const PaintTarget& target : paint_targets()) {
    SCOPED_TRACE(target.name);
    const QImage image = target.paint([](QPainter& painter) {
      ui::QtDrawingSurface s(painter, QRectF(0, 0, kSide, kSide), Qt::black);
      s.set_colour(kWhite);
      s.line(10, 10.5, 100, 10.5);
      s.set_dotted(true);
      s.line(10, 30.5, 100, 30.5);
      s.set_dotted(false);
      s.line(10, 50.5, 100, 50.5);
    });
    for (int y : {10, 30, 50}) {
      int lit = 0;
      for (int x = 20; x < 90; ++x) {
        bool on = false;
        for (int dy = 0; dy <= 1; ++dy) on = on || qGray(image.pixel(x, y + dy)) > 200;
        lit += on ? 1 : 0;
      }
      if (y == 30) {
        EXPECT_GT(lit, 10);
        EXPECT_LT(lit, 55);
      } else {
        EXPECT_EQ(lit, 70) << "row " << y;
      }
    }
  }
}

// Erasing the area paints what was drawn before it first: what lies outside
// the area stays, as if every line had been painted at once.
TEST(QtDrawingSurface, ClearErasesOnlyItsArea) {
  QImage image(100, 100, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 100, 50), Qt::black);
    s.set_colour(kRed);
    s.line(10, 20, 10, 80);  // half in the area, half below it
    s.clear();
    s.set_colour(kGreen);
    s.line(50, 20, 50, 80);
  }
  EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(10, 70), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(50, 30), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(50, 70), QColor(0, 255, 0));
}

// A drawing enlarged a trillion times (one picture pixel is 10^-12 world
// units), so that every shape's world coordinates land 10^12 pixels off the
// picture: what reaches into view shows as it lies, cut before the painter
// (the PDF writer cannot write such numbers, the raster painter cannot fill
// them), and what lies wholly beyond is left out.
//   - a filled red circle about a centre 10^12 pixels to the left, its rim
//     passing upright through x = 60;
//   - a blue arc about a centre 10^12 pixels to the right, its leftmost
//     part passing upright through x = 150;
//   - a green box reaching 10^12 pixels up and to both sides, its lower
//     edge along y = 30;
//   - a black line from 10^12 pixels left to 10^12 right along y = 90;
//   - a circle around the whole picture and a text far off: nothing.
// On a picture and on a PDF page (read by poppler without a complaint).
void draw_far(ui::QtDrawingSurface& s, double px) {
  // World = pixels x 10^-12, the picture 200 x 100 pixels.
  s.set_scale(0, 0, 200 * px, 100 * px);
  s.set_colour(kRed);
  s.filled_circle(-1, 50 * px, 1 + 60 * px, kRed);
  s.set_colour(kBlue);
  s.arc(1 + 150 * px, 50 * px, 1, std::numbers::pi - 0.1, std::numbers::pi + 0.1);
  s.set_colour(kGreen);
  s.box(-2, -1, 2, 30 * px);
  s.set_colour(Rgb{0, 0, 0});
  s.line(-1, 90 * px, 1, 90 * px);
  s.circle(100 * px, 50 * px, 1);
  s.set_font(FontSpec{"宋体", 12, false});
  s.text(1, 1, "远处的字");
}

TEST(QtDrawingSurface, ShapesFarOffThePictureAreCutBeforeThePainter) {
  constexpr double px = 1e-12;
  const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 255, 0), black(0, 0, 0), white(255, 255, 255);
  struct Spot {
    const char* what;
    int x, y;
    QColor colour;
  };
  const Spot spots[] = {
      {"inside the circle", 30, 15, red},     {"inside the circle, low", 30, 70, red},
      {"the circle's rim", 60, 60, red},      {"right of the rim", 63, 60, white},
      {"the arc", 150, 60, blue},             {"the arc, high", 150, 40, blue},
      {"left of the arc", 147, 60, white},    {"right of the arc", 153, 60, white},
      {"the box's lower edge", 100, 30, green}, {"inside the box", 100, 15, white},
      {"the line", 100, 90, black},           {"clear picture", 100, 60, white},
      {"clear, bottom right", 195, 97, white},
  };
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 200, 100));
    draw_far(s, px);
    s.flush();
  }
  test::keep_image(image, QStringLiteral("surface_far_shapes"));
  for (const Spot& spot : spots) {
    EXPECT_EQ(image.pixelColor(spot.x, spot.y).name(), spot.colour.name()) << spot.what;
  }

  if (!test::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  test::TempDir dir;
  const QString pdf = QString::fromStdString(dir.file("far.pdf"));
  {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setResolution(ui::kPdfDotsPerInch);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(&printer);
    // The picture's 200 x 100 pixels become 200 x 100 mm of the page.
    const double dots_per_mm = ui::kPdfDotsPerInch / 25.4;
    ui::QtDrawingSurface s(painter, QRectF(0, 0, 200 * dots_per_mm, 100 * dots_per_mm));
    draw_far(s, px);
    s.flush();
  }
  QImage page;
  ASSERT_TRUE(test::poppler_reads(pdf, 254, &page));  // 10 page pixels a millimetre
  test::keep_image(page, QStringLiteral("surface_far_shapes_pdf"));
  for (const Spot& spot : spots) {
    const QRect area = test::around(QPointF(spot.x * 10 + 5, spot.y * 10 + 5), spot.colour == white ? 0 : 6);
    EXPECT_GE(test::pixels_showing(page, area, spot.colour, white, 0.5), 1)
        << "PDF page, " << spot.what << ": " << test::colours_in(page, area);
  }
}

}  // namespace
}  // namespace kov
