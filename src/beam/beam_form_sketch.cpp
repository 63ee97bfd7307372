/*
 * Shows one beam-section sketch in a fixed square widget: the constructor fixes both sides to
 * kSketchSize, and each repaint wraps an antialiased QPainter in a drawing surface and passes it
 * to draw_beam_section_sketch with the stored shape.
 */
#include "beam/beam_form_sketch.h"

#include <QPainter>

#include "beam/beam_section_sketch.h"
#include "ui/qt_drawing_surface.h"

namespace kov::beam {

BeamSectionSketchWidget::BeamSectionSketchWidget(BeamShape shape, QWidget* parent)
    : QWidget(parent), shape_(shape) {
  const int side = static_cast<int>(kSketchSize);
  setFixedSize(side, side);
  // Marks the widget opaque so Qt does not erase it before painting; the sketch fills its whole
  // square itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BeamSectionSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  ui::QtDrawingSurface surface(painter, QRectF(rect()), Qt::black);
  draw_beam_section_sketch(surface, shape_);
}

}  // namespace kov::beam
