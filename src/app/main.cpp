// KOV: design of reinforced-concrete structural members.
#include <QApplication>
#include <QDir>

#include "app/structure_form.h"
#include "platform/memory_reuse.h"
#include "ui/app_context.h"
#include "ui/deferred_bar_icons.h"
#include "ui/exit_when_painted.h"
#include "ui/fonts.h"
#include "ui/printer_access.h"
#include "ui/process_launcher.h"
#include "ui/prompt_service.h"
#include "ui/qt_translations.h"

int main(int argc, char** argv) {
  kov::keep_freed_memory_for_reuse();
  QApplication application(argc, argv);
  kov::ui::defer_bar_icons();
  // The interface is Chinese, so are the standard dialogs, whatever the
  // system's locale.
  kov::ui::install_qt_chinese_translation(application);
  kov::ui::use_interface_fonts();

  // The services are declared before the context and the window, so they are destroyed after both.
  kov::ui::QtPromptService prompts;
  kov::ui::SystemPrinterAccess printers;
  kov::ui::SystemProcessLauncher launcher;
  kov::ui::AppContext app(prompts, printers, launcher);
  // The editor is expected beside the executable, as kov-edit in the application's directory. The
  // path is only joined here, never checked.
  app.set_editor_program(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kov-edit")));

  kov::structure_form main_window(app);
  main_window.show();
  kov::ui::exit_when_painted_if_asked(main_window);
  // Runs until the window ends the program, which by default calls QCoreApplication::exit(0).
  return application.exec();
}
