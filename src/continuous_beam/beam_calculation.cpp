/*
 * Runs the whole calculation and decides whether the model counts as ready. Off-list choices are
 * refused first, then the analysis runs, the load cases are combined into envelopes and the spans
 * are designed, and the enabled groups' results are checked for non-finite values. Each failure
 * clears Ready_Flag and returns a refusal with a Kcon code. Only a run that passes every step sets
 * Ready_Flag to 1 and reports the result file text.
 */
#include "continuous_beam/beam_calculation.h"

#include "continuous_beam/beam_envelopes.h"
#include "continuous_beam/beam_result_file.h"
#include "continuous_beam/beam_span_design.h"
#include "design/finite.h"

namespace kov::continuous_beam {

namespace {

// Only groups that group_enabled switches on are scanned, over spans 1..Span_N; their six
// envelopes, section M and V, and the overall maxima must all be finite.
bool results_finite(const ContinuousBeamModel& m, const BeamResults& r) {
  for (DesignGroup group : {DesignGroup::Design, DesignGroup::Ren, DesignGroup::Crack}) {
    if (!group_enabled(m.global, group)) continue;
    const EnvelopeGroup& g = r.envelope(group);
    for (int i = 1; i <= m.Span_N; ++i) {
      const auto si = static_cast<std::size_t>(i - 1);
      for (const SpanSections* e : {&g.Mmin, &g.Mmax, &g.Vmax, &g.Vmin, &g.Nmax, &g.Nmin}) {
        if (!design::all_finite((*e)[si])) return false;
      }
      const Beam_Section_Result& s = r.section(group, i);
      if (!design::all_finite(s.M) || !design::all_finite(s.V)) return false;
    }
  }
  return design::all_finite({r.Max_M, r.Max_V, r.Max_N});
}

}  // namespace

BeamCalculation calculate_continuous_beam(ContinuousBeamModel& m, BeamResults& results) {
  BeamCalculation out;
  // A choice off its list (a support type, a load code, a global list
  // position) is refused as data the equations cannot take, before the
  // analysis reads it.
  if (!model_choices_valid(m)) {
    m.Ready_Flag = 0;
    out.Kcon = 1;
    out.refuse(kcon_message(1));
    return out;
  }
  const BeamAnalysis a = Continue_Beam_Cal(m);
  if (!a.solved) {
    m.Ready_Flag = 0;
    out.Kcon = a.Kcon;
    if (a.message) out.refuse(*a.message);
    return out;
  }
  // A mechanism stops the redistribution but only gives a warning; the run goes on with the
  // combined results.
  if (auto mechanism = NeiLi_ZuHe(m, a.cases, results)) out.warn(*mechanism);
  NeiLi_ZuHe_PeiJin(m, results);
  // Done after the design, so that a non-finite value from either the combination or the design
  // gives the same refusal as an unsolvable system (Kcon 1).
  if (!results_finite(m, results)) {
    m.Ready_Flag = 0;
    out.Kcon = 1;
    out.refuse(kcon_message(1));
    return out;
  }
  m.Ready_Flag = 1;
  out.accept(result_file_text(m, results));
  return out;
}

}  // namespace kov::continuous_beam
