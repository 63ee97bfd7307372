/*
 * Fills in the fixed settings of the column result file: the Save As dialog, the header banner and
 * units lines, and the messages for the not-calculated state and for a file in use.
 */
#include "column/column_result_file.h"

#include "column/column_messages.h"

namespace kov::column {

design::ResultFileFamily column_result_file_family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存柱的计算结果";
  f.default_name = "colum.out";
  f.filter = design::kFilterListA;
  // Left unset so that the dialog keeps the filter of its last use.
  f.filter_index = std::nullopt;
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------柱截面计算结果------";
  f.header.banner_close_column = 63;
  f.header.units_lines = {kColumnUnitsLine};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {" "};  // a line holding one blank
  f.header_when_file_vanished = false;  // appends to a new empty file
  f.message_title = kColumnTitle;
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = kColumnFileInUseMessage;
  return f;
}

}  // namespace kov::column
