// The slab stair's elevation beside its inputs: no line of the picture runs
// through the letters of a label (a load arrow through "h'" or a support's
// hatching through "D" makes the label hard to read), measured on the glyphs
// of the font the picture is drawn in, at the size the window shows it.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>
#include <cmath>

#include "stair/louti_form.h"
#include "stair/louti_form_sketch.h"
#include "stair/slab_stair_sketch.h"
#include "support/ui_test_context.h"
#include "ui/qt_drawing_surface.h"

namespace kov::stair {
namespace {

// Whether the segment passes through `box`, looked at every quarter pixel.
bool crosses(const QLineF& segment, const QRectF& box) {
  const int steps = std::max(1, static_cast<int>(std::ceil(segment.length() * 4)));
  for (int i = 0; i <= steps; ++i) {
    if (box.contains(segment.pointAt(static_cast<double>(i) / steps))) return true;
  }
  return false;
}

TEST(SlabStairSketchLabels, NoLineRunsThroughALabel) {
  test::UiTestContext t;
  louti_form form(t.app);
  form.show();
  auto* sketch = form.findChild<SlabStairSketchWidget*>();
  ASSERT_NE(sketch, nullptr);
  const double sx = sketch->width() / kSketchWidth, sy = sketch->height() / kSketchHeight;
  const auto on_widget = [&](double x, double y) { return QPointF(x * sx, y * sy); };

  RecordingSurface picture;
  draw_slab_stair_sketch(picture);
  const QFontMetricsF metrics(ui::surface_font(FontSpec{"宋体", 9.0, false}), sketch);
  for (const auto& text : picture.calls_of("text")) {
    const QString label = QString::fromStdString(text.text);
    // The glyphs' ink, less a quarter pixel all round for antialiased edges.
    const QPointF at = on_widget(text.args[0], text.args[1]);
    const QRectF ink = metrics.tightBoundingRect(label)
                           .translated(at.x(), at.y() + metrics.ascent())
                           .adjusted(0.25, 0.25, -0.25, -0.25);
    for (const auto& line : picture.calls_of("line")) {
      const QLineF segment(on_widget(line.args[0], line.args[1]), on_widget(line.args[2], line.args[3]));
      EXPECT_FALSE(crosses(segment, ink)) << "a line from (" << line.args[0] << ", " << line.args[1] << ") to ("
                                          << line.args[2] << ", " << line.args[3] << ") runs through \""
                                          << text.text << "\"";
    }
  }
}

}  // namespace
}  // namespace kov::stair
