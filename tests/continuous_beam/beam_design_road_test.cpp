// The whole road without a window: model (or data file) -> analysis ->
// envelopes -> span design -> result-file text, against hand calculations.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "continuous_beam/beam_calculation.h"
#include "continuous_beam/beam_data_file.h"
#include "continuous_beam/beam_edits.h"
#include "continuous_beam/beam_envelopes.h"
#include "continuous_beam/beam_result_file.h"
#include "beam_fixture.h"
#include "platform/gbk_text_file.h"
#include "support/test_support.h"

namespace kov::continuous_beam {
namespace {

using test::beam;
using test::load;

float at(const SpanSections& a, int span, int section) {
  return a[static_cast<std::size_t>(span - 1)][static_cast<std::size_t>(section - 1)];
}

Beam_Load uniform(float q) { return {2, 0, 0, q, 0, 0}; }

// Two equal spans L = 6 m, pinned at the three joints, b 300 x h 700, no self
// weight, dead g and live q (kN/m) on both spans; factors 1.2 and 1.4.
ContinuousBeamModel two_span(float g, float q) {
  ContinuousBeamModel m = beam({6, 6});
  for (int i = 1; i <= 2; ++i) {
    load(m, LoadFamily::Dead, i, uniform(g));
    if (q != 0) load(m, LoadFamily::Live, i, uniform(q));
  }
  return m;
}

// Closed forms for span 1 of the two-span beam (x from joint 1, m):
//   dead on both spans:      M = g x (L - x) / 2 - g L x / 8,  V = 3 g L / 8 - g x;
//   live on span 1 alone:    M = q x (L - x) / 2 - q L x / 16, V = 7 q L / 16 - q x;
//   live on span 2 alone:    M = -q L x / 16,                  V = -q L / 16.
// Support moment under load on both spans -g L^2 / 8 (three-moment equation).
struct TwoSpanClosedForm {
  double L = 6, g = 0, q = 0;
  double Md(double x) const { return g * x * (L - x) / 2 - g * L * x / 8; }
  double M1(double x) const { return q * x * (L - x) / 2 - q * L * x / 16; }
  double M2(double x) const { return -q * L * x / 16; }
  double Vd(double x) const { return 3 * g * L / 8 - g * x; }
  double V1(double x) const { return 7 * q * L / 16 - q * x; }
  double V2(double) const { return -q * L / 16; }
  double Mmax(double x) const { return 1.4 * std::max(M1(x), 0.0) + 1.2 * Md(x); }
  double Mmin(double x) const { return 1.4 * (std::min(M1(x), 0.0) + M2(x)) + 1.2 * Md(x); }
  double Vmax(double x) const { return 1.4 * std::max(V1(x), 0.0) + 1.2 * Vd(x); }
  double Vmin(double x) const { return 1.4 * (std::min(V1(x), 0.0) + V2(x)) + 1.2 * Vd(x); }
  // Section k (2..30) without support widths lies at (k - 2) L / 28.
  double x(int k) const { return (k - 2) * L / 28; }
};

// Steel of a single-reinforced section (b 300, h0 665, fcm 16.5, fy 310) for
// M kN*m: x = h0 - sqrt(h0^2 - 2 M / (b fcm)), As = x b fcm / fy.  The search
// stops within 1 kN*m, i.e. within about 6 mm^2 for these moments.
double closed_form_As(double M, double fcm = 16.5, double fy = 310) {
  const double x = 665 - std::sqrt(665.0 * 665.0 - 2 * M * 1e6 / (300 * fcm));
  return x * 300 * fcm / fy;
}

TEST(TwoSpanBeam, EnvelopesOfDeadAndLiveLoadPatterns) {
  ContinuousBeamModel m = two_span(30, 20);
  BeamResults r;
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated()) << (c.messages.empty() ? "" : c.messages[0].text);
  EXPECT_TRUE(c.messages.empty());
  EXPECT_EQ(m.Ready_Flag, 1);

  const TwoSpanClosedForm f{6, 30, 20};
  const EnvelopeGroup& e = r.envelope(DesignGroup::Design);
  // The envelopes are cut back to their signs after the design.
  for (int k = 2; k <= 30; ++k) {
    const double x = f.x(k);
    EXPECT_NEAR(at(e.Mmax, 1, k), std::max(f.Mmax(x), 0.0), 2e-3) << k;
    EXPECT_NEAR(at(e.Mmin, 1, k), std::min(f.Mmin(x), 0.0), 2e-3) << k;
    EXPECT_NEAR(at(e.Vmax, 1, k), std::max(f.Vmax(x), 0.0), 1e-3) << k;
    EXPECT_NEAR(at(e.Vmin, 1, k), std::min(f.Vmin(x), 0.0), 1e-3) << k;
    // Span 2 mirrors span 1 (shears with opposite sign).
    EXPECT_NEAR(at(e.Mmin, 2, 32 - k), at(e.Mmin, 1, k), 2e-3) << k;
    EXPECT_NEAR(at(e.Vmax, 2, 32 - k), -at(e.Vmin, 1, k), 1e-3) << k;
  }
  // Support: -(1.4 q + 1.2 g) L^2 / 8 = -288.
  EXPECT_NEAR(at(e.Mmin, 1, 30), -288.0, 2e-3);
  EXPECT_FLOAT_EQ(r.Max_M, std::fabs(at(e.Mmin, 1, 31)));

