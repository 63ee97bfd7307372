#include "slab/slab_row_format.h"

#include <gtest/gtest.h>

#include <string>

namespace kov::slab {
namespace {

std::string b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(BlankText, RunOfBlanksOrEmpty) {
  EXPECT_EQ(Blank_Text(0), "");
  EXPECT_EQ(Blank_Text(-3), "");
  EXPECT_EQ(Blank_Text(10), "          ");
}

struct Row3Case {
  const char* a;
  const char* b;
  const char* c;
  std::string expected;
};

TEST(FormatRow3, WorkedRowsAndOverflow) {
  const Row3Case cases[] = {
      // Worked rows of the report tables.
      {"0.0513", "12.34", " 335", b(3) + "0.0513" + b(6) + "12.34" + b(7) + " 335"},
      {"-0.0829", "-19.95", " 512", b(3) + "-0.0829" + b(5) + "-19.95" + b(6) + " 512"},
      {"0.0513", "123456789.00", " 335", b(3) + "0.0513" + b(6) + "********" + b(4) + " 335"},
      // 11 characters stay and keep one blank; 12 become the filler.
      {"12345678901", "1", "2", b(3) + "12345678901" + b(1) + "1" + b(11) + "2"},
      {"123456789012", "1", "2", b(3) + "********" + b(4) + "1" + b(11) + "2"},
      // Empty field: a column of 12 blanks.
      {"", "", "", b(3) + b(12) + b(12)},
      // Last field: copied unchanged below 12 characters, stars from 12 on.
      {"a", "b", "12345678901", b(3) + "a" + b(11) + "b" + b(11) + "12345678901"},
      {"a", "b", "123456789012", b(3) + "a" + b(11) + "b" + b(11) + "********"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format_Row3(c.a, c.b, c.c), c.expected) << c.a << "|" << c.b << "|" << c.c;
  }
}

TEST(FormatRow3, ColumnsStartAtFixedPlaces) {
  // Second field from character 16, third from 28 (counted from 1).
  const std::string row = Format_Row3("1", "22", "333");
  EXPECT_EQ(row.find("22"), 15u);
  EXPECT_EQ(row.find("333"), 27u);
}

TEST(FormatRow5, WorkedRowsAndOverflow) {
  EXPECT_EQ(Format_Row5("0.0513", "8.20", " 187", " 335", " 10"),
            b(3) + "0.0513" + b(6) + "8.20" + b(8) + " 187" + b(8) + " 335" + b(8) + " 10");
  // Fourth field overflows into seven stars: the fifth starts one earlier.
  EXPECT_EQ(Format_Row5("0.0513", "8.20", " 187", "123456789012", " 10"),
            b(3) + "0.0513" + b(6) + "8.20" + b(8) + " 187" + b(8) + "*******" + b(4) + " 10");
  // Third field overflows into eight stars; the fifth is never cut.
  EXPECT_EQ(Format_Row5("a", "b", "123456789012", "d", "123456789012345"),
            b(3) + "a" + b(11) + "b" + b(11) + "********" + b(4) + "d" + b(11) +
                "123456789012345");
}

TEST(FormatRow, ChineseCharactersCountAsOne) {
  // Four characters, twelve UTF-8 bytes: padded by eight blanks.
  EXPECT_EQ(Format_Row3("钢筋面积", "x", "y"), b(3) + "钢筋面积" + b(8) + "x" + b(11) + "y");
}

}  // namespace
}  // namespace kov::slab
