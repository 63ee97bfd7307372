/*
 * Checks that palette indexes give the standard sixteen colours, and that a RecordingSurface
 * records each drawing call with its arguments and with the colour and pen width set before it.
 */
#include <gtest/gtest.h>

#include "platform/drawing_surface.h"

namespace kov {
namespace {

TEST(PaletteColour, StandardSixteenColours) {
  EXPECT_EQ(palette_colour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(palette_colour(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(palette_colour(9), (Rgb{0, 0, 255}));
  EXPECT_EQ(palette_colour(12), (Rgb{255, 0, 0}));
  EXPECT_EQ(palette_colour(15), (Rgb{255, 255, 255}));
  EXPECT_EQ(palette_colour(14), (Rgb{255, 255, 0}));
}

TEST(RecordingSurface, RecordsCallsWithTheCurrentColourAndPen) {
  RecordingSurface s;
  s.set_scale(0, 100, 200, -100);
  s.set_palette_colour(12);
  s.set_pen_width(2);
  s.line(0, 0, 10, 10);
  s.text(5, 5, "梁");
  const auto lines = s.calls_of("line");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(lines[0].pen_width, 2);
  EXPECT_EQ(s.texts(), std::vector<std::string>{"梁"});
  // The first recorded call is set_scale, so its arguments are the four scale values in the order
  // given.
  EXPECT_EQ(s.calls().front().args, (std::vector<double>{0, 100, 200, -100}));
}

}  // namespace
}  // namespace kov
