/*
 * Both conversions use the toolkit's file-name encoding, so a name passes through them and back
 * unchanged.
 */
#include "ui/file_names.h"

#include <QFile>

namespace kov::ui {

std::string platform_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString path_text(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace kov::ui