  // Picked values: span moment the largest Mmax on the grid times 1.1.
  double peak = 0;
  for (int k = 3; k <= 29; ++k) peak = std::max(peak, f.Mmax(f.x(k)));
  const Beam_Section_Result& s1 = r.section(DesignGroup::Design, 1);
  EXPECT_NEAR(s1.M[0], 0.0, 1e-6);
  EXPECT_NEAR(s1.M[2], 0.0, 1e-6);  // Mmin falls monotonically: no turning point
  EXPECT_NEAR(s1.M[3], 1.1 * peak, 3e-3);
  EXPECT_NEAR(s1.M[4], 288.0, 2e-3);
  EXPECT_NEAR(s1.M[5], 0.0, 1e-6);
  EXPECT_NEAR(s1.V[0], f.Vmax(f.x(2)), 1e-3);   // 154.5
  EXPECT_NEAR(s1.V[1], f.Vmax(f.x(8)), 1e-3);   // 72.2
  EXPECT_NEAR(s1.V[2], -f.Vmin(f.x(22)), 1e-3); // 130.3
  EXPECT_NEAR(s1.V[3], -f.Vmin(f.x(30)), 1e-3); // 240
  // Steel: support 288 -> 1503 mm^2 "15"; span 205.0 -> 1046 "10"; stirrups
  // at 240 kN: 150 (240000 - 209475) / (1.25 x 210 x 665) = 26.2 mm^2, 0.262
  // cm^2 written "##0.0": "0.3".
  EXPECT_NEAR(closed_form_As(288), 1503.5, 0.5);
  EXPECT_NEAR(closed_form_As(1.1 * peak), 1046.0, 0.5);
  EXPECT_EQ(s1.As, (std::array<std::string, 6>{"0", "0", "0", "10", "15", "0"}));
  EXPECT_EQ(s1.Asv, (std::array<std::string, 4>{"0", "0", "0", "0.3"}));
  const Beam_Section_Result& s2 = r.section(DesignGroup::Design, 2);
  EXPECT_EQ(s2.As, (std::array<std::string, 6>{"15", "0", "0", "10", "0", "0"}));
  EXPECT_EQ(s2.Asv, (std::array<std::string, 4>{"0.3", "0", "0", "0"}));
}

// Joint 2 marked with 0.8: each span end at the released joint receives
// 0.2 x 288 = 57.6 kN*m, so the support moment becomes 0.8 x -288 = -230.4;
// span 1 gains 57.6 x / L (shear + 9.6), span 2 57.6 (1 - x / L) (shear - 9.6).
TEST(TwoSpanBeam, RedistributionAtTheMarkedSupport) {
  ContinuousBeamModel m = two_span(30, 20);
  ASSERT_TRUE(toggle_redistribution(m, 2));
  EXPECT_FLOAT_EQ(m.joint(2).TF_Coef, 0.8f);
  BeamResults r;
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated());
  EXPECT_TRUE(c.messages.empty());
  const TwoSpanClosedForm f{6, 30, 20};
  const EnvelopeGroup& e = r.envelope(DesignGroup::Design);
  EXPECT_NEAR(at(e.Mmin, 1, 31), 0.8 * -288.0, 5e-3);
  EXPECT_NEAR(at(e.Mmin, 2, 1), 0.8 * -288.0, 5e-3);
  for (int k = 2; k <= 30; ++k) {
    const double x = f.x(k);
    const double dM = 57.6 * x / 6;
    EXPECT_NEAR(at(e.Mmax, 1, k), std::max(f.Mmax(x) + dM, 0.0), 5e-3) << k;
    EXPECT_NEAR(at(e.Mmin, 1, k), std::min(f.Mmin(x) + dM, 0.0), 5e-3) << k;
    EXPECT_NEAR(at(e.Vmax, 1, k), std::max(f.Vmax(x) + 9.6, 0.0), 2e-3) << k;
  }
  EXPECT_NEAR(r.section(DesignGroup::Design, 1).M[4], 230.4, 5e-3);
  EXPECT_NEAR(r.section(DesignGroup::Design, 1).V[3], 240.0 - 9.6, 2e-3);
  // 230.4 kN*m: 1183 mm^2 "11".
  EXPECT_NEAR(closed_form_As(230.4), 1183.0, 1.0);
  EXPECT_EQ(r.section(DesignGroup::Design, 1).As[4], "11");
  // TF_Work ends equal to the marks.
  EXPECT_FLOAT_EQ(m.joint(2).TF_Work, 0.8f);

