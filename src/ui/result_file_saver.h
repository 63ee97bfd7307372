// Save_Result_File: appends a designer's report to the result file of the
// visit.  The first save of a visit asks for the file through CommonDialog1,
// creates it and writes the boxed header; later saves append.  A file that
// cannot be opened, written or closed is reported and the Save As dialog
// comes again, until a save succeeds or the user cancels.
#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "design/result_file_header.h"
#include "ui/common_dialog.h"

namespace kov::ui {

class AppContext;

// What distinguishes one designer's result file from another's.
struct ResultFileFamily {
  QString dialog_title;
  QString default_name;               // offered in the name box at the first save
  QString filter = QString::fromLatin1(kFilterListA);
  std::optional<int> filter_index = 3;  // empty: keep the index the dialog holds
  int flags = 2050;                   // confirm overwrite + path must exist
  ResultFileHeader header;
  QString message_title;              // title of the save messages
  QString state0_message = QStringLiteral("请先计算，然后再存盘！");
  QString open_failure_message = QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !");
};

// The text of the file's date line: "dddd,mmmm,dd,yyyy" with the names in the
// user's language.
QString result_file_date_text(const QDate& date);

class ResultFileSaver {
 public:
  ResultFileSaver(AppContext& app, ResultFileFamily family);

  // The result file of this visit; empty until the first save.
  QString Save_File;

  // Saves `report` by the result state: 0 shows the state-0 message, 2 does
  // nothing, 1 writes the report and sets the state to 2.  True when the
  // report is in the file.
  bool save(std::int16_t& state, const std::string& report);

  const ResultFileFamily& family() const { return family_; }

 private:
  bool write(bool create, const std::string& report);
  AppContext& app_;
  ResultFileFamily family_;
};

}  // namespace kov::ui
