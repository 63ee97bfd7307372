/*
 * Computes the column angles the spiral stair window proposes, alpha / 2 for one column or alpha /
 * 3 and 2 alpha / 3 for two, as general-format texts.
 */
#include "stair/spiral_column_angles.h"

#include <cstdio>

namespace kov::stair {

std::string general_number_text(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string text(buf);
  // A negative zero prints as "-0"; writing it as "0" makes it come out as " 0", like any
  // non-negative value.
  if (text == "-0") text = "0";
  return value >= 0 || text == "0" ? " " + text : text;
}

ColumnAngleTexts column_angle_texts(int columns, double alpha) {
  ColumnAngleTexts t;
  if (columns == 1) t.beta1 = general_number_text(alpha / 2);
  if (columns == 2) {
    t.beta1 = general_number_text(alpha / 3);
    t.beta2 = general_number_text((alpha + alpha) / 3);
  }
  return t;
}

}  // namespace kov::stair