  // Without a mark the two end couples share the joint's rotation and cancel.
  ContinuousBeamModel plain = two_span(30, 20);
  BeamResults p;
  ASSERT_TRUE(calculate_continuous_beam(plain, p).calculated());
  EXPECT_NEAR(at(p.envelope(DesignGroup::Design).Mmin, 1, 31), -288.0, 5e-3);
  // With the top coefficient 1.00 nothing is redistributed, marks or not.
  m.global.List_Jr = 6;
  m.Jr_Factor = 1.0f;
  BeamResults one;
  ASSERT_TRUE(calculate_continuous_beam(m, one).calculated());
  EXPECT_NEAR(at(one.envelope(DesignGroup::Design).Mmin, 1, 31), -288.0, 5e-3);
}

// Symmetric two-span beam with an 800 mm middle support, h 700: the middle
// joint does not rotate, so each span is a propped cantilever over its
// flexible length Lc = 6 - c2, c2 = (400 - 700/4) / 1000 = 0.225 m.
// Dead 30 kN/m only: M(x) = 3 g Lc / 8 x - g x^2 / 2; sections 2..30 from
// x = 0 to the support face 5.6 m in steps of 0.2 m, section 31 at Lc.
TEST(ProppedSpan, RigidZoneAtTheMiddleSupport) {
  ContinuousBeamModel m = two_span(30, 0);
  ASSERT_TRUE(Change_Jiont_Width(m, 2, 800));
  BeamResults r;
  ASSERT_TRUE(calculate_continuous_beam(m, r).calculated());
  const double Lc = 6 - 0.225, g = 30;
  auto M = [&](double x) { return 1.2 * (3 * g * Lc / 8 * x - g * x * x / 2); };
  auto V = [&](double x) { return 1.2 * (3 * g * Lc / 8 - g * x); };
  const EnvelopeGroup& e = r.envelope(DesignGroup::Design);
  for (int k = 2; k <= 30; ++k) {
    const double x = (k - 2) * 0.2;
    EXPECT_NEAR(at(e.Mmax, 1, k) + at(e.Mmin, 1, k), M(x), 5e-3) << k;
  }
  EXPECT_NEAR(at(e.Mmin, 1, 31), -1.2 * g * Lc * Lc / 8, 5e-3);  // -150.08
  const Beam_Section_Result& s = r.section(DesignGroup::Design, 1);
  EXPECT_NEAR(s.M[4], -M(5.6), 5e-3);  // at the face: 127.89
  EXPECT_NEAR(s.V[3], -V(5.6), 2e-3);  // 123.64
  double peak = 0;
  for (int k = 3; k <= 29; ++k) peak = std::max(peak, M((k - 2) * 0.2));
  EXPECT_NEAR(s.M[3], 1.1 * peak, 5e-3);  // 1.1 x 84.40 at x = 2.2 m
  // 127.89 kN*m -> 641 mm^2 "6"; 92.84 kN*m -> 461 mm^2 "4".
  EXPECT_EQ(s.As[4], std::to_string(static_cast<int>(closed_form_As(-M(5.6)) / 100)));
  EXPECT_EQ(s.As[3], std::to_string(static_cast<int>(closed_form_As(1.1 * peak) / 100)));
}

