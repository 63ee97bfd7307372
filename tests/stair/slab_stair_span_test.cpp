// Span moments of the slab stair against statics of simple beams.
#include <gtest/gtest.h>

#include "stair/slab_stair_span.h"

namespace kov::stair::louti {
namespace {

TEST(SlabStairSpan, MmaxOfOneMember) {
  // No end moments, no horizontal force: the simple-beam value Q l^2 / 8.
  EXPECT_NEAR(Mmax(0, 0, 4, 10, 0, 0), 10.0 * 16 / 8, 1e-12);
  // Q = 10, l = 4, m1 = 10, M2 = 20: V = 20 + 10/4 = 22.5 at the D end,
  // x = 2.25 from it, M = 2.25 * 22.5 - 10 * 2.25^2 / 2 - 20 = 5.3125.
  EXPECT_NEAR(Mmax(10, 20, 4, 10, 0, 0), 5.3125, 1e-12);
  // End moments so large that shear vanishes outside the span: 0, not the
  // end value (V = 20 + 100/4 = 45 > Q l: x = 4.5 > 4).
  EXPECT_EQ(Mmax(0, 100, 4, 10, 0, 0), 0.0);
  EXPECT_EQ(Mmax(100, 0, 4, 10, 0, 0), 0.0);
}

TEST(SlabStairSpan, TwoPartSpansOfUniformLoadAreSimpleBeams) {
  // qq1 = qq2 = 10 over 2 + 3 m, no end moments: 10 * 5^2 / 8 = 31.25.
  EXPECT_NEAR(Ma(10, 10, 2, 3, 0, 0, 1.8, 0), 31.25, 1e-12);
  EXPECT_NEAR(Mb(10, 10, 3, 2, 0, 0, 1.8, 0), 31.25, 1e-12);
  // The peak in the other part: flight 1 m, landing 4 m (Ma's landing part,
  // Mb's flight part) gives the same simple-beam value.
  EXPECT_NEAR(Ma(10, 10, 4, 1, 0, 0, 1.8, 0), 31.25, 1e-12);
  EXPECT_NEAR(Mb(10, 10, 4, 1, 0, 0, 1.8, 0), 31.25, 1e-12);
}

TEST(SlabStairSpan, ThreePartSpan) {
  // Uniform 10 kN/m over 4 + 1 + 0.5 m: zero shear 2.75 m from A, i.e.
  // 1.25 m from B in the bottom landing; 10 * 5.5^2 / 8 = 37.8125.
  EXPECT_NEAR(M3max(0, 0, 10, 10, 10, 4, 1, 0.5, 0, 0), 37.8125, 1e-12);
  // 8 / 12 / 8 kN/m over 3 / 1 / 1.5 m.  Reaction at D from moments about
  // A: (8*1.5*(4+0.75) + 12*1*3.5 + 8*3*1.5) / 5.5 = (57 + 42 + 36) / 5.5
  // = 24.5455; zero shear where 24.5455 - 12 (top landing) - 12 x = 0 in the
  // flight: x = 1.0455 > 1, so in the bottom landing 0.5455 / 8 = 0.0682 m
  // from B; the moment there, taken from D:
  // 24.5455 * 2.5682 - 12 * (1.0682 + 0.75) - 12 * 0.5682 - 8 * 0.0682^2 / 2
  // = 34.3822.
  EXPECT_NEAR(M3max(0, 0, 8, 12, 8, 3, 1, 1.5, 0, 0), 34.3822, 5e-5);
}

}  // namespace
}  // namespace kov::stair::louti
