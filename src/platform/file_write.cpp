#include "platform/file_write.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kov {

struct FaultAccess {
  // The faults a test has installed, innermost first (none in the program).
  static inline ScopedFileWriteFault* innermost = nullptr;
  // The innermost fault that names `path`.
  static ScopedFileWriteFault* find(const std::string& path) {
    for (ScopedFileWriteFault* f = innermost; f != nullptr; f = f->previous_) {
      if (f->fault_.path.empty() || f->fault_.path == path) return f;
    }
    return nullptr;
  }
  static const FileWriteFault* fault(const ScopedFileWriteFault* f) { return f ? &f->fault_ : nullptr; }
  static void hit(ScopedFileWriteFault* f) { ++f->hits_; }
  static void folder_synced(ScopedFileWriteFault* f) {
    if (f != nullptr) ++f->folder_syncs_;
  }
};

namespace {

using Fault = ScopedFileWriteFault;

// Makes a step fail with `error` when the fault says so.
bool injected(Fault* fault, bool FileWriteFault::*step, int error) {
  const FileWriteFault* f = FaultAccess::fault(fault);
  if (f == nullptr || !(f->*step)) return false;
  FaultAccess::hit(fault);
  errno = error;
  return true;
}

// write(2), with the test fault: a disk that has room for `fail_after_bytes`
// bytes of this file takes what fits and then refuses with ENOSPC.
ssize_t write_some(int fd, const char* data, std::size_t size, std::size_t written_before, Fault* fault) {
  const FileWriteFault* f = FaultAccess::fault(fault);
  if (f != nullptr && f->fail_after_bytes) {
    const std::size_t room = *f->fail_after_bytes > written_before ? *f->fail_after_bytes - written_before : 0;
    if (room == 0) {
      FaultAccess::hit(fault);
      errno = ENOSPC;
      return -1;
    }
    if (size > room) size = room;
  }
  return ::write(fd, data, size);
}

int sync_file(int fd, Fault* fault) {
  if (injected(fault, &FileWriteFault::fail_sync, EIO)) return -1;
  return ::fsync(fd);
}

int rename_file(const std::string& from, const std::string& to, Fault* fault) {
  if (injected(fault, &FileWriteFault::fail_rename, EIO)) return -1;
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

// Makes a rename or a new name durable.  A folder that cannot be flushed
// changes nothing for the caller: the file is already whole under its name.
void sync_folder(const std::string& folder, Fault* fault) {
  FaultAccess::folder_synced(fault);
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

int g_name_counter = 0;

// A new name beside `target` for a file of this process:
// ".<name>.<process>-<n><tag>", the <name> part cut (before a UTF-8
// character, never inside one) so that the whole fits the folder's limit
// on a name: a name that can be written always has room for its companions.
std::string name_beside(const std::string& target, const char* tag) {
  const std::string folder = folder_of(target);
  const std::string tail = "." + std::to_string(::getpid()) + "-" + std::to_string(++g_name_counter) + tag;
  const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t name_max = limit > 0 ? static_cast<std::size_t>(limit) : 255;
  std::string stem = name_of(target);
  const std::size_t room = name_max > tail.size() + 1 ? name_max - tail.size() - 1 : 0;
  if (stem.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
    stem.resize(cut);
  }
  return folder + (folder.back() == '/' ? "." : "/.") + stem + tail;
}

// Creates a new file beside `target` that no one else has (O_EXCL; a few
// names are tried).  The descriptor, or -1 with errno set.
int create_beside(const std::string& target, const char* tag, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = name_beside(target, tag);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      name = candidate;
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the open file `fd` the owner, group and permission bits of `from`,
// the owner and group where this process may give them (the superuser
// both, another user a group it belongs to).  The owner goes first: a
// change of owner clears the set-id bits, which the permissions then put
// back.
void take_owner_and_mode(int fd, const struct stat& from) {
  if (::fchown(fd, from.st_uid, from.st_gid) != 0) {
    [[maybe_unused]] const int group_only = ::fchown(fd, static_cast<uid_t>(-1), from.st_gid);
  }
  ::fchmod(fd, from.st_mode & 07777);
}

// Gives the file `target` a second name beside it (a hard link; a copy
// where the file system makes no links).  0, or the system's error.
int keep_beside(const std::string& target, std::string& name, Fault* fault) {
  const FileWriteFault* f = FaultAccess::fault(fault);
  if (f == nullptr || !f->no_hard_links) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string candidate = name_beside(target, ".kov-old");
      if (::link(target.c_str(), candidate.c_str()) == 0) {
        name = candidate;
        return 0;
      }
      if (errno != EEXIST) break;
    }
    if (errno == EEXIST) return EEXIST;
  }
  // A copy, flushed like the new file, with the old file's permissions.
  const int in = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return errno;
  std::string copy;
  const int out = create_beside(target, ".kov-old", copy);
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return error;
  }
  int error = 0;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) error = errno;
      break;
    }
    for (ssize_t done = 0; done < n && error == 0;) {
      const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno != EINTR) error = errno;
      if (w > 0) done += w;
    }
    if (error != 0) break;
  }
  struct stat st {};
  if (error == 0 && ::fstat(in, &st) == 0) take_owner_and_mode(out, st);
  if (error == 0 && ::fsync(out) != 0) error = errno;
  if (::close(out) != 0 && error == 0) error = errno;
  ::close(in);
  if (error != 0) {
    ::unlink(copy.c_str());
    return error;
  }
  name = copy;
  return 0;
}

