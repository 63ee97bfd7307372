// Entry point of the window tests: one application object, headless, with
// the program's fonts (substitutes and the application font) in use.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

#include "ui/fonts.h"
#include "ui/qt_translations.h"
#include "support/test_environment.h"

// Whether this process is the re-run of the test program in which a death
// test dies: it inherits the parent's runtime and configuration folders and
// must make none of its own, since a process that dies removes nothing.
bool is_death_test_child(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]).starts_with("--gtest_internal_run_death_test")) return true;
  }
  return false;
}

int main(int argc, char** argv) {
  kov::test::use_test_environment();
  const bool own_folders = !is_death_test_child(argc, argv);
  // Headless unless a display platform is asked for (a run under Xvfb).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Without XDG_RUNTIME_DIR the toolkit makes and keeps /tmp/runtime-<user>;
  // a run gets a runtime folder of its own instead, removed when it ends.
  std::optional<QTemporaryDir> runtime;
  if (own_folders && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    runtime.emplace();
    if (runtime->isValid()) qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
  }
  // The standard file dialog keeps its last folder and view in the user's
  // configuration (QtProject.conf); a run keeps them in a folder of its own,
  // so tests neither read what a user left there nor leave anything behind.
  std::optional<QTemporaryDir> config;
  if (own_folders) {
    config.emplace();
    if (config->isValid()) qputenv("XDG_CONFIG_HOME", config->path().toLocal8Bit());
  }
  QApplication app(argc, argv);
  kov::ui::use_interface_fonts();
  kov::ui::install_qt_chinese_translation(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
