// Image1: the section picture of the prestressed beam designer window,
// drawn by draw_prestress_section_sketch().
#pragma once

#include <QWidget>

namespace kov::prestress {

class PrestressSectionSketchWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PrestressSectionSketchWidget(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kov::prestress
