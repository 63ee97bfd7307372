/*
 * Holds the picture as an RGB32 image filled with the background and paints it whole on each paint
 * event, with the rubber band outlined in white over it. A resize builds a new image and copies
 * the old one into its top-left corner. Presses, moves and resizes reach the owner only through
 * the callbacks it has set.
 */
#include "ui/drawing_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace kov::ui {

DrawingCanvas::DrawingCanvas(QWidget* parent, const QColor& background)
    : QWidget(parent), background_(background) {
  setMouseTracking(true);
  // The picture covers every pixel, so the widget need not be cleared before painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  // A 1x1 picture stands until the first resize gives the real size.
  picture_ = QImage(QSize(1, 1), QImage::Format_RGB32);
  picture_.fill(background_);
}

void DrawingCanvas::clear_picture() {
  picture_.fill(background_);
  update();
}

void DrawingCanvas::set_rubber_band(const QRect& px) {
  band_ = px.normalized();
  update();
}

void DrawingCanvas::set_rubber_band_dotted(bool dotted) {
  band_dotted_ = dotted;
  update();
}

void DrawingCanvas::set_pointer(PointerShape shape) {
  pointer_ = shape;
  switch (shape) {
    case PointerShape::Arrow: setCursor(Qt::ArrowCursor); break;
    case PointerShape::Cross: setCursor(Qt::CrossCursor); break;
    case PointerShape::SizeAll: setCursor(Qt::SizeAllCursor); break;
    case PointerShape::Hourglass: setCursor(Qt::WaitCursor); break;
    default: unsetCursor(); break;
  }
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
  if (band_.width() > 0 && band_.height() > 0) {
    QPen pen(QColor(255, 255, 255));
    pen.setStyle(band_dotted_ ? Qt::DashLine : Qt::SolidLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Shrinking by one keeps the outline inside the band: a band 10 wide covers pixels 0 to 9.
    painter.drawRect(band_.adjusted(0, 0, -1, -1));
  }
}

void DrawingCanvas::resizeEvent(QResizeEvent* event) {
  // At least 1x1, so a widget of zero size still keeps a picture that is not null.
  const QSize size = event->size().expandedTo(QSize(1, 1));
  if (size != picture_.size()) {
    QImage next(size, QImage::Format_RGB32);
    next.fill(background_);
    QPainter painter(&next);
    painter.drawImage(0, 0, picture_);
    painter.end();
    picture_ = std::move(next);
  }
  QWidget::resizeEvent(event);
  // Runs after the picture has its new size, so the owner can redraw into it at once.
  if (on_resize) on_resize();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event) {
  if (on_press) on_press(event->button(), event->position());
  event->accept();
}

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (on_move) on_move(event->buttons(), event->position());
  event->accept();
}

}  // namespace kov::ui
