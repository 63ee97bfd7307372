/*
 * Binds the three services by reference, gives the file dialog the prompt service, and sets
 * end_program to exit the Qt event loop with code 0.
 */
#include "ui/app_context.h"

#include <QCoreApplication>

namespace kov::ui {

AppContext::AppContext(PromptService& prompts, PrinterAccess& printers, ProcessLauncher& launcher)
    : prompts_(prompts),
      printers_(printers),
      launcher_(launcher),
      dialog_(prompts),
      viewer_(*this),
      end_program_([] { QCoreApplication::exit(0); }) {}

}  // namespace kov::ui
