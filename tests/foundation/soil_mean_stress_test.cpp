// The mean additional stress coefficient table and its lookup, against the
// closed form of the corner integral (Boussinesq, uniformly loaded rectangle)
//   abar(m, n) = [n atan(m/(n Rn)) + F(Rn) - F(R0)] / (2 pi n),
//   F(R) = m ln((R-1)/(R+1)) + ln((R-m)/(R+m)), R0 = sqrt(1+m^2), Rn = sqrt(1+m^2+n^2),
// and the printed values of GBJ 7-89's table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "foundation/soil_mean_stress.h"

namespace kov::foundation {
namespace {

constexpr std::array<double, 13> kRatios = {1.0, 1.2, 1.4, 1.6, 1.8, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0, 5.0, 10.0};

double closed_form(double m, double n) {
  if (n == 0) return 0.25;
  const auto f = [m](double r) { return m * std::log((r - 1) / (r + 1)) + std::log((r - m) / (r + m)); };
  const double r0 = std::sqrt(1 + m * m);
  const double rn = std::sqrt(1 + m * m + n * n);
  return (n * std::atan(m / (n * rn)) + f(rn) - f(r0)) / (2 * M_PI * n);
}

double cell(std::size_t r, std::size_t c) { return static_cast<double>(ChenJiang_Table(r, c)); }

TEST(MeanStressTable, EveryCellIsTheCornerIntegralRoundedToFourDecimals) {
  for (std::size_t r = 1; r <= kMeanStressRows; ++r) {
    for (std::size_t c = 1; c <= 13; ++c) {
      const double exact = closed_form(kRatios[c - 1], 0.2 * static_cast<double>(r - 1));
      const double rounded = std::round(exact * 10000) / 10000;
      EXPECT_NEAR(cell(r, c), rounded, 1e-7) << "row " << r << " column " << c;
    }
    EXPECT_EQ(ChenJiang_Table(r, 14), ChenJiang_Table(r, 13)) << "row " << r;
  }
  // The cell next to a rounding boundary (0.077949993...): a coarse integral
  // would round it up.
  EXPECT_NEAR(cell(35, 2), 0.0779, 1e-7);
}

TEST(MeanStressLookup, TheNotesEdgeCases) {
  // Grid points give the printed table values.
  EXPECT_NEAR(ChenJiang_Alpha(1.0, 1.0), 0.2252, 1e-7);
  EXPECT_NEAR(ChenJiang_Alpha(2.0, 4.0), 0.1362, 1e-7);
  EXPECT_NEAR(ChenJiang_Alpha(10, 8.8), 0.0959, 1e-7);
  EXPECT_NEAR(ChenJiang_Alpha(1.0, 8.8), 0.0576, 1e-7);
  // Half-way between l/b = 1.4 (0.2313) and 1.6 (0.2326) of row z/b = 1.
  EXPECT_NEAR(ChenJiang_Alpha(1.5, 1.0), 0.23195, 1e-7);
  // Both fractions 0.5: mean of the four cells l/b 2.8, 3.2 and z/b 2.0, 2.2.
  EXPECT_NEAR(ChenJiang_Alpha(3.0, 2.1), (cell(11, 8) + cell(11, 9) + cell(12, 8) + cell(12, 9)) / 4, 1e-7);
  // Above 10 the l/b = 10 column without extrapolation.
  EXPECT_NEAR(ChenJiang_Alpha(15, 4.0), 0.1516, 1e-7);
  EXPECT_NEAR(ChenJiang_Alpha(4.5, 3.0), (0.1715 + 0.1725) / 2, 1e-7);
  EXPECT_NEAR(ChenJiang_Alpha(7.5, 3.0), (0.1725 + 0.1733) / 2, 1e-7);
}

TEST(MeanStressLookup, ContinuousAcrossEveryBandAndRowEdge) {
  const double eps = 1e-9;
  for (double m : {1.2, 1.4, 1.6, 1.8, 2.0, 2.4, 2.8, 3.2, 3.6, 4.0, 5.0, 10.0}) {
    for (double n : {0.1, 1.0, 3.3, 7.9, 8.8}) {
      EXPECT_NEAR(ChenJiang_Alpha(m - eps, n), ChenJiang_Alpha(m, n), 1e-6) << "l/b " << m << " z/b " << n;
    }
  }
  for (int r = 1; r < 44; ++r) {
    const double n = 0.2 * r;
    for (double m : {1.0, 1.7, 3.0, 6.0}) {
      EXPECT_NEAR(ChenJiang_Alpha(m, n - eps), ChenJiang_Alpha(m, n + eps), 1e-6) << "z/b " << n;
    }
  }
}

}  // namespace
}  // namespace kov::foundation
