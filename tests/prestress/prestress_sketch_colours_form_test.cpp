// The prestressed beam's section sketch: every line, outline and bar shown
// in the colour it is drawn with, on the black ground.
#include <gtest/gtest.h>

#include "prestress/prestress_form.h"
#include "prestress/prestress_form_sketch.h"
#include "prestress/prestress_section_sketch.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"

namespace kov::prestress {
namespace {

TEST(PrestressSketchColours, SectionInItsPens) {
  test::UiTestContext t;
  YuYingLi_Beam_form form(t.app);
  form.show();
  test::expect_sketch_in_its_colours(
      *form.Image1(), [](DrawingSurface& s) { draw_prestress_section_sketch(s); }, QColor(0, 0, 0),
      QStringLiteral("prestress_sketch"));
}

}  // namespace
}  // namespace kov::prestress
