// Circular beam section (Beam_As).
#include <gtest/gtest.h>

#include "beam/beam_circle.h"
#include "beam/beam_message.h"
#include "beam_cases.h"

namespace kov::beam {
namespace {

using test::worked_circle;

// Worked circle: d 500, cover 25: r = 250, rs = 212.5,
// A = 3.14159 x 250^2 = 196349.4 mm^2, Wt = 3.14159 x 250^3 / 2 = 2.45437e7 mm^3.

TEST(BeamAs, ReproducesTheWorkedBending) {
  {
    // As1 1000, M 200 < Mu(r) = 430.21 kN*m: the angle search ends after 14
    // evaluations with As 1884.5 and the printed depth 128.5.
    const CircleResult r = Beam_As(worked_circle(200));
    EXPECT_DOUBLE_EQ(r.Sec_A, 3.14159 * 250 * 250);
    EXPECT_EQ(r.As_Text, " 1884 mm^2");
    EXPECT_EQ(r.As1_Text, "1000");
    EXPECT_NEAR(r.X_Depth, 128.5, 0.05);
    EXPECT_FALSE(r.warning);
    EXPECT_FALSE(r.numeric_failure);
  }
  {
    // M 600 > 430.21: warning; As1r = 3138.8 (no leading blank),
    // As = 7904.2, depth 0.8 r = 200.
    const CircleResult r = Beam_As(worked_circle(600));
    ASSERT_TRUE(r.warning);
    EXPECT_EQ(*r.warning, (design::Message{"弯矩太大，请加大直径,或者增加受压钢筋面积！", "梁截面设计", 0}));
    EXPECT_EQ(r.As1_Text, "3138");
    EXPECT_EQ(r.As_Text, " 7904 mm^2");
    EXPECT_DOUBLE_EQ(r.X_Depth, 200);
  }
}

TEST(BeamAs, ReproducesTheWorkedShearAndTorsion) {
  // V 300, T 50: tau = 300000 / 196349.4 + 50e6 / 2.45437e7 = 3.565 (< 3.75, no
  // note); beta_t = 0.7059; Avt 156.7, Ast 1034.9, Av 168.4.
  const ShearTorsionValues v = Beam_As(worked_circle(200, 300, 50)).shear_torsion;
  EXPECT_EQ(v.Note_Text, " ");
  EXPECT_NEAR(v.Avt, 156.7, 0.05);
  EXPECT_NEAR(v.Ast, 1034.9, 0.05);
  EXPECT_EQ(v.Rho_Vt, "0.014");
  EXPECT_EQ(v.Rho_St, "0.24");
  EXPECT_NEAR(v.Av, 168.4, 0.05);
  EXPECT_EQ(v.Avt1, -1);  // flanges are never set for the circle
  EXPECT_EQ(v.Ast2, -1);
}

TEST(BeamAs, ShearWithoutTorsion) {
  // T 0, V 300: beta_t = 0.5; Avt = 150 (0 - 0.35 x 0.5 x 1.5 x 2.45437e7) / ... < 0,
  // so no torsion steel; kvt = kst = 0 -> "0".
  // Av = 150 (300000 - 0.07 x 15 x 196349.4) / ((250 + 212.5) x 1.25 x 210)
  //    = 150 x 93833.2 / 121406.25 = 115.93.
  const ShearTorsionValues v = Beam_As(worked_circle(200, 300, 0)).shear_torsion;
  EXPECT_EQ(v.Avt, -1);
  EXPECT_LE(v.Ast, 0);
  EXPECT_EQ(v.Rho_Vt, "0");
  EXPECT_EQ(v.Rho_St, "0");
  EXPECT_NEAR(v.Av, 115.93, 0.01);
}

TEST(BeamAs, SmallShearNeedsNoStirrupsButTorsionDoes) {
  // V 50, T 30: tau = 0.2546 + 1.2223 = 1.477 > 1.05; 50000 <= 0.035 x 15 x
  // 196349.4 = 103083, so Av = -1.  beta_t = 1.5 / (1 + 1.5 x 50000 x 2.45437e7 /
  // (30e6 x 196349.4)) = 1.2 -> 1.0;
  // Avt = 150 (30e6 - 0.35 x 1.5 x 2.45437e7) / (1.2 x sqrt(1.2) x 210 x 141862.1) = 65.55,
  // Ast = 2 x 3.14159 x 212.5 x sqrt(1.2) x 210 x 65.55 / (310 x 150) = 433.01;
  // kvt = 0.035 -> "0.035"; kst = 8 x 15 / 210 = 0.571 -> "0.57".
  const ShearTorsionValues v = Beam_As(worked_circle(200, 50, 30)).shear_torsion;
  EXPECT_EQ(v.Av, -1);
  EXPECT_NEAR(v.Avt, 65.55, 0.01);
  EXPECT_NEAR(v.Ast, 433.01, 0.01);
  EXPECT_EQ(v.Rho_Vt, "0.035");
  EXPECT_EQ(v.Rho_St, "0.57");
}

TEST(BeamAs, CivilDefenceRaisesTheSteelButNotTheConcreteOfShear) {
  // fyv 210 x 1.5 = 315, fy 310 x 1.35 = 418.5; tau and beta_t keep the
  // unfactored fc and ft, so Avt and Av scale by 210/315 and Ast (fyv Avt / fy)
  // by 310/418.5: Avt = 156.676 x 2/3 = 104.45, Av = 168.376 x 2/3 = 112.25,
  // Ast = 1034.90 x 310 / 418.5 = 766.59; kst = 0.2353 x 210/315 = 0.157 -> "0.16".
  BeamInput in = worked_circle(200, 300, 50);
  in.civil_defence = true;
  const ShearTorsionValues v = Beam_As(in).shear_torsion;
  EXPECT_NEAR(v.Avt, 104.45, 0.01);
  EXPECT_NEAR(v.Av, 112.25, 0.01);
  EXPECT_NEAR(v.Ast, 766.59, 0.01);
  EXPECT_EQ(v.Rho_Vt, "0.014");
  EXPECT_EQ(v.Rho_St, "0.16");
}

TEST(BeamAs, SeismicGradesReduceMomentAndShear) {
  // Grade two designs 0.75 M and 0.85 V throughout: the bending of M 200 is
  // that of M 150 without the grade.
  BeamInput seismic = worked_circle(200, 300, 50);
  seismic.seismic_grade = 2;
  const CircleResult r = Beam_As(seismic);
  const CircleResult same = Beam_As(worked_circle(150, 300, 50));
  EXPECT_EQ(r.As_Text, same.As_Text);
  EXPECT_DOUBLE_EQ(r.X_Depth, same.X_Depth);
  // V = 255: tau = 1.2987 + 2.0372 = 3.3359;
  // beta_t = 1.5 / (1 + 1.5 x 255000 x 2.45437e7 / (50e6 x 196349.4)) = 0.76677;
  // Av = 150 (255000 - 0.056 x 0.73323 x 15 x 196349.4) / (462.5 x 210) = 207.05.
  EXPECT_NEAR(r.shear_torsion.Av, 207.05, 0.01);
}

}  // namespace
}  // namespace kov::beam
