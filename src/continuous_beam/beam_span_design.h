// Design of every span from the envelopes.
//
// For each enabled group (design, civil defence, crack) in that order:
//   1. the diagram scales Max_M, Max_V, Max_N take the largest magnitudes of
//      the envelopes (before the cut; all three start at 1.0), and the
//      envelopes are cut back to their own signs (Mmin <= 0 <= Mmax, Vmin <=
//      0 <= Vmax, Nmin <= 0 <= Nmax);
//   2. per span six moments are picked: M(-), M(+) at the left support, in the
//      span, at the right support.  Support sections: the element ends of an
//      arched span in the design group, the support faces otherwise; a
//      support value of 0.1 kN*m or less counts as 0.  The span values are the
//      largest magnitudes at turning points of Mmin and of Mmax between
//      sections 3 and 29; four shears are the larger magnitudes of Vmax and
//      Vmin at the left support, section 8, section 22 and the right support;
//   3. strength groups: a deep span (L0 / h <= 2.0 for a beam of one span,
//      <= 2.5 otherwise; L0 the smaller of the chord and 1.15 times the clear
//      span) takes the deep-beam rules; an ordinary span has its span pair
//      raised by MR_Factor and takes Beam_strength at the three positions and
//      Beam_Vas at the four shears;
//   4. the crack group takes Beam_WWmax at the six positions and Beam_Vas
//      (without civil defence) at the four shears.
// A group switched off keeps its envelopes and results untouched.
#pragma once

#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam {

// True when span i is designed by the deep-beam rules.
bool is_deep_span(const ContinuousBeamModel& m, int i);

void NeiLi_ZuHe_PeiJin(const ContinuousBeamModel& m, BeamResults& r);

}  // namespace kov::continuous_beam
