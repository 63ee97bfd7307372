// Qt's own dialog texts in Simplified Chinese.
#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "ui/qt_translations.h"

namespace kov::ui {
namespace {

// The window tests install it at start, as the program does.
TEST(QtChineseTranslation, TheStandardDialogsSpeakChinese) {
  ASSERT_TRUE(install_qt_chinese_translation(*QCoreApplication::instance()))
      << "Qt's translations (qt6-translations-l10n) are not installed";
  // The overwrite question, the file dialog's labels, the standard buttons,
  const char* contexts[][2] = {{"QPlatformTheme", "Cancel"}, {"QPlatformTheme", "&Yes"},
                               {"QFileDialog", "File &name:"}, {"QFileDialog", "Look in:"},
                               {"QFileDialog", "%1 already exists.\nDo you want to replace it?"},
                               // the file dialog's type column, which Qt 6's catalogue lacks
                               {"QAbstractFileIconProvider", "Folder"}, {"QAbstractFileIconProvider", "%1 File"}};
  for (const auto& c : contexts) {
    const QString t = QCoreApplication::translate(c[0], c[1]);
    const bool chinese = std::any_of(t.begin(), t.end(), [](QChar ch) { return ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF; });
    EXPECT_TRUE(chinese) << c[0] << " " << c[1] << " -> " << t.toStdString();
  }
}

}  // namespace
}  // namespace kov::ui