// Civil defence: dead 20 kN/m, civil-defence 100 kN/m on both spans.
// Civil-defence envelope at the support -(1.2 x 20 + 100) 36 / 8 = -558;
// raised strengths fcm 24.75, fy 418.5: x = 665 - sqrt(665^2 - 2 x 558e6 /
// 7425) = 124.7, As = 124.7 x 7425 / 418.5 = 2212 "22".  Shear at the
// support 124 x 3.75 = 465 kN: 150 (465000 - 0.07 x 22.5 x 300 x 665) /
// (1.25 x 315 x 665) = 86.4 -> "0.9".  The design group sees the dead load
// alone: -1.2 x 20 x 4.5 = -108.
TEST(CivilDefence, RaisedStrengthsOnTheCivilDefenceEnvelope) {
  ContinuousBeamModel m = beam({6, 6});
  m.global.civil_defence = true;
  Apply_Global_Data(m);
  for (int i = 1; i <= 2; ++i) {
    load(m, LoadFamily::Dead, i, uniform(20));
    load(m, LoadFamily::Ren, i, uniform(100));
  }
  BeamResults r;
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated());
  const Beam_Section_Result& d = r.section(DesignGroup::Design, 1);
  const Beam_Section_Result& ren = r.section(DesignGroup::Ren, 1);
  EXPECT_NEAR(d.M[4], 108.0, 2e-3);
  EXPECT_NEAR(ren.M[4], 558.0, 5e-3);
  EXPECT_NEAR(ren.V[3], 465.0, 2e-3);
  EXPECT_EQ(ren.As[4], "22");
  EXPECT_EQ(ren.Asv[3], "0.9");
  // Joint 2 marked with 0.8: each group is redistributed from its own end
  // moments, 0.8 x 108 and 0.8 x 558 (dead load only, so Mmin = Mmax).
  ContinuousBeamModel marked = m;
  ASSERT_TRUE(toggle_redistribution(marked, 2));
  BeamResults rr;
  ASSERT_TRUE(calculate_continuous_beam(marked, rr).calculated());
  EXPECT_NEAR(rr.section(DesignGroup::Design, 1).M[4], 0.8 * 108.0, 5e-3);
  EXPECT_NEAR(rr.section(DesignGroup::Ren, 1).M[4], 0.8 * 558.0, 2e-2);
  EXPECT_NEAR(rr.section(DesignGroup::Ren, 2).M[0], 0.8 * 558.0, 2e-2);
  // Without civil defence the same beam leaves the civil-defence results alone.
  EXPECT_NE(c.report.find("    人防强度计算"), std::string::npos);
  ContinuousBeamModel off = m;
  off.global.civil_defence = false;
  BeamResults kept = r;
  ASSERT_TRUE(calculate_continuous_beam(off, kept).calculated());
  EXPECT_EQ(kept.section(DesignGroup::Ren, 1).As, ren.As);
  EXPECT_FLOAT_EQ(kept.section(DesignGroup::Ren, 1).M[4], ren.M[4]);
}

// Crack check alone: factor 1 on every load, scales from the crack envelopes.
TEST(CrackGroup, CharacteristicEnvelopesAndScales) {
  ContinuousBeamModel m = two_span(30, 20);
  set_strength_check(m.global, false);
  BeamResults r;
  ASSERT_TRUE(calculate_continuous_beam(m, r).calculated());
  // -(g + q) L^2 / 8 = -225; shear at the inner support 5 g L / 8 + 9 q L / 16
  // + q L / 16 = 112.5 + 75 = 187.5.
  const Beam_Section_Result& s = r.section(DesignGroup::Crack, 1);
  EXPECT_NEAR(s.M[4], 225.0, 2e-3);
  EXPECT_NEAR(s.V[3], 187.5, 2e-3);
  EXPECT_NEAR(r.Max_M, 225.0, 2e-3);
  EXPECT_NEAR(r.Max_V, 187.5, 2e-3);
  // Strength results untouched: never calculated.
  EXPECT_EQ(r.section(DesignGroup::Design, 1).As[4], "");
}

// A mark that leaves span 2 hanging from a released joint over a free end
// is a mechanism: the message, and the calculation still succeeds
// unredistributed.
TEST(Redistribution, MechanismGivesItsMessageAndTheDesignGoesOn) {
  ContinuousBeamModel m = two_span(30, 0);
  m.joint(3).Support_Type = kFreeJoint;
  m.span(2).Lx = 2;
  ContinuousBeamModel unmarked = m;
  ASSERT_TRUE(toggle_redistribution(m, 2));
  BeamResults r, u;
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated());
  ASSERT_EQ(c.messages.size(), 1u);
  EXPECT_EQ(c.messages[0], mechanism_message());
  EXPECT_EQ(c.messages[0].text, "调幅方案不可行(体系为机构)，请重新选择调幅支座！");
  EXPECT_EQ(c.messages[0].title, "连续梁设计");
  EXPECT_EQ(m.Ready_Flag, 1);
  ASSERT_TRUE(calculate_continuous_beam(unmarked, u).calculated());
  EXPECT_EQ(r.section(DesignGroup::Design, 1).As, u.section(DesignGroup::Design, 1).As);
  EXPECT_FLOAT_EQ(at(r.envelope(DesignGroup::Design).Mmin, 1, 31),
                  at(u.envelope(DesignGroup::Design).Mmin, 1, 31));
}

