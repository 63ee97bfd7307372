// The picture boxes of the spiral stair window's force diagrams: a picture
// that keeps its image (a drawing stays until it is drawn again, also while
// the picture is hidden) over a fixed background, and a label that acts on
// a click.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "platform/drawing_surface.h"

namespace kov::stair {

class KeptPicture : public QWidget {
 public:
  // A picture of width x height twips whose drawing coordinates run from
  // (0, 0) at the top left to (scale_width, scale_height) at the bottom right.
  KeptPicture(int width_twips, int height_twips, double scale_width, double scale_height, QColor background,
              QWidget* parent);

  // Gives the picture a new size in device pixels: its drawing coordinates
  // still run over the whole picture, and the kept image starts blank.
  void resize_picture(QSize size);

  // Draws into the kept image (the routine clears it where it must).
  void draw(const std::function<void(DrawingSurface&)>& routine);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  double scale_width_, scale_height_;
  QColor background_;
};

class ClickLabel : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}
  std::function<void()> on_click;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kov::stair
