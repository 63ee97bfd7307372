#include "design/banded_cholesky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace kov::design {
namespace {

BandMatrix two_by_two() {
  // K = [[4, 2], [2, 5]] in a band of width 7 (the rows' other cells 0).
  BandMatrix k(2, 7);
  k.at(0, 0) = 4;
  k.at(0, 1) = 2;
  k.at(1, 0) = 5;
  return k;
}

// Worked by hand: R = [[2, 1], [0, 2]] (R^T R = K); R^T y = (6, 9) gives
// y = (3, 3); R u = y gives u = (0.75, 1.5).
TEST(BandedCholesky, TwoByTwoWorkedByHand) {
  BandMatrix k = two_by_two();
  std::vector<double> p = {6, 9}, u(2);
  ASSERT_EQ(solve_band(k, p, u, 1.0), BandStatus::Solved);
  EXPECT_DOUBLE_EQ(k.at(0, 0), 2);
  EXPECT_DOUBLE_EQ(k.at(0, 1), 1);
  EXPECT_DOUBLE_EQ(k.at(1, 0), 2);
  // Band cells beyond the last column are scaled but stay 0.
  for (int m = 2; m < 7; ++m) EXPECT_EQ(k.at(0, m), 0) << m;
  for (int m = 1; m < 7; ++m) EXPECT_EQ(k.at(1, m), 0) << m;
  EXPECT_DOUBLE_EQ(p[0], 3);
  EXPECT_DOUBLE_EQ(p[1], 3);
  EXPECT_DOUBLE_EQ(u[0], 0.75);
  EXPECT_DOUBLE_EQ(u[1], 1.5);  // the last unknown is never held to the limit, 1.5 > 1
}

// p = (10, 1): y = (5, -2), u(2) = -1, u(1) = (5 - 1 * (-1)) / 2 = 3 > 1.
// The factor is made once and serves both right-hand sides.
TEST(BandedCholesky, DisplacementAboveTheLimitStopsTheBackSubstitution) {
  BandMatrix k = two_by_two();
  ASSERT_EQ(factorise_band(k), BandStatus::Solved);
  std::vector<double> p = {10, 1}, u(2, 0.0);
  EXPECT_EQ(solve_factorised(k, p, u, 1.0), BandStatus::LargeDisplacement);
  EXPECT_DOUBLE_EQ(u[0], 3);
  EXPECT_DOUBLE_EQ(u[1], -1);
  // The same system against a limit of 3: exactly at the limit passes.
  p = {10, 1};
  EXPECT_EQ(solve_factorised(k, p, u, 3.0), BandStatus::Solved);
}

// A diagonal matrix: the factor holds the square roots of the diagonal and
// u = p / K(r, r).  A displacement of exactly 1.0 passes the limit 1.0; one
// just above, or one that is not finite, fails, and so does a last unknown
// that is not finite (it is held to no limit, but never handed on as inf).
TEST(BandedCholesky, DiagonalMatrixAndTheDisplacementLimit) {
  BandMatrix k(3, 7);
  k.at(0, 0) = 4;
  k.at(1, 0) = 9;
  k.at(2, 0) = 16;
  ASSERT_EQ(factorise_band(k), BandStatus::Solved);
  EXPECT_EQ(k.at(0, 0), 2.0);
  EXPECT_EQ(k.at(1, 0), 3.0);
  EXPECT_EQ(k.at(2, 0), 4.0);
  std::vector<double> u(3);
  std::vector<double> p = {4, 9, 8};
  EXPECT_EQ(solve_factorised(k, p, u, 1.0), BandStatus::Solved);
  EXPECT_EQ(u, (std::vector<double>{1.0, 1.0, 0.5}));
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::vector<double> p;
  } failing[] = {{{4, 9.0000001, 8}}, {{4, inf, 8}}, {{4, 9, inf}}};
  for (const auto& c : failing) {
    p = c.p;
    EXPECT_EQ(solve_factorised(k, p, u, 1.0), BandStatus::LargeDisplacement) << c.p[1] << " " << c.p[2];
  }
}

