/*
 * Builds the report text line by line in a ReportLines. section_lines prints the code and the
 * sizes by shape; then come the materials, the typed forces, and the steel areas and stirrups
 * taken from ColumnValues. detailing_lines picks the rule row by seismic grade and the axial-load
 * ratio. Sizes are printed as the typed text, and forces as the leading numbers of their boxes,
 * not as the values the calculation adjusted.
 */
#include "column/column_report.h"

#include <array>

#include "design/concrete_strength.h"
#include "design/report_lines.h"
#include "platform/number_format.h"

namespace kov::column {
namespace {

using Lines = design::ReportLines;

// Detailing rules of one seismic grade.  Empty texts are not printed.
struct Detailing {
  const char* heading;
  const char* limit;          // continues the N/fcAc line
  const char* minimum_ratio;
  std::array<const char*, 3> stirrups;  // n < 0.4, 0.4 <= n < 0.6, n >= 0.6
  // This is the only line printed when the ratio is not positive, that is, for tension or zero
  // axial force.
  const char* tension;
};

// Grade two prints the frame-column limit of 0.8 that the code (and the
// information pages) give, not 0.7.
constexpr std::array<Detailing, 5> kDetailing = {{
    {"    非抗震设计构造要求", "", "  纵向钢筋最小配筋率=0.4%,且配筋率不宜>5%,", {"", "", ""},
     "    偏心受拉柱非抗震设计构造要求请查有关规范"},
    {"    一级抗震设计构造要求", ",轴压比限值为0.7(框支柱0.6)",
     "  纵向钢筋最小配筋率=0.8%(角柱1.0%),且配筋率不宜>4%",
     {"  柱端加密区箍筋最小体积配箍率=0.8%", "  柱端加密区箍筋最小体积配箍率=1.2%(螺旋箍1.0%)",
      "  柱端加密区箍筋最小体积配箍率=1.6%(螺旋箍1.2%)"},
     "    偏心受拉柱一级抗震设计构造要求请查有关部门规范"},
    {"    二级抗震设计构造要求", ",轴压比限值为0.8(框支柱0.7)",
     "  纵向钢筋最小配筋率=0.7%(角柱0.9%),且配筋率不宜>4%",
     {"  柱端加密区箍筋最小体积配箍率=0.6-0.8%(螺旋箍0.6%)",
      "  柱端加密区箍筋最小体积配箍率=0.8-1.2%(螺旋箍0.8-1.0%)",
      "  柱端加密区箍筋最小体积配箍率=1.2-1.6%(螺旋箍1.0-1.2%)"},
     "    偏心受拉柱二级抗震设计构造要求请查有关部门规范"},
    {"    三级抗震设计构造要求", ",轴压比限值为0.9(框支柱0.8)",
     "  纵向钢筋最小配筋率=0.6%(角柱0.8%),且配筋率不宜>4%",
     {"  柱端加密区箍筋最小体积配箍率=0.4-0.6%(螺旋箍0.4%)",
      "  柱端加密区箍筋最小体积配箍率=0.6-0.8%(螺旋箍0.6%)",
      "  柱端加密区箍筋最小体积配箍率=0.8-1.2%(螺旋箍0.8%)"},
     "    偏心受拉柱三级抗震设计构造要求请查有关部门规范"},
    {"    四级抗震设计构造要求", ",轴压比限值为0.9(框支柱0.8)",
     "  纵向钢筋最小配筋率=0.5%(角柱0.7%),且配筋率不宜>4%", {"", "", ""},
     "    偏心受拉柱四级抗震设计构造要求请查有关部门规范"},
}};

// Round shapes return after one line, while the flanged shapes break out of the switch to add the
// flange line, so a rectangle never prints bf*hf.
void section_lines(Lines& out, const ColumnInput& in, const std::string& code) {
  const std::string head = "  柱编号： " + code;
  const std::string sizes = in.b[kWeb] + "*" + in.h[kWeb] + " mm";
  switch (in.shape) {
    case ColumnShape::Rectangle:
      out.line(head + "(矩形）, b*h=" + sizes);
      return;
    case ColumnShape::Circle:
      out.line(head + "(圆形）, D=" + in.b[kWeb] + " mm");
      return;
    case ColumnShape::Ring:
      // For the ring, h[kWeb] carries the inner diameter d2.
      out.line(head + "(环形）, d1=" + in.b[kWeb] + "mm, d2=" + in.h[kWeb] + " mm");
      return;
    case ColumnShape::ISection:
      out.line(head + "(工字形）, b*h=" + sizes);
      break;
    case ColumnShape::TSection:
      out.line(head + "(T形）, b*h=" + sizes);
      break;
    case ColumnShape::LSection:
      out.line(head + "(L形）, b*h=" + sizes);
      break;
  }
  out.line("  翼缘 bf*hf=" + in.b[kFlange] + "*" + in.h[kFlange] + "mm");
}

void detailing_lines(Lines& out, const ColumnInput& in, double n) {
  // seismic_grade indexes the five rows directly, so it must be a valid list position (0
  // non-seismic, 1 to 4 the grades).
  const Detailing& d = kDetailing[static_cast<std::size_t>(in.seismic_grade)];
  // Written as !(n > 0), so a NaN ratio takes the tension line, just as zero or tension does.
  if (!(n > 0)) {
    out.line(d.tension);
    return;
  }
  out.line(d.heading);
  out.line("  N/fcAc=" + Format(n, "0.00") + d.limit);
  out.line(d.minimum_ratio);
  out.line("  配筋率超过3%时箍筋直径不宜<8mm,并焊成封闭式");
  // Example: n = 0.5 picks the middle stirrup row; the grades whose rows are empty print nothing
  // here.
  const char* stirrups = n < 0.4 ? d.stirrups[0] : n < 0.6 ? d.stirrups[1] : d.stirrups[2];
  if (*stirrups != '\0') out.line(stirrups);
}

}  // namespace

std::string member_code(const std::string& code) {
  // An empty code also has no non-blank character, so it falls here too.
  if (code.find_first_not_of(' ') == std::string::npos) return "Zx";
  return code;
}

double axial_load_ratio(const ColumnInput& in, double Colum_Ac) {
  const float fc = Concrete_Strength(grade_number(in)).fc;
  // N is typed tension-positive, so the minus makes compression positive. Example: N = -2000 kN,
  // fc 15 and Ac 400000 mm^2 give 2e6 / 6e6 = 0.33.
  return -1000 * box_value(in.N) / (static_cast<double>(fc) * Colum_Ac);
}

std::string Rresult(const ColumnInput& in, const ColumnValues& v) {
  Lines out;
  out.blank();
  section_lines(out, in, member_code(in.code));
  out.line("  材料强度: fc= " + std::string(concrete_text(in)) + ",  fy = " + Format(fy_value(in), "000") +
           "N/mm^2, fyv=  " + Format(fyv_value(in), "000") + "N/mm^2");
  out.blank();
  out.line("  弯矩Mx=" + Format(box_value(in.Mx), "##0.0") + "kN.m, My=" + Format(box_value(in.My), "##0.0") +
           " kN.m, 轴力N=" + Format(box_value(in.N), "##0.0") + "kN");
  out.line("  剪力Vx=" + Format(box_value(in.Vx), "##0.0") + "kN,   Vy=" + Format(box_value(in.Vy), "##0.0") +
           " kN");
  out.blank();
  // Round sections have one total area and one stirrup text, and both are carried in the X fields.
  if (is_round(in.shape)) {
    out.line("  纵筋面积 As=" + whole_number_text(v.Asx1) + "mm^2");
    out.blank();
    out.line("  抗剪箍筋Asv=" + v.Asvx);
  } else {
    out.line("  X向受压纵筋 Asx1=" + whole_number_text(v.Asx1) + "mm^2");
    out.line("  X向受拉纵筋 Asx2=" + whole_number_text(v.Asx2) + "mm^2");
    out.line("  Y向受压纵筋 Asy1=" + whole_number_text(v.Asy1) + "mm^2");
    out.line("  Y向受拉纵筋 Asy2=" + whole_number_text(v.Asy2) + "mm^2");
    out.blank();
    out.line("  X向抗剪箍筋(合计）Asvx=" + v.Asvx);
    out.line("  Y向抗剪箍筋(合计）Asvy=" + v.Asvy);
  }
  out.blank();
  detailing_lines(out, in, axial_load_ratio(in, v.Colum_Ac));
  return out.take();
}

}  // namespace kov::column
