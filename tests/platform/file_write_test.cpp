// Whole-file replacement and appends that fail part-way: the file is left
// byte for byte as it was, and no temporary file stays behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
// let the rename through).  The superuser may write any file, so as root
// the writers run in a child process that has given up the superuser's
// rights for those of "nobody" (uid and gid 65534), who owns the file with
// mode 0400 and may write the folder.
// The user the superuser becomes to meet a file it may not write.
constexpr uid_t kNobody = 65534;

// Whether a user who is neither a folder's owner nor in its group may reach
// `folder`: every folder from the root down to it lets others search it (a
// private temporary folder, mode 0700, does not).
bool others_can_reach(const fs::path& folder) {
  std::error_code error;
  const fs::path whole = fs::absolute(folder, error);
  if (error) return false;
  fs::path at;
  for (const fs::path& part : whole) {
    at /= part;
    struct stat st {};
    if (::stat(at.c_str(), &st) != 0 || (st.st_mode & S_IXOTH) == 0) return false;
  }
  return true;
}

// A new temporary folder that "nobody" can reach: under the temporary folder
// the environment names where it lets others in, otherwise under the first
// of the system's shared temporary folders that does; `dir` stays empty
// when none does (`tried` names the folders looked at).
void make_folder_others_reach(std::optional<TempDir>& dir, std::string& tried) {
  std::vector<fs::path> bases;
  std::error_code error;
  if (const fs::path named = fs::temp_directory_path(error); !error) bases.push_back(named);
  for (const char* shared : {"/tmp", "/var/tmp", "/dev/shm"}) bases.emplace_back(shared);
  for (const fs::path& base : bases) {
    tried += " " + base.string();
    if (!fs::is_directory(base, error) || !others_can_reach(base)) continue;
    try {
      dir.emplace(base);
      return;
    } catch (const std::exception&) {
      // A read-only or full folder: the next one.
    }
  }
}