// Straight - arch - straight, dead load only (so Mmin = Mmax), joints 2 and
// 3 pinned and marked with 0.8.  Every released span end is the only member
// on its rotation, so by the joint's equilibrium its end moment after the
// redistribution is the couple it receives: the end moment falls to 0.8
// times its value, at the straight spans' inner ends and at both springings
// of the arch (its sections 1 and 31, which the design group takes as its
// support sections).  Checked with and without a crown hinge, which shifts
// the arch's right-end rotation by one unknown.
TEST(Redistribution, ArchedSpanTakesItsCouplesAtItsSpringings) {
  for (float hinge : {0.0f, 1.0f}) {
    ContinuousBeamModel m = beam({6, 8, 6});
    m.span(2).Arc_f = 1.5f;
    m.span(2).Arc_Hinge = hinge;
    for (int i = 1; i <= 3; ++i) load(m, LoadFamily::Dead, i, uniform(30));
    ContinuousBeamModel base = m;
    base.Jr_Factor = 1.0f;
    ASSERT_TRUE(toggle_redistribution(m, 2));
    ASSERT_TRUE(toggle_redistribution(m, 3));
    BeamResults r, b;
    ASSERT_TRUE(calculate_continuous_beam(base, b).calculated());
    const BeamCalculation c = calculate_continuous_beam(m, r);
    ASSERT_TRUE(c.calculated());
    EXPECT_TRUE(c.messages.empty());
    const EnvelopeGroup& e = r.envelope(DesignGroup::Design);
    const EnvelopeGroup& e0 = b.envelope(DesignGroup::Design);
    const struct {
      int span, section;
    } ends[] = {{1, 31}, {2, 1}, {2, 31}, {3, 1}};
    for (const auto& end : ends) {
      // Both envelopes were cut to their signs; the end moments are hogging.
      const float before = at(e0.Mmin, end.span, end.section);
      ASSERT_LT(before, -1.0f) << end.span;
      EXPECT_NEAR(at(e.Mmin, end.span, end.section), 0.8f * before, 2e-3f * std::fabs(before))
          << "hinge " << hinge << " span " << end.span << " section " << end.section;
    }
    EXPECT_NEAR(r.section(DesignGroup::Design, 2).M[0], -0.8f * at(e0.Mmin, 2, 1), 0.01f);
    EXPECT_NEAR(r.section(DesignGroup::Design, 2).M[4], -0.8f * at(e0.Mmin, 2, 31), 0.01f);
  }
}

