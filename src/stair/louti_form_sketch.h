// Image1 of the slab stair window: the stair sketch of
// draw_slab_stair_sketch() on a picture of 240 x 250 pixels.
#pragma once

#include <QWidget>

namespace kov::stair {

class SlabStairSketchWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SlabStairSketchWidget(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kov::stair
