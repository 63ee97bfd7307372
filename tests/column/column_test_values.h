// Material values shared by the column tests: C30 (fc 15, fcm 16.5 N/mm^2,
// the tabulated GBJ 10-89 values), fy 310, fyv 210 N/mm^2, cover 25 mm
// (a_s = 37.5 mm), stirrups at 150 mm, non-seismic.
#pragma once

#include "column/column_materials.h"

namespace kov::column::test {

inline ColumnMaterials c30_materials(bool seismic = false, double s = 150) {
  ColumnMaterials m;
  m.fc = 15;
  m.fcm = 16.5;
  m.fy = 310;
  m.fyv = 210;
  m.s = s;
  m.cover = 25;
  m.a_s = 37.5;
  m.seismic = seismic;
  return m;
}

// xi_b = 0.8 / (1 + 310 / 660) for fy = 310 N/mm^2.
inline constexpr double kXiB310 = 0.8 / (1 + 310.0 / 660.0);

}  // namespace kov::column::test
