// The text that tells of a file that could not be written, from the
// failures the file writer really reports.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "platform/file_write.h"
#include "support/test_support.h"
#include "ui/write_failure_text.h"

namespace kov::ui {
namespace {

// A file that another write holds is named with the text for a file in use,
// in place of the system's "resource temporarily unavailable", whether the
// other write replaces the file or appends to it, and whether this one does.
TEST(CannotWriteText, NamesAFileAnotherWriteHolds) {
  const QString in_use = QStringLiteral(": 文件已经被其它程序打开,请换一个文件名 !");
  for (const FileWrite::Mode holding : {FileWrite::Mode::Replace, FileWrite::Mode::Append}) {
    for (const FileWrite::Mode writing : {FileWrite::Mode::Replace, FileWrite::Mode::Append}) {
      test::TempDir dir;
      const std::string path = dir.file("结果 result.out");
      test::write_bytes(path, "old");
      FileWrite holder;
      ASSERT_TRUE(holder.open(path, holding));
      FileWrite second;
      const FileStatus status = second.open(path, writing);
      ASSERT_TRUE(status.held_elsewhere);
      EXPECT_EQ(cannot_write_text(status), QStringLiteral("文件无法写入：") + QString::fromStdString(path) + in_use);
    }
  }
}

// The system's reason follows each file; a save of several files whose old
// file could not be put back names the file that keeps the old bytes.
TEST(CannotWriteText, NamesTheReasonAndAnOldFileKeptAside) {
  test::TempDir dir;
  const std::string first = dir.file("a.out");
  const std::string second = dir.file("b.out");
  test::write_bytes(first, "old a");
  test::write_bytes(second, "old b");
  FileWrite a;
  FileWrite b;
  ASSERT_TRUE(a.open(first, FileWrite::Mode::Replace));
  ASSERT_TRUE(b.open(second, FileWrite::Mode::Replace));
  ASSERT_TRUE(a.write("new a"));
  ASSERT_TRUE(b.write("new b"));
  FileWriteFault restore;
  restore.path = first;
  restore.fail_restore = true;
  FileWriteFault rename;
  rename.path = second;
  rename.fail_rename = true;
  const ScopedFileWriteFault restore_fails(restore);
  const ScopedFileWriteFault rename_fails(rename);
  const FileStatus status = commit_all({&a, &b});
  ASSERT_EQ(status.failed_at, FileStep::Restore);
  ASSERT_FALSE(status.kept.empty());
  // The rename of the second file failed, then putting the first back.
  const QString reason = QString::fromLocal8Bit(std::strerror(EIO));
  EXPECT_EQ(cannot_write_text(status), QStringLiteral("文件无法写入：") + QString::fromStdString(second) + ": " + reason +
                                           "\n" + QString::fromStdString(first) + ": " + reason +
                                           QStringLiteral("\n原来的文件保存在：") + QString::fromStdString(status.kept));
}

}  // namespace
}  // namespace kov::ui
