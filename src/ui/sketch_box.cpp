/*
 * Paints the box by handing draw_on a Qt painter wrapped as a DrawingSurface with the box's
 * background; draw_on works the same on any other DrawingSurface.
 */
#include "ui/sketch_box.h"

#include <QPainter>

#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"

namespace kov::ui {

SketchBox::SketchBox(int width_twips, int height_twips, QColor background, Draw draw, QWidget* parent)
    : QWidget(parent),
      width_twips_(width_twips),
      height_twips_(height_twips),
      background_(background),
      draw_(std::move(draw)) {
  setFixedSize(twips_to_px(width_twips), twips_to_px(height_twips));
}

void SketchBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QtDrawingSurface surface(painter, QRectF(rect()), background_);
  draw_on(surface);
}

void SketchBox::draw_on(DrawingSurface& surface) const {
  surface.clear();
  // Surface coordinates run from 0 to width and 0 to height in twips, so the routine draws in
  // twips whatever the pixel size.
  surface.set_scale(0, 0, width_twips_, height_twips_);
  if (draw_) draw_(surface);
}

}  // namespace kov::ui
