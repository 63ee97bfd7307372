// Small continuous beams for the analysis tests.
#pragma once

#include <initializer_list>

#include "continuous_beam/continuous_beam_model.h"

namespace kov::continuous_beam::test {

// Level spans of the given lengths (m), pinned joints, no self weight.
inline ContinuousBeamModel beam(std::initializer_list<float> lengths) {
  ContinuousBeamModel m;
  m.global.span_count = static_cast<std::int16_t>(lengths.size());
  m.global.List_GR = 3;  // unit weight 0
  Apply_Global_Data(m);
  int i = 1;
  for (float L : lengths) m.span(i++).Lx = L;
  return m;
}

// Appends a load to a family's list of one span.
inline void load(ContinuousBeamModel& m, LoadFamily f, int span, Beam_Load l) {
  SpanLoads& s = m.loads(f, span);
  s.load[static_cast<std::size_t>(s.n++)] = l;
}

}  // namespace kov::continuous_beam::test
