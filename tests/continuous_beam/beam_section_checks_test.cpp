#include <gtest/gtest.h>

#include <cmath>

#include "continuous_beam/beam_section_checks.h"
#include "continuous_beam/beam_span_design.h"
#include "beam_fixture.h"
#include "design/crack_width.h"

namespace kov::continuous_beam {
namespace {

// C30, fy 310, fyv 210, S 150, crack width 0.2: fc 15, fcm 16.5 (GBJ 10-89).
BeamMaterials c30() { return beam_materials(Global_Beam_Data{}); }

TEST(SectionMaterials, GlobalDefaultsGiveTheC30Values) {
  const BeamMaterials mat = c30();
  EXPECT_FLOAT_EQ(mat.concrete.fc, 15.0f);
  EXPECT_FLOAT_EQ(mat.concrete.fcm, 16.5f);
  EXPECT_FLOAT_EQ(mat.fy, 310.0f);
  EXPECT_FLOAT_EQ(mat.fyv, 210.0f);
  EXPECT_FLOAT_EQ(mat.stirrup_s, 150.0f);
}

// Worked example, b 300, h 700: h0 = 665, As' = 50e6 / (630 x 310) = 256,
// xb = 362, x about 47.4 from 150e6 = (665 - x/2) x 300 x 16.5, As about
// 1012.  Civil defence: fcm 24.75, fy 418.5, As' = 50e6 / (630 x 418.5) = 190,
// x = 665 - sqrt(665^2 - 2 x 150e6 / 7425) = 31.1, As = 31.1 x 7425 / 418.5
// + 190 = 742.
TEST(BeamStrength, WorkedExampleBothSignsAndCivilDefence) {
  StrengthSteel s = Beam_strength(300, 700, c30(), 0, -200, 50);
  EXPECT_EQ(s.text1, "10");
  EXPECT_EQ(s.text2, "2");
  EXPECT_NEAR(s.As2, 256.0, 0.5);
  EXPECT_NEAR(s.x, 47.4, 0.4);
  EXPECT_NEAR(s.As1, 1012.0, 8.0);
  s = Beam_strength(300, 700, c30(), 0, -50, 200);
  EXPECT_EQ(s.text1, "2");
  EXPECT_EQ(s.text2, "10");
  s = Beam_strength(300, 700, c30(), 1, -200, 50);
  EXPECT_EQ(s.text1, "7");
  EXPECT_EQ(s.text2, "1");
  EXPECT_NEAR(s.As2, 189.6, 0.5);
}

// Equal moments: As' = 100e6 / (630 x 310) = 512 carries them, the search
// stops as soon as the concrete part is under 1 kN*m (x under 0.31 mm).
TEST(BeamStrength, EqualMomentsLeaveOnlyCompressionSteel) {
  const StrengthSteel s = Beam_strength(300, 700, c30(), 0, -100, 100);
  EXPECT_LT(s.x, 1.0);
  EXPECT_NEAR(s.As1, 512.0, 0.5);
  EXPECT_GT(s.As2, s.As1);
  EXPECT_LT(s.As2 - s.As1, 5.0);
  EXPECT_EQ(s.text1, "5");
  EXPECT_EQ(s.text2, "5");
}

// h = 70: h0 - 35 = 0 < 10, so h0 = 45 and the lever arm is 10 mm.
// m1 = -1, M2 = 0.5: As' = 0.5e6 / (10 x 310) = 161.3; xb = 24.49.  The
// search: x = 12.25 leaves -1.86e6 N*mm (lower), x = 6.12 leaves -0.77e6
// (within 1 kN*m, stop), As = 6.12 x 300 x 16.5 / 310 + 161.3 = 259: "2".
// The exact root, x = 2.30, would give 198 mm^2 and the text "1": the 1 kN*m
// stop of the search decides the text.  Limit 0.025 x 300 x 45 = 337.5.
TEST(BeamStrength, ShallowSectionAndTheSearchStopDecideTheText) {
  const StrengthSteel s = Beam_strength(300, 70, c30(), 0, -1, 0.5f);
  EXPECT_NEAR(s.x, 6.1237, 1e-3);
  EXPECT_NEAR(s.As2, 161.29, 0.01);
  EXPECT_NEAR(s.As1, 259.07, 0.05);
  EXPECT_EQ(s.text1, "2");
  EXPECT_EQ(s.text2, "1");
}

// Over-reinforced: 2.5 % of 300 x 665 = 4987.5 mm^2.  M = 900 kN*m exceeds
// what the balanced depth carries ((665 - 181) x 362 x 300 x 16.5 = 867e6),
// so x = xb and As' = (900e6 - 867e6) / (630 x 310) = 169;
// As = 362 x 4950 / 310 + 169 = 5949: "*59", As' "1".
TEST(BeamStrength, OverLimitAreaIsMarked) {
  const StrengthSteel s = Beam_strength(300, 700, c30(), 0, 900, 0);
  EXPECT_NEAR(s.As2, 169.0, 2.0);
  EXPECT_NEAR(s.As1, 5949.0, 3.0);
  EXPECT_EQ(s.text1, "*59");
  EXPECT_EQ(s.text2, "1");
}

// b 300, h 700, fc 15, fyv 210, S 150: 0.07 fc b h0 = 209475 N.
//   V 250: Asv = 150 x 40525 / (1.25 x 210 x 665) = 34.8 -> "0.3";
//   V 200: negative -> "0";
//   V 800: 507 mm^2, and 800000 N > 0.25 fc b h0 = 748125 N -> "*5.1".
// Civil defence: fc 22.5, fyv 315; V 465: 150 (465000 - 314212.5) /
// (1.25 x 315 x 665) = 86.4 -> "0.9".
TEST(BeamVas, WorkedStirrupTexts) {
  EXPECT_EQ(Beam_Vas(300, 700, c30(), 0, 250).text, "0.3");
  EXPECT_NEAR(Beam_Vas(300, 700, c30(), 0, 250).Asv, 34.82, 0.01);
  EXPECT_EQ(Beam_Vas(300, 700, c30(), 0, 200).text, "0");
  EXPECT_EQ(Beam_Vas(300, 700, c30(), 0, 800).text, "*5.1");
  EXPECT_NEAR(Beam_Vas(300, 700, c30(), 1, 465).Asv, 86.38, 0.02);
  EXPECT_EQ(Beam_Vas(300, 700, c30(), 1, 465).text, "0.9");
  // h < 200: h0 = h - 20 = 130; 0.07 x 15 x 300 x 130 = 40950 N.
  // V 50: 150 x 9050 / (1.25 x 210 x 130) = 39.8 -> "0.4".
  EXPECT_EQ(Beam_Vas(300, 150, c30(), 0, 50).text, "0.4");
}

ContinuousBeamModel deep_model(int spans, float h) {
  ContinuousBeamModel m = test::beam({3.0f});
  if (spans > 1) m = test::beam({3.0f, 3.0f});
  m.joint(1).Support_Width = 600;
  m.joint(2).Support_Width = 600;
  m.span(1).h = h;
  return m;
}

// A 3.0 m span on 600 mm supports: l0 = min(3.0, 1.15 x 2.4) = 2.76 m.
//   h 1500: z = 0.1 (2760 + 5.5 x 1500) = 1101 (one span, or mid-span);
//           supports of a beam of several spans 0.1 (2760 + 5 x 1500) = 1026;
//   h 3000 (deeper than l0): 0.65 x 2760 = 1794, supports 0.6 x 2760 = 1656.
TEST(DeepBeam, EffectiveSpanAndLeverArms) {
  EXPECT_NEAR(deep_beam_l0(deep_model(1, 1500), 1), 2.76f, 1e-5f);
  struct Case {
    float h;
    int spans, t;
    float z;
  } cases[] = {{1500, 1, 1, 1101}, {1500, 1, 2, 1101}, {1500, 2, 3, 1101}, {1500, 2, 4, 1101},
               {1500, 2, 1, 1026}, {1500, 2, 6, 1026}, {3000, 1, 5, 1794}, {3000, 2, 4, 1794},
               {3000, 2, 5, 1656}};
  for (const Case& c : cases) {
    EXPECT_NEAR(deep_beam_lever_arm(2.76f, c.h, c.spans, c.t), c.z, 0.05f) << c.h << " " << c.spans << " " << c.t;
  }
  // 0.6 x 1 mm is raised to the 10 mm floor.
  EXPECT_FLOAT_EQ(deep_beam_lever_arm(0.001f, 1000, 2, 1), 10.0f);
}

// Deep texts on the 3.0 m single span, h 1500, b 300: M 426.6 kN*m at
// positions 2 and 6 gives 426.6e6 / (310 x 1101) = 1250 mm^2, "#12" and
// "12#"; rho = 1250 / 450000.  V 818: rho_sh = (818000 / (0.12 x 15 x 300 x
// 1500) - 1) / 2.08 - 0.002778 = 0.001971, Ash = 0.001971 x 300 x 150 = 88.7:
// "水0.9" and "0.9平"; below 0.15 fc b h = 1012500 N.  V 1100 exceeds it:
// Ash = ((1100000 / 810000 - 1) / 2.08 - 0.002778) x 45000 = 7621 -> "*76.2".
TEST(DeepBeam, MarkedTexts) {
  const ContinuousBeamModel m = deep_model(1, 1500);
  Beam_Section_Result r;
  r.M = {0, 426.6f, 0, 0, 0, 426.6f};
  r.V = {818, 0, 1100, 818};
  ShenLiang(m, 1, c30(), 0, r);
  EXPECT_EQ(r.As, (std::array<std::string, 6>{"0", "#12", "0", "0", "0", "12#"}));
  EXPECT_EQ(r.Asv, (std::array<std::string, 4>{"水0.9", "0.0", "*76.2", "0.9平"}));
  EXPECT_TRUE(is_deep_span(m, 1));
}

// One span: deep when L0 / h <= 2.0; several spans: <= 2.5.  Widths 0, so
// L0 = L.  L 3.0: h 1500 gives exactly 2.0; L 3.75 with h 1500 exactly 2.5.
TEST(DeepBeam, LimitRatioIsDeep) {
  ContinuousBeamModel one = test::beam({3.0f});
  one.span(1).h = 1500;
  EXPECT_TRUE(is_deep_span(one, 1));
  one.span(1).h = 1490;
  EXPECT_FALSE(is_deep_span(one, 1));
  ContinuousBeamModel two = test::beam({3.75f, 3.75f});
  two.span(1).h = 1500;
  EXPECT_TRUE(is_deep_span(two, 1));
  two.span(1).h = 1490;
  EXPECT_FALSE(is_deep_span(two, 1));
}

// Crack-width steel (b 300, h 700, c 25, d 25, Es 200000, ftk 2.0, nu 0.7).
TEST(CrackSteel, SmallMomentsSurfaceFactorAndYieldLimit) {
  EXPECT_EQ(Beam_WWmax(300, 700, c30(), 0.05f).text, "0");

  // M 200 kN*m, Wmax 0.2: the found area gives a width within 0.005 of 0.2
  // by the crack-width formula.
  const CrackSteel c = Beam_WWmax(300, 700, c30(), 200);
  design::CrackWidthTerms t;
  t.sigma_s = 200e6 / (0.87 * 665 * c.As);
  t.rho_te = design::effective_tension_ratio(c.As, 0.5 * 300 * 700);
  t.ftk = 2.0;
  t.Es = 200000;
  t.c = 25;
  t.d = 25;
  t.nu = 0.7;
  EXPECT_NEAR(design::max_crack_width(t), 0.2, 0.005);
  EXPECT_EQ(c.text, std::to_string(static_cast<int>(c.As / 100)));

  // Plain bars (fy 210) take the surface factor 1.0: the width of the found
  // area by the formula with nu = 1.0 is the allowed 0.2.
  Global_Beam_Data g;
  g.List_fy = 0;
  const CrackSteel plain = Beam_WWmax(300, 700, beam_materials(g), 200);
  t.sigma_s = 200e6 / (0.87 * 665 * plain.As);
  t.rho_te = design::effective_tension_ratio(plain.As, 0.5 * 300 * 700);
  t.nu = 1.0;
  EXPECT_LT(plain.sigma_s, 210.0);
  EXPECT_NEAR(design::max_crack_width(t), 0.2, 0.005);

  // Wmax 0.4, M 600: at the yield stress As = 600e6 / (0.87 x 665 x 310) =
  // 3345, rho_te = 0.0319, psi = 0.969, w = 2.1 x 0.969 x 0.00155 x (67.5 +
  // 2.5 / 0.0319) x 0.7 = 0.32 < 0.395: the search ends above fy and the area
  // is the yield area, "33".
  g = Global_Beam_Data{};
  g.List_Wmax = 3;
  const CrackSteel y = Beam_WWmax(300, 700, beam_materials(g), 600);
  EXPECT_GT(y.sigma_s, 310.0);
  EXPECT_NEAR(y.As, 3345.3, 0.5);
  EXPECT_EQ(y.text, "33");
}

}  // namespace
}  // namespace kov::continuous_beam
