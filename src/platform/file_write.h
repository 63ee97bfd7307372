// Writing files so that a write that fails part-way never leaves a file
// different from what it was before.
//
// Replace (a whole file): the bytes go to a new temporary file in the same
// folder; only when every byte is written and flushed to the disk (fsync) is
// the temporary file renamed over the old one, which the rename swaps in one
// step, and the folder is flushed.  On any failure the temporary file is
// removed and the old file stays byte for byte as it was (or absent, when
// there was none).  The temporary name is ".<name>.<process>-<n>.kov-tmp",
// its <name> part shortened (at a character boundary) where the whole would
// pass the folder's limit on a name, so any name that can be written can be
// replaced; it is created exclusively (O_EXCL), another name tried when one
// is taken.  A replaced file keeps its permission bits, and its owner and
// group where the process may give them: the superuser keeps both, any
// other user keeps the group when it belongs to that group; otherwise the
// new file belongs to the user who saves, in the group the folder gives
// new files (as with any write-and-rename save).  A symbolic link is
// followed and the file it names is replaced, so the link stays.  A file
// with several hard links is replaced under this one name only (the other
// names keep the old bytes), as every write-and-rename save does.  A
// character device (/dev/null, /dev/full) cannot be replaced and is written
// in place.
//
// Append (a report added to a result file): the bytes go to the end of the
// file; a write, flush or close that fails cuts the file back to the length
// it had before, so the file never ends in half a block; a file the append
// created is removed again.  The cut is made only while the file is still
// exactly what this append made it (the same file under the name, its
// length the old length plus the bytes this append wrote): when another
// program has written to it meanwhile, its bytes are never cut and the file
// is left as it stands, this append's part included.  An append that
// creates the file flushes the folder too.
//
// Two writes of this program never write one file at once: a write holds
// an advisory lock (flock) on the file it appends to, or on the old file it
// replaces, from open() to its end; a second write that finds the lock held
// fails at once with FileStatus::held_elsewhere.  A program that takes no
// such lock is not kept out (the cut-back rule above keeps its bytes).  A
// file system that cannot lock is written without the lock.
//
// Several files written as one save (commit_all): each is written and
// flushed completely before any of them replaces its old file; an old file
// is kept under a second name (a hard link, ".<name>...kov-old") until all
// are in place, so that a failure of a later rename puts the earlier files
// back; a failure to put one back is reported with the name that keeps its
// old bytes.
//
// A run of appends (a batch calculation that saves every block) may leave
// the flush to its end: under a DeferredFlush (platform/deferred_flush.h)
// an append does not wait for the disk, and the DeferredFlush flushes each
// file once.
//
// Every step is checked and a failure comes back as a FileStatus naming the
// file and the system's reason.  A folder that cannot be flushed is the one
// step not reported: by then the file is whole under its name and the
// rename cannot be taken back (file_sync.h).  POSIX only (open, write,
// fsync, rename, link, flock).
//
// The protocol.  A FileWrite is in one of four stages, and holds:
//
//   Closed    nothing: no descriptor, lock, temporary or kept file.
//   Writing   fd_ open on the file the bytes go to: the temporary file
//             (Way::Rename), the file appended to, locked through fd_
//             (Way::Append), or a device (Way::InPlace); Rename also holds
//             the lock on the old file (lock_fd_), when there is one.
//   Prepared  the bytes are on the disk (fsync), or left to a DeferredFlush
//             (an Append under one).  Rename: the temporary file is closed
//             and only the rename is left.  Append, InPlace: fd_ still open.
//   Placed    (commit_all) Rename: the new file stands under the target's
//             name, the old one under kept_ until finish() drops it or
//             put_back() restores it.  Append, InPlace: as Prepared.
//
// The steps, which stage each may start from, and where it leads; a failed
// step undoes everything and ends in Closed unless noted.  The public steps
// may be called in any stage (out of their stage they do nothing or fail
// with "file is not open"); the private ones assert their stage.
//
//   open          any (discards first)   -> Writing
//   write         Writing                -> Writing (a failure is kept, and
//                                            returned by every later step)
//   prepare       Writing                -> Prepared  (Prepared, Placed: no-op)
//   put_in_place  Prepared               -> Placed    (failure: stays
//                                            Prepared, the caller rolls back)
//   finish        Placed                 -> Closed    (failure to close an
//                                            append: cut back, Closed)
//   put_back      Placed                 -> Closed    (Rename: the old file
//                                            back under its name; failure:
//                                            Closed, FileStep::Restore with
//                                            the name keeping the old bytes)
//   roll_back     Writing, Prepared, Placed but not Rename -> Closed
//   release       inside roll_back and finish: lets go of the lock and of a
//                 kept old file (removed), the last act of every way to Closed
//   discard       any -> Closed (Placed: put_back first)
//
//   commit()      prepare, put_in_place, finish (roll_back on a failure)
//   commit_all()  prepare each; put_in_place each, keeping the old files of
//                 all but the last; then finish each, or put_back the placed
//                 ones (last first) and discard all.
//
// A new step names its start stages in an assertion and the stage it leaves
// behind, and is added to this table.
//
// The print path writes a file by its name: PdfPrintFile
// (ui/pdf_print_file.h) opens a Replace write and hands written_path() to
// the PDF writer, which opens that file by name, writes it and closes it,
// while fd_ stays open on the same file.  The contract: the writer writes
// into the file under that name (it may truncate it, but must not remove it
// or rename another file over it) and has closed it before commit(); fsync
// on fd_ then flushes the bytes it wrote (a flush is of the file, whichever
// descriptor asks), and the rename puts that file in place.  The bytes do
// not pass write(), so the test seam's fail_after_bytes does not reach them
// (the print path checks the document's end itself).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kov {

