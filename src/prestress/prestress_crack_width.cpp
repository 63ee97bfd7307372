/*
 * Computes the equivalent steel stress, the effective reinforcement ratio, psi and the maximum
 * crack width for the short-term combination. It appends two report lines and fills the caller's
 * CrackWidthValues when one is given. The steel stress sums a bending part, run when |Mk| > 5, and
 * an axial part, run when Nk is non-zero. The design crack-width helpers then take the assembled
 * terms. A non-finite result returns NumericFailure before any line is written.
 */
#include "prestress/prestress_crack_width.h"

#include <cmath>

#include "design/crack_width.h"
#include "design/finite.h"
#include "platform/number_format.h"

namespace kov::prestress {

StageEnd crack_width(ReportLines& out, const PrestressRecord& r, const SectionValues& s, const Materials& m,
                     CrackWidthValues* values) {
  CrackWidthValues local;
  CrackWidthValues& v = values ? *values : local;
  v = {};
  // Moments in kN·m become N·mm by 1e6, and forces in kN become N by 1000, in the formulas below.
  const double Mk = r.Mk, Nk = r.Nk, h0 = r.h0;
  const double tension_steel = static_cast<double>(r.As) + r.Ap;
  float Np = s.Np;
  float sss = 0;

  const bool bending = std::fabs(r.Mk) > 5;
  float hf = r.hf1;
  if (bending) {
    // A near-zero Np is set to 1 N so that e0 and e stay finite.
    if (std::fabs(Np) < 1) Np = 1;
    const float e0 = single(std::fabs(static_cast<double>(s.Mp) / Np));
    const float ep = single(static_cast<double>(s.y0) - e0 - r.as);
    const float e = single(1e6 * Mk / Np + ep);
    if (hf > single(0.2 * h0)) hf = single(0.2 * h0);
    const float gf = single(2.0 * r.b1 * hf / (static_cast<double>(r.b) * h0));
    float z = single(0.5 * h0);  // also the limit of the formula at e = 0
    if (e != 0) {
      const double ratio = h0 / e;
      z = single((0.87 - 0.12 * (1 - gf) * ratio * ratio) * h0);
      // Example: g'f = 0 and h0/e = 2 give 0.87 - 0.12 × 4 = 0.39, below 0.5, so z is raised to
      // 0.5 h0.
      if (z < single(0.5 * h0)) z = single(0.5 * h0);
    }
    v.z = z;
    sss = single((1e6 * Mk - (static_cast<double>(z) - ep) * Np) / (tension_steel * z));
  }
  if (std::fabs(r.Nk) > 0) sss = single(sss + (1000 * Nk - Np) / tension_steel);
  if (sss < 1) sss = 1;
  v.sigma_ss = sss;

  // Effective tension area: the whole section for an axially loaded member,
  // otherwise half the web and the tension flange.
  const double web = static_cast<double>(r.b) * r.h;
  const double tension_flange = 2.0 * r.b2 * r.hf2;
  // At exactly |Mk| = 5 the bending part above did not run, yet this test sends the section to the
  // web-and-flange branch.
  if (std::fabs(r.Mk) < 5) {
    v.alpha = 2.7f;
    const double whole = web + 2.0 * r.b1 * r.hf1 + tension_flange;
    v.rho_te = single(design::effective_tension_ratio(tension_steel + r.As1 + r.Ap1, whole));
  } else {
    v.alpha = r.Nk > 5 ? 2.4f : 2.1f;
    v.rho_te = single(design::effective_tension_ratio(tension_steel, 0.5 * web + tension_flange));
  }
  v.psi = single(design::crack_psi(m.ftk, v.rho_te, v.sigma_ss));
  design::CrackWidthTerms terms;
  terms.alpha_cr = v.alpha;
  terms.sigma_s = v.sigma_ss;
  terms.rho_te = v.rho_te;
  terms.ftk = m.ftk;
  terms.Es = kEs;
  terms.c = r.c;
  terms.d = r.d;
  v.Wmax = single(design::max_crack_width(terms));
  if (!design::all_finite({v.sigma_ss, v.z, v.rho_te, v.psi, v.Wmax})) return StageEnd::NumericFailure;

  out.line("  钢筋等效应力δss=" + Format(v.sigma_ss, "##0.0") + "MPa, ρet=" + Format(100.0 * v.rho_te, "##0.00") +
           "%, ψ=" + Format(v.psi, "##0.00"));
  out.line("  最大裂缝宽度Wmax=" + Format(v.Wmax, "##0.00") + "mm");
  return StageEnd::Done;
}

}  // namespace kov::prestress
