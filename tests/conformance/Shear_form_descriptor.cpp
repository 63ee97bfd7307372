// The shear-wall designer in the conformance suite.
#include "conformance/designer_conformance_suite.h"
#include "wall/Shear_form.h"

namespace kov::test {
namespace {

// The header of a save on Saturday 12 December 2026, by character column
// (a Chinese character is one column).
std::string wall_header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 22-character banner at 30..51, blanks
  // 52..60, '*' at 61.
  h += b10 + "*" + blanks(18) + "-------剪力墙截面计算结果------" + blanks(9) + "*\r\n";
  // label at 20..24, blanks 25..64, "* " at 65.
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  // label at 20..23, blanks 24..65, '*' at 66.
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  // "* " at 11..12, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  h += "\r\n          单位规定：长度(mm); 弯矩(kN.m); 面积(mm^2)\r\n\r\n";
  return h;
}

DesignerDescriptor wall_descriptor() {
  DesignerDescriptor d;
  d.name = "shear_wall";
  d.make = [](ui::AppContext& app) { return std::make_unique<wall::Shear_form>(app); };
  // The window's defaults (b 2000, t 300, N -2000 kN) calculate.
  d.refused_box = QStringLiteral("Shear_t");
  d.refused_text = QStringLiteral("0");
  d.refusal = {QStringLiteral("剪力墙厚度取值范围为100~1000mm，请重新输入！"), QStringLiteral("剪力墙截面输入")};
  d.expected_header = wall_header();
  d.save_dialog_title = QStringLiteral("保存剪力墙结果文件");
  d.save_default_name = QStringLiteral("shear.out");
  d.save_filter = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
  d.save_filter_index = 3;
  d.save_flags = 2050;
  d.not_calculated = {QStringLiteral("请先计算，然后再存盘！"), QStringLiteral("剪力墙截面设计")};
  d.file_in_use = QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !");
  d.return_question = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("剪力墙截面设计")};
  d.close_question = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("剪力墙截面设计")};
  d.viewer_caption = QStringLiteral("剪力墙的计算结果");
  d.unsaved_yes_asks_again = true;
  d.close_yes_unsaved_stays = true;
  return d;
}

INSTANTIATE_TEST_SUITE_P(ShearWall, DesignerConformance, ::testing::Values(wall_descriptor()), descriptor_name);

}  // namespace
}  // namespace kov::test