// Restore: an old file could not be put back after a later file of the same
// save failed (commit_all).
enum class FileStep { None, Open, Write, Close, Read, Sync, Replace, Restore };

struct FileStatus {
  FileStatus() = default;
  FileStatus(FileStep step, std::string what, int error_number = 0)
      : failed_at(step), detail(std::move(what)), error(error_number) {}

  FileStep failed_at = FileStep::None;
  std::string detail;  // "<file>: <the system's reason>", for the user's message
  int error = 0;       // the system's error number (errno); 0 when none is known
  // Another program holds the file: another write of this program has it
  // locked, or it is a program being run (ETXTBSY).  Any other failure
  // (no room, no permission, a name too long, a missing folder) is false.
  bool held_elsewhere = false;
  // Restore: the file that keeps the old bytes of a file that could not be
  // put back (empty when there were none).
  std::string kept;
  bool ok() const { return failed_at == FileStep::None; }
  explicit operator bool() const { return ok(); }
};

// One write of a file, replaced whole or appended to, that takes effect at
// commit() or not at all.  A FileWrite destroyed without commit() is
// discarded (as discard()).
class FileWrite {
 public:
  enum class Mode { Replace, Append };
  // Where the write stands in the protocol (the table above).
  enum class Stage { Closed, Writing, Prepared, Placed };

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
  // Flushes the bytes to the disk (and closes a temporary file), so that
  // only the rename is left for commit().  On failure everything is undone.
  FileStatus prepare();
  // Prepares when not yet done, then renames over the old file (Replace)
  // and closes.  On failure everything is undone and the failure returned.
  FileStatus commit();
  // Undoes the write: removes the temporary file, or truncates an appended
  // file back to its old length (removes it when the append created it).
  void discard();
  Stage stage() const { return stage_; }
  bool is_open() const { return stage_ != Stage::Closed; }
  // The file the bytes go to while the write is open: the temporary file
  // (Replace), or the file itself when it is written in place (Append, a
  // device).  A writer that can only write a file by its name (a printer
  // told where to put its document) writes this file instead of calling
  // write(), under the print path's contract above; commit() then flushes
  // it and renames it over the old file as for bytes given to write().
  // Empty when nothing is open.
  std::string written_path() const {
    if (!temp_.empty()) return temp_;
    return fd_ >= 0 ? target_ : std::string();
  }

 private:
  // How the bytes reach the file, fixed by open().
  enum class Way {
    Rename,   // Replace: a temporary file beside the target, renamed over it
    InPlace,  // a device (/dev/null): written where it is, not flushed, not cut
    Append,   // a regular file appended to: cut back to its old length on failure
  };

  friend FileStatus commit_all(std::initializer_list<FileWrite*> writes);
  // The prepared write takes the place of the old file; with `keep_old`
  // the old file stays under a second name until finish() or put_back().
  FileStatus put_in_place(bool keep_old);
  FileStatus put_back();
  FileStatus finish();
  void roll_back();
  void release();
  void drop_old();
  // Closes fd_; an append lets go of its lock first (a DeferredFlush may
  // keep a copy of the descriptor, which would hold the lock on).
  int close_file();
  bool still_as_appended(int fd) const;
  FileStatus fail(FileStep step, int error);

