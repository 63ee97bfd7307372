// Mean additional stress coefficient alpha-bar under one corner of a
// uniformly loaded rectangle (Boussinesq half-space): the vertical stress
// under the corner divided by the load, averaged over the depth from the
// loaded surface down to z.
//
// Table (ChenJiang_Table): 45 rows for z/b = 0.0, 0.2, ..., 8.8 by 14 columns
// for l/b = 1.0 1.2 1.4 1.6 1.8 2.0 2.4 2.8 3.2 3.6 4.0 5.0 10.0 (column 14
// repeats column 13), values rounded to four decimals and held in single
// precision (b the shorter side, l the longer side).
//
// ChenJiang_Alpha(m, n): bilinear interpolation in the table, m = l/b >= 1,
// 0 < n = z/b <= 8.8; l/b above 10 reads the l/b = 10 column, z/b = 8.8 reads
// the last row exactly.
#pragma once

#include <cstddef>

namespace kov::foundation {

inline constexpr std::size_t kMeanStressRows = 45;
inline constexpr std::size_t kMeanStressColumns = 14;

// Table cell (row r 1..45, column c 1..14), in single precision.
float ChenJiang_Table(std::size_t r, std::size_t c);

double ChenJiang_Alpha(double m, double n);

}  // namespace kov::foundation
