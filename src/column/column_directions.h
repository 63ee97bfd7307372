// Direction designs and biaxial check of a rectangular, I, T or L column.
//
// The Y direction is the section as typed, bent by Mx with the shear Vy;
// the X direction the section turned by 90 degrees, bent by My with the
// shear Vx.  The first pass designs both directions with Colum_As.  When the
// column is compressed (N > 0) with |EIy| > 0.05 and |EIx| > 0.05 the section
// is checked by the reciprocal rule
//   1/Nu = 1/Nux + 1/Nuy - 1/Nu0,   Nu0 = (fc A + fy (Asx1 + Asx2 + Asy1 + Asy2)) / 1000
// and, while N > Nu, the steel of all four faces grows (x 1.1 above
// 2000 mm^2, + 200 mm^2 otherwise, both faces of a direction equal) and the
// capacities Nux, Nuy of the grown steel come from Colum_Nu.  Such a column
// is designed with symmetric steel whatever was chosen.
//
// Units: kN, kN*m, mm, mm^2.
#pragma once

#include <string>
#include <vector>

#include "column/column_input.h"
#include "column/column_materials.h"
#include "design/message.h"

namespace kov::column {

struct SectionSizes {
  ColumnShape shape = ColumnShape::Rectangle;
  double b = 0, h = 0;    // web width and depth (mm)
  double bf = 0, hf = 0;  // flange width and thickness of I, T and L sections (mm)
};

// What the calculation hands over, after the seismic factors and the moment
// magnifier.
struct DirectionForces {
  double A = 0;                  // gross area (mm^2)
  double N = 0;                  // axial force, compression positive (kN)
  double Mdy = 0, Mdx = 0;       // design moments, signed (kN*m)
  double Vy = 0, Vx = 0;         // shears (kN)
  double e0y = 0, eay = 0;       // initial and additional eccentricity (mm)
  double e0x = 0, eax = 0;
  double EIy = 0, EIx = 0;       // eccentricity ratios eta ei / h0, signed
};

struct DirectionSteel {
  double Asx1 = 0, Asx2 = 0, Asy1 = 0, Asy2 = 0;  // mm^2
  std::string Asvx, Asvy;                         // stirrup texts
  bool symmetric = true;       // the steel arrangement used
  int enlargements = 0;        // steps of the biaxial check
  std::vector<design::Message> messages;  // no-solution messages, in order
  bool numeric_failure = false;
};

// Asx_given, Asy_given: the given compression steel of asymmetric steel.
DirectionSteel design_directions(const SectionSizes& sizes, const DirectionForces& forces, bool symmetric,
                                 double Asx_given, double Asy_given, const ColumnMaterials& m);

// One growth step of a face area (mm^2).
inline double enlarged_area(double As) { return As > 2000 ? 1.1 * As : As + 200; }

}  // namespace kov::column
