// kov-edit: opens the text file named by its one argument (result files,
// data files) in a window of its own.
#include <QApplication>

#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/qt_translations.h"
#include "ui/text_editor_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Chinese standard dialogs and buttons, and the window fonts, as in the
  // main program.
  kov::ui::install_qt_chinese_translation(application);
  kov::ui::use_interface_fonts();
  kov::ui::QtPromptService prompts;
  kov::ui::TextEditorWindow window(prompts);
  // The window first, so that a large file is read under its wait cursor
  // rather than with nothing on screen.
  window.showMaximized();
  window.activateWindow();
  QCoreApplication::processEvents();
  const QStringList args = QCoreApplication::arguments();
  if (args.size() > 1) window.open_file(args.at(1));
  return application.exec();
}
