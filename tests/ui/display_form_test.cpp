#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/file_write.h"
#include "support/ui_test_context.h"
#include "ui/pdf_print_file.h"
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

// A tool of poppler-utils run on a file: its standard output, or an empty
// text with `ok` false when the tool could not run.
QString run_tool(const QString& tool, QStringList arguments, bool* ok) {
  QProcess run;
  run.start(tool, arguments);
  *ok = run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit &&
        run.exitCode() == 0;
  return *ok ? QString::fromUtf8(run.readAllStandardOutput()) : QString();
}

// The pages of a PDF and their words with their boxes, as pdftotext lays
// them out (without the document's title and dates).
std::string word_boxes(const QString& pdf, bool* ok) {
  const QString html =
      run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, ok);
  QStringList kept;
  for (const QString& line : html.split(u'\n')) {
    if (line.contains(QLatin1String("<page")) || line.contains(QLatin1String("<word"))) kept << line.trimmed();
  }
  return kept.join(u'\n').toStdString();
}

// A machine with no printer installed: the printer prints into a PDF file
// that has no name yet.
void remove_the_printer(UiTestContext& t) {
  t.printers.set_printer_count(0);
  t.printers.printer().setOutputFileName(QString());
}

TEST(Viewer, PrintWithoutPrinterGoesIntoAChosenPdfExactlyAsOnPaper) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
    GTEST_SKIP() << "poppler-utils is not installed";
  }
  const QStringList lines = {QStringLiteral("梁截面设计计算结果"),
                             QStringLiteral("b=250mm  h=500mm  混凝土 C20"),
                             QStringLiteral("M=120.00kN*m  As=1164mm^2")};
  const QString report = lines.join(QStringLiteral("\r\n"));

  // On paper: the printer set-up, then the report.
  UiTestContext paper;
  paper.prompts.answer_printer_setup(true);
  paper.app.viewer().show(report_placement(), report);
  paper.app.viewer().form().mnu_print_Click();
  const QString printed = QString::fromStdString(paper.printers.pdf_path());
  ASSERT_TRUE(QFile::exists(printed));

  // No printer: the report goes into the PDF file the user names; a name
  // without an extension gets ".pdf".
  UiTestContext t;
  remove_the_printer(t);
  t.printers.printer().setPageOrientation(QPageLayout::Landscape);
  t.prompts.choose_file(QString::fromStdString(t.dir.file("梁的报告")));
  t.app.viewer().show(report_placement(), report);
  t.app.viewer().form().mnu_print_Click();
  const QString pdf = QString::fromStdString(t.dir.file("梁的报告.pdf"));
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(t.printers.printer().outputFileName().isEmpty());  // asked again next time
  EXPECT_TRUE(t.prompts.records_of(test::ScriptedPrompts::Kind::Printer).empty());
  EXPECT_TRUE(t.prompts.records_of(test::ScriptedPrompts::Kind::Message).empty());
  // The Save As of the graphics print dialog, titled by the viewer.
  const auto files = t.prompts.records_of(test::ScriptedPrompts::Kind::File);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].request.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(files[0].request.title, QStringLiteral("梁的计算结果"));
  EXPECT_EQ(files[0].request.filter, QStringLiteral("PDF 文件 (*.pdf)|*.pdf|"));
  EXPECT_EQ(files[0].request.flags, ui::CommonDialog::OverwritePrompt | ui::CommonDialog::PathMustExist);

  bool ok = false;
  const QString text = run_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &ok);
  ASSERT_TRUE(ok);
  // The report's lines in order (the PDF's text keeps one blank of several).
  QStringList read_back;
  for (const QString& line : text.split(u'\n')) {
    if (!line.trimmed().isEmpty()) read_back << line.simplified();
  }
  QStringList expected;
  for (const QString& line : lines) expected << line.simplified();
  EXPECT_EQ(read_back, expected);
  // Page, typeface, size and every word's place as on paper.
  const std::string on_paper = word_boxes(printed, &ok);
  ASSERT_TRUE(ok);
  EXPECT_NE(on_paper.find("<word"), std::string::npos);
  EXPECT_EQ(word_boxes(pdf, &ok), on_paper);

  // A portrait page whose ink is blue.
  const QString stem = QString::fromStdString(t.dir.file("page"));
  run_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-png"),
                                        QStringLiteral("-singlefile"), pdf, stem}, &ok);
  ASSERT_TRUE(ok);
  const QImage page(stem + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  const QByteArray shots = qgetenv("KOV_SCREENSHOT_DIR");
  if (!shots.isEmpty()) page.save(QString::fromLocal8Bit(shots) + QStringLiteral("/viewer_pdf_page.png"));
  EXPECT_GT(page.height(), page.width());
  int inked = 0, not_blue = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      if (std::min({c.red(), c.green(), c.blue()}) >= 200) continue;
      ++inked;
      not_blue += c.blue() - std::max(c.red(), c.green()) < 40 ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 100);
  EXPECT_EQ(not_blue, 0);
}

