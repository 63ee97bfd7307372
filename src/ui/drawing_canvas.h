// A drawing window's canvas: a persistent picture that keeps what was last
// drawn into it and repaints it whenever the widget needs painting, a
// rubber-band rectangle moved and sized by the owner while it picks a
// window, and the mouse pointer shapes of the drawing windows.
//
// The owner draws into picture() (device pixels, one per widget pixel);
// nothing appears until the owner draws again, so a calculation alone shows
// nothing new.  Mouse presses and moves are handed to the owner in pixels
// from the canvas's top-left corner.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <functional>

namespace kov::ui {

// Pointer shapes by their number in the drawing windows.
enum class PointerShape { Default = 0, Arrow = 1, Cross = 2, SizeAll = 5, Hourglass = 11 };

class DrawingCanvas : public QWidget {
  Q_OBJECT
 public:
  explicit DrawingCanvas(QWidget* parent = nullptr, const QColor& background = Qt::black);

  // The picture, sized to the widget.  A resize keeps the part that still
  // fits and fills the rest with the background.
  QImage& picture() { return picture_; }
  const QColor& background() const { return background_; }
  // Fills the picture with the background and repaints.
  void clear_picture();
  // Call after drawing into the picture.
  void picture_changed() { update(); }

  // The rubber band, in widget pixels; an empty rectangle hides it.
  void set_rubber_band(const QRect& px);
  QRect rubber_band() const { return band_; }
  // The band's border: dotted (the default) or solid.
  void set_rubber_band_dotted(bool dotted);
  bool rubber_band_dotted() const { return band_dotted_; }

  void set_pointer(PointerShape shape);
  PointerShape pointer() const { return pointer_; }

  std::function<void(Qt::MouseButton, QPointF)> on_press;
  std::function<void(Qt::MouseButtons, QPointF)> on_move;
  std::function<void()> on_resize;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  QColor background_;
  QRect band_;
  bool band_dotted_ = true;
  PointerShape pointer_ = PointerShape::Default;
};

}  // namespace kov::ui
