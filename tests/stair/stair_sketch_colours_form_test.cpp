// The stair designers' pictures beside their inputs: the slab stair's
// elevation on white and the spiral stair's plan on black, each line,
// outline and text mark shown in the colour it is drawn with.
#include <gtest/gtest.h>

#include "stair/louti_form.h"
#include "stair/louti_form_sketch.h"
#include "stair/luoxuan_form.h"
#include "stair/slab_stair_sketch.h"
#include "stair/spiral_sketch.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"

namespace kov::stair {
namespace {

TEST(StairSketchColours, SlabStairElevation) {
  test::UiTestContext t;
  louti_form form(t.app);
  form.show();
  auto* sketch = form.findChild<SlabStairSketchWidget*>();
  ASSERT_NE(sketch, nullptr);
  test::expect_sketch_in_its_colours(*sketch, [](DrawingSurface& s) { draw_slab_stair_sketch(s); }, Qt::white,
                                     QStringLiteral("slab_stair_sketch"));
}

// The plan stands on a black ground.
TEST(StairSketchColours, SpiralStairPlan) {
  test::UiTestContext t;
  luoxuan_form form(t.app);
  form.show();
  auto* sketch = form.findChild<ui::SketchBox*>(QStringLiteral("Image1"));
  ASSERT_NE(sketch, nullptr);
  const QImage image = sketch->grab().toImage();
  const QColor black(0, 0, 0);
  const QRect corner(0, 0, 6, 6);
  EXPECT_EQ(test::pixels_showing(image, corner, black, black), 36) << test::colours_in(image, corner);
  test::expect_sketch_in_its_colours(*sketch, [sketch](DrawingSurface& s) { sketch->draw_on(s); }, black,
                                     QStringLiteral("spiral_plan_sketch"));
}

}  // namespace
}  // namespace kov::stair
