// The continuous beam as the print owner "Beam": registered while the
// adapter lives, its two drawings reached through the graphics print
// dialog, the editor's size and window pick taken from its callbacks.
#include "continuous_beam/continue_beam_form_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "beam_fixture.h"
#include "beam_results_fixture.h"
#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_diagram_sheet.h"
#include "continuous_beam/beam_window_drawing.h"
#include "print/print_form.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"
#include "ui/twips.h"

namespace kov::continuous_beam {
namespace {

int dark_pixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) n += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
  }
  return n;
}

struct BeamPrintOwnerTest : ::testing::Test {
  kov::test::UiTestContext t;
  ContinuousBeamModel model = test::beam({8, 8});
  BeamResults results = test::patterned_results(2);
  int picks = 0;

  void SetUp() override {
    QPrinter& p = t.printers.printer();
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    model.Fig_Mode = "All_Figles";
    RecordingSurface fit;
    fit.set_outer_height_twips(7200);
    ASSERT_TRUE(draw_all(model, &results, fit, 9600, 7200));
  }

  BeamPrintWindow window() {
    return {[] { return ui::WindowSize{9600, 7200}; }, [this] { ++picks; }};
  }
  print::PrintWindow view() const {
    return {model.View_Left, model.View_Top, model.View_Right - model.View_Left,
            model.View_Bottom - model.View_Top};
  }
};

TEST_F(BeamPrintOwnerTest, RegisteredAsBeamWhileItLives) {
  {
    BeamPrintOwner owner(t.app, model, results, window());
    EXPECT_EQ(t.app.print_owners().find("Beam"), &owner);
    EXPECT_TRUE(owner.allows_window_pick());
    EXPECT_EQ(owner.outer_size_twips().width, 9600);
    EXPECT_EQ(owner.outer_size_twips().height, 7200);
  }
  EXPECT_EQ(t.app.print_owners().find("Beam"), nullptr);
}

TEST_F(BeamPrintOwnerTest, DetailedPreviewAndPrintDrawTheSheet) {
  BeamPrintOwner owner(t.app, model, results, window());
  QImage first;
  t.prompts.on_modal([&](QDialog& d) {
    auto& f = static_cast<print::print_form&>(d);
    f.Option4()->click();
    f.Command3()->click();
    first = f.Print_Pic()->image().copy();
    // The dialog took the editor's size.
    EXPECT_EQ(f.size(), QSize(ui::twips_to_px(9600), ui::twips_to_px(7200)));
    f.Command3()->click();
    EXPECT_EQ(f.Print_Pic()->image(), first);  // the same picture again
    f.Command1()->click();
  });
  owner.open(view());
  EXPECT_GT(dark_pixels(first), 200);
  EXPECT_TRUE(t.prompts.records_of(kov::test::ScriptedPrompts::Kind::Message).empty());
  EXPECT_TRUE(std::filesystem::exists(t.printers.pdf_path()));
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
}

TEST_F(BeamPrintOwnerTest, AWindowPickGoesToTheEditorAndBack) {
  BeamPrintOwner owner(t.app, model, results, window());
  t.prompts.on_modal([](QDialog& d) {
    auto& f = static_cast<print::print_form&>(d);
    f.Option2()->click();
    f.Command4()->click();
  });
  owner.open(view());
  EXPECT_EQ(picks, 1);
  ASSERT_NE(owner.dialog(), nullptr);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "Print");
  EXPECT_EQ(t.app.shared().print.Print_Owner, "Beam");

  t.prompts.on_modal([](QDialog& d) { static_cast<print::print_form&>(d).Command2()->click(); });
  owner.window_picked(1000, -500, 9000, 2500);
  const PrintHandOff& h = t.app.shared().print;
  EXPECT_EQ(h.Print_Left, 1000);
  EXPECT_EQ(h.Print_Top, 2500);
  EXPECT_EQ(h.Print_Width, 8000);
  EXPECT_EQ(h.Print_Height, -3000);
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(owner.dialog(), nullptr);
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
}