// Takes this program's lock on an open file for the time of one write.
// True unless another write holds it (a file system that cannot lock lets
// the write go on without).
bool lock_file(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether the name still stands for the open file.
bool name_is(const std::string& path, int fd) {
  struct stat by_name {}, open {};
  return ::stat(path.c_str(), &by_name) == 0 && ::fstat(fd, &open) == 0 && same_file(by_name, open);
}

// A cap on opening a file again when its name was given to another file
// between the open and the lock.
constexpr int kLockAttempts = 10;

}  // namespace

FileWrite::~FileWrite() { discard(); }

FileStatus FileWrite::fail(FileStep step, int error) {
  FileStatus status(step, path_ + ": " + std::strerror(error), error);
  status.held_elsewhere = error == ETXTBSY;
  if (failed_.ok()) failed_ = status;
  return failed_;
}

FileStatus FileWrite::open(const std::string& path, Mode mode) {
  discard();
  mode_ = mode;
  path_ = path;
  target_ = followed_link(path);
  temp_.clear();
  kept_.clear();
  regular_ = true;
  created_ = false;
  existed_ = false;
  prepared_ = false;
  placed_ = false;
  old_size_ = 0;
  written_ = 0;
  failed_ = {};

  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail(FileStep::Open, EISDIR);

  if (mode == Mode::Append) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      if (fd_ < 0 && errno == ENOENT) {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created_ = fd_ >= 0;
        if (fd_ < 0 && errno == EEXIST) continue;  // created by another program meanwhile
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
      if (!regular_) return {};  // a device: no length to keep, nothing to lock
      if (!lock_file(fd_)) {
        ::close(fd_);
        fd_ = -1;
        created_ = false;
        fail(FileStep::Open, EWOULDBLOCK);
        failed_.held_elsewhere = true;
        return failed_;
      }
      // The length and the file are taken under the lock; a name given to
      // another file meanwhile (a replacement) is opened again.
      if (::fstat(fd_, &st) == 0 && name_is(target_, fd_)) {
        dev_ = static_cast<unsigned long long>(st.st_dev);
        ino_ = static_cast<unsigned long long>(st.st_ino);
        old_size_ = static_cast<long long>(st.st_size);
        return {};
      }
      ::close(fd_);
      fd_ = -1;
      created_ = false;
    }
    return fail(FileStep::Open, EAGAIN);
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
  existed_ = exists;
  if (exists) {
    // The old file is locked until it is replaced, so that no append of
    // this program goes to it meanwhile (a file that cannot be read is
    // replaced without the lock).
    for (int attempt = 0; attempt < kLockAttempts && lock_fd_ < 0; ++attempt) {
      const int fd = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) break;
      if (!lock_file(fd)) {
        ::close(fd);
        fail(FileStep::Open, EWOULDBLOCK);
        failed_.held_elsewhere = true;
        return failed_;
      }
      if (name_is(target_, fd)) {
        lock_fd_ = fd;
        ::fstat(fd, &old);
      } else {
        ::close(fd);
      }
    }
  }

  fd_ = create_beside(target_, ".kov-tmp", temp_);
  if (fd_ < 0) {
    const int error = errno;
    roll_back();
    return fail(FileStep::Open, error);
  }
  if (exists) {
    // The replacement keeps the old file's owner, group and permissions; a
    // new file gets the usual ones, 0666 less the user's mask, from open().
    take_owner_and_mode(fd_, old);
  }
  return {};
}

