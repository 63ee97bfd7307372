#include "design/banded_cholesky.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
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

// Three small systems of four equations, one per half band (the diagonal
// counted), each with its solution worked by hand: u is chosen and p = K u
// multiplied out.
struct SmallSystem {
  int width;
  std::vector<std::vector<double>> K;  // full symmetric matrix
  std::vector<double> p, u;
};

std::vector<SmallSystem> small_systems() {
  return {
      // A diagonal matrix: u = p / K(r, r).
      {1, {{4, 0, 0, 0}, {0, 9, 0, 0}, {0, 0, 16, 0}, {0, 0, 0, 25}}, {2, 3, 8, 5}, {0.5, 1.0 / 3.0, 0.5, 0.2}},
      // The chain 2, -1: u = (0.1, 0.2, 0.3, 0.4) gives p = (0, 0, 0, 0.5).
      {2, {{2, -1, 0, 0}, {-1, 2, -1, 0}, {0, -1, 2, -1}, {0, 0, -1, 2}}, {0, 0, 0, 0.5}, {0.1, 0.2, 0.3, 0.4}},
      // Couplings 2 and 1 on a diagonal of 6: u = (0.1, -0.2, 0.3, 0.5) gives
      // p = (0.6 - 0.4 + 0.3, 0.2 - 1.2 + 0.6 + 0.5, 0.1 - 0.4 + 1.8 + 1.0, -0.2 + 0.6 + 3.0).
      {3, {{6, 2, 1, 0}, {2, 6, 2, 1}, {1, 2, 6, 2}, {0, 1, 2, 6}}, {0.5, 0.1, 2.5, 3.4}, {0.1, -0.2, 0.3, 0.5}},
  };
}

BandMatrix band_of(const SmallSystem& s) {
  const int n = static_cast<int>(s.K.size());
  BandMatrix k(n, s.width);
  for (int i = 0; i < n; ++i) {
    for (int m = 0; m < s.width && i + m < n; ++m) k.at(i, m) = s.K[i][i + m];
  }
  return k;
}

// Every half band from the diagonal alone up solves its small system to the
// hand-worked values, and its factor multiplies back to K (R^T R = K).
TEST(BandedCholesky, SmallSystemsOfEveryHalfBandSolveToTheirWorkedValues) {
  for (const SmallSystem& s : small_systems()) {
    const int n = static_cast<int>(s.K.size());
    BandMatrix k = band_of(s);
    std::vector<double> p = s.p, u(n);
    ASSERT_EQ(solve_band(k, p, u, 1.0), BandStatus::Solved) << "half band " << s.width;
    for (int i = 0; i < n; ++i) EXPECT_NEAR(u[i], s.u[i], 1e-15) << "half band " << s.width << ", row " << i;
    auto R = [&](int i, int j) { return j >= i && j - i < s.width ? k.at(i, j - i) : 0.0; };
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        double rtr = 0;
        for (int m = 0; m < n; ++m) rtr += R(m, i) * R(m, j);
        EXPECT_NEAR(rtr, s.K[i][j], 1e-14) << "half band " << s.width << ", K(" << i << ", " << j << ")";
      }
    }
  }
}

// The statuses at every half band: a pivot that is zero, negative, below
// 1e-100, infinite or not a number is refused as a small pivot wherever it
// stands (the first row, a middle row, the last row), a diagonal matrix
// included, whose pivots divide nothing during the elimination; a pivot of
// exactly 1e-100 is used.  The row of the pivot is uncoupled, so that its
// pivot is the value itself.
TEST(BandedCholesky, EveryHalfBandRefusesTheSamePivots) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Pivot {
    double value;
    BandStatus factor;
  };
  const Pivot pivots[] = {{0.0, BandStatus::SmallPivot},   {-1.0, BandStatus::SmallPivot},
                          {nan, BandStatus::SmallPivot},   {inf, BandStatus::SmallPivot},
                          {1e-101, BandStatus::SmallPivot}, {1e-100, BandStatus::Solved}};
  for (const SmallSystem& s : small_systems()) {
    const int n = static_cast<int>(s.K.size());
    for (const int row : {0, 1, n - 1}) {
      for (const Pivot& pivot : pivots) {
        SmallSystem changed = s;
        for (int j = 0; j < n; ++j) changed.K[row][j] = changed.K[j][row] = 0.0;
        changed.K[row][row] = pivot.value;
        BandMatrix k = band_of(changed);
        EXPECT_EQ(factorise_band(k), pivot.factor)
            << "half band " << s.width << ", row " << row << ", pivot " << pivot.value;
        if (pivot.factor != BandStatus::Solved) continue;
        // The tiny pivot divides: a load of 0.5e-100 on its row moves it by
        // 0.5; a load of 2e-100 moves it by 2, above the limit 1.0, refused
        // but on the last row (which is held to no limit).
        for (const double load : {0.5e-100, 2e-100}) {
          std::vector<double> p(n, 0.0), u(n);
          p[row] = load;
          const BandStatus expected =
              load > 1e-100 && row != n - 1 ? BandStatus::LargeDisplacement : BandStatus::Solved;
          EXPECT_EQ(solve_factorised(k, p, u, 1.0), expected)
              << "half band " << s.width << ", row " << row << ", load " << load;
          EXPECT_DOUBLE_EQ(u[row], load / 1e-100) << "half band " << s.width << ", row " << row;
        }
      }
    }
  }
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

