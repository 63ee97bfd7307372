// Qt's own texts (the buttons and labels of the standard file, print and
// input dialogs, "… already exists. Do you want to replace it?") in
// Simplified Chinese, as everything else of the program is, whatever the
// locale of the system.
#pragma once

class QCoreApplication;

namespace kov::ui {

// Installs the Simplified Chinese translation of Qt's own texts from Qt's
// translation folder (Debian: qt6-translations-l10n).  False when it is not
// installed: the standard dialogs then stay in English.
bool install_qt_chinese_translation(QCoreApplication& application);

}  // namespace kov::ui
