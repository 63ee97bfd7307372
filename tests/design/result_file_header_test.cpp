// The boxed header of the result files, in the variants the designers use:
// the banner's closing column, two or one leading empty lines, and one or no
// empty line around the units.  Expected texts are counted out by hand, a
// Chinese character being one column.
#include <gtest/gtest.h>

#include "design/result_file_header.h"
#include "support/test_support.h"

namespace kov {
namespace {

using test::blanks;

std::string box(const std::string& banner, int banner_columns, int close_column) {
  const std::string b10(10, ' ');
  const std::string date = "Saturday,December,12,2026";  // 25 characters
  std::string h = b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, the banner from 30, '*' at the closing column.
  h += b10 + "*" + blanks(18) + banner + blanks(close_column - 30 - banner_columns) + "*\r\n";
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";  // "* " at 65
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";     // '*' at 66
  h += b10 + "* " + blanks(7) + date + blanks(25) + "* \r\n";         // "* " at 70
  h += b10 + std::string(60, '*') + "\r\n";
  return h;
}

TEST(ResultFileHeader, VariantsOfTheBoxAndTheLinesAroundIt) {
  struct Case {
    const char* name;
    int close_column;
    int leading;
    std::vector<std::string> before, after;
    std::string expected;
  };
  const std::string banner = "-------梁截面计算结果------";  // 20 columns
  const std::string units = "          单位：mm";
  const Case cases[] = {
      {"usual", 63, 2, {""}, {""}, "\r\n\r\n" + box(banner, 20, 63) + "\r\n" + units + "\r\n\r\n"},
      {"closing star further right", 67, 2, {""}, {""},
       "\r\n\r\n" + box(banner, 20, 67) + "\r\n" + units + "\r\n\r\n"},
      {"one leading line, none around the units", 63, 1, {}, {},
       "\r\n" + box(banner, 20, 63) + units + "\r\n"},
      {"one line after the units only", 63, 2, {}, {""},
       "\r\n\r\n" + box(banner, 20, 63) + units + "\r\n\r\n"},
  };
  for (const Case& c : cases) {
    ResultFileHeader h;
    h.banner_title = banner;
    h.banner_close_column = c.close_column;
    h.units_lines = {units};
    h.leading_empty_lines = c.leading;
    h.lines_before_units = c.before;
    h.lines_after_units = c.after;
    EXPECT_EQ(result_file_header_text(h, "Saturday,December,12,2026"), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace kov
