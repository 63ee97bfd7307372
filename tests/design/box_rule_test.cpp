// A box rule: which texts and values pass, and the message of a refusal.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "design/box_rule.h"

namespace kov::design {
namespace {

constexpr BoxRule kCover{"cover", 10, 70, "保护层厚度10~70mm范围内，请重新输入！", "保护层厚度输入", "mm"};

TEST(BoxRule, TextsPassWhenTheyHoldOneNumberWithinBothBoundsIncluded) {
  struct Case {
    const char* text;
    bool passes;
  };
  // Both bounds count as inside: 10 and 70 pass, while 9.999 and 70.001 fail. Blanks around the
  // number are accepted, but trailing letters, a comma decimal, "nan" and "inf" are not. "1.5e1"
  // reads as 15 and passes.
  const Case cases[] = {
      {"10", true},      {"70", true},       {"9.999", false}, {"70.001", false},
      {" 12 ", true},    {"12abc", false},   {"", false},      {"abc", false},
      {"1e999", false},  // reads as infinity
      {"-1e999", false}, {"1.5e1", true},    {"+20", true},    {"1,5", false},
      {"nan", false},    {"inf", false},
  };
  // The streamed text names the failing case in the report.
  for (const Case& c : cases) EXPECT_EQ(box_text_passes(kCover, c.text), c.passes) << "'" << c.text << "'";
}

TEST(BoxRule, ValuesThatAreNotFiniteNeverPass) {
  // With infinite bounds, infinity would meet an inclusive upper bound, so its refusal must come
  // from a separate finiteness check. 1e300 shows that large finite values still pass.
  const BoxRule wide{"any", -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                     "m", "t", ""};
  EXPECT_FALSE(box_value_passes(wide, std::nan("")));
  EXPECT_FALSE(box_value_passes(wide, std::numeric_limits<double>::infinity()));
  EXPECT_TRUE(box_value_passes(wide, 1e300));
  EXPECT_FALSE(box_value_passes(kCover, std::nan("")));
  EXPECT_TRUE(box_value_passes(kCover, 10));
  EXPECT_TRUE(box_value_passes(kCover, 70));
}

TEST(BoxRule, RefusalCarriesTheBoxsOwnMessageTitleAndIcon) {
  // A refusal is the rule's own text and title with the error icon. A text above 70 and a NaN
  // value give the same message, and passing inputs give an empty optional.
  const Message expected{"保护层厚度10~70mm范围内，请重新输入！", "保护层厚度输入", kErrorMessage};
  EXPECT_EQ(refusal_of(kCover, "75"), expected);
  EXPECT_EQ(refusal_of_value(kCover, std::nan("")), expected);
  EXPECT_FALSE(refusal_of(kCover, "15").has_value());
  EXPECT_FALSE(refusal_of_value(kCover, 15).has_value());

  constexpr std::array table = {kCover, BoxRule{"h", 80, 2000, "厚度", "厚度输入", "mm"}};
  ASSERT_NE(find_rule(table, "h"), nullptr);
  EXPECT_EQ(find_rule(table, "h")->lo, 80);
  EXPECT_EQ(find_rule(table, "nothing"), nullptr);
}

}  // namespace
}  // namespace kov::design
