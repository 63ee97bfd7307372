// The GBJ 10-89 crack-width formula against hand calculations.
#include <gtest/gtest.h>

#include "design/crack_width.h"

namespace kov::design {
namespace {

TEST(CrackWidth, MatchesAHandCalculation) {
  // Beam 250 x 500: Ate = 0.5 x 250 x 500 = 62500 mm^2; As = 1000 mm^2:
  //   rho_te = 1000 / 62500 = 0.016
  // ftk 2.0, sigma_s 200:  psi = 1.1 - 0.65 x 2.0 / (0.016 x 200) = 0.69375
  // c 25, d 20, Es 200000, nu 1.0:
  //   w = 2.1 x 0.69375 x (200 / 200000) x (2.7 x 25 + 0.1 x 20 / 0.016)
  //     = 0.001456875 x (67.5 + 125) = 0.2804484375 mm
  const double rho = effective_tension_ratio(1000, 0.5 * 250 * 500);
  EXPECT_DOUBLE_EQ(rho, 0.016);
  EXPECT_DOUBLE_EQ(crack_psi(2.0, rho, 200), 0.69375);
  CrackWidthTerms t{.alpha_cr = kAlphaCrBending, .sigma_s = 200, .rho_te = rho, .ftk = 2.0,
                    .Es = 200000, .c = 25, .d = 20, .nu = 1.0};
  EXPECT_NEAR(max_crack_width(t), 0.2804484375, 1e-12);
  // Deformed bars: nu 0.7 -> 0.19631390625 mm.
  t.nu = 0.7;
  EXPECT_NEAR(max_crack_width(t), 0.19631390625, 1e-12);
}

TEST(CrackWidth, RatioAndPsiAreKeptWithinTheirLimits) {
  // 100 / 62500 = 0.0016 is raised to 0.01.
  EXPECT_DOUBLE_EQ(effective_tension_ratio(100, 62500), 0.01);
  // 1.1 - 0.65 x 2 / (0.01 x 100) = -0.2 -> 0.4;  ftk 0: 1.1 -> 1.0.
  EXPECT_DOUBLE_EQ(crack_psi(2.0, 0.01, 100), 0.4);
  EXPECT_DOUBLE_EQ(crack_psi(0.0, 0.01, 100), 1.0);
  // psi 0.4 in the width: 2.1 x 0.4 x (100 / 200000) x (2.7 x 20 + 0.1 x 12 / 0.01)
  //   = 0.00042 x (54 + 120) = 0.07308 mm
  const CrackWidthTerms t{.alpha_cr = kAlphaCrBending, .sigma_s = 100, .rho_te = 0.01, .ftk = 2.0,
                          .Es = 200000, .c = 20, .d = 12, .nu = 1.0};
  EXPECT_NEAR(max_crack_width(t), 0.07308, 1e-12);
}

}  // namespace
}  // namespace kov::design
