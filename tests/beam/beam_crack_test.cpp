// Crack-width reinforcement (Beam_Max).
#include <gtest/gtest.h>

#include <cmath>

#include "beam/beam_crack.h"
#include "beam_cases.h"

namespace kov::beam {
namespace {

// Rectangle b x h, cover 25, C30 (ftk 2.0), fy "310", bar 25, wmax 0.2.
BeamInput crack_input(const char* b, const char* h, double Mk) {
  BeamInput in;
  in.check = BeamCheck::CrackWidth;
  in.b = {b, "1200", "1200"};
  in.h = {h, "200", "200"};
  in.Mk = Mk;
  in.cover = 25;
  return in;
}

TEST(BeamMax, SearchStopsWithinTheWidthTolerance) {
  // 500 x 800, Mk 300: h0 = 800 - 25 - 12.5 = 762.5;
  // U = 10 x 300e6 / (310 x 762.5) = 12691.70.  While rho_te >= 0.01,
  // rho_te sigma_s = 2 Mk / (0.87 h0 b h) is fixed, so psi = 1.1 - 0.65 x 2 /
  // (2 x 300e6 / (0.87 x 762.5 x 400000)) = 0.5251.  Passes
  // (w = 2.1 psi (sigma/200000) (67.5 + 2.5 / rho_te) 0.7):
  //   As 6346.35: sigma 71.26,  w 0.040 < 0.195 -> U
  //   As 3173.67: sigma 142.50, w 0.124 -> U
  //   As 1587.34: sigma 284.90, rho_te 0.01, psi 0.6437, w 0.428 > 0.205 -> L
  //   As (1587.34 + 3173.67)/2 = 2380.51: sigma 189.97, w 0.2035: stop.
  const CrackResult r = Beam_Max(crack_input("500", "800", 300));
  EXPECT_DOUBLE_EQ(r.Sec_h0, 762.5);
  EXPECT_NEAR(r.Ask, 2380.51, 0.01);
  EXPECT_NEAR(r.Steel_Stress, 189.97, 0.01);
  EXPECT_FALSE(r.numeric_failure);
}

TEST(BeamMax, PlainBarsUseTheirModulusAndBondFactor) {
  // 250 x 500, fy "210" (Es 210000, nu 1.0), bar 12, Mk 50:
  // h0 = 500 - 25 - 6 = 469; U = 10 x 50e6 / (210 x 469) = 5076.66.
  // Passes: 2538.83 (w 0.020) U, 1269.91 (0.053) U, 635.46 (0.156) U,
  // 318.23 (0.550) L, 476.84 (0.286) L, 556.15 (0.211) L, 595.80 (0.180) U,
  // 575.98: sigma = 50e6 / (0.87 x 469 x 575.98) = 212.75, rho_te 0.01,
  // psi = 1.1 - 0.65 x 2.0 / (0.01 x 212.75) = 0.4890,
  // w = 2.1 x 0.4890 x (212.75 / 210000) x (67.5 + 0.1 x 12 / 0.01) x 1.0 = 0.1951: stop.
  // 212.75 > fy 210: Ask = 50e6 / (0.87 x 469 x 210) = 583.52 at sigma = 210.
  BeamInput in = crack_input("250", "500", 50);
  in.fy_position = 0;
  in.steel_d_position = 3;  // "12" in the plain-bar list
  const CrackResult r = Beam_Max(in);
  EXPECT_NEAR(r.Ask, 583.52, 0.01);
  EXPECT_FLOAT_EQ(static_cast<float>(r.Steel_Stress), 210.0f);
  // The same beam with deformed bars ("310", Es 200000, nu 0.7) needs less
  // steel for the same width; its stress may rise further.
  in.fy_position = 1;
  in.steel_d_position = 0;  // "12" in the deformed-bar list
  EXPECT_LT(Beam_Max(in).Ask, r.Ask);
}

TEST(BeamMax, CircleIsTakenAsAnEquivalentRectangle) {
  // D 500: h = 425, b = 460; h0 = 425 - 25 - 12.5 = 387.5; Mk 100:
  // U = 1e9 / (310 x 387.5) = 8324.66; psi = 1.1 - 1.3 / (2 x 100e6 /
  // (0.87 x 387.5 x 195500)) = 0.6716.  Passes: 4162.83 U, 2081.92 U,
  // 1041.46 (w 0.425) L, 1561.69 (0.210) U, 1821.80 (0.162) L,
  // 1691.74 (0.183) L, 1626.72: sigma 182.35, w 0.196: stop.
  BeamInput in;
  in.shape = BeamShape::Circle;
  in.b = {"500", "1200", "1200"};
  in.Mk = 100;
  in.cover = 25;
  const CrackResult r = Beam_Max(in);
  EXPECT_DOUBLE_EQ(r.Sec_h0, 387.5);
  EXPECT_NEAR(r.Ask, 1626.72, 0.01);
  EXPECT_NEAR(r.Steel_Stress, 182.35, 0.01);
}

TEST(BeamMax, StressAboveYieldGivesTheYieldArea) {
  // 100 x 300, cover 20, bar 12, wmax 0.4, Mk 55: h0 = 274.  The wide limit
  // lets the search end at As 411.96 with sigma 560 > 310, so
  // Ask = 55e6 / (0.87 x 274 x 310) = 744.28 and the stress is fy.
  BeamInput in = crack_input("100", "300", 55);
  in.cover = 20;
  in.steel_d_position = 0;
  in.wmax_position = 3;
  const CrackResult r = Beam_Max(in);
  EXPECT_NEAR(r.Ask, 744.28, 0.01);
  EXPECT_FLOAT_EQ(static_cast<float>(r.Steel_Stress), 310.0f);
}

TEST(BeamMax, SmallMomentsAndCover) {
  {
    // Below 0.1 kN*m no steel and no stress.
    const CrackResult r = Beam_Max(crack_input("500", "800", 0.09));
    EXPECT_EQ(r.Ask, 0);
    EXPECT_EQ(r.Steel_Stress, 0);
  }
  {
    // Mk 0.1: U = 10 x 0.1e6 / (310 x 762.5) = 4.2306, U - 1 < 10 mm^2, so
    // the search ends at its first pass with As = 5.2306 / 2 = 2.6153; the
    // stress is taken at that area: 0.1e6 / (0.87 x 762.5 x 2.6153) = 57.64.
    const CrackResult r = Beam_Max(crack_input("500", "800", 0.1));
    EXPECT_NEAR(r.Ask, 2.6153, 0.0001);
    EXPECT_NEAR(r.Steel_Stress, 57.64, 0.01);
  }
  {
    // A cover below 20 mm counts as 20: h0 = 800 - 20 - 12.5.
    BeamInput in = crack_input("500", "800", 300);
    in.cover = 15;
    EXPECT_DOUBLE_EQ(Beam_Max(in).Sec_h0, 767.5);
    EXPECT_DOUBLE_EQ(crack_effective_depth(in), 767.5);
  }
}

TEST(BeamMax, ZeroDepthIsANumericFailureNotALoop) {
  // D 100: h = 85; cover 72.5, bar 25: h0 = 85 - 72.5 - 12.5 = 0, so the
  // upper bound is infinite.  The calculation refuses this case before; the
  // routine itself ends at its pass cap and reports the failure.
  BeamInput in;
  in.shape = BeamShape::Circle;
  in.b = {"100", "1200", "1200"};
  in.Mk = 10;
  in.cover = 72.5;
  EXPECT_EQ(crack_effective_depth(in), 0);
  EXPECT_TRUE(Beam_Max(in).numeric_failure);
}

}  // namespace
}  // namespace kov::beam
