// The drawing windows' canvas: the picture keeps what was drawn until the
// owner draws again (also across repaints and a resize), the rubber band is
// shown where the owner puts it, and the pointer shapes map to the
// toolkit's cursors.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTest>

#include "ui/drawing_canvas.h"

namespace kov::ui {
namespace {

TEST(DrawingCanvas, KeepsItsPictureAcrossRepaintsAndResizes) {
  // Built with no parent and a black background; the black checks at (100, 50), (250, 120) and
  // after clear_picture rely on this colour.
  DrawingCanvas canvas(nullptr, Qt::black);
  canvas.resize(200, 100);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  {
    // The painter is ended by leaving this block before picture_changed is called, so the red
    // square is complete on the picture when the canvas repaints.
    QPainter p(&canvas.picture());
    p.fillRect(QRect(10, 10, 20, 20), Qt::red);
  }
  canvas.picture_changed();
  canvas.repaint();
  EXPECT_EQ(canvas.grab().toImage().pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.grab().toImage().pixel(100, 50), qRgb(0, 0, 0));
  // (250, 120) lies outside the old 200 x 100 area, so it shows that the grown part is filled with
  // the background while (15, 15) keeps its red.
  canvas.resize(300, 150);
  // Delivers the pending resize event before the picture's size is checked.
  QApplication::processEvents();
  EXPECT_EQ(canvas.picture().size(), QSize(300, 150));
  EXPECT_EQ(canvas.picture().pixel(15, 15), qRgb(255, 0, 0));
  EXPECT_EQ(canvas.picture().pixel(250, 120), qRgb(0, 0, 0));
  canvas.clear_picture();
  EXPECT_EQ(canvas.picture().pixel(15, 15), qRgb(0, 0, 0));
}

TEST(DrawingCanvas, RubberBandAndPointerShapes) {
  DrawingCanvas canvas;
  canvas.resize(200, 100);
  canvas.set_rubber_band(QRect(10, 20, 40, 40));
  EXPECT_EQ(canvas.rubber_band(), QRect(10, 20, 40, 40));
  // An empty rectangle takes the rubber band away.
  canvas.set_rubber_band(QRect());
  EXPECT_TRUE(canvas.rubber_band().isEmpty());
  // Each pointer shape is paired with the cursor the canvas must set for it.
  const std::pair<PointerShape, Qt::CursorShape> shapes[] = {{PointerShape::Arrow, Qt::ArrowCursor},
                                                             {PointerShape::Cross, Qt::CrossCursor},
                                                             {PointerShape::SizeAll, Qt::SizeAllCursor},
                                                             {PointerShape::Hourglass, Qt::WaitCursor}};
  for (auto [shape, cursor] : shapes) {
    canvas.set_pointer(shape);
    EXPECT_EQ(canvas.pointer(), shape);
    EXPECT_EQ(canvas.cursor().shape(), cursor);
  }
}

TEST(DrawingCanvas, HandsMousePressesAndMovesToItsOwner) {
  DrawingCanvas canvas;
  canvas.resize(200, 100);
  canvas.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
  Qt::MouseButton pressed = Qt::NoButton;
  QPointF at;
  canvas.on_press = [&](Qt::MouseButton b, QPointF p) {
    pressed = b;
    at = p;
  };
  // The click sends a press and a release; only on_press is set, so the callback records just the
  // press's button and canvas-local position.
  QTest::mouseClick(&canvas, Qt::RightButton, {}, QPoint(30, 40));
  EXPECT_EQ(pressed, Qt::RightButton);
  EXPECT_EQ(at, QPointF(30, 40));
}

}  // namespace
}  // namespace kov::ui
