// Entry point of the calculation tests (no Qt).
#include <gtest/gtest.h>

#include "support/test_environment.h"

int main(int argc, char** argv) {
  kov::test::use_test_environment();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
