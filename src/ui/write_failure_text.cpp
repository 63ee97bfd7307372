#include "ui/write_failure_text.h"

#include "ui/file_names.h"

namespace kov::ui {

// The fixed texts are UTF-8, as the toolkit's file-name encoding is, so the
// whole message is taken back as a name is.
QString cannot_write_text(const FileStatus& status) { return path_text(design::cannot_write_text(status)); }

}  // namespace kov::ui
