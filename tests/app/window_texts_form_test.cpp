// Every window shows every text whole: the main window with its information
// pages and each of the thirteen designers on each of its pages.  With
// KOV_SCREENSHOT_DIR set, a picture of each page is written there as well.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include "app/structure_form.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"
#include "ui/designer_shell.h"

namespace kov {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

TEST(WindowTexts, MainWindowAndItsInformationPagesShowEveryTextWhole) {
  test::UiTestContext t;
  structure_form form(t.app);
  form.set_program_end([] {});
  form.show();
  for (int page = 0; page < structure_form::kPageCount; ++page) {
    form.show_page(page);
    const auto clipped = test::clipped_texts(form);
    EXPECT_TRUE(clipped.empty()) << "page " << page << joined(clipped);
    kov::test::keep_screenshot(form, QStringLiteral("structure_form_page%1").arg(page));
  }
}

class DesignerWindowTexts : public ::testing::TestWithParam<int> {};

TEST_P(DesignerWindowTexts, EveryPageShowsEveryTextWhole) {
  test::UiTestContext t;
  const DesignerSlot slot = program_designers()[static_cast<std::size_t>(GetParam())];
  std::unique_ptr<QDialog> window = slot.create(t.app);
  window->show();
  kov::test::expect_texts_whole(*window, QString::fromUtf8(slot.window_name));
  window->hide();
}

std::string designer_name(const ::testing::TestParamInfo<int>& p) {
  return program_designers()[static_cast<std::size_t>(p.param)].window_name;
}

// The result viewer with the slab designer's report, whose tables stand in
// columns of blanks, for a person to look at.
TEST(WindowTexts, ResultViewerWithATabledReport) {
  if (qEnvironmentVariableIsEmpty("KOV_SCREENSHOT_DIR")) GTEST_SKIP() << "KOV_SCREENSHOT_DIR not set";
  test::UiTestContext t;
  std::unique_ptr<QDialog> window = program_designers()[0].create(t.app);
  window->show();
  auto* shell = window->findChild<ui::DesignerShell*>(QStringLiteral("designer_shell"));
  ASSERT_NE(shell, nullptr);
  shell->command_cal()->click();
  t.prompts.on_modal([](QDialog& viewer) {
    viewer.resize(900, 700);
    kov::test::keep_screenshot(viewer, QStringLiteral("display_form_slab_report"));
  });
  shell->display()->click();
}

INSTANTIATE_TEST_SUITE_P(AllDesigners, DesignerWindowTexts, ::testing::Range(0, kDesignerCount), designer_name);

}  // namespace
}  // namespace kov
