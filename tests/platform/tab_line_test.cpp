/*
 * Builds one text line from chained text and tab calls: tab(n) pads with blanks so the next text
 * starts at 1-based column n, counting each code point as one column whatever its width. column()
 * gives the column where the next character would stand.
 */
#include <gtest/gtest.h>

#include "platform/tab_line.h"

namespace kov {
namespace {

TEST(TabLine, PadsToTheColumnCountingEveryCharacterAsOne) {
  TabLine line;
  line.tab(11).text("*").tab(30).text("梁截面设计").tab(63).text("*");
  // "*" at column 11, the title from column 30 (5 characters: 30..34),
  // closing star at column 63.
  const std::string expected =
      std::string(10, ' ') + "*" + std::string(18, ' ') + "梁截面设计" + std::string(28, ' ') + "*";
  EXPECT_EQ(line.str(), expected);
  // The closing "*" stands at column 63, so the next free column is 64.
  EXPECT_EQ(line.column(), 64);
}

TEST(TabLine, TabAtTheCurrentColumnAddsNothing) {
  TabLine line;
  line.text("abcd").tab(5).text("e");
  EXPECT_EQ(line.str(), "abcde");
}

TEST(TabLine, TabBehindTheCurrentColumnStartsANewLine) {
  TabLine line;
  line.text("abcdefgh").tab(3).text("x");
  // Column 9 lies past 3, so a CR LF is written and then two blanks, which puts "x" at column 3
  // and leaves column at 4.
  EXPECT_EQ(line.str(), "abcdefgh\r\n  x");
  EXPECT_EQ(line.column(), 4);
}

TEST(CharacterCount, CountsCodePoints) {
  EXPECT_EQ(character_count("A梁★～"), 4u);
  EXPECT_EQ(character_count(""), 0u);
}

}  // namespace
}  // namespace kov
