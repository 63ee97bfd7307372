#include "design/write_failure.h"

#include <cstring>

namespace kov::design {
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

std::string cannot_write_text(const FileStatus& status) {
  std::string text = "文件无法写入：";
  text += status.held_elsewhere ? failed_file(status) + ": " + kFileHeldReason : status.detail;
  if (!status.kept.empty()) text += "\n原来的文件保存在：" + status.kept;
  return text;
}

}  // namespace kov::design
