/*
 * Counts every flush and threads a test's faults through the write steps. ScopedFileWriteFault
 * objects form a stack linked by previous_. FaultAccess reaches their private state to find the
 * one for a path, count hits, ration successful flushes and record flushed folders. With no fault
 * installed, fault_for yields nullptr and each hook falls through to the plain system call.
 */
#include "platform/file_sync.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kov {

namespace {
std::atomic<unsigned long long> g_file_flushes{0};
std::atomic<unsigned long long> g_folder_flushes{0};
}  // namespace

FileFlushCount file_flush_count() { return {g_file_flushes.load(), g_folder_flushes.load()}; }

struct FaultAccess {
  // The faults a test has installed, innermost first (none in the program).
  static inline ScopedFileWriteFault* innermost = nullptr;
  // The walk goes from the innermost fault outward and stops at the first with an empty path or
  // the same path, so an inner catch-all fault hides any outer one naming this file.
  static ScopedFileWriteFault* find(const std::string& path) {
    for (ScopedFileWriteFault* f = innermost; f != nullptr; f = f->previous_) {
      if (f->fault_.path.empty() || f->fault_.path == path) return f;
    }
    return nullptr;
  }
  static const FileWriteFault* fault(const ScopedFileWriteFault* f) { return f ? &f->fault_ : nullptr; }
  static void hit(ScopedFileWriteFault* f) { ++f->hits_; }
  // A flush of a file the fault names reached the disk: true when the fault
  // lets this one through (fail_sync_after counts them).
  static bool sync_passes(ScopedFileWriteFault* f) {
    // With fail_sync_after set to 2, the first two flushes pass as syncs_ goes from 0 to 1 to 2,
    // and every later one fails.
    if (f == nullptr || !f->fault_.fail_sync_after) return true;
    if (f->syncs_ < *f->fault_.fail_sync_after) {
      ++f->syncs_;
      return true;
    }
    return false;
  }
  static void folder_synced(ScopedFileWriteFault* f, const struct stat& folder) {
    if (f == nullptr) return;
    // Folders are kept by device and inode, so folder_syncs_of matches a folder however its path
    // is spelled.
    f->folders_.push_back({static_cast<unsigned long long>(folder.st_dev),
                           static_cast<unsigned long long>(folder.st_ino)});
  }
};

// The constructor pushes onto the stack and the destructor pops by restoring previous_, so faults
// must end in the reverse order of their creation.
ScopedFileWriteFault::ScopedFileWriteFault(FileWriteFault fault)
    : previous_(FaultAccess::innermost), fault_(std::move(fault)) {
  FaultAccess::innermost = this;
}

ScopedFileWriteFault::~ScopedFileWriteFault() { FaultAccess::innermost = previous_; }

int ScopedFileWriteFault::folder_syncs_of(const std::string& folder) const {
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return 0;
  int n = 0;
  for (const auto& [dev, ino] : folders_) {
    n += dev == static_cast<unsigned long long>(st.st_dev) && ino == static_cast<unsigned long long>(st.st_ino);
  }
  return n;
}

namespace file_sync {

Fault* fault_for(const std::string& path) { return FaultAccess::find(path); }

const FileWriteFault* settings(const Fault* fault) { return FaultAccess::fault(fault); }

bool injected(Fault* fault, bool FileWriteFault::*step, int error) {
  const FileWriteFault* f = FaultAccess::fault(fault);
  if (f == nullptr || !(f->*step)) return false;
  FaultAccess::hit(fault);
  errno = error;
  return true;
}

ssize_t write_some(int fd, const char* data, std::size_t size, std::size_t written_before, Fault* fault) {
  const FileWriteFault* f = FaultAccess::fault(fault);
  if (f != nullptr && f->fail_after_bytes) {
    // With fail_after_bytes 100, 60 bytes written before and 70 asked for, room is 40 and only 40
    // go to write(); the next call finds room 0 and fails with ENOSPC.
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

int sync_plain(int fd) {
  ++g_file_flushes;
  return ::fsync(fd);
}

int sync_file(int fd, Fault* fault) {
  // An injected failure returns before sync_plain, so it is not counted in the file flush total.
  if (injected(fault, &FileWriteFault::fail_sync, EIO)) return -1;
  if (!FaultAccess::sync_passes(fault)) {
    FaultAccess::hit(fault);
    errno = EIO;
    return -1;
  }
  return sync_plain(fd);
}

bool name_is(const std::string& path, int fd) {
  struct stat by_name {}, open {};
  return ::stat(path.c_str(), &by_name) == 0 && ::fstat(fd, &open) == 0 && by_name.st_dev == open.st_dev &&
         by_name.st_ino == open.st_ino;
}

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

void sync_folder_of(const std::string& file, Fault* fault) {
  const int dir = ::open(folder_of(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  if (!injected(fault, &FileWriteFault::fail_folder_sync, EIO)) {
    // The count rises before fsync is tried, so a flush that fails still counts; only a successful
    // flush of a real folder is recorded for the fault.
    ++g_folder_flushes;
    // The test seam counts a flush that reached the disk, of the folder the
    // descriptor really is.
    struct stat st {};
    if (::fsync(dir) == 0 && ::fstat(dir, &st) == 0 && S_ISDIR(st.st_mode)) FaultAccess::folder_synced(fault, st);
  }
  ::close(dir);
}

}  // namespace file_sync
}  // namespace kov
