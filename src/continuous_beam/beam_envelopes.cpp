/*
 * Builds the beam's force envelopes from the load-case arrays and then, when asked, redistributes
 * the strength envelopes over a released structure. NeiLi_ZuHe sets TF_Work to 1 at every joint
 * while it combines, calling combine_group once per enabled group; combine_group pairs each
 * envelope with its live case and the shared dead case. It then sets TF_Work back to TF_Coef
 * before Global_StiffNess builds the released matrix. If that matrix is not a mechanism,
 * redistribute runs once per strength group, adding the released structure's forces into
 * r.envelopes in place.
 */
#include "continuous_beam/beam_envelopes.h"

#include <cmath>
#include <vector>

#include "continuous_beam/arc_element.h"
#include "continuous_beam/arc_section_forces.h"
#include "continuous_beam/straight_element.h"
#include "continuous_beam/straight_section_forces.h"

namespace kov::continuous_beam {

namespace {

// Envelope = LF x live + DF x dead (+ civil-defence case), section by section.
void combine(SpanSections& out, const SpanSections& live, const SpanSections& dead,
             const SpanSections* ren, float LF, float DF, int spans) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(spans); ++i) {
    for (std::size_t k = 0; k < kSections; ++k) {
      // Example: LF 1.4, DF 1.2, live 10, dead 20 gives 14 + 24 = 38; the civil-defence value,
      // when present, is added unfactored.
      float v = LF * live[i][k] + DF * dead[i][k];
      if (ren) v = v + (*ren)[i][k];
      out[i][k] = v;
    }
  }
}

// A null pointer leaves the civil-defence case out; minima pair with the negative live cases and
// maxima with the positive ones, all over the same dead case.
void combine_group(EnvelopeGroup& g, const LoadCaseArrays& c, float LF, float DF, bool with_ren, int spans) {
  const SpanSections* mr = with_ren ? &c.M_Ren : nullptr;
  const SpanSections* vr = with_ren ? &c.V_Ren : nullptr;
  const SpanSections* nr = with_ren ? &c.N_Ren : nullptr;
  combine(g.Mmin, c.M_Live_Neg, c.M_Dead, mr, LF, DF, spans);
  combine(g.Mmax, c.M_Live_Pos, c.M_Dead, mr, LF, DF, spans);
  combine(g.Vmax, c.V_Live_Pos, c.V_Dead, vr, LF, DF, spans);
  combine(g.Vmin, c.V_Live_Neg, c.V_Dead, vr, LF, DF, spans);
  combine(g.Nmax, c.N_Live_Pos, c.N_Dead, nr, LF, DF, spans);
  combine(g.Nmin, c.N_Live_Neg, c.N_Dead, nr, LF, DF, spans);
}

// The end moment of larger magnitude at section k (equal magnitudes take Mmax).
float end_moment(const EnvelopeGroup& g, std::size_t i, std::size_t k) {
  const float hi = g.Mmax[i][k];
  const float lo = g.Mmin[i][k];
  // Example: Mmax 30 and Mmin -40 give -40; 30 and -30 give 30.
  return std::fabs(hi) >= std::fabs(lo) ? hi : lo;
}