// Three spans 6, 4 and 7 m, pinned joints, uniform loads (dead g, live q per
// span), factors 1.2 and 1.4; only joint 2 marked with 0.8, joint 3 left
// continuous.  Support moments of each load case by the three-moment
// equation; the design envelope at a support sums the dead case and the
// hogging live cases.  Released at joint 2 with the couples 0.2 |M2|:
//   span 1 (simply supported from joint 1 to the release): dM = -0.2 M2 x / L1;
//   span 2: its left end takes -0.2 M2, which carries over half, 0.1 M2, to
//           joint 3; joint 3 balances it between span 2 (far end released,
//           stiffness 3/L2) and span 3 (far end pinned, 3/L3), so both keep
//           dM3 = 0.1 M2 (3/L3) / (3/L2 + 3/L3);
//   span 3: dM = dM3 (1 - x / L3).
// The couples at joint 3 (0.2 |M3| from each side) cancel on its one rotation.
TEST(Redistribution, ReleasedJointCarriesOverToItsContinuousNeighbour) {
  const double L[3] = {6, 4, 7}, g[3] = {20, 25, 15}, q[3] = {15, 30, 10};
  // Interior support moments M2, M3 (hogging negative) under loads w.
  auto supports = [&](const double (&w)[3]) {
    const double a = 2 * (L[0] + L[1]), b = L[1], d = 2 * (L[1] + L[2]);
    const double r1 = -(w[0] * L[0] * L[0] * L[0] + w[1] * L[1] * L[1] * L[1]) / 4;
    const double r2 = -(w[1] * L[1] * L[1] * L[1] + w[2] * L[2] * L[2] * L[2]) / 4;
    const double det = a * d - b * b;
    return std::array<double, 2>{(r1 * d - b * r2) / det, (a * r2 - b * r1) / det};
  };
  const auto dead = supports(g);
  std::array<double, 2> Mmin{1.2 * dead[0], 1.2 * dead[1]};
  for (int k = 0; k < 3; ++k) {
    double w[3] = {0, 0, 0};
    w[k] = q[k];
    const auto live = supports(w);
    for (std::size_t j = 0; j < 2; ++j) Mmin[j] += 1.4 * std::min(live[j], 0.0);
  }
  const double M2 = Mmin[0], M3 = Mmin[1];  // -160.43, -160.68
  const double dM3 = 0.1 * M2 * (3 / L[2]) / (3 / L[1] + 3 / L[2]);  // -5.83

  ContinuousBeamModel m = beam({6, 4, 7});
  for (int i = 1; i <= 3; ++i) {
    load(m, LoadFamily::Dead, i, uniform(static_cast<float>(g[i - 1])));
    load(m, LoadFamily::Live, i, uniform(static_cast<float>(q[i - 1])));
  }
  ContinuousBeamModel base = m;
  base.Jr_Factor = 1.0f;
  ASSERT_TRUE(toggle_redistribution(m, 2));
  BeamResults r, b;
  ASSERT_TRUE(calculate_continuous_beam(base, b).calculated());
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated());
  EXPECT_TRUE(c.messages.empty());
  const EnvelopeGroup& e0 = b.envelope(DesignGroup::Design);
  const EnvelopeGroup& e = r.envelope(DesignGroup::Design);
  EXPECT_NEAR(at(e0.Mmin, 1, 31), M2, 5e-3);
  EXPECT_NEAR(at(e0.Mmin, 3, 1), M3, 5e-3);
  EXPECT_NEAR(at(e.Mmin, 1, 31), 0.8 * M2, 5e-3);
  EXPECT_NEAR(at(e.Mmin, 2, 1), 0.8 * M2, 5e-3);
  EXPECT_NEAR(at(e.Mmin, 2, 31), M3 + dM3, 5e-3);
  EXPECT_NEAR(at(e.Mmin, 3, 1), M3 + dM3, 5e-3);
  // Along the spans both envelopes move by the same dM (compared before the
  // cut where the base value keeps its sign after the shift).
  for (int k = 2; k <= 30; ++k) {
    const double t = (k - 2) / 28.0;
    const double dM[3] = {-0.2 * M2 * t, -0.2 * M2 * (1 - t) + dM3 * t, dM3 * (1 - t)};
    for (int i = 1; i <= 3; ++i) {
      const double lo = at(e0.Mmin, i, k), hi = at(e0.Mmax, i, k);
      if (lo < 0 && lo + dM[i - 1] < 0) {
        EXPECT_NEAR(at(e.Mmin, i, k), lo + dM[i - 1], 5e-3) << i << " " << k;
      }
      if (hi > 0 && hi + dM[i - 1] > 0) {
        EXPECT_NEAR(at(e.Mmax, i, k), hi + dM[i - 1], 5e-3) << i << " " << k;
      }
    }
  }
  // Picked support moments: 128.34 kN*m at joint 2 gives 642 mm^2 "6",
  // 166.51 kN*m at joint 3 gives 841 mm^2 "8".
  EXPECT_NEAR(r.section(DesignGroup::Design, 2).M[0], -0.8 * M2, 5e-3);
  EXPECT_NEAR(r.section(DesignGroup::Design, 2).M[4], -(M3 + dM3), 5e-3);
  EXPECT_EQ(r.section(DesignGroup::Design, 2).As[0],
            std::to_string(static_cast<int>(closed_form_As(-0.8 * M2) / 100)));
  EXPECT_EQ(r.section(DesignGroup::Design, 2).As[4],
            std::to_string(static_cast<int>(closed_form_As(-(M3 + dM3)) / 100)));
}

