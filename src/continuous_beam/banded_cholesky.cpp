#include "continuous_beam/banded_cholesky.h"

#include <algorithm>
#include <cmath>

namespace kov::continuous_beam {

namespace {
// Fails also for NaN: !(x >= limit).
bool pivot_fails(double d) { return !(d >= kPivotLimit) || !std::isfinite(d); }
}  // namespace

int LTL_Matrix(BandMatrix& k) {
  const std::size_t n = k.rows();
  const std::size_t w = k.half_band();
  if (n == 0 || w == 0) return 1;
  // Elimination: row i's multipliers replace its entries, its pivot stays.
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const double d = k.at(i, 0);
    if (pivot_fails(d)) return 1;
    const std::size_t m = std::min(i + w - 1, n - 1);
    double* row_i = &k.at(i, 0);
    for (std::size_t kk = i + 1; kk <= m; ++kk) {
      const double t = row_i[kk - i] / d;
      if (t != 0.0) {
        double* row_k = &k.at(kk, 0);
        // k(kk, j - kk) -= t k(i, j - i) for j = kk .. m
        const double* src = row_i + (kk - i);
        const std::size_t count = m - kk + 1;
        for (std::size_t j = 0; j < count; ++j) row_k[j] -= t * src[j];
      }
      row_i[kk - i] = t;
    }
  }
  if (pivot_fails(k.at(n - 1, 0))) return 1;
  // Scaling: U = diag(sqrt(d)) W.
  for (std::size_t i = 0; i < n; ++i) {
    const double s = std::sqrt(k.at(i, 0));
    double* row = &k.at(i, 0);
    for (std::size_t q = 1; q < w; ++q) row[q] *= s;
    row[0] = s;
  }
  return 0;
}

int Beam_Solve_U(const BandMatrix& k, std::span<double> P, std::span<double> D) {
  const std::size_t n = k.rows();
  const std::size_t w = k.half_band();
  if (n == 0 || P.size() < n || D.size() < n) return 2;
  // Forward substitution U^T y = P, in place in P.
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j0 = i + 1 >= w ? i + 1 - w : 0;
    double s = 0.0;
    for (std::size_t j = j0; j < i; ++j) s += P[j] * k.at(j, i - j);
    P[i] = (P[i] - s) / k.at(i, 0);
  }
  // Back substitution U D = y.
  D[n - 1] = P[n - 1] / k.at(n - 1, 0);
  if (!std::isfinite(D[n - 1])) return 2;
  for (std::size_t i = n - 1; i-- > 0;) {
    const std::size_t m = std::min(i + w - 1, n - 1);
    const double* row = &k.at(i, 0);
    double s = 0.0;
    for (std::size_t j = i + 1; j <= m; ++j) s += D[j] * row[j - i];
    D[i] = (P[i] - s) / row[0];
    if (!(std::fabs(D[i]) <= kDisplacementLimit)) return 2;
  }
  return 0;
}

}  // namespace kov::continuous_beam
