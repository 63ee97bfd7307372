// Print jobs of the drawing windows and of the result viewer into PDF files,
// one run after another as a user prints: a job that fails does not spoil
// the next, and every ratio the graphics print dialog accepts writes a page
// that a PDF reader takes without a syntax error.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "continuous_beam/Continue_Beam_form.h"
#include "print/print_form.h"
#include "stair/luoxuan_form.h"
#include "support/poppler.h"
#include "support/test_support.h"
#include "support/ui_test_context.h"
#include "ui/display_form.h"
#include "ui/pdf_print_file.h"
#include "ui/printer_access.h"
#include "ui/twips.h"
#include "wall/Wall_form.h"
#include "wall_diagrams.h"

namespace kov::print {
namespace {

using test::ScriptedPrompts;

// A4 with margins of 10 mm: printable 190 x 277 mm.
void a4(QPrinter& p, QPageLayout::Orientation orientation = QPageLayout::Portrait) {
  p.setPageSize(QPageSize(QPageSize::A4));
  p.setPageOrientation(orientation);
  p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Without a printer installed: every job asks for its PDF file.
struct PrintJobs : ::testing::Test {
  test::UiTestContext t;

  void SetUp() override {
    t.printers.set_printer_count(0);
    t.printers.printer().setOutputFileName(QString());
    a4(t.printers.printer());
  }
  std::vector<ScriptedPrompts::Record> messages() const { return t.prompts.records_of(ScriptedPrompts::Kind::Message); }
};

// The continuous-beam editor with its default beam calculated and its
// results shown.
struct BeamWindow {
  continuous_beam::Continue_Beam_form form;
  explicit BeamWindow(test::UiTestContext& t) : form(t.app) {
    form.resize(ui::twips_to_px(12000), ui::twips_to_px(8400));
    form.show();
    form.draw_all();
    form.Label1_Click(5);
    form.Label1_Click(6);
  }
  ~BeamWindow() { form.Label4_Click(10); }
  // " 图 形 打 印": the dialog opens and runs `inside`.
  void print(test::UiTestContext& t, std::function<void(print_form&)> inside) {
    t.prompts.on_modal([inside](QDialog& d) { inside(static_cast<print_form&>(d)); });
    form.Label4_Click(8);
  }
};

// A failed job, a full device (/dev/full, where the device exists) or a disk
// that fills up after 300 bytes, is reported, and the next job of the same
// run, in the same window or another, writes its PDF whole: the printer is
// renewed with the settings the user chose, so the paper, its margins and
// the resolution stay.
TEST_F(PrintJobs, AFailedPdfJobDoesNotSpoilTheNext) {
  const std::string good = t.dir.file("good.pdf");
  const std::string filled = t.dir.file("filled.pdf");
  struct Failure {
    const char* name;
    std::string path;
    unsigned long long disk_room;  // 0: no limit
  };
  std::vector<Failure> failures = {{"disk full after 300 bytes", filled, 300}};
  if (std::filesystem::exists("/dev/full")) failures.push_back({"a full device", "/dev/full", 0});

  BeamWindow beam(t);
  ui::display_form& viewer = t.app.viewer().form();
  viewer.set_text(QStringLiteral("梁的计算结果\r\n配筋 As=1164 mm^2\r\n"));
  // The file is chosen in the dialog, except a device, which the printer
  // names itself (the dialog would add ".pdf" to its name); a job that
  // cannot write it is told so.
  const auto name_file = [&](const std::string& path) {
    if (path.starts_with("/dev/")) {
      t.printers.printer().setOutputFileName(QString::fromStdString(path));
    } else {
      t.prompts.choose_file(QString::fromStdString(path));
    }
    if (path != good) t.prompts.answer_message(ui::Answer::Ok);
  };
  const auto beam_job = [&](const std::string& path, unsigned long long room) {
    name_file(path);
    {
      std::optional<test::ScopedFileSizeLimit> limit;
      if (room > 0) limit.emplace(room);
      beam.print(t, [](print_form& d) {
        d.Rotate_90()->click();  // a choice of the user's that the next job keeps
        d.Command1()->click();
      });
    }
    t.printers.printer().setOutputFileName(QString());
  };
  const auto viewer_job = [&](const std::string& path, unsigned long long room) {
    name_file(path);
    {
      std::optional<test::ScopedFileSizeLimit> limit;
      if (room > 0) limit.emplace(room);
      viewer.mnu_print_Click();
    }
    t.printers.printer().setOutputFileName(QString());
  };
  struct Job {
    const char* name;
    std::function<void(const std::string&, unsigned long long)> run;
    QString title;
  };
  const Job jobs[] = {{"the beam editor", beam_job, QStringLiteral("图形打印")},
                      {"the result viewer", viewer_job, viewer.windowTitle()}};
  for (const Failure& f : failures) {
    for (const Job& failing : jobs) {
      for (const Job& next : jobs) {
        SCOPED_TRACE(std::string(f.name) + " in " + failing.name + ", then " + next.name);
        std::filesystem::remove(good);
        t.prompts.clear_records();
        failing.run(f.path, f.disk_room);
        auto m = messages();
        ASSERT_EQ(m.size(), 1u);
        EXPECT_EQ(m[0].text, test::pdf_not_whole_text(f.path));
        EXPECT_EQ(m[0].title, failing.title);

        t.prompts.clear_records();
        next.run(good, 0);
        EXPECT_TRUE(messages().empty()) << (messages().empty() ? "" : messages()[0].text.toStdString());
        EXPECT_TRUE(ui::pdf_file_whole(QString::fromStdString(good)));
        if (test::poppler_installed()) {
          EXPECT_TRUE(test::poppler_reads(QString::fromStdString(good), 10));
        }
      }
    }
  }
  EXPECT_GE(t.printers.renewals(), static_cast<int>(failures.size() * 4));
  // The renewed printer prints into PDF, asks for its file, and keeps the
  // paper and margins chosen, the orientation of the last job and the
  // resolution of a PDF page.
  QPrinter& p = t.printers.printer();
  EXPECT_EQ(p.outputFormat(), QPrinter::PdfFormat);
  EXPECT_TRUE(p.outputFileName().isEmpty());
  EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_EQ(p.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(10, 10, 10, 10));
  EXPECT_EQ(p.resolution(), ui::kPdfDotsPerInch);
}

// A new printer takes over every setting the user chose on the old one.
TEST(PrinterLike, KeepsTheChosenSettings) {
  QPrinter old(QPrinter::HighResolution);
  old.setOutputFormat(QPrinter::PdfFormat);
  old.setOutputFileName(QStringLiteral("/tmp/drawing.pdf"));
  old.setPageSize(QPageSize(QPageSize::A3));
  old.setPageOrientation(QPageLayout::Landscape);
  old.setPageMargins(QMarginsF(5, 6, 7, 8), QPageLayout::Millimeter);
  old.setResolution(ui::kPdfDotsPerInch);
  old.setColorMode(QPrinter::GrayScale);
  old.setDocName(QStringLiteral("连续梁"));
  const std::unique_ptr<QPrinter> fresh = ui::printer_like(old);
  EXPECT_EQ(fresh->outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(fresh->outputFileName(), QStringLiteral("/tmp/drawing.pdf"));
  EXPECT_EQ(fresh->pageLayout().pageSize().id(), QPageSize::A3);
  EXPECT_EQ(fresh->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(fresh->pageLayout().margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
  EXPECT_EQ(fresh->resolution(), ui::kPdfDotsPerInch);
  EXPECT_EQ(fresh->colorMode(), QPrinter::GrayScale);
  EXPECT_EQ(fresh->docName(), QStringLiteral("连续梁"));
}

// Every ratio of paper millimetres to drawing units the dialog accepts, from
// 1:1 up to just below its limit of 10^20, prints the calculated beam, the
// basement wall and the spiral stair into a PDF page that poppler reads
// without a syntax error.  Far beyond the paper, a drawing is left out or
// cut before it reaches the PDF writer, which writes coordinates of some
// 10^9 dots and more as broken numbers (from about 10000:1 on).
TEST_F(PrintJobs, EveryAcceptedRatioWritesAWellFormedPage) {
  if (!test::poppler_installed()) GTEST_SKIP() << "poppler-utils is not installed";
  std::vector<QString> ratios;
  for (int k = 0; k <= 19; ++k) ratios.push_back(QStringLiteral("1e%1").arg(k));
  ratios.push_back(QStringLiteral("9999.99"));
  ratios.push_back(QStringLiteral("10000"));
  ratios.push_back(QStringLiteral("9.99e19"));

  BeamWindow beam(t);
  t.app.shared().Cal_State = 0;
  wall::Wall_form wall(t.app);
  test::show_wall_diagrams(t, wall);
  stair::luoxuan_form spiral(t.app);
  spiral.show();
  spiral.shell().command_cal()->click();
  spiral.shell().display()->click();
  struct Window {
    const char* name;
    std::function<void()> print;  // opens the print dialog
  };
  const Window windows[] = {
      {"beam", [&] { beam.form.Label4_Click(8); }},
      {"wall", [&] { wall.command_Click(7); }},
      {"spiral stair", [&] { spiral.Command2()->click(); }},
  };
  const std::string pdf = t.dir.file("ratio.pdf");
  for (const Window& w : windows) {
    for (const QString& ratio : ratios) {
      SCOPED_TRACE(std::string(w.name) + " at " + ratio.toStdString() + ":1");
      std::filesystem::remove(pdf);
      t.prompts.clear_records();
      t.prompts.on_modal([&](QDialog& dialog) {
        auto& d = static_cast<print_form&>(dialog);
        d.Option6()->click();
        d.Text5()->setText(ratio);
        d.Text6()->setText(QStringLiteral("1"));
        t.prompts.choose_file(QString::fromStdString(pdf));
        d.Command1()->click();
      });
      w.print();
      EXPECT_TRUE(messages().empty());
      ASSERT_TRUE(ui::pdf_file_whole(QString::fromStdString(pdf)));
      EXPECT_TRUE(test::poppler_reads(QString::fromStdString(pdf), 10));
    }
  }
}

}  // namespace
}  // namespace kov::print
