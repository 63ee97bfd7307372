/*
 * Checks that boundary_code weights four edge conditions 27, 9, 3, 1, and that SlabPositions
 * counts from 1 to 6 and clears to zero.
 */
#include "slab/slab_state.h"

#include <gtest/gtest.h>

namespace kov::slab {
namespace {

TEST(SlabState, BoundaryCodeWeightsLeftUpperRightLower) {
  // left fixed, upper simply supported, right fixed, lower free: 2*27 + 9 + 2*3 + 0
  EXPECT_EQ(boundary_code(Edge_Fixed, Edge_SimplySupported, Edge_Fixed, Edge_Free), 69);
  // All edges 2: 54 + 18 + 6 + 2 = 80.
  EXPECT_EQ(boundary_code(2, 2, 2, 2), 80);
  EXPECT_EQ(boundary_code(0, 0, 0, 0), 0);
}

TEST(SlabState, PositionsAreCountedFromOne) {
  SlabPositions p;
  p(1) = 1.5f;
  p(6) = 6.5f;
  EXPECT_FLOAT_EQ(p.value[0], 1.5f);
  EXPECT_FLOAT_EQ(p.value[5], 6.5f);
  EXPECT_THROW(p(7), std::out_of_range);
  p.clear();
  EXPECT_EQ(p(6), 0.0f);
}

}  // namespace
}  // namespace kov::slab
