// What the beam designer's result file needs from the beam: the settings of
// its Save As dialog, the banner and units lines of its starred header and
// the texts of its save messages.  The file is written by the designers'
// shared result-file routine.
#pragma once

#include <array>
#include <string_view>

namespace kov::beam {

struct BeamResultFile {
  std::string_view dialog_title = "保存梁截面计算结果";
  std::string_view default_name = "";  // the name box starts empty
  std::string_view filter = "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|";
  int filter_index = 3;                // Out Files
  int dialog_flags = 2050;             // confirm overwrite (2) + path must exist (2048)
  std::string_view banner_title = "-------梁截面计算结果------";
  int banner_closing_star = 63;        // character position of the banner line's closing "*"
  // Units line(s) below the header (ten blanks first; the text has no opening
  // bracket before its closing one).
  std::array<std::string_view, 1> units_lines = {
      "          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)"};
  int blank_lines_before_header = 2;   // before the first star line
  int blank_lines_before_units = 1;
  int blank_lines_after_units = 1;
  std::string_view message_title = "梁截面设计";
  std::string_view not_calculated_message = "请先计算，然后再存盘！";
  std::string_view open_failure_message = " 文件已经被其它程序打开,请换一个文件名 !";
};

}  // namespace kov::beam
