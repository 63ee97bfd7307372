// Material and detailing values the column section routines work with,
// taken from the window's lists and boxes once per calculation.
//
//   fc, fcm  design compressive and flexural compressive strength of the
//            grade (Concrete_Strength), N/mm^2, single precision
//   fy, fyv  design strength of the longitudinal bars and the stirrups, N/mm^2
//   s        stirrup spacing, mm
//   cover    concrete cover c, mm;  a_s = c + 12.5 mm, the distance from a face
//            to the centres of its bars
//   seismic  a seismic grade (one to four) is chosen
//   Es       steel modulus, 200000 N/mm^2;  ultimate concrete strain 0.0033
//
// Balanced relative depth xi_b = 0.8 / (1 + fy / (0.0033 Es)).
#pragma once

#include "column/column_input.h"

namespace kov::column {

inline constexpr double kEs = 200000;        // N/mm^2
inline constexpr double kEpsCu = 0.0033;     // ultimate concrete strain
inline constexpr double kPi = 3.14159;       // as the section formulas take it
inline constexpr double kBarInset = 12.5;    // bar centre beyond the cover (mm)

struct ColumnMaterials {
  float fc = 0;
  float fcm = 0;
  float fy = 0;
  float fyv = 0;
  double s = 0;
  double cover = 0;
  double a_s = 0;
  bool seismic = false;
};

// The values of an input whose lists are valid and whose cover box reads as
// a number.
ColumnMaterials column_materials(const ColumnInput& in);

// xi_b of a steel strength fy (N/mm^2).
inline double balanced_relative_depth(double fy) { return 0.8 / (1 + fy / (kEpsCu * kEs)); }

}  // namespace kov::column
