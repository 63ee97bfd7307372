// The stroke font: glyphs against the table of the design notes, advances,
// the full stop, skipped characters, rotation and the three devices.
#include "continuous_beam/stroke_font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using test::near;

// Step counts and advances (glyph units) as the notes' glyph table lists
// them, typed from its columns.
struct GlyphRow {
  char c;
  int steps;
  float advance;
};
constexpr GlyphRow kGlyphRows[] = {
    {'u', 8, 6},  {'v', 4, 6},  {'w', 6, 6},  {'P', 9, 6},  {'x', 4, 6},  {'y', 6, 6},
    {'z', 5, 6},  {'=', 5, 6},  {'0', 10, 6}, {'1', 6, 4},  {'2', 11, 6}, {'3', 14, 6},
    {'4', 5, 6},  {'5', 10, 6}, {'6', 11, 6}, {'7', 4, 6},  {'8', 18, 6}, {'9', 11, 6},
    {' ', 1, 6},  {'-', 3, 6},  {'(', 5, 5},  {')', 5, 6},  {',', 4, 5},
};

TEST(StrokeFont, GlyphStepCountsAndAdvancesMatchTheTable) {
  for (const GlyphRow& row : kGlyphRows) {
    SCOPED_TRACE(std::string(1, row.c));
    const auto steps = stroke_glyph(row.c);
    ASSERT_EQ(static_cast<int>(steps.size()), row.steps);
    EXPECT_LE(steps.size(), 20u);
    float x = 0, y = 0;
    for (const StrokeStep& s : steps) {
      x += s.dx;
      y += s.dy;
    }
    EXPECT_FLOAT_EQ(x, row.advance);
    EXPECT_FLOAT_EQ(y, 0.0f);
    EXPECT_FALSE(steps.back().pen);  // the last step moves on, pen up

    // Drawn with u = 1 and no stretch, the text of the glyph ends at its advance.
    RecordingSurface r;
    const StrokeOrigin end = Draw_Stroke_Text(r, 0, 0, 0, 6, 1, std::string(1, row.c), kStrokeWindow);
    EXPECT_FLOAT_EQ(end.x, row.advance);
    EXPECT_FLOAT_EQ(end.y, 0.0f);
  }
  EXPECT_TRUE(stroke_glyph('.').empty());  // the full stop is a dot
  EXPECT_TRUE(stroke_glyph('U').empty());
}

