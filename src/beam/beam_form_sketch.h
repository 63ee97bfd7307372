// Image1: one section sketch of the beam designer window, a black picture
// of 133 x 133 pixels drawn by draw_beam_section_sketch().
#pragma once

#include <QWidget>

#include "beam/beam_input.h"

namespace kov::beam {

class BeamSectionSketchWidget : public QWidget {
  Q_OBJECT
 public:
  explicit BeamSectionSketchWidget(BeamShape shape, QWidget* parent = nullptr);

  BeamShape shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BeamShape shape_;
};

}  // namespace kov::beam
