// The one bisection search: how it ends (accepted, closed by the bracket,
// closed by a bound that no longer moves, capped) and what it reports.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "design/capped_bisection.h"

namespace kov::design {
namespace {

TEST(CappedBisection, AcceptsWhenTheProbeSaysSo) {
  // x^2 = 2 on [0, 2]: sqrt(2) = 1.41421356...
  const BisectionResult r = capped_bisection(0.0, 2.0, [](double x) {
    const double d = x * x - 2.0;
    if (std::fabs(d) < 1e-9) return Step::Accept;
    return d < 0 ? Step::Raise : Step::Lower;
  });
  EXPECT_EQ(r.end, BisectionEnd::Accepted);
  EXPECT_TRUE(r.accepted());
  EXPECT_TRUE(r.probed);
  EXPECT_NEAR(r.x, std::sqrt(2.0), 1e-9);
  EXPECT_LT(r.passes, 40);
}

TEST(CappedBisection, ClosesBeforeProbingABracketNarrowerThanTheMinimum) {
  // Always higher on [0, 1] with a 0.1 minimum: the lower bound goes to
  // 0.5, 0.75, 0.875, 0.9375 (4 probes); the bracket 0.0625 is then below
  // 0.1, so the middle 0.96875 is returned unprobed.
  int probes = 0;
  const BisectionResult r = capped_bisection(
      0.0, 1.0,
      [&](double) {
        ++probes;
        return Step::Raise;
      },
      {.max_passes = kMaxSearchPasses, .min_bracket = 0.1});
  EXPECT_EQ(r.end, BisectionEnd::Closed);
  EXPECT_FALSE(r.probed);
  EXPECT_EQ(r.passes, 4);
  EXPECT_EQ(probes, 4);
  EXPECT_DOUBLE_EQ(r.x, 0.96875);
}

TEST(CappedBisection, ClosesWhenABoundNoLongerMoves) {
  // [1, next double above 1]: the middle rounds to 1 (ties to even), which
  // is the lower bound itself, so the search ends after one probe.
  const double upper = std::nextafter(1.0, 2.0);
  BisectionResult r = capped_bisection(1.0, upper, [](double) { return Step::Raise; });
  EXPECT_EQ(r.end, BisectionEnd::Closed);
  EXPECT_TRUE(r.probed);
  EXPECT_EQ(r.passes, 1);
  EXPECT_EQ(r.x, 1.0);

  // With a single-precision snap the same happens at the float spacing.
  const double upper_f = static_cast<double>(std::nextafter(1.0f, 2.0f));
  r = capped_bisection(
      1.0, upper_f, [](double) { return Step::Raise; }, {},
      [](double x) { return static_cast<double>(static_cast<float>(x)); });
  EXPECT_EQ(r.end, BisectionEnd::Closed);
  EXPECT_EQ(r.passes, 1);
  EXPECT_EQ(r.x, 1.0);  // the middle 1 + 2^-24 snaps to 1, the lower bound
}

TEST(CappedBisection, StopsAtItsCap) {
  // A probe that always asks for more on [0, 1e300] would halve ~1000 times
  // before the bracket closed; the cap ends it after 5 probes.
  int probes = 0;
  const BisectionResult r = capped_bisection(
      0.0, 1e300,
      [&](double) {
        ++probes;
        return Step::Raise;
      },
      {.max_passes = 5, .min_bracket = 0.0});
  EXPECT_EQ(r.end, BisectionEnd::Capped);
  EXPECT_FALSE(r.accepted());
  EXPECT_EQ(r.passes, 5);
  EXPECT_EQ(probes, 5);
  // Lower bound after 4 raises: 1e300 (1 - 2^-4); the fifth trial is the
  // middle of [15/16, 1] x 1e300.
  EXPECT_DOUBLE_EQ(r.x, 1e300 * (1.0 - 1.0 / 32.0));
}

}  // namespace
}  // namespace kov::design
