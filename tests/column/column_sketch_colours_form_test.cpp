// The column designer's six section sketches: every line, outline and bar
// shown in the colour it is drawn with, on the black ground.
#include <gtest/gtest.h>

#include "column/colum_form.h"
#include "column/colum_form_sketch.h"
#include "column/column_section_sketch.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"

namespace kov::column {
namespace {

TEST(ColumnSketchColours, EachSectionInItsPens) {
  test::UiTestContext t;
  colum_form form(t.app);
  form.show();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    test::expect_sketch_in_its_colours(
        *form.Image1(i), [i](DrawingSurface& s) { draw_column_section_sketch(s, static_cast<ColumnShape>(i)); },
        QColor(0, 0, 0), QStringLiteral("column_sketch_%1").arg(i));
  }
}

}  // namespace
}  // namespace kov::column
