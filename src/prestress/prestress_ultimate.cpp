/*
 * Checks the ultimate bending strength of the prestressed section and then hands over to the shear
 * and torsion check. The actions are first reduced by the seismic factors, and a compression
 * moment is magnified. Under a civil-defence combination the strengths in `m` are raised in place,
 * and shear_torsion later reads those raised values. The code takes the limiting compression depth
 * from the steel, then picks tension, pure bending or a compression case from the sign and size of
 * N. Each case builds a Zone and finds the depth that balances the forces, by bisection where
 * needed, giving a Resistance. verdict compares its Mu with M.
 */
#include "prestress/prestress_ultimate.h"

#include <algorithm>
#include <cmath>

#include "design/capped_bisection.h"
#include "design/civil_defence.h"
#include "design/finite.h"
#include "platform/number_format.h"
#include "prestress/prestress_shear_torsion.h"

namespace kov::prestress {
namespace {

constexpr double kEpsCu = 0.0033;                // ultimate concrete strain
constexpr float kPlainSteelLimit = 210;          // steel up to 210 N/mm^2 is raised by 1.5
// Bracket width in mm handed to every capped_bisection through search_limits().
constexpr double kBracket = 0.1;                 // the depth searches stop at 0.1 mm

// Passed as the rounding of each bisection trial depth, so trials sit on float values.
double snap_single(double x) { return static_cast<double>(single(x)); }

// Section, steel and strengths the resistance is computed from.
struct Zone {
  double b, b1, hf1, h, y;
  double as, as1, ap, ap1;
  double As, As1, Ap, Ap1;
  double fcm, fy, fpy, fpy1, sp0, sp01;
  double N;  // working axial force (kN)

