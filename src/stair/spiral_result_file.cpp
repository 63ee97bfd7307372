/*
 * Fills the spiral stair's result-file description: the Save As dialog settings and default name,
 * the starred banner header with its units line and empty lines, and the messages for saving, for
 * no calculation yet and for a file in use.
 */
#include "stair/spiral_result_file.h"

namespace kov::stair {

design::ResultFileFamily spiral_result_file() {
  design::ResultFileFamily f;
  f.dialog_title = "保存楼梯计算结果";
  f.default_name = "louti.out";
  f.filter = design::kFilterListA;
  f.filter_index = 3;  // Out Files
  f.flags = design::kSaveAsFlags;
  // '*' at column 11, the 19-character banner from column 30, its closing
  // '*' at column 64.
  f.header.banner_title = "-------楼梯计算结果------";
  f.header.banner_close_column = 64;
  f.header.units_lines = {"          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2"};
  // Two empty lines lead the header.
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  f.message_title = kSpiralResultTitle;
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

}  // namespace kov::stair
