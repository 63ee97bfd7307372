// Pile-group effect coefficients: table points, interpolation, the
// extension below Sa/d = 3 and the hold beyond 6, worked by hand.
#include <gtest/gtest.h>

#include "foundation/pile_group_coefficients.h"

namespace kov::foundation {
namespace {

struct Case {
  double sd, bl;
  PileSoil soil;
  double Yi, Yo, ysp;
};

TEST(Yiosp, ListedPointsAndHandInterpolations) {
  const Case cases[] = {
      // grid points
      {3, 0.1, PileSoil::Cohesive, 0.11, 0.63, 0.93},
      {4, 0.4, PileSoil::Cohesive, 0.20, 0.75, 0.97},
      {5, 0.6, PileSoil::SandOrSilt, 0.36, 0.88, 1.08},
      // halfway in both directions: Yi = (0.225 + 0.325)/2, ysp = (1.095 + 1.105)/2
      {4.5, 0.5, PileSoil::SandOrSilt, 0.275, 0.815, 1.10},
      // below Sa/d = 3 the first interval goes on with a third of its slope (t = -2/3)
      {1, 0.2, PileSoil::Cohesive, 0.11 - 0.03 * 2 / 3, 0.63 - 0.12 * 2 / 3, 0.93 - 0.04 * 2 / 3},
      {2.4, 0.2, PileSoil::Cohesive, 0.11 - 0.03 * 0.2, 0.63 - 0.12 * 0.2, 0.93 - 0.04 * 0.2},
      // Sa/d 6 reads row 6; above 6 Yi, Yo hold at 6 and ysp reads "above 6"
      {6, 0.2, PileSoil::Cohesive, 0.21, 1.00, 1.01},
      {8, 0.2, PileSoil::Cohesive, 0.21, 1.00, 1.00},
      {8, 0.8, PileSoil::SandOrSilt, 0.48, 1.00, 1.00},
      // rows 5-6, columns 0.8-1.0
      {5.5, 0.9, PileSoil::Cohesive, 0.44, 0.94, 0.9825},
      // Bc/l at or beyond 1.0 reads the 1.0 column; Yi repeats its 0.8 row there
      {3, 1.0, PileSoil::Cohesive, 0.24, 0.63, 0.84},
      {3, 2.5, PileSoil::SandOrSilt, 0.24, 0.63, 0.88},
      {5, 0.9, PileSoil::Cohesive, 0.40, 0.88, 0.965},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sd " << c.sd << " bl " << c.bl);
    const PileGroupCoefficients k = Yiosp(c.sd, c.bl, c.soil);
    EXPECT_NEAR(k.Yi, c.Yi, 1e-12);
    EXPECT_NEAR(k.Yo, c.Yo, 1e-12);
    EXPECT_NEAR(k.ysp, c.ysp, 1e-12);
  }
}

TEST(Yiosp, ContinuousAcrossTheGridLines) {
  const double eps = 1e-9;
  for (PileSoil soil : {PileSoil::Cohesive, PileSoil::SandOrSilt}) {
    for (double sd : {4.0, 5.0}) {
      for (double bl : {0.15, 0.3, 0.5, 0.7, 0.9, 1.2}) {
        const auto lo = Yiosp(sd - eps, bl, soil), hi = Yiosp(sd + eps, bl, soil);
        EXPECT_NEAR(lo.Yi, hi.Yi, 1e-7);
        EXPECT_NEAR(lo.Yo, hi.Yo, 1e-7);
        EXPECT_NEAR(lo.ysp, hi.ysp, 1e-7);
      }
    }
    for (double bl : {0.2, 0.4, 0.6, 0.8, 1.0}) {
      for (double sd : {2.0, 3.0, 3.5, 4.5, 5.5, 6.0}) {
        const auto lo = Yiosp(sd, bl - eps, soil), hi = Yiosp(sd, bl + eps, soil);
        EXPECT_NEAR(lo.Yi, hi.Yi, 1e-7);
        EXPECT_NEAR(lo.ysp, hi.ysp, 1e-7);
      }
    }
    // Sa/d = 3 from both sides.
    const auto lo = Yiosp(3 - eps, 0.5, soil), hi = Yiosp(3 + eps, 0.5, soil);
    EXPECT_NEAR(lo.Yi, hi.Yi, 1e-7);
    EXPECT_NEAR(lo.ysp, hi.ysp, 1e-7);
  }
}

}  // namespace
}  // namespace kov::foundation
