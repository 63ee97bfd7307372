// Image1: one section sketch of the column designer window, a black picture
// of kColumnSketchSize pixels square drawn by draw_column_section_sketch().
#pragma once

#include <QWidget>

#include "column/column_input.h"

namespace kov::column {

class ColumnSectionSketchWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ColumnSectionSketchWidget(ColumnShape shape, QWidget* parent = nullptr);

  ColumnShape shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ColumnShape shape_;
};

}  // namespace kov::column
