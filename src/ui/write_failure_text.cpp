#include "ui/write_failure_text.h"

#include <cstring>

#include "ui/file_names.h"

namespace kov::ui {
namespace {

// The file a failure names: its detail "<file>: <the system's reason>"
// without the reason (the whole detail when it is not of that form).
std::string failed_file(const FileStatus& status) {
  if (status.error != 0) {
    const std::string reason = std::string(": ") + std::strerror(status.error);
    if (status.detail.ends_with(reason)) return status.detail.substr(0, status.detail.size() - reason.size());
  }
  return status.detail;
}

}  // namespace

QString cannot_write_text(const FileStatus& status) {
  QString text = QStringLiteral("文件无法写入：");
  if (status.held_elsewhere) {
    text += path_text(failed_file(status)) + QStringLiteral(": ") + QString::fromUtf8(kFileHeldReason);
  } else {
    text += path_text(status.detail);
  }
  if (!status.kept.empty()) text += QStringLiteral("\n原来的文件保存在：") + path_text(status.kept);
  return text;
}

}  // namespace kov::ui
