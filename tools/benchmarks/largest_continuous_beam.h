// The largest continuous beam the editor holds, for the benchmarks: 20 spans
// (every fourth an arch of 1.5 m rise), civil-defence loads and the crack
// check on, and the full 20 loads per span in each of the three families.
// `load(k)` gives the k-th load of a span (k = 0..19).
#pragma once

#include <cstddef>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::benchmarks {

template <class LoadOf>
continuous_beam::ContinuousBeamModel largest_continuous_beam(LoadOf load) {
  using namespace kov::continuous_beam;
  ContinuousBeamModel m;
  m.global.span_count = 20;
  m.global.civil_defence = true;
  m.global.Check2 = true;
  Apply_Global_Data(m);
  for (int i = 1; i <= 20; ++i) {
    if (i % 4 == 0) m.span(i).Arc_f = 1.5f;
    for (const LoadFamily f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
      SpanLoads& l = m.loads(f, i);
      for (int k = 0; k < kMaxLoadsPerSpan; ++k) l.load[static_cast<std::size_t>(k)] = load(k);
      l.n = kMaxLoadsPerSpan;
    }
  }
  return m;
}

}  // namespace kov::benchmarks
