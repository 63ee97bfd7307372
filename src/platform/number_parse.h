// Text-to-number conversions for typed inputs and data files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kov {

// The leading number of a text: blanks are skipped, then the longest prefix
// that forms a decimal number (optional sign, digits with at most one point,
// optional exponent) is read.  0 when the text does not begin with a number:
// "12abc" -> 12, " 3.5 m" -> 3.5, "abc" -> 0, "" -> 0.
double leading_number(std::string_view text);

// True when the whole text, blanks at both ends removed, is one decimal number:
// an optional sign, digits with at most one point (at least one digit), and an
// optional exponent.  The point is the decimal separator whatever the locale.
// "", "abc", "1,000", "1.2.3" and "12abc" are not numbers.
bool reads_as_number(std::string_view text);

// Rounds to the nearest whole number, a half going to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double round_half_even(double value);

// Round half to even into a 16-bit integer; empty when the value is not finite
// or falls outside -32768 .. 32767.
std::optional<std::int16_t> to_int16_half_even(double value);

}  // namespace kov
