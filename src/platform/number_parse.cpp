/*
 * Reads decimal numbers from text, with '.' as the point whatever the locale. number_prefix_length
 * finds the longest run of sign, digits, point and exponent at the start of a text. leading_number
 * parses that run with parse_decimal, and reads_as_number asks only that it covers the whole
 * trimmed text. Half-even rounding uses nearbyint under the to-nearest mode.
 */
#include "platform/number_parse.h"

#include <cfenv>
#include <charconv>
#include <system_error>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kov {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the longest prefix of s that is a decimal number; 0 when none.
std::size_t number_prefix_length(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) {
    ++i;
    ++digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && is_digit(s[i])) {
      ++i;
      ++digits;
    }
  }
  // A sign or point with no digit is no number, so "-." and "." give 0, and an exponent is looked
  // for only after a digit.
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t exp_digits = 0;
    while (j < s.size() && is_digit(s[j])) {
      ++j;
      ++exp_digits;
    }
    // An "e" with no exponent digits stays out of the prefix: "12e" reads as 12 and "3e+" as 3.
    if (exp_digits > 0) i = j;
  }
  return i;
}

double parse_decimal(std::string_view s) {
  // from_chars always reads '.' as the point, whatever the locale; it takes
  // no leading '+'.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  double value = 0.0;
  const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: an exponent with a minus sign
    // underflows to zero, anything else overflows.
    const bool underflow = s.find("e-") != std::string_view::npos ||
                           s.find("E-") != std::string_view::npos;
    if (underflow) return 0.0;
    return (!s.empty() && s.front() == '-') ? -HUGE_VAL : HUGE_VAL;
  }
  return value;
}

}  // namespace

double leading_number(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && is_blank(text[start])) ++start;
  const std::string_view rest = text.substr(start);
  const std::size_t n = number_prefix_length(rest);
  if (n == 0) return 0.0;
  return parse_decimal(rest.substr(0, n));
}

bool reads_as_number(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = text.size();
  while (start < end && is_blank(text[start])) ++start;
  while (end > start && is_blank(text[end - 1])) --end;
  const std::string_view core = text.substr(start, end - start);
  if (core.empty()) return false;
  return number_prefix_length(core) == core.size();
}

double round_half_even(double value) {
  // The caller's rounding mode is saved, set to to-nearest so nearbyint sends halves to even (2.5
  // -> 2), then restored.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(value);
  std::fesetround(saved);
  return r;
}

std::optional<std::int16_t> to_int16_half_even(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  const double r = round_half_even(value);
  // The range is checked after rounding: 32767.4 gives 32767, but 32767.5 rounds to the even 32768
  // and is refused.
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

}  // namespace kov
