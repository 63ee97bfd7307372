#include "ui/app_context.h"

namespace kov::ui {

AppContext::AppContext(PromptService& prompts, PrinterAccess& printers, ProcessLauncher& launcher)
    : prompts_(prompts), printers_(printers), launcher_(launcher), dialog_(prompts), viewer_(*this) {}

}  // namespace kov::ui
