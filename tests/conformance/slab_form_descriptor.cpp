// The slab designer in the conformance suite.
#include "conformance/designer_conformance_suite.h"
#include "slab/slab_form.h"

namespace kov::test {
namespace {

// The header of a save on Saturday 12 December 2026, by character column
// (a Chinese character is one column).
std::string slab_header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 19-character banner at 30..48, blanks
  // 49..63, '*' at 64.
  h += b10 + "*" + blanks(18) + "-------板的计算结果------" + blanks(15) + "*\r\n";
  // label at 20..24, blanks 25..64, "* " at 65.
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  // label at 20..23, blanks 24..65, '*' at 66.
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  // "* " at 11..12, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // An empty line, the two units lines, an empty line.
  h += "\r\n          单位规定：长度(m);      弯矩(kN.m/m);\r\n";
  h += "                    面积(mm^2/m); 应力(N/mm^2).\r\n\r\n";
  return h;
}

DesignerDescriptor slab_descriptor() {
  DesignerDescriptor d;
  d.name = "slab";
  d.make = [](ui::AppContext& app) { return std::make_unique<slab::slab_form>(app); };
  // The window's defaults (a 3.0 x 3.0 m slab fixed on four edges, q 10
  // kN/m^2) calculate.
  d.refused_box = QStringLiteral("slab_h");
  d.refused_text = QStringLiteral("75");
  d.refusal = {QStringLiteral("板的厚度限制在80~2000mm范围内，请重新输入！"), QStringLiteral("板的厚度输入")};
  d.expected_header = slab_header();
  d.save_dialog_title = QStringLiteral("保存板的计算结果");
  d.save_default_name = QStringLiteral("slab.out");
  d.save_filter = QStringLiteral(" All Files (*.*) |*.*|Text File (*.txt) |*.txt|Out File (*.out) |*.out|");
  d.save_filter_index = 3;
  d.save_flags = 2050;
  // The save messages have no title of their own: the box shows the
  // application's name.
  d.not_calculated = {QStringLiteral("请先计算，然后再存盘！"), QString()};
  d.file_in_use = QStringLiteral(" 文件已被其它程序打开，请换一个文件名 !");
  d.return_question = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("板的计算")};
  d.close_question = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("板的设计")};
  d.viewer_caption = QStringLiteral("板的计算结果");
  // Every way of leaving forgets the result file: the next visit starts a
  // new one.
  d.visit_forgets_file = true;
  d.unsaved_yes_asks_again = true;
  d.close_yes_unsaved_stays = true;
  return d;
}

INSTANTIATE_TEST_SUITE_P(Slab, DesignerConformance, ::testing::Values(slab_descriptor()),
                         descriptor_name);

}  // namespace
}  // namespace kov::test
