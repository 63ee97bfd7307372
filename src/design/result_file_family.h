// What distinguishes one designer's result file from another's: the Save As
// dialog's settings, the boxed header and the texts of the save messages.
// Every designer fills in every field; the named presets below are the
// values several designers share.  The result file is written by the
// designers' shared saver in the interface library.
#pragma once

#include <optional>
#include <string>

#include "design/result_file_header.h"

namespace kov::design {

// The filter lists the windows give the file dialog ("desc|pattern|...").
// A: all files, text files, out files.
inline constexpr const char* kFilterListA =
    "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|";
// B: all files, out files, text files.
inline constexpr const char* kFilterListB =
    "All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|";
// C (the slab result file): as A, with blanks around the descriptions.
inline constexpr const char* kFilterListC =
    " All Files (*.*) |*.*|Text File (*.txt) |*.txt|Out File (*.out) |*.out|";

// Save As flags: confirm overwrite (2) + path must exist (2048).
inline constexpr int kSaveAsFlags = 2050;

// The two save messages most designers show.
inline constexpr const char* kNotCalculatedMessage = "请先计算，然后再存盘！";
inline constexpr const char* kFileInUseMessage = " 文件已经被其它程序打开,请换一个文件名 !";

struct ResultFileFamily {
  std::string dialog_title;
  std::string default_name;        // offered in the name box at the first save
  std::string filter;              // one of the filter lists
  std::optional<int> filter_index; // counted from 1; empty: keep the dialog's last index
  int flags = 0;
  ResultFileHeader header;
  // A later save of the same visit that finds its file gone: true writes
  // the file again from its header, false appends the report to an empty
  // file.
  bool header_when_file_vanished = false;
  // A later save of the visit that cannot write its file: true reports it
  // and asks for another file; false reports it and ends the save with the
  // result unsaved and the name forgotten, so that the caller (a batch run)
  // learns of the failure.
  bool later_failure_asks_again = true;
  std::string message_title;       // title of the save messages
  std::string state0_message;      // Save before any calculation
  // Shown when another program holds the result file; any other failed
  // write is told by the file's name and the system's reason.
  std::string open_failure_message;
};

}  // namespace kov::design
