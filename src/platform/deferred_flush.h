// A run of appends that waits for the disk once, not once per append.
//
// An append (FileWrite::Append, platform/file_write.h) flushes its file to
// the disk (fsync) before it reports done: on a solid-state disk a flush
// costs about a quarter of a millisecond, on a spinning disk or a USB stick
// 10 to 100 ms, so a batch of a thousand appends would wait seconds to
// minutes.  While a DeferredFlush lives, an append to a regular file does
// everything as usual (its lock, its bytes, its cut-back when a write or
// close fails) except the flush: the DeferredFlush keeps a descriptor of
// the file and flushes each file appended to once, at finish(), and the
// folder of a file an append created.
//
// finish() reports done only when every flush succeeded.  A file whose
// flush fails is cut back to the length it had before the first append of
// the run (removed when the run's append created it), on the same terms as
// a failed append: only while it is exactly what the run's appends made it
// (the same file under its name, no other program's bytes between or after
// them); the failure names the file and the system's reason.  A run that
// ends without finish() (an exception) still flushes in the destructor,
// whose failure goes unreported.
//
// Replacements (FileWrite::Replace) are not deferred: a new file must be on
// the disk before it is renamed over the old one.  Runs nest: an append
// belongs to the innermost DeferredFlush.  After finish(), appends under
// the same object flush each again.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/file_write.h"

namespace kov {

class DeferredFlush {
 public:
  DeferredFlush();
  ~DeferredFlush();
  DeferredFlush(const DeferredFlush&) = delete;
  DeferredFlush& operator=(const DeferredFlush&) = delete;

  // Flushes every file appended to since the start (each once; the folder
  // of a file an append created once), and returns the first failure.
  FileStatus finish();

 private:
  friend class FileWrite;
  // One append prepared without its flush.
  struct Append {
    int fd;              // the append's descriptor
    std::string path;    // the caller's name of the file
    std::string target;  // the file (a link followed)
    unsigned long long dev, ino;
    long long old_size;  // the file's length before the append
    std::size_t bytes;   // the bytes it wrote
    bool created;        // the append created the file
  };
  // The innermost run takes the append's flush over: true when it keeps a
  // descriptor of the file (false: no run, or it has finished, or the
  // descriptor could not be copied; the append flushes itself).
  static bool take(const Append& append);
  // An append taken over was undone (cut back): its bytes are not the run's.
  static void withdraw(unsigned long long dev, unsigned long long ino, std::size_t bytes);

  // A file appended to in this run.
  struct Held {
    int fd;              // a copy of the first append's descriptor
    std::string path;    // the caller's name, for messages and the test seam
    std::string target;
    unsigned long long dev, ino;
    long long base;      // the file's length before the run's first append
    long long appended;  // the run's bytes since
    bool created;        // the run's first append created the file
    bool foreign;        // another program wrote between two appends: never cut
  };
  static void cut_back(const Held& file);

  DeferredFlush* previous_;
  std::vector<Held> held_;
  bool finished_ = false;
};

}  // namespace kov
