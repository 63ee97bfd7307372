// Colum_Nu: axial capacity at a required eccentricity, checked against hand
// calculations of the rectangular stress block with the linear bar stress
// sigma_s = fy (xi - 0.8) / (xi_b - 0.8).
//
// Section 400 x 600 (C30 fcm 16.5, fc 15; fy 310; a_s 37.5, h0 562.5,
// x_b = 0.54433 x 562.5 = 306.19 mm) with 1000 mm^2 at each face.
#include <gtest/gtest.h>

#include "column/column_capacity.h"
#include "column/column_section.h"
#include "column_test_values.h"

namespace kov::column {
namespace {

using test::c30_materials;

const FlangedSection kRect{400, 600, 0, 400, 0, 400};
constexpr double kAs = 1000;
// fc A + fy (As1 + As2) = 15 x 240000 + 310 x 2000 = 4220000 N.
constexpr double kUpperBound = 4220;

TEST(ColumnCapacity, LargeEccentricityByHand) {
  // Trial x = 100 mm (xi = 0.178 < xi_b: both faces yield, the steel
  // forces cancel): N = 16.5 x 400 x 100 = 660 kN;
  // M = 660000 x (300 - 50) + 310 x 1000 x 525 = 3.2775e8 N*mm;
  // e/h0 = 3.2775e8 / (660000 x 562.5) = 0.882828.
  // Tolerances: e within 0.001 (about 1.3 kN here) and the force balance
  // within 1 kN.
  const CapacityResult r = Colum_Nu(kRect, kAs, kAs, 3.2775e8 / (660000 * 562.5), c30_materials());
  EXPECT_NEAR(r.Nu, 660, 3);
  EXPECT_DOUBLE_EQ(r.A, 240000);
  EXPECT_FALSE(r.numeric_failure);
}

TEST(ColumnCapacity, BalancedPointByHand) {
  // x = x_b = 306.186: N_b = 16.5 x 400 x 306.186 = 2020.82 kN;
  // M_b = 2020825 x (300 - 153.093) + 310 x 1000 x 525 = 4.59627e8;
  // e/h0 = 4.59627e8 / (2020825 x 562.5) = 0.404353.  de/dN is about
  // 7e-8 per N here, so the 0.001 tolerance on e is about 14 kN.
  const double x_b = test::kXiB310 * 562.5;
  const double Nb = 16.5 * 400 * x_b;
  const double Mb = Nb * (300 - x_b / 2) + 310 * kAs * 525;
  const CapacityResult r = Colum_Nu(kRect, kAs, kAs, Mb / (Nb * 562.5), c30_materials());
  EXPECT_NEAR(r.Nu, Nb / 1000, 20);
}

TEST(ColumnCapacity, NoEccentricityReachesTheUpperBound) {
  // With EI = 0 every trial still resists some moment (e > 0.001), so the
  // search rises to its upper bound (fc A + fy (As1 + As2)) / 1000 = 4220 kN
  // and stops within 2 N of it.
  const CapacityResult r = Colum_Nu(kRect, kAs, kAs, 0, c30_materials());
  EXPECT_NEAR(r.Nu, kUpperBound, 0.002);
  EXPECT_LE(r.Nu, kUpperBound);
}

TEST(ColumnCapacity, EqualSteelGivesTheSameCapacityBothWays) {
  for (double e : {0.05, 0.3, 0.8, 2.0}) {
    const CapacityResult plus = Colum_Nu(kRect, kAs, kAs, e, c30_materials());
    const CapacityResult minus = Colum_Nu(kRect, kAs, kAs, -e, c30_materials());
    EXPECT_DOUBLE_EQ(plus.Nu, minus.Nu) << e;
    EXPECT_GT(plus.Nu, 0) << e;
    EXPECT_LE(plus.Nu, kUpperBound) << e;
  }
  // A T section with its flange at face 2 and a negative ratio is the same
  // section with the flange at face 1 and the positive ratio.
  const FlangedSection t = section_for_direction(ColumnShape::TSection, Direction::Y, 300, 800, 800, 150);
  EXPECT_DOUBLE_EQ(Colum_Nu(t, kAs, kAs, -0.4, c30_materials()).Nu,
                   Colum_Nu(t.flipped(), kAs, kAs, 0.4, c30_materials()).Nu);
}

TEST(ColumnCapacity, CapacityFallsAsTheEccentricityGrows) {
  double previous = kUpperBound;
  for (double e : {0.1, 0.2, 0.4, 0.8, 1.6}) {
    const double Nu = Colum_Nu(kRect, kAs, kAs, e, c30_materials()).Nu;
    EXPECT_LT(Nu, previous) << e;
    previous = Nu;
  }
}

}  // namespace
}  // namespace kov::column
