// The uplift-pile designer in the conformance suite.
#include "conformance/designer_conformance_suite.h"
#include "foundation/zhuang_form.h"

namespace kov::test {
namespace {

// The header of a save on Saturday 12 December 2026, by character column
// (a Chinese character is one column).
std::string pile_header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 20-character banner at 30..49, blanks
  // 50..62, '*' at 63.
  h += b10 + "*" + blanks(18) + "-------抗拔桩计算结果------" + blanks(13) + "*\r\n";
  // label at 20..24, blanks 25..64, "* " at 65.
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  // label at 20..23, blanks 24..65, '*' at 66.
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  // "* " at 11..12, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  h += "\r\n          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)\r\n\r\n";
  return h;
}

DesignerDescriptor pile_descriptor() {
  DesignerDescriptor d;
  d.name = "uplift_pile";
  d.make = [](ui::AppContext& app) { return std::make_unique<foundation::zhuang_form>(app); };
  // The window's defaults (N 300 kN, D 800 mm) calculate.
  d.refused_box = QStringLiteral("Zhuang_D");
  d.refused_text = QStringLiteral("299");
  d.refusal = {QStringLiteral("桩直径取值范围为300~10000mm，请重新输入！"), QStringLiteral("桩直径输入")};
  d.expected_header = pile_header();
  d.save_dialog_title = QStringLiteral("保存桩的计算结果");
  d.save_default_name = QStringLiteral("Zhuang.out");
  d.save_filter = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
  d.save_filter_index = 3;
  d.save_flags = 2050;
  d.not_calculated = {QStringLiteral("请先计算，然后再存盘！"), QStringLiteral("抗拔桩设计")};
  d.file_in_use = QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !");
  d.return_question = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("抗拔桩裂缝计算")};
  d.close_question = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("抗拔桩设计")};
  d.viewer_caption = QStringLiteral("抗拔桩计算结果");
  d.unsaved_yes_asks_again = true;
  d.close_yes_unsaved_stays = true;
  return d;
}

INSTANTIATE_TEST_SUITE_P(UpliftPile, DesignerConformance, ::testing::Values(pile_descriptor()), descriptor_name);

}  // namespace
}  // namespace kov::test
