// Writing files so that a write that fails part-way never leaves a file
// different from what it was before.
//
// Replace (a whole file): the bytes go to a new temporary file in the same
// folder; only when every byte is written and flushed to the disk (fsync) is
// the temporary file renamed over the old one, which the rename swaps in one
// step.  On any failure the temporary file is removed and the old file stays
// byte for byte as it was (or absent, when there was none).  A replaced
// file keeps its permission bits; a symbolic link is followed and the file
// it names is replaced, so the link stays.  A file with several hard links
// is replaced under this one name only (the other names keep the old
// bytes), as every write-and-rename save does.  A character device
// (/dev/null, /dev/full) cannot be replaced and is written in place.
//
// Append (a report added to a result file): the bytes go to the end of the
// file; a write, flush or close that fails truncates the file back to the
// length it had before, so the file never ends in half a block; a file the
// append created is removed again.
//
// Every step is checked and a failure comes back as a FileStatus naming the
// file and the system's reason.  POSIX only (open, write, fsync, rename).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kov {

enum class FileStep { None, Open, Write, Close, Read, Sync, Replace };

struct FileStatus {
  FileStep failed_at = FileStep::None;
  std::string detail;  // the file and the system's reason, for diagnostics
  bool ok() const { return failed_at == FileStep::None; }
  explicit operator bool() const { return ok(); }
};

// One write of a file, replaced whole or appended to, that takes effect at
// commit() or not at all.  A FileWrite destroyed without commit() is
// discarded (as discard()).
class FileWrite {
 public:
  enum class Mode { Replace, Append };

  FileWrite() = default;
  FileWrite(const FileWrite&) = delete;
  FileWrite& operator=(const FileWrite&) = delete;
  ~FileWrite();

  // Replace: creates the temporary file beside `path` (the folder must
  // exist and be writable; a folder named `path` is refused).  Append:
  // opens `path` for appending, creating it when it does not exist.
  FileStatus open(const std::string& path, Mode mode);
  // Writes the bytes on.  After a failure every later write and the commit
  // fail with the first failure.
  FileStatus write(std::string_view bytes);
  // Flushes to the disk, closes and, for Replace, renames over the old file.
  // On failure everything is undone and the failure is returned.
  FileStatus commit();
  // Undoes the write: removes the temporary file, or truncates an appended
  // file back to its old length (removes it when the append created it).
  void discard();
  bool is_open() const { return fd_ >= 0; }
  // The file the bytes go to while the write is open: the temporary file
  // (Replace), or the file itself when it is written in place (Append, a
  // device).  A writer that can only write a file by its name (a printer
  // told where to put its document) writes this file instead of calling
  // write(); commit() then flushes it and renames it over the old file as
  // for bytes given to write().  Empty when nothing is open.
  std::string written_path() const {
    if (!temp_.empty()) return temp_;
    return fd_ >= 0 ? target_ : std::string();
  }

 private:
  void roll_back();
  FileStatus fail(FileStep step, int error);

  int fd_ = -1;
  Mode mode_ = Mode::Replace;
  std::string path_;         // the name given by the caller
  std::string target_;       // the file written or replaced (a link followed)
  std::string temp_;         // Replace: the temporary file; empty when written in place
  bool regular_ = true;      // Append, or Replace in place: a regular file that can be truncated
  bool created_ = false;     // Append: the file did not exist before
  long long old_size_ = 0;   // Append: the file's length before the append
  std::size_t written_ = 0;  // bytes written through this object
  FileStatus failed_;        // the first failure
};

// Replaces (or creates) a file by the given bytes, as FileWrite::Replace.
FileStatus write_file_bytes(const std::string& path, std::string_view bytes);
// Appends the bytes to a file (created when missing), as FileWrite::Append.
FileStatus append_file_bytes(const std::string& path, std::string_view bytes);

// ---------------------------------------------------------------------------
// Test seam: a write that fails on purpose, to test every writer's failure
// path on an ordinary folder.  While a ScopedFileWriteFault lives, every
// FileWrite whose file is `path` (any file when `path` is empty) fails as
// told; the bytes before the failure really reach the file, as on a disk
// that fills up.
struct FileWriteFault {
  std::string path;  // the caller's name of the file; empty: every file
  // The write fails (no space left on the device) once this many bytes have
  // gone into the file through one FileWrite.
  std::optional<std::size_t> fail_after_bytes;
  bool fail_sync = false;    // fsync fails (an I/O error)
  bool fail_rename = false;  // the rename over the old file fails
};

class ScopedFileWriteFault {
 public:
  explicit ScopedFileWriteFault(FileWriteFault fault);
  ~ScopedFileWriteFault();
  ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
  ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;
  // How many times the fault has made a step fail.
  int hits() const;

 private:
  const FileWriteFault* previous_;
  int previous_hits_;
  FileWriteFault fault_;
};

}  // namespace kov
