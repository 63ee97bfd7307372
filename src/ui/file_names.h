// File names between the toolkit and the plain file services: a name the
// user chose (a QString) becomes the bytes the system opens by the
// toolkit's own file-name encoding (QFile::encodeName), the one QFile and
// the printer use, so that a writer of platform/ and a reader through the
// toolkit always reach the same file; and back, for showing a name.
#pragma once

#include <QString>
#include <string>

namespace kov::ui {

// The name as the platform layer opens it.
std::string platform_path(const QString& path);
// A name the platform layer holds, for showing or for the toolkit.
QString path_text(const std::string& path);

}  // namespace kov::ui
