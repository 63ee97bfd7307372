// The continuous beam as the print owner "Beam": registered while the
// adapter lives, its two drawings reached through the graphics print
// dialog, the editor's size and window pick taken from its callbacks.
#include "continuous_beam/continue_beam_form_print.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "beam_fixture.h"
#include "beam_results_fixture.h"
#include "continuous_beam/beam_window_drawing.h"
#include "print/print_form.h"
#include "support/ui_test_context.h"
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
    return {[] { return print::WindowSize{9600, 7200}; }, [this] { ++picks; }};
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

}  // namespace
}  // namespace kov::continuous_beam
