#include "platform/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {
namespace {

// The fault a test has installed (none in the program).
const FileWriteFault* g_fault = nullptr;
int g_fault_hits = 0;

const FileWriteFault* fault_for(const std::string& path) {
  if (g_fault == nullptr) return nullptr;
  if (!g_fault->path.empty() && g_fault->path != path) return nullptr;
  return g_fault;
}

// write(2), with the test fault: a disk that has room for `fail_after_bytes`
// bytes of this file takes what fits and then refuses with ENOSPC.
ssize_t write_some(int fd, const char* data, std::size_t size, std::size_t written_before,
                   const FileWriteFault* fault) {
  if (fault != nullptr && fault->fail_after_bytes) {
    const std::size_t room = *fault->fail_after_bytes > written_before ? *fault->fail_after_bytes - written_before : 0;
    if (room == 0) {
      ++g_fault_hits;
      errno = ENOSPC;
      return -1;
    }
    if (size > room) size = room;
  }
  return ::write(fd, data, size);
}

int sync_file(int fd, const FileWriteFault* fault) {
  if (fault != nullptr && fault->fail_sync) {
    ++g_fault_hits;
    errno = EIO;
    return -1;
  }
  return ::fsync(fd);
}

int rename_file(const std::string& from, const std::string& to, const FileWriteFault* fault) {
  if (fault != nullptr && fault->fail_rename) {
    ++g_fault_hits;
    errno = EIO;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}

// The folder part of a path ("." for a bare name).
std::string folder_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the rename itself durable.  A folder that cannot be flushed changes
// nothing for the caller: the file is already whole under its name.
void sync_folder(const std::string& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  ::fsync(dir);
  ::close(dir);
}

// The file a name stands for: a symbolic link is followed (to its last
// target, which need not exist yet) so that the link itself stays.
std::string followed_link(const std::string& path) {
  std::string current = path;
  // A cap against links that point at each other.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::read_symlink(current, error);
    if (error) return current;
    current = target.is_absolute() ? target.string() : (std::filesystem::path(folder_of(current)) / target).string();
  }
  return current;
}

int g_temp_counter = 0;

}  // namespace

FileWrite::~FileWrite() { discard(); }

FileStatus FileWrite::fail(FileStep step, int error) {
  FileStatus status{step, path_ + ": " + std::strerror(error)};
  if (failed_.ok()) failed_ = status;
  return failed_;
}

FileStatus FileWrite::open(const std::string& path, Mode mode) {
  discard();
  mode_ = mode;
  path_ = path;
  target_ = followed_link(path);
  temp_.clear();
  regular_ = true;
  created_ = false;
  old_size_ = 0;
  written_ = 0;
  failed_ = {};

  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail(FileStep::Open, EISDIR);

  if (mode == Mode::Append) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      created_ = fd_ >= 0;
    }
    if (fd_ < 0) return fail(FileStep::Open, errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
      const int error = errno;
      regular_ = false;  // nothing is known of its length: it is not cut
      roll_back();
      return fail(FileStep::Open, error);
    }
    regular_ = S_ISREG(st.st_mode);
    old_size_ = regular_ ? static_cast<long long>(st.st_size) : 0;
    return {};
  }

  if (exists && S_ISCHR(old.st_mode)) {
    // A device has no old bytes to keep and no folder to write a copy in.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) return fail(FileStep::Open, errno);
    regular_ = false;
    return {};
  }
  if (exists && !S_ISREG(old.st_mode)) return fail(FileStep::Open, EINVAL);
  // The rename would replace a file that may not be written; it is refused
  // as writing it in place would be.
  if (exists && ::access(target_.c_str(), W_OK) != 0) return fail(FileStep::Open, errno);

  // A new name beside the file: ".<name>.<process>-<n>.kov-tmp".  Another
  // program's file of the same name is never touched (O_EXCL); a few names
  // are tried.
  const std::string folder = folder_of(target_);
  const std::string stem = folder + "/." + name_of(target_) + "." + std::to_string(::getpid()) + "-";
  int error = 0;
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    const std::string candidate = stem + std::to_string(++g_temp_counter) + ".kov-tmp";
    fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      temp_ = candidate;
    } else {
      error = errno;
      if (error != EEXIST) break;
    }
  }
  if (fd_ < 0) return fail(FileStep::Open, error);
  // The replacement keeps the old file's permissions (a new file gets the
  // usual ones, 0666 less the user's mask, from open()).
  if (exists) ::fchmod(fd_, old.st_mode & 07777);
  return {};
}

