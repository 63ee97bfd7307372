// The Qt surface given numbers a drawing should never pass: every call
// returns at once for a coordinate, size, angle or scale that is not a
// number, infinite or huge, and draws nothing where nothing can be drawn
// (on a picture and on a PDF page that a reader takes without a
// complaint), or the part that can show.
#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "support/kept_pictures.h"
#include "support/picture_colours.h"
#include "support/poppler.h"
#include "support/test_support.h"
#include "ui/printer_access.h"
#include "ui/qt_drawing_surface.h"

namespace kov {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTurn = 2 * std::numbers::pi;

// The picture: 160 x 120 pixels, world = pixels (on the PDF page, mm).
constexpr int kW = 160, kH = 120;

// A group of strokes: one line (four numbers) or one circle (three); no
// extent when a number is not finite.
class OneStroke : public StrokeGroup {
 public:
  explicit OneStroke(const std::vector<double>& v) {
    for (const double x : v) v_.push_back(static_cast<float>(x));
  }
  std::optional<StrokeExtent> extent() const override {
    for (const float x : v_) {
      if (!std::isfinite(x)) return std::nullopt;
    }
    if (v_.size() == 3) return StrokeExtent{v_[0], v_[1], v_[0], v_[1], std::fabs(v_[2])};
    return StrokeExtent{std::min(v_[0], v_[2]), std::min(v_[1], v_[3]), std::max(v_[0], v_[2]),
                        std::max(v_[1], v_[3]), 0};
  }
  void visit(const std::function<void(const float*, std::size_t)>& lines,
             const std::function<void(float, float, float)>& circle) const override {
    if (v_.size() == 3) {
      circle(v_[0], v_[1], v_[2]);
    } else {
      lines(v_.data(), 1);
    }
  }

 private:
  std::vector<float> v_;
};

// A drawing call with arguments that draw in the picture; `draw` makes the
// call with the arguments given.
struct Call {
  const char* name;
  std::vector<double> args;
  std::function<void(ui::QtDrawingSurface&, const std::vector<double>&)> draw;
};

const std::vector<Call>& calls() {
  const Rgb fill{0, 0, 255};
  const auto strokes = [](ui::QtDrawingSurface& s, const std::vector<double>& a) {
    KeptPixels kept;
    s.strokes(OneStroke(a), kept);
  };
  static const std::vector<Call> all{
      {"set_scale", {0, 0, kW, kH},
       [](ui::QtDrawingSurface& s, const std::vector<double>& a) {
         s.set_scale(a[0], a[1], a[2], a[3]);
         s.line(20, 30, 140, 90);
         s.circle(80, 60, 30);
         s.text(40, 40, "梁截面");
       }},
      {"line", {20, 30, 140, 90}, [](ui::QtDrawingSurface& s, const auto& a) { s.line(a[0], a[1], a[2], a[3]); }},
      {"lines", {20, 30, 140, 90},
       [](ui::QtDrawingSurface& s, const auto& a) {
         const float ends[4] = {static_cast<float>(a[0]), static_cast<float>(a[1]), static_cast<float>(a[2]),
                                static_cast<float>(a[3])};
         s.lines(ends, 1);
       }},
      {"strokes, a line", {20, 30, 140, 90}, strokes},
      {"strokes, a circle", {80, 60, 20}, strokes},
      {"box", {20, 30, 140, 90}, [](ui::QtDrawingSurface& s, const auto& a) { s.box(a[0], a[1], a[2], a[3]); }},
      {"filled_box", {20, 30, 140, 90},
       [fill](ui::QtDrawingSurface& s, const auto& a) { s.filled_box(a[0], a[1], a[2], a[3], fill); }},
      {"circle", {80, 60, 30}, [](ui::QtDrawingSurface& s, const auto& a) { s.circle(a[0], a[1], a[2]); }},
      {"ellipse", {80, 60, 40, 25},
       [](ui::QtDrawingSurface& s, const auto& a) { s.ellipse(a[0], a[1], a[2], a[3]); }},
      {"filled_ellipse", {80, 60, 40, 25},
       [fill](ui::QtDrawingSurface& s, const auto& a) { s.filled_ellipse(a[0], a[1], a[2], a[3], fill); }},
      {"filled_circle", {80, 60, 30},
       [fill](ui::QtDrawingSurface& s, const auto& a) { s.filled_circle(a[0], a[1], a[2], fill); }},
      {"arc", {80, 60, 30, 0.5, 4},
       [](ui::QtDrawingSurface& s, const auto& a) { s.arc(a[0], a[1], a[2], a[3], a[4]); }},
      {"text", {40, 40}, [](ui::QtDrawingSurface& s, const auto& a) { s.text(a[0], a[1], "梁截面"); }},
  };
  return all;
}

const std::vector<double> kNotNumbers = {kNan, kInf, -kInf};
const std::vector<double> kHuge = {1e20, -1e20, 1e300, -1e300, DBL_MAX, -DBL_MAX, DBL_MIN / 1e10};

// The toolkit's warnings while one lives (a pen width or a font size it
// refuses, a number it cannot write).
class ToolkitWarnings {
 public:
  ToolkitWarnings() : previous_(qInstallMessageHandler(&ToolkitWarnings::keep)) { seen().clear(); }
  ~ToolkitWarnings() { qInstallMessageHandler(previous_); }
  ToolkitWarnings(const ToolkitWarnings&) = delete;
  ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;
  QString all() const { return seen().join(QStringLiteral("; ")); }