TEST(FileWrite, ReadOnlyFileIsRefusedAndUntouched) {
  std::optional<TempDir> dir;
  const bool superuser = ::geteuid() == 0;
  if (superuser) {
    // The superuser writes any file; the test gives up those rights in a
    // child and writes as "nobody", which must reach the folder.
    std::string tried;
    make_folder_others_reach(dir, tried);
    if (!dir) GTEST_SKIP() << "no temporary folder that \"nobody\" can reach (tried" << tried << ")";
  } else {
    dir.emplace();
  }
  const std::string path = dir->file("kept.out");
  test::write_bytes(path, "kept");
  fs::permissions(path, fs::perms::owner_read);
  const auto writers_refuse = [&] {
    std::string faults;
    for (const Writer writer : {Writer::Replace, Writer::Append, Writer::GbkCreate, Writer::GbkAppend}) {
      const FileStatus st = write_with(writer, path, "x");
      if (st.failed_at != FileStep::Open || st.held_elsewhere) {
        faults += "writer " + std::to_string(static_cast<int>(writer)) + ": " + st.detail + "\n";
      }
    }
    if (folder_contents(dir->path()) != std::map<std::string, std::string>{{"kept.out", "kept"}}) {
      faults += "the folder changed\n";
    }
    return faults;
  };
  if (!superuser) {
    EXPECT_EQ(writers_refuse(), "");
    return;
  }
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  fs::permissions(dir->path(), fs::perms::all);
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child reports through the pipe and leaves by _exit(): no test
    // framework teardown and no leak check run in it, and nothing it throws
    // reaches the framework.
    ::close(pipe_fds[0]);
    std::string report;
    try {
      if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
          ::setresuid(kNobody, kNobody, kNobody) != 0) {
        report = "skip: the superuser's rights could not be given up";
      } else if (::access(dir->path().c_str(), R_OK | W_OK | X_OK) != 0) {
        report = "skip: \"nobody\" cannot reach " + dir->path().string() + ": " + std::strerror(errno);
      } else {
        report = writers_refuse();
      }
    } catch (const std::exception& e) {
      report = std::string("the writer as \"nobody\" threw: ") + e.what();
    } catch (...) {
      report = "the writer as \"nobody\" threw";
    }
    for (std::string_view rest = report; !rest.empty();) {
      const ssize_t n = ::write(pipe_fds[1], rest.data(), rest.size());
      if (n <= 0) break;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(pipe_fds[1]);
    ::_exit(0);
  }
  ::close(pipe_fds[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe_fds[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report.substr(6);
  EXPECT_EQ(report, "");
  EXPECT_EQ(folder_contents(dir->path()), (std::map<std::string, std::string>{{"kept.out", "kept"}}));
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

// Appends by "another program" that takes no lock.
void plain_append(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// Two writers of one file.  A second write of this program finds the first
// one's lock and is refused at once as "held elsewhere", leaving the file
// alone; a program that takes no lock may still append, and a failed append
// then never cuts its lines away: the file is cut back only while it is
// exactly what the failed append made it.
TEST(FileWrite, AppendHoldsItsFileAndAFailedOneNeverCutsAnotherWritersLines) {
  enum class Other { None, Appends, Replaces };
  for (const bool existing : {true, false}) {
    for (const Other other : {Other::None, Other::Appends, Other::Replaces}) {
      SCOPED_TRACE(std::string(existing ? "old file" : "new file") + ", other writer " +
                   std::to_string(static_cast<int>(other)));
      TempDir dir;
      const std::string path = dir.file("result.out");
      const std::string old_bytes = existing ? lines("old", 3) : "";
      if (existing) test::write_bytes(path, old_bytes);
      FileWrite first;
      ASSERT_TRUE(first.open(path, FileWrite::Mode::Append));
      ASSERT_TRUE(first.write(lines("first", 2)));
      // A second writer of this program: every kind is refused, nothing written.
      for (const Writer writer : {Writer::Replace, Writer::Append, Writer::GbkCreate, Writer::GbkAppend}) {
        const FileStatus second = write_with(writer, path, "second\r\n");
        EXPECT_EQ(second.failed_at, FileStep::Open) << static_cast<int>(writer);
        EXPECT_TRUE(second.held_elsewhere) << static_cast<int>(writer);
        EXPECT_NE(second.detail.find(path), std::string::npos) << second.detail;
      }
      EXPECT_EQ(read_bytes(path), old_bytes + lines("first", 2));
      // The other program, which takes no lock.
      std::string expected = old_bytes;
      if (other == Other::Appends) {
        plain_append(path, "other\r\n");
        expected = old_bytes + lines("first", 2) + "other\r\n";
      } else if (other == Other::Replaces) {
        test::write_bytes(dir.file("saved.new"), "saved whole\r\n");
        fs::rename(dir.file("saved.new"), path);
        expected = "saved whole\r\n";
      }
      {
        ScopedFileWriteFault fault({path, std::nullopt, true, false});
        EXPECT_EQ(first.commit().failed_at, FileStep::Sync);
      }
      const bool gone = !existing && other == Other::None;  // the failed append had made it
      using Folder = std::map<std::string, std::string>;
      EXPECT_EQ(folder_contents(dir.path()), (gone ? Folder{} : Folder{{"result.out", expected}}));
      // The lock went with the failed write.
      EXPECT_TRUE(append_file_bytes(path, "later\r\n"));
    }
  }
}

// A program being run (this test's own) is held by the system: an append
// to it is refused as "held elsewhere".  (A replacement takes its name from
// it, which the system allows.)  A fault that lets no byte through guards
// the program in case the system let the append open it.
TEST(FileWrite, RunningProgramIsHeldElsewhere) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  ScopedFileWriteFault guard({self, 0, false, false});
  const FileStatus st = write_with(Writer::Append, self, "x");
  ASSERT_FALSE(st.ok());
  if (st.failed_at == FileStep::Write) GTEST_SKIP() << "this system lets a running program be written";
  EXPECT_EQ(st.failed_at, FileStep::Open) << st.detail;
  EXPECT_EQ(st.error, ETXTBSY) << st.detail;
  EXPECT_TRUE(st.held_elsewhere) << st.detail;
}

// A file replaced by a process that may give files away keeps its owner and
// group.
TEST(FileWrite, ReplacementKeepsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
  TempDir dir;
  const std::string a = dir.file("a.out");
  const std::string b = dir.file("b.out");
  for (const std::string& path : {a, b}) {
    test::write_bytes(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 1234, 1234), 0);
  }
  ASSERT_TRUE(write_file_bytes(a, "new"));
  // Two files of one save, and one of them put back after the other failed.
  FileWrite first, second;
  ASSERT_TRUE(first.open(a, FileWrite::Mode::Replace));
  ASSERT_TRUE(first.write("newer"));
  ASSERT_TRUE(second.open(b, FileWrite::Mode::Replace));
  {
    ScopedFileWriteFault fault({b, std::nullopt, false, true});
    EXPECT_EQ(commit_all({&first, &second}).failed_at, FileStep::Replace);
  }
  for (const std::string& path : {a, b}) {
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u) << path;
    EXPECT_EQ(st.st_gid, 1234u) << path;
  }
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"a.out", "new"}, {"b.out", "old"}}));
}

