#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <cstring>

namespace kov::ui {
namespace {

struct SupplementaryText {
  const char* context;
  const char* source;
  const char* chinese;
};

// Texts of the file dialog that Qt 6's Chinese catalogue lacks (it holds
// none under the icon provider's Qt 6 name, which names the type column's
// entries), and one it words wrongly ("Size" as 体积, volume).
constexpr std::array kSupplementaryTexts = {
    SupplementaryText{"QAbstractFileIconProvider", "Folder", "文件夹"},
    SupplementaryText{"QAbstractFileIconProvider", "File Folder", "文件夹"},
    SupplementaryText{"QAbstractFileIconProvider", "Drive", "驱动器"},
    SupplementaryText{"QAbstractFileIconProvider", "%1 File", "%1 文件"},
    SupplementaryText{"QAbstractFileIconProvider", "File", "文件"},
    SupplementaryText{"QFileIconProvider", "Folder", "文件夹"},
    SupplementaryText{"QFileIconProvider", "Drive", "驱动器"},
    SupplementaryText{"QFileIconProvider", "%1 File", "%1 文件"},
    SupplementaryText{"QFileIconProvider", "File", "文件"},
    SupplementaryText{"QFileSystemModel", "Size", "大小"},
    SupplementaryText{"QSidebar", "Remove", "移除"},
};

// The table above as a translator.  Installed after Qt's catalogue, it is
// asked first; a text it does not hold falls through to Qt's.
class SupplementaryTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source_text, const char* /*disambiguation*/,
                    int /*n*/) const override {
    return supplementary_chinese_text(context, source_text);
  }
};

}  // namespace

QString supplementary_chinese_text(const char* context, const char* source_text) {
  if (context == nullptr || source_text == nullptr) return {};
  for (const SupplementaryText& t : kSupplementaryTexts) {
    if (std::strcmp(t.context, context) == 0 && std::strcmp(t.source, source_text) == 0) {
      return QString::fromUtf8(t.chinese);
    }
  }
  return {};
}

bool install_qt_chinese_translation(QCoreApplication& application) {
  // Owned by the application: they must live as long as the texts are used.
  auto* qt_texts = new QTranslator(&application);
  bool installed = false;
  if (qt_texts->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installed = QCoreApplication::installTranslator(qt_texts);
  } else {
    delete qt_texts;
  }
  QCoreApplication::installTranslator(new SupplementaryTranslator(&application));
  return installed;
}

}  // namespace kov::ui
