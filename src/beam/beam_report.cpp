/*
 * Builds the beam report line by line in a ReportLines buffer. It writes a header that depends on
 * the shape and a materials line. It then adds the strength block unless only cracks are checked,
 * the crack block unless only strength is checked, and always the detailing and
 * minimum-reinforcement block. Section sizes and ratio texts are printed exactly as typed or
 * stored, while computed numbers go through Format or whole_number_text. Rresult computes only the
 * beam number and the depth used for the printed x/h0 ratio; every other value is read from
 * BeamValues as given.
 */
#include "beam/beam_report.h"

#include "beam/beam_materials.h"
#include "design/report_lines.h"
#include "platform/number_format.h"
#include "platform/number_parse.h"

namespace kov::beam {
namespace {

using Lines = design::ReportLines;

std::string str(std::string_view v) { return std::string(v); }

void header(Lines& out, const BeamInput& in, const std::string& number) {
  const std::string code = "  梁编号： " + number;
  switch (in.shape) {
    case BeamShape::Rectangle:
      out.line(code + "(矩形）, b*h=" + in.b[0] + "*" + in.h[0] + " mm");
      break;
    case BeamShape::Circle:
      out.line(code + "(圆形）, D=" + in.b[0] + " mm");
      break;
    case BeamShape::TSection:
      out.line(code + "(正T形）, b*h=" + in.b[0] + "*" + in.h[0] + " mm");
      out.line("  受压翼缘 bf1*hf1=" + in.b[1] + "*" + in.h[1] + "mm");
      break;
    case BeamShape::ISection:
      out.line(code + "(工字形）, b*h=" + in.b[0] + "*" + in.h[0] + " mm");
      out.line("  受压翼缘 bf1*hf1=" + in.b[1] + "*" + in.h[1] + "mm");
      out.line("  受拉翼缘 bf2*hf2=" + in.b[2] + "*" + in.h[2] + "mm");
      break;
  }
}

void strength_block(Lines& out, const BeamInput& in, const BeamValues& v, double Sec_h0) {
  const std::string s = str(kSpacingItems[in.s_position]);
  out.line("  截面内力: 弯矩M=" + Format(in.M, "##0.0") + "kN.m, 剪力V=" + Format(in.V, "##0.0") +
           " kN, 扭矩T=" + Format(in.T, "##0.0") + "kN.m");
  out.line("  受拉纵筋 As=" + v.As_Text);
  out.line("  受压纵筋As1= " + v.As1_Text + " mm^2");
  const char* ratio = in.shape == BeamShape::Circle ? "mm,x/d0=" : "mm,x/h0=";
  // Divides by Sec_h0 as given: with h 800 and cover 25, h0 is 762.5, so an x of 200 prints as
  // 0.26.
  out.line("  受压区高度x=" + whole_number_text(v.X_Depth) + ratio + Format(v.X_Depth / Sec_h0, "0.00"));
  out.blank();
  const ShearTorsionValues& st = v.shear_torsion;
  // A note text of a single blank means there is no note; any other text prints the note followed
  // by an empty line.
  if (st.Note_Text != " ") {
    out.line("  注意:" + st.Note_Text);
    out.blank();
  }
  // An Av that is not above zero prints the constructional-stirrup line instead of an area.
  if (st.Av > 0) {
    out.line("  抗剪箍筋(合计）Av=" + whole_number_text(st.Av) + "mm^2@" + s);
  } else {
    out.line("  按构造要求配置抗剪箍筋！");
  }
  // Both torsion lines depend on Ast, including the line that prints Avt.
  if (st.Ast > 0) {
    out.line("  抗扭箍筋(单肢）Avt=" + whole_number_text(st.Avt) + "mm^2@" + s);
    out.line("  抗扭纵筋(合计）Ast=" + whole_number_text(st.Ast) + "mm^2");
  }
  const bool flanged = in.shape == BeamShape::TSection || in.shape == BeamShape::ISection;
  if (flanged && st.Avt1 > 0) {
    out.line("  受压翼缘抗扭箍筋Avt1=" + whole_number_text(st.Avt1) + "mm^2@" + s + "mm(单肢）");
    out.line("  受压翼缘抗扭纵筋Ast1=" + whole_number_text(st.Ast1) + "mm^2");
  }
  if (in.shape == BeamShape::ISection && st.Avt2 > 0) {
    out.line("  受拉翼缘抗扭箍筋Avt2=" + whole_number_text(st.Avt2) + "mm^2@" + s + "mm(单肢）");
    out.line("  受拉翼缘抗扭纵筋Ast2=" + whole_number_text(st.Ast2) + "mm^2");
  }
}

void crack_block(Lines& out, const BeamInput& in, const BeamValues& v) {
  out.blank();
  out.line("  弯矩标准值Mk=" + Format(in.Mk, "##0.0") + "kN.m");
  out.line("  受拉纵筋 Ask=" + whole_number_text(v.Ask) + "mm^2");
  out.line("  钢筋直径d=" + str(steel_d_text(in)) + "mm, 钢筋应力 Qs=" + Format(v.Steel_Stress, "000") +
           "N/mm^2");
}

void detailing_title(Lines& out, const BeamInput& in) {
  if (in.civil_defence) {
    out.line("    人防设计构造要求:");
    return;
  }
  // The civil-defence combination returns before this switch, so it takes precedence over the
  // seismic grade. Grades 1 and 2 add a line with their limits on compression-zone depth and steel
  // ratio, and grade 4 or any higher value falls to default.
  switch (in.seismic_grade) {
    case 0:
      out.line("    非抗震设计构造要求:");
      break;
    case 1:
      out.line("    一级抗震设计构造要求:");
      out.line("  受压区高度x应不大于0.25h0,受压钢筋/受拉钢筋不小于0.5");
      break;
    case 2:
      out.line("    二级抗震设计构造要求:");
      out.line("  受压区高度x应不大于0.35h0,受压钢筋/受拉钢筋不小于0.3");
      break;
    case 3:
      out.line("    三级抗震设计构造要求:");
      break;
    default:
      out.line("    四级抗震设计构造要求:");
      break;
  }
}

// Minimum area of a ratio text in percent: Sec_A x rho / 100, fraction dropped.
std::string minimum_area(double Sec_A, const std::string& rho) {
  // Example: Sec_A 400000 with "0.2" gives 400000 x 0.2 / 100 = 800.
  return whole_number_bare(Sec_A * leading_number(rho) / 100);
}

void closing_block(Lines& out, const BeamInput& in, const BeamValues& v) {
  const float fc = concrete_of(in).fc;  // design strength, no civil-defence factor
  const float fyv = fyv_value(in);
  const MinimumRatios& r = v.ratios;
  const ShearTorsionValues& st = v.shear_torsion;
  out.blank();
  detailing_title(out, in);
  out.line("  支座钢筋最小配筋率ρ=" + r.Rho_Min_Sup + "%,Asmin=" + minimum_area(v.Sec_A, r.Rho_Min_Sup) + "mm^2");
  out.line("  跨中钢筋最小配筋率ρ=" + r.Rho_Min_Mid + "%,Asmin=" + minimum_area(v.Sec_A, r.Rho_Min_Mid) + "mm^2");
  // The minimum stirrup ratio is printed in percent as k fc / fyv x 100; for example, k 0.02, fc
  // 15 and fyv 210 give 0.14.
  out.line("  抗剪箍筋最小配筋率ρv=" + r.Rho_V_Coef + "fc/fyv=" +
           Format(fc * leading_number(r.Rho_V_Coef) * 100 / fyv, "0.00") + "%");
  out.line("  抗扭箍筋最小配筋率ρvt=" + st.Rho_Vt + "fc/fyv=" +
           Format(fc * leading_number(st.Rho_Vt) * 100 / fyv, "0.00") + "%");
  out.line("  抗扭纵筋最小配筋率ρst=" + st.Rho_St + "%,Astmin=" + minimum_area(v.Sec_A, st.Rho_St) + "mm^2");
  out.blank();
}

}  // namespace

std::string beam_number(const std::string& code) {
  // An empty or all-blank code finds no non-blank character (npos) and is replaced.
  if (code.find_first_not_of(' ') == std::string::npos) return "Lx";
  return code;
}

BeamReport Rresult(const BeamInput& in, const BeamValues& values) {
  BeamReport report;
  report.Beam_Number = beam_number(in.code);
  // For a circle, the depth is the diameter typed in b[0].
  const double depth = in.shape == BeamShape::Circle ? b_value(in, kWeb) : h_value(in, kWeb);
  // Example: 800 - 25 - 12.5 = 762.5.
  report.Sec_h0 = depth - in.cover - 12.5;

  Lines out;
  out.blank();
  header(out, in, report.Beam_Number);
  out.line("  材料强度: fc= " + str(concrete_text(in)) + ",  fy = " + Format(fy_value(in), "000") +
           "N/mm^2, fyv=  " + Format(fyv_value(in), "000") + "N/mm^2");
  out.blank();
  // Strength runs only this block, CrackWidth only the next one, and StrengthAndCrack runs both.
  if (in.check != BeamCheck::CrackWidth) strength_block(out, in, values, report.Sec_h0);
  if (in.check != BeamCheck::Strength) crack_block(out, in, values);
  closing_block(out, in, values);
  report.Result_Text = out.take();
  return report;
}

}  // namespace kov::beam