  Stage stage_ = Stage::Closed;
  Way way_ = Way::Rename;
  int fd_ = -1;
  int lock_fd_ = -1;         // Rename: the old file, locked while the write lasts
  std::string path_;         // the name given by the caller
  std::string target_;       // the file written or replaced (a link followed)
  std::string temp_;         // Rename: the temporary file, until it is renamed
  std::string kept_;         // Placed (commit_all): the old file's second name
  // There was a file of the name at open(): Rename keeps it aside in
  // commit_all; an Append that found none created it, and removes it when
  // undone and flushes the folder when done.
  bool old_file_ = false;
  bool flush_deferred_ = false;  // Append: a DeferredFlush flushes it
  unsigned long long dev_ = 0, ino_ = 0;  // Append: the file appended to
  long long old_size_ = 0;   // Append: the file's length before the append
  std::size_t written_ = 0;  // bytes written through this object
  FileStatus failed_;        // the first failure
};

// Commits several writes as one: all of them take effect, or none does and
// every file is as it was.  Each is prepared first (a failure there undoes
// them all); then they take the places of their old files in the order
// given, each old file but the last kept under a second name; a rename that
// fails puts the files already in place back (FileStep::Restore when that
// itself fails: the detail then names the file that keeps the old bytes).
// Meant for Replace writes; an Append is in its file once prepared and is
// cut back when undone.
FileStatus commit_all(std::initializer_list<FileWrite*> writes);

// Replaces (or creates) a file by the given bytes, as FileWrite::Replace.
FileStatus write_file_bytes(const std::string& path, std::string_view bytes);
// Appends the bytes to a file (created when missing), as FileWrite::Append.
FileStatus append_file_bytes(const std::string& path, std::string_view bytes);

// ---------------------------------------------------------------------------
// Test seam: a write that fails on purpose, to test every writer's failure
// path on an ordinary folder.  While a ScopedFileWriteFault lives, every
// FileWrite whose file is `path` (any file when `path` is empty) fails as
// told; the bytes before the failure really reach the file, as on a disk
// that fills up.  Faults nest: a write takes the innermost fault that names
// its file, so two faults can name two files of one save.  A DeferredFlush
// flushing a file takes the fault that names the file as well.
struct FileWriteFault {
  std::string path;  // the caller's name of the file; empty: every file
  // The write fails (no space left on the device) once this many bytes have
  // gone into the file through one FileWrite.
  std::optional<std::size_t> fail_after_bytes;
  bool fail_sync = false;    // fsync fails (an I/O error)
  bool fail_rename = false;  // the rename over the old file fails
  bool fail_restore = false; // putting the old file back (commit_all) fails
  bool no_hard_links = false; // the folder's file system makes no hard links (as FAT)
  bool fail_folder_sync = false;  // the folder's fsync fails (an I/O error)
  // fsync of the file fails (an I/O error) once this many flushes of it
  // have passed: 1 lets a first save through and fails the next flush.
  std::optional<int> fail_sync_after = std::nullopt;
};

class ScopedFileWriteFault {
 public:
  explicit ScopedFileWriteFault(FileWriteFault fault);
  ~ScopedFileWriteFault();
  ScopedFileWriteFault(const ScopedFileWriteFault&) = delete;
  ScopedFileWriteFault& operator=(const ScopedFileWriteFault&) = delete;
  // How many times the fault has made a step fail.
  int hits() const { return hits_; }
  // How many times a folder reached the disk (its fsync succeeded) after a
  // file the fault names was renamed into it, created in it or removed
  // from it.
  int folder_syncs() const { return static_cast<int>(folders_.size()); }
  // How many of those flushes were of the folder `folder` (the same folder
  // on the disk: its device and inode).
  int folder_syncs_of(const std::string& folder) const;

 private:
  friend struct FaultAccess;
  ScopedFileWriteFault* previous_;
  FileWriteFault fault_;
  int hits_ = 0;
  int syncs_ = 0;  // flushes let through by fail_sync_after
  std::vector<std::pair<unsigned long long, unsigned long long>> folders_;  // device, inode
};

// How many times this process has asked the system to flush a file's bytes
// or a folder's names to the disk (fsync), whether or not it succeeded:
// each is a wait on the disk.  For benchmarks and tests of how often a run
// waits.
struct FileFlushCount {
  unsigned long long files = 0;
  unsigned long long folders = 0;
  unsigned long long total() const { return files + folders; }
};
FileFlushCount file_flush_count();

}  // namespace kov
