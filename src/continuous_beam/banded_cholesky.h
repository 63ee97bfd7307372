// Symmetric positive-definite banded systems K D = P, solved by a Cholesky
// factorisation K = U^T U in band storage.
//
// Band storage: row r (0-based) holds K(r, r), K(r, r+1), ..., K(r, r+w-1)
// of the upper half, w the half band including the diagonal; entries that
// reach beyond the last row are 0.  After factorisation the same places hold
// U(r, r + q).
//
// The factorisation eliminates row by row (pivot d_i, multipliers of row i),
// then scales each row by sqrt(d_i).  A pivot below 1e-100 - zero, negative,
// tiny or not a number - means the structure is a mechanism or its supports
// do not hold it: the factorisation stops and reports failure.  The solution
// reports failure when a displacement or rotation other than the last
// unknown exceeds 1.0 (m or rad) in magnitude, or when any unknown is not
// finite.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace kov::continuous_beam {

class BandMatrix {
 public:
  BandMatrix() = default;
  BandMatrix(std::size_t rows, std::size_t half_band) { resize(rows, half_band); }
  void resize(std::size_t rows, std::size_t half_band) {
    rows_ = rows;
    w_ = half_band;
    a_.assign(rows * half_band, 0.0);
  }
  std::size_t rows() const { return rows_; }
  std::size_t half_band() const { return w_; }
  // Entry (r, r + q) of the upper half, 0-based; q < half_band().
  double& at(std::size_t r, std::size_t q) { return a_[r * w_ + q]; }
  const double& at(std::size_t r, std::size_t q) const { return a_[r * w_ + q]; }
  // Adds v to the symmetric entry (r, c), c >= r.
  void add(std::size_t r, std::size_t c, double v) { at(r, c - r) += v; }

 private:
  std::size_t rows_ = 0;
  std::size_t w_ = 0;
  std::vector<double> a_;
};

inline constexpr double kPivotLimit = 1e-100;
inline constexpr double kDisplacementLimit = 1.0;

// Factorises in place.  Result: 0, or 1 when a pivot is below the limit (the
// matrix then holds neither K nor its factor).
int LTL_Matrix(BandMatrix& k);

// Solves U^T U D = P with the factor; P is overwritten by the forward
// substitution.  Result: 0, or 2 when an unknown exceeds the displacement
// limit (the last one excepted) or is not finite; D is then incomplete.
int Beam_Solve_U(const BandMatrix& k, std::span<double> P, std::span<double> D);

}  // namespace kov::continuous_beam
