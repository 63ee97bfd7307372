// The message that tells the user a file could not be written:
//   "文件无法写入：<file>: <reason>"
// The reason is the system's (strerror, in the language of the user's
// locale) or the program's own where the system gives none.  A file that
// another write of this program holds (FileStatus::held_elsewhere) is named
// with the text the designers' result files use for a file in use, and the
// file that keeps the old bytes of a save that could not be undone is named
// on a line of its own.  File names stand as the system holds them (the
// bytes of platform/file_write.h's names).
#pragma once

#include <string>

#include "platform/file_write.h"

namespace kov::design {

// The reason given for a file that another write holds, in place of the
// system's "resource temporarily unavailable".
inline constexpr const char* kFileHeldReason = "文件已经被其它程序打开,请换一个文件名 !";

std::string cannot_write_text(const FileStatus& status);

}  // namespace kov::design
