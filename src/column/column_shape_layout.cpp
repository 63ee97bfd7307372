#include "column/column_shape_layout.h"

namespace kov::column {

ShapeLayout column_shape_layout(ColumnShape shape) {
  switch (shape) {
    case ColumnShape::Circle:
      return {"d=", "", false, false, "800", "400", true};
    case ColumnShape::Ring:
      return {"d1=", "d2=", true, false, "800", "400", true};
    case ColumnShape::ISection:
    case ColumnShape::TSection:
      return {"b=", "h=", true, true, "500", "800", false};
    case ColumnShape::LSection:
      return {"b=", "h=", true, true, "300", "800", false};
    case ColumnShape::Rectangle:
    default:
      return {"b=", "h=", true, false, "500", "800", false};
  }
}

}  // namespace kov::column
