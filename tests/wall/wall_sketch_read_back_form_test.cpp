// The basement wall's structure sketch read back by the OCR engine at the
// window's opening size: every number of every label (the storeys' number,
// height, wall thickness, grades, the soil layer's values, the surcharge)
// comes back as drawn.  A storey of 2.5 m with a civil-defence load gets
// its six lines in text about half the normal size, digits some 6 px tall,
// where the interface face's slashed zero filled in and read as an 8
// ("400mm" as "408mm", "C30" as "C38", "2.50m" as "2.58m").
//
// The engine reads the window's canvas as it shows the sketch: each label
// with a number is cut out at its ink box (support/picture_labels.h),
// turned dark on light and enlarged kZoom times without smoothing (the
// engine reads no text a few pixels tall as it is), and the labels are laid
// one under the other and read in one pass.  The engine reads no Chinese
// (it takes a character for stray letters and digits: "地下第  1 层" came
// back as "hhrRe IE"), so only the pixels of a label's other characters are
// cut out: where the sketch, painted once more with the Chinese characters
// of its texts left out (the others at their places), has ink.  The engine
// is told which characters those are; at 6 px a digit enlarged 4 times
// came back as a letter ("310" as "JL0") where 3 times read it right.  A
// unit's power ("^2") is not a value and is left out of the comparison.
//
// With KOV_SCREENSHOT_DIR set, the canvas and the sheet the engine reads
// are kept (<case>.png, <case>_ocr.png).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

#include "support/kept_pictures.h"
#include "support/ocr_reader.h"
#include "support/picture_labels.h"
#include "support/ui_test_context.h"
#include "support/wall_sketch_picture.h"
#include "ui/drawing_canvas.h"
#include "ui/qt_drawing_surface.h"
#include "wall/Wall_form.h"

namespace kov::wall {
namespace {

constexpr int kZoom = 3;  // the sheet is read enlarged 3 times
constexpr int kPad = 6;   // canvas pixels of light round each label on the sheet

// The values of `text`, in order, a unit's power left out: "fy =
// 310N/mm^2" holds 310.
QStringList numbers_in(const QString& text) {
  static const QRegularExpression number(QStringLiteral("(?<![0-9.^])[0-9]+(\\.[0-9]+)?"));
  QStringList found;
  for (auto it = number.globalMatch(text); it.hasNext();) found << it.next().captured();
  return found;
}

// Whether `wanted` comes back in `read` in its order, other numbers between
// them allowed (a power read as a digit: "m^3" as "m43").
bool read_in_order(const QStringList& wanted, const QStringList& read) {
  auto at = read.begin();
  for (const QString& n : wanted) {
    at = std::find(at, read.end(), n);
    if (at == read.end()) return false;
    ++at;
  }
  return true;
}

// The surface the window draws on, drawing the characters of each text
// below U+0080 (Latin letters, digits, signs) at their places in the whole
// text and leaving its Chinese characters out, everything in white on black.
class LatinCharacters : public ui::QtDrawingSurface {
 public:
  LatinCharacters(QPainter& painter, const QRectF& area) : QtDrawingSurface(painter, area, Qt::black) {}
  void set_colour(Rgb) override { QtDrawingSurface::set_colour(Rgb{255, 255, 255}); }
  void text(double x, double y, std::string_view utf8) override {
    const auto latin = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]) < 0x80; };
    for (std::size_t i = 0; i < utf8.size();) {
      if (!latin(i)) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < utf8.size() && latin(end)) ++end;
      QtDrawingSurface::text(x + text_width(utf8.substr(0, i)), y, utf8.substr(i, end - i));
      i = end;
    }
  }
};

// Where `picture` has ink of its texts' Latin characters (covered to a
// third or more), one pixel round it added for the glyphs' fainter edges.
std::vector<bool> latin_ink(const test::LabelledPicture& picture) {
  QImage image(picture.size, QImage::Format_RGB32);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const int per_metre = static_cast<int>(screen->logicalDotsPerInch() / 0.0254);
    image.setDotsPerMeterX(per_metre);
    image.setDotsPerMeterY(per_metre);
  }
  image.fill(Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    LatinCharacters surface(painter, QRectF(QPointF(0, 0), QSizeF(picture.size)));
    picture.paint(surface);
  }
  const int w = image.width(), h = image.height();
  std::vector<bool> near(static_cast<std::size_t>(w) * h, false);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (qGray(image.pixel(x, y)) < 85) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < w && ny < h) near[static_cast<std::size_t>(ny * w + nx)] = true;
        }
      }
    }
  }
  return near;
}