// A name as long as the folder allows (255 bytes here) is written; the
// temporary and kept names beside it are shortened to fit.  80 and 85
// Chinese characters are 240 and 255 bytes.
TEST(FileWrite, LongNamesAreWritten) {
  for (const int characters : {80, 85}) {
    std::string name;
    for (int i = 0; i < characters; ++i) name += "梁";
    ASSERT_EQ(name.size(), static_cast<std::size_t>(3 * characters));
    TempDir dir;
    const std::string path = dir.file(name);
    const std::string other = dir.file(name.substr(3) + "x");
    ASSERT_TRUE(write_file_bytes(path, "one\r\n")) << characters;
    ASSERT_TRUE(append_file_bytes(path, "two\r\n")) << characters;
    test::write_bytes(other, "old");
    FileWrite a, b;
    ASSERT_TRUE(a.open(path, FileWrite::Mode::Replace));
    ASSERT_TRUE(a.write("whole\r\n"));
    ASSERT_TRUE(b.open(other, FileWrite::Mode::Replace));
    ASSERT_TRUE(b.write("new"));
    ASSERT_TRUE(commit_all({&a, &b})) << characters;
    EXPECT_EQ(folder_contents(dir.path()),
              (std::map<std::string, std::string>{{name, "whole\r\n"}, {name.substr(3) + "x", "new"}}));
  }
}

// A new name is made durable by flushing its folder: after a rename, and
// after an append that created the file.
TEST(FileWrite, NewNamesFlushTheirFolder) {
  TempDir dir;
  const std::string path = dir.file("r.out");
  ScopedFileWriteFault watch({path, std::nullopt, false, false});
  ASSERT_TRUE(append_file_bytes(path, "created\r\n"));
  EXPECT_EQ(watch.folder_syncs(), 1);
  ASSERT_TRUE(append_file_bytes(path, "appended\r\n"));
  EXPECT_EQ(watch.folder_syncs(), 1);
  ASSERT_TRUE(write_file_bytes(path, "replaced\r\n"));
  EXPECT_EQ(watch.folder_syncs(), 2);
}