// The textbook band Cholesky, step by step as the method is written down:
// the elimination with its multipliers, the scaling by the square roots of
// the pivots, a forward substitution that sums each row's terms from the
// earliest row, a back substitution that sums them from the nearest column
// and divides by the limit.  The solver must give the same numbers to the
// last bit and stop at the same unknown.
struct ReferenceSolve {
  std::vector<double> factor, y, u;
  bool stopped = false;
};

ReferenceSolve reference_solve(BandMatrix k, std::vector<double> p, double limit) {
  const int n = k.size();
  const int w = k.width();
  for (int i = 0; i + 1 < n; ++i) {
    const int last = std::min(i + w - 1, n - 1);
    for (int j = i + 1; j <= last; ++j) {
      const double c = k.at(i, j - i) / k.at(i, 0);
      for (int m = j; m <= last; ++m) k.at(j, m - j) -= c * k.at(i, m - i);
      k.at(i, j - i) = c;
    }
  }
  for (int i = 0; i < n; ++i) {
    const double s = std::sqrt(k.at(i, 0));
    for (int m = 1; m < w; ++m) k.at(i, m) *= s;
    k.at(i, 0) = s;
  }
  ReferenceSolve r;
  for (int i = 0; i < n; ++i)
    for (int m = 0; m < w; ++m) r.factor.push_back(k.at(i, m));
  for (int i = 0; i < n; ++i) {
    double s = p[i];
    for (int m = std::max(0, i - w + 1); m < i; ++m) s -= k.at(m, i - m) * p[m];
    p[i] = s / k.at(i, 0);
  }
  r.y = p;
  r.u.assign(n, 0.0);
  r.u[n - 1] = p[n - 1] / k.at(n - 1, 0);
  for (int i = n - 2; i >= 0 && !r.stopped; --i) {
    double s = p[i];
    for (int m = i + 1; m <= std::min(i + w - 1, n - 1); ++m) s -= k.at(i, m - i) * r.u[m];
    r.u[i] = s / k.at(i, 0);
    r.stopped = !(std::fabs(r.u[i]) / limit <= 1.0);
  }
  return r;
}

// Band matrices of the kinds the frames make and beyond: random positive
// definite ones of every width from a diagonal matrix up to a band wider
// than the factorisation's row buffer, and a chain of beam elements on
// penalty supports (stiffnesses from 1e3 to 1e20 in one matrix).
std::vector<BandMatrix> solver_matrices() {
  std::vector<BandMatrix> out;
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  for (const auto& [n, w] : {std::pair{1, 1}, {9, 1}, {2, 7}, {40, 2}, {57, 5}, {120, 7}, {300, 11}, {200, 23},
                              {150, 70}, {30, 40}}) {
    BandMatrix k(n, w);
    std::vector<double> sum(n, 0.0);
    for (int i = 0; i < n; ++i) {
      for (int m = 1; m < w && i + m < n; ++m) {
        k.at(i, m) = entry(gen);
        sum[i] += std::fabs(k.at(i, m));
        sum[i + m] += std::fabs(k.at(i, m));
      }
    }
    for (int i = 0; i < n; ++i) k.at(i, 0) = sum[i] + 0.25 + std::fabs(entry(gen));
    out.push_back(k);
  }
  // Beam elements of 2 m, EI = 3e4 kN*m^2, two unknowns per joint (v,
  // rotation), every third joint held by a penalty spring of 1e20.
  const int joints = 60;
  const double L = 2.0, EI = 3e4;
  BandMatrix beam(2 * joints, 4);
  const double ke[4][4] = {{12 * EI / (L * L * L), 6 * EI / (L * L), -12 * EI / (L * L * L), 6 * EI / (L * L)},
                           {6 * EI / (L * L), 4 * EI / L, -6 * EI / (L * L), 2 * EI / L},
                           {-12 * EI / (L * L * L), -6 * EI / (L * L), 12 * EI / (L * L * L), -6 * EI / (L * L)},
                           {6 * EI / (L * L), 2 * EI / L, -6 * EI / (L * L), 4 * EI / L}};
  for (int e = 0; e + 1 < joints; ++e)
    for (int a = 0; a < 4; ++a)
      for (int b = a; b < 4; ++b) beam.add(2 * e + a, 2 * e + b, ke[a][b]);
  for (int j = 0; j < joints; j += 3) beam.add(2 * j, 2 * j, 1e20);
  out.push_back(beam);
  return out;
}

