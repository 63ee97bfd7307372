#include "platform/file_write.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/deferred_flush.h"
#include "platform/file_sync.h"

namespace kov {

namespace {

using file_sync::Fault;
using file_sync::folder_of;
using file_sync::name_is;

int rename_file(const std::string& from, const std::string& to, Fault* fault) {
  if (file_sync::injected(fault, &FileWriteFault::fail_rename, EIO)) return -1;
  return std::rename(from.c_str(), to.c_str());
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
  std::string stem = file_sync::name_of(target);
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
  const FileWriteFault* f = file_sync::settings(fault);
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
  if (error == 0 && file_sync::sync_plain(out) != 0) error = errno;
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
  assert(stage_ == Stage::Closed && fd_ < 0 && lock_fd_ < 0 && temp_.empty() && kept_.empty());
  way_ = mode == Mode::Append ? Way::Append : Way::Rename;
  path_ = path;
  target_ = followed_link(path);
  old_file_ = false;
  flush_deferred_ = false;
  old_size_ = 0;
  written_ = 0;
  failed_ = {};

  struct stat old {};
  const bool exists = ::stat(target_.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail(FileStep::Open, EISDIR);

  if (mode == Mode::Append) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
      old_file_ = fd_ >= 0;
      if (fd_ < 0 && errno == ENOENT) {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno == EEXIST) continue;  // created by another program meanwhile
      }
      if (fd_ < 0) return fail(FileStep::Open, errno);
      struct stat st {};
      if (::fstat(fd_, &st) != 0) {
        // Nothing is known of its length: it is not cut, and a file this
        // append created stays.
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        return fail(FileStep::Open, error);
      }
      if (!S_ISREG(st.st_mode)) {
        way_ = Way::InPlace;  // a device: no length to keep, nothing to lock
        stage_ = Stage::Writing;
        return {};
      }
      if (!lock_file(fd_)) {
        ::close(fd_);
        fd_ = -1;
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
        stage_ = Stage::Writing;
        return {};
      }
      ::close(fd_);
      fd_ = -1;
    }
    return fail(FileStep::Open, EAGAIN);
  }

  if (exists && S_ISCHR(old.st_mode)) {
    // A device has no old bytes to keep and no folder to write a copy in.
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd_ < 0) return fail(FileStep::Open, errno);
    way_ = Way::InPlace;
    old_file_ = true;
    stage_ = Stage::Writing;
    return {};
  }
  if (exists && !S_ISREG(old.st_mode)) return fail(FileStep::Open, EINVAL);
  // The rename would replace a file that may not be written; it is refused
  // as writing it in place would be.
  if (exists && ::access(target_.c_str(), W_OK) != 0) return fail(FileStep::Open, errno);
  old_file_ = exists;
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
    release();
    return fail(FileStep::Open, error);
  }
  if (exists) {
    // The replacement keeps the old file's owner, group and permissions; a
    // new file gets the usual ones, 0666 less the user's mask, from open().
    take_owner_and_mode(fd_, old);
  }
  stage_ = Stage::Writing;
  return {};
}

