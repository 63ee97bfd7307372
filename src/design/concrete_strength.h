// Concrete material values of GBJ 10-89 by grade.
//
//   fc   design compressive strength              N/mm^2
//   ftk  characteristic (standard) tensile strength  N/mm^2
//   fcm  design flexural compressive strength     N/mm^2
//   ft   design tensile strength                  N/mm^2
//   Ec   elastic modulus                          kN/m^2 (3.00e7 kN/m^2 = 3.00e4 N/mm^2)
//
// The values are stored in single precision, as every designer compares and
// prints them.  A designer may rescale fc and fcm of its own copy (civil
// air-defence combinations); the next call starts again from the grade.
#pragma once

namespace kov {

struct ConcreteValues {
  float fc = 0;
  float ftk = 0;
  float fcm = 0;
  float ft = 0;
  float Ec = 0;
};

// Values for the grade number C (30 for C30), interpolated linearly between
// the tabulated grades C10, C15, ..., C60.  The arithmetic is done in double
// precision and the results are rounded to single precision.  A grade outside
// 10 .. 60 is clamped into that range, so the table is never read outside
// its rows.
ConcreteValues Concrete_Strength(float grade);

// Grade number of the item at position `position` (counted from 0) of a
// concrete list whose first item is grade `first_grade` (15 for "C15").
inline float concrete_grade_number(int first_grade, int position) {
  return static_cast<float>(first_grade + 5 * position);
}

}  // namespace kov
