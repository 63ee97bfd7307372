// The message that tells the user a file could not be written
// (design/write_failure.h), for a window: every window that writes a file
// the user chose (the text editor's save, the PDF file of a print job, a
// designer's result file) shows this text.
#pragma once

#include <QString>

#include "design/write_failure.h"

namespace kov::ui {

// The text with its file names shown as the toolkit shows names
// (ui/file_names.h).
QString cannot_write_text(const FileStatus& status);

}  // namespace kov::ui
