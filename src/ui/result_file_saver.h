// Save_Result_File: appends a designer's report to its result file.  The
// first save (while the bound file name is empty) asks for the file through
// CommonDialog1, creates it and writes the boxed header; later saves append
// (to a file that has gone since, with the header again where the family
// says so).
// A file that cannot be opened, written or closed is reported, the file name
// is forgotten and the Save As dialog comes again, until a save succeeds or
// the user cancels; a save that did not complete never marks the result
// saved.
//
// The file name lives where the designer keeps it (its own value, or the
// shared slab result file); the saver works on a reference to it.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <string>

#include "design/result_file_family.h"

namespace kov::ui {

class AppContext;

// The text of the file's date line: "dddd,mmmm,dd,yyyy" with the names in the
// user's language.
QString result_file_date_text(const QDate& date);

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

 private:
  bool write(bool create, const std::string& report);
  AppContext& app_;
  design::ResultFileFamily family_;
  std::string& file_;
};

}  // namespace kov::ui
