// Small helpers shared by the tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kov::test {

// A fresh empty folder under the system's temporary folder (or under
// `base`), removed when the object goes out of scope.
class TempDir {
 public:
  TempDir();
  explicit TempDir(const std::filesystem::path& base);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Whole contents of a file as bytes ("" when it cannot be read).
std::string read_bytes(const std::string& path);
// Writes bytes to a file, replacing it.
void write_bytes(const std::string& path, const std::string& bytes);

// While it lives, no file of this process may grow past `bytes` bytes: a
// write beyond fails (EFBIG), the part that fits is written, as on a disk
// that fills up.  For writers that cannot be handed a write fault (a
// printer writing its own file).  SIGXFSZ is ignored meanwhile.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(unsigned long long bytes);
  ~ScopedFileSizeLimit();
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  unsigned long long soft_;  // the limit before
  void (*signal_)(int);      // the SIGXFSZ handler before
};

// Splits a text at CR LF (the last, empty piece after a final CR LF dropped).
std::vector<std::string> split_crlf(const std::string& text);

// Bytes as "C1 BA 0D 0A" for readable failure messages.
std::string hex(const std::string& bytes);

// n blanks.
inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// Compares a report with CR LF line ends line by line with the expected
// lines (without their line ends); the report's last line ends with CR LF
// and no line holds a bare line feed.
void expect_report_lines(const std::string& report, const std::vector<std::string>& expected);

}  // namespace kov::test