 private:
  static QStringList& seen() {
    static QStringList kept;
    return kept;
  }
  static void keep(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) seen().push_back(message);
  }
  QtMessageHandler previous_;
};

// Every case of every call: the call's arguments with one of them replaced
// by `value`.
void for_each_case(const std::vector<double>& values,
                   const std::function<void(const Call&, std::size_t, double, const std::vector<double>&)>& each) {
  for (const Call& call : calls()) {
    for (std::size_t i = 0; i < call.args.size(); ++i) {
      for (const double value : values) {
        std::vector<double> args = call.args;
        args[i] = value;
        each(call, i, value, args);
      }
    }
  }
}

// The picture after `draw`, on white, in black.
QImage picture(const std::function<void(ui::QtDrawingSurface&)>& draw) {
  QImage image(kW, kH, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    ui::QtDrawingSurface s(painter, QRectF(0, 0, kW, kH));
    s.set_scale(0, 0, kW, kH);
    s.set_colour(Rgb{0, 0, 0});
    s.set_font(FontSpec{"宋体", 12, false});
    draw(s);
    s.flush();
  }
  painter.end();
  return image;
}

int inked(const QImage& image) {
  return kW * kH - test::pixels_showing(image, image.rect(), Qt::white, Qt::white, 1.0);
}

// A PDF page as the program prints one (A4 landscape at its resolution),
// the picture's world laid out in mm from the page's corner, after `draw`;
// the page as poppler renders it at 254 dots per inch (10 pixels a mm), or
// nothing when poppler complains.
std::optional<QImage> pdf_page(const std::function<void(ui::QtDrawingSurface&)>& draw, const QString& name) {
  test::TempDir dir;
  const QString pdf = QString::fromStdString(dir.file("page.pdf"));
  {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    ui::use_printer_resolution(printer);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter(&printer);
    const double dots_per_mm = printer.resolution() / 25.4;
    ui::QtDrawingSurface s(painter, QRectF(0, 0, kW * dots_per_mm, kH * dots_per_mm));
    s.set_scale(0, 0, kW, kH);
    s.set_colour(Rgb{0, 0, 0});
    s.set_font(FontSpec{"宋体", 12, false});
    draw(s);
    s.flush();
  }
  QImage page;
  const ::testing::AssertionResult read = test::poppler_reads(pdf, 254, &page);
  EXPECT_TRUE(read) << name.toStdString();
  if (!read) return std::nullopt;
  test::keep_image(page, name);
  return page;
}

