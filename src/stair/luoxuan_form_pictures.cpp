/*
 * Keeps a drawing in an off-screen RGB32 image whose pixel size comes from the given twips. draw
 * runs a routine on a drawing surface scaled to the given units, then repaints; paintEvent only
 * copies the image, so a drawing stays until the next draw. resize_picture replaces the image with
 * a blank one, which must be drawn again. ClickLabel runs on_click on a left press.
 */
#include "stair/luoxuan_form_pictures.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/qt_drawing_surface.h"
#include "ui/twips.h"

namespace kov::stair {

KeptPicture::KeptPicture(int width_twips, int height_twips, double scale_width, double scale_height,
                         QColor background, QWidget* parent)
    : QWidget(parent),
      image_(ui::twips_to_px(width_twips), ui::twips_to_px(height_twips), QImage::Format_RGB32),
      scale_width_(scale_width),
      scale_height_(scale_height),
      background_(background) {
  setFixedSize(image_.size());
  setAttribute(Qt::WA_OpaquePaintEvent);
  image_.fill(background_);
}

void KeptPicture::resize_picture(QSize size) {
  image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(background_);
  setFixedSize(size);
}

void KeptPicture::draw(const std::function<void(DrawingSurface&)>& routine) {
  {
    // The painter is scoped so that it finishes before update() repaints.
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    ui::QtDrawingSurface surface(painter, QRectF(image_.rect()), background_);
    surface.set_scale(0, 0, scale_width_, scale_height_);
    routine(surface);
  }
  update();
}

void KeptPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Any other button, or a label without a handler, gets QLabel's own handling.
  if (event->button() == Qt::LeftButton && on_click) {
    on_click();
    return;
  }
  QLabel::mousePressEvent(event);
}

}  // namespace kov::stair
