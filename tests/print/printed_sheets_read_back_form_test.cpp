// Printed sheets read back from paper: the continuous beam's, the spiral
// stair's and the basement wall's diagrams printed into a PDF through the
// graphics print dialog, the page rendered back to pixels at 300 dots per
// inch (pdftoppm) and its numbers read by an OCR engine (tesseract).  The
// values must come back as printed, and inside a value's box no other mark
// may be more than a thin line: the diagram's own lines may pass there (the
// moment figure's ordinates run under its mid-span label), but one printer
// dot wide, never as a band that buries a full stop.
//
// With KOV_SCREENSHOT_DIR set, each sheet's PDF, its page and the picture the
// OCR engine reads are kept there (<sheet>.pdf, <sheet>.png, <sheet>_ocr.png).
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <map>

#include "continuous_beam/Continue_Beam_form.h"
#include "print/print_form.h"
#include "stair/luoxuan_form.h"
#include "support/kept_pictures.h"
#include "support/ocr_reader.h"
#include "support/ui_test_context.h"
#include "ui/display_form.h"
#include "ui/print_owner.h"
#include "ui/twips.h"
#include "wall/Wall_form.h"
#include "wall_diagrams.h"

namespace kov::print {
namespace {

constexpr int kDpi = 300;
constexpr int kZoom = 4;        // the OCR engine reads the page enlarged 4 times
constexpr int kDark = 224;      // a pixel darker than this grey is ink
constexpr int kLongRun = 45;    // page pixels (3.8 mm): longer straight runs are lines, not glyphs

struct Word {
  QString text;
  QRect box;  // page pixels
};

// Page 1 of `pdf` at 300 dots per inch, in grey.
QImage render_page(const QString& pdf, const QString& stem) {
  QProcess run;
  run.start(test::installed_tool("pdftoppm"),
            {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-png"),
             QStringLiteral("-singlefile"), pdf, stem});
  if (!run.waitForFinished(120000) || run.exitCode() != 0) return {};
  return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

bool ink(const QImage& page, int x, int y) { return page.constScanLine(y)[x] < kDark; }

// The ink of `page` with every straight vertical or horizontal run longer
// than kLongRun taken away (frames, axes, ordinates: the glyphs of a value
// are shorter), black (0) on white (255).
QImage glyph_ink(const QImage& page) {
  const int w = page.width(), h = page.height();
  QImage lines(page.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) lines.scanLine(y)[x] = ink(page, x, y) ? 0 : 255;
  }
  QImage out = lines.copy();
  for (int x = 0; x < w; ++x) {
    for (int y = 0, start = -1; y <= h; ++y) {
      const bool dark = y < h && lines.constScanLine(y)[x] == 0;
      if (dark && start < 0) start = y;
      if (!dark && start >= 0) {
        if (y - start > kLongRun) for (int k = start; k < y; ++k) out.scanLine(k)[x] = 255;
        start = -1;
      }
    }
  }
  for (int y = 0; y < h; ++y) {
    const uchar* row = lines.constScanLine(y);
    for (int x = 0, start = -1; x <= w; ++x) {
      const bool dark = x < w && row[x] == 0;
      if (dark && start < 0) start = x;
      if (!dark && start >= 0) {
        if (x - start > kLongRun) std::fill(out.scanLine(y) + start, out.scanLine(y) + x, uchar(255));
        start = -1;
      }
    }
  }
  return out;
}

// Boxes of the groups of glyph ink: ink less than 2 x `reach` px apart
// along a line and 2 px across it joins, as the characters of one value do
// (a stroke-font value's characters stand closer than a typeface's).
std::vector<QRect> ink_groups(const QImage& glyphs, int reach) {
  const int w = glyphs.width(), h = glyphs.height();
  std::vector<unsigned char> near(static_cast<std::size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const uchar* row = glyphs.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      if (row[x] != 0) continue;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx >= 0 && ny >= 0 && nx < w && ny < h) near[static_cast<std::size_t>(ny) * w + nx] = 1;
        }
      }
    }
  }
  std::vector<QRect> boxes;
  std::vector<QPoint> stack;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (near[static_cast<std::size_t>(y) * w + x] != 1) continue;
      int left = x, right = x, top = y, bottom = y;
      stack.assign(1, QPoint(x, y));
      near[static_cast<std::size_t>(y) * w + x] = 2;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = p.x() + dx, ny = p.y() + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            auto& n = near[static_cast<std::size_t>(ny) * w + nx];
            if (n != 1) continue;
            n = 2;
            stack.push_back(QPoint(nx, ny));
          }
        }
      }
      // The group's ink lies `reach` px inside across and 1 px inside down.
      boxes.push_back(QRect(QPoint(left + reach, top + 1), QPoint(right - reach, bottom - 1)));
    }
  }
  return boxes;
}

