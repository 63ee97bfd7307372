// The column angles the spiral stair window proposes when the number of
// intermediate columns is chosen: one column at alpha / 2, two columns at
// alpha / 3 and 2 alpha / 3 (computed as (alpha + alpha) / 3), degrees.
//
// The texts are written in the general numeric format: one leading blank
// for a number that is not negative, at most 15 significant digits, no
// trailing zeros (alpha = 100 gives " 33.3333333333333" and
// " 66.6666666666667").
#pragma once

#include <string>

namespace kov::stair {

std::string general_number_text(double value);

struct ColumnAngleTexts {
  std::string beta1, beta2;  // empty where the choice writes nothing
};

// Texts of TB_Beita and Tb_Beita2 for `columns` (0, 1, 2) and alpha in degrees.
ColumnAngleTexts column_angle_texts(int columns, double alpha);

}  // namespace kov::stair
