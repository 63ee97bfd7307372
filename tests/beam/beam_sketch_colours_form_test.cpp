// The beam designer's four section sketches: each on its black ground, and
// every line, outline and dot shown in the colour it is drawn with.
#include <gtest/gtest.h>

#include "beam/beam_form.h"
#include "beam/beam_form_sketch.h"
#include "beam/beam_section_sketch.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"

namespace kov::beam {
namespace {

TEST(BeamSketchColours, EachSectionOnBlackInItsPens) {
  test::UiTestContext t;
  beam_form form(t.app);
  form.show();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    BeamSectionSketchWidget& sketch = *form.Image1(i);
    const QImage image = sketch.grab().toImage();
    const QColor black(0, 0, 0);
    // The corners are ground.
    for (const QRect& corner : {QRect(0, 0, 6, 6), QRect(image.width() - 6, image.height() - 6, 6, 6)}) {
      EXPECT_EQ(test::pixels_showing(image, corner, black, black), 36) << test::colours_in(image, corner);
    }
    test::expect_sketch_in_its_colours(
        sketch, [i](DrawingSurface& s) { draw_beam_section_sketch(s, static_cast<BeamShape>(i)); }, black,
        QStringLiteral("beam_sketch_%1").arg(i));
  }
}

}  // namespace
}  // namespace kov::beam