TEST(BandedCholesky, SameNumbersToTheLastBitAsTheTextbookSolve) {
  std::mt19937 gen(11);
  std::uniform_real_distribution<double> load(-50.0, 50.0);
  for (const BandMatrix& original : solver_matrices()) {
    const int n = original.size();
    const int w = original.width();
    std::vector<double> p(n);
    for (double& v : p) v = load(gen);
    const ReferenceSolve expected = reference_solve(original, p, 1e9);
    ASSERT_FALSE(expected.stopped);
    BandMatrix k = original;
    std::vector<double> u(n);
    ASSERT_EQ(solve_band(k, p, u, 1e9), BandStatus::Solved) << n << " x " << w;
    for (int i = 0; i < n; ++i) {
      for (int m = 0; m < w; ++m) ASSERT_EQ(k.at(i, m), expected.factor[i * w + m]) << n << " x " << w << " " << i;
      ASSERT_EQ(p[i], expected.y[i]) << n << " x " << w << " row " << i;
      ASSERT_EQ(u[i], expected.u[i]) << n << " x " << w << " row " << i;
    }
  }
}

// The limit is tested without a division but refuses exactly what
// |u| / limit <= 1 refuses, for ordinary, extreme and meaningless limits.
// K = I (the diagonal alone, so that an infinite load reaches no other
// unknown), so the first unknown (the tested one) is the load itself.
TEST(BandedCholesky, DisplacementLimitRefusesWhatTheRatioRefuses) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double big = std::numeric_limits<double>::max();
  const double tiny = std::numeric_limits<double>::denorm_min();
  const double limits[] = {1.0, 3.0, 0.7, big, inf, tiny, 0.0, -0.0, -2.0, -inf, nan};
  const double values[] = {0.0, -0.0, 1.0, -1.0, 3.0, std::nextafter(3.0, 4.0), 0.7, std::nextafter(0.7, 1.0),
                           tiny, 2 * tiny, big, -big, inf, -inf, nan, 1e-300};
  BandMatrix k(2, 1);
  k.at(0, 0) = 1;
  k.at(1, 0) = 1;
  ASSERT_EQ(factorise_band(k), BandStatus::Solved);
  for (double limit : limits) {
    for (double v : values) {
      std::vector<double> p = {v, 0.5}, u(2);
      const bool refused = !(std::fabs(v) / limit <= 1.0);
      EXPECT_EQ(solve_factorised(k, p, u, limit), refused ? BandStatus::LargeDisplacement : BandStatus::Solved)
          << "limit " << limit << ", unknown " << v;
    }
  }
}

// A displacement above the limit stops the back substitution at the same
// unknown as the textbook solve, every unknown found before it unchanged.
TEST(BandedCholesky, StopsAtTheSameUnknownAsTheTextbookSolve) {
  const BandMatrix original = solver_matrices()[6];  // 300 equations, half band 11
  const int n = original.size();
  std::vector<double> p(n, 0.0);
  p[40] = 400.0;
  const double limit = 0.05;
  const ReferenceSolve expected = reference_solve(original, p, limit);
  ASSERT_TRUE(expected.stopped);
  BandMatrix k = original;
  std::vector<double> u(n, 0.0);
  EXPECT_EQ(solve_band(k, p, u, limit), BandStatus::LargeDisplacement);
  EXPECT_EQ(u, expected.u);
}

}  // namespace
}  // namespace kov::design
