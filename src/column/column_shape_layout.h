// What choosing a section shape does to the column window's size boxes:
// the captions beside the first width and height boxes, which boxes show,
// the default sizes written into them, and whether the shape takes
// symmetric steel only (circle and ring).  Hidden boxes keep their texts;
// the texts written here do not become the boxes' accepted values.
#pragma once

#include <string_view>

#include "column/column_input.h"

namespace kov::column {

struct ShapeLayout {
  std::string_view b_caption;  // beside Colum_b (0): "b=", "d=" or "d1="
  std::string_view h_caption;  // beside Colum_h (0): "h=", "d2=", or empty: left as it is
  bool h_shown = true;         // L_h (0) and Colum_h (0)
  bool flange_shown = false;   // L_b (1), Colum_b (1), L_h (1), Colum_h (1)
  std::string_view b_text;     // written into Colum_b (0)
  std::string_view h_text;     // written into Colum_h (0)
  bool symmetric_only = false; // "对称配筋" chosen and "非对称配筋" disabled
};

ShapeLayout column_shape_layout(ColumnShape shape);

}  // namespace kov::column
