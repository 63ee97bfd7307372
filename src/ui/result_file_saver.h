// Save_Result_File: appends a designer's report to its result file.  The
// first save (while the bound file name is empty) asks for the file through
// CommonDialog1, creates it and writes the boxed header; later saves append
// (to a file that has gone since, with the header again where the family
// says so).
// Characters GBK cannot hold are named to the user before they are written
// as "?", which the file's code page requires.
// A file that cannot be opened, written or closed is reported, the file name
// is forgotten and the Save As dialog comes again, until a save succeeds or
// the user cancels; a save that did not complete never marks the result
// saved and leaves every file it touched as it was: a new or overwritten
// result file is replaced only when it is whole, a failed append is cut back
// to the file's old length (platform/file_write.h), and a companion file
// the first save emptied gets its old bytes back.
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
#include <vector>

#include "design/result_file_family.h"

namespace kov::ui {

class AppContext;

// The text of the file's date line: "dddd,mmmm,dd,yyyy" with the names in the
// user's language.
QString result_file_date_text(const QDate& date);

// A file written beside the result file (the slab data file): created empty
// at the first save of a result file, one block appended at every save.
struct CompanionFile {
  // Where its name is kept (UTF-8 path).
  std::string* file = nullptr;
  // Its name beside a result file; empty when none can be made (it is then
  // treated as a file that cannot be created).
  std::function<std::optional<std::string>(const std::string& result_file)> name_for;
  // The block of this save (UTF-8, CR LF line ends), or empty when this save
  // writes none.  Asked once per save, after the report is written.
  std::function<std::optional<std::string>()> block;
  // Whether this save writes the companion at all (asked before the save).
  std::function<bool()> active;
  // Shown (error icon, the family's message title) when a save has written
  // the report but could not append its block; empty: the family's
  // open-failure message.
  std::string block_failure_message;
};

class ResultFileSaver {
 public:
  // `file`: the result file name (UTF-8 path), empty until the first save.
  ResultFileSaver(AppContext& app, design::ResultFileFamily family, std::string& file);

  const std::string& file() const { return file_; }
  void forget_file() { file_.clear(); }

  // Saves `report` by the result state: 0 shows the state-0 message, 2 does
  // nothing, 1 writes the report and sets the state to 2.  True when the
  // report is in the file.
  bool save(std::int16_t& state, const std::string& report);

  const design::ResultFileFamily& family() const { return family_; }

  // Writes a companion file beside the result file.  A first save that
  // cannot create or write it is reported like a result file that cannot be
  // written: the result file name is forgotten and, while the report is not
  // yet in the file, the dialog comes again.  A later save that cannot
  // append to the result file reports it, forgets the name and leaves the
  // result unsaved.
  void set_companion(CompanionFile companion) { companion_ = std::move(companion); }

 private:
  bool write(bool create, const std::string& report);
  bool ask_file();  // the Save As dialog; false when cancelled
  bool create_companion();
  // Puts back the companion that create_companion() replaced (or removes
  // the one it created).
  void restore_companion();
  bool append_companion();
  // Tells the user, once per save, of the characters of `text` that GBK
  // cannot hold and that the file will receive as "?".
  void tell_unmappable(const std::string& text);
  std::vector<std::string> told_;  // the characters already named in this save
  std::optional<CompanionFile> companion_;
  std::optional<std::string> companion_before_;  // its bytes before this save emptied it
  AppContext& app_;
  design::ResultFileFamily family_;
  std::string& file_;
};

}  // namespace kov::ui
