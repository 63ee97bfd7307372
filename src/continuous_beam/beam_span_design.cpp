/*
 * Turns the envelopes of each enabled group into design moments and shears per span, and then into
 * steel areas. NeiLi_ZuHe_PeiJin drives it: per group, scale_and_cut widens the shared diagram
 * scales and clips the envelopes, then pick() reads the clipped envelopes into each span's section
 * result and a design routine converts them. pick() depends on the clip having run first, because
 * after it Mmin holds only values at or below zero and Mmax only values at or above zero. The
 * scales are reset once before all groups, so they end as the largest magnitude over every enabled
 * group.
 */
#include "continuous_beam/beam_span_design.h"

#include <cmath>

#include "continuous_beam/arc_element.h"
#include "continuous_beam/beam_section_checks.h"

namespace kov::continuous_beam {

namespace {

void scale_and_cut(const ContinuousBeamModel& m, EnvelopeGroup& g, BeamResults& r) {
  auto see = [](float& scale, float v) {
    // Only raises the scale, so it keeps the largest absolute value seen across spans, sections
    // and groups.
    if (std::fabs(v) > scale) scale = std::fabs(v);
  };
  for (std::size_t i = 0; i < static_cast<std::size_t>(m.Span_N); ++i) {
    for (std::size_t k = 0; k < kSections; ++k) {
      // Each value is seen before it is cut, so a wrong-signed envelope value still widens the
      // scale.
      see(r.Max_M, g.Mmin[i][k]);
      if (g.Mmin[i][k] > 0) g.Mmin[i][k] = 0;
      see(r.Max_M, g.Mmax[i][k]);
      if (g.Mmax[i][k] < 0) g.Mmax[i][k] = 0;
      see(r.Max_V, g.Vmax[i][k]);
      if (g.Vmax[i][k] < 0) g.Vmax[i][k] = 0;
      see(r.Max_V, g.Vmin[i][k]);
      if (g.Vmin[i][k] > 0) g.Vmin[i][k] = 0;
      see(r.Max_N, g.Nmax[i][k]);
      if (g.Nmax[i][k] < 0) g.Nmax[i][k] = 0;
      see(r.Max_N, g.Nmin[i][k]);
      if (g.Nmin[i][k] > 0) g.Nmin[i][k] = 0;
    }
  }
}

// Section d (1-based) is a turning point of the envelope row e.
bool turning_point(const std::array<float, kSections>& e, int d) {
  const float a = e[static_cast<std::size_t>(d - 2)];
  const float v = e[static_cast<std::size_t>(d - 1)];
  const float c = e[static_cast<std::size_t>(d)];
  // A local peak (rising then not rising) or trough (falling then not falling); equal neighbours
  // on both sides are neither.
  return (a < v && v >= c) || (a > v && v <= c);
}

// Picks the six moments and four shears of span i (1-based) from the cut
// envelopes; left and right are the support sections (1-based).
void pick(const EnvelopeGroup& g, int i, int left, int right, Beam_Section_Result& s) {
  const auto si = static_cast<std::size_t>(i - 1);
  const auto& Mmin = g.Mmin[si];
  const auto& Mmax = g.Mmax[si];
  auto at = [](const std::array<float, kSections>& e, int k) { return e[static_cast<std::size_t>(k - 1)]; };
  s.M.fill(0.0f);
  // The 0.1 threshold leaves tiny support values at the zero set by fill(); for example Mmax =
  // 0.05 at the left support keeps M[1] = 0.
  if (at(Mmax, left) > 0.1f) s.M[1] = at(Mmax, left);
  if (at(Mmin, left) < -0.1f) s.M[0] = std::fabs(at(Mmin, left));
  if (at(Mmax, right) > 0.1f) s.M[5] = at(Mmax, right);
  if (at(Mmin, right) < -0.1f) s.M[4] = std::fabs(at(Mmin, right));

  auto shear = [&](int k) {
    const float a = std::fabs(at(g.Vmax[si], k));
    const float b = std::fabs(at(g.Vmin[si], k));
    return a < b ? b : a;
  };
  s.V[0] = shear(left);
  // Sections 8 and 22 are the two fixed intermediate shear positions, whatever the support
  // sections are.
  s.V[1] = shear(8);
  s.V[2] = shear(22);
  s.V[3] = shear(right);

  // Turning points need both neighbours, so d runs from 3 to 29 and reads sections 2 to 30
  // (1-based).
  for (int d = 3; d <= 29; ++d) {
    if (turning_point(Mmin, d) && std::fabs(at(Mmin, d)) > s.M[2]) s.M[2] = std::fabs(at(Mmin, d));
    if (turning_point(Mmax, d) && std::fabs(at(Mmax, d)) > s.M[3]) s.M[3] = std::fabs(at(Mmax, d));
  }
}

void design_strength_span(const ContinuousBeamModel& m, int i, const BeamMaterials& mat, int Id,
                          Beam_Section_Result& s) {
  // A deep span is handed whole to ShenLiang and skips the MR_Factor step below.
  if (is_deep_span(m, i)) {
    ShenLiang(m, i, mat, Id, s);
    return;
  }
  const float b = m.span(i).b;
  const float h = m.span(i).h;
  for (std::size_t d = 0; d < 3; ++d) {
    // The span pair (M[2], M[3]) is raised before its design, and the raised values stay in s.M,
    // so later readers see the raised moments.
    if (d == 1) {
      s.M[2] = s.M[2] * m.MR_Factor;
      s.M[3] = s.M[3] * m.MR_Factor;
    }
    // Positions d = 0, 1, 2 design the pairs (M[0], M[1]) at the left support, (M[2], M[3]) in the
    // span and (M[4], M[5]) at the right support.
    const StrengthSteel st = Beam_strength(b, h, mat, Id, s.M[2 * d], s.M[2 * d + 1]);
    s.As[2 * d] = st.text1;
    s.As[2 * d + 1] = st.text2;
  }
  for (std::size_t e = 0; e < 4; ++e) s.Asv[e] = Beam_Vas(b, h, mat, Id, s.V[e]).text;
}

void design_crack_span(const ContinuousBeamModel& m, int i, const BeamMaterials& mat, Beam_Section_Result& s) {
  const float b = m.span(i).b;
  const float h = m.span(i).h;
  for (std::size_t p = 0; p < 6; ++p) s.As[p] = Beam_WWmax(b, h, mat, s.M[p]).text;
  // Id 0 is passed for shear in the crack group regardless of the civil-defence setting.
  for (std::size_t e = 0; e < 4; ++e) s.Asv[e] = Beam_Vas(b, h, mat, 0, s.V[e]).text;
}

}  // namespace

bool is_deep_span(const ContinuousBeamModel& m, int i) {
  const float L0 = deep_beam_l0(m, i);
  // The factor 1000 puts L0 on the same unit scale as h. Example: L0 = 1.5 and h = 700 give 2.14,
  // so the span is deep within a beam of several spans (<= 2.5) but not in a single-span beam (>
  // 2.0).
  const float ratio = L0 / m.span(i).h * 1000.0f;
  return ratio <= (m.Span_N <= 1 ? 2.0f : 2.5f);
}

void NeiLi_ZuHe_PeiJin(const ContinuousBeamModel& m, BeamResults& r) {
  // Starting at 1.0 keeps every scale at least 1, even when all envelopes are zero.
  r.Max_M = r.Max_V = r.Max_N = 1.0f;
  const BeamMaterials mat = beam_materials(m.global);
  for (DesignGroup group : {DesignGroup::Design, DesignGroup::Ren, DesignGroup::Crack}) {
    if (!group_enabled(m.global, group)) continue;
    EnvelopeGroup& g = r.envelope(group);
    scale_and_cut(m, g, r);
    for (int i = 1; i <= m.Span_N; ++i) {
      // Only the design group uses the element ends of an arched span; the civil-defence and crack
      // groups take the support faces even for an arch.
      const bool element_ends = group == DesignGroup::Design && is_arched(m.span(i));
      const int left = element_ends ? 1 : 2;
      const int right = element_ends ? kSections : kSections - 1;
      Beam_Section_Result& s = r.section(group, i);
      pick(g, i, left, right, s);
      if (group == DesignGroup::Crack) {
        design_crack_span(m, i, mat, s);
      } else {
        // Ren passes Id 1 to the strength and shear routines; the design group passes 0.
        design_strength_span(m, i, mat, group == DesignGroup::Ren ? 1 : 0, s);
      }
    }
  }
}

}  // namespace kov::continuous_beam
