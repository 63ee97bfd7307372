#include "beam/beam_result_file.h"

namespace kov::beam {

design::ResultFileFamily beam_result_file_family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存梁截面计算结果";
  f.default_name = "";  // the name box starts empty
  f.filter = design::kFilterListA;
  f.filter_index = 3;  // Out Files
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------梁截面计算结果------";
  f.header.banner_close_column = 63;
  // Ten blanks first; the text has no opening bracket before its closing one.
  f.header.units_lines = {"          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)"};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  f.message_title = "梁截面设计";
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

}  // namespace kov::beam
