// Colum_As1 (circle) and colum_As2 (ring): steel for an axial force with
// bending, checked against the central-angle formulas evaluated by hand at
// a chosen compressed fraction, and against axial tension.
//
// C30 fcm 16.5, fy 310 N/mm^2, cover 25 (a_s 37.5 mm), pi = 3.14159.
#include <gtest/gtest.h>

#include <cmath>

#include "column/column_round.h"
#include "column_test_values.h"

namespace kov::column {
namespace {

using test::c30_materials;

constexpr double kPiUsed = 3.14159;

// Circle d = 600: r = 300, rs = 262.5, A = 282743.1 mm^2.
struct CircleForces {
  double N, M;  // kN, kN*m
};
CircleForces circle_forces(double alpha, double As) {
  const double d = 600, r = 300, rs = 262.5, A = kPiUsed * d * d / 4;
  const double at = std::max(1.25 - 2 * alpha, 0.0);
  const double N = alpha * 16.5 * A * (1 - std::sin(2 * kPiUsed * alpha) / (2 * kPiUsed * alpha)) +
                   (alpha - at) * 310 * As;
  const double M = 0.6667 * 16.5 * A * r * std::pow(std::sin(kPiUsed * alpha), 3) / kPiUsed +
                   310 * As * rs * (std::sin(kPiUsed * alpha) + std::sin(kPiUsed * at)) / kPiUsed;
  return {N / 1000, M / 1e6};
}

// Ring d = 800, d1 = 500: r2 = 400, r1 = 250, rs = 362.5, A = 306305.0 mm^2.
CircleForces ring_forces(double alpha, double As) {
  const double A = kPiUsed * (800.0 * 800 - 500.0 * 500) / 4;
  const double at = std::max(1 - 1.5 * alpha, 0.0);
  const double N = alpha * 16.5 * A + (alpha - at) * 310 * As;
  const double M = 16.5 * A * (250 + 400) * std::sin(kPiUsed * alpha) / (2 * kPiUsed) +
                   310 * As * 362.5 * (std::sin(kPiUsed * alpha) + std::sin(kPiUsed * at)) / kPiUsed;
  return {N / 1000, M / 1e6};
}

TEST(ColumnRound, CircleCompressionRecoversTheChosenSteel) {
  // The forces of alpha = 0.4 (alpha_t = 0.45) and As = 3000 mm^2, and of
  // alpha = 0.7 (alpha_t = 0: the whole bar ring compressed) and 2000 mm^2.
  for (auto [alpha, As] : {std::pair{0.4, 3000.0}, std::pair{0.7, 2000.0}}) {
    const CircleForces f = circle_forces(alpha, As);
    const RoundDesign d = Colum_As1(600, f.M, f.N, 100, c30_materials());
    EXPECT_NEAR(d.As, As, 0.01 * As) << alpha;
    EXPECT_FALSE(d.numeric_failure);
  }
}

TEST(ColumnRound, CircleWithoutMomentNeedsNoSteel) {
  // M = 0: As = -Mc / Ms < 0 at every alpha, so the last area becomes 0.
  EXPECT_DOUBLE_EQ(Colum_As1(600, 0, 1000, 100, c30_materials()).As, 0);
}

TEST(ColumnRound, RingCompressionRecoversTheChosenSteel) {
  for (auto [alpha, As] : {std::pair{0.3, 2000.0}, std::pair{0.7, 4000.0}}) {
    const CircleForces f = ring_forces(alpha, As);
    const RoundDesign d = colum_As2(800, 500, f.N, f.M, 100, c30_materials());
    EXPECT_NEAR(d.As, As, 0.01 * As) << alpha;
  }
}

TEST(ColumnRound, AxialTensionNeedsNOverFy) {
  // M = 0: the ratio is 1000 |N| / (fy As) and the search ends within 1 %
  // (or 10 mm^2) of 1000 |N| / fy.  5000 kN needs 16129 mm^2, beyond the
  // 10000 mm^2 decade.
  for (double N : {-300.0, -1500.0, -5000.0}) {
    const double expected = 1000 * std::fabs(N) / 310;
    EXPECT_NEAR(Colum_As1(600, 0, N, 100, c30_materials()).As, expected, 0.01 * expected + 10) << N;
    EXPECT_NEAR(colum_As2(800, 500, N, 0, 100, c30_materials()).As, expected, 0.01 * expected + 10) << N;
  }
}

TEST(ColumnRound, TensionWithBendingMeetsTheInteraction) {
  // The result makes 1e6 M / Mu(alpha0, As) + 1000 |N| / (fy As) equal to 1
  // within 0.99 .. 1.01 (or a bracket of 10 mm^2).  Ring, closed-form
  // alpha0 = fy As / (fcm A + 2.5 fy As).
  const double N = -800, M = 200;
  const RoundDesign d = colum_As2(800, 500, N, M, 100, c30_materials());
  const double A = kPiUsed * (800.0 * 800 - 500.0 * 500) / 4;
  const double alpha0 = 310 * d.As / (16.5 * A + 2.5 * 310 * d.As);
  const double at = 1 - 1.5 * alpha0;
  const double Mu = 16.5 * A * 650 * std::sin(kPiUsed * alpha0) / (2 * kPiUsed) +
                    310 * d.As * 362.5 * (std::sin(kPiUsed * alpha0) + std::sin(kPiUsed * at)) / kPiUsed;
  const double ratio = 1e6 * M / Mu + 1000 * 800 / (310 * d.As);
  EXPECT_NEAR(ratio, 1.0, 0.012);
  // More steel than the axial tension alone needs.
  EXPECT_GT(d.As, 800000 / 310.0);
}

}  // namespace
}  // namespace kov::column

namespace kov::column {
namespace {

TEST(ColumnRound, TensionSearchWithoutSoundEndIsANumericFailure) {
  // d = 75 with a_s = 37.5: the bar circle has no radius (rs = 0), the steel
  // adds nothing to Mu and 1e6 M / Mu stays above 1 at every area: the
  // decade search stops at its cap instead of running on.
  const RoundDesign d = Colum_As1(75, 100, -100, 10, test::c30_materials());
  EXPECT_TRUE(d.numeric_failure);
  // A zero steel strength makes the compression areas infinite.
  ColumnMaterials no_steel = test::c30_materials();
  no_steel.fy = 0;
  EXPECT_TRUE(colum_As2(800, 500, 1000, 300, 100, no_steel).numeric_failure);
}

}  // namespace
}  // namespace kov::column
