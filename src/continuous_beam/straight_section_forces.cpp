/*
 * Walks the internal forces of one straight span section by section, starting from given forces at
 * the left end of its flexible part. Each step adds the sampled intensities of a segment, and each
 * concentrated load between the faces is added once. Intensities come from Beam_Liner_QVN and load
 * records from family_loads; with_loads false leaves both empty.
 */
#include "continuous_beam/straight_section_forces.h"

#include <algorithm>
#include <cmath>

#include "continuous_beam/straight_element.h"
#include "continuous_beam/straight_element_loads.h"

namespace kov::continuous_beam {

SectionForces Element_Liner_MVN(const ContinuousBeamModel& m, int i, int family, bool with_loads,
                                float NL, float VL, float ML) {
  SectionForces out;
  const Span_Data& s = m.span(i);
  const StraightGeometry g = straight_geometry(m, i);
  SegmentIntensities q;
  const SpanLoads* loads = nullptr;
  if (with_loads) {
    q = Beam_Liner_QVN(m, i, family);
    loads = family_loads(m, family, i);
  }
  const int count = loads ? std::min<int>(loads->n, kMaxLoadsPerSpan) : 0;
  std::array<bool, kMaxLoadsPerSpan> applied{};

  float N = NL, V = VL, M = ML;
  for (int t = 1; t <= kSections; ++t) {
    if (t >= 2) {
      const float len = t == 2 ? g.d1 : t == 31 ? g.d2 : g.step;
      const auto a = static_cast<std::size_t>(t - 1);
      const auto b = static_cast<std::size_t>(t);
      const float qa = q.Seg_Qn[a], qb = q.Seg_Qn[b];
      const float ta = q.Seg_Qt[a], tb = q.Seg_Qt[b];
      // This is the moment of the linear load qa..qb about the segment's right end; for a uniform
      // q it is q len^2 / 2.
      M = M + V * len + (2 * qa + qb) * len * len / 6;
      N = N - (ta + tb) * len / 2;
      V = V + (qa + qb) * len / 2;
    }
    // Concentrated loads between the faces, at the first section at or beyond them.
    const float xt = g.c1 + g.d1 + static_cast<float>(t - 2) * g.step;
    for (int r = 0; r < count; ++r) {
      const Beam_Load& l = loads->load[static_cast<std::size_t>(r)];
      if (l.Code != 1 || applied[static_cast<std::size_t>(r)]) continue;
      const float x = l.a * g.L;
      // A load at x is added once, at the first section xt at or past it, with the lever xt - x
      // and its couple P2. Example: face1 = 0.2, step = 0.2, x = 0.5: section 4 (xt = 0.6) takes
      // it with a lever of 0.1.
      if (g.face1 < x && x < g.face2 && xt >= x && xt - g.step < x) {
        double fp = 0, fa = 0;
        load_direction(s, l, fp, fa);
        const auto Pp = static_cast<float>(l.P1 * fp);
        const auto Pa = static_cast<float>(l.P1 * fa);
        V = V + Pp;
        N = N - Pa;
        M = M + Pp * (xt - x) + l.P2;
        applied[static_cast<std::size_t>(r)] = true;
      }
    }
    const auto k = static_cast<std::size_t>(t - 1);
    out.N[k] = N;
    out.V[k] = V;
    out.M[k] = M;
  }
  return out;
}

}  // namespace kov::continuous_beam
