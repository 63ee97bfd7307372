#include "design/banded_cholesky.h"

#include <algorithm>
#include <cmath>

namespace kov::design {

BandMatrix::BandMatrix(int n, int width)
    : n_(n), width_(width), cells_(static_cast<std::size_t>(n) * static_cast<std::size_t>(width), 0.0) {}

void BandMatrix::clear() { std::fill(cells_.begin(), cells_.end(), 0.0); }

namespace {

// A pivot that cannot divide: zero, negative, tiny, infinite or not a number.
bool unusable_pivot(double d) { return !(d >= kSmallestPivot) || std::isinf(d); }

}  // namespace

BandStatus factorise_band(BandMatrix& k) {
  const int n = k.size();
  const int w = k.width();
  for (int i = 0; i + 1 < n; ++i) {
    const int last = std::min(i + w - 1, n - 1);
    for (int j = i + 1; j <= last; ++j) {
      const double pivot = k.at(i, 0);
      if (unusable_pivot(pivot)) return BandStatus::SmallPivot;
      const double c = k.at(i, j - i) / pivot;
      for (int m = j; m <= last; ++m) k.at(j, m - j) -= c * k.at(i, m - i);
      k.at(i, j - i) = c;
    }
  }
  if (n > 0 && unusable_pivot(k.at(n - 1, 0))) return BandStatus::SmallPivot;
  for (int i = 0; i < n; ++i) {
    const double s = std::sqrt(k.at(i, 0));
    for (int m = 1; m < w; ++m) k.at(i, m) *= s;
    k.at(i, 0) = s;
  }
  return BandStatus::Solved;
}

BandStatus solve_factorised(const BandMatrix& k, std::span<double> p, std::span<double> u,
                            double displacement_limit) {
  const int n = k.size();
  const int w = k.width();
  if (n == 0) return BandStatus::Solved;
  // Forward: R^T y = p, y kept in p.
  p[0] /= k.at(0, 0);
  for (int i = 1; i < n; ++i) {
    double s = p[static_cast<std::size_t>(i)];
    for (int m = std::max(0, i - w + 1); m < i; ++m) s -= k.at(m, i - m) * p[static_cast<std::size_t>(m)];
    p[static_cast<std::size_t>(i)] = s / k.at(i, 0);
  }
  // Back: R u = y.
  const double u_last = p[static_cast<std::size_t>(n - 1)] / k.at(n - 1, 0);
  u[static_cast<std::size_t>(n - 1)] = u_last;
  if (!std::isfinite(u_last)) return BandStatus::LargeDisplacement;
  for (int i = n - 2; i >= 0; --i) {
    double s = p[static_cast<std::size_t>(i)];
    const int last = std::min(i + w - 1, n - 1);
    for (int m = i + 1; m <= last; ++m) s -= k.at(i, m - i) * u[static_cast<std::size_t>(m)];
    const double ui = s / k.at(i, 0);
    u[static_cast<std::size_t>(i)] = ui;
    if (!(std::fabs(ui) / displacement_limit <= 1.0)) return BandStatus::LargeDisplacement;
  }
  return BandStatus::Solved;
}

BandStatus solve_band(BandMatrix& k, std::span<double> p, std::span<double> u, double displacement_limit) {
  const BandStatus f = factorise_band(k);
  if (f != BandStatus::Solved) return f;
  return solve_factorised(k, p, u, displacement_limit);
}

}  // namespace kov::design