// One redistribution pass on group g over the factorised released structure.
// False when a displacement above 1.0 comes out.
bool redistribute(const ContinuousBeamModel& m, const GlobalStiffness& gs, double Ec, EnvelopeGroup& g) {
  // P and D span every global degree of freedom; the span maps hold 1-based numbers, hence the -1
  // on every index.
  const auto n = static_cast<std::size_t>(gs.dofs.Nmax);
  std::vector<double> P(n, 0.0), D(n, 0.0);
  // Negative whenever Jr_Factor is below 1: Jr_Factor 0.8 gives -0.2, so a left end moment of -100
  // puts +20 on that rotation.
  const float c1 = m.Jr_Factor - 1.0f;
  for (int i = 1; i <= m.Span_N; ++i) {
    const auto si = static_cast<std::size_t>(i - 1);
    // Left-end rotation of the span, and the right joint's rotation (for an
    // arch past its crown and crown hinge).
    const int left = gs.dofs.span_map[si][2];
    const int right = is_arched(m.span(i)) ? gs.dofs.right_half_map[si][5] : gs.dofs.span_map[si][5];
    P[static_cast<std::size_t>(left - 1)] += c1 * end_moment(g, si, 0);
    P[static_cast<std::size_t>(right - 1)] += -(c1 * end_moment(g, si, kSections - 1));
  }
  // K is already factorised, so only the load vector is solved; on failure nothing has been added
  // yet and g is unchanged.
  if (design::solve_factorised(gs.K, P, D, kDisplacementLimit) != design::BandStatus::Solved) return false;

  for (int i = 1; i <= m.Span_N; ++i) {
    const auto si = static_cast<std::size_t>(i - 1);
    const auto& map = gs.dofs.span_map[si];
    Vector6 u{};
    for (std::size_t t = 0; t < 6; ++t) u[t] = D[static_cast<std::size_t>(map[t] - 1)];
    DisplaceMent_Trans(m.span(i), u);
    const bool arch = is_arched(m.span(i));
    const Matrix6 ke = arch ? Element_Arc_StiffNess(m, i, 1, Ec) : Element_Liner_StiffNess(m, i, Ec);
    float F[3] = {0, 0, 0};
    // F is the first three rows of ke times u, the start-end forces accumulated in single
    // precision.
    for (std::size_t t = 0; t < 3; ++t) {
      for (std::size_t l = 0; l < 6; ++l) F[t] = static_cast<float>(F[t] + ke[t][l] * u[l]);
    }
    // No span loads: the section forces follow from the end forces alone.
    const SectionForces s = arch ? Element_Arc_MVN(m, i, 0, false, -F[0], F[1], F[2])
                                 : Element_Liner_MVN(m, i, 0, false, -F[0], F[1], F[2]);
    // The same forces go into minimum and maximum alike, so each envelope shifts without changing
    // its width.
    for (std::size_t k = 0; k < kSections; ++k) {
      g.Mmin[si][k] += s.M[k];
      g.Mmax[si][k] += s.M[k];
      g.Vmax[si][k] += s.V[k];
      g.Vmin[si][k] += s.V[k];
      g.Nmax[si][k] += s.N[k];
      g.Nmin[si][k] += s.N[k];
    }
  }
  return true;
}

}  // namespace

design::Message mechanism_message() {
  return {"调幅方案不可行(体系为机构)，请重新选择调幅支座！", std::string(kDesignerTitle),
          design::kPlainMessage};
}

std::optional<design::Message> NeiLi_ZuHe(ContinuousBeamModel& m, const LoadCaseArrays& cases,
                                          BeamResults& r) {
  const int spans = m.Span_N;
  for (int j = 1; j <= spans + 1; ++j) m.joint(j).TF_Work = 1.0f;
  const float LF = m.Live_Factor;
  const float DF = m.Dead_Factor;
  const Global_Beam_Data& gd = m.global;
  // The loop below redistributes r.envelopes[0] up to r.envelopes[groups - 1]; the crack group
  // never raises the count.
  int groups = 0;
  if (group_enabled(gd, DesignGroup::Design)) {
    groups = 1;
    combine_group(r.envelope(DesignGroup::Design), cases, LF, DF, false, spans);
  }
  if (group_enabled(gd, DesignGroup::Ren)) {
    groups = 2;
    combine_group(r.envelope(DesignGroup::Ren), cases, LF, DF, true, spans);
  }
  if (group_enabled(gd, DesignGroup::Crack)) {
    combine_group(r.envelope(DesignGroup::Crack), cases, 1.0f, 1.0f, false, spans);
  }
  for (int j = 1; j <= spans + 1; ++j) m.joint(j).TF_Work = m.joint(j).TF_Coef;

  if (!gd.Check1) return std::nullopt;
  const double Ec = beam_materials(gd).concrete.Ec;
  const GlobalStiffness gs = Global_StiffNess(m, Ec);
  // A singular released matrix stops before any pass, so every envelope stays unredistributed.
  if (gs.Kcon != 0) return mechanism_message();
  // Written as a negated comparison so a NaN Jr_Factor also skips redistribution, as does any
  // value of 0.99 or above.
  if (!(0.99f > m.Jr_Factor)) return std::nullopt;
  for (int g = 0; g < groups; ++g) {
    // A failing pass returns at once, leaving any later group untouched.
    if (!redistribute(m, gs, Ec, r.envelopes[static_cast<std::size_t>(g)])) return mechanism_message();
  }
  return std::nullopt;
}

}  // namespace kov::continuous_beam