// A printer whose job ends while the beam is drawn: the drawing stops, the
// dialog reports it and throws the page away; the model is as it was.
TEST_F(BeamPrintOwnerTest, APrinterThatFailsWhileDrawingIsReported) {
  BeamPrintOwner beam(t.app, model, results, window());
  // Stands in for the beam under its name: ends the printer's painter, as a
  // failed job does, then lets the beam draw.
  struct FailingPrinter : ui::PrintOwner {
    BeamPrintOwner& beam;
    QPrinter& printer;
    bool threw = false;
    FailingPrinter(BeamPrintOwner& b, QPrinter& p) : beam(b), printer(p) {}
    void draw_preview(ui::PrintCanvas& c) override { beam.draw_preview(c); }
    void draw_print(ui::PrintCanvas& c) override {
      printer.paintEngine()->painter()->end();
      try {
        beam.draw_print(c);
      } catch (const SheetTargetFailed&) {
        threw = true;
        throw;
      }
    }
    ui::WindowSize outer_size_twips() const override { return beam.outer_size_twips(); }
    bool allows_window_pick() const override { return true; }
  } failing(beam, t.printers.printer());
  ui::PrintOwnerRegistration stand_in(t.app.print_owners(), "Beam", failing);

  const std::array<Jiont_Data, kMaxJoints> joints = model.joints;
  const float pick = model.Pick_Tol;
  t.prompts.answer_message(ui::Answer::Ok);
  t.prompts.on_modal([](QDialog& d) { static_cast<print::print_form&>(d).Command1()->click(); });
  beam.open(view());
  EXPECT_TRUE(failing.threw);
  const auto m = t.prompts.records_of(kov::test::ScriptedPrompts::Kind::Message);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, QStringLiteral("没有安装打印设备，无法打印！"));
  EXPECT_FALSE(std::filesystem::exists(t.printers.pdf_path()));
  EXPECT_EQ(model.joints, joints);
  EXPECT_EQ(model.Pick_Tol, pick);
}