  // The compressed concrete is a T: width b + 2 b1 down to hf1, then the web b. Example: b = 200,
  // b1 = 100, hf1 = 100, x = 150 gives 400 * 100 + 50 * 200 = 50000 mm^2.
  float Ac(double x) const {
    const double w = b + 2 * b1;
    return single(x <= hf1 ? w * x : w * hf1 + (x - hf1) * b);
  }
  // Moment of the concrete force about the centroid (N*mm).
  float Mc(double x) const {
    const double w = b + 2 * b1;
    if (x <= hf1) return single(fcm * w * x * (h - y - x / 2));
    return single(fcm * (x - hf1) * b * (h - y - (x + hf1) / 2) + fcm * w * hf1 * (h - y - hf1 / 2));
  }
  // A tendon stress from its strain formula, held within s0 - f'py .. fpy.
  float limited(double stress, double s0) const {
    // The upper bound is fpy and the lower bound is s0 - fpy1. A sp0 tendon therefore also takes
    // its lower bound from fpy1.
    float v = single(stress);
    if (v > fpy) v = single(fpy);
    if (single(s0 - fpy1) > v) v = single(s0 - fpy1);
    return v;
  }
  float sp1(double x) const { return limited(kEpsCu * kEs * (0.8 * ap1 / x - 1) + sp01, sp01); }
  // Tension less compression steel, less the axial force, with A's at fy.
  float F(double sp1_x) const { return single(Ap * fpy + As * fy + Ap1 * sp1_x - As1 * fy - 1000 * N); }
  // Moments about y of concrete and all four steels, converted from N*mm to kN*m.
  float Mu(double x, double As1_used, double sp1_x) const {
    return single((Mc(x) + (h - y - as1) * As1_used * fy - (h - y - ap1) * Ap1 * sp1_x + (y - as) * As * fy +
                   (y - ap) * Ap * fpy) /
                  1e6);
  }
};

struct Resistance {
  float x = 0;
  float Mu = 0;
  bool increased = false;  // A's taken as increased to As1_req (x = x_max)
  float As1_req = 0;
};

design::BisectionLimits search_limits() { return {design::kMaxSearchPasses, kBracket}; }

// The large-eccentric procedure from the trial at x = 2 a's on.
Resistance shallow_or_search(const Zone& z, float x_max) {
  Resistance res;
  const float x2 = single(2 * z.as1);
  float sp1 = z.sp1(x2);
  float F = z.F(sp1);
  // Concrete at 2 a's already balances, so the depth is set to 2 a's and the concrete force is
  // taken at the A's level as As1 fy + F. A'p is then put at its limit: sp01 - fpy1 when it lies
  // inside that depth, fpy when it lies below, and left at its strain value when level.
  if (single(z.fcm * z.Ac(x2)) >= F) {
    // Depth at most 2 a's: the concrete force acts at the level of A's.
    if (x2 > z.ap1) {
      sp1 = single(z.sp01 - z.fpy1);
    } else if (x2 < z.ap1) {
      sp1 = single(z.fpy);
    }
    F = z.F(sp1);
    res.x = x2;
    res.Mu = single(((z.h - z.y - z.as1) * (z.As1 * z.fy + F) - (z.h - z.y - z.ap1) * z.Ap1 * sp1 +
                     (z.y - z.as) * z.As * z.fy + (z.y - z.ap) * z.Ap * z.fpy) /
                    1e6);
    return res;
  }
  float last_sp1 = sp1;
  // Lower shrinks the depth when the concrete force covers F; Raise deepens it. last_sp1 carries
  // the A'p stress of the last trial out of the predicate into Mu.
  const auto found = design::capped_bisection(
      x2, x_max,
      [&](double x) {
        last_sp1 = z.sp1(x);
        return single(z.fcm * z.Ac(x)) >= z.F(last_sp1) ? design::Step::Lower : design::Step::Raise;
      },
      search_limits(), snap_single);
  res.x = single(found.x);
  res.Mu = z.Mu(res.x, z.As1, last_sp1);
  return res;
}

// The large-eccentric procedure (tension, bending): A's may be increased.
Resistance large_eccentric(const Zone& z, float x_max) {
  const float sp1 = z.sp1(x_max);
  // A's area that balances the forces with the depth at x_max. When this exceeds the typed A's,
  // the depth is fixed at x_max and Mu uses this area.
  const float req = single((z.Ap * z.fpy + z.As * z.fy + z.Ap1 * sp1 - 1000 * z.N - z.fcm * z.Ac(x_max)) / z.fy);
  if (req > z.As1) {
    Resistance res;
    res.x = x_max;
    res.Mu = z.Mu(x_max, req, sp1);
    res.increased = true;
    res.As1_req = req;
    return res;
  }
  Resistance res = shallow_or_search(z, x_max);
  res.As1_req = req;
  return res;
}

// Force residual at depth x with As at fy and Ap at fpy (N).
double residual(const Zone& z, double x) {
  return z.Ap * z.fpy + z.As * z.fy + z.Ap1 * static_cast<double>(z.sp1(x)) - z.As1 * z.fy - 1000 * z.N -
         z.fcm * static_cast<double>(z.Ac(x));
}

// Small-eccentric compression: depth between x_b0 and h with the steel
// stresses of that depth.
Resistance small_eccentric(const Zone& z, float x_b0) {
  // ss is the As stress from the same strain formula, held within -fy .. fy; sp uses the
  // tension-side tendon level h - ap against sp0.
  float sp = 0, ss = 0, sp1 = 0;
  auto stresses = [&](double x) {
    sp = z.limited(kEpsCu * kEs * (0.8 * (z.h - z.ap) / x - 1) + z.sp0, z.sp0);
    ss = std::clamp(single(kEpsCu * kEs * (0.8 * (z.h - z.as) / x - 1)), single(-z.fy), single(z.fy));
    sp1 = z.sp1(x);
  };
  const auto found = design::capped_bisection(
      x_b0, z.h,
      [&](double x) {
        stresses(x);
        const float F = single(z.As * ss + z.Ap * sp - z.As1 * z.fy + z.Ap1 * sp1 - 1000 * z.N);
        return single(z.fcm * z.Ac(x)) >= F ? design::Step::Lower : design::Step::Raise;
      },
      search_limits(), snap_single);
  Resistance res;
  res.x = single(found.x);
  res.Mu = single((z.Mc(res.x) + (z.h - z.y - z.as1) * z.As1 * z.fy - (z.h - z.y - z.ap1) * z.Ap1 * sp1 +
                   z.As * ss * (z.y - z.as) + (z.y - z.ap) * z.Ap * sp) /
                  1e6);
  return res;
}

std::string depth_line(float x, float h0) {
  return "  受压区高度x=" + whole_number_text(x) + "mm,x/h0=" + Format(static_cast<double>(x) / h0, "0.00");
}

constexpr const char* kNotEnough = "  不满足要求,须调整截面或钢筋面积，请调整后再试算！";

// An increased A's that still fails prints no depth or area line.
void verdict(ReportLines& out, const Resistance& res, float M, float h0) {
  const bool pass = res.Mu >= M;
  const std::string head = "  极限承载力Mu=" + Format(res.Mu, "##0");
  const std::string tail = Format(M, "##0") + "kN*m";
  if (res.increased) {
    if (pass) {
      out.line(head + "kN*m>= M=" + tail);
      out.line(depth_line(res.x, h0));
      out.line("  为了满足x <=ξbho要求,受压钢筋面积加大为" + Format(res.As1_req, "##0") + "mm^2");
    } else {
      out.line(head + "kN*m < M=" + tail);
      out.line(kNotEnough);
    }
    return;
  }
  out.line(head + (pass ? "kN*m>= M=" : "kN*m < M=") + tail);
  out.line(depth_line(res.x, h0));
  if (!pass) out.line(kNotEnough);
}

std::string eccentricity_line(double e, const char* kind) {
  return "  M/N=" + Format(e, "##0.0") + "mm, " + kind;
}

// Small-eccentric tension: the total steel and the moments about each layer.
void small_eccentric_tension(ReportLines& out, const Zone& z, float e0) {
  const double N = z.N, h = z.h, y = z.y;
  out.line(eccentricity_line(e0, "小偏心受拉构件："));
  const float Nu = single(((z.Ap1 + z.Ap) * z.fpy + (z.As + z.As1) * z.fy) / 1000);
  if (Nu > z.N) {
    out.line("  fy*(As+A's)+fpy*(Ap+A'p)=" + Format(Nu, "##0") + "kN > N=" + Format(N, "##0") + "kN");
  } else {
    out.line("  fy*(As+A's)+fpy*(Ap+A'p)=" + Format(Nu, "##0") + "kN <= N=" + Format(N, "##0") + "kN");
    out.line("  须加大总的钢筋面积，请调整后再试算！");
  }
  out.blank();
  const float Mu1 = single((z.fy * z.As * (h - z.as - z.as1) + z.fpy * z.Ap * (h - z.as1 - z.ap) +
                            z.fpy * z.Ap1 * (z.ap1 - z.as1)) /
                           1e6);
  // N acts e0 from y, so its arm to A's is h - y + e0 - a's.
  const double Ne1 = N * (h - y + e0 - z.as1) / 1000;
  const std::string line1 = "  fy*As(h-as-a's)+fpy*Ap*(h-a's-ap)=" + Format(Mu1, "##0");
  if (single(Ne1) <= Mu1) {
    out.line(line1 + "kN*m >= Ne'=" + Format(Ne1, "##0") + "kN*m");
  } else {
    out.line(line1 + "kN*m < Ne'=" + Format(Ne1, "##0") + "kN*m");
    out.line("  须加大受拉区钢筋面积，请调整后再试算！");
  }
  out.blank();
  const float Mu2 = single((z.fpy * z.Ap1 * (h - z.as - z.ap1) + z.fy * z.As1 * (h - z.as - z.as1) +
                            z.fpy * z.Ap * (z.ap - z.as)) /
                           1e6);
  const double Ne = N * (y - e0 - z.as) / 1000;
  const std::string line2 = "  fy*A's(h-as-a's)+fpy*A'p*(h-as-a'p)=" + Format(Mu2, "##0");
  if (single(Ne) <= Mu2) {
    out.line(line2 + "kN*m >= Ne'=" + Format(Ne, "##0") + "kN*m");
  } else {
    out.line(line2 + "kN*m < Ne=" + Format(Ne, "##0") + "kN*m");
    out.line("  须加大受拉较小边钢筋面积，请调整后再试算！");
  }
}

}  // namespace

// V is always reduced by 0.85. M and N share one factor chosen by the sign of N and its ratio n to
// fc b h. Example: N = -800, b = 300, h = 600, fc = 14.3 gives n about 0.31, so 0.8.
SeismicActions seismic_actions(const PrestressRecord& r, float fc) {
  SeismicActions a{r.M, r.N, r.V};
  if (r.seismic_grade > 0) {
    const double b = r.b, h = r.h;
    a.V = single(0.85 * a.V);
    const double n = std::fabs(static_cast<double>(a.N)) * 1000 / (b * fc * h);
    const double factor = a.N >= 0 ? (n > 0.01 ? 0.85 : 0.75) : (n < 0.15 ? 0.75 : 0.8);
    a.M = single(a.M * factor);
    a.N = single(a.N * factor);
  }
  return a;
}

namespace {

// A compression above 10 kN (after the seismic adjustment) is magnified.
bool magnified(float N) { return N < -10; }

}  // namespace

// Empty when h is not positive or the adjusted N is not a compression above 10 kN.
std::optional<double> magnified_slenderness(const PrestressRecord& r) {
  if (!(r.h > 0) || !magnified(seismic_actions(r, r.material.fc).N)) return std::nullopt;
  return static_cast<double>(r.L0) / r.h;
}

StageEnd ultimate_strength(ReportLines& out, const PrestressInput& in, const PrestressRecord& r,
                           const SectionValues& s, Materials& m, UltimateValues* values) {
  UltimateValues local;
  UltimateValues& u = values ? *values : local;
  u = {};
  const double b = r.b, h = r.h, h0 = r.h0;

  // 1. Seismic adjustment of the actions.
  const SeismicActions adjusted = seismic_actions(r, m.fc);
  float M = adjusted.M, N = adjusted.N, V = adjusted.V;

  // 2. Second-order moment of a compression member, never below M itself
  // (the data checks have refused a member past the slenderness limit).
  if (magnified(N)) {
    // Example: h0 = 465, e0 = 100 gives e0 / h0 = 0.215 < 0.3, so ea = 0.12 * 39.5, about 4.7 mm.
    // eta is kept at 1 or more, and M becomes |N| (e0 + ea) eta.
    const double absN = std::fabs(static_cast<double>(N));
    const float e0 = single(M * 1000.0 / absN);
    float ea = 0;
    if (single(e0 / h0) < 0.3) ea = single(0.12 * (0.3 * h0 - e0));
    const float zeta1 = std::min(single(0.5 * m.fc * b * h / (absN * 1000)), 1.0f);
    const float zeta2 = std::min(single(1.15 - 0.01 * r.L0 / h), 1.0f);
    const double slender = r.L0 / h;
    u.eta = single(1 + slender * slender * zeta1 * zeta2 / (1400 * (static_cast<double>(e0) + ea) / h0));
    u.eta = std::max(u.eta, 1.0f);
    M = single(absN * (static_cast<double>(e0) + ea) * u.eta / 1000);
  }

  // 3. Civil-defence combination: raised strengths for the ultimate checks.
  if (r.civil_defence) {
    // `m` is changed in place, so the shear and torsion step below uses the raised fyv and fc.
    m.fy = design::civil_defence_steel(m.fy, kPlainSteelLimit);
    m.fyv = design::civil_defence_steel(m.fyv, kPlainSteelLimit);
    m.fc = design::civil_defence_fcm(m.fc);  // fc takes the same 1.5 as fcm here
    m.fcm = design::civil_defence_fcm(m.fcm);
  }

  // 4. Largest compression depth.
  float x_b = r.h;
  // Relative depth 0.8 / (1 + fy / (0.0033 Es)). Example: fy = 300 gives 0.8 / 1.4545, about 0.55
  // of h - as.
  if (r.typed_As > 0) x_b = single(0.8 / (1 + m.fy / (kEpsCu * kEs)) * (h - r.as));
  if (r.typed_Ap > 0) {
    // A zero denominator leaves x_b as it stands; a negative x_p falls back to 0.8 (h - ap).
    const double k = r.yield_point_steel ? 1.0 : 1.6;
    const double denominator = k + (static_cast<double>(r.fpy) - s.sp0) / (kEpsCu * kEs);
    if (denominator != 0) {
      float x_p = single(0.8 / denominator * (h - r.ap));
      if (x_p < 0) x_p = single(0.8 * (h - r.ap));
      if (x_p < x_b) x_b = x_p;
    }
  }
  u.x_b0 = x_b;
  // Grade 1 caps the depth at 0.25 of h - as and grades 2 and 3 at 0.35. x_b0 keeps the uncapped
  // depth, which the tension and small-eccentric cases use.
  const double seismic_share = r.seismic_grade == 1 ? 0.25 : (r.seismic_grade == 2 || r.seismic_grade == 3) ? 0.35 : 0;
  if (seismic_share > 0 && single(seismic_share * (h - r.as)) < x_b) x_b = single(seismic_share * (h - r.as));
  u.x_b = x_b;
  u.M = M;
  u.N = N;
  u.V = V;
  if (!design::all_finite({M, N, V, u.x_b0, u.x_b})) return StageEnd::NumericFailure;

  // 5. Report opening: the actions as typed.
  out.blank();
  out.line("  ---------正截面极限承载力校核---------");
  out.line(r.civil_defence ? std::string("  有人防作用组合")
                           : "  " + std::string(kSeismicItems[static_cast<std::size_t>(r.seismic_grade)]));
  out.line("  截面内力: 弯矩M=" + Format(box_value(in.Beam_M), "##0.0") + "kN.m, 轴力N=" +
           Format(box_value(in.Beam_N), "##0.0") + " kN");
  out.line("            剪力V=" + Format(box_value(in.Beam_V), "##0.0") + " kN , 扭矩T=" +
           Format(box_value(in.Beam_T), "##0.0") + "kN.m");
  out.blank();

  // 6. Case selection and resistance.
  const Zone z{b,          r.b1,  r.hf1,  h,     s.y,      r.as,   r.as1,  r.ap,  r.ap1, r.As, r.As1,
               r.Ap,       r.Ap1, m.fcm,  m.fy,  r.fpy,    r.fpy1, s.sp0,  s.sp01, N};
  std::optional<Resistance> res;
  // N of at least 5 kN is tension. When the force lies within the steel layers (y - e0 >= a), the
  // small-eccentric tension check writes its own lines and leaves `res` empty, so no verdict
  // follows.
  if (N >= 5) {
    const float e0 = single(M * 1000.0 / N);
    const float a = r.As > 0 ? r.as : r.ap;
    if (single(static_cast<double>(s.y) - e0) >= a) {
      small_eccentric_tension(out, z, e0);
    } else {
      res = large_eccentric(z, u.x_b0);
      out.line(eccentricity_line(e0, "大偏心受拉构件："));
    }
  } else if (0.15 * m.fc * b * h > std::fabs(1000.0 * N)) {
    res = large_eccentric(z, u.x_b);
    if (std::fabs(N) < 5) {
      out.line("     纯弯构件：");
    } else {
      out.line(eccentricity_line(M * 1000.0 / std::fabs(static_cast<double>(N)), "大偏心受压构件："));
    }
  } else {
    const double e = M * 1000.0 / std::fabs(static_cast<double>(N));
    // A residual of 0 or less at x_b0 means the balance lies within x_b0. A positive residual even
    // at h means no depth balances. Otherwise the depth is searched between x_b0 and h.
    if (residual(z, u.x_b0) <= 0) {
      res = shallow_or_search(z, u.x_b0);
      out.line(eccentricity_line(e, "大偏心受压构件："));
    } else if (residual(z, h) > 0) {
      out.line(eccentricity_line(e, "小偏心受压构件："));
      out.line("  受压区高度x > h,无解！请调整截面或钢筋后再试算");
    } else {
      res = small_eccentric(z, u.x_b0);
      out.line(eccentricity_line(e, "小偏心受压构件："));
    }
  }
  if (res) {
    if (!design::all_finite({res->x, res->Mu, res->As1_req})) return StageEnd::NumericFailure;
    u.has_resistance = true;
    u.x = res->x;
    u.Mu = res->Mu;
    u.As1_increased = res->increased;
    u.As1_req = res->As1_req;
    verdict(out, *res, M, r.h0);
  }

  // 13. Closing: shear and torsion with the typed axial force.
  out.blank();
  ShearTorsionSettings settings;
  settings.s = r.s;
  settings.s_text = std::string(kSpacingItems[static_cast<std::size_t>(in.Beam_S)]);
  settings.c = r.c;
  settings.as = r.as;
  settings.seismic_grade = r.seismic_grade;
  // Shear and torsion take the typed N and T with the seismic-reduced V, and the effective
  // prestress force Np as Npo.
  const StageEnd end = shear_torsion(out, r.b, r.h, V, r.T, r.N, s.Np, settings, m);
  if (end != StageEnd::Done) return end;
  out.blank();
  return StageEnd::Done;
}

}  // namespace kov::prestress
