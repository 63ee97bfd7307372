// Stirrups and torsion bars of rectangular, T and I sections (Beam_VT).
#include <gtest/gtest.h>

#include "beam/beam_shear_torsion.h"
#include "beam_cases.h"

namespace kov::beam {
namespace {

using test::flanged;
using test::rectangle;

// C30 (fc 15, ft 1.5), fy "310", fyv "210", s 150, cover 25.
BeamInput loads(double V, double T) {
  BeamInput in;
  in.V = V;
  in.T = T;
  in.cover = 25;
  return in;
}

TEST(BeamVT, RectangleUnderShearAndTorsion) {
  // 500 x 800, V 300, T 50: h0 = 800 - 25 - 12 = 763;
  // Wtw = 500^2 (2400 - 500) / 6 = 79.1667e6 mm^3;
  // tau = 300000 / (500 x 763) + 50e6 / 79.1667e6 = 0.7864 + 0.6316 = 1.418 > 0.7 ft;
  // beta_t = 1.5 / (1 + 1.5 x 300000 x 79.1667e6 / (50e6 x 500 x 763)) = 0.52308;
  // Avt = 150 (50e6 - 0.35 x 0.52308 x 1.5 x 79.1667e6) / (1.2 x 210 x 450 x 750) = 49.84;
  // Ast = 210 x 49.84 x 2 (450 + 750) / (310 x 150) = 540.20;
  // r1 = 0.035 (2 x 0.52308 - 1) = 0.00162 -> "0.002";
  // r2 = 8 x 0.04616 x 15 / 210 = 0.0264 -> "0.03";
  // 0.07 (1.5 - 0.52308) 15 x 500 x 763 = 391332 > 300000: Av < 0 -> -1.
  BeamSection s = rectangle(500, 800);
  const ShearTorsionResult r = Beam_VT(loads(300, 50), s);
  const ShearTorsionValues& v = r.values;
  EXPECT_NEAR(v.Avt, 49.84, 0.01);
  EXPECT_NEAR(v.Ast, 540.20, 0.01);
  EXPECT_EQ(v.Av, -1);
  EXPECT_EQ(v.Rho_Vt, "0.002");
  EXPECT_EQ(v.Rho_St, "0.03");
  EXPECT_EQ(v.Note_Text, " ");
  EXPECT_EQ(v.Avt1, -1);  // a rectangle has no flanges
  EXPECT_EQ(v.Ast1, -1);
  EXPECT_EQ(v.Avt2, -1);
  EXPECT_EQ(v.Ast2, -1);
  EXPECT_FALSE(r.numeric_failure);
}

TEST(BeamVT, ShearAloneUnderEachDesignRule) {
  // 250 x 500, V 200, T 0: h0 = 463, tau = 200000 / 115750 = 1.728 > 1.05;
  // T = 0: beta_t = 0.5, no torsion steel, ratios "0".
  struct Case {
    const char* name;
    std::int16_t seismic_grade;
    bool civil_defence;
    std::int16_t fyv_position;
    double Av;
  };
  const Case cases[] = {
      // 150 (200000 - 0.07 x 15 x 115750) / (1.5 x 210 x 463) = 80.70
      {"non-seismic", 0, false, 0, 80.70},
      // V -> 170: 150 (170000 - 0.056 x 15 x 115750) / (1.25 x 210 x 463) = 89.81
      {"grade two", 2, false, 0, 89.81},
      // fc 15 x 1.275 = 19.125, fyv 315:
      // 150 (200000 - 0.07 x 19.125 x 115750) / (1.5 x 315 x 463) = 30.88
      {"civil defence, fyv 210", 0, true, 0, 30.88},
      // fyv 310 x 1.35 = 418.5: 150 x 45039.7 / (1.5 x 418.5 x 463) = 23.24
      {"civil defence, fyv 310", 0, true, 1, 23.24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BeamInput in = loads(200, 0);
    in.seismic_grade = c.seismic_grade;
    in.civil_defence = c.civil_defence;
    in.fyv_position = c.fyv_position;
    BeamSection s = rectangle(250, 500);
    const ShearTorsionValues v = Beam_VT(in, s).values;
    EXPECT_NEAR(v.Av, c.Av, 0.01);
    EXPECT_EQ(v.Avt, -1);
    EXPECT_EQ(v.Ast, -1);
    EXPECT_EQ(v.Rho_Vt, "0");
    EXPECT_EQ(v.Rho_St, "0");
  }
}

TEST(BeamVT, SeismicReductionAppliesToTheStirrupFormulaOnly) {
  // 250 x 500, V 127.3, T 0, grade one: h0 = 463, b h0 = 115750.
  // The stress check takes the full V: 127300 / 115750 = 1.0998 > 0.7 x 1.5
  // (0.85 V would give 0.935, below it, and no stirrups).
  // Av = 150 (0.85 x 127300 - 0.056 x 1.0 x 15 x 115750) / (1.25 x 210 x 463)
  //    = 150 (108205 - 97230) / 121537.5 = 13.545.
  BeamInput in = loads(127.3, 0);
  in.seismic_grade = 1;
  BeamSection s = rectangle(250, 500);
  EXPECT_NEAR(Beam_VT(in, s).values.Av, 13.545, 0.001);
}

TEST(BeamVT, NoLoadNeedsDetailingOnly) {
  BeamSection s = rectangle(250, 500);
  const ShearTorsionValues v = Beam_VT(loads(0, 0), s).values;
  EXPECT_EQ(v.Av, -1);
  EXPECT_EQ(v.Avt, -1);
  EXPECT_EQ(v.Ast, -1);
  EXPECT_EQ(v.Rho_Vt, "0");
  EXPECT_EQ(v.Rho_St, "0");
  EXPECT_EQ(v.Note_Text, " ");
}

TEST(BeamVT, CombinedStressAboveTheLimitIsNotedAndDesigned) {
  // 250 x 300, V 400: h0 = 263, tau = 400000 / (250 x 263) = 6.08 > 0.25 x 15;
  // Av = 150 (400000 - 0.07 x 15 x 65750) / (1.5 x 210 x 263) = 599.24.
  BeamSection s = rectangle(250, 300);
  const ShearTorsionValues v = Beam_VT(loads(400, 0), s).values;
  EXPECT_EQ(v.Note_Text, "  V/bho+T/Wt=6.08> 0.25fc =3.75");
  EXPECT_NEAR(v.Av, 599.24, 0.01);
}

TEST(BeamVT, WideRectangleUsesItsHeightForTheModulus) {
  // 600 x 400, V 250, T 30: Wtw = 400^2 (1800 - 400) / 6 = 37.333e6; h0 = 363;
  // tau = 250000 / 217800 + 30e6 / 37.333e6 = 1.1478 + 0.8036 = 1.951;
  // beta_t = 1.5 / (1 + 1.5 x 250000 x 37.333e6 / (30e6 x 600 x 363)) = 0.477 -> 0.5;
  // Avt = 150 (30e6 - 0.35 x 0.5 x 1.5 x 37.333e6) / (1.2 x 210 x 550 x 350) = 62.46;
  // Ast = 210 x 62.46 x 2 (550 + 350) / (310 x 150) = 507.75;
  // Av = 150 (250000 - 0.07 x 15 x 217800) / (1.5 x 210 x 363) = 27.95.
  BeamSection s = rectangle(600, 400);
  const ShearTorsionValues v = Beam_VT(loads(250, 30), s).values;
  EXPECT_NEAR(v.Avt, 62.46, 0.01);
  EXPECT_NEAR(v.Ast, 507.75, 0.01);
  EXPECT_NEAR(v.Av, 27.95, 0.01);
  EXPECT_EQ(v.Rho_Vt, "0");  // 2 beta_t - 1 = 0
  EXPECT_EQ(v.Rho_St, "0");
}

TEST(BeamVT, TSectionFlangeTakesItsShareOfTheTorque) {
  // T 300 x 800, bf 1200, hf 100, V 150, T 40.  The flange is first limited
  // to 300 + 6 x 100 = 900: Wtf1 = 100^2 x 600 / 2 = 3.0e6;
  // Wtw = 300^2 (2400 - 300) / 6 = 31.5e6; Wt = 34.5e6;
  // Tw = 40 x 31.5 / 34.5 = 36.522, Tf1 = 3.4783 kN*m.
  // Flange: Avt1 = 150 (3.4783e6 - 0.35 x 1.5 x 3e6) / (1.2 x 210 x 850 x 50) = 26.656,
  //         Ast1 = 210 x 26.656 x 2 (850 + 50) / (310 x 150) = 216.69.
  // Web: h0 = 763; beta_t = 1.5 / (1 + 1.5 x 150000 x 31.5e6 / (36.522e6 x 228900)) = 0.81177;
  //      Avt = 150 (36.522e6 - 0.35 x 0.81177 x 1.5 x 31.5e6) / (1.2 x 210 x 250 x 750) = 73.32,
  //      Ast = 210 x 73.32 x 2000 / 46500 = 662.28;
  //      r1 = 0.035 x 0.62355 = 0.0218 -> "0.022"; r2 = 8 x 0.62355 x 15 / 210 = 0.356 -> "0.36";
  //      0.07 x 0.68823 x 15 x 228900 = 165412 > 150000: Av -> -1.
  BeamSection s = flanged(300, 800, 1200, 100, 300, 0);
  const ShearTorsionValues v = Beam_VT(loads(150, 40), s).values;
  EXPECT_DOUBLE_EQ(s.Sec_bf, 900);
  EXPECT_NEAR(v.Avt1, 26.656, 0.001);
  EXPECT_NEAR(v.Ast1, 216.69, 0.01);
  EXPECT_EQ(v.Avt2, -1);
  EXPECT_NEAR(v.Avt, 73.32, 0.01);
  EXPECT_NEAR(v.Ast, 662.28, 0.01);
  EXPECT_EQ(v.Rho_Vt, "0.022");
  EXPECT_EQ(v.Rho_St, "0.36");
  EXPECT_EQ(v.Av, -1);
}

TEST(BeamVT, ISectionDesignsBothFlanges) {
  // I 300 x 1000, bf 900 x 150, bf1 700 x 120, V 300, T 80.
  // Wtw = 300^2 (3000 - 300) / 6 = 40.5e6; Wtf1 = 150^2 x 600 / 2 = 6.75e6;
  // Wtf2 = 120^2 x 400 / 2 = 2.88e6; Wt = 50.13e6;
  // Tf1 = 80 x 6.75 / 50.13 = 10.772, Tf2 = 80 x 2.88 / 50.13 = 4.5961 kN*m.
  // Avt1 = 150 (10.772e6 - 0.35 x 1.5 x 6.75e6) / (1.2 x 210 x 850 x 100) = 50.62,
  // Ast1 = 210 x 50.62 x 2 (850 + 100) / 46500 = 434.33;
  // Avt2 = 150 (4.5961e6 - 0.35 x 1.5 x 2.88e6) / (1.2 x 210 x 650 x 70) = 40.35,
  // Ast2 = 210 x 40.35 x 2 (650 + 70) / 46500 = 262.38.
  BeamSection s = flanged(300, 1000, 900, 150, 700, 120);
  const ShearTorsionValues v = Beam_VT(loads(300, 80), s).values;
  EXPECT_NEAR(v.Avt1, 50.62, 0.01);
  EXPECT_NEAR(v.Ast1, 434.33, 0.01);
  EXPECT_NEAR(v.Avt2, 40.35, 0.01);
  EXPECT_NEAR(v.Ast2, 262.38, 0.01);
}

TEST(BeamVT, ThinOrNarrowFlangesTakeNoTorque) {
  // hf 50 is not thicker than 50 mm: no flange share and no width limit;
  // the web takes the whole torque.
  {
    BeamSection s = flanged(300, 800, 1200, 50, 300, 0);
    const ShearTorsionValues v = Beam_VT(loads(150, 40), s).values;
    EXPECT_DOUBLE_EQ(s.Sec_bf, 1200);
    EXPECT_EQ(v.Avt1, -1);
    EXPECT_EQ(v.Ast1, -1);
  }
  // bf - b = 90 < 100: no flange share either.  With the whole 40 kN*m on
  // the web (Wtw 31.5e6, h0 763): beta_t = 1.5 / (1 + 1.5 x 150000 x 31.5e6 /
  // (40e6 x 228900)) = 0.84551; Avt = 150 (40e6 - 0.35 x 0.84551 x 1.5 x 31.5e6)
  // / 47.25e6 = 82.59.
  {
    BeamSection s = flanged(300, 800, 390, 100, 300, 0);
    const ShearTorsionValues v = Beam_VT(loads(150, 40), s).values;
    EXPECT_EQ(v.Avt1, -1);
    EXPECT_NEAR(v.Avt, 82.59, 0.01);
  }
}

}  // namespace
}  // namespace kov::beam