FileStatus FileWrite::write(std::string_view bytes) {
  if (!failed_.ok()) return failed_;
  if (fd_ < 0 || prepared_) return FileStatus{FileStep::Write, path_ + ": file is not open"};
  Fault* fault = FaultAccess::find(path_);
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

FileStatus FileWrite::prepare() {
  if (prepared_) return {};
  if (fd_ < 0) {
    return failed_.ok() ? FileStatus{FileStep::Close, path_ + ": file is not open"} : failed_;
  }
  if (!failed_.ok()) {
    roll_back();
    return failed_;
  }
  Fault* fault = FaultAccess::find(path_);
  // A device is not flushed: fsync() refuses most of them.
  if (regular_ || !temp_.empty()) {
    if (sync_file(fd_, fault) != 0) {
      fail(FileStep::Sync, errno);
      roll_back();
      return failed_;
    }
  }
  if (!temp_.empty()) {
    const int closed = ::close(fd_);
    const int close_error = errno;
    fd_ = -1;
    if (closed != 0) {
      fail(FileStep::Close, close_error);
      roll_back();
      return failed_;
    }
  }
  prepared_ = true;
  return {};
}

FileStatus FileWrite::commit() {
  if (FileStatus st = prepare(); !st) return st;
  if (FileStatus st = put_in_place(false); !st) {
    roll_back();
    return st;
  }
  return finish();
}

FileStatus FileWrite::put_in_place(bool keep_old) {
  if (temp_.empty()) {  // appended or written in place: the bytes are in their file
    placed_ = true;
    return {};
  }
  Fault* fault = FaultAccess::find(path_);
  if (keep_old && existed_) {
    const int error = keep_beside(target_, kept_, fault);
    if (error == ENOENT) {
      existed_ = false;  // removed meanwhile: there is nothing to keep
    } else if (error != 0) {
      return fail(FileStep::Replace, error);
    }
  }
  if (rename_file(temp_, target_, fault) != 0) {
    const int error = errno;
    drop_old();
    return fail(FileStep::Replace, error);
  }
  temp_.clear();
  placed_ = true;
  sync_folder(folder_of(target_), fault);
  return {};
}

FileStatus FileWrite::put_back() {
  if (!placed_) return {};
  placed_ = false;
  if (mode_ == Mode::Append || !regular_) {
    roll_back();  // cut back, as far as the file is still this append's
    return {};
  }
  Fault* fault = FaultAccess::find(path_);
  const bool had_old = !kept_.empty();
  const int done = injected(fault, &FileWriteFault::fail_restore, EIO) ? -1
                   : had_old ? std::rename(kept_.c_str(), target_.c_str())
                             : ::unlink(target_.c_str());
  if (done == 0) {
    kept_.clear();
    sync_folder(folder_of(target_), fault);
    return {};
  }
  const int error = errno;
  FileStatus status(FileStep::Restore, path_ + ": " + std::strerror(error), error);
  status.kept = kept_;
  kept_.clear();  // it keeps the old bytes: it stays
  return status;
}

void FileWrite::drop_old() {
  if (!kept_.empty()) ::unlink(kept_.c_str());
  kept_.clear();
}

FileStatus FileWrite::finish() {
  FileStatus result;
  if (fd_ >= 0) {
    if (mode_ == Mode::Append && created_) sync_folder(folder_of(target_), FaultAccess::find(path_));
    const int closed = ::close(fd_);
    const int close_error = errno;
    fd_ = -1;
    if (closed != 0) {
      result = fail(FileStep::Close, close_error);
      roll_back();
    }
  }
  release();
  path_.clear();
  return result;
}

void FileWrite::release() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  lock_fd_ = -1;
  drop_old();
  created_ = false;
  prepared_ = false;
  placed_ = false;
}

bool FileWrite::still_as_appended(int fd) const {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && static_cast<unsigned long long>(st.st_dev) == dev_ &&
         static_cast<unsigned long long>(st.st_ino) == ino_ &&
         static_cast<long long>(st.st_size) == old_size_ + static_cast<long long>(written_) && name_is(target_, fd);
}

void FileWrite::roll_back() {
  if (!temp_.empty()) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
  } else if (mode_ == Mode::Append && !path_.empty() && regular_) {
    // Opened again when the failure came at the close.  Only what this
    // append made is undone: a file another program wrote to meanwhile (or
    // put in its place) is left as it stands.
    const int fd = fd_ >= 0 ? fd_ : ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
      if (still_as_appended(fd)) {
        if (created_) {
          ::unlink(target_.c_str());
        } else if (::ftruncate(fd, static_cast<off_t>(old_size_)) == 0) {
          ::fsync(fd);
        }
      }
      if (fd != fd_) ::close(fd);
    }
  }
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  release();
}

void FileWrite::discard() {
  if (fd_ < 0 && temp_.empty() && lock_fd_ < 0 && !placed_ && kept_.empty()) return;
  if (placed_) put_back();
  roll_back();
  path_.clear();
}

FileStatus commit_all(std::initializer_list<FileWrite*> writes) {
  for (FileWrite* w : writes) {
    if (FileStatus st = w->prepare(); !st) {
      for (FileWrite* other : writes) other->discard();
      return st;
    }
  }
  std::vector<FileWrite*> placed;
  FileStatus failure;
  for (FileWrite* w : writes) {
    const bool last = w == *(writes.end() - 1);
    if (FileStatus st = w->put_in_place(!last); !st) {
      failure = st;
      break;
    }
    placed.push_back(w);
  }
  if (failure.ok()) {
    FileStatus result;
    for (FileWrite* w : writes) {
      if (FileStatus st = w->finish(); !st && result.ok()) result = st;
    }
    return result;
  }
  // The files already in place get their old files back, last first.
  for (auto it = placed.rbegin(); it != placed.rend(); ++it) {
    const FileStatus undone = (*it)->put_back();
    if (undone.ok()) continue;
    failure.failed_at = FileStep::Restore;
    failure.detail += "\n" + undone.detail;
    if (!undone.kept.empty()) failure.kept = undone.kept;
  }
  for (FileWrite* w : writes) w->discard();
  return failure;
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
    : previous_(FaultAccess::innermost), fault_(std::move(fault)) {
  FaultAccess::innermost = this;
}

ScopedFileWriteFault::~ScopedFileWriteFault() { FaultAccess::innermost = previous_; }

}  // namespace kov
