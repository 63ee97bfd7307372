// The boxed header at the top of every designer's result file.
//
// Layout, by character column (counted from 1, a Chinese character being one
// column); every line ends with CR LF:
//   two empty lines (count adjustable)
//   60 '*' from column 11
//   '*' at 11, the banner title from 30, '*' at the banner's closing column
//   '*' at 11, "工程名称：" from 20, "* " at 65
//   '*' at 11, "设计人：" from 20, '*' at 66
//   "* " at 11, the date from 20, "* " at 70
//   60 '*' from column 11
//   the lines before the units (one empty line), the units line(s), the
//   lines after them (one empty line)
#pragma once

#include <string>
#include <vector>

namespace kov {

// Every designer states every field; the variants in use are the banner's
// closing column (63 for most, others where the banner is longer), two or
// one leading empty lines, and one or no empty line around the units.
struct ResultFileHeader {
  std::string banner_title;          // e.g. "-------梁截面计算结果------"
  int banner_close_column = 0;       // column of the banner line's closing '*'
  std::vector<std::string> units_lines;
  int leading_empty_lines = 0;
  std::vector<std::string> lines_before_units;
  std::vector<std::string> lines_after_units;
};

// The header text for a save on `date_text` (the date already written with
// the pattern "dddd,mmmm,dd,yyyy"), every line ended by CR LF.
std::string result_file_header_text(const ResultFileHeader& header, const std::string& date_text);

}  // namespace kov