FileStatus FileWrite::write(std::string_view bytes) {
  if (!failed_.ok()) return failed_;
  if (fd_ < 0) return FileStatus{FileStep::Write, path_ + ": file is not open"};
  const FileWriteFault* fault = fault_for(path_);
  while (!bytes.empty()) {
    const ssize_t n = write_some(fd_, bytes.data(), bytes.size(), written_, fault);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(FileStep::Write, errno);
    }
    if (n == 0) return fail(FileStep::Write, ENOSPC);
    written_ += static_cast<std::size_t>(n);
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

FileStatus FileWrite::commit() {
  if (fd_ < 0) {
    return failed_.ok() ? FileStatus{FileStep::Close, path_ + ": file is not open"} : failed_;
  }
  if (!failed_.ok()) {
    roll_back();
    return failed_;
  }
  const FileWriteFault* fault = fault_for(path_);
  // A device is not flushed: fsync() refuses most of them.
  if (regular_ || !temp_.empty()) {
    if (sync_file(fd_, fault) != 0) {
      fail(FileStep::Sync, errno);
      roll_back();
      return failed_;
    }
  }
  const int closed = ::close(fd_);
  const int close_error = errno;
  fd_ = -1;
  if (closed != 0) {
    fail(FileStep::Close, close_error);
    roll_back();
    return failed_;
  }
  if (!temp_.empty()) {
    if (rename_file(temp_, target_, fault) != 0) {
      fail(FileStep::Replace, errno);
      roll_back();
      return failed_;
    }
    temp_.clear();
    sync_folder(folder_of(target_));
  }
  path_.clear();
  return {};
}

void FileWrite::roll_back() {
  if (!temp_.empty()) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
    return;
  }
  if (mode_ == Mode::Append && !path_.empty()) {
    if (created_) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = -1;
      ::unlink(target_.c_str());
      created_ = false;
      return;
    }
    if (regular_) {
      // Opened again when the failure came at the close.
      const int fd = fd_ >= 0 ? fd_ : ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd >= 0) {
        if (::ftruncate(fd, static_cast<off_t>(old_size_)) == 0) ::fsync(fd);
        if (fd != fd_) ::close(fd);
      }
    }
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void FileWrite::discard() {
  if (fd_ < 0 && temp_.empty()) return;
  roll_back();
  path_.clear();
}

FileStatus write_file_bytes(const std::string& path, std::string_view bytes) {
  FileWrite file;
  if (FileStatus st = file.open(path, FileWrite::Mode::Replace); !st) return st;
  if (FileStatus st = file.write(bytes); !st) {
    file.discard();
    return st;
  }
  return file.commit();
}

FileStatus append_file_bytes(const std::string& path, std::string_view bytes) {
  FileWrite file;
  if (FileStatus st = file.open(path, FileWrite::Mode::Append); !st) return st;
  if (FileStatus st = file.write(bytes); !st) {
    file.discard();
    return st;
  }
  return file.commit();
}

// ---------------------------------------------------------------------------
ScopedFileWriteFault::ScopedFileWriteFault(FileWriteFault fault)
    : previous_(g_fault), previous_hits_(g_fault_hits), fault_(std::move(fault)) {
  g_fault = &fault_;
  g_fault_hits = 0;
}

ScopedFileWriteFault::~ScopedFileWriteFault() {
  g_fault = previous_;
  g_fault_hits = previous_hits_;
}

int ScopedFileWriteFault::hits() const { return g_fault_hits; }

}  // namespace kov