// Strokes of a few glyphs, with u = 1 (height 6) at the origin, from the
// points of the notes' table.
TEST(StrokeFont, StrokesFollowTheTablePaths) {
  struct Case {
    const char* text;
    std::vector<std::array<double, 4>> lines;
  } cases[] = {
      // 4: M(5,2) L(1,2) L(4,6) L(4,0) M(6,0)
      {"4", {{5, 2, 1, 2}, {1, 2, 4, 6}, {4, 6, 4, 0}}},
      // x: L(4,4) M(0,4) L(4,0) M(6,0), the first stroke from the origin
      {"x", {{0, 0, 4, 4}, {0, 4, 4, 0}}},
      // 7: M(1,6) L(5,6) L(2,0) M(6,0)
      {"7", {{1, 6, 5, 6}, {5, 6, 2, 0}}},
      // "1-": 1 advances 4, then - is M(1,3) L(5,3)
      {"1-", {{1, 5, 2, 6}, {2, 6, 2, 0}, {2, 0, 1, 0}, {1, 0, 3, 0}, {5, 3, 9, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RecordingSurface r;
    Draw_Stroke_Text(r, 0, 0, 0, 6, 1, c.text, kStrokePrinter);
    const auto lines = r.calls_of("line");
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(lines[i].args[k], c.lines[i][k], 1e-5);
    }
  }
  // The halves of the zero: M(2.5,0) L(1.5,1), stretched by 0.5 across.
  RecordingSurface r;
  Draw_Stroke_Text(r, 0, 0, 0, 6, 0.5f, "0", kStrokeWindow);
  const auto first = r.calls_of("line").front();
  EXPECT_NEAR(first.args[0], 1.25, 1e-6);
  EXPECT_NEAR(first.args[2], 0.75, 1e-6);
  EXPECT_NEAR(first.args[3], 1.0, 1e-6);
}

// The notes' example: "12.5", height 300, width factor 0.7 (u = 50): the
// advances 140, 210, 100 and 210 make 660; the dot, radius 25, is centred
// 50 after the full stop's origin and 50 above the baseline.
TEST(StrokeFont, FullStopIgnoresTheWidthFactor) {
  RecordingSurface r;
  const StrokeOrigin end = Draw_Stroke_Text(r, 1000, 2000, 0, 300, 0.7f, "12.5", kStrokeWindow);
  EXPECT_NEAR(end.x, 1660, 1e-3);
  EXPECT_NEAR(end.y, 2000, 1e-3);
  const auto circles = r.calls_of("circle");
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_NEAR(circles[0].args[0], 1000 + 140 + 210 + 50, 1e-3);
  EXPECT_NEAR(circles[0].args[1], 2050, 1e-3);
  EXPECT_NEAR(circles[0].args[2], 25, 1e-6);

  // Width factor 0.5 halves the digits' advance but not the full stop's.
  const StrokeOrigin half = Draw_Stroke_Text(r, 0, 0, 0, 60, 0.5f, "5.", kStrokeWindow);
  EXPECT_NEAR(half.x, 30 + 20, 1e-4);
}

// The markers of an exceeded limit: "*" three strokes crossing at the glyph
// centre (3, 3), "#" two upright and two level strokes; both advance 6 like
// a digit, so "*5.1" (height 6, no stretch) ends 6 + 6 + 2 + 4 = 18 along.
TEST(StrokeFont, LimitMarkersHaveGlyphs) {
  RecordingSurface star;
  const StrokeOrigin end = Draw_Stroke_Text(star, 0, 0, 0, 6, 1, "*5.1", kStrokePrinter);
  EXPECT_FLOAT_EQ(end.x, 18.0f);
  const auto lines = star.calls_of("line");
  ASSERT_GE(lines.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& a = lines[i].args;
    // The centre lies on the stroke, halfway between its ends.
    EXPECT_NEAR((a[0] + a[2]) / 2, 3, 1e-6);
    EXPECT_NEAR((a[1] + a[3]) / 2, 3, 1e-6);
  }
  EXPECT_EQ(lines[0].args[0], lines[0].args[2]);  // one of them upright

  RecordingSurface hash;
  const StrokeOrigin hash_end = Draw_Stroke_Text(hash, 0, 0, 0, 6, 1, "#", kStrokePrinter);
  EXPECT_FLOAT_EQ(hash_end.x, 6.0f);
  int upright = 0, level = 0;
  for (const auto& l : hash.calls_of("line")) {
    upright += l.args[0] == l.args[2] ? 1 : 0;
    level += l.args[1] == l.args[3] ? 1 : 0;
  }
  EXPECT_EQ(upright, 2);
  EXPECT_EQ(level, 2);
}

TEST(StrokeFont, CharactersWithoutAGlyphNeitherDrawNorMove) {
  RecordingSurface r;
  // "3kN": only the 3 draws (11 strokes of its 14 steps), and the text ends
  // one advance (6 w u = 60 x 0.5) after the start.
  const StrokeOrigin end = Draw_Stroke_Text(r, 10, 20, 0, 60, 0.5f, "3kN", kStrokeWindow);
  EXPECT_EQ(r.calls_of("line").size(), 11u);
  EXPECT_NEAR(end.x, 40, 1e-4);
  EXPECT_NEAR(end.y, 20, 1e-4);

  RecordingSurface upper;
  const StrokeOrigin u_end = Draw_Stroke_Text(upper, 0, 0, 0, 6, 1, "U中\t", kStrokeWindow);
  EXPECT_TRUE(upper.calls_of("line").empty());
  EXPECT_EQ(u_end.x, 0.0f);
  RecordingSurface lower;
  Draw_Stroke_Text(lower, 0, 0, 0, 6, 1, "u", kStrokeWindow);
  EXPECT_EQ(lower.calls_of("line").size(), 6u);

  // An empty text still prepares the pen and ends where it started.
  RecordingSurface empty;
  const StrokeOrigin e = Draw_Stroke_Text(empty, 7, 8, 0, 6, 1, "", kStrokePreview);
  EXPECT_EQ(e.x, 7.0f);
  EXPECT_EQ(e.y, 8.0f);
  EXPECT_EQ(empty.calls_of("pen").size(), 1u);
}

// Turned by angle and turned back, the strokes equal those at angle 0.
TEST(StrokeFont, RotatedTextTurnsBackOntoTheUnrotated) {
  const char* text = "(8.25),-x";
  RecordingSurface flat;
  Draw_Stroke_Text(flat, 0, 0, 0, 300, 0.7f, text, kStrokeWindow);
  for (const double angle : {std::numbers::pi / 2, std::numbers::pi}) {
    SCOPED_TRACE(angle);
    RecordingSurface turned;
    const StrokeOrigin end =
        Draw_Stroke_Text(turned, 0, 0, static_cast<float>(angle), 300, 0.7f, text, kStrokeWindow);
    const auto a = flat.calls_of("line");
    const auto b = turned.calls_of("line");
    ASSERT_EQ(a.size(), b.size());
    const double c = std::cos(-angle), s = std::sin(-angle);
    for (std::size_t i = 0; i < a.size(); ++i) {
      for (std::size_t p = 0; p < 4; p += 2) {
        const double x = b[i].args[p], y = b[i].args[p + 1];
        EXPECT_NEAR(c * x - s * y, a[i].args[p], 0.01);
        EXPECT_NEAR(s * x + c * y, a[i].args[p + 1], 0.01);
      }
    }
    // The text's length along its baseline: 6 advances of 6 w u (8 2 5 ) - x),
    // two of 5 w u ("(" and ","), the full stop's 2 u; u = 50, w = 0.7.
    const double length = (6 * 6 + 2 * 5) * 0.7 * 50 + 2 * 50;
    EXPECT_NEAR(end.x, length * std::cos(angle), 0.01);
    EXPECT_NEAR(end.y, length * std::sin(angle), 0.01);
  }
  // At pi/2 the glyphs' "up" points towards -x: the top of the "-" stroke
  // (3 units up) lies at x = -150.
  RecordingSurface up;
  Draw_Stroke_Text(up, 0, 0, std::numbers::pi_v<float> / 2, 300, 1, "-", kStrokeWindow);
  EXPECT_NEAR(up.calls_of("line").front().args[0], -150, 0.01);
}

TEST(StrokeFont, DevicesSetTheirPens) {
  struct Case {
    int device;
    Rgb colour;
  } cases[] = {{kStrokeWindow, {255, 255, 255}}, {kStrokePrinter, {0, 0, 0}}, {kStrokePreview, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    RecordingSurface r;
    r.set_colour({1, 2, 3});
    r.set_pen_width(4);
    r.set_dotted(true);
    Draw_Stroke_Text(r, 0, 0, 0, 300, 0.7f, "1.", c.device);
    for (const auto& call : r.calls_of("line")) {
      EXPECT_EQ(call.colour, c.colour);
      EXPECT_EQ(call.pen_width, 1);
      EXPECT_FALSE(call.dotted);
    }
    EXPECT_EQ(r.calls_of("circle").front().colour, c.colour);
  }
  // Any other device draws nothing but still walks the text.
  RecordingSurface none;
  const StrokeOrigin end = Draw_Stroke_Text(none, 0, 0, 0, 6, 1, "12", 4);
  EXPECT_EQ(none.calls().size(), 0u);
  EXPECT_FLOAT_EQ(end.x, 10.0f);
}

}  // namespace
}  // namespace kov::continuous_beam
