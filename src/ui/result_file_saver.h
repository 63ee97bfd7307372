// Save_Result_File: appends a designer's report to its result file.  The
// first save (while the bound file name is empty) asks for the file through
// CommonDialog1, creates it and writes the boxed header; later saves append
// (to a file that has gone since, with the header again where the family
// says so).
// Characters GBK cannot hold are named to the user before they are written
// as "?", which the file's code page requires.
// A file that cannot be opened, written or closed is reported, the file name
// is forgotten and the Save As dialog comes again, until a save succeeds or
// the user cancels.  The report names the file and the system's reason
// ("文件无法写入：<file>: <reason>"); the family's own text (" 文件已经被其它
// 程序打开,请换一个文件名 !" and its variants) stands where another program
// really holds the file (platform/file_write.h, FileStatus::held_elsewhere).
// A save that did not complete never marks the result saved and leaves
// every file it touched as it was: a new or overwritten result file is
// replaced only when it is whole, a failed append is cut back to the file's
// old length (platform/file_write.h), and a first save with a companion
// file writes both files completely before either replaces its old file.
//
// A batch of saves (the slab designer's run of a data file, one save per
// block) waits for the disk once, at its end, instead of at every save
// (save_batch, platform/deferred_flush.h): every block before a failure
// stays whole in the file and a failing one is cut back as any save; the
// batch counts as saved only once that flush succeeded, and a flush that
// fails is reported as a file that cannot be written, its blocks taken
// back.
//
// The file name lives where the designer keeps it (its own value, or the
// shared slab result file); the saver works on a reference to it.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/result_file_family.h"
#include "platform/file_write.h"

namespace kov {
class GbkTextWriter;
}

namespace kov::ui {

class AppContext;

// The text of the file's date line: "dddd,mmmm,dd,yyyy" with the names in the
// user's language.
QString result_file_date_text(const QDate& date);

// A file written beside the result file (the slab data file): created empty
// at the first save of a result file, one block appended at every save.
struct CompanionFile {
  // Where its name is kept (as the platform layer opens it, ui/file_names.h).
  std::string* file = nullptr;
  // Its name beside a result file; empty when none can be made: the first
  // save then fails like a file that cannot be created, for the reason
  // `no_name_reason`.
  std::function<std::optional<std::string>(const std::string& result_file)> name_for;
  std::string no_name_reason;
  // The block of this save (UTF-8, CR LF line ends), or empty when this save
  // writes none.  Asked once per save, after the report is written, while
  // the companion is open; `block_written` is told once the block is in the
  // file (a block that could not be written is not counted).
  std::function<std::optional<std::string>()> block;
  std::function<void()> block_written;
  // Whether this save writes the companion at all (asked before the save).
  std::function<bool()> active;
  // Whether an existing file of the companion's name is one the first save
  // may replace without asking (its bytes given).  For any other file the
  // user is asked `replace_question` ("%1": the file), Yes and No; No ends
  // the save with nothing written and the result unsaved.  Empty: never ask.
  std::function<bool(std::string_view bytes)> replaceable;
  std::string replace_question;
  // Shown (error icon, the family's message title) when a save has written
  // the report but could not append its block; empty: the family's
  // open-failure message.
  std::string block_failure_message;
};

class ResultFileSaver {
 public:
  // `file`: the result file name (as the platform layer opens it), empty
  // until the first save.
  ResultFileSaver(AppContext& app, design::ResultFileFamily family, std::string& file);

  const std::string& file() const { return file_; }
  void forget_file() { file_.clear(); }

  // Saves `report` by the result state: 0 shows the state-0 message, 2 does
  // nothing, 1 writes the report and sets the state to 2.  True when the
  // report is in the file.
  bool save(std::int16_t& state, const std::string& report);

  const design::ResultFileFamily& family() const { return family_; }

  // Runs `saves` (calls of save() one after another) so that the files
  // they append to are flushed to the disk once, after the last save,
  // rather than at each.  True when that flush succeeded.  Otherwise the
  // appends of the batch are taken back, the user is told as for any
  // failed write ("文件无法写入：<file>: <reason>"), the file name is
  // forgotten and `state` goes back from 2 (saved) to 1.  A batch left by
  // an exception is still flushed.
  bool save_batch(std::int16_t& state, const std::function<void()>& saves);

  // Writes a companion file beside the result file.  A first save that
  // cannot create or write it is reported like a result file that cannot be
  // written: the result file name is forgotten and, while the report is not
  // yet in the file, the dialog comes again.  A later save that cannot
  // append to the result file reports it, forgets the name and leaves the
  // result unsaved.
  void set_companion(CompanionFile companion) { companion_ = std::move(companion); }

 private:
  // The header (when `create`) and the report into the result file, opened
  // for `create` or appending; the caller closes or commits it.
  FileStatus print_report(GbkTextWriter& writer, bool create, const std::string& report);
  FileStatus write(bool create, const std::string& report);
  // The first save with the companion: the result file (header and report)
  // and the empty companion are written whole, then replace their old
  // files together.  `declined`: the user would not have an old file of
  // the companion's name replaced; nothing was written.
  FileStatus create_with_companion(const std::string& report, bool& declined);
  bool may_replace_companion(const std::string& name);
  bool append_companion();
  bool ask_file();  // the Save As dialog; false when cancelled
  // Tells the user why the file could not be written.
  void tell_failure(const FileStatus& status);
  // Tells the user, once per save, of the characters of `text` that GBK
  // cannot hold and that the file will receive as "?".
  void tell_unmappable(const std::string& text);
  std::vector<std::string> told_;  // the characters already named in this save
  std::optional<CompanionFile> companion_;
  AppContext& app_;
  design::ResultFileFamily family_;
  std::string& file_;
};

}  // namespace kov::ui
