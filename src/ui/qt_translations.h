// Qt's own texts (the buttons and labels of the standard file, print and
// input dialogs, "… already exists. Do you want to replace it?") in
// Simplified Chinese, as everything else of the program is, whatever the
// locale of the system.
#pragma once

#include <QString>

class QCoreApplication;

namespace kov::ui {

// Installs the Simplified Chinese translation of Qt's own texts from Qt's
// translation folder (Debian: qt6-translations-l10n), and over it the
// program's own few texts that Qt's catalogue lacks (the file dialog's type
// column: "Folder", "%1 File").  False when Qt's catalogue is not installed:
// the standard dialogs then stay mostly in English.
bool install_qt_chinese_translation(QCoreApplication& application);

// The program's own Chinese text for one of Qt's texts; empty when the
// program has none (Qt's catalogue answers, or the text stays as it is).
QString supplementary_chinese_text(const char* context, const char* source_text);

}  // namespace kov::ui
