// A start-up probe for the start-up benchmark: when the environment variable
// KOV_EXIT_WHEN_PAINTED is set, the program ends at once, with exit status 0,
// as soon as the given window has been painted for the first time and its
// pixels handed to the window system.  The benchmark times the process from
// its start to that moment.  Without the variable nothing is installed.
#pragma once

class QWidget;

namespace kov::ui {

// Call after window.show().  Returns whether the probe was installed.
bool exit_when_painted_if_asked(QWidget& window);

}  // namespace kov::ui
