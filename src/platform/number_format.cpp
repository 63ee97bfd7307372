#include "platform/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kov {
namespace {

struct PatternShape {
  int min_int_digits = 0;  // count of '0' before the point
  int decimals = 0;        // count of digit places after the point
};

PatternShape parse_pattern(std::string_view pattern) {
  PatternShape shape;
  bool after_point = false;
  for (char c : pattern) {
    if (c == '.') {
      after_point = true;
    } else if (c == '0' || c == '#') {
      if (after_point) {
        ++shape.decimals;
      } else if (c == '0') {
        ++shape.min_int_digits;
      }
    }
  }
  return shape;
}

// Decimal digits of |value| rounded to 15 significant digits, then rounded
// half away from zero to `decimals` places.  Returns the digit string of the
// scaled integer (value * 10^decimals), without leading zeros ("" for 0).
std::string rounded_scaled_digits(double magnitude, int decimals) {
  if (magnitude == 0.0) return "";
  // The digits as "%.14e" gives them (correctly rounded), without the
  // formatted-output machinery: a value label of a large sheet is formatted
  // thousands of times a redraw.
  char buf[40];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, magnitude, std::chars_format::scientific, 14);
  if (ec != std::errc()) return "";
  *end = '\0';
  // buf = "d.dddddddddddddde[+-]XX"
  std::string digits;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits.push_back(*p);
  }
  const int exponent = std::atoi(p + 1);
  // The value is 0.D * 10^(exponent + 1); keep exponent + 1 + decimals digits.
  const int keep = exponent + 1 + decimals;
  if (keep < 0) return "";
  std::string kept;
  bool round_up = false;
  if (keep >= static_cast<int>(digits.size())) {
    kept = digits + std::string(keep - digits.size(), '0');
  } else {
    kept = digits.substr(0, keep);
    round_up = digits[keep] >= '5';
  }
  if (round_up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') {
      kept[i] = '0';
      --i;
    }
    if (i >= 0) {
      ++kept[i];
    } else {
      kept.insert(kept.begin(), '1');
    }
  }
  const auto first = kept.find_first_not_of('0');
  if (first == std::string::npos) return "";
  return kept.substr(first);
}

template <typename T>
std::string shortest(T value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
  std::array<char, 64> buf{};
  auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  (void)ec;
  return std::string(buf.data(), end);
}

// Format() for a value whose rounded digits fit a small buffer (every value
// a drawing labels): the same steps as below on characters in place, without
// a string for each step; false when the value is too large for it.
bool format_in_place(double value, const PatternShape& shape, std::string& out) {
  constexpr int kMost = 48;  // digits of the scaled value
  if (shape.decimals > kMost || shape.min_int_digits > kMost) return false;
  const double magnitude = std::fabs(value);
  char kept[kMost + 2];  // one place in front for a carry
  char* digits_start = kept + 1;
  int count = 0;  // digits of the scaled value, leading zeros included
  if (magnitude != 0.0) {
    char buf[40];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    if (ec != std::errc()) return false;
    // buf = "d.dddddddddddddde[+-]XX": 15 digits, then the exponent.
    char digits[15];
    digits[0] = buf[0];
    std::copy(buf + 2, buf + 16, digits + 1);
    const char* e = buf + 16;
    if (e >= end || *e != 'e') return false;
    ++e;
    const bool below = *e == '-';
    if (*e == '-' || *e == '+') ++e;
    int exponent = 0;
    for (; e < end; ++e) exponent = exponent * 10 + (*e - '0');
    if (below) exponent = -exponent;
    // The value is 0.D * 10^(exponent + 1); keep exponent + 1 + decimals digits.
    const int keep = exponent + 1 + shape.decimals;
    if (keep > kMost) return false;
    if (keep >= 0) {
      const int taken = std::min(keep, 15);
      std::copy(digits, digits + taken, digits_start);
      std::fill(digits_start + taken, digits_start + keep, '0');
      count = keep;
      if (keep < 15 && digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && digits_start[i] == '9') digits_start[i--] = '0';
        if (i >= 0) {
          ++digits_start[i];
        } else {
          *--digits_start = '1';
          ++count;
          if (count > kMost) return false;
        }
      }
    }
  }
  // Leading zeros dropped: the digits of the scaled integer ("" for 0).
  while (count > 0 && *digits_start == '0') {
    ++digits_start;
    --count;
  }
  const bool negative = value < 0 && count > 0;
  // Whole and fractional parts, the fraction padded to its decimals and the
  // whole part to its least count of digits.
  const int fraction_digits = shape.decimals;
  const int whole_digits = std::max(count - fraction_digits, 0);
  const int whole_padding = std::max(shape.min_int_digits - whole_digits, 0);
  const int fraction_padding = std::max(fraction_digits - count, 0);
  char text[2 * kMost + 8];
  char* o = text;
  if (negative) *o++ = '-';
  o = std::fill_n(o, whole_padding, '0');
  o = std::copy(digits_start, digits_start + whole_digits, o);
  if (fraction_digits > 0) {
    *o++ = '.';
    o = std::fill_n(o, fraction_padding, '0');
    o = std::copy(digits_start + whole_digits, digits_start + count, o);
  }
  out.assign(text, o);
  return true;
}

}  // namespace

std::string Format(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
  const PatternShape shape = parse_pattern(pattern);
  if (std::string fast; format_in_place(value, shape, fast)) return fast;
  std::string scaled = rounded_scaled_digits(std::fabs(value), shape.decimals);
  const bool negative = value < 0 && !scaled.empty();

  // Split the scaled digits into whole and fractional parts.
  if (static_cast<int>(scaled.size()) < shape.decimals) {
    scaled.insert(0, shape.decimals - scaled.size(), '0');
  }
  std::string whole = scaled.substr(0, scaled.size() - shape.decimals);
  const std::string fraction = scaled.substr(scaled.size() - shape.decimals);
  if (static_cast<int>(whole.size()) < shape.min_int_digits) {
    whole.insert(0, shape.min_int_digits - whole.size(), '0');
  }

  std::string out;
  if (negative) out.push_back('-');
  out += whole;
  if (shape.decimals > 0) {
    out.push_back('.');
    out += fraction;
  }
  return out;
}

std::string whole_number_bare(double value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
  const double whole = std::trunc(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", whole == 0.0 ? 0.0 : whole);
  return buf;
}

std::string whole_number_text(double value) {
  std::string bare = whole_number_bare(value);
  if (!bare.empty() && bare[0] == '-') return bare;
  return " " + bare;
}

std::string shortest_number_text(float value) { return shortest(value); }
std::string shortest_number_text(double value) { return shortest(value); }

std::string general_single_text(float value) {
  if (!std::isfinite(value)) return shortest(value);
  char buf[40];
  // Seven significant digits of the single, trailing zeros dropped.
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string text = buf;
  if (text == "-0") text = "0";
  // "0.5" -> ".5", "-0.5" -> "-.5".
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t digits_at = negative ? 1 : 0;
  if (text.size() > digits_at + 1 && text[digits_at] == '0' && text[digits_at + 1] == '.') {
    text.erase(digits_at, 1);
  }
  return negative ? text : " " + text;
}

}  // namespace kov
