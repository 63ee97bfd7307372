// The size boxes of each section shape, as the shape list sets them.
#include <gtest/gtest.h>

#include "column/column_shape_layout.h"

namespace kov::column {
namespace {

// Each row holds the captions, visibility flags, default box texts and symmetric-only flag
// expected for one shape. On failure the shape's enum value is printed to identify the row.
TEST(ColumnShapeLayout, EveryShape) {
  struct Row {
    ColumnShape shape;
    const char *b_caption, *h_caption;
    bool h_shown, flange_shown;
    const char *b_text, *h_text;
    // Only the circle and ring rows expect symmetric_only, and only the circle hides h while its h
    // text still holds "400".
    bool symmetric_only;
  } rows[] = {
      {ColumnShape::Rectangle, "b=", "h=", true, false, "500", "800", false},
      {ColumnShape::Circle, "d=", "", false, false, "800", "400", true},
      {ColumnShape::Ring, "d1=", "d2=", true, false, "800", "400", true},
      {ColumnShape::ISection, "b=", "h=", true, true, "500", "800", false},
      {ColumnShape::TSection, "b=", "h=", true, true, "500", "800", false},
      {ColumnShape::LSection, "b=", "h=", true, true, "300", "800", false},
  };
  for (const Row& r : rows) {
    const ShapeLayout l = column_shape_layout(r.shape);
    const int position = static_cast<int>(r.shape);
    EXPECT_EQ(l.b_caption, r.b_caption) << position;
    EXPECT_EQ(l.h_caption, r.h_caption) << position;
    EXPECT_EQ(l.h_shown, r.h_shown) << position;
    EXPECT_EQ(l.flange_shown, r.flange_shown) << position;
    EXPECT_EQ(l.b_text, r.b_text) << position;
    EXPECT_EQ(l.h_text, r.h_text) << position;
    EXPECT_EQ(l.symmetric_only, r.symmetric_only) << position;
  }
}

}  // namespace
}  // namespace kov::column
