// Report columns: every character of a report stands at the column its GBK
// bytes give it, a two-byte character (Chinese, "°", the curly quotes, Greek
// letters) two columns wide, on screen in the viewer and on its printed page.
// The column width and the left edge come from a line of plain digits.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

#include "support/kept_pictures.h"
#include "support/report_columns_check.h"
#include "support/ui_test_context.h"
#include "ui/display_form.h"
#include "ui/fonts.h"
#include "ui/report_columns.h"

namespace kov {
namespace {

using test::UiTestContext;

const QString kDigits = QStringLiteral("  0123456789 0123456789");  // words at columns 2 and 13
// A line laid out as the spiral stair report's third line (the degree sign
// and the Greek letters), and one with curly quotes.
const QStringList kLines = {
    QStringLiteral("  弧段爬升高度H1=1.80m, 爬升角 Φ=37.5°, 圆心角 α=180°"),
    QStringLiteral("  “Lx”=3.00m, ‘Ly’=6.00m, 宽b=1200, ‘完’"),
};

ui::ViewerPlacement placement() {
  ui::ViewerPlacement p;
  p.caption = QStringLiteral("-----钢筋混凝土螺旋楼梯计算结果-----");
  p.left = 0;
  p.top = 1500;
  p.width = 8750;
  p.text_width = 8650;
  return p;
}

TEST(ReportColumns, GbkBytesGiveTheColumns) {
  struct Case {
    char32_t c;
    int columns;
  };
  const Case cases[] = {{U'a', 1}, {U'0', 1}, {U' ', 1}, {U'弧', 2}, {U'°', 2}, {U'“', 2},
                        {U'”', 2}, {U'‘', 2}, {U'’', 2}, {U'Φ', 2}, {U'α', 2}, {U'，', 2}};
  for (const Case& c : cases) EXPECT_EQ(ui::gbk_columns(c.c), c.columns) << static_cast<unsigned>(c.c);
  // A character GBK cannot hold is written as one "?".
  EXPECT_EQ(ui::gbk_columns(U'😀'), 1);
}

TEST(ReportColumns, ALineWiderThanThePageBreaksBetweenCharacters) {
  const ui::ReportColumns columns(ui::report_font(ui::ChineseFace::song, 14), nullptr);
  EXPECT_EQ(columns.columns_of(QStringLiteral("a°“b")), 6);
  // 4 columns a piece: "a°" is 3, and "“" (2 more) does not fit after it.
  EXPECT_EQ(columns.wrap(QStringLiteral("a°“b"), 4), (QStringList{QStringLiteral("a°"), QStringLiteral("“b")}));
  EXPECT_EQ(columns.wrap(QStringLiteral("°"), 1), QStringList{QStringLiteral("°")});
  EXPECT_EQ(columns.wrap(QString(), 5), QStringList{QString()});
}

// On screen: the left edge of every character is its GBK column times the
// width of a digit's column.
TEST(ReportColumns, ViewerShowsEveryCharacterAtItsColumn) {
  UiTestContext t;
  const QString text = (QStringList{kDigits} + kLines).join(QStringLiteral("\r\n"));
  bool checked = false;
  t.prompts.on_modal([&](QDialog& window) {
    auto& viewer = static_cast<ui::display_form&>(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    test::keep_screenshot(viewer, QStringLiteral("report_columns_viewer"));
    const QPlainTextEdit& box = *viewer.display_result();
    const std::vector<int> digits = test::character_x(box, 0);
    ASSERT_EQ(digits.size(), static_cast<std::size_t>(kDigits.size()));
    const double column = (digits[22] - digits[0]) / 22.0;
    EXPECT_GT(column, 4);
    for (int l = 0; l < kLines.size(); ++l) {
      const std::vector<int> x = test::character_x(box, l + 1);
      const std::vector<int> bytes = test::gbk_byte_columns(kLines[l]);
      ASSERT_EQ(x.size(), bytes.size());
      for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(x[i] - x[0], bytes[i] * column, 1.0)
            << "line " << l << ", character " << i << " " << kLines[l].mid(static_cast<int>(i), 1).toStdString();
      }
    }
    checked = true;
  });
  t.app.viewer().show(placement(), text);
  EXPECT_TRUE(checked);
  // The text itself is the report's: nothing added for the columns.
  EXPECT_EQ(t.app.viewer().form().display_result()->toPlainText(), (QStringList{kDigits} + kLines).join(u'\n'));
}

// On paper: every word starts at its GBK column.
TEST(ReportColumns, PrintedPagePutsEveryWordAtItsColumn) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "poppler-utils";
  UiTestContext t;
  t.prompts.answer_printer_setup(true);
  t.app.viewer().show(placement(), (QStringList{kDigits} + kLines).join(QStringLiteral("\r\n")));
  t.app.viewer().form().mnu_print_Click();
  test::keep_file(QString::fromStdString(t.printers.pdf_path()), QStringLiteral("report_columns_page.pdf"));
  bool ok = false;
  const std::vector<test::PrintedWord> words = test::printed_words(QString::fromStdString(t.printers.pdf_path()), &ok);
  ASSERT_TRUE(ok);
  const std::vector<test::PlacedWord> digits = test::printed_line(words, kDigits);
  ASSERT_EQ(digits.size(), 2u);
  const double column = (digits[1].x - digits[0].x) / 11;
  const double left = digits[0].x - 2 * column;
  EXPECT_GT(column, 3);
  for (const QString& line : kLines) {
    const std::vector<test::PlacedWord> placed = test::printed_line(words, line);
    ASSERT_GE(placed.size(), 4u) << line.toStdString();
    const std::vector<int> bytes = test::gbk_byte_columns(line);
    for (const test::PlacedWord& w : placed) {
      EXPECT_NEAR(w.x, left + bytes[static_cast<std::size_t>(w.index)] * column, 0.1)
          << line.mid(w.index).toStdString();
    }
  }
}

}  // namespace
}  // namespace kov
