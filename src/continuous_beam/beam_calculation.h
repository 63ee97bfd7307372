// The whole calculation of a continuous beam, without a window: the
// plane-frame analysis of every load case, the envelopes with the
// redistribution of support moments, and the design of every span.
//
// The results go into `results` (the envelopes and section results of the
// enabled groups; a group switched off keeps what it held).  The outcome's
// report is the result file's text.  The model is ready (Ready_Flag 1) after
// a successful calculation and not ready after a failed one; every applied
// edit makes it not ready again, so a result file is never written from a
// previous or partial run.
#pragma once

#include <cstdint>

#include "continuous_beam/beam_analysis.h"
#include "continuous_beam/beam_results.h"
#include "continuous_beam/continuous_beam_model.h"
#include "design/outcome.h"

namespace kov::continuous_beam {

struct BeamCalculation : design::Outcome {
  // 0 success; 1 the equations cannot be solved (or a value is not a finite
  // number, or a choice of the model is off its list: model_choices_valid);
  // 2 a displacement or rotation above 1.0.
  std::int16_t Kcon = 0;
};

// Messages in order: a refusal or failure message (state 0), or on success
// at most the redistribution's mechanism message (the calculation still
// succeeds, unredistributed where the mechanism stopped it).
BeamCalculation calculate_continuous_beam(ContinuousBeamModel& m, BeamResults& results);

}  // namespace kov::continuous_beam
