/*
 * Writes a float in the short general form: up to seven significant digits, a leading space or a
 * minus sign, and no zero before the point.
 */
#include "wall/wall_number_text.h"

#include <cstdio>

namespace kov::wall {

std::string short_general_text(float value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string s(buf);
  const bool negative = !s.empty() && s[0] == '-';
  std::string digits = negative ? s.substr(1) : s;
  // For example, 0.5 prints as "0.5", drops its zero and comes back as " .5".
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.erase(0, 1);
  if (digits == "0" || digits == "-0") return " 0";
  return (negative ? "-" : " ") + digits;
}

}  // namespace kov::wall
