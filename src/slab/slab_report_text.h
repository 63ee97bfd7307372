// Small text helpers shared by the slab report builders.
#pragma once

#include <string>
#include <string_view>

#include "platform/number_format.h"

namespace kov::slab::report {

inline constexpr std::string_view kLineEnd = "\r\n";

// Appends one line and its CR LF.
inline void line(std::string& out, std::string_view text = {}) {
  out += text;
  out += kLineEnd;
}

// Integer text: truncated toward zero, a blank before a value that is not
// negative, a minus sign before one that is.
inline std::string integer_text(double value) { return kov::whole_number_text(value); }

inline std::string coefficient_text(double value) { return kov::Format(value, "0.0000"); }
inline std::string amount_text(double value) { return kov::Format(value, "##0.00"); }
inline std::string grade_text(double value) { return kov::Format(value, "00"); }

// The material line: "  fc = C20,  fy =  310 N/mm^2".
inline std::string material_line(double grade, double fy) {
  return "  fc = C" + grade_text(grade) + ",  fy = " + integer_text(fy) + " N/mm^2";
}

// Unit of the design-load line, by the civil-defence choice.
inline std::string_view design_load_unit(int ren_fang) {
  return ren_fang == 0 ? "kN/m*m(无人防组合)" : "kN/m*m(有人防组合)";
}

}  // namespace kov::slab::report