FileStatus FileWrite::write(std::string_view bytes) {
  if (!failed_.ok()) return failed_;
  if (stage_ != Stage::Writing) return FileStatus{FileStep::Write, path_ + ": file is not open"};
  Fault* fault = file_sync::fault_for(path_);
  while (!bytes.empty()) {
    const ssize_t n = file_sync::write_some(fd_, bytes.data(), bytes.size(), written_, fault);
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
  if (stage_ == Stage::Prepared || stage_ == Stage::Placed) return {};
  if (stage_ == Stage::Closed) {
    return failed_.ok() ? FileStatus{FileStep::Close, path_ + ": file is not open"} : failed_;
  }
  if (!failed_.ok()) {
    roll_back();
    return failed_;
  }
  // A device is not flushed: fsync() refuses most of them.  An append under
  // a DeferredFlush leaves its flush to the end of the run.
  flush_deferred_ = way_ == Way::Append &&
                    DeferredFlush::take({fd_, path_, target_, dev_, ino_, old_size_, written_, !old_file_});
  if (way_ != Way::InPlace && !flush_deferred_) {
    if (file_sync::sync_file(fd_, file_sync::fault_for(path_)) != 0) {
      fail(FileStep::Sync, errno);
      roll_back();
      return failed_;
    }
  }
  if (way_ == Way::Rename) {
    const int closed = ::close(fd_);
    const int close_error = errno;
    fd_ = -1;
    if (closed != 0) {
      fail(FileStep::Close, close_error);
      roll_back();
      return failed_;
    }
  }
  stage_ = Stage::Prepared;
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
  assert(stage_ == Stage::Prepared);
  if (way_ != Way::Rename) {  // appended or written in place: the bytes are in their file
    stage_ = Stage::Placed;
    return {};
  }
  Fault* fault = file_sync::fault_for(path_);
  if (keep_old && old_file_) {
    const int error = keep_beside(target_, kept_, fault);
    if (error == ENOENT) {
      old_file_ = false;  // removed meanwhile: there is nothing to keep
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
  stage_ = Stage::Placed;
  file_sync::sync_folder_of(target_, fault);
  return {};
}

FileStatus FileWrite::put_back() {
  if (stage_ != Stage::Placed) return {};
  if (way_ != Way::Rename) {
    stage_ = Stage::Prepared;
    roll_back();  // cut back, as far as the file is still this append's
    return {};
  }
  Fault* fault = file_sync::fault_for(path_);
  const bool had_old = !kept_.empty();
  const int done = file_sync::injected(fault, &FileWriteFault::fail_restore, EIO) ? -1
                   : had_old ? std::rename(kept_.c_str(), target_.c_str())
                             : ::unlink(target_.c_str());
  FileStatus status;
  if (done == 0) {
    kept_.clear();
    file_sync::sync_folder_of(target_, fault);
  } else {
    const int error = errno;
    status = FileStatus(FileStep::Restore, path_ + ": " + std::strerror(error), error);
    status.kept = kept_;
    kept_.clear();  // it keeps the old bytes: it stays
  }
  release();
  return status;
}

void FileWrite::drop_old() {
  if (!kept_.empty()) ::unlink(kept_.c_str());
  kept_.clear();
}

int FileWrite::close_file() {
  if (way_ == Way::Append) ::flock(fd_, LOCK_UN);
  const int closed = ::close(fd_);
  fd_ = -1;
  return closed;
}

FileStatus FileWrite::finish() {
  assert(stage_ == Stage::Placed);
  FileStatus result;
  if (fd_ >= 0) {
    if (way_ == Way::Append && !old_file_ && !flush_deferred_) {
      file_sync::sync_folder_of(target_, file_sync::fault_for(path_));
    }
    const int closed = close_file();
    const int close_error = errno;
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
  stage_ = Stage::Closed;
}

bool FileWrite::still_as_appended(int fd) const {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && static_cast<unsigned long long>(st.st_dev) == dev_ &&
         static_cast<unsigned long long>(st.st_ino) == ino_ &&
         static_cast<long long>(st.st_size) == old_size_ + static_cast<long long>(written_) && name_is(target_, fd);
}

void FileWrite::roll_back() {
  assert(stage_ != Stage::Placed || way_ != Way::Rename);
  if (way_ == Way::Rename && !temp_.empty()) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    temp_.clear();
  } else if (way_ == Way::Append && stage_ != Stage::Closed) {
    // Opened again when the failure came at the close.  Only what this
    // append made is undone: a file another program wrote to meanwhile (or
    // put in its place) is left as it stands.
    const int fd = fd_ >= 0 ? fd_ : ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd >= 0) {
      if (still_as_appended(fd)) {
        if (!old_file_) {
          ::unlink(target_.c_str());
        } else if (::ftruncate(fd, static_cast<off_t>(old_size_)) == 0) {
          file_sync::sync_plain(fd);
        }
        if (flush_deferred_) DeferredFlush::withdraw(dev_, ino_, written_);
      }
      if (fd != fd_) ::close(fd);
    }
  }
  if (fd_ >= 0) close_file();
  release();
}

void FileWrite::discard() {
  if (stage_ == Stage::Closed) return;
  if (stage_ == Stage::Placed) put_back();
  if (stage_ != Stage::Closed) roll_back();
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

}  // namespace kov