std::string pad(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The result file of the two-span beam, composed by hand from the values
// worked out above (span 2's V2 and V3 are span 1's sections 24 and 10
// mirrored: 157.7 and 44.8).
std::string hand_result_file() {
  const std::string heads = pad(14) + "左支座" + pad(4) + "跨中" + pad(6) + "右支座" + pad(19) + "左支座" +
                            pad(4) + "跨中" + pad(6) + "右支座";
  // The rows hold no Chinese character: a byte is a column.
  auto row = [](const std::string& name, const char* a, const char* b, const char* c,
                const std::string& pos_title, const char* d, const char* e, const char* f) {
    std::string s = pad(4) + name;
    auto put = [&s](int col, const std::string& t) { s += pad(col - 1 - static_cast<int>(s.size())) + t; };
    put(15, a);
    put(25, b);
    put(35, c);
    put(50, pos_title);
    put(60, d);
    put(70, e);
    put(80, f);
    return s;
  };
  auto shear = [](const std::string& name, const char* a, const char* b, const char* c, const char* d) {
    std::string s = pad(4) + name;
    auto put = [&s](int col, const std::string& t) { s += pad(col - 1 - static_cast<int>(s.size())) + t; };
    put(15, a);
    put(25, b);
    put(35, c);
    put(45, d);
    return s;
  };
  const std::string vheads = pad(14) + "V1" + pad(8) + "V2" + pad(8) + "V3" + pad(8) + "V4";
  std::string t;
  auto line = [&t](const std::string& s) { t += s + "\r\n"; };
  line(pad(18) + "连续梁结果文件");
  line(" ");
  line("fc=C30, fy=310, fyv=210,箍筋间距s=@150");
  line("");
  line("  第  1 跨梁,  b*h= 300* 700  mm");
  line("    强度计算");
  line(heads);
  line(row("M (-)", "0.0", "0.0", "288.0", "M (+)", "0.0", "205.0", "0.0"));
  line(row("As(-)", "000", "000", "1500", "As(+)", "000", "1000", "000"));
  line(" ");
  line(vheads);
  line(shear("Vmax", "154.5", "72.2", "130.3", "240.0"));
  line(shear("Asv", " 0", " 0", " 0", " 30"));
  line(" ");
  line("  第  2 跨梁,  b*h= 300* 700  mm");
  line("    强度计算");
  line(heads);
  line(row("M (-)", "288.0", "0.0", "0.0", "M (+)", "0.0", "205.0", "0.0"));
  line(row("As(-)", "1500", "000", "000", "As(+)", "000", "1000", "000"));
  line(" ");
  line(vheads);
  line(shear("Vmax", "240.0", "157.7", "44.8", "154.5"));
  line(shear("Asv", " 30", " 0", " 0", " 0"));
  line(" ");
  return t;
}

TEST(ResultFile, TwoSpanFileByteForByteFromTheDataFile) {
  // Through the data file: write the model, read it back, calculate, save.
  const ContinuousBeamModel source = two_span(30, 20);
  auto read = read_data_file_bytes(data_file_bytes(source), ContinuousBeamModel{});
  ASSERT_TRUE(read.has_value());
  ContinuousBeamModel m = *read;
  BeamResults r;
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated());
  EXPECT_EQ(c.report, hand_result_file());

  const kov::test::TempDir dir;
  const std::filesystem::path path = dir.path() / "result.out";
  const DataFileOutcome saved = save_result_file(m, r, path.string());
  EXPECT_TRUE(saved.done);
  EXPECT_FALSE(saved.message.has_value());
  const auto bytes = read_file_bytes(path.string());
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(*bytes, utf8_to_gbk(hand_result_file()));
  // A second save replaces the file whole; the editor's state is unchanged.
  m.Cal_State = 0;
  EXPECT_TRUE(save_result_file(m, r, path.string()).done);
  EXPECT_EQ(read_file_bytes(path.string())->size(), bytes->size());
  EXPECT_EQ(m.Cal_State, 0);
  EXPECT_EQ(m.Ready_Flag, 1);
}

// A deep single span (3 m, h 1500: L0 / h = 2.0) under 200 kN/m dead load:
// mid-span 1.2 x 200 x 9 / 8 = 270 kN*m, z = 0.1 (3000 + 5.5 x 1500) = 1125,
// As = 270e6 / (310 x 1125) = 774 -> "7"; the shears (360 kN at the ends)
// stay under 0.12 fc b h = 810 kN, so no distributed bars: "0.0".  The
// file keeps the deep-beam markers on the numbers it prints.
TEST(ResultFile, DeepBeamMarkersReachTheFile) {
  ContinuousBeamModel m = beam({3});
  m.span(1).h = 1500;
  load(m, LoadFamily::Dead, 1, uniform(200));
  BeamResults r;
  const BeamCalculation c = calculate_continuous_beam(m, r);
  ASSERT_TRUE(c.calculated());
  EXPECT_EQ(r.section(DesignGroup::Design, 1).As, (std::array<std::string, 6>{"0", "#0", "0", "7", "0", "0#"}));
  EXPECT_NE(c.report.find("\r\n    As(-)     000       000       000            As(+)     #000      700       000#\r\n"),
            std::string::npos);
  EXPECT_NE(c.report.find("\r\n" + pad(4) + "Asv" + pad(7) + "水0" + pad(8) + " 0" + pad(8) + " 0" + pad(8) + " 0平\r\n"),
            std::string::npos);
}

TEST(ResultFile, UnwritableFileIsReportedAndNothingIsWritten) {
  ContinuousBeamModel m = two_span(30, 20);
  BeamResults r;
  ASSERT_TRUE(calculate_continuous_beam(m, r).calculated());
  const kov::test::TempDir dir;
  const std::string path = (dir.path() / "no_such_folder" / "x" / "result.out").string();
  const DataFileOutcome o = save_result_file(m, r, path);
  EXPECT_FALSE(o.done);
  ASSERT_TRUE(o.message.has_value());
  EXPECT_NE(o.message->text.find(path), std::string::npos);
  EXPECT_EQ(o.message->title, "连续梁设计");
}