// A new or renamed name reaches the disk only when the folder that holds it
// is flushed.  The seam counts a folder's flush only when its fsync
// succeeded and names the folder by its device and inode, so a flush that
// is skipped, fails, or goes to another folder (the link's rather than its
// target's) fails this test.
TEST(FileWrite, NewNamesAreFlushedInTheFolderThatHoldsThem) {
  struct Flushes {
    int top, sub, real;  // flushes of the folders dir, dir/sub, dir/real
    bool operator==(const Flushes&) const = default;
  };
  struct Case {
    const char* name;
    std::function<FileStatus(const TempDir&)> write;
    Flushes expected;
  };
  const auto two_files = [](const TempDir& d, std::optional<FileWriteFault> second_fault) {
    FileWrite a, b;
    a.open(d.file("a.out"), FileWrite::Mode::Replace);
    a.write("new a");
    b.open(d.file("sub/b.dat"), FileWrite::Mode::Replace);
    b.write("new b");
    std::optional<ScopedFileWriteFault> fault;
    if (second_fault) fault.emplace(*second_fault);
    return commit_all({&a, &b});
  };
  const Case cases[] = {
      {"replace a new file", [](const TempDir& d) { return write_file_bytes(d.file("new.out"), "x"); }, {1, 0, 0}},
      {"replace an old file", [](const TempDir& d) { return write_file_bytes(d.file("a.out"), "x"); }, {1, 0, 0}},
      {"append that creates", [](const TempDir& d) { return append_file_bytes(d.file("sub/new.out"), "x"); },
       {0, 1, 0}},
      {"append to an old file", [](const TempDir& d) { return append_file_bytes(d.file("a.out"), "x"); }, {0, 0, 0}},
      {"replace through a link", [](const TempDir& d) { return write_file_bytes(d.file("link.out"), "x"); },
       {0, 0, 1}},
      {"append through a link", [](const TempDir& d) { return append_file_bytes(d.file("link.out"), "x"); },
       {0, 0, 0}},
      {"two files of one save", [&](const TempDir& d) { return two_files(d, std::nullopt); }, {1, 1, 0}},
      // The first file is renamed into place and then put back: two changes
      // of its folder, each flushed.
      {"second rename fails",
       [&](const TempDir& d) { return two_files(d, FileWriteFault{d.file("sub/b.dat"), std::nullopt, false, true}); },
       {2, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.path() / "sub");
    fs::create_directory(dir.path() / "real");
    test::write_bytes(dir.file("a.out"), "old a");
    test::write_bytes(dir.file("sub/b.dat"), "old b");
    test::write_bytes(dir.file("real/target.out"), "old target");
    fs::create_symlink("real/target.out", dir.path() / "link.out");
    ScopedFileWriteFault watch({});
    c.write(dir);
    const Flushes flushed{watch.folder_syncs_of(dir.path().string()), watch.folder_syncs_of(dir.file("sub")),
                          watch.folder_syncs_of(dir.file("real"))};
    EXPECT_EQ(flushed, c.expected) << flushed.top << " " << flushed.sub << " " << flushed.real;
    EXPECT_EQ(watch.folder_syncs(), c.expected.top + c.expected.sub + c.expected.real);
  }
}

// A folder that cannot be flushed is not reported: by then the file is
// whole under its name, and the rename cannot be taken back.  The write
// succeeds and no flush is counted.
TEST(FileWrite, FolderFlushThatFailsLeavesTheWriteDone) {
  TempDir dir;
  FileWriteFault failing;
  failing.fail_folder_sync = true;
  ScopedFileWriteFault fault(failing);
  EXPECT_TRUE(write_file_bytes(dir.file("r.out"), "replaced"));
  EXPECT_TRUE(append_file_bytes(dir.file("n.out"), "created"));
  EXPECT_EQ(fault.hits(), 2);
  EXPECT_EQ(fault.folder_syncs(), 0);
  EXPECT_EQ(folder_contents(dir.path()),
            (std::map<std::string, std::string>{{"n.out", "created"}, {"r.out", "replaced"}}));
}

// The stages of a write, as the header's table gives them, through the
// public steps.
TEST(FileWrite, StepsLeadFromStageToStageAsTheProtocolSays) {
  using Stage = FileWrite::Stage;
  TempDir dir;
  const std::string path = dir.file("s.out");
  test::write_bytes(path, "old");
  for (const FileWrite::Mode mode : {FileWrite::Mode::Replace, FileWrite::Mode::Append}) {
    SCOPED_TRACE(mode == FileWrite::Mode::Replace ? "replace" : "append");
    FileWrite w;
    EXPECT_EQ(w.stage(), Stage::Closed);
    EXPECT_EQ(w.write("x").failed_at, FileStep::Write);  // not open
    EXPECT_EQ(w.prepare().failed_at, FileStep::Close);
    ASSERT_TRUE(w.open(path, mode));
    EXPECT_EQ(w.stage(), Stage::Writing);
    ASSERT_TRUE(w.write("new"));
    EXPECT_EQ(w.stage(), Stage::Writing);
    ASSERT_TRUE(w.prepare());
    EXPECT_EQ(w.stage(), Stage::Prepared);
    EXPECT_EQ(w.write("more").failed_at, FileStep::Write);  // the bytes are flushed: no more
    ASSERT_TRUE(w.prepare());
    EXPECT_EQ(w.stage(), Stage::Prepared);
    w.discard();
    EXPECT_EQ(w.stage(), Stage::Closed);
    EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"s.out", "old"}}));

    // A failed write keeps the stage and its failure; the next step undoes.
    ASSERT_TRUE(w.open(path, mode));
    {
      ScopedFileWriteFault full({path, 1, false, false});
      EXPECT_EQ(w.write("new").failed_at, FileStep::Write);
    }
    EXPECT_EQ(w.stage(), Stage::Writing);
    EXPECT_EQ(w.write("x").failed_at, FileStep::Write);
    EXPECT_EQ(w.commit().failed_at, FileStep::Write);
    EXPECT_EQ(w.stage(), Stage::Closed);
    EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"s.out", "old"}}));

    // A failed open leaves it closed.
    EXPECT_EQ(w.open(dir.file("none/s.out"), mode).failed_at, FileStep::Open);
    EXPECT_EQ(w.stage(), Stage::Closed);
  }
}

