/*
 * Fills the fixed settings of the shear-wall result-file family. These are the Save As dialog
 * title, default name, filter and flags, the header with its banner and units line, and the
 * message texts used when a save is refused or the file cannot be opened.
 */
#include "wall/shear_wall_result_file.h"

#include "wall/shear_wall_calculation.h"

namespace kov::wall {

design::ResultFileFamily shear_wall_result_file_family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存剪力墙结果文件";
  f.default_name = "shear.out";
  f.filter = design::kFilterListA;
  f.filter_index = 3;  // Out Files
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------剪力墙截面计算结果------";
  f.header.banner_close_column = 61;
  f.header.units_lines = {"          单位规定：长度(mm); 弯矩(kN.m); 面积(mm^2)"};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  f.message_title = kShearWallTitle;
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

}  // namespace kov::wall
