#include "slab/slab_reinforcement.h"

#include "slab/slab_crack_width.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kov::slab {
namespace {

StrengthDesignInput section_100_15(SectionValues moments) {
  StrengthDesignInput in;
  in.cover_mm = 15;
  in.thickness_mm = 100;
  in.fy = 210;
  in.fcm = 11;
  in.M_q = moments;
  return in;
}

TEST(SlabAs, WorkedSectionOfSixPositions) {
  // h0 = 100 - 15 - 6 = 79 (outer layer), 100 - 15 - 18 = 67 for position 2
  // (its moment is the smaller mid-span one).
  // Position 1: alpha_s = 5e6 / (11*1000*79^2) = 0.072831,
  //             gamma_s = (1 + sqrt(1 - 0.145664)) / 2 = 0.962151,
  //             As = 5e6 / (0.962151*210*79) = 313.24.
  // Position 2: alpha_s = 3e6 / (11e3*67^2) = 0.060755, gamma_s = 0.968639,
  //             As = 3e6 / (0.968639*210*67) = 220.12.
  // Position 3: alpha_s = 8e6 / (11e3*79^2) = 0.116531, gamma_s = 0.937875,
  //             As = 8e6 / (0.937875*210*79) = 514.16.
  // Position 5: 0.05 kN*m: alpha_s = 7.28e-4, gamma_s = 0.999636, As = 3.0150.
  // Position 6: 0.009 < 0.01 is not designed.
  const auto out = design_strength_reinforcement(section_100_15({5, 3, -8, 0, 0.05f, 0.009f}));
  EXPECT_NEAR(out.As_q[0], 313.24, 0.05);
  EXPECT_NEAR(out.As_q[1], 220.12, 0.05);
  EXPECT_NEAR(out.As_q[2], 514.16, 0.05);
  EXPECT_EQ(out.As_q[3], 0.0f);
  EXPECT_NEAR(out.As_q[4], 3.0150, 0.001);
  EXPECT_EQ(out.As_q[5], 0.0f);
  EXPECT_EQ(out.Cover_c, 15.0f);
  EXPECT_EQ(out.Slab_Thick, 100.0);
  EXPECT_EQ(out.fy, 210.0f);
  EXPECT_EQ(out.fcm, 11.0f);
}

TEST(SlabAs, ThresholdSignAndInnerLayer) {
  // 0.01 is designed, a negative moment gives the area of its magnitude.
  const auto a = design_strength_reinforcement(section_100_15({0.01f, -0.01f, 2, -2, 0, 0}));
  EXPECT_GT(a.As_q[0], 0.0f);
  EXPECT_EQ(a.As_q[2], a.As_q[3]);
  // Equal mid-span magnitudes: position 2 is the inner layer (h0 = 67), so
  // its area is larger than that of position 1 (h0 = 79) for the same moment.
  EXPECT_GT(a.As_q[1], a.As_q[0]);
  // M = 4 at positions 1 and 2 with |M2| > |M1| by a hair puts position 1 inside.
  const auto b = design_strength_reinforcement(section_100_15({4, 4.001f, 0, 0, 0, 0}));
  EXPECT_GT(b.As_q[0], b.As_q[1]);
}

TEST(SlabAs, SectionTooSmallIsMarked) {
  // 35 kN*m on h0 = 79: alpha_s = 35e6 / (11e3*6241) = 0.5098 > 0.499.
  const auto out = design_strength_reinforcement(section_100_15({35, 1, 0, 0, 0, 0}));
  EXPECT_EQ(out.As_q[0], As_too_small);
  EXPECT_EQ(out.As_q[0], 888888.0f);
  EXPECT_GT(out.As_q[1], 0.0f);  // the others are designed as usual
}

TEST(SlabAs, AllMomentsZero) {
  const auto out = design_strength_reinforcement(section_100_15({0, 0, 0, 0, 0, 0}));
  for (float a : out.As_q) EXPECT_EQ(a, 0.0f);
}

TEST(SlabAs, ThinSectionKeepsTenMillimetreDepth) {
  // h = 80, c = 70: 80 - 70 - 6 = 4 and 80 - 70 - 18 = -8 both become 10 mm.
  // M = 0.5: alpha_s = 0.5e6 / (11e3*100) = 0.454545,
  // gamma_s = (1 + sqrt(0.090909)) / 2 = 0.650756, As = 0.5e6/(0.650756*210*10) = 365.88.
  StrengthDesignInput in = section_100_15({0.5f, 0.5f, 0.5f, 0, 0, 0});
  in.thickness_mm = 80;
  in.cover_mm = 70;
  const auto out = design_strength_reinforcement(in);
  EXPECT_NEAR(out.As_q[0], 365.88, 0.02);
  EXPECT_EQ(out.As_q[1], out.As_q[0]);
  EXPECT_EQ(out.As_q[2], out.As_q[0]);
}

TEST(SlabAs, CivilDefenceFactors) {
  struct Case {
    float fy;
    float factored;
  };
  // The threshold is strictly above 211 N/mm^2.
  const Case cases[] = {{210, 315}, {211, 316.5f}, {212, 286.2f}, {310, 418.5f}, {360, 486}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(civil_defence_fy(c.fy), c.factored) << c.fy;
  EXPECT_FLOAT_EQ(civil_defence_fcm(11), 16.5f);

  // Through the design: fcm 16.5 and fy 315 for position 1 of the worked
  // section: alpha_s = 5e6/(16.5e3*6241) = 0.048554, gamma_s = 0.975103,
  // As = 5e6/(0.975103*315*79) = 206.05.
  StrengthDesignInput in = section_100_15({5, 3, 0, 0, 0, 0});
  in.civil_defence = true;
  const auto out = design_strength_reinforcement(in);
  EXPECT_FLOAT_EQ(out.fcm, 16.5f);
  EXPECT_FLOAT_EQ(out.fy, 315.0f);
  EXPECT_NEAR(out.As_q[0], 206.05, 0.05);
}

TEST(SlabAs, EngineRoutinesReadTheBoxesAndKeepTheFactorsApart) {
  // Slab_As factors fcm and fy in place for the civil-defence combination;
  // Slab_Crack reads fy afresh from its box, so the factor never reaches it.
  SlabInput in;
  in.slab_c = "15";
  in.slab_h = "100mm";  // leading number 100
  in.slab_fy = "210";
  in.slab_wmax = "0.3";
  in.Ren_Fang = 1;
  SlabState state;
  state.concrete.fcm = 11;
  state.concrete.ftk = 1.5f;
  state.M_q(1) = 5;
  state.M_qk(1) = 2;
  Slab_As(in, state);
  EXPECT_FLOAT_EQ(state.concrete.fcm, 16.5f);
  EXPECT_FLOAT_EQ(state.fy, 315.0f);
  EXPECT_EQ(state.Cover_c, 15.0f);
  EXPECT_EQ(state.Slab_Thick, 100.0);
  EXPECT_NEAR(state.As_q(1), 206.05, 0.05);  // as in CivilDefenceFactors

  Slab_Crack(in, state);
  EXPECT_EQ(state.fy, 210.0f);
  EXPECT_EQ(state.Cover_c, 20.0f);
  EXPECT_EQ(state.Bar_d(1), 10.0f);  // fy < 211: 10 mm bars
  EXPECT_LE(state.Sigma_ss(1), 210.0f);
}

}  // namespace
}  // namespace kov::slab