// A choice off its list (a global list position, a support type, a load
// code or count) is refused as data the equations cannot take, before the
// analysis reads it; the model is then not ready.  Flags read as set or not
// set (a coordinate flag of 2) and choices beyond the span count are not
// looked at.
TEST(ModelChoices, OffTheirListsAreRefusedBeforeTheAnalysis) {
  struct Case {
    const char* name;
    std::function<void(ContinuousBeamModel&)> edit;
    bool refused;
  };
  const Case cases[] = {
      {"concrete 9", [](ContinuousBeamModel& m) { m.global.List_fc = 9; }, true},
      {"concrete -1", [](ContinuousBeamModel& m) { m.global.List_fc = -1; }, true},
      {"redistribution 7", [](ContinuousBeamModel& m) { m.global.List_Jr = 7; }, true},
      {"crack width 4", [](ContinuousBeamModel& m) { m.global.List_Wmax = 4; }, true},
      {"support 0", [](ContinuousBeamModel& m) { m.joint(2).Support_Type = 0; }, true},
      {"support 6", [](ContinuousBeamModel& m) { m.joint(3).Support_Type = 6; }, true},
      {"load code 8", [](ContinuousBeamModel& m) { m.loads(LoadFamily::Dead, 1).load[0].Code = 8; }, true},
      {"load code 0", [](ContinuousBeamModel& m) { m.loads(LoadFamily::Live, 2).load[0].Code = 0; }, true},
      {"load count 21", [](ContinuousBeamModel& m) { m.loads(LoadFamily::Dead, 2).n = 21; }, true},
      {"load count -1", [](ContinuousBeamModel& m) { m.loads(LoadFamily::Live, 1).n = -1; }, true},
      {"coordinate flag 2", [](ContinuousBeamModel& m) { m.loads(LoadFamily::Dead, 1).load[0].XY = 2; }, false},
      {"support of joint 4 (two spans)", [](ContinuousBeamModel& m) { m.joint(4).Support_Type = 9; }, false},
      {"code beyond the count", [](ContinuousBeamModel& m) { m.loads(LoadFamily::Dead, 1).load[1].Code = 9; }, false},
      {"civil-defence code without civil defence",
       [](ContinuousBeamModel& m) {
         m.loads(LoadFamily::Ren, 1).n = 1;
         m.loads(LoadFamily::Ren, 1).load[0].Code = 9;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContinuousBeamModel m = two_span(30, 20);
    c.edit(m);
    BeamResults r;
    const BeamCalculation out = calculate_continuous_beam(m, r);
    EXPECT_EQ(out.calculated(), !c.refused);
    if (!c.refused) continue;
    EXPECT_EQ(out.Kcon, 1);
    EXPECT_EQ(m.Ready_Flag, 0);
    EXPECT_TRUE(out.report.empty());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, "无法求解方程,请检查边界条件是否正确!");
    EXPECT_EQ(out.messages[0].title, "连续梁设计");
  }
}

TEST(ReadyFlag, FailuresAndEditsMakeTheModelNotReady) {
  const kov::test::TempDir dir;
  const std::filesystem::path path = dir.path() / "not_ready.out";
  struct Case {
    const char* name;
    std::function<void(ContinuousBeamModel&)> after_success;
  };
  const Case cases[] = {
      {"section edit", [](ContinuousBeamModel& m) { change_section(m, 1, 300, 800); }},
      {"support edit", [](ContinuousBeamModel& m) { Change_Jiont_Ind(m, 1, kFixed); }},
      {"load added", [](ContinuousBeamModel& m) { add_load(m, 1, LoadFamily::Live, uniform(5)); }},
      {"global data", [](ContinuousBeamModel& m) { Apply_Global_Data(m); }},
      {"failed calculation",
       [](ContinuousBeamModel& m) {
         for (int j = 1; j <= 3; ++j) m.joint(j).Support_Type = kFreeJoint;  // no support at all
         BeamResults again;
         const BeamCalculation c = calculate_continuous_beam(m, again);
         EXPECT_FALSE(c.calculated());
         EXPECT_EQ(c.Kcon, 1);
         ASSERT_EQ(c.messages.size(), 1u);
         EXPECT_EQ(c.messages[0].text, "无法求解方程,请检查边界条件是否正确!");
       }},
  };
  for (const Case& c : cases) {
    ContinuousBeamModel m = two_span(30, 20);
    BeamResults r;
    ASSERT_TRUE(calculate_continuous_beam(m, r).calculated());
    ASSERT_EQ(m.Ready_Flag, 1);
    c.after_success(m);
    EXPECT_EQ(m.Ready_Flag, 0) << c.name;
    const DataFileOutcome o = save_result_file(m, r, path.string());
    EXPECT_FALSE(o.done) << c.name;
    ASSERT_TRUE(o.message.has_value());
    EXPECT_EQ(o.message->text, "请先计算，然后再存盘！");
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
  }
}

}  // namespace
}  // namespace kov::continuous_beam
