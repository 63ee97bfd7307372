/*
 * Paints a fixed square widget with draw_column_section_sketch for the shape fixed at
 * construction, in black and antialiased, over the whole rect.
 */
#include "column/colum_form_sketch.h"

#include <QPainter>

#include "column/column_section_sketch.h"
#include "ui/qt_drawing_surface.h"

namespace kov::column {

ColumnSectionSketchWidget::ColumnSectionSketchWidget(ColumnShape shape, QWidget* parent)
    : QWidget(parent), shape_(shape) {
  const int side = static_cast<int>(kColumnSketchSize);
  setFixedSize(side, side);
  // Qt skips erasing the background before each paint, so the sketch has to cover every pixel
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColumnSectionSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  ui::QtDrawingSurface surface(painter, QRectF(rect()), Qt::black);
  draw_column_section_sketch(surface, shape_);
}

}  // namespace kov::column
