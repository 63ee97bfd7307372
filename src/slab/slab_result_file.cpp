#include "slab/slab_result_file.h"

namespace kov::slab {

design::ResultFileFamily slab_result_file_family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存板的计算结果";
  f.default_name = "slab.out";
  f.filter = design::kFilterListC;
  f.filter_index = 3;  // Out File
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------板的计算结果------";
  f.header.banner_close_column = 64;
  f.header.units_lines = {"          单位规定：长度(m);      弯矩(kN.m/m);",
                          "                    面积(mm^2/m); 应力(N/mm^2)."};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  f.message_title = "";  // the save messages carry the application's name
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = kSlabFileInUseMessage;
  // Only a first save asks again; a later save that cannot append ends with
  // the result unsaved, which ends a batch run.
  f.later_failure_asks_again = false;
  return f;
}

}  // namespace kov::slab
