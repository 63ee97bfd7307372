/*
 * Keeps a stack of deferred-flush runs through one file-level pointer: the constructor pushes, the
 * destructor pops, and FileWrite's appends reach the innermost run through take() and withdraw().
 * take() keeps one Held entry per file, matched by device and inode, holding a duplicated
 * descriptor. finish() syncs each file once and, when a sync fails, hands the file to cut_back().
 */
#include "platform/deferred_flush.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_sync.h"

namespace kov {

namespace {
// The runs under way, innermost first.
DeferredFlush* g_innermost = nullptr;
}  // namespace

DeferredFlush::DeferredFlush() : previous_(g_innermost) { g_innermost = this; }

DeferredFlush::~DeferredFlush() {
  if (!finished_) finish();  // an exception is under way: nothing can be reported
  assert(g_innermost == this);
  g_innermost = previous_;
}

bool DeferredFlush::take(const Append& a) {
  DeferredFlush* run = g_innermost;
  if (run == nullptr || run->finished_) return false;
  for (Held& h : run->held_) {
    if (h.dev != a.dev || h.ino != a.ino) continue;
    // The file is marked foreign when this append did not start where the run's bytes ended. For
    // example, base 100 plus appended 40 gives 140, so an append that finds old_size 150 sets the
    // mark.
    if (h.base + h.appended != a.old_size) h.foreign = true;
    h.appended += static_cast<long long>(a.bytes);
    return true;
  }
  const int copy = ::fcntl(a.fd, F_DUPFD_CLOEXEC, 0);
  if (copy < 0) return false;
  run->held_.push_back(
      {copy, a.path, a.target, a.dev, a.ino, a.old_size, static_cast<long long>(a.bytes), a.created, false});
  return true;
}

void DeferredFlush::withdraw(unsigned long long dev, unsigned long long ino, std::size_t bytes) {
  for (DeferredFlush* run = g_innermost; run != nullptr; run = run->previous_) {
    for (Held& h : run->held_) {
      if (h.dev == dev && h.ino == ino) {
        h.appended -= static_cast<long long>(bytes);
        return;
      }
    }
  }
}

void DeferredFlush::cut_back(const Held& h) {
  if (h.foreign) return;
  // Another write of this program holds the file: its bytes follow the
  // run's, and the length check below would keep them anyway.
  if (::flock(h.fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return;
  // The file is cut back only while the descriptor still names the same file, at exactly the
  // length the run left it, so that no bytes other than the run's are removed.
  struct stat st {};
  if (::fstat(h.fd, &st) == 0 && static_cast<unsigned long long>(st.st_dev) == h.dev &&
      static_cast<unsigned long long>(st.st_ino) == h.ino &&
      static_cast<long long>(st.st_size) == h.base + h.appended && file_sync::name_is(h.target, h.fd)) {
    if (h.created) {
      ::unlink(h.target.c_str());
    } else if (::ftruncate(h.fd, static_cast<off_t>(h.base)) == 0) {
      file_sync::sync_plain(h.fd);
    }
  }
  ::flock(h.fd, LOCK_UN);
}

FileStatus DeferredFlush::finish() {
  FileStatus first;
  for (const Held& h : held_) {
    if (h.appended > 0) {
      file_sync::Fault* fault = file_sync::fault_for(h.path);
      if (file_sync::sync_file(h.fd, fault) == 0) {
        if (h.created) file_sync::sync_folder_of(h.target, fault);
      } else {
        const int error = errno;
        cut_back(h);
        if (first.ok()) first = FileStatus(FileStep::Sync, h.path + ": " + std::strerror(error), error);
      }
    }
    ::close(h.fd);
  }
  // After the list is cleared and finished_ is set, take() returns false, so later appends under
  // this object flush themselves.
  held_.clear();
  finished_ = true;
  return first;
}

}  // namespace kov
