/*
 * Shows the stair sketch in a fixed-size widget: each repaint fills the whole rectangle white
 * through a Qt drawing surface, then draws draw_slab_stair_sketch onto it.
 */
#include "stair/louti_form_sketch.h"

#include <QPainter>

#include "stair/slab_stair_sketch.h"
#include "ui/qt_drawing_surface.h"

namespace kov::stair {

SlabStairSketchWidget::SlabStairSketchWidget(QWidget* parent) : QWidget(parent) {
  setFixedSize(static_cast<int>(kSketchWidth), static_cast<int>(kSketchHeight));
  // Qt skips erasing the background, since the white fill of the surface covers every pixel.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SlabStairSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  ui::QtDrawingSurface surface(painter, QRectF(rect()), Qt::white);
  draw_slab_stair_sketch(surface);
}

}  // namespace kov::stair
