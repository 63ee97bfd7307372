// A run of appends that waits for the disk once: the number of flushes does
// not grow with the number of appends, every append stays whole or is cut
// back as on its own, and a flush that fails at the end takes the run's
// appends back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/deferred_flush.h"
#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "support/test_support.h"

namespace kov {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::TempDir;

std::string block(int i) { return "block " + std::to_string(i) + "\r\n"; }

std::string blocks(int from, int to) {
  std::string s;
  for (int i = from; i <= to; ++i) s += block(i);
  return s;
}

// Another program's append, which takes no lock.
void plain_append(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

FileFlushCount since(const FileFlushCount& before) {
  const FileFlushCount now = file_flush_count();
  return {now.files - before.files, now.folders - before.folders};
}

// As a batch calculation saves: the first block creates the result file
// whole (a replacement), every later one is appended.
FileStatus save_block(const std::string& path, int i) {
  GbkTextWriter w;
  if (FileStatus st = w.open(path, i == 1 ? GbkTextWriter::Mode::Create : GbkTextWriter::Mode::Append); !st) {
    return st;
  }
  if (FileStatus st = w.print(block(i)); !st) return st;
  return w.close();
}

TEST(DeferredFlush, RunFlushesEachFileOnceWhateverTheNumberOfAppends) {
  for (const int n : {3, 30}) {
    SCOPED_TRACE(std::to_string(n) + " appends");
    // Appends alone: the file they create is flushed once, and its folder.
    {
      TempDir dir;
      const std::string path = dir.file("r.out");
      ScopedFileWriteFault watch({path, std::nullopt, false, false});
      const FileFlushCount before = file_flush_count();
      DeferredFlush run;
      for (int i = 1; i <= n; ++i) ASSERT_TRUE(append_file_bytes(path, block(i)));
      EXPECT_EQ(since(before).total(), 0u);  // nothing waited yet
      ASSERT_TRUE(run.finish());
      EXPECT_EQ(since(before).files, 1u);
      EXPECT_EQ(since(before).folders, 1u);
      EXPECT_EQ(watch.folder_syncs_of(dir.path().string()), 1);
      EXPECT_EQ(read_bytes(path), blocks(1, n));
    }
    // A created result file, then appends: the creation flushes before its
    // rename, as always; the appends wait once, at the end.
    {
      TempDir dir;
      const std::string path = dir.file("r.out");
      const FileFlushCount before = file_flush_count();
      DeferredFlush run;
      for (int i = 1; i <= n; ++i) ASSERT_TRUE(save_block(path, i));
      EXPECT_EQ(since(before).files, 1u);
      EXPECT_EQ(since(before).folders, 1u);
      ASSERT_TRUE(run.finish());
      EXPECT_EQ(since(before).files, 2u);
      EXPECT_EQ(since(before).folders, 1u);
      EXPECT_EQ(read_bytes(path), blocks(1, n));
    }
  }
  // After finish() an append waits for the disk again.
  TempDir dir;
  DeferredFlush run;
  ASSERT_TRUE(run.finish());
  const FileFlushCount before = file_flush_count();
  ASSERT_TRUE(append_file_bytes(dir.file("later.out"), "x"));
  EXPECT_EQ(since(before).files, 1u);
}

// A block that cannot be written is cut back as on its own; the blocks
// before it and after it stay whole and are flushed at the end.
TEST(DeferredFlush, FailedAppendIsCutBackAndTheOthersStay) {
  TempDir dir;
  const std::string path = dir.file("r.out");
  DeferredFlush run;
  ASSERT_TRUE(append_file_bytes(path, blocks(1, 2)));
  {
    ScopedFileWriteFault full({path, 3, false, false});
    EXPECT_EQ(append_file_bytes(path, block(3)).failed_at, FileStep::Write);
  }
  EXPECT_EQ(read_bytes(path), blocks(1, 2));
  ASSERT_TRUE(append_file_bytes(path, block(4)));
  ASSERT_TRUE(run.finish());
  EXPECT_EQ(read_bytes(path), blocks(1, 2) + block(4));
}

// The flush at the end fails: the run's appends are taken back, so the file
// is as it was before them (gone when the run created it); another
// program's bytes among them are never cut.  The failure names the file.
TEST(DeferredFlush, FailedFlushAtTheEndTakesTheRunsAppendsBack) {
  enum class Start { NoFile, OldFile, CreatedInTheRun };
  enum class Other { None, Between, After };
  for (const Start start : {Start::NoFile, Start::OldFile, Start::CreatedInTheRun}) {
    for (const Other other : {Other::None, Other::Between, Other::After}) {
      SCOPED_TRACE("start " + std::to_string(static_cast<int>(start)) + ", other program " +
                   std::to_string(static_cast<int>(other)));
      TempDir dir;
      const std::string path = dir.file("r.out");
      if (start == Start::OldFile) test::write_bytes(path, "old\r\n");
      // The creation's flush passes; every later one fails.
      FileWriteFault failing{path, std::nullopt, false, false};
      failing.fail_sync_after = start == Start::CreatedInTheRun ? 1 : 0;
      ScopedFileWriteFault fault(failing);
      DeferredFlush run;
      std::string kept;  // what the file holds before the deferred appends
      if (start == Start::CreatedInTheRun) {
        ASSERT_TRUE(save_block(path, 1));
        kept = block(1);
      } else if (start == Start::OldFile) {
        kept = "old\r\n";
      }
      ASSERT_TRUE(append_file_bytes(path, block(2)));
      if (other == Other::Between) {
        plain_append(path, "other\r\n");
      }
      ASSERT_TRUE(append_file_bytes(path, block(3)));
      if (other == Other::After) plain_append(path, "other\r\n");
      const std::string full = read_bytes(path);
      const FileStatus st = run.finish();
      EXPECT_EQ(st.failed_at, FileStep::Sync);
      EXPECT_EQ(st.error, EIO);
      EXPECT_NE(st.detail.find(path), std::string::npos) << st.detail;
      if (other != Other::None) {
        EXPECT_EQ(read_bytes(path), full);  // left as it stands
      } else if (start == Start::NoFile) {
        EXPECT_FALSE(fs::exists(path));
      } else {
        EXPECT_EQ(read_bytes(path), kept);
      }
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                start == Start::NoFile && other == Other::None ? 0 : 1);
    }
  }
}

// A run left by an exception still flushes what it appended.
TEST(DeferredFlush, RunLeftByAnExceptionStillFlushes) {
  TempDir dir;
  const std::string path = dir.file("r.out");
  const FileFlushCount before = file_flush_count();
  try {
    DeferredFlush run;
    for (int i = 1; i <= 5; ++i) ASSERT_TRUE(append_file_bytes(path, block(i)));
    throw std::runtime_error("stopped");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(since(before).files, 1u);
  EXPECT_EQ(read_bytes(path), blocks(1, 5));
}

// Every append still takes the program's lock for its own time only: a
// second write is kept out while one is open, and the next append after it
// gets the file (the run's copy of the descriptor does not hold the lock).
TEST(DeferredFlush, AppendsStillHoldTheirFileOneAtATime) {
  TempDir dir;
  const std::string path = dir.file("r.out");
  DeferredFlush run;
  FileWrite first;
  ASSERT_TRUE(first.open(path, FileWrite::Mode::Append));
  ASSERT_TRUE(first.write(block(1)));
  const FileStatus second = append_file_bytes(path, block(2));
  EXPECT_TRUE(second.held_elsewhere) << second.detail;
  ASSERT_TRUE(first.commit());
  ASSERT_TRUE(append_file_bytes(path, block(2)));
  ASSERT_TRUE(write_file_bytes(dir.file("other.out"), "x"));
  ASSERT_TRUE(run.finish());
  EXPECT_EQ(read_bytes(path), blocks(1, 2));
}

}  // namespace
}  // namespace kov
