// Entry point of the window tests: one application object, headless, with
// the program's fonts (substitutes and the application font) in use.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

#include "ui/fonts.h"
#include "ui/qt_translations.h"
#include "support/test_environment.h"

int main(int argc, char** argv) {
  kov::test::use_test_environment();
  // Headless unless a display platform is asked for (a run under Xvfb).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without XDG_RUNTIME_DIR the toolkit makes and keeps /tmp/runtime-<user>;
  // a run gets a runtime folder of its own instead, removed when it ends.
  std::optional<QTemporaryDir> runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime.emplace();
    if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
  }
  // The standard file dialog keeps its last folder and view in the user's
  // configuration (QtProject.conf); a run keeps them in a folder of its own,
  // so tests neither read what a user left there nor leave anything behind.
  QTemporaryDir config;
  if (config.isValid()) qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QApplication app(argc, argv);
  kov::ui::use_interface_fonts();
  kov::ui::install_qt_chinese_translation(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
