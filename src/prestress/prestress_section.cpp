/*
 * Computes the transformed and net section and the losses and effective prestress of one check, in
 * stages that each feed the next. The stages run from areas, centroids and second moments through
 * first-stage prestress, precompression, shrinkage and creep, and total losses, to effective
 * prestress and edge stresses. The pretensioned flag picks the transformed section as reference,
 * otherwise the net one. A non-positive area or second moment, or any non-finite result, gives no
 * values.
 */
#include "prestress/prestress_section.h"

#include <algorithm>

#include "design/finite.h"

namespace kov::prestress {
namespace {

// Second moment about the height yc: web, flanges, plain steel, and the
// prestressing steel when `with_tendons`; less the ducts (mm^4).
double second_moment(const PrestressRecord& r, double yc, bool with_tendons) {
  const double b = r.b, h = r.h, b1 = r.b1, hf1 = r.hf1, b2 = r.b2, hf2 = r.hf2;
  const double aE = r.alpha_E;
  auto sq = [](double x) { return x * x; };
  // Heights are measured from the tension edge, so the compression flange sits at h - hf1/2 and
  // the tension flange at hf2/2. Plain steel adds (aE - 1) times its area because its concrete is
  // already counted, and the ducts are taken out as holes.
  double I = b * h * sq(h / 2 - yc) + b * h * h * h / 12 + 2 * b1 * hf1 * sq(h - hf1 / 2 - yc) +
             2 * b1 * hf1 * hf1 * hf1 / 12 + 2 * b2 * hf2 * sq(yc - hf2 / 2) + 2 * b2 * hf2 * hf2 * hf2 / 12 +
             (aE - 1) * (r.As1 * sq(h - yc - r.as1) + r.As * sq(yc - r.as)) - r.A1 * sq(h - r.ap1 - yc) -
             r.A * sq(yc - r.ap);
  if (with_tendons) I += aE * (r.Ap1 * sq(h - yc - r.ap1) + r.Ap * sq(yc - r.ap));
  return I;
}

float clamp_precompression(double s, float fcu1) {
  float v = single(s);
  if (v < 0) v = 0;
  // The precompression is held between 0 and half of f'cu; with f'cu = 25.5 it cannot exceed
  // 12.75.
  if (v > single(0.5 * fcu1)) v = single(0.5 * fcu1);
  return v;
}

}  // namespace

std::optional<SectionValues> section_and_losses(const PrestressRecord& r) {
  SectionValues s;
  const double b = r.b, h = r.h, b1 = r.b1, hf1 = r.hf1, b2 = r.b2, hf2 = r.hf2;
  const double aE = r.alpha_E;

  // 1. Transformed section.
  s.A0 = single(2 * b1 * hf1 + b * h + 2 * b2 * hf2 + (aE - 1) * (static_cast<double>(r.As) + r.As1) +
                aE * (static_cast<double>(r.Ap) + r.Ap1) - r.A - r.A1);
  const double tendon_moment = (h - r.ap1) * r.Ap1 + static_cast<double>(r.ap) * r.Ap;
  const float S0 = single(2 * b1 * hf1 * (h - hf1 / 2) + b * h * h / 2 + 2 * b2 * hf2 * hf2 / 2 +
                          (aE - 1) * ((h - r.as1) * r.As1 + static_cast<double>(r.as) * r.As) + aE * tendon_moment -
                          static_cast<double>(r.ap) * r.A - (h - r.ap1) * r.A1);
  // 2. Net section.
  s.An = single(s.A0 - aE * (static_cast<double>(r.Ap) + r.Ap1));
  const float Sn = single(S0 - aE * tendon_moment);
  // Checked before dividing by A0 and An; the negated test also catches NaN.
  if (!(s.A0 > 0) || !(s.An > 0)) return std::nullopt;
  s.y0 = single(S0 / static_cast<double>(s.A0));
  s.yn = single(Sn / static_cast<double>(s.An));
  s.I0 = single(second_moment(r, s.y0, true));
  s.In = single(second_moment(r, s.yn, false));
  if (!(s.I0 > 0) || !(s.In > 0)) return std::nullopt;

  // 3. Steel distances from the reference centroid.
  const bool pre = r.pretensioned;
  s.y = pre ? s.y0 : s.yn;
  s.yp = single(static_cast<double>(s.y) - r.ap);
  s.yp1 = single(h - s.y - r.ap1);
  s.ys = single(static_cast<double>(s.y) - r.as);
  s.ys1 = single(h - s.y - r.as1);

  // 4. First stage (losses 1 to 3).
  s.spoI = single(static_cast<double>(r.sigma_con) - r.sl[0] - r.sl[1] - r.sl[2]);
  s.spoI1 = single(static_cast<double>(r.sigma_con1) - r.sl1[0] - r.sl1[1] - r.sl1[2]);
  s.NpI = single(static_cast<double>(r.Ap) * s.spoI + static_cast<double>(r.Ap1) * s.spoI1);
  // Tension-zone tendons lie below the centroid and give a positive moment; compression-zone ones
  // lie above it and give a negative one.
  s.MpI = single(static_cast<double>(r.Ap) * s.spoI * s.yp - static_cast<double>(r.Ap1) * s.spoI1 * s.yp1);

  // 5. Precompression at the steel levels.
  const double Ac = pre ? s.A0 : s.An;
  const double Ic = pre ? s.I0 : s.In;
  const double mean = s.NpI / Ac;
  // Compression is positive: N/A plus M*y/I at each level, and yp1 and ys1 are distances above the
  // centroid, hence the minus signs.
  s.spc_s = clamp_precompression(mean + s.MpI * static_cast<double>(s.ys) / Ic, r.fcu1);
  s.spc_p = clamp_precompression(mean + s.MpI * static_cast<double>(s.yp) / Ic, r.fcu1);
  s.spc1_p = clamp_precompression(mean - s.MpI * static_cast<double>(s.yp1) / Ic, r.fcu1);
  s.spc1_s = clamp_precompression(mean - s.MpI * static_cast<double>(s.ys1) / Ic, r.fcu1);

  // 6. Shrinkage and creep.
  const double k = pre ? 45 : 25;
  const double Aref = pre ? s.A0 : s.An;
  const double tension_ratio = 1 + 15 * (static_cast<double>(r.As) + r.Ap) / Aref;
  const double compression_ratio = 1 + 15 * (static_cast<double>(r.Ap1) + r.As1) / Aref;
  // A creep loss with k=25, spc=10, f'cu=25.5 and ratio 1.2 is (86.3 + 25) / 1.2 = 92.7.
  auto creep = [&](float spc, double ratio) { return single((220 * spc / r.fcu1 + k) / ratio); };
  s.sl5 = creep(s.spc_p, tension_ratio);
  s.sl5_s = creep(s.spc_s, tension_ratio);
  s.sl51 = creep(s.spc1_p, compression_ratio);
  s.sl51_s = creep(s.spc1_s, compression_ratio);

  // 7. Totals, with the least total loss of the method.
  const float least = pre ? 100.0f : 80.0f;
  // Post-tensioned losses of 50, 50, 0, 50 and 30 total 180; a total below 80 would be raised to
  // 80.
  s.sl = std::max(single(static_cast<double>(r.sl[0]) + r.sl[1] + r.sl[2] + r.sl[3] + s.sl5), least);
  s.sl1 = std::max(single(static_cast<double>(r.sl1[0]) + r.sl1[1] + r.sl1[2] + r.sl1[3] + s.sl51), least);

  // 8. Effective prestress.
  s.spe = single(static_cast<double>(r.sigma_con) - s.sl);
  s.spe1 = single(static_cast<double>(r.sigma_con1) - s.sl1);
  // Plain steel carries its level's shrinkage and creep loss as a compressive force that reduces
  // Np and changes Mp.
  s.Np = single(static_cast<double>(r.Ap) * s.spe + static_cast<double>(r.Ap1) * s.spe1 -
                static_cast<double>(r.As) * s.sl5_s - static_cast<double>(r.As1) * s.sl51_s);
  s.Mp = single(static_cast<double>(r.Ap) * s.spe * s.yp - static_cast<double>(r.Ap1) * s.spe1 * s.yp1 -
                static_cast<double>(r.As) * s.sl5_s * s.ys + static_cast<double>(r.As1) * s.sl51_s * s.ys1);

  // 9. Tendon stresses at zero concrete stress.
  if (pre) {
    s.sp0 = s.spe;
    s.sp01 = s.spe1;
  } else {
    // For post-tensioning, the stress at zero concrete stress adds back aE times the net-section
    // concrete stress at the tendon level.
    const double mean_n = s.Np / static_cast<double>(s.An);
    s.sp0 = single(s.spe + aE * (mean_n + s.Mp * static_cast<double>(s.yp) / s.In));
    s.sp01 = single(s.spe1 + aE * (mean_n - s.Mp * static_cast<double>(s.yp1) / s.In));
  }

  // 10. Edge stresses from the effective prestress.
  const double Ae = pre ? s.A0 : s.An;
  const double Ie = pre ? s.I0 : s.In;
  const double ye = s.y;
  s.spc = single(s.Np / Ae + s.Mp * ye / Ie);
  // spc is the tension-edge stress and spc1 the compression-edge one, at distances y and h - y
  // from the reference centroid.
  s.spc1 = single(s.Np / Ae - s.Mp * (h - ye) / Ie);

  if (!design::all_finite({s.A0, s.y0, s.I0, s.An, s.yn, s.In, s.yp, s.yp1, s.ys, s.ys1, s.NpI, s.MpI,
                           s.spc_s, s.spc_p, s.spc1_p, s.spc1_s, s.sl5, s.sl5_s, s.sl51, s.sl51_s, s.sl,
                           s.sl1, s.spe, s.spe1, s.Np, s.Mp, s.sp0, s.sp01, s.spc, s.spc1})) {
    return std::nullopt;
  }
  return s;
}

}  // namespace kov::prestress
