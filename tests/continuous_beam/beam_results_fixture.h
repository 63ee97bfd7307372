// Hand-built results of the continuous beam for the diagram tests: smooth
// envelopes of known shape and section texts, without a calculation.
#pragma once

#include <cmath>
#include <string>

#include "continuous_beam/beam_results.h"

namespace kov::continuous_beam::test {

// Every enabled-or-not group of every span gets envelopes that vary along
// the span (section k = 0..30), distinct per span and group, and section
// results with texts "a.b"; the maxima are the largest magnitudes.
inline BeamResults patterned_results(int spans) {
  BeamResults r;
  float max_m = 1, max_v = 1, max_n = 1;
  for (int g = 0; g < kDesignGroups; ++g) {
    EnvelopeGroup& e = r.envelopes[static_cast<std::size_t>(g)];
    for (int i = 0; i < spans; ++i) {
      const auto si = static_cast<std::size_t>(i);
      const float f = 1.0f + 0.1f * static_cast<float>(g) + 0.05f * static_cast<float>(i);
      for (std::size_t k = 0; k < static_cast<std::size_t>(kSections); ++k) {
        const float u = static_cast<float>(k) / 30.0f;
        const float m = f * 100.0f * (4.0f * u * (1.0f - u)) - f * 60.0f;
        e.Mmax[si][k] = m + 10.0f;
        e.Mmin[si][k] = m - 30.0f;
        e.Vmax[si][k] = f * (80.0f - 160.0f * u) + 5.0f;
        e.Vmin[si][k] = f * (80.0f - 160.0f * u) - 5.0f;
        e.Nmax[si][k] = f * (20.0f + 10.0f * u);
        e.Nmin[si][k] = -f * (15.0f + 5.0f * u);
        max_m = std::fmax(max_m, std::fmax(std::fabs(e.Mmax[si][k]), std::fabs(e.Mmin[si][k])));
        max_v = std::fmax(max_v, std::fmax(std::fabs(e.Vmax[si][k]), std::fabs(e.Vmin[si][k])));
        max_n = std::fmax(max_n, std::fmax(std::fabs(e.Nmax[si][k]), std::fabs(e.Nmin[si][k])));
      }
      Beam_Section_Result& s = r.sections[static_cast<std::size_t>(g)][si];
      for (std::size_t p = 0; p < 6; ++p) {
        s.M[p] = f * (50.0f + 10.0f * static_cast<float>(p));
        s.As[p] = std::to_string(i + 1) + "." + std::to_string(p);
      }
      for (std::size_t p = 0; p < 4; ++p) s.Asv[p] = "0." + std::to_string(p + 1);
    }
  }
  r.Max_M = max_m;
  r.Max_V = max_v;
  r.Max_N = max_n;
  return r;
}

}  // namespace kov::continuous_beam::test
