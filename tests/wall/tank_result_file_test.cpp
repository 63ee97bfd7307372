// The water-tank result file's header and settings, line by line.  Columns
// are counted from 1, a Chinese character being one column.
#include <gtest/gtest.h>

#include <string>

#include "design/result_file_header.h"
#include "wall/tank_result_file.h"
#include "wall/tank_texts.h"

namespace kov::wall {
namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(TankResultFile, TwelveLineHeader) {
  const design::ResultFileFamily f = tank_result_file_family();
  const std::string date = "Saturday,December,12,2026";
  const std::string stars(60, '*');
  const std::string title(kTankFileTitle);      // 20 columns: 7 dashes, 7 characters, 6 dashes
  const std::string project(kTankFileProject);  // 5 columns
  const std::string designer(kTankFileDesigner);  // 4 columns
  const std::string expected =
      "\r\n"
      "\r\n" +
      blanks(10) + stars + "\r\n" +
      // '*' at 11, title 30..49, '*' at 63
      blanks(10) + "*" + blanks(18) + title + blanks(13) + "*\r\n" +
      // '*' at 11, caption 20..24, "* " at 65
      blanks(10) + "*" + blanks(8) + project + blanks(40) + "* \r\n" +
      // '*' at 11, caption 20..23, '*' at 66
      blanks(10) + "*" + blanks(8) + designer + blanks(42) + "*\r\n" +
      // "* " at 11, the date 20..44 (25 columns), "* " at 70
      blanks(10) + "* " + blanks(7) + date + blanks(25) + "* \r\n" +
      blanks(10) + stars + "\r\n" +
      "\r\n" + std::string(kTankFileUnits) + "\r\n" + std::string(kTankFileUnitsNote) + "\r\n" + "\r\n";
  EXPECT_EQ(result_file_header_text(f.header, date), expected);
}

TEST(TankResultFile, DialogAndMessages) {
  const design::ResultFileFamily f = tank_result_file_family();
  EXPECT_EQ(f.dialog_title, kTankSaveTitle);
  EXPECT_EQ(f.filter, "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
  EXPECT_EQ(f.filter_index, 3);
  EXPECT_EQ(f.flags, 2050);
  EXPECT_EQ(f.default_name, "");
  EXPECT_EQ(f.message_title, kTankTitle);
  EXPECT_EQ(f.state0_message, kTankSaveNeedsResult);
  EXPECT_EQ(f.open_failure_message, kTankFileBusy);
}

}  // namespace
}  // namespace kov::wall
