// The continuous-beam data file: one whole model as GBK text with CR LF line
// ends, one record a line, fields separated by commas, strings in double
// quotes.  Records in order:
//   "      连续梁数据文件"                     file header (six blanks)
//   "连续梁整体信息"                           section title
//   span count, grade, fy, fyv, stirrup spacing, unit weight   (strings)
//   dead, live, redistribution, mid-span factors, crack width  (strings)
//   strength flag, crack flag, "非人防设计" or "人防设计"
//   per span:  b, h (mm), Lx, Ly, rise (m), hinged-arch flag
//   per joint: support width (mm), support type, hinge flag
//   per span a load block: title "      第 i梁荷载", the counts (dead, live
//   and, in a civil-defence file, civil-defence), "恒载： " and the dead
//   loads, "活载： " and the live loads, ["人防荷载： " and the civil-defence
//   loads], and an empty string.  A load line: position, code, coordinate
//   flag, a, b, P1, P2.
// The reader takes fields one after another; a line end separates fields as a
// comma does.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "continuous_beam/continuous_beam_model.h"
#include "design/message.h"

namespace kov::continuous_beam {

// The file's bytes (GBK) for the model.
std::string data_file_bytes(const ContinuousBeamModel& m);

// Reads a data file's bytes over a copy of `base` (what the file does not hold
// - view, text size - is kept from it).  Values are brought into the ranges
// the editor accepts: b and h 100..8000 mm, Lx 0..100 m (under 0.01 taken as
// 0), Ly -100..100 m, a rise under 0.2 m in magnitude taken as 0 and at most
// 20 m, support widths under 200 mm taken as 0 and at most 5000 mm, support
// types 1..5, flags 0/1, the global values to the nearest list item.
// Empty when the file is not a data file or is damaged: a wrong header, a
// missing field, a number where none can be stored, an integer outside its
// 16-bit range, a load count outside 0..20 or a load code outside 1..7.
// On success the global data are applied to the working copies as the
// global dialog applies them, the structure diagram is selected, the results
// are invalid and the data count as saved.
std::optional<ContinuousBeamModel> read_data_file_bytes(std::string_view gbk_bytes,
                                                        const ContinuousBeamModel& base);

// "文件被修改过，格式不符！", title "连续梁设计", OK, no icon.
design::Message data_file_format_message();

// Project name from a chosen file: the part of the file name before its last
// "."; `current` when the name has no "." or nothing before it.
std::string project_name_from_path(std::string_view path, const std::string& current);

// What a file operation did.
struct DataFileOutcome {
  bool done = false;                      // the model was read or the file written
  std::optional<design::Message> message; // a message to show
};

// Opens a data file into the model.  A file that cannot be opened changes
// nothing quietly; a damaged file changes nothing and gives the format
// message.  On success the project name comes from the file name.
DataFileOutcome open_data_file(ContinuousBeamModel& m, const std::string& path);

// Writes the model to a file.  On success the project name comes from the
// file name and the data count as saved; a file that cannot be written gives
// a message naming it and changes nothing (the old file included: it is
// replaced only when the new one is whole).
DataFileOutcome save_data_file(ContinuousBeamModel& m, const std::string& path);

}  // namespace kov::continuous_beam
