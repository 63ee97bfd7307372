/*
 * Small shared test helpers: a temporary folder under a random name that is removed with
 * everything in it on destruction, whole-file byte reading and writing, CR LF splitting and hex
 * dumps for report checks, and a scoped lowering of the process's file size limit.
 * ScopedFileSizeLimit saves the soft limit and the SIGXFSZ handler when constructed and restores
 * both when destroyed.
 */
#include "support/test_support.h"

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <cstdio>
#include <gtest/gtest.h>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kov::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& base) {
  std::random_device rd;
  // A few random names; a clash on every one of them means the folder
  // cannot take new names at all.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    auto candidate = base / ("kov-test-" + std::to_string(rd()) + std::to_string(rd()));
    // create_directory returns false when the name already exists, so an existing folder is never
    // taken over; any other error makes it throw.
    if (std::filesystem::create_directory(candidate)) path_ = candidate;
  }
  if (path_.empty()) throw std::runtime_error("no new folder could be made in " + base.string());
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::vector<std::string> split_crlf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const auto pos = text.find("\r\n", start);
    if (pos == std::string::npos) {
      // A piece after the last CR LF is kept only when non-empty: "a\r\n\r\nb" gives "a", "" and
      // "b", and an empty text gives no lines.
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, pos - start));
    start = pos + 2;
  }
  return lines;
}

std::string hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    // Two hex digits and the terminator fill the four bytes of buf.
    std::snprintf(buf, sizeof buf, "%02X", c);
    if (!out.empty()) out.push_back(' ');
    out += buf;
  }
  return out;
}

void expect_report_lines(const std::string& report, const std::vector<std::string>& expected) {
  // ASSERT_GE returns from this function only; the checks below would otherwise read past a
  // too-short report.
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
  const std::vector<std::string> lines = split_crlf(report);
  for (std::size_t i = 0; i < std::max(lines.size(), expected.size()); ++i) {
    const std::string got = i < lines.size() ? lines[i] : "<missing>";
    const std::string want = i < expected.size() ? expected[i] : "<none>";
    EXPECT_EQ(got, want) << "line " << i + 1;
  }
  for (const auto& l : lines) EXPECT_EQ(l.find('\n'), std::string::npos);
}

ScopedFileSizeLimit::ScopedFileSizeLimit(unsigned long long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  soft_ = limit.rlim_cur;
  // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of the signal ending the
  // process.
  signal_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit changes and it cannot exceed the hard one, which is why the destructor can
  // raise it back.
  limit.rlim_cur = std::min<rlim_t>(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = soft_;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, signal_);
}

}  // namespace kov::test
