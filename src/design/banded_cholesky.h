// The one banded solver of the program: a symmetric, positive-definite
// system K u = p held by the upper half of its band, factorised in place as
// K = R^T R (R upper triangular) and solved by forward and back
// substitution.  Frame analyses (the continuous beam, the spiral stair)
// assemble their stiffness here; their supports are penalty stiffnesses on
// the diagonal, so an unsupported frame shows as a pivot that is zero,
// negative or lost in rounding.
//
// Band storage, all indices from 0: row i holds the entries K(i, i + m) for
// m = 0 .. width - 1; m = 0 is the diagonal.  Cells that would lie beyond the
// last column are kept at 0 and never read.
//
// The factorisation eliminates on the band (K = W^T diag(d) W with W unit
// upper triangular, the multipliers stored in place of the eliminated
// entries), tests every pivot d before it divides and the last one after the
// elimination, then scales each row by sqrt(d): R(i, i + m) = sqrt(d_i) W.
// Every pivot is tested at every half band: a diagonal matrix (half band 1),
// whose pivots divide nothing during the elimination, has each of them
// tested all the same, so a zero, negative, tiny, infinite or NaN entry is
// a small pivot at any width and no square root of one is taken.
// Work grows as n * width^2; no second matrix or vector is allocated.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kov::design {

// Status of a factorisation or a solution, as the analyses report it.
enum class BandStatus : std::int16_t {
  Solved = 0,
  SmallPivot = 1,         // a pivot below kSmallestPivot (zero, negative), infinite or NaN
  LargeDisplacement = 2,  // an unknown above the caller's limit, or one that is not finite
};

inline constexpr double kSmallestPivot = 1e-100;

class BandMatrix {
 public:
  BandMatrix() = default;
  // An n x n matrix of half band `width` (the diagonal counted), all zero.
  BandMatrix(int n, int width);

  int size() const { return n_; }
  int width() const { return width_; }

  // Entry K(row, row + offset), 0 <= offset < width.
  double& at(int row, int offset) { return cells_[index(row, offset)]; }
  double at(int row, int offset) const { return cells_[index(row, offset)]; }

  // The cells of one row, K(row, row) .. K(row, row + width - 1), side by
  // side; the next row follows at row(row) + width.
  double* row(int r) { return cells_.data() + index(r, 0); }
  const double* row(int r) const { return cells_.data() + index(r, 0); }

  // Adds v to the symmetric entry (i, j), i <= j < i + width.
  void add(int i, int j, double v) { at(i, j - i) += v; }

  void clear();

 private:
  std::size_t index(int row, int offset) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(offset);
  }
  int n_ = 0;
  int width_ = 0;
  std::vector<double> cells_;
};

// Factorises k in place (k then holds R).  SmallPivot leaves k partly
// transformed and unusable.
BandStatus factorise_band(BandMatrix& k);

// Solves R^T R u = p with the factor from factorise_band().  p is overwritten
// by the forward substitution (R^T y = p); u receives the solution.  Going
// back from the last row, every unknown but the last is tested right after
// it is computed: |u_i| / limit > 1 (or a value that is not finite) stops the
// solution with LargeDisplacement, leaving u_0 .. u_i-1 uncomputed.  The last
// unknown is held to no limit, but one that is not finite stops the solution
// too.  p and u hold at least k.size() entries.
BandStatus solve_factorised(const BandMatrix& k, std::span<double> p, std::span<double> u,
                            double displacement_limit);

// Both steps at once.
BandStatus solve_band(BandMatrix& k, std::span<double> p, std::span<double> u, double displacement_limit);

}  // namespace kov::design
