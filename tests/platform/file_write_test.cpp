// Whole-file replacement and appends that fail part-way: the file is left
// byte for byte as it was, and no temporary file stays behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "support/test_support.h"

namespace kov {
namespace {

namespace fs = std::filesystem;
using test::read_bytes;
using test::TempDir;

// Every entry of a folder with its bytes (a link as "-> target").
std::map<std::string, std::string> folder_contents(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    out[name] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : read_bytes(e.path().string());
  }
  return out;
}

// 300 numbered CR LF lines: a file whose tail a write in place would lose.
std::string lines(const char* word, int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += std::string(word) + " " + std::to_string(i) + "\r\n";
  return s;
}

enum class Writer { Replace, Append, GbkCreate, GbkAppend };

FileStatus write_with(Writer writer, const std::string& path, const std::string& bytes) {
  switch (writer) {
    case Writer::Replace:
      return write_file_bytes(path, bytes);
    case Writer::Append:
      return append_file_bytes(path, bytes);
    case Writer::GbkCreate:
    case Writer::GbkAppend: {
      GbkTextWriter w;
      if (FileStatus st = w.open(path, writer == Writer::GbkCreate ? GbkTextWriter::Mode::Create
                                                                   : GbkTextWriter::Mode::Append);
          !st) {
        return st;
      }
      // Printed in pieces, as the result-file writers print line by line;
      // the text is ASCII, so its GBK bytes are its own.
      for (std::size_t at = 0; at < bytes.size(); at += 1000) {
        if (!w.print(std::string_view(bytes).substr(at, 1000))) break;
      }
      return w.close();
    }
  }
  return {};
}

bool appends(Writer w) { return w == Writer::Append || w == Writer::GbkAppend; }

TEST(FileWrite, FailureAtAnyStepLeavesTheFolderAsItWas) {
  const std::string old_bytes = lines("old line", 300);
  const std::string new_bytes = lines("new line", 400);
  struct Fault {
    const char* name;
    FileWriteFault fault;
    FileStep replace_step;  // the step a replacement fails at
    FileStep append_step;   // ... and an append (None: an append has no such step)
  };
  const Fault faults[] = {
      {"disk full at once", {"", 0, false, false}, FileStep::Write, FileStep::Write},
      {"disk full after one byte", {"", 1, false, false}, FileStep::Write, FileStep::Write},
      {"disk full half-way", {"", new_bytes.size() / 2, false, false}, FileStep::Write, FileStep::Write},
      {"disk full at the last byte", {"", new_bytes.size() - 1, false, false}, FileStep::Write, FileStep::Write},
      {"flush to disk fails", {"", std::nullopt, true, false}, FileStep::Sync, FileStep::Sync},
      {"rename fails", {"", std::nullopt, false, true}, FileStep::Replace, FileStep::None},
  };
  for (const Writer writer : {Writer::Replace, Writer::Append, Writer::GbkCreate, Writer::GbkAppend}) {
    for (const bool existing : {true, false}) {
      for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(f.name) + ", writer " + std::to_string(static_cast<int>(writer)) +
                     (existing ? ", old file" : ", no file"));
        TempDir dir;
        const std::string path = dir.file("report.txt");
        test::write_bytes(dir.file("neighbour.txt"), "other");
        if (existing) test::write_bytes(path, old_bytes);
        const auto before = folder_contents(dir.path());
        const FileStep expected = appends(writer) ? f.append_step : f.replace_step;
        ScopedFileWriteFault fault(f.fault);
        const FileStatus st = write_with(writer, path, new_bytes);
        if (expected == FileStep::None) {
          EXPECT_TRUE(st.ok()) << st.detail;
          EXPECT_EQ(read_bytes(path), (existing ? old_bytes : "") + new_bytes);
          continue;
        }
        EXPECT_GT(fault.hits(), 0);
        EXPECT_EQ(st.failed_at, expected) << st.detail;
        EXPECT_NE(st.detail.find(path), std::string::npos) << st.detail;
        EXPECT_EQ(folder_contents(dir.path()), before);  // old bytes, no new or temporary file
      }
    }
  }
}

TEST(FileWrite, WholeWritesReplaceAndAppendsAddWithoutALeftover) {
  TempDir dir;
  const std::string path = dir.file("a.out");
  ASSERT_TRUE(write_file_bytes(path, "first\r\n"));
  ASSERT_TRUE(append_file_bytes(path, "second\r\n"));
  EXPECT_EQ(read_bytes(path), "first\r\nsecond\r\n");
  ASSERT_TRUE(write_file_bytes(path, "whole\r\n"));
  EXPECT_EQ(read_bytes(path), "whole\r\n");
  ASSERT_TRUE(write_file_bytes(path, ""));
  EXPECT_EQ(read_bytes(path), "");
  ASSERT_TRUE(append_file_bytes(dir.file("new.out"), "x"));
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"a.out", ""}, {"new.out", "x"}}));
}

