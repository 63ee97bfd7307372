// What a calculation of the continuous beam leaves for the result file and
// the diagrams: the envelopes of the three design groups, the section
// results of every span and group, and the diagram scales.
//
// Groups: design (strength, without civil defence), civil defence (strength
// with the civil-defence case at factor 1) and characteristic (the crack
// check, every load at factor 1).  A group switched off is neither computed
// nor cleared: it keeps what an earlier calculation left, and every reader
// goes by the same switches of the global data (Check1, civil_defence,
// Check2).
//
// Sections: [span 0..19][section 0..30], section index 0 the left end of the
// span's element, 30 its right end (1 and 29 the support faces of a straight
// span).  Signs: M sagging positive (kN*m), V and N as the section forces
// (kN).  Single precision, as the results are compared and printed.
#pragma once

#include <array>
#include <string>

#include "continuous_beam/beam_analysis.h"

namespace kov::continuous_beam {

enum class DesignGroup { Design = 0, Ren = 1, Crack = 2 };
inline constexpr int kDesignGroups = 3;

// The six envelopes of one group.
struct EnvelopeGroup {
  SpanSections Mmin{}, Mmax{};
  SpanSections Vmax{}, Vmin{};
  SpanSections Nmax{}, Nmin{};
};

// The design results of one span in one group.
//   M[0..5]: magnitudes (kN*m, >= 0) of M(-) and M(+) at the left support,
//            in the span, at the right support (the span pair after the
//            mid-span increase in the strength groups);
//   As[0..5]: steel texts for them (whole cm^2, with their markers);
//   V[0..3]: shear magnitudes (kN) at the left support, section 8, section
//            22 and the right support;
//   Asv[0..3]: stirrup or distributed-bar texts for them (cm^2, one decimal,
//            with their markers).
struct Beam_Section_Result {
  std::array<float, 6> M{};
  std::array<std::string, 6> As{};
  std::array<float, 4> V{};
  std::array<std::string, 4> Asv{};
};

using GroupSectionResults = std::array<Beam_Section_Result, kMaxSpans>;

struct BeamResults {
  std::array<EnvelopeGroup, kDesignGroups> envelopes{};
  std::array<GroupSectionResults, kDesignGroups> sections{};
  // Largest magnitudes over the enabled groups, at least 1.0.
  float Max_M = 1.0f, Max_V = 1.0f, Max_N = 1.0f;

  EnvelopeGroup& envelope(DesignGroup g) { return envelopes[static_cast<std::size_t>(g)]; }
  const EnvelopeGroup& envelope(DesignGroup g) const { return envelopes[static_cast<std::size_t>(g)]; }
  Beam_Section_Result& section(DesignGroup g, int i) {
    return sections[static_cast<std::size_t>(g)].at(static_cast<std::size_t>(i - 1));
  }
  const Beam_Section_Result& section(DesignGroup g, int i) const {
    return sections[static_cast<std::size_t>(g)].at(static_cast<std::size_t>(i - 1));
  }
};

// Which groups the global data switch on.
inline bool group_enabled(const Global_Beam_Data& g, DesignGroup group) {
  switch (group) {
    case DesignGroup::Design: return g.Check1;
    case DesignGroup::Ren: return g.Check1 && g.civil_defence;
    case DesignGroup::Crack: return g.Check2;
  }
  return false;
}

}  // namespace kov::continuous_beam
