// The column result file: dialog settings, the starred header with its
// column banner and units, and the save messages.
#include <gtest/gtest.h>

#include "column/column_result_file.h"
#include "support/test_support.h"

namespace kov::column {
namespace {

TEST(ColumnResultFile, DialogAndMessages) {
  const design::ResultFileFamily f = column_result_file_family();
  EXPECT_EQ(f.dialog_title, "保存柱的计算结果");
  EXPECT_EQ(f.default_name, "colum.out");
  EXPECT_EQ(f.filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
  EXPECT_FALSE(f.filter_index.has_value());  // the dialog keeps its last file type
  EXPECT_EQ(f.flags, 2050);
  EXPECT_EQ(f.message_title, "柱截面设计");
  EXPECT_EQ(f.state0_message, "请先计算，然后再存盘！");
  // Full-width comma, a blank first and before the exclamation mark.
  EXPECT_EQ(f.open_failure_message, " 文件已经被其它程序打开，请换一个文件名 !");
}

TEST(ColumnResultFile, HeaderLines) {
  // Columns counted from 1, a Chinese character one column: '*' at 11, 18
  // blanks (12..29), the 20-character banner (7 dashes, 7 characters, 6
  // dashes) at 30..49, 13 blanks (50..62), the closing star at 63.
  const std::string text =
      result_file_header_text(column_result_file_family().header, "Saturday,December,12,2026");
  const auto lines = kov::test::split_crlf(text);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], kov::test::blanks(10) + std::string(60, '*'));
  EXPECT_EQ(lines[3], kov::test::blanks(10) + "*" + kov::test::blanks(18) + "-------柱截面计算结果------" +
                          kov::test::blanks(13) + "*");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN ;面积：mm^2");
  EXPECT_EQ(lines[10], " ");
}

}  // namespace
}  // namespace kov::column
