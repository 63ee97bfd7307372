#include "foundation/foundation_results.h"

namespace kov::foundation {

const FoundationResultTexts& foundation_result_texts(FoundationWindow window) {
  static constexpr FoundationResultTexts kPile{
      "zhuangji_form", "桩基础承台设计", "-----桩承台计算结果-----", "桩承台设计", "桩基础承台计算", "桩承台设计"};
  static constexpr FoundationResultTexts kFooting{
      "chengtai_form", "天然基础承台设计", "-----天然基础计算结果-----", "单柱承台设计", "单柱承台设计", "单柱承台设计"};
  return window == FoundationWindow::pile ? kPile : kFooting;
}

design::ResultFileFamily foundation_result_file_family(FoundationWindow window) {
  design::ResultFileFamily f;
  f.dialog_title = "保存承台计算结果";
  f.default_name = "zj.out";
  f.filter = design::kFilterListA;
  f.filter_index = 3;  // Out Files
  f.flags = design::kSaveAsFlags;
  // Both windows write the same banner, the footing window too.
  f.header.banner_title = "-------柱承台计算结果------";
  f.header.banner_close_column = 63;
  f.header.units_lines = {"          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)"};
  f.header.leading_empty_lines = 2;
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  // A file removed between two saves of a visit is opened for appending
  // again: it starts with the report, without a header.
  f.header_when_file_vanished = false;
  f.message_title = foundation_result_texts(window).message_title;
  f.state0_message = "请先计算，然后再存盘！";
  f.open_failure_message = " 文件已经被其它程序打开,请换一个文件名 !";
  return f;
}

}  // namespace kov::foundation
