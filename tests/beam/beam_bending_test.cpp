// Bending design of rectangular, T and I sections (Beam_strength).
#include <gtest/gtest.h>

#include <cmath>

#include "beam/beam_bending.h"
#include "beam/beam_message.h"
#include "beam_cases.h"

namespace kov::beam {
namespace {

using test::flanged;
using test::rectangle;
using test::worked_rectangle;

// Worked values of the 250 x 500 rectangle (C30: fcm 16.5; fy 310; As1 0):
// h0 = 500 - 25 - 12.5 = 462.5; xi_b = 0.8 / (1 + 310/660) = 0.5443;
// x_max = 0.5443 x 462.5 = 251.75.
struct WorkedCase {
  const char* name;
  double M;
  std::int16_t seismic_grade;
  const char* As_Text;
  const char* As1_Text;
  double X_Depth;
  double X_tolerance;
  bool warning;
};

TEST(BeamStrength, ReproducesTheWorkedRectangle) {
  const WorkedCase cases[] = {
      // Search stops on the 1 mm bracket at x 87.03; As 1164.6 from x 87.52.
      {"M150", 150, 0, " 1164 mm^2", "0", 87.03, 0.005, false},
      // Mu(x_max) = 349.58 kN*m < 400: As1r = 50.42e6 / (310 x 425) = 382.7,
      // As = 16.5 x 250 x 251.75 / 310 + 382.7 = 3732.6.
      {"M400", 400, 0, " 3732 mm^2", " 382", 251.75, 0.005, true},
      // x ends below 75: As = 20e6 / (310 x 425) = 151.8, x = 75.
      {"M20", 20, 0, " 151 mm^2", "0", 75, 0, false},
      // Grade one: M = 112.5, x_max = 0.25 x 462.5 = 115.625; x below 75:
      // As = 112.5e6 / (310 x 425) = 853.9.
      {"M150_grade1", 150, 1, " 853 mm^2", "0", 75, 0, false},
  };
  for (const WorkedCase& c : cases) {
    SCOPED_TRACE(c.name);
    BeamInput in = worked_rectangle(c.M);
    in.seismic_grade = c.seismic_grade;
    const BendingResult r = Beam_strength(in, rectangle(250, 500));
    EXPECT_EQ(r.As_Text, c.As_Text);
    EXPECT_EQ(r.As1_Text, c.As1_Text);
    EXPECT_NEAR(r.X_Depth, c.X_Depth, c.X_tolerance);
    EXPECT_DOUBLE_EQ(r.Sec_h0, 462.5);
    EXPECT_EQ(r.warning.has_value(), c.warning);
    if (r.warning) {
      EXPECT_EQ(*r.warning, (design::Message{"弯矩太大，请加大截面,或者增加受压钢筋面积！", "梁截面设计", 0}));
    }
    EXPECT_FALSE(r.numeric_failure);
  }
}

TEST(BeamStrength, SearchResultMatchesTheClosedForm) {
  // M 150 on 250 x 500 (tension steel yielding, no compression steel):
  // 16.5 x 250 x (462.5 x - x^2/2) = 150e6  ->
  // x = 462.5 - sqrt(462.5^2 - 2 x 150e6 / 4125) = 462.5 - 375.74 = 86.76,
  // As = 4125 x 86.76 / 310 = 1154.5; the search holds x within its 1 mm
  // bracket and As within fcm b / fy = 13.3 mm^2 per mm of x.
  const BendingResult r = Beam_strength(worked_rectangle(150), rectangle(250, 500));
  EXPECT_NEAR(r.X_Depth, 86.76, 1.0);
  EXPECT_NEAR(r.As, 1154.5, 13.3);
}

TEST(BeamStrength, NegativeMomentIsDesignedLikeItsMagnitude) {
  const BendingResult r = Beam_strength(worked_rectangle(-150), rectangle(250, 500));
  EXPECT_EQ(r.As_Text, " 1164 mm^2");
  EXPECT_NEAR(r.X_Depth, 87.03, 0.005);
}

TEST(BeamStrength, TinyMomentGivesDetailingTextAndTheTypedCompressionSteel) {
  for (double M : {0.0, 0.009, -0.009}) {
    BeamInput in = worked_rectangle(M);
    in.As1 = "1000";
    const BendingResult r = Beam_strength(in, rectangle(250, 500));
    EXPECT_EQ(r.As_Text, "0  mm^2 按构造配筋 ");
    EXPECT_EQ(r.X_Depth, 0);
    // No value of an earlier calculation: the compression steel as typed.
    EXPECT_EQ(r.As1_Text, "1000");
    EXPECT_FALSE(r.warning);
  }
  // Seismic grades design 0.75 M: 0.0133 x 0.75 = 0.00998 is below 0.01.
  BeamInput in = worked_rectangle(0.0133);
  in.seismic_grade = 2;
  EXPECT_EQ(Beam_strength(in, rectangle(250, 500)).As_Text, "0  mm^2 按构造配筋 ");
}

TEST(BeamStrength, TSectionWithTheBlockInTheFlange) {
  // T 300 x 800, bf 1200, hf 100, cover 25: h0 = 762.5.  M 1300:
  // 16.5 x 1200 x (762.5 x - x^2/2) = 1300e6  ->
  // x = 762.5 - sqrt(762.5^2 - 2 x 1300e6 / 19800) = 762.5 - 670.89 = 91.61 (< hf),
  // As = 19800 x 91.61 / 310 = 5851; 63.9 mm^2 per mm of x.
  BeamInput in = worked_rectangle(1300);
  const BendingResult r = Beam_strength(in, flanged(300, 800, 1200, 100, 300, 0));
  EXPECT_NEAR(r.X_Depth, 91.61, 1.0);
  EXPECT_NEAR(r.As, 5851, 64);
  EXPECT_FALSE(r.warning);
}

TEST(BeamStrength, ISectionWithTheBlockInTheWeb) {
  // I 200 x 1000, bf 600 x 120, bf1 500 x 150, cover 30: h0 = 957.5.  M 1200:
  // flange overhang: 16.5 x 400 x 120 x (957.5 - 60) = 710.82e6 N*mm;
  // web: 16.5 x 200 x (957.5 x - x^2/2) = 489.18e6  ->
  // x = 957.5 - sqrt(957.5^2 - 2 x 148236) = 957.5 - 787.61 = 169.89,
  // As = 16.5 (48000 + 200 x 169.89) / 310 = 4363; 10.6 mm^2 per mm of x.
  BeamInput in = worked_rectangle(1200);
  in.cover = 30;
  const BendingResult r = Beam_strength(in, flanged(200, 1000, 600, 120, 500, 150));
  EXPECT_NEAR(r.X_Depth, 169.89, 1.0);
  EXPECT_NEAR(r.As, 4363, 10.6);
}

TEST(BeamStrength, ISectionWithTheBlockIntoTheTensionFlange) {
  // I 100 x 300, bf 150 x 50, bf1 400 x 200, cover 25: h0 = 262.5,
  // x_max = 0.54433 x 262.5 = 142.887 > h - hf1 = 100.
  // Ac = 150 x 50 + 100 x 50 + 400 x 42.887 = 29654.8;
  // S = 150 x 50^2/2 + 100 x 50 x 150/2 + 400 x 42.887 x 242.887/2 = 2645822;
  // sigma_s = fy: As(x_max) = 16.5 x 29654.8 / 310 = 1578.39,
  // Mu = 310 x 1578.39 x 262.5 - 16.5 x 2645822 = 84.786e6 < 100e6:
  // As1r = 15.214e6 / (310 x 225) = 218.13; As = 1578.39 + 218.13 = 1796.5.
  BeamInput in = worked_rectangle(100);
  const BendingResult r = Beam_strength(in, flanged(100, 300, 150, 50, 400, 200));
  ASSERT_TRUE(r.warning);
  EXPECT_EQ(r.As1_Text, " 218");
  EXPECT_EQ(r.As_Text, " 1796 mm^2");
  EXPECT_NEAR(r.X_Depth, 142.887, 0.001);
}

TEST(BeamStrength, CivilDefenceRaisesFyAndFcmButNotTheBalancedDepth) {
  {
    // fy "210" x 1.5 = 315: M 20 ends below x = 75, As = 20e6 / (315 x 425) = 149.39.
    BeamInput in = worked_rectangle(20);
    in.fy_position = 0;
    in.civil_defence = true;
    EXPECT_EQ(Beam_strength(in, rectangle(250, 500)).As_Text, " 149 mm^2");
  }
  {
    // fy "360" x 1.35 = 486, fcm 16.5 x 1.5 = 24.75; xi_b from 360:
    // 0.8 / (1 + 360/660) = 0.51765, x_max = 239.412, where sigma_s = 360.
    // Ac = 59852.9; As(x_max) = 24.75 x 59852.9 / 360 = 4114.89;
    // Mu = 360 x 4114.89 x 462.5 - 24.75 x 250 x 239.412^2 / 2 = 507.80e6 < 600e6;
    // As1r = 92.198e6 / (486 x 425) = 446.37;
    // As = 24.75 x 59852.9 / 486 + 446.37 = 3048.07 + 446.37 = 3494.4.
    BeamInput in = worked_rectangle(600);
    in.fy_position = 2;
    in.civil_defence = true;
    const BendingResult r = Beam_strength(in, rectangle(250, 500));
    ASSERT_TRUE(r.warning);
    EXPECT_NEAR(r.X_Depth, 239.412, 0.001);
    EXPECT_EQ(r.As1_Text, " 446");
    EXPECT_EQ(r.As_Text, " 3494 mm^2");
  }
}

TEST(BeamStrength, PlainBarsUseTheirOwnModulus) {
  // fy "210", Es 210000: xi_b = 0.8 / (1 + 210/693) = 0.61395,
  // x_max = 0.61395 x 462.5 = 283.95 (reported when M is too large).
  BeamInput in = worked_rectangle(1000);
  in.fy_position = 0;
  const BendingResult r = Beam_strength(in, rectangle(250, 500));
  ASSERT_TRUE(r.warning);
  EXPECT_NEAR(r.X_Depth, 283.95, 0.01);
}

TEST(BeamStrength, SeismicGradesLimitTheDepthAndMarkHighSteel) {
  {
    // Grade two: M 400 -> 300, x_max = 0.35 x 462.5 = 161.875.
    // As(x_max) = 16.5 x 250 x 161.875 / 310 = 2153.98,
    // Mu = 16.5 x 40468.75 x 462.5 - 16.5 x 250 x 161.875^2/2 = 254.78e6 < 300e6;
    // As1r = 45.218e6 / 131750 = 343.21; As = 2497.19; As / (b h0) = 0.0216.
    BeamInput in = worked_rectangle(400);
    in.seismic_grade = 2;
    const BendingResult r = Beam_strength(in, rectangle(250, 500));
    ASSERT_TRUE(r.warning);
    EXPECT_DOUBLE_EQ(r.X_Depth, 161.875);
    EXPECT_EQ(r.As1_Text, " 343");
    EXPECT_EQ(r.As_Text, " 2497 mm^2");
  }
  {
    // Grade one: M 600 -> 450, x_max = 115.625: As(x_max) = 1538.56,
    // Mu = 193.02e6; As1r = 256.98e6 / 131750 = 1950.54; As = 3489.09;
    // As / (b h0) = 0.0302 > 0.025: marked, no blank after the mark.
    BeamInput in = worked_rectangle(600);
    in.seismic_grade = 1;
    const BendingResult r = Beam_strength(in, rectangle(250, 500));
    EXPECT_EQ(r.As1_Text, " 1950");
    EXPECT_EQ(r.As_Text, "*3489 mm^2");
  }
  {
    // Non-seismic M 600 exceeds 2.5 % too, but is never marked:
    // As1r = (600e6 - 349.57e6) / 131750 = 1900.8; As = 3349.9 + 1900.8 = 5250.7.
    const BendingResult r = Beam_strength(worked_rectangle(600), rectangle(250, 500));
    EXPECT_EQ(r.As_Text, " 5250 mm^2");
  }
  {
    // Grade four keeps x_max = xi_b h0: 0.75 x 400 = 300 < 349.58 needs no
    // compression steel; grade three limits x to 0.35 h0 and warns.
    BeamInput in = worked_rectangle(400);
    in.seismic_grade = 4;
    EXPECT_FALSE(Beam_strength(in, rectangle(250, 500)).warning);
    in.seismic_grade = 3;
    EXPECT_TRUE(Beam_strength(in, rectangle(250, 500)).warning);
  }
}

TEST(BeamStrength, NonFiniteSectionIsANumericFailure) {
  BeamSection s = rectangle(250, 500);
  s.Sec_h = std::nan("");
  EXPECT_TRUE(Beam_strength(worked_rectangle(150), s).numeric_failure);
}

}  // namespace
}  // namespace kov::beam