// The numbers tesseract reads in the groups of glyph ink (grouped twice,
// closer and wider), each with its group's box in page pixels.  The groups the size of a value are laid one
// under the other, enlarged kZoom times, and read in one pass.
std::vector<Word> read_numbers(const QImage& glyphs, const QString& stem, const QString& keep_as) {
  std::vector<QRect> groups;
  for (int reach : {3, 5}) {
    for (const QRect& g : ink_groups(glyphs, reach)) {
      if (g.height() >= 8 && g.height() <= 60 && g.width() >= 4 && g.width() <= 300) groups.push_back(g);
    }
  }
  std::vector<QSize> sizes;
  for (const QRect& g : groups) sizes.push_back(g.size());
  test::OcrSheet sheet(sizes, 8);
  // Each group's ink, its strokes thickened by a pixel all round (a stroke
  // of one printer dot renders a pixel wide or less).
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const QRect& g = groups[i];
    const QPoint o = sheet.origin(i);
    for (int y = 0; y < g.height(); ++y) {
      for (int x = 0; x < g.width(); ++x) {
        if (glyphs.constScanLine(g.top() + y)[g.left() + x] != 0) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          std::fill_n(sheet.image().scanLine(o.y() + y + dy) + o.x() + x - 1, 3, uchar(0));
        }
      }
    }
  }
  const std::vector<QString> read =
      sheet.read(kZoom, stem + QStringLiteral("_ocr.png"), keep_as,
                 {QStringLiteral("-c"), QStringLiteral("tessedit_char_whitelist=0123456789.-")});
  std::vector<Word> words;
  for (std::size_t i = 0; i < read.size(); ++i) {
    for (const QString& w : read[i].split(u' ', Qt::SkipEmptyParts)) words.push_back({w, groups[i]});
  }
  return words;
}

// Whether the marks in `box` that are not glyphs (the lines that pass
// through it) are thin: no square of 3 x 3 page pixels (0.25 mm) is wholly
// such ink.  Lines of a few printer dots, even where two cross, hold none;
// a pen of 0.5 mm, as a 96-dot page draws pen 2, holds many.
bool lines_thin_in(const QImage& page, const QImage& glyphs, QRect box) {
  box = box.intersected(page.rect().adjusted(1, 1, -1, -1));
  const auto line = [&](int x, int y) { return ink(page, x, y) && glyphs.constScanLine(y)[x] != 0; };
  for (int y = box.top(); y <= box.bottom(); ++y) {
    for (int x = box.left(); x <= box.right(); ++x) {
      bool square = true;
      for (int dy = -1; dy <= 1 && square; ++dy) {
        for (int dx = -1; dx <= 1 && square; ++dx) square = line(x + dx, y + dy);
      }
      if (square) return false;
    }
  }
  return true;
}

