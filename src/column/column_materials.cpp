/*
 * Collects the concrete, steel and detailing values of one calculation from the input; a_s is the
 * cover plus 12.5, so a 25 mm cover gives 37.5 mm.
 */
#include "column/column_materials.h"

#include "design/concrete_strength.h"

namespace kov::column {

ColumnMaterials column_materials(const ColumnInput& in) {
  const ConcreteValues concrete = Concrete_Strength(grade_number(in));
  ColumnMaterials m;
  m.fc = concrete.fc;
  m.fcm = concrete.fcm;
  m.fy = fy_value(in);
  m.fyv = fyv_value(in);
  m.s = spacing_value(in);
  m.cover = box_value(in.cover);
  m.a_s = m.cover + kBarInset;
  m.seismic = in.seismic_grade != 0;
  return m;
}

}  // namespace kov::column
