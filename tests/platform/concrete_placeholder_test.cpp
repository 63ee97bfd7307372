/*
 * Builds the concrete-strength header and checks Concrete_Strength(30) yields fc 15.
 */
#include <gtest/gtest.h>
#include "app/concrete_strength.h"
TEST(Placeholder, Builds) { EXPECT_FLOAT_EQ(kov::Concrete_Strength(30).fc, 15.0f); }
