// Plastic (yield-line) moment coefficients of slabs supported on four edges.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "slab/slab_plastic.h"

namespace kov::slab {
namespace {

using Six = std::array<double, 6>;

Six plastic(double Lx, float Ly, int L, int U, int R, int D, const std::string& beta) {
  SlabInput in;
  in.List_Left = L;
  in.List_up = U;
  in.List_Right = R;
  in.List_Down = D;
  in.slab_beta = beta;
  SlabState s;
  s.Slab_Lx = Lx;
  s.Slab_Ly = Ly;
  Pl_facter(in, s);
  Six out{};
  for (int i = 0; i < 6; ++i) out[static_cast<std::size_t>(i)] = s.Coef_Pl(i + 1);
  return out;
}

void expect_six(const Six& got, const Six& expected, double tol, const std::string& what) {
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_NEAR(got[i], expected[i], tol) << what << ", position " << i + 1;
  }
}

TEST(SlabPlastic, SquareSlabsMatchTheClosedForms) {
  // Square, all simply supported: (3n - 1)/12 / (2n + 2 alpha) = (2/12) / 4 = 1/24, any beta.
  for (const char* beta : {"1.0", "1.5", "2.5"}) {
    expect_six(plastic(4000, 4000, 1, 1, 1, 1, beta), {1.0 / 24, 1.0 / 24, 0, 0, 0, 0}, 1e-8, beta);
  }
  // Square, all fixed, beta = 1: (2/12) / (2 + 2 + 2 + 2) = 1/48; supports beta / 48.
  expect_six(plastic(4000, 4000, 2, 2, 2, 2, "1"), {1.0 / 48, 1.0 / 48, 1.0 / 48, 1.0 / 48, 1.0 / 48, 1.0 / 48},
             1e-8, "fixed, beta 1");
  // beta = 2: (2/12) / (4 + 4 + 4) = 1/72 = 0.013889; supports 2/72 = 0.027778.
  expect_six(plastic(4000, 4000, 2, 2, 2, 2, "2.0"),
             {0.013889, 0.013889, 0.027778, 0.027778, 0.027778, 0.027778}, 1e-6, "fixed, beta 2");
}

TEST(SlabPlastic, AlphaStepsAtASpanRatioOfOneAndAHalf) {
  // n = 1.5: c = 1.2, alpha = 1.2 / 2.25 = 0.5333; (3.5/12) / (3 + 1.0667) = 0.071721.
  EXPECT_NEAR(plastic_alpha(1.5), 1.2 / 2.25, 1e-15);
  expect_six(plastic(4000, 6000, 1, 1, 1, 1, "2"), {0.071721, 0.038251, 0, 0, 0, 0}, 1e-6, "4 x 6");
  expect_six(plastic(6000, 4000, 1, 1, 1, 1, "2"), {0.038251, 0.071721, 0, 0, 0, 0}, 1e-6, "6 x 4");
  // n = 1.49: c = 1.1, alpha = 1.1 / 2.2201 = 0.49547; (3.47/12) / (2.98 + 0.99095) = 0.072821.
  EXPECT_NEAR(plastic_alpha(1.49), 0.49547, 1e-5);
  expect_six(plastic(4000, 5960, 1, 1, 1, 1, "2"), {0.072821, 0.036081, 0, 0, 0, 0}, 1e-6, "4 x 5.96");
  // alpha is capped at 1 up to n = sqrt(1.1)
  EXPECT_EQ(plastic_alpha(1.0), 1.0);
  EXPECT_EQ(plastic_alpha(1.04), 1.0);
  EXPECT_LT(plastic_alpha(1.05), 1.0);
}

TEST(SlabPlastic, FixedEdgesEnterTheDenominatorAndCarryBetaTimesTheirSpanMoment) {
  // Code 70 (left and right fixed), 4 x 6 m, beta = 2:
  // (3.5/12) / (3 + 1.0667 + 2 * 1.5 * 2) = 0.028974; Y: 0.5333 x that = 0.015453;
  // left and right: 2 x 0.028974 = 0.057947.
  expect_six(plastic(4000, 6000, 2, 1, 2, 1, "2.0"), {0.028974, 0.015453, 0.057947, 0.057947, 0, 0}, 1e-6,
             "code 70");
  // The same slab turned (6 x 4, upper and lower fixed) gives the turned values.
  expect_six(plastic(6000, 4000, 1, 2, 1, 2, "2.0"), {0.015453, 0.028974, 0, 0, 0.057947, 0.057947}, 1e-6,
             "code 50");
  // One fixed edge (left) on a 4 x 6 slab, beta 1.5:
  // X: (3.5/12) / (3 + 1.0667 + 1.5 * 1.5) = 0.046178; Y 0.024628; left 0.069267.
  const double alpha = 1.2 / 2.25;
  const double x = (3.5 / 12) / (3 + 2 * alpha + 1.5 * 1.5);
  expect_six(plastic(4000, 6000, 2, 1, 1, 1, "1.5"), {x, alpha * x, 1.5 * x, 0, 0, 0}, 1e-7, "code 67");
}

}  // namespace
}  // namespace kov::slab
