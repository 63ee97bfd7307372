#include <gtest/gtest.h>

#include "continuous_beam/beam_span_design.h"
#include "beam_fixture.h"

namespace kov::continuous_beam {
namespace {

using Row = std::array<float, kSections>;

Row& row(SpanSections& a, int span) { return a[static_cast<std::size_t>(span - 1)]; }
float& cell(SpanSections& a, int span, int section) {
  return row(a, span)[static_cast<std::size_t>(section - 1)];
}

// All three groups on; one 8 m span of 300 x 700 (ordinary) unless changed.
ContinuousBeamModel all_groups(std::initializer_list<float> spans) {
  ContinuousBeamModel m = test::beam(spans);
  m.global.Check2 = true;
  m.global.civil_defence = true;
  m.MR_Factor = 1.2f;
  return m;
}

// A single sagging peak of 100 kN*m at section 15 in every group.
void peak(BeamResults& r, int span, float value, int section = 15) {
  for (auto& g : r.envelopes) cell(g.Mmax, span, section) = value;
}

TEST(SpanDesign, MidSpanIncreaseOnlyInOrdinaryStrengthSpans) {
  ContinuousBeamModel m = all_groups({8, 3});
  m.span(2).h = 1500;  // 3 m / 1.5 m = 2.0 <= 2.5: deep
  BeamResults r;
  peak(r, 1, 100);
  peak(r, 2, 100);
  NeiLi_ZuHe_PeiJin(m, r);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Design, 1).M[3], 120.0f);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Ren, 1).M[3], 120.0f);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Crack, 1).M[3], 100.0f);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Design, 2).M[3], 100.0f);
  EXPECT_EQ(r.section(DesignGroup::Design, 2).As[1], "#0");  // the deep rules wrote the texts
  EXPECT_EQ(r.section(DesignGroup::Design, 2).Asv[3], "0.0平");
}

TEST(SpanDesign, SupportThresholdTurningPointsAndShearSections) {
  ContinuousBeamModel m = all_groups({8});
  m.global.civil_defence = false;
  BeamResults r;
  EnvelopeGroup& g = r.envelope(DesignGroup::Design);
  cell(g.Mmin, 1, 2) = -0.1f;   // not beyond 0.1: stays 0
  cell(g.Mmax, 1, 2) = 0.11f;   // beyond: taken
  cell(g.Mmin, 1, 30) = -50;
  cell(g.Mmin, 1, 31) = -80;    // element end: not a support section of a straight span
  // Two sagging peaks: the larger counts.
  cell(g.Mmax, 1, 8) = 40;
  cell(g.Mmax, 1, 20) = 60;
  cell(g.Mmax, 1, 2) = 0.11f;
  // A hogging dip inside the span.
  cell(g.Mmin, 1, 12) = -7;
  // Shears at the left face, sections 8 and 22, the right face.
  cell(g.Vmax, 1, 2) = 30;
  cell(g.Vmin, 1, 2) = -31;
  cell(g.Vmax, 1, 8) = 12;
  cell(g.Vmin, 1, 22) = -22;
  cell(g.Vmin, 1, 30) = -45;
  cell(g.Vmin, 1, 24) = -99;  // the mirror of section 8 is not read
  NeiLi_ZuHe_PeiJin(m, r);
  const Beam_Section_Result& s = r.section(DesignGroup::Design, 1);
  EXPECT_FLOAT_EQ(s.M[0], 0.0f);
  EXPECT_FLOAT_EQ(s.M[1], 0.11f);
  EXPECT_FLOAT_EQ(s.M[2], 7.0f * 1.2f);
  EXPECT_FLOAT_EQ(s.M[3], 60.0f * 1.2f);
  EXPECT_FLOAT_EQ(s.M[4], 50.0f);
  EXPECT_FLOAT_EQ(s.M[5], 0.0f);
  EXPECT_EQ(s.V, (std::array<float, 4>{31, 12, 22, 45}));
  EXPECT_FLOAT_EQ(r.Max_M, 80.0f);
  EXPECT_FLOAT_EQ(r.Max_V, 99.0f);
  EXPECT_FLOAT_EQ(r.Max_N, 1.0f);
}

// Values of the wrong sign are cut; the scales see them before the cut.
TEST(SpanDesign, EnvelopesAreCutToTheirSigns) {
  ContinuousBeamModel m = all_groups({8});
  m.global.civil_defence = false;
  m.global.Check2 = false;
  BeamResults r;
  EnvelopeGroup& g = r.envelope(DesignGroup::Design);
  cell(g.Mmin, 1, 10) = 150;  // positive minimum
  cell(g.Mmax, 1, 11) = -20;  // negative maximum
  cell(g.Nmin, 1, 3) = 300;
  cell(g.Vmax, 1, 4) = -5;
  NeiLi_ZuHe_PeiJin(m, r);
  EXPECT_FLOAT_EQ(cell(g.Mmin, 1, 10), 0.0f);
  EXPECT_FLOAT_EQ(cell(g.Mmax, 1, 11), 0.0f);
  EXPECT_FLOAT_EQ(cell(g.Nmin, 1, 3), 0.0f);
  EXPECT_FLOAT_EQ(cell(g.Vmax, 1, 4), 0.0f);
  EXPECT_FLOAT_EQ(r.Max_M, 150.0f);
  EXPECT_FLOAT_EQ(r.Max_N, 300.0f);
  EXPECT_FLOAT_EQ(r.Max_V, 5.0f);
  // Nothing there: no turning point, the span values stay 0.
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Design, 1).M[2], 0.0f);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Design, 1).M[3], 0.0f);
}

// An arched span takes its supports at the element ends (sections 1, 31) in
// the design group and at sections 2 and 30 in the other two.
TEST(SpanDesign, ArchedSpanSupportSections) {
  ContinuousBeamModel m = all_groups({8});
  m.span(1).Arc_f = 1.0f;
  BeamResults r;
  for (auto& g : r.envelopes) {
    cell(g.Mmin, 1, 1) = -10;
    cell(g.Mmin, 1, 2) = -20;
    cell(g.Mmin, 1, 30) = -30;
    cell(g.Mmin, 1, 31) = -40;
  }
  NeiLi_ZuHe_PeiJin(m, r);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Design, 1).M[0], 10.0f);
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Design, 1).M[4], 40.0f);
  for (DesignGroup g : {DesignGroup::Ren, DesignGroup::Crack}) {
    EXPECT_FLOAT_EQ(r.section(g, 1).M[0], 20.0f);
    EXPECT_FLOAT_EQ(r.section(g, 1).M[4], 30.0f);
  }
}

// Strength design off: the scales come from the crack envelopes alone and
// the strength results keep what they held.
TEST(SpanDesign, SwitchedOffGroupsAreLeftAlone) {
  ContinuousBeamModel m = all_groups({8});
  set_strength_check(m.global, false);
  BeamResults r;
  cell(r.envelope(DesignGroup::Design).Mmin, 1, 30) = -500;
  cell(r.envelope(DesignGroup::Crack).Mmin, 1, 30) = -50;
  r.section(DesignGroup::Design, 1).As[4] = "kept";
  NeiLi_ZuHe_PeiJin(m, r);
  EXPECT_FLOAT_EQ(r.Max_M, 50.0f);
  EXPECT_EQ(r.section(DesignGroup::Design, 1).As[4], "kept");
  EXPECT_FLOAT_EQ(r.section(DesignGroup::Crack, 1).M[4], 50.0f);
}

}  // namespace
}  // namespace kov::continuous_beam
