// The pictures of the continuous-beam dialogs: the load palette's picture of
// each load code (green load lines on black, red dimensions) and the span
// dialog's picture of each span type (a red member on grey, green dimension
// lines), each line shown in the colour it is drawn with.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QScrollBar>

#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/load_form.h"
#include "support/picture_colours.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"

namespace kov::continuous_beam {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// The picture shows both colours and draws every line in its own.
void expect_picture(ui::SketchBox& box, const QColor& ground, const QString& name) {
  const QImage image = box.grab().toImage();
  EXPECT_GT(test::pixels_showing(image, image.rect(), kRed, ground, test::kAntialiasedCover), 10);
  EXPECT_GT(test::pixels_showing(image, image.rect(), kGreen, ground, test::kAntialiasedCover), 10);
  const QRect corner(3, 3, 4, 4);  // inside the span picture's border
  EXPECT_EQ(test::pixels_showing(image, corner, ground, ground), 16) << test::colours_in(image, corner);
  test::expect_sketch_in_its_colours(box, [&box](DrawingSurface& s) { box.draw_on(s); }, ground, name);
}

TEST(BeamDialogPictureColours, LoadCodes) {
  test::UiTestContext t;
  ContinuousBeamModel m;
  Load_form f(t.app, m, LoadEditorKind::Palette);
  f.show();
  auto* box = f.findChild<ui::SketchBox*>(QStringLiteral("pic_load"));
  ASSERT_NE(box, nullptr);
  for (int code = 1; code <= 7; ++code) {
    SCOPED_TRACE(code);
    f.VScroll1()->setValue(code);
    expect_picture(*box, QColor(0, 0, 0), QStringLiteral("load_code_%1").arg(code));
  }
}

TEST(BeamDialogPictureColours, SpanTypes) {
  test::UiTestContext t;
  Beam_Lxy d(t.app);
  d.show();
  auto* box = d.findChild<ui::SketchBox*>(QStringLiteral("Image1"));
  ASSERT_NE(box, nullptr);
  for (int type = 0; type < 5; ++type) {
    SCOPED_TRACE(type);
    d.Beam_Code()->setCurrentIndex(type);
    expect_picture(*box, QColor(192, 192, 192), QStringLiteral("span_type_%1").arg(type));
  }
}

}  // namespace
}  // namespace kov::continuous_beam
