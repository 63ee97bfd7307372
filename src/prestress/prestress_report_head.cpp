/*
 * Writes the head lines of the report. The member line names the shape from the flanges that
 * survived normalisation. Lines for the section properties, the materials, the prestressing steel
 * and the plain steel follow it. Box texts go out as typed, so a printed size may differ from the
 * value the calculation used.
 */
#include "prestress/prestress_report_head.h"

#include "platform/number_format.h"

namespace kov::prestress {
namespace {

std::string str(std::string_view v) { return std::string(v); }

void member_line(ReportLines& out, const PrestressInput& in, const PrestressRecord& r) {
  const std::string code = "  预应力梁编号： " + in.Beam_Code;
  const std::string bh = in.Beam_b + "*" + in.Beam_h;
  // The shape follows the normalised record, so a flange dropped for being under 10 mm gives a
  // rectangle, and its typed sizes are not printed.
  if (r.b1 > 0 && r.b2 > 0) {
    out.line(code + "(工形）, b*h=" + bh + "mm");
    out.line("                 b1*hf1=" + in.Beam_b1 + "*" + in.Beam_Hf1 + "mm" + "b2*hf2=" + in.Beam_b2 + "*" +
             in.Beam_hf2 + "mm");
  } else if (r.b1 > 0) {
    out.line(code + "(T形）, b*h=" + bh + " mm ,b1=" + in.Beam_b1 + "mm, hf1=" + in.Beam_Hf1 + "mm");
  } else if (r.b2 > 0) {
    out.line(code + "(倒T形）, b*h=" + bh + " mm ,b2=" + in.Beam_b2 + "mm, hf2=" + in.Beam_hf2 + "mm");
  } else {
    out.line(code + "(矩形）, b*h=" + bh + " mm");
  }
}

}  // namespace

void report_head(ReportLines& out, const PrestressInput& in, const PrestressRecord& r, const SectionValues& s) {
  member_line(out, in, r);
  // Areas are printed in cm^2 and second moments in cm^4, hence the divisions by 100 and 10000.
  out.line("  换算面积Ao=" + Format(s.A0 / 100.0, "##0") + "cm^2, Io=" + Format(s.I0 / 10000.0, "##0") +
           "cm^4,Yo(距受拉边缘)=" + Format(s.y0, "##0.0") + "mm");
  // The net section is printed only for post-tensioning, where it is the reference section.
  if (!r.pretensioned) {
    out.line("  净截面面积An=" + Format(s.An / 100.0, "##0") + "cm^2, In=" + Format(s.In / 10000.0, "##0") +
             "cm^4,Yn(距受拉边缘)=" + Format(s.yn, "##0.0") + "mm");
  }
  out.line("  材料强度: fc= " + str(kConcreteItems[static_cast<std::size_t>(in.Beam_fc)]) + ",  fy = " +
           Format(r.material.fy, "000") + "MPa, fyv=  " + Format(r.material.fyv, "000") + "MPa");
  if (static_cast<double>(r.Ap) + r.Ap1 > 0) {
    out.line("  预应力钢筋强度：fpy=" + in.Beam_fpy + "MPa,f'py=" + in.Beam_fpy1 + "MPa");
  }
  if (r.typed_Ap > 0) {
    out.line("  受拉区Ap=" + in.Beam_Ap + "mm^2,δcon=" + in.Beam_Qcon + "MPa,δι=" + Format(s.sl, "##0") +
             "MPa,δι5=" + Format(s.sl5, "##0") + "Mpa");
  }
  if (r.typed_Ap1 > 0) {
    out.line("  受压区A'p=" + in.Beam_Ap1 + "mm^2,δ'con=" + in.Beam_Qcon1 + "MPa,δ'ι=" + Format(s.sl1, "##0") +
             "MPa,δ'ι5=" + Format(s.sl51, "##0") + "MPa");
  }
  out.line("  普通钢筋 As=" + in.Beam_As + "mm^2, A's=" + in.Beam_As1 + "mm^2");
}

}  // namespace kov::prestress
