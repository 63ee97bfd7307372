#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>

#include "support/ui_test_context.h"
#include "ui/display_form.h"

namespace kov {
namespace {

using test::UiTestContext;

ui::ViewerPlacement report_placement() {
  ui::ViewerPlacement p;
  p.caption = QStringLiteral("梁的计算结果");
  p.left = 0;
  p.top = 1500;
  p.width = 8000;
  p.text_width = 7900;
  return p;  // heights not set
}

ui::ViewerPlacement help_placement() {
  ui::ViewerPlacement p;
  p.caption = QStringLiteral("板计算单位规定");
  p.left = 0;
  p.top = 0;
  p.width = 9400;
  p.height = 6000;
  p.text_width = 9300;
  p.text_height = 5300;
  return p;
}

TEST(Viewer, ShowsTheCallersCaptionPlacementAndText) {
  UiTestContext t;
  t.app.viewer().show(report_placement(), QStringLiteral("line 1\r\nline 2"));
  const auto shown = t.prompts.records_of(test::ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("梁的计算结果"));
  ui::display_form& f = t.app.viewer().form();
  EXPECT_EQ(f.left_twips(), 0);
  EXPECT_EQ(f.top_twips(), 1500);
  EXPECT_EQ(f.width_twips(), 8000);
  EXPECT_EQ(f.height_twips(), ui::display_form::kDesignedHeight);
  EXPECT_EQ(f.text_width_twips(), 7900);
  EXPECT_EQ(f.text(), QStringLiteral("line 1\r\nline 2"));
  EXPECT_EQ(f.display_result()->toPlainText(), QStringLiteral("line 1\nline 2"));
  EXPECT_TRUE(f.display_result()->isReadOnly());
}

TEST(Viewer, SizeNotSetByACallerStaysWhileLoaded) {
  UiTestContext t;
  t.app.viewer().show(help_placement(), QStringLiteral("help"));
  t.app.viewer().show(report_placement(), QStringLiteral("report"));
  // The report does not set the heights: the help text's stay.
  EXPECT_EQ(t.app.viewer().form().height_twips(), 6000);
  EXPECT_EQ(t.app.viewer().form().text_height_twips(), 5300);
  EXPECT_EQ(t.app.viewer().form().width_twips(), 8000);

  t.app.viewer().unload();
  t.app.viewer().show(report_placement(), QStringLiteral("report"));
  EXPECT_EQ(t.app.viewer().form().height_twips(), ui::display_form::kDesignedHeight);
  EXPECT_EQ(t.app.viewer().form().text_height_twips(), ui::display_form::kDesignedTextHeight);
}

TEST(Viewer, ExitHidesAndKeepsItLoadedCloseBoxUnloads) {
  UiTestContext t;
  t.prompts.on_modal([](QDialog& w) { static_cast<ui::display_form&>(w).mnu_exit()->trigger(); });
  t.app.viewer().show(report_placement(), QStringLiteral("kept"));
  ASSERT_TRUE(t.app.viewer().loaded());
  EXPECT_FALSE(t.app.viewer().form().isVisible());
  EXPECT_EQ(t.app.viewer().form().text(), QStringLiteral("kept"));

  t.prompts.on_modal([](QDialog& w) { w.close(); });
  t.app.viewer().show(report_placement(), QStringLiteral("closed"));
  EXPECT_FALSE(t.app.viewer().loaded());
}

TEST(Viewer, PrintWithoutPrinterAsksNothingAndPrintsNothing) {
  UiTestContext t;
  t.printers.set_printer_count(0);
  t.app.viewer().form().set_text(QStringLiteral("报告"));
  t.app.viewer().form().mnu_print_Click();
  EXPECT_TRUE(t.prompts.records().empty());
  EXPECT_FALSE(QFile::exists(QString::fromStdString(t.printers.pdf_path())));
}

TEST(Viewer, PrintCancelledAtSetUpPrintsNothing) {
  UiTestContext t;
  t.prompts.answer_printer_setup(false);
  t.app.viewer().form().set_text(QStringLiteral("报告"));
  t.app.viewer().form().mnu_print_Click();
  EXPECT_EQ(t.app.CommonDialog1().Flags, 64);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(t.printers.pdf_path())));
}

TEST(Viewer, PrintUsesPortraitWhateverWasChosen) {
  UiTestContext t;
  t.printers.printer().setPageOrientation(QPageLayout::Landscape);
  t.prompts.answer_printer_setup(true);
  QString many_lines;
  for (int i = 0; i < 200; ++i) many_lines += QStringLiteral("第%1行 配筋 As=1164 mm^2\r\n").arg(i);
  t.app.viewer().form().set_text(many_lines);
  t.app.viewer().form().mnu_print_Click();
  EXPECT_EQ(t.printers.printer().pageLayout().orientation(), QPageLayout::Portrait);
  QFile pdf(QString::fromStdString(t.printers.pdf_path()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  // 200 lines of 14-point text need more than one A4/Letter page.
  EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);
}

}  // namespace
}  // namespace kov
