/*
 * Tests the band Cholesky routines. LTL_Matrix factorises a symmetric band in place into an upper
 * factor U with K = U^T U, and returns 1 when a pivot fails. Beam_Solve_U then solves with that
 * factor: it overwrites P with y from U^T y = P, writes D, and returns 2 for a displacement beyond
 * its limit. Storage is by row and offset from the diagonal, so at(r, q) is entry (r, r + q).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "continuous_beam/banded_cholesky.h"

namespace kov::continuous_beam {
namespace {

// Builds [[k11, k12], [k12, k22]]: offset 0 is the diagonal and offset 1 the entry right of it, so
// k22 sits at (1, 0).
BandMatrix two_by_two(double k11, double k12, double k22) {
  BandMatrix k(2, 7);
  k.at(0, 0) = k11;
  k.at(0, 1) = k12;
  k.at(1, 0) = k22;
  return k;
}

// K = [[4, 2], [2, 5]] = U^T U with U = [[2, 1], [0, 2]] (by hand).
TEST(BandedCholesky, TwoByTwoWorkedExample) {
  BandMatrix k = two_by_two(4, 2, 5);
  ASSERT_EQ(LTL_Matrix(k), 0);
  EXPECT_EQ(k.at(0, 0), 2.0);
  EXPECT_EQ(k.at(0, 1), 1.0);
  EXPECT_EQ(k.at(1, 0), 2.0);
  for (std::size_t q = 2; q < 7; ++q) EXPECT_EQ(k.at(0, q), 0.0);
  for (std::size_t q = 1; q < 7; ++q) EXPECT_EQ(k.at(1, q), 0.0);

  std::vector<double> P = {6, 9}, D(2);
  // Trace: y = (6 / 2, (9 - 1 * 3) / 2) = (3, 3), then D2 = 3 / 2 = 1.5 and D1 = (3 - 1 * 1.5) / 2
  // = 0.75.
  EXPECT_EQ(Beam_Solve_U(k, P, D), 0);
  EXPECT_EQ(P, (std::vector<double>{3, 3}));  // U^T y = P
  EXPECT_EQ(D, (std::vector<double>{0.75, 1.5}));  // the last unknown is not limited

  // P = (10, 1): y = (5, -2), D(2) = -1, D(1) = (5 - 1 * -1) / 2 = 3 > 1.
  P = {10, 1};
  EXPECT_EQ(Beam_Solve_U(k, P, D), 2);
  EXPECT_EQ(D[0], 3.0);
}

TEST(BandedCholesky, PivotLimit) {
  // A pivot below 1e-100, or zero, negative or NaN, returns 1; the loop checks both the first and
  // the last pivot.
  BandMatrix ok = two_by_two(1e-100, 0, 1);
  EXPECT_EQ(LTL_Matrix(ok), 0);  // exactly the limit passes
  for (double bad : {0.0, -1.0, 1e-101, std::numeric_limits<double>::quiet_NaN()}) {
    BandMatrix first = two_by_two(bad, 0, 1);
    EXPECT_EQ(LTL_Matrix(first), 1) << bad;
    BandMatrix last = two_by_two(1, 0, bad);
    EXPECT_EQ(LTL_Matrix(last), 1) << bad;
  }
  // Singular: [[1, 1], [1, 1]] leaves a last pivot of 0.
  BandMatrix singular = two_by_two(1, 1, 1);
  EXPECT_EQ(LTL_Matrix(singular), 1);
}

TEST(BandedCholesky, DiagonalMatrixAndDisplacementLimit) {
  BandMatrix k(3, 7);
  k.at(0, 0) = 4;
  k.at(1, 0) = 9;
  k.at(2, 0) = 16;
  ASSERT_EQ(LTL_Matrix(k), 0);
  EXPECT_EQ(k.at(1, 0), 3.0);  // square roots of the diagonal
  std::vector<double> P = {4, 9, 8}, D(3);
  EXPECT_EQ(Beam_Solve_U(k, P, D), 0);  // D(1) = 1.0 exactly passes
  EXPECT_EQ(D, (std::vector<double>{1.0, 1.0, 0.5}));
  P = {4, 9.0000001, 8};
  EXPECT_EQ(Beam_Solve_U(k, P, D), 2);
  P = {4, std::numeric_limits<double>::infinity(), 8};
  EXPECT_EQ(Beam_Solve_U(k, P, D), 2);  // never a non-finite displacement
  P = {4, 9, std::numeric_limits<double>::infinity()};
  EXPECT_EQ(Beam_Solve_U(k, P, D), 2);  // the last unknown too
}

// A random symmetric positive-definite band (diagonally dominant) solved and
// checked by its residual.
TEST(BandedCholesky, RandomBandResidual) {
  const std::size_t n = 300, w = 7;
  BandMatrix k(n, w);
  unsigned seed = 12345;
  // Linear congruential generator with a fixed seed, so every run builds the same matrix; its
  // values lie in [-0.5, 0.5).
  auto rnd = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<double>((seed >> 8) % 10000) / 10000.0 - 0.5;
  };
  for (std::size_t r = 0; r < n; ++r)
    for (std::size_t q = 1; q < w && r + q < n; ++q) k.at(r, q) = rnd();
  // Each diagonal is near 14, while a row has at most 12 off-diagonal entries of size up to 0.5,
  // which keeps the matrix positive definite.
  for (std::size_t r = 0; r < n; ++r) k.at(r, 0) = 2.0 * static_cast<double>(w) + rnd();
  // K and P are copied first because factorising and solving overwrite them.
  const BandMatrix K = k;
  std::vector<double> P(n), D(n);
  for (auto& p : P) p = rnd();
  const std::vector<double> P0 = P;
  ASSERT_EQ(LTL_Matrix(k), 0);
  ASSERT_EQ(Beam_Solve_U(k, P, D), 0);
  double res = 0, norm = 0;
  for (std::size_t r = 0; r < n; ++r) {
    double s = 0;
    // Rebuilds the full symmetric row from the upper band: entries left of the diagonal are read
    // as K(c, r - c).
    for (std::size_t c = (r + 1 >= w ? r + 1 - w : 0); c < std::min(n, r + w); ++c) {
      s += (c >= r ? K.at(r, c - r) : K.at(c, r - c)) * D[c];
    }
    res += (s - P0[r]) * (s - P0[r]);
    norm += P0[r] * P0[r];
  }
  EXPECT_LT(std::sqrt(res / norm), 1e-12);
}

}  // namespace
}  // namespace kov::continuous_beam
