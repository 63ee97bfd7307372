/*
 * Builds the boxed header of a result file, each line ended by CR LF. The designer's own lines
 * follow the box, in the order before the units, the units, then after the units.
 */
#include "design/result_file_header.h"

#include "platform/tab_line.h"

namespace kov {

std::string result_file_header_text(const ResultFileHeader& header, const std::string& date_text) {
  const std::string stars(60, '*');
  std::string out;
  auto line = [&out](const std::string& text) { out += text + "\r\n"; };

  // A count of 0 or less writes no empty lines.
  for (int i = 0; i < header.leading_empty_lines; ++i) line("");
  line(TabLine().tab(11).text(stars).str());
  // Only this line's closing column comes from the header; the other columns are fixed.
  line(TabLine().tab(11).text("*").tab(30).text(header.banner_title)
           .tab(header.banner_close_column).text("*").str());
  line(TabLine().tab(11).text("*").tab(20).text("工程名称：").tab(65).text("* ").str());
  line(TabLine().tab(11).text("*").tab(20).text("设计人：").tab(66).text("*").str());
  line(TabLine().tab(11).text("* ").tab(20).text(date_text).tab(70).text("* ").str());
  line(TabLine().tab(11).text(stars).str());
  for (const auto& l : header.lines_before_units) line(l);
  for (const auto& l : header.units_lines) line(l);
  for (const auto& l : header.lines_after_units) line(l);
  return out;
}

}  // namespace kov
