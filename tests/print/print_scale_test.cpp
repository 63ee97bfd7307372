#include <gtest/gtest.h>

#include "print/print_scale.h"

namespace kov::print {
namespace {

// Printable A4 of 190 x 277 mm, no offsets, unless a case says otherwise.
PrintScaleInput automatic(float width, float height) {
  PrintScaleInput in;
  in.paper_width = 190;
  in.paper_height = 277;
  in.window_width = width;
  in.window_height = height;
  return in;
}

TEST(PrintScale, AutomaticRatioTakesTheLargerOfTheTwoFits) {
  // The spiral stair's fixed view, 10500 x 7000 drawing units: across,
  // 10500 / 190 = 55.263 units per mm; down, 7000 / 277 = 25.271.  The wider
  // fit is the one at which the whole view lies on the paper.
  const auto wide = compute_print_scale(automatic(10500, -7000));
  ASSERT_TRUE(wide);
  EXPECT_FLOAT_EQ(static_cast<float>(wide->scale), 10500.0f / 190.0f);
  EXPECT_EQ(*wide->ratio_paper_text, " 190");
  EXPECT_EQ(*wide->ratio_units_text, " 10500");

  // A tall window, 1000 x 3000: 5.263 across, 10.830 down.
  const auto tall = compute_print_scale(automatic(1000, -3000));
  ASSERT_TRUE(tall);
  EXPECT_FLOAT_EQ(static_cast<float>(tall->scale), 3000.0f / 277.0f);
  EXPECT_EQ(*tall->ratio_paper_text, " 277");
  EXPECT_EQ(*tall->ratio_units_text, " 3000");
}

TEST(PrintScale, OffsetsShortenThePaperAndWholePartsAreTakenTowardZero) {
  // Offsets 12.5 and 20 mm: 177.5 x 257 mm remain.  Window 1234.9 x -900.7:
  // across 6.957, down 3.505: the width fits, "177" : "1234".
  PrintScaleInput in = automatic(1234.9f, -900.7f);
  in.offset_x = 12.5;
  in.offset_y = 20;
  const auto s = compute_print_scale(in);
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->scale, 1234.9 / 177.5, 1e-5);
  EXPECT_EQ(*s->ratio_paper_text, " 177");
  EXPECT_EQ(*s->ratio_units_text, " 1234");
}

TEST(PrintScale, EqualFitsTakeTheWidth) {
  // Paper 200 x 100 and a window 400 x 200: 2 units per mm both ways.
  PrintScaleInput in = automatic(400, -200);
  in.paper_width = 200;
  in.paper_height = 100;
  const auto s = compute_print_scale(in);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->scale, 2.0);
  EXPECT_EQ(*s->ratio_paper_text, " 200");
  EXPECT_EQ(*s->ratio_units_text, " 400");
}

TEST(PrintScale, ManualRatioIsUnitsPerPaperMillimetreAndLeavesTheBoxes) {
  PrintScaleInput in = automatic(10500, -7000);
  in.automatic = false;
  in.ratio_paper = 3;
  in.ratio_units = 100;
  const auto s = compute_print_scale(in);
  ASSERT_TRUE(s);
  EXPECT_DOUBLE_EQ(s->scale, 100.0 / 3.0);  // double precision, not single
  EXPECT_FALSE(s->ratio_paper_text);
  EXPECT_FALSE(s->ratio_units_text);
}

TEST(PrintScale, SettingsWithoutAUsableScaleGiveNone) {
  PrintScaleInput zero_paper_ratio = automatic(10500, -7000);
  zero_paper_ratio.automatic = false;
  zero_paper_ratio.ratio_paper = 0;  // a typed 0 or a text that is no number
  zero_paper_ratio.ratio_units = 100;
  EXPECT_FALSE(compute_print_scale(zero_paper_ratio));

  PrintScaleInput zero_units = zero_paper_ratio;
  zero_units.ratio_paper = 1;
  zero_units.ratio_units = 0;
  EXPECT_FALSE(compute_print_scale(zero_units));

  PrintScaleInput offset_is_paper = automatic(10500, -7000);
  offset_is_paper.offset_x = 190;
  EXPECT_FALSE(compute_print_scale(offset_is_paper));

  PrintScaleInput no_paper = automatic(10500, -7000);
  no_paper.paper_width = 0;
  no_paper.paper_height = 0;
  EXPECT_FALSE(compute_print_scale(no_paper));
}

// A typed ratio becomes a single-precision scale: ratio numbers of 1e20 or
// more give none, whatever their quotient; just below they do.
TEST(PrintScale, RatioNumbersASingleCannotHoldGiveNone) {
  PrintScaleInput in = automatic(10500, -7000);
  in.automatic = false;
  struct Case {
    double paper, units;
    bool usable;
  };
  const Case cases[] = {{1, 1e100, false}, {1e100, 1e100, false}, {1e100, 1, false}, {1, 1e20, false},
                        {1e20, 1e20, false}, {1, 9.9e19, true},   {9.9e19, 0.1, true}};
  for (const Case& c : cases) {
    in.ratio_paper = c.paper;
    in.ratio_units = c.units;
    EXPECT_EQ(compute_print_scale(in).has_value(), c.usable) << c.paper << " : " << c.units;
  }
}

}  // namespace
}  // namespace kov::print
