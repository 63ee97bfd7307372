// A picture box of fixed size that shows a sketch drawn on a DrawingSurface
// in twips from its top left corner (y downwards), over a background colour.
// The designers' input sketches (drawn by plain routines of the calculation
// library) are shown through it.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

#include "platform/drawing_surface.h"

namespace kov::ui {

class SketchBox : public QWidget {
  Q_OBJECT
 public:
  using Draw = std::function<void(DrawingSurface&)>;

  SketchBox(int width_twips, int height_twips, QColor background, Draw draw, QWidget* parent = nullptr);

  // Draws the sketch on `surface` as the box draws it on itself: cleared,
  // then the routine in twips over the whole drawing area.
  void draw_on(DrawingSurface& surface) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int width_twips_;
  int height_twips_;
  QColor background_;
  Draw draw_;
};

}  // namespace kov::ui