// Two files written as one save: either both are replaced or both stay as
// they were, whatever step fails for either file, with no file left over;
// where an old file cannot be put back, the failure says so and names the
// file that keeps its bytes.
TEST(FileWrite, FilesCommittedTogetherChangeTogetherOrNotAtAll) {
  const std::string first_new = lines("result", 5);
  const std::string second_new = lines("data", 40);
  struct Case {
    std::string name;
    std::vector<FileWriteFault> faults;  // innermost last
    FileStep step;
  };
  std::vector<Case> cases;
  for (std::size_t n = 0; n < second_new.size(); n += 37) {
    cases.push_back({"every file full after " + std::to_string(n) + " bytes", {{"", n, false, false}}, FileStep::Write});
  }
  cases.push_back({"flush fails", {{"", std::nullopt, true, false}}, FileStep::Sync});
  cases.push_back({"every rename fails", {{"", std::nullopt, false, true}}, FileStep::Replace});
  cases.push_back({"second rename fails", {{"b.dat", std::nullopt, false, true}}, FileStep::Replace});
  {
    FileWriteFault no_links{"a.out", std::nullopt, false, false};
    no_links.no_hard_links = true;
    cases.push_back({"second rename fails, no hard links", {{"b.dat", std::nullopt, false, true}, no_links},
                     FileStep::Replace});
    FileWriteFault no_restore{"a.out", std::nullopt, false, false};
    no_restore.fail_restore = true;
    cases.push_back({"second rename fails, first cannot be put back",
                     {{"b.dat", std::nullopt, false, true}, no_restore}, FileStep::Restore});
  }
  for (const bool existing : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + (existing ? ", old files" : ", new files"));
      TempDir dir;
      const std::string a = dir.file("a.out");
      const std::string b = dir.file("b.dat");
      if (existing) {
        test::write_bytes(a, "old result");
        test::write_bytes(b, "old data");
      }
      const auto before = folder_contents(dir.path());
      std::vector<std::unique_ptr<ScopedFileWriteFault>> faults;
      for (FileWriteFault f : c.faults) {
        if (!f.path.empty()) f.path = dir.file(f.path);
        faults.push_back(std::make_unique<ScopedFileWriteFault>(f));
      }
      FileStatus st;
      {
        // A write that failed before the commit is undone as it goes.
        FileWrite first, second;
        st = first.open(a, FileWrite::Mode::Replace);
        if (st) st = first.write(first_new);
        if (st) st = second.open(b, FileWrite::Mode::Replace);
        if (st) st = second.write(second_new);
        if (st) st = commit_all({&first, &second});
      }
      while (!faults.empty()) faults.pop_back();  // innermost first
      EXPECT_EQ(st.failed_at, c.step) << st.detail;
      if (c.step != FileStep::Restore) {
        EXPECT_EQ(folder_contents(dir.path()), before);
        continue;
      }
      // The result file could not be put back: the failure names both
      // files, the new result file stands, the data file is as it was, and
      // the old result is in the file named.
      EXPECT_NE(st.detail.find(b), std::string::npos) << st.detail;
      EXPECT_NE(st.detail.find(a), std::string::npos) << st.detail;
      std::map<std::string, std::string> expected{{"a.out", first_new}};
      if (existing) {
        ASSERT_FALSE(st.kept.empty());
        expected["b.dat"] = "old data";
        expected[st.kept.substr(st.kept.rfind('/') + 1)] = "old result";
      } else {
        EXPECT_TRUE(st.kept.empty());
      }
      EXPECT_EQ(folder_contents(dir.path()), expected);
    }
  }
  // Without a fault both are replaced, and no kept old file stays.
  TempDir dir;
  test::write_bytes(dir.file("a.out"), "old result");
  FileWrite first, second;
  ASSERT_TRUE(first.open(dir.file("a.out"), FileWrite::Mode::Replace));
  ASSERT_TRUE(first.write(first_new));
  ASSERT_TRUE(second.open(dir.file("b.dat"), FileWrite::Mode::Replace));
  ASSERT_TRUE(commit_all({&first, &second}));
  EXPECT_EQ(folder_contents(dir.path()), (std::map<std::string, std::string>{{"a.out", first_new}, {"b.dat", ""}}));
}

}  // namespace
}  // namespace kov