// The texts a print owner writes with the target's font that read as numbers.
std::vector<std::string> printed_numbers(ui::PrintOwner& owner) {
  RecordingSurface recording;
  recording.set_scale(0, 7000, 10500, -7000);
  recording.set_outer_height_twips(16838);
  ui::PrintCanvas canvas{recording, 16838, -7000};
  owner.draw_print(canvas);
  std::vector<std::string> numbers;
  for (const std::string& text : recording.texts()) {
    std::string t = text;
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    const bool number = !t.empty() && t.find_first_not_of("0123456789.-") == std::string::npos &&
                        t.find_first_of("0123456789") != std::string::npos;
    if (number) numbers.push_back(t);
  }
  return numbers;
}

struct PrintedSheets : ::testing::Test {
  test::UiTestContext t;
  QImage page;
  QImage glyphs;
  std::vector<Word> words;

  void SetUp() override {
    if (test::installed_tool("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    if (test::installed_tool("tesseract").isEmpty()) GTEST_SKIP() << "tesseract (tesseract-ocr) is not installed";
  }
  // The dialog prints the owner's sheet at once.
  void print_at_once() {
    t.prompts.on_modal([](QDialog& d) { static_cast<print_form&>(d).Command1()->click(); });
  }
  // Renders the printed page and reads its numbers.
  void read_back(const char* name) {
    const QString pdf = QString::fromStdString(t.printers.pdf_path());
    const QString sheet = QString::fromLatin1(name);
    test::keep_file(pdf, sheet + QStringLiteral(".pdf"));
    page = render_page(pdf, QString::fromStdString(t.dir.file(name)));
    ASSERT_FALSE(page.isNull());
    test::keep_image(page, sheet);
    glyphs = glyph_ink(page);
    words = read_numbers(glyphs, QString::fromStdString(t.dir.file(name)), sheet);
  }
  // The boxes of the words that read `text`.
  std::vector<QRect> found(const std::string& text) const {
    std::vector<QRect> boxes;
    for (const Word& w : words) {
      if (w.text.toStdString() == text) boxes.push_back(w.box);
    }
    return boxes;
  }
  // At least the share `quarters` / 4 of `numbers` reads back (the reader
  // misses some values that stand against a diagram's lines or right above
  // another value, as the sheet draws them on the window too), and every box
  // that reads one holds no mark wider than a thin line.
  void expect_read(const std::vector<std::string>& numbers, std::size_t quarters) const {
    std::size_t read = 0;
    std::string missed;
    for (const std::string& n : numbers) {
      if (found(n).empty()) {
        missed += " " + n;
      } else {
        ++read;
      }
      expect_clear(n);
    }
    EXPECT_GE(read * 4, numbers.size() * quarters) << "not read:" << missed;
  }
  // Every box that reads `text` holds no mark wider than a thin line.
  void expect_clear(const std::string& text) const {
    for (const QRect& box : found(text)) {
      EXPECT_TRUE(lines_thin_in(page, glyphs, box))
          << "a mark wider than a line runs through \"" << text << "\" at (" << box.x() << ", " << box.y() << ")";
    }
  }
};

// The default beam (two spans of 8 m, 300 x 700, self weight only) after
// 结构计算 and 结果显示.  By hand: q = 1.2 x 25 kN/m3 x 0.3 m x 0.7 m =
// 6.3 kN/m; the middle support's moment q L^2 / 8 = 6.3 x 64 / 8 = 50.4 kN*m;
// the span's largest sagging moment at the envelope's sections (28 equal
// steps over the span, the nearest to 3L/8 at 20/7 m) is 18.9 x 20/7 -
// 6.3 x (20/7)^2 / 2 = 28.29 kN*m, times the span moment factor 1.1: 31.1.
TEST_F(PrintedSheets, TheDefaultContinuousBeamsMomentsReadBack) {
  continuous_beam::Continue_Beam_form form(t.app);
  form.resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.draw_all();
  form.Label1_Click(5);
  form.Label1_Click(6);
  print_at_once();
  form.Label4_Click(8);
  read_back("beam_read_back");
  // Under each span and, twice, over the middle support; the ordinates the
  // figure draws at every section pass under the labels, so the reader is
  // asked for each value once.
  EXPECT_GE(found("31.1").size(), 1u);
  EXPECT_GE(found("50.4").size(), 1u);
  expect_clear("31.1");
  expect_clear("50.4");
  form.Label4_Click(10);
}

// The spiral stair's six diagrams after 计算 and 显示: the numbers the
// diagrams write come back from the page.
TEST_F(PrintedSheets, TheSpiralStairsValuesReadBack) {
  stair::luoxuan_form form(t.app);
  form.show();
  form.shell().command_cal()->click();
  form.shell().display()->click();
  print_at_once();
  form.Command2()->click();
  read_back("spiral_read_back");
  const std::vector<std::string> numbers = printed_numbers(form);
  ASSERT_GE(numbers.size(), 6u);
  expect_read(numbers, 3);
}

// The basement wall's diagrams for the data dialog's defaults.
TEST_F(PrintedSheets, TheBasementWallsValuesReadBack) {
  t.app.shared().Cal_State = 0;
  wall::Wall_form form(t.app);
  test::show_wall_diagrams(t, form);
  print_at_once();
  form.command_Click(7);
  read_back("wall_read_back");
  const std::vector<std::string> numbers = printed_numbers(form);
  ASSERT_GE(numbers.size(), 6u);
  // The wall's values stand against its axis and in pairs one right above
  // the other at every floor, which the reader's grouping takes as one; it
  // reads about a third of them.
  expect_read(numbers, 1);
}

// The outline preview at the automatic ratio on the program's own paper
// (the printer's default page): the continuous beam's default sheet and the
// basement wall's fill the usable width exactly, and no warning shows.
TEST(OutlinePreviewOfTheSheets, AnAutomaticallyFittedSheetShowsNoWarning) {
  test::UiTestContext t;
  const auto outline = [&t](bool* warned, QString* sizes) {
    t.prompts.on_modal([warned, sizes](QDialog& d) {
      auto& f = static_cast<print_form&>(d);
      f.Command3()->click();
      *warned = f.Label8()->isVisible();
      *sizes = f.Label9()->text() + QStringLiteral(" ") + f.Label10()->text();
      f.Command5()->click();
      f.Command2()->click();
    });
  };
  bool warned = true;
  QString sizes;
  {
    continuous_beam::Continue_Beam_form form(t.app);
    form.resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form.show();
    form.draw_all();
    form.Label1_Click(5);
    form.Label1_Click(6);
    outline(&warned, &sizes);
    form.Label4_Click(8);
    EXPECT_FALSE(warned) << sizes.toStdString();
    form.Label4_Click(10);
  }
  {
    t.app.shared().Cal_State = 0;
    wall::Wall_form form(t.app);
    test::show_wall_diagrams(t, form);
    warned = true;
    outline(&warned, &sizes);
    form.command_Click(7);
    EXPECT_FALSE(warned) << sizes.toStdString();
  }
}

// The viewer prints its report at exactly 14 points: a line of ten Chinese
// characters, each one em wide, is 140 points long on the PDF page (at 96
// dots per inch it was 19 dots, 142.5 points).
TEST(PrintedReport, FourteenPoints) {
  if (test::installed_tool("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  test::UiTestContext t;
  ui::display_form viewer(t.app);
  viewer.set_text(QStringLiteral("一二三四五六七八九十\r\n"));
  t.prompts.answer_printer_setup(true);
  viewer.mnu_print_Click();
  QProcess run;
  run.start(test::installed_tool("pdftotext"),
            {QStringLiteral("-bbox"), QString::fromStdString(t.printers.pdf_path()), QStringLiteral("-")});
  ASSERT_TRUE(run.waitForFinished(60000));
  const QString html = QString::fromUtf8(run.readAllStandardOutput());
  const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\""));
  const QRegularExpressionMatch m = word.match(html);
  ASSERT_TRUE(m.hasMatch()) << html.toStdString();
  EXPECT_NEAR(m.captured(2).toDouble() - m.captured(1).toDouble(), 140.0, 0.05) << html.toStdString();
}

}  // namespace
}  // namespace kov::print
