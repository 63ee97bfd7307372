/*
 * Writes the construction-stage stress check and the service-stage crack-resistance check of a
 * prestressed beam into the report. When neither no-crack grade holds, it passes on to the
 * crack-width calculation. construction_gamma picks a plasticity coefficient from the section's
 * shape. construction_and_cracks reduces that coefficient for a mean tension, derives the limits
 * at tensioning from the strength share k, and words each edge through edge_line. Values go to the
 * caller's ConstructionValues when one is given, otherwise to a local copy. A non-finite
 * intermediate ends the report with NumericFailure before the lines that depend on it are written.
 */
#include "prestress/prestress_construction.h"

#include <cmath>

#include "design/finite.h"
#include "platform/number_format.h"
#include "prestress/prestress_crack_width.h"

namespace kov::prestress {
namespace {

// A flange counts when its outstand is at least 5 mm.
constexpr float kFlangeOutstand = 5;

// Every stress, force and limit in these lines passes through this one-decimal pattern, so a
// stress can print equal to a limit it failed.
std::string n1(double v) { return Format(v, "##0.0"); }

// One line for an edge stress sc (compression positive).  `edge` is
// "受拉边缘" or "受压边缘"; the two edges word two lines differently.
std::string edge_line(const char* edge, bool tension_edge, float sc, double fc_limit, double t_low,
                      double t_high) {
  const std::string head = std::string("  ") + edge;
  // The tests run in order: compression above the limit, then compression within it, then tension
  // against the lower and upper limits. Example: sc = -2.0 with t_low = 1.5 and t_high = 3.0 gives
  // st = 2.0, which misses the first tension test and takes the 1.4γf'tk line.
  if (sc > single(fc_limit)) {
    return head + "压应力δc=" + n1(sc) + "MPa > 1.2f'c =" + n1(fc_limit) + (tension_edge ? "MPa" : "Mpa");
  }
  if (sc >= 0) {
    return head + "压应力δc=" + n1(sc) + (tension_edge ? "MPa ,<= 1.2f'c =" : "MPa <= 1.2f'c =") + n1(fc_limit) +
           "MPa";
  }
  const float st = -sc;
  if (st < single(t_low)) return head + "拉应力δt=" + n1(st) + "MPa <= 0.7γf'tk =" + n1(t_low) + "MPa";
  if (st < single(t_high)) return head + "拉应力δt=" + n1(st) + "MPa <= 1.4γf'tk =" + n1(t_high) + "MPa";
  return head + "拉应力δt=" + n1(st) + "MPa > 1.4γf'tk =" + n1(t_high) + "MPa";
}

}  // namespace

float construction_gamma(float b, float h, float b1, float b2, float hf2) {
  // A b2 outstand under 5 mm returns 1.75 before h or b is used as a divisor.
  if (b2 < kFlangeOutstand) return 1.75f;
  const float thickness = single(static_cast<double>(hf2) / h);  // hf2 / h
  if (b1 < kFlangeOutstand) {
    if (single(static_cast<double>(b2) / b) <= 0.5) return 1.75f;
    return thickness >= 0.2f ? 1.75f : 1.50f;
  }
  // Example: b = 200 and b1 = 400 give top = (200 + 800) / 200 = 5, past 4 and under 8, so hf2/h
  // of at least 0.2 gives 1.50 and a thinner flange gives 1.25.
  const float top = single((b + 2.0 * b1) / b);     // b'f / b
  const float bottom = single((b + 2.0 * b2) / b);  // bf / b
  if (top <= 3) {
    if (bottom <= 2) return 1.75f;
    if (bottom <= 6) return 1.50f;
    return thickness > 0.1f ? 1.50f : 1.75f;
  }
  if (top <= 4) return 1.50f;
  if (top < 8) return thickness >= 0.2f ? 1.50f : 1.25f;
  return thickness > 0.3f ? 1.50f : 1.25f;
}

StageEnd construction_and_cracks(ReportLines& out, const PrestressRecord& r, const SectionValues& s,
                                 const Materials& grade_values, ConstructionValues* values) {
  ConstructionValues local;
  ConstructionValues& v = values ? *values : local;
  // Cleared first, so an early NumericFailure leaves zeros in every field not yet reached.
  v = {};
  const double A0 = s.A0, I0 = s.I0, An = s.An, y0 = s.y0, h = r.h;
  const double ftk = grade_values.ftk;

  // 1. Opening.
  out.line("  ---------施工阶段正截面承载力校核---------");
  out.line("  截面内力: 弯矩Ms=" + n1(r.typed.Ms) + "kN.m, 轴力Ns=" + n1(r.typed.Ns) + " kN");
  out.blank();

  // 2. Edge stresses at tensioning.
  v.sc = single(s.spc - 1000.0 * r.Ns / A0 - 1e6 * r.Ms * y0 / I0);
  v.sc1 = single(s.spc1 - 1000.0 * r.Ns / A0 + 1e6 * r.Ms * (h - y0) / I0);

  // 3.-5. Plasticity coefficient, reduced for a mean tension.
  auto mean_axial = [&](double N) {
    // Forces arrive in kN and are scaled by 1000 to N before being divided by areas in mm^2. Only
    // the post-tensioned form divides Np by An instead of A0.
    return single(r.pretensioned ? (1000.0 * N - s.Np) / A0 : 1000.0 * N / A0 - s.Np / An);
  };
  const float sN = mean_axial(r.Ns);
  float gamma = construction_gamma(r.b, r.h, r.b1, r.b2, r.hf2);
  // Example: gamma 1.75, sN 1.0 and ftk 2.0 give 1.75 - 0.75 × 0.5 = 1.375. An sN at or above ftk
  // takes gamma to 1 or below, hence the floor.
  if (sN > 0) gamma = single(gamma - (gamma - 1.0) * sN / ftk);
  if (gamma < 1) gamma = 1;
  v.gamma = gamma;

  // 6.-8. Limits at tensioning and the two edge lines.
  const double k = strength_share_at_tensioning(r.fcu_position);
  const double fc_limit = 1.2 * k * grade_values.fc;
  const double t_low = 0.7 * gamma * k * ftk;
  const double t_high = 1.4 * gamma * k * ftk;
  if (!design::all_finite({v.sc, v.sc1, sN, v.gamma})) return StageEnd::NumericFailure;
  out.line(edge_line("受拉边缘", true, v.sc, fc_limit, t_low, t_high));
  out.line(edge_line("受压边缘", false, v.sc1, fc_limit, t_low, t_high));

  // 9. Service stage.
  out.blank();
  out.line("  ---------正常使用阶段正截面抗裂验算---------");
  out.line("  短期组合: 弯矩Ms=" + n1(r.typed.Mk) + "kN.m, 轴力Ns=" + n1(r.typed.Nk) + " kN");
  out.line("  长期组合: 弯矩Mι=" + n1(r.typed.Ml) + "kN.m, 轴力Nι=" + n1(r.typed.Nl) + " kN");
  out.blank();

  // 10.-11. Service stresses and gamma_s.
  v.ssc = single(1000.0 * r.Nk / A0 + 1e6 * r.Mk * y0 / I0 - s.spc);
  v.slc = single(1000.0 * r.Nl / A0 + 1e6 * r.Ml * y0 / I0 - s.spc);
  const float sNk = mean_axial(r.Nk);
  float gamma_s = 1.75f;
  if (sNk > 0) gamma_s = single(1.75 - 0.75 * sNk / ftk);
  if (gamma_s < 1) gamma_s = 1;
  v.gamma_s = gamma_s;
  if (!design::all_finite({v.ssc, v.slc, sNk, v.gamma_s})) return StageEnd::NumericFailure;

  // 12. Crack-resistance grade.
  const double general_limit = 0.5 * gamma_s * ftk;
  // Strict needs both stresses at or below zero. General relaxes only the short-term stress, to
  // under 0.5γs·ftk. Anything else goes to the crack-width report.
  if (v.ssc <= 0 && v.slc <= 0) {
    v.grade = CrackGrade::Strict;
    out.line("  短期组合δsc=" + n1(v.ssc) + "MPa < 0,长期组合διc=" + n1(v.slc) + "MPa < 0");
    out.line("  满足严格要求不出现裂缝！ ");
  } else if (v.ssc < single(general_limit) && v.slc <= 0) {
    v.grade = CrackGrade::General;
    out.line("  短期组合δsc=" + n1(v.ssc) + "MPa < 0.5γf'tk =" + n1(general_limit) + "MPa,长期组合διc=" +
             n1(v.slc) + "MPa < 0");
    out.line("  满足一般要求不出现裂缝！ ");
  } else {
    v.grade = CrackGrade::CrackWidth;
    out.line("  短期组合δsc=" + n1(v.ssc) + "MPa ,长期组合διc=" + n1(v.slc) + "MPa");
    out.line("  须进行裂缝宽度计算！ ");
    // crack_width appends its own lines; a failure there returns at once, without the closing
    // blank lines.
    const StageEnd end = crack_width(out, r, s, grade_values);
    if (end != StageEnd::Done) return end;
  }

  // 13. Closing.
  out.blank();
  out.blank();
  return StageEnd::Done;
}

}  // namespace kov::prestress
