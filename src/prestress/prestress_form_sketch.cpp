/*
 * Gives the section picture a fixed size and paints it by passing draw_prestress_section_sketch()
 * a black-ink drawing surface over the widget's whole rectangle.
 */
#include "prestress/prestress_form_sketch.h"

#include <QPainter>

#include "prestress/prestress_section_sketch.h"
#include "ui/qt_drawing_surface.h"

namespace kov::prestress {

PrestressSectionSketchWidget::PrestressSectionSketchWidget(QWidget* parent) : QWidget(parent) {
  setFixedSize(static_cast<int>(kPrestressSketchWidth), static_cast<int>(kPrestressSketchHeight));
  // The flag tells Qt that each paint covers every pixel, so Qt skips clearing the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PrestressSectionSketchWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  ui::QtDrawingSurface surface(painter, QRectF(rect()), Qt::black);
  draw_prestress_section_sketch(surface);
}

}  // namespace kov::prestress