TEST(BandedCholesky, OneEquationIsDividedAndNeverTested) {
  BandMatrix k(1, 12);
  k.at(0, 0) = 2;
  std::vector<double> p = {1e40}, u(1);
  EXPECT_EQ(solve_band(k, p, u, 1.0), BandStatus::Solved);
  EXPECT_DOUBLE_EQ(u[0], 5e39);
}

// Unusable pivots, at the first and at the last row: zero (a free frame),
// negative, below 1e-100, infinite, NaN.  A pivot of exactly 1e-100 is still
// used.  [[1, 2], [2, 1]] and [[1, 1], [1, 1]] leave a last pivot of
// 1 - 4 = -3 and 1 - 1 = 0 after the elimination.
TEST(BandedCholesky, PivotsThatCannotDivideAreReported) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto factorise = [](double k00, double k01, double k11) {
    BandMatrix k(2, 2);
    k.at(0, 0) = k00;
    k.at(0, 1) = k01;
    k.at(1, 0) = k11;
    return factorise_band(k);
  };
  for (double bad : {0.0, -1.0, 1e-101, inf, nan}) {
    EXPECT_EQ(factorise(bad, 0, 1), BandStatus::SmallPivot) << bad;
    EXPECT_EQ(factorise(1, 0, bad), BandStatus::SmallPivot) << bad;
  }
  EXPECT_EQ(factorise(1, 2, 1), BandStatus::SmallPivot);
  EXPECT_EQ(factorise(1, 1, 1), BandStatus::SmallPivot);
  EXPECT_EQ(factorise(1e-100, 0, 1), BandStatus::Solved);
  EXPECT_EQ(factorise(1, 0, 1e-100), BandStatus::Solved);
}

// Dense reference: Gaussian elimination with partial pivoting on the full
// symmetric matrix, written independently of the band code.
std::vector<double> dense_solve(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t n = b.size();
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t best = c;
    for (std::size_t r = c + 1; r < n; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[best][c])) best = r;
    }
    std::swap(a[c], a[best]);
    std::swap(b[c], b[best]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = a[r][c] / a[c][c];
      for (std::size_t j = c; j < n; ++j) a[r][j] -= f * a[c][j];
      b[r] -= f * b[c];
    }
  }
  std::vector<double> x(n);
  for (std::size_t i = n; i-- > 0;) {
    double s = b[i];
    for (std::size_t j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
    x[i] = s / a[i][i];
  }
  return x;
}

TEST(BandedCholesky, AgreesWithADenseSolutionOnRandomBandMatrices) {
  std::mt19937 gen(20261212);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  for (int trial = 0; trial < 20; ++trial) {
    const int n = 5 + trial * 7;
    const int w = 1 + trial % 12;
    // K = B^T B + I with B upper banded (width w): symmetric, positive
    // definite, and banded with the same half band.
    std::vector<std::vector<double>> B(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i) {
      for (int j = i; j < std::min(n, i + w); ++j) B[i][j] = entry(gen);
    }
    std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        double s = i == j ? 1.0 : 0.0;
        for (int m = 0; m < n; ++m) s += B[m][i] * B[m][j];
        K[i][j] = s;
      }
    }
    BandMatrix k(n, w);
    for (int i = 0; i < n; ++i) {
      for (int j = i; j < std::min(n, i + w); ++j) k.add(i, j, K[i][j]);
    }
    std::vector<double> p(n);
    for (double& v : p) v = entry(gen);
    const std::vector<double> expected = dense_solve(K, p);
    std::vector<double> u(n);
    ASSERT_EQ(solve_band(k, p, u, 1e9), BandStatus::Solved) << trial;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(u[i], expected[i], 1e-9 * (1 + std::fabs(expected[i]))) << trial;
  }
}

}  // namespace
}  // namespace kov::design
