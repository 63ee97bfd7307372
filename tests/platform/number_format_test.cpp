#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov {
namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

// Expected texts worked by hand: round the decimal value (to 15 significant
// digits first) half away from zero to the pattern's decimals, '0' places are
// always written, '#' places only when significant, no grouping.
TEST(Format, PatternsRoundHalfAwayFromZeroOnTheDecimalValue) {
  const FormatCase cases[] = {
      {2.675, "0.00", "2.68"},      // binary 2.67499999... counts as 2.675
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},
      {2.5, "000", "003"},
      {12, "000", "012"},
      {1234, "000", "1234"},
      {87.5, "##0", "88"},
      {-87.5, "##0", "-88"},
      {0.4, "0", "0"},
      {5, "0", "5"},
      {1234.5678, "##0.00", "1234.57"},  // no digit grouping
      {0.5, "#0.00", "0.50"},
      {12.3456, "##0.000", "12.346"},
      {99.95, "##0.0", "100.0"},         // carry into a new digit
      {7, "0.0000", "7.0000"},
      {0.00049, "0.000", "0.000"},
      {-3.14159, "0.00", "-3.14"},
      {-0.05, "##0.0", "-0.1"},
      {0.05, "0.0", "0.1"},
      {150, "##0.0", "150.0"},
      {0, "##0.00", "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
  }
}

TEST(Format, ValueRoundingToZeroHasNoMinusSign) {
  EXPECT_EQ(Format(-0.04, "##0.0"), "0.0");
  EXPECT_EQ(Format(-0.0, "0.00"), "0.00");
  EXPECT_EQ(Format(-0.4, "0"), "0");
  EXPECT_EQ(Format(-1e-20, "0.000"), "0.000");
}

TEST(WholeNumberText, DropsTheFractionTowardZeroWithALeadingBlank) {
  EXPECT_EQ(whole_number_text(87.9), " 87");
  EXPECT_EQ(whole_number_text(-87.9), "-87");
  EXPECT_EQ(whole_number_text(1164.6), " 1164");
  EXPECT_EQ(whole_number_text(0), " 0");
  EXPECT_EQ(whole_number_text(-0.5), " 0");  // truncates to zero, not negative
  EXPECT_EQ(whole_number_bare(87.9), "87");
  EXPECT_EQ(whole_number_bare(-87.9), "-87");
  EXPECT_EQ(whole_number_bare(3732.8), "3732");
}

TEST(ShortestNumberText, ReadsBackToTheSameValue) {
  EXPECT_EQ(shortest_number_text(0.5f), "0.5");
  EXPECT_EQ(shortest_number_text(-12.0), "-12");
  const float f = 0.1f;
  EXPECT_EQ(std::stof(shortest_number_text(f)), f);
  const double d = 1.0 / 3.0;
  EXPECT_EQ(std::stod(shortest_number_text(d)), d);
}

struct LeadingCase {
  const char* text;
  double expected;
};

TEST(LeadingNumber, ReadsTheLongestNumericPrefix) {
  const LeadingCase cases[] = {
      {"12abc", 12},  {"abc", 0},     {"", 0},        {"   3.5 m", 3.5},
      {"-2e3x", -2000}, {"1e", 1},    {".5", 0.5},    {"+7", 7},
      {"1,000", 1},   {"0.25", 0.25}, {"12.5.3", 12.5}, {"-", 0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(leading_number(c.text), c.expected) << '"' << c.text << '"';
  }
}

TEST(ReadsAsNumber, AcceptsOnlyAWholeDecimalNumber) {
  for (const char* ok : {"12", " 12 ", "-0.5", "+3", "1e5", "2.5E-3", ".5", "5.", "0"}) {
    EXPECT_TRUE(reads_as_number(ok)) << '"' << ok << '"';
  }
  for (const char* bad : {"", "  ", "abc", "1,000", "12abc", "1.2.3", ".", "-", "1e", "e5",
                          "1 2"}) {
    EXPECT_FALSE(reads_as_number(bad)) << '"' << bad << '"';
  }
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(round_half_even(2.5), 2);
  EXPECT_EQ(round_half_even(3.5), 4);
  EXPECT_EQ(round_half_even(-2.5), -2);
  EXPECT_EQ(round_half_even(0.5), 0);
  EXPECT_EQ(round_half_even(2.6), 3);
  EXPECT_EQ(to_int16_half_even(32767.4), std::int16_t{32767});
  EXPECT_FALSE(to_int16_half_even(32767.6).has_value());
  EXPECT_FALSE(to_int16_half_even(std::numeric_limits<double>::quiet_NaN()).has_value());
  EXPECT_EQ(to_int16_half_even(-32768.0), std::int16_t{-32768});
}

}  // namespace
}  // namespace kov

// The short general form of a single, as a list shows a stored value: the
// examples are the ones the list boxes of the load dialogs need (a, b, P1, P2).
TEST(GeneralSingleText, BlankForPositiveNoLeadingZeroSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.5f, " .5"},   {-0.25f, "-.25"},   {0.2f, " .2"},        {0.0f, " 0"},
      {-0.0f, " 0"},   {100.0f, " 100"},   {-99999.0f, "-99999"}, {12.34f, " 12.34"},
      {1.0f, " 1"},    {0.0001f, " .0001"}, {0.00001f, " 1E-05"}, {12345678.0f, " 1.234568E+07"},
      {1.0f / 3.0f, " .3333333"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(kov::general_single_text(value), text) << value;
}
