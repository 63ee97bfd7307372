/*
 * Computes the centroid, compressed area and concrete compression moment of a flanged section,
 * with the compression depth x measured from face 1, and builds that section from a column shape
 * and bending direction. compressed_area and concrete_moment split x into the same three zones:
 * flange 1, web, then flange 2. They work on the FlangedSection that section_for_direction
 * returns.
 */
#include "column/column_section.h"

namespace kov::column {

double FlangedSection::centroid() const {
  // Depth of the web between the two flanges.
  const double web = h - T1 - T2;
  // First moment of the three parts about face 1, divided by the area. Example: the rectangle
  // b=300, h=500 with T1=T2=0 gives 300*500*250/150000 = 250, which is h/2.
  return (b1 * T1 * T1 / 2 + b * web * (T1 + web / 2) + b2 * T2 * (h - T2 / 2)) / area();
}

double compressed_area(const FlangedSection& s, double x) {
  // Only flange 1 is compressed here, so x=0 gives zero area.
  if (x <= s.T1) return s.b1 * x;
  if (x <= s.h - s.T2) return s.b1 * s.T1 + s.b * (x - s.T1);
  // The full flange 1 and web, plus the part x+T2-h of flange 2 that lies above depth x.
  if (x <= s.h) return s.b1 * s.T1 + s.b * (s.h - s.T1 - s.T2) + s.b2 * (x + s.T2 - s.h);
  // Past h the whole section is compressed.
  return s.area();
}

double concrete_moment(const FlangedSection& s, double x, double z, double fcm) {
  // The compressed block of flange 1 has its centroid at x/2.
  if (x <= s.T1) return fcm * s.b1 * x * (z - x / 2);
  const double flange1 = fcm * s.b1 * s.T1 * (z - s.T1 / 2);
  // The compressed web strip runs from T1 to x, so its centroid is at (x+T1)/2.
  if (x <= s.h - s.T2) return flange1 + fcm * s.b * (x - s.T1) * (z - (x + s.T1) / 2);
  if (x <= s.h) {
    const double web = s.h - s.T1 - s.T2;
    const double part2 = x + s.T2 - s.h;
    return flange1 + fcm * s.b * web * (z - s.T1 - web / 2) +
           fcm * s.b2 * part2 * (z - (s.h - s.T2) - part2 / 2);
  }
  // Past h this returns zero, not the moment of the full section.
  return 0;
}

FlangedSection section_for_direction(ColumnShape shape, Direction direction, double b, double h,
                                     double bf, double hf) {
  const bool y = direction == Direction::Y;
  switch (shape) {
    case ColumnShape::ISection:
      return y ? FlangedSection{b, h, hf, bf, hf, bf}
               : FlangedSection{h, bf, (bf - b) / 2, 2 * hf, (bf - b) / 2, 2 * hf};
    case ColumnShape::TSection:
      return y ? FlangedSection{b, h, 0, b, hf, bf}
               : FlangedSection{h, bf, (bf - b) / 2, hf, (bf - b) / 2, hf};
    case ColumnShape::LSection:
      // Turned, the L is a web hf wide over the depth bf. The typed web becomes flange 2, with
      // thickness b and width h.
      return y ? FlangedSection{b, h, hf, bf, 0, b} : FlangedSection{hf, bf, 0, hf, b, h};
    default:
      // Rectangle and any shape not listed, circle and ring included, take the plain rectangle:
      // typed as is for Y, and with b and h swapped for X.
      return y ? FlangedSection{b, h, 0, b, 0, b} : FlangedSection{h, b, 0, b, 0, b};
  }
}

}  // namespace kov::column