// The fault of a test names one file: other files are written as usual.
TEST(FileWrite, FaultForOneFileLeavesTheOthersAlone) {
  TempDir dir;
  ScopedFileWriteFault fault({dir.file("bad.txt"), 0, false, false});
  EXPECT_TRUE(write_file_bytes(dir.file("good.txt"), "good"));
  EXPECT_FALSE(write_file_bytes(dir.file("bad.txt"), "bad"));
  EXPECT_EQ(fault.hits(), 1);
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"good.txt", "good"}}));
}

TEST(FileWrite, ReplacementKeepsPermissionsAndSymbolicLinks) {
  TempDir dir;
  const std::string path = dir.file("data.dat");
  test::write_bytes(path, "old");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(write_file_bytes(path, "new"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // A link to a file in another folder: the file it names is replaced, the
  // link stays a link.
  fs::create_directory(dir.path() / "real");
  test::write_bytes(dir.file("real/target.dat"), "old target");
  fs::create_symlink("real/target.dat", dir.path() / "link.dat");
  ASSERT_TRUE(write_file_bytes(dir.file("link.dat"), "through the link"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.dat"));
  EXPECT_EQ(read_bytes(dir.file("real/target.dat")), "through the link");
  EXPECT_EQ(folder_contents(dir.path() / "real"),
            (std::map<std::string, std::string>{{"target.dat", "through the link"}}));
}

// A file that may not be written is not replaced either (the folder would
// let the rename through).  The superuser may write any file.
TEST(FileWrite, ReadOnlyFileIsRefusedAndUntouched) {
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write a read-only file";
  TempDir dir;
  const std::string path = dir.file("kept.out");
  test::write_bytes(path, "kept");
  fs::permissions(path, fs::perms::owner_read);
  for (const Writer writer : {Writer::Replace, Writer::Append, Writer::GbkCreate, Writer::GbkAppend}) {
    EXPECT_EQ(write_with(writer, path, "x").failed_at, FileStep::Open);
  }
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"kept.out", "kept"}}));
}

TEST(FileWrite, FolderOrMissingFolderIsRefusedAndUntouched) {
  TempDir dir;
  fs::create_directory(dir.path() / "folder.out");
  test::write_bytes(dir.file("folder.out/inside.txt"), "kept");
  for (const Writer writer : {Writer::Replace, Writer::Append}) {
    const FileStatus folder = write_with(writer, dir.file("folder.out"), "x");
    EXPECT_EQ(folder.failed_at, FileStep::Open);
    const FileStatus missing = write_with(writer, dir.file("none/a.out"), "x");
    EXPECT_EQ(missing.failed_at, FileStep::Open);
    EXPECT_NE(missing.detail.find(dir.file("none/a.out")), std::string::npos);
  }
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"folder.out", ""}}));
  EXPECT_EQ(read_bytes(dir.file("folder.out/inside.txt")), "kept");
}

// A real full device: the system's own "no space" comes back from the
// ordinary write path (a device is written in place: it has no folder a
// copy could go to, and no old bytes to keep).
TEST(FileWrite, RealFullDeviceIsReported) {
  struct stat st {};
  if (::stat("/dev/full", &st) != 0 || !S_ISCHR(st.st_mode)) GTEST_SKIP() << "/dev/full is not available";
  const std::string block(1 << 16, 'x');
  for (const Writer writer : {Writer::Replace, Writer::Append, Writer::GbkCreate, Writer::GbkAppend}) {
    const FileStatus status = write_with(writer, "/dev/full", block);
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.failed_at == FileStep::Write || status.failed_at == FileStep::Close) << status.detail;
    EXPECT_NE(status.detail.find("/dev/full"), std::string::npos) << status.detail;
  }
}

TEST(FileWrite, WriterLeftWithoutClosingChangesNothing) {
  TempDir dir;
  const std::string path = dir.file("r.out");
  test::write_bytes(path, "old\r\n");
  {
    GbkTextWriter w;
    ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Create));
    ASSERT_TRUE(w.print_line("new"));
  }
  {
    GbkTextWriter w;
    ASSERT_TRUE(w.open(path, GbkTextWriter::Mode::Append));
    ASSERT_TRUE(w.print_line("more"));
  }
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"r.out", "old\r\n"}}));
}

}  // namespace
}  // namespace kov
