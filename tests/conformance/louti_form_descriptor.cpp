// The slab stair designer in the conformance suite.
#include "conformance/designer_conformance_suite.h"
#include "stair/louti_form.h"

namespace kov::test {
namespace {

// The header of a save on Saturday 12 December 2026, by character column
// (a Chinese character is one column).
std::string louti_header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 19-character title at 30..48, blanks
  // 49..63, '*' at 64.
  h += b10 + "*" + blanks(18) + "-------楼梯计算结果------" + blanks(15) + "*\r\n";
  // label at 20..24, blanks 25..64, "* " at 65.
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  // label at 20..23, blanks 24..65, '*' at 66.
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  // "* " at 11..12, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  h += "\r\n          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)\r\n\r\n";
  return h;
}

DesignerDescriptor louti_descriptor() {
  DesignerDescriptor d;
  d.name = "louti";
  d.make = [](ui::AppContext& app) { return std::make_unique<stair::louti_form>(app); };
  // The window's defaults calculate the default stair.
  d.refused_box = QStringLiteral("tb_L2");
  d.refused_text = QStringLiteral("499");
  d.refusal = {QStringLiteral("梯段水平长度限制在500～10000mm范围内，请重新输入！"), QStringLiteral("板式楼梯设计")};
  d.expected_header = louti_header();
  d.save_dialog_title = QStringLiteral("保存楼梯计算结果");
  d.save_default_name = QStringLiteral("louti.out");
  d.save_filter = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
  d.save_filter_index = 3;
  d.save_flags = 2050;
  d.not_calculated = {QStringLiteral("请先计算，然后再存盘！"), QStringLiteral("板式楼梯设计")};
  d.file_in_use = QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !");
  d.return_question = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("楼梯计算")};
  d.close_question = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("板式楼梯设计")};
  d.viewer_caption = QStringLiteral("-----钢筋混凝土楼梯计算结果-----");
  d.unsaved_yes_asks_again = true;
  d.close_yes_unsaved_stays = true;
  return d;
}

INSTANTIATE_TEST_SUITE_P(Louti, DesignerConformance, ::testing::Values(louti_descriptor()), descriptor_name);

}  // namespace
}  // namespace kov::test