// A beam read from a data file and calculated, previewed and printed through
// the dialog: the preview draws into the box the same picture twice; the
// PDF has one page whose pixels are all grey, white beyond the print window
// plus 2 mm and inked inside it; the dialog shows its texts whole.  With
// KOV_SCREENSHOT_DIR set the preview, the page and the PDF are written there
// (beam_print_preview.png, beam_print_page.png, beam_print.pdf) for a look.
TEST_F(BeamPrintOwnerTest, ACalculatedBeamFromAFileThroughTheDialogToPaper) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";

  // Three spans: 6 m, an arch of 10 m rising 2 m, 6 m; a 400 wide support.
  ContinuousBeamModel written = test::beam({6, 10, 6});
  written.span(2).Arc_f = 2;
  written.joint(2).Support_Width = 400;
  written.joint(4).Support_Type = kFixed;
  test::load(written, LoadFamily::Dead, 1, Beam_Load{2, 0, 0, 20, 20, 0});
  test::load(written, LoadFamily::Dead, 2, Beam_Load{2, 0, 0, 15, 15, 0});
  test::load(written, LoadFamily::Dead, 3, Beam_Load{2, 0, 0, 20, 20, 0});
  test::load(written, LoadFamily::Live, 1, Beam_Load{1, 0.5f, 0, 40, 0, 0});
  test::load(written, LoadFamily::Live, 3, Beam_Load{2, 0, 0, 10, 10, 0});
  const std::string file = t.dir.file("beam.lxl");
  ASSERT_TRUE(save_data_file(written, file).done);

  ContinuousBeamModel read;
  ASSERT_TRUE(open_data_file(read, file).done);
  BeamResults calculated;
  ASSERT_EQ(calculate_continuous_beam(read, calculated).state, 1);
  read.Fig_Mode = "All_Figles";
  RecordingSurface fit;
  fit.set_outer_height_twips(9000);
  ASSERT_TRUE(draw_all(read, &calculated, fit, 14000, 9000));

  BeamPrintOwner owner(t.app, read, calculated, {[] { return ui::WindowSize{14000, 9000}; }, {}});
  // The user picks a print window over the upper left part of the sheet
  // (the structure figure and most of the moment envelope), so the masks
  // cut the sheet.
  t.prompts.on_modal([](QDialog& d) {
    auto& f = static_cast<print::print_form&>(d);
    f.Option2()->click();
    f.Command4()->click();
  });
  owner.open({read.View_Left, read.View_Top, read.View_Right - read.View_Left,
              read.View_Bottom - read.View_Top});
  ASSERT_NE(owner.dialog(), nullptr);
  QImage first;
  t.prompts.on_modal([&](QDialog& d) {
    auto& f = static_cast<print::print_form&>(d);
    f.Rotate_90()->click();
    f.Option4()->click();
    f.Command3()->click();
    first = f.Print_Pic()->image().copy();
    kov::test::expect_texts_whole(f, QStringLiteral("beam_print_preview"));
    f.Command3()->click();
    EXPECT_EQ(f.Print_Pic()->image(), first);
    f.Command1()->click();
  });
  const float mid_x = (read.View_Left + read.View_Right) / 2;
  const float mid_y = (read.View_Top + read.View_Bottom) / 2;
  owner.window_picked(read.View_Left - 1000, read.View_Top, mid_x, mid_y);
  EXPECT_TRUE(t.prompts.records_of(kov::test::ScriptedPrompts::Kind::Message).empty());
  // The preview: black ink on the white paper.
  int black = 0, coloured = 0;
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const QColor c = first.pixelColor(x, y);
      black += c == QColor(Qt::black) ? 1 : 0;
      coloured += c.red() != c.green() || c.green() != c.blue() ? 1 : 0;
    }
  }
  EXPECT_GT(black, 500);
  EXPECT_EQ(coloured, 0);

  // The page at 100 dots per inch.
  const QString pdf = QString::fromStdString(t.printers.pdf_path());
  kov::test::keep_file(pdf, QStringLiteral("beam_print.pdf"));
  const QString stem = QString::fromStdString(t.dir.file("page"));
  QProcess run;
  run.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("100"), pdf, stem});
  ASSERT_TRUE(run.waitForFinished(60000));
  ASSERT_EQ(run.exitCode(), 0);
  const QStringList pages = QDir(QString::fromStdString(t.dir.path().string()))
                                .entryList({QStringLiteral("page*.ppm")}, QDir::Files);
  ASSERT_EQ(pages.size(), 1);  // one page
  const QImage page(QString::fromStdString(t.dir.file(pages.front().toStdString())));
  ASSERT_FALSE(page.isNull());
  kov::test::keep_image(page, QStringLiteral("beam_print_page"));
  // A4 landscape: 297 x 210 mm; the printable area starts 10 mm in, the print
  // window at the offsets (0, 0) with the hand-off's size at the scale.
  EXPECT_NEAR(page.width(), 297 / 25.4 * 100, 2);
  const PrintHandOff& h = t.app.shared().print;
  const double px = 100 / 25.4;
  const double w = h.Print_Width / h.Print_Scale, hh = -h.Print_Height / h.Print_Scale;
  const double x0 = (10 - 2) * px - 1, x1 = (10 + w + 2) * px + 1;
  const double y0 = (10 - 2) * px - 1, y1 = (10 + hh + 2) * px + 1;
  int grey = 0, outside = 0, ink = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      const QColor c = page.pixelColor(x, y);
      grey += c.red() == c.green() && c.green() == c.blue() ? 0 : 1;
      const bool inside = x >= x0 && x <= x1 && y >= y0 && y <= y1;
      if (!inside && c != QColor(Qt::white)) ++outside;
      if (inside && c.red() < 128) ++ink;
    }
  }
  EXPECT_EQ(grey, 0);  // every pixel R = G = B
  EXPECT_EQ(outside, 0);
  EXPECT_GT(ink, 2000);
}

}  // namespace
}  // namespace kov::continuous_beam
