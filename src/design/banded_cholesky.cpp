#include "design/banded_cholesky.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace kov::design {

BandMatrix::BandMatrix(int n, int width)
    : n_(n), width_(width), cells_(static_cast<std::size_t>(n) * static_cast<std::size_t>(width), 0.0) {}

void BandMatrix::clear() { std::fill(cells_.begin(), cells_.end(), 0.0); }

namespace {

// A pivot that cannot divide: zero, negative, tiny, infinite or not a number.
bool unusable_pivot(double d) { return !(d >= kSmallestPivot) || std::isinf(d); }

// The widest band whose multipliers fit the factorisation's row buffer; a
// wider band is eliminated without it.
constexpr int kBufferedWidth = 64;

// Eliminates row i on the band and scales it: the multipliers
// c_m = K(i, i + m) / d, then row i + j less c_j times row i, then
// sqrt(d) c_m in place of K(i, i + m).  Every row below reads the entries of
// row i as they were before the multipliers replace them, and each cell takes
// its updates in the order of the rows above it: the same operations in the
// same order as the textbook elimination followed by the scaling.
void eliminate_and_scale_row(double* row, int width, int last, double d, double root_d) {
  double c[kBufferedWidth];
  for (int m = 1; m <= last; ++m) c[m] = row[m] / d;
  for (int j = 1; j <= last; ++j) {
    // Row i + j, indexed by the column offset of row i (rows i and i + j
    // never overlap, which lets the compiler use vector arithmetic).
    double* __restrict below = row + static_cast<std::ptrdiff_t>(j) * width - j;
    const double* __restrict above = row;
    const double cj = c[j];
    for (int m = j; m <= last; ++m) below[m] -= cj * above[m];
  }
  for (int m = 1; m <= last; ++m) row[m] = root_d * c[m];
}

void eliminate_and_scale_row_unbuffered(double* row, int width, int last, double d, double root_d) {
  for (int j = 1; j <= last; ++j) {
    const double cj = row[j] / d;
    double* below = row + static_cast<std::ptrdiff_t>(j) * width - j;
    for (int m = j; m <= last; ++m) below[m] -= cj * row[m];
    row[j] = cj;
  }
  for (int m = 1; m <= last; ++m) row[m] *= root_d;
}

// The displacement limit as a bound on |u|, so that the back substitution
// tests each unknown without a division and still refuses exactly what
// |u| / limit > 1 (or a ratio that is not a number) refuses.  Division rounds
// monotonically and limit / limit is 1, so for a positive finite limit the
// bound is the limit itself; an infinite limit still refuses an infinite
// unknown (inf / inf is not a number), so its bound is the largest finite
// number.  A limit that is zero, negative or not a number has no such
// bound: it keeps the ratio.
class DisplacementTest {
 public:
  explicit DisplacementTest(double limit)
      : limit_(limit),
        positive_(limit > 0),
        bound_(!(limit > 0)          ? -1.0
               : std::isinf(limit) ? std::numeric_limits<double>::max()
                                   : limit) {}
  bool refuses(double u) const {
    const double a = std::fabs(u);
    return !(a <= bound_) && (positive_ || !(a / limit_ <= 1.0));
  }

 private:
  double limit_;
  bool positive_;
  double bound_;
};

}  // namespace

BandStatus factorise_band(BandMatrix& k) {
  const int n = k.size();
  const int w = k.width();
  if (n == 0) return BandStatus::Solved;
  // Elimination, each row scaled by the square root of its pivot as soon as
  // it is final: R(i, i + m) = sqrt(d_i) c_m (the cells beyond the last
  // column hold 0 and stay 0).  A pivot is tested before it divides; the
  // last one, which divides nothing, after the elimination.
  for (int i = 0; i < n; ++i) {
    double* row = k.row(i);
    const int last = std::min(w - 1, n - 1 - i);
    const double d = row[0];
    if (unusable_pivot(d)) return BandStatus::SmallPivot;
    const double s = std::sqrt(d);
    if (w <= kBufferedWidth) {
      eliminate_and_scale_row(row, w, last, d, s);
    } else {
      eliminate_and_scale_row_unbuffered(row, w, last, d, s);
    }
    for (int m = last + 1; m < w; ++m) row[m] *= s;  // beyond the last column: 0, and stays 0
    row[0] = s;
  }
  return BandStatus::Solved;
}

BandStatus solve_factorised(const BandMatrix& k, std::span<double> p, std::span<double> u,
                            double displacement_limit) {
  const int n = k.size();
  const int w = k.width();
  if (n == 0) return BandStatus::Solved;
  double* const y = p.data();
  double* const x = u.data();

  // Forward: R^T y = p, y kept in p.  Row i of R is column i of R^T: once
  // y_i is known it is taken off the loads below it, along the stored row.
  // Each load takes its terms in the order of the rows above it.  The next
  // load, which waits for y_i, is carried in a register.
  double next = y[0];
  for (int i = 0; i < n; ++i) {
    const double* r = k.row(i);
    const int last = std::min(w - 1, n - 1 - i);
    const double yi = next / r[0];
    y[i] = yi;
    double* below = y + i;
    if (last >= 1) {
      next = below[1] - r[1] * yi;
    } else if (i + 1 < n) {
      next = below[1];  // a diagonal matrix: nothing to take off
    }
    for (int m = 2; m <= last; ++m) below[m] -= r[m] * yi;
  }

  // Back: R u = y, along the stored rows, each row's terms taken nearest
  // first; the unknown just found is carried in a register.  Every unknown
  // but the last is held to the limit right after it is found.
  const DisplacementTest limit(displacement_limit);
  double newest = y[n - 1] / k.row(n - 1)[0];
  x[n - 1] = newest;
  if (!std::isfinite(newest)) return BandStatus::LargeDisplacement;
  for (int i = n - 2; i >= 0; --i) {
    const double* r = k.row(i);
    const int last = std::min(w - 1, n - 1 - i);
    const double* after = x + i;
    double s = last >= 1 ? y[i] - r[1] * newest : y[i];
    for (int m = 2; m <= last; ++m) s -= r[m] * after[m];
    newest = s / r[0];
    x[i] = newest;
    if (limit.refuses(newest)) return BandStatus::LargeDisplacement;
  }
  return BandStatus::Solved;
}

BandStatus solve_band(BandMatrix& k, std::span<double> p, std::span<double> u, double displacement_limit) {
  const BandStatus f = factorise_band(k);
  if (f != BandStatus::Solved) return f;
  return solve_factorised(k, p, u, displacement_limit);
}

}  // namespace kov::design
