/*
 * Checks a rectangular web for combined shear and torsion and writes the result lines to `out`.
 * The combined stress tau first decides whether the section is reported too small or needs only
 * detailing. Otherwise it derives beta_t, sizes torsion stirrups and longitudinal bars when the
 * torque passes its threshold, then sizes shear stirrups when the shear passes the concrete's
 * share. V and N come in kN and T in kN*m; they are scaled by 1000 and 1e6 to N and N*mm against
 * mm and N/mm^2.
 */
#include "prestress/prestress_shear_torsion.h"

#include <algorithm>
#include <cmath>

#include "design/finite.h"
#include "platform/number_format.h"

namespace kov::prestress {
namespace {

constexpr double kZeta = 1.0;

}  // namespace

StageEnd shear_torsion(ReportLines& out, float b, float h, float V, float T, float N, float Npo,
                       const ShearTorsionSettings& settings, const Materials& m, ShearTorsionValues* values) {
  ShearTorsionValues local;
  // With a null `values` the results go to a local copy, so every step writes `v` the same way.
  ShearTorsionValues& v = values ? *values : local;
  v = {};
  const double fc = m.fc, ft = m.ft, fy = m.fy, fyv = m.fyv, s = settings.s;
  const double bd = b, hd = h;

  // 1. Geometry and combined stress.
  const float bcor = single(bd - 2.0 * settings.c);
  const float hcor = single(hd - 2.0 * settings.c);
  // Example: b = 200, h = 500 gives 40000 * 1300 / 6, about 8.67e6 mm^3.
  v.Wt = single(b <= h ? bd * bd * (3 * hd - bd) / 6 : hd * hd * (3 * bd - hd) / 6);
  v.h0 = std::max(single(hd - settings.as), 1.0f);
  const double h0 = v.h0;
  v.tau = single(1000.0 * V / (bd * h0) + 1e6 * T / v.Wt);
  if (!design::all_finite({v.Wt, v.tau})) return StageEnd::NumericFailure;

  // 2. Upper limit of the section.
  if (v.tau > single(0.25 * fc)) {
    // Only reported: the design carries on with the same section.
    out.line("  V/bho+T/Wt=" + Format(v.tau, "##0.00") + "> 0.25fc =" + Format(0.25 * fc, "##0.00") +
             "  请加大截面！");
  }
  // 3. Detailing only.
  if (v.tau <= single(0.7 * ft)) {
    out.line("  V/bho+T/Wt=" + Format(v.tau, "##0.00") + "<= 0.7ft=" + Format(0.7 * ft, "##0.00"));
    out.line("  按构造要求配置箍筋和抗扭纵筋");
    out.blank();
    return StageEnd::Done;
  }

  // 4. Reduction factor of the concrete's torsion share.
  float bt = 0.5f;
  // Below 1 kN*m bt stays 0.5. Example: V = 100, T = 10, Wt = 8.67e6, b = 200, h0 = 465 gives 1.5
  // / (1 + 1.398), about 0.63.
  if (T >= 1) bt = single(1.5 / (1 + 1.5 * (1000.0 * V) * v.Wt / ((1e6 * T) * bd * h0)));
  v.beta_t = std::clamp(bt, 0.5f, 1.0f);
  const double beta_t = v.beta_t;

  // 5. Torsion.
  if (single(1e6 * T) <= single(0.175 * ft * v.Wt)) {
    out.line("  T<=0.175Wtft,不考虑扭矩的影响！");
  } else {
    // The core is checked only here, because only torsion steel uses bcor and hcor.
    if (!(bcor > 0) || !(hcor > 0)) return StageEnd::NoCore;
    // N is tension-positive in kN, so a compression adds to Npo; the sum is held within 0 .. 0.5
    // fc b h.
    float Np = single(Npo - 1000.0 * N);
    if (Np <= 0) {
      Np = 0;
    } else if (Np > single(0.5 * fc * bd * hd)) {
      Np = single(0.5 * fc * bd * hd);
    }
    v.Ast1 = single(s * (1e6 * T - 0.35 * beta_t * ft * v.Wt - 0.07 * Np * v.Wt / (bd * hd)) /
                    (1.2 * std::sqrt(kZeta) * fyv * bcor * hcor));
    v.Astl = single(2 * fyv * v.Ast1 * (static_cast<double>(bcor) + hcor) / (fy * s));
    if (!design::all_finite({v.Ast1, v.Astl})) return StageEnd::NumericFailure;
    // A non-positive area means the concrete and prestress already carry the torque.
    if (v.Ast1 > 0) {
      out.line("  抗扭箍筋Avt=" + Format(v.Ast1, "##0") + "mm^2@" + settings.s_text);
    } else {
      out.line("  按构造要求配置抗扭箍筋！");
    }
    if (v.Astl > 0) {
      out.line("  抗扭纵筋Ast=" + Format(v.Astl, "##0") + "mm^2");
    } else {
      out.line("  按构造要求配置抗扭纵筋！");
    }
  }

  // 6. Shear carried by the concrete alone.
  if (single(1000.0 * V) <= single(0.035 * fc * bd * h0)) {
    out.line("  V<=0.035fcbh0,按构造配置抗剪箍筋！");
    return StageEnd::Done;
  }

  // 7. Shear stirrups.
  const float P = std::clamp(Npo, 0.0f, single(0.3 * fc * bd * hd));
  float Vp = single(0.05 * P);
  // Nc is compression-positive in N, held within the tension limit below and 0.3 fc b h above.
  float Nc = single(-1000.0 * N);
  if (Nc > single(0.3 * fc * bd * hd)) Nc = single(0.3 * fc * bd * hd);
  const float tension_limit = single(-0.35 * fc * bd * h0);
  if (Nc < tension_limit) Nc = tension_limit;
  const bool seismic = settings.seismic_grade > 0;
  const double concrete = seismic ? 0.056 : 0.07;  // concrete share factor
  const double axial = seismic ? 0.16 : 0.2;       // tension factor
  const double stirrup = seismic ? 1.25 : 1.5;     // stirrup factor
  const double Vc = (1.5 - beta_t) * concrete * fc * bd * h0;
  if (N <= 0) {
    Vp = std::max(Vp, single(concrete * Nc));
    v.Asv = single(s * (1000.0 * V - Vc - Vp) / (stirrup * fyv * h0));
  } else {
    // Under tension Nc is negative, so subtracting axial * Nc raises Asv.
    v.Asv = single(s * (1000.0 * V - Vc - 0.05 * Vp - axial * Nc) / (stirrup * fyv * h0));
  }
  if (!design::all_finite({v.Asv})) return StageEnd::NumericFailure;
  if (v.Asv > 0) {
    out.line("  抗剪箍筋Av=" + Format(v.Asv, "##0") + "mm^2@" + settings.s_text);
  } else {
    out.line("  按构造要求配置抗剪箍筋！");
  }
  return StageEnd::Done;
}

}  // namespace kov::prestress