// With the arguments as given every call draws: the picture tells.  With
// one that is not a number or infinite, nothing; with one huge, the call
// returns.  On a PDF page all the cases of the first kind leave the page
// white, and those of the second a page that reads well.  The toolkit
// warns of nothing.
TEST(QtDrawingSurfaceNumbers, EveryCallReturnsAndDrawsNothingForNumbersThatAreNot) {
  const ToolkitWarnings warnings;
  for (const Call& call : calls()) {
    EXPECT_GT(inked(picture([&](ui::QtDrawingSurface& s) { call.draw(s, call.args); })), 20) << call.name;
  }
  for_each_case(kNotNumbers, [](const Call& call, std::size_t i, double value, const std::vector<double>& args) {
    const QImage image = picture([&](ui::QtDrawingSurface& s) { call.draw(s, args); });
    EXPECT_EQ(inked(image), 0) << call.name << ", argument " << i + 1 << " = " << value << ": "
                               << test::colours_in(image, image.rect());
  });
  for_each_case(kHuge, [](const Call& call, std::size_t, double, const std::vector<double>& args) {
    static_cast<void>(picture([&](ui::QtDrawingSurface& s) { call.draw(s, args); }));
  });
  EXPECT_TRUE(warnings.all().isEmpty()) << warnings.all().toStdString();

  if (!test::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  const auto every_case = [](const std::vector<double>& values) {
    return [&values](ui::QtDrawingSurface& s) {
      for_each_case(values, [&s](const Call& call, std::size_t, double, const std::vector<double>& args) {
        s.set_scale(0, 0, kW, kH);
        call.draw(s, args);
      });
    };
  };
  if (const std::optional<QImage> page = pdf_page(every_case(kNotNumbers), QStringLiteral("surface_not_numbers_pdf"))) {
    EXPECT_EQ(test::pixels_showing(*page, page->rect(), Qt::white, Qt::white, 1.0), page->width() * page->height())
        << test::colours_in(*page, page->rect());
  }
  static_cast<void>(pdf_page(every_case(kHuge), QStringLiteral("surface_huge_numbers_pdf")));
  EXPECT_TRUE(warnings.all().isEmpty()) << warnings.all().toStdString();
}

// A pen width or a text size out of all measure: the calls after it draw
// as well as they can, a text measures a finite size (a size that is no
// number or not above 0 is the least, and shows), and the toolkit is never
// handed a pen or a size it refuses.
TEST(QtDrawingSurfaceNumbers, PensAndTextSizesOutOfMeasure) {
  const ToolkitWarnings warnings;
  for (const int width : {INT_MIN, -1, 0, 32767, 32768, 1 << 20, INT_MAX}) {
    const QImage image = picture([&](ui::QtDrawingSurface& s) {
      s.set_pen_width(width);
      s.line(20, 60, 140, 60);
    });
    EXPECT_EQ(image.pixelColor(80, 60), QColor(Qt::black)) << "pen " << width;
  }
  for (const double size : {kNan, -kInf, 0.0, -5.0, kInf, 1e6, 1e300}) {
    double width = 0, height = 0;
    const QImage image = picture([&](ui::QtDrawingSurface& s) {
      s.set_font(FontSpec{"宋体", size, false});
      width = s.text_width("梁");
      height = s.text_height("梁");
      s.text(10, 10, "梁");
    });
    // Letters of 8192 pixels at the most: a character no wider, a line of
    // text about 1.2 times as high.
    EXPECT_TRUE(width > 0 && width <= 8192) << "size " << size << ": width " << width;
    EXPECT_TRUE(height > 0 && height <= 2 * 8192) << "size " << size << ": height " << height;
    if (!(size > 0)) {
      EXPECT_GT(inked(image), 0) << "size " << size;
    }
  }
  EXPECT_TRUE(warnings.all().isEmpty()) << warnings.all().toStdString();
}

// The mapping after a scale: extents of 0 count as one world unit, huge
// and tiny extents and a far origin map as far as the numbers reach, and a
// scale with a part that is not a finite number maps nothing (texts
// measure 0) until the next.
TEST(QtDrawingSurfaceNumbers, ScalesMapAsFarAsTheirNumbersReach) {
  struct Case {
    const char* what;
    double left, top, width, height;
    double x1, y1, x2, y2;  // a world line meant to lie along the picture's middle row
  };
  const Case mapped[] = {
      {"extents of 0", 0, 0, 0, 0, 0, 0.5, 1, 0.5},
      {"huge extents", 0, 0, 1e300, 1e300, 0, 0.5e300, 1e300, 0.5e300},
      {"tiny extents, the line's ends 10^302 pixels out", 0, 0, 1e-300, 1e-300, -1, 0.5e-300, 1, 0.5e-300},
      {"a far origin, y up", -1e300, 1e300, 2e300, -2e300, -1e300, 0, 1e300, 0},
  };
  for (const Case& c : mapped) {
    double width = 0;
    const QImage image = picture([&](ui::QtDrawingSurface& s) {
      s.set_scale(c.left, c.top, c.width, c.height);
      s.line(c.x1, c.y1, c.x2, c.y2);
      width = s.text_width("梁");
    });
    for (const int x : {0, 80, kW - 1}) EXPECT_EQ(image.pixelColor(x, kH / 2), QColor(Qt::black)) << c.what << ", x " << x;
    EXPECT_EQ(inked(image), kW) << c.what;
    EXPECT_TRUE(std::isfinite(width) && width > 0) << c.what << ": " << width;
  }
  for (std::size_t i = 0; i < 4; ++i) {
    for (const double value : kNotNumbers) {
      double scale[4] = {0, 0, kW, kH};
      scale[i] = value;
      double width = -1, height = -1;
      const QImage image = picture([&](ui::QtDrawingSurface& s) {
        s.set_scale(scale[0], scale[1], scale[2], scale[3]);
        s.line(0, 60, kW, 60);
        width = s.text_width("梁");
        height = s.text_height("梁");
        s.set_scale(0, 0, kW, kH);  // and back
        s.line(80, 0, 80, kH);
      });
      const std::string what = "part " + std::to_string(i + 1) + " = " + std::to_string(value);
      EXPECT_EQ(width, 0.0) << what;
      EXPECT_EQ(height, 0.0) << what;
      EXPECT_EQ(image.pixelColor(20, 60), QColor(Qt::white)) << what;
      EXPECT_EQ(image.pixelColor(80, 20), QColor(Qt::black)) << what;
    }
  }
}

// Shapes whose numbers reach out of all bounds show the part that can: a
// disc of radius 10^300 about the picture (all of it), a line and a box's
// edge from -DBL_MAX to DBL_MAX (the distance between their ends is no
// number), and arcs whose angles come into range by remainders: from 0 to
// -10^20 is from 0 round to 4.387 (-10^20 mod 2 pi = -1.896), and from
// 10^20 (1.896 round) to -10^20 is from 1.896 round to 4.387; on a picture
// and on a PDF page.
TEST(QtDrawingSurfaceNumbers, ShapesOutOfAllBoundsShowWhatCanShow) {
  const QColor black(0, 0, 0), blue(0, 0, 255);
  const auto draw = [](ui::QtDrawingSurface& s) {
    s.filled_circle(80, 60, 1e300, Rgb{0, 0, 255});
    s.line(-DBL_MAX, 100, DBL_MAX, 100);
    s.box(-DBL_MAX, 10, DBL_MAX, DBL_MAX);
    s.arc(100, 60, 20, 0, -1e20);
    s.arc(145, 60, 12, 1e20, -1e20);
  };
  // The point at angle a of an arc (the picture's y points down).
  const auto on = [](double cx, double r, double a) { return QPointF(cx + r * std::cos(a), 60 - r * std::sin(a)); };
  struct Spot {
    std::string what;
    QPointF at;
    QColor colour;
  };
  const Spot spots[] = {
      {"the disc, top left", {3, 3}, blue},
      {"the disc, bottom right", {kW - 3, kH - 3}, blue},
      {"the line", {80, 100}, black},
      {"the line, far left", {1, 100}, black},
      {"the box's edge", {80, 10}, black},
      {"inside the box", {80, 20}, blue},
      {"the first arc at 3 rad", on(100, 20, 3), black},
      {"the first arc at 4.2 rad", on(100, 20, 4.2), black},
      {"no first arc at 5.5 rad", on(100, 20, 5.5), blue},
      {"the second arc at 2 rad", on(145, 12, 2), black},
      {"the second arc at 4.2 rad", on(145, 12, 4.2), black},
      {"no second arc at 0.5 rad", on(145, 12, 0.5), blue},
  };
  const QImage image = picture(draw);
  test::keep_image(image, QStringLiteral("surface_out_of_bounds"));
  for (const Spot& spot : spots) {
    const QRect area = test::around(spot.at, spot.colour == blue ? 2 : 1);
    const int showing = test::pixels_showing(image, area, spot.colour, blue);
    if (spot.colour == blue) {
      EXPECT_EQ(showing, area.width() * area.height()) << spot.what << ": " << test::colours_in(image, area);
    } else {
      EXPECT_GE(showing, 1) << spot.what << ": " << test::colours_in(image, area);
    }
  }

  if (!test::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  const std::optional<QImage> page = pdf_page(draw, QStringLiteral("surface_out_of_bounds_pdf"));
  if (!page) return;
  for (const Spot& spot : spots) {
    // (A line of one dot, 1/1440 inch, covers part of a pixel of 0.1 mm.)
    const QRect area = test::around(spot.at * 10, spot.colour == blue ? 0 : 10);
    EXPECT_GE(test::pixels_showing(*page, area, spot.colour, blue, 0.25), 1)
        << "PDF page, " << spot.what << ": " << test::colours_in(*page, area);
  }
}

}  // namespace
}  // namespace kov