TEST(Viewer, PrintWithoutPrinterCancelledWritesNothing) {
  UiTestContext t;
  remove_the_printer(t);
  t.prompts.cancel_file();
  t.app.viewer().form().set_text(QStringLiteral("报告"));
  t.app.viewer().form().mnu_print_Click();
  EXPECT_TRUE(QDir(QString::fromStdString(t.dir.path().string())).isEmpty());
  EXPECT_TRUE(t.printers.printer().outputFileName().isEmpty());
  EXPECT_EQ(t.prompts.records().size(), 1u);  // the file dialog alone
}

TEST(Viewer, PrintIntoAPdfThatCannotBeWrittenIsReported) {
  UiTestContext t;
  remove_the_printer(t);
  const QString unwritable = QString::fromStdString(t.dir.file("no such folder/report.pdf"));
  t.prompts.choose_file(unwritable).answer_message(ui::Answer::Ok);
  t.app.viewer().show(report_placement(), QStringLiteral("报告"));
  t.app.viewer().form().mnu_print_Click();
  const auto m = t.prompts.records_of(test::ScriptedPrompts::Kind::Message);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, test::cannot_write_text(unwritable.toStdString(), ENOENT));
  EXPECT_EQ(m[0].title, QStringLiteral("梁的计算结果"));
  EXPECT_EQ(m[0].style, ui::msg::Critical);
}

// An older PDF of the chosen name is replaced only by a whole print: a
// failed flush, a failed rename and a disk that fills up while the report
// is written leave it byte for byte as it was and are reported; no
// temporary file stays beside it.
TEST(Viewer, PrintReplacesAnOlderPdfOnlyWhenTheReportIsWrittenWhole) {
  struct Case {
    const char* name;
    bool sync_fails;
    bool rename_fails;
    unsigned long long disk_room;  // bytes a file may hold; 0: no limit
    bool written;
    int error;  // the system's reason given; 0: the document was not whole
  };
  const Case cases[] = {
      {"printed whole", false, false, 0, true, 0},
      {"flush to disk fails", true, false, 0, false, EIO},
      {"rename fails", false, true, 0, false, EIO},
      {"disk full after 300 bytes", false, false, 300, false, 0},
  };
  const std::string older = "%PDF-1.4\n% an older report\n%%EOF\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UiTestContext t;
    remove_the_printer(t);
    const std::string folder = t.dir.file("out");
    std::filesystem::create_directory(folder);
    const std::string chosen = folder + "/report.pdf";
    test::write_bytes(chosen, older);
    t.prompts.choose_file(QString::fromStdString(chosen));
    if (!c.written) t.prompts.answer_message(ui::Answer::Ok);
    t.app.viewer().show(report_placement(), QStringLiteral("报告\r\n第二行"));
    {
      ScopedFileWriteFault fault({chosen, std::nullopt, c.sync_fails, c.rename_fails});
      std::optional<test::ScopedFileSizeLimit> room;
      if (c.disk_room > 0) room.emplace(c.disk_room);
      t.app.viewer().form().mnu_print_Click();
    }
    const auto m = t.prompts.records_of(test::ScriptedPrompts::Kind::Message);
    const std::string now = test::read_bytes(chosen);
    if (c.written) {
      EXPECT_TRUE(m.empty());
      EXPECT_EQ(now.substr(0, 5), "%PDF-");
      EXPECT_GT(now.size(), 500u);
      EXPECT_TRUE(ui::pdf_file_whole(QString::fromStdString(chosen)));
    } else {
      ASSERT_EQ(m.size(), 1u);
      EXPECT_EQ(m[0].text, c.error != 0 ? test::cannot_write_text(chosen, c.error) : test::pdf_not_whole_text(chosen));
      EXPECT_EQ(now, older);
    }
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"report.pdf"});
    EXPECT_TRUE(t.printers.printer().outputFileName().isEmpty());
  }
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
