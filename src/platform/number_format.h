// Number-to-text conversions used by every report.
//
// Format(value, pattern) writes a number by a digit pattern such as "##0.00":
//   '0'  a digit that is always written (leading zeros included),
//   '#'  a digit written only when significant,
//   '.'  the decimal point; the count of digits after it is the number of
//        decimals.
// No digit grouping.  The value is first rounded to 15 significant decimal
// digits (so 2.675, stored in binary as 2.67499999..., counts as 2.675) and
// then rounded half away from zero to the pattern's decimals.  A value that
// rounds to zero is written without a minus sign.
#pragma once

#include <string>
#include <string_view>

namespace kov {

std::string Format(double value, std::string_view pattern);

// Whole-number text: the fraction dropped toward zero, one leading blank when
// the result is not negative: 87.9 -> " 87", -87.9 -> "-87".
std::string whole_number_text(double value);

// The same without the leading blank: 87.9 -> "87", -87.9 -> "-87".
std::string whole_number_bare(double value);

// Shortest decimal text that reads back as the same value, with a point as
// the decimal separator and no blanks ("0.5", "-12", "3.1e-05").  Used for
// the number fields of comma-separated data files.
std::string shortest_number_text(float value);
std::string shortest_number_text(double value);

// Short general form of a single-precision number, as list boxes show a
// stored value: at most 7 significant digits, a blank in front of a value
// that is not negative, no zero before the point of a value under 1, and the
// exponent form "1E-05" / "1.234568E+07" outside 1E-04 .. 9999999:
// 0.5 -> " .5", -0.25 -> "-.25", 100 -> " 100", 0 -> " 0".
std::string general_single_text(float value);

}  // namespace kov
