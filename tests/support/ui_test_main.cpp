// Entry point of the window tests: one application object, headless, with
// the program's fonts (substitutes and the application font) in use.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/fonts.h"
#include "ui/qt_translations.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  kov::test::use_test_environment();
  // Headless unless a display platform is asked for (a run under Xvfb).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kov::ui::use_interface_fonts();
  kov::ui::install_qt_chinese_translation(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