// The labels of `picture` that hold a number, with what the engine reads of
// each in `shown` (the canvas as the window shows it, light on dark).
struct ReadLabel {
  std::string text;
  QString read;
};
std::vector<ReadLabel> read_labels(const test::LabelledPicture& picture, const QImage& shown,
                                   const QString& keep_as, const std::string& png) {
  std::vector<ReadLabel> labels;
  std::vector<QRect> boxes;
  for (const test::LabelInk& ink : test::label_inks(picture)) {
    if (ink.box.isEmpty() || numbers_in(QString::fromStdString(ink.text)).isEmpty()) continue;
    labels.push_back({ink.text, {}});
    boxes.push_back(ink.box.intersected(shown.rect()));
  }
  const std::vector<bool> latin = latin_ink(picture);
  std::vector<QSize> sizes;
  for (const QRect& b : boxes) sizes.push_back(b.size());
  test::OcrSheet sheet(sizes, kPad);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const QRect& b = boxes[i];
    const QPoint o = sheet.origin(i);
    for (int y = b.top(); y <= b.bottom(); ++y) {
      uchar* row = sheet.image().scanLine(o.y() + y - b.top());
      for (int x = b.left(); x <= b.right(); ++x) {
        if (!latin[static_cast<std::size_t>(y * shown.width() + x)]) continue;
        row[o.x() + x - b.left()] = static_cast<uchar>(255 - qGray(shown.pixel(x, y)));
      }
    }
  }
  // The engine is told the characters the labels hold besides the Chinese
  // (it then takes no stray letter for a digit).
  QString characters;
  for (const ReadLabel& l : labels) {
    for (const QChar c : QString::fromStdString(l.text)) {
      if (c.unicode() > u' ' && c.unicode() < 0x80 && !characters.contains(c)) characters += c;
    }
  }
  const std::vector<QString> read =
      sheet.read(kZoom, QString::fromStdString(png), keep_as,
                 {QStringLiteral("-c"), QStringLiteral("tessedit_char_whitelist=") + characters});
  for (std::size_t i = 0; i < labels.size(); ++i) labels[i].read = read[i];
  return labels;
}

struct Storeys {
  const char* name;
  std::vector<float> heights;  // m
  std::vector<float> civil;    // kN/m^2
};

// Four storeys of 2.5 m with a civil-defence load of 50 kN/m^2 on each (the
// lowest text of the sketch: the first storey's block has 300 mm less room,
// under the simply supported top's triangle), and one and two of them (the
// view then shows the storeys larger).
TEST(WallSketchReadBack, EveryNumberOfLowStoreysReadsAsDrawn) {
  if (test::installed_tool("tesseract").isEmpty()) GTEST_SKIP() << "tesseract (tesseract-ocr) is not installed";
  const Storeys cases[] = {
      {"wall_sketch_read_back_4x2_5m_civil_defence", {2.5f, 2.5f, 2.5f, 2.5f}, {50, 50, 50, 50}},
      {"wall_sketch_read_back_2x2_5m_civil_defence", {2.5f, 2.5f}, {50, 50}},
      {"wall_sketch_read_back_1x2_5m_civil_defence", {2.5f}, {50}},
  };
  test::UiTestContext t;
  Wall_form form(t.app);
  test::open_with_dialog_defaults(t, form);
  const WallData start = form.wall();
  for (const Storeys& c : cases) {
    SCOPED_TRACE(c.name);
    WallData& w = form.wall();
    w = start;
    test::set_storeys(w, c.heights, c.civil);
    form.draw_all();
    ASSERT_TRUE(form.view().has_value());
    const QString name = QString::fromLatin1(c.name);
    const QImage shown = form.canvas()->grab().toImage();
    test::keep_image(shown, name);
    const std::vector<ReadLabel> labels =
        read_labels(test::wall_sketch_picture(form, name), shown, name, t.dir.file(std::string(c.name) + ".png"));
    // Per storey its number, height, thickness, grade and steel; the soil
    // layer's four lines and the surcharge.
    EXPECT_EQ(labels.size(), 5 * c.heights.size() + 5);
    for (const ReadLabel& l : labels) {
      const QString text = QString::fromStdString(l.text);
      EXPECT_TRUE(read_in_order(numbers_in(text), numbers_in(l.read)))
          << "\"" << l.text << "\" read as \"" << l.read.toStdString() << "\"";
    }
  }
}

}  // namespace
}  // namespace kov::wall
