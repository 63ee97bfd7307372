#include "foundation/soil_mean_stress.h"

#include <cmath>
#include <kov_tables_foundation.h>

namespace kov::foundation {

float ChenJiang_Table(std::size_t r, std::size_t c) {
  return static_cast<float>(tables::foundation::soil_mean_stress_coefficients.at(r - 1, c - 1));
}

double ChenJiang_Alpha(double m, double n) {
  // Callers pass m >= 1 and 0 < n <= 8.8; the clamps only keep a value a
  // rounding step outside the grid on its edge.
  m = std::fmax(m, 1.0);
  n = std::fmin(std::fmax(n, 0.0), 8.8);
  // Column c and fraction f: steps of 0.2 up to l/b = 2, 0.4 up to 4, then
  // 4 -> 5 -> 10; beyond 10 the l/b = 10 values without extrapolation.
  int c = 13;
  double f = 0;
  if (m < 2) {
    c = static_cast<int>(std::floor((m - 1) / 0.2 + 1));
    f = ((m - 1) - 0.2 * (c - 1)) / 0.2;
  } else if (m < 4) {
    c = 6 + static_cast<int>(std::floor((m - 2) / 0.4));
    f = ((m - 2) - 0.4 * (c - 6)) / 0.4;
  } else if (m < 5) {
    c = 11;
    f = m - 4;
  } else if (m < 10) {
    c = 12;
    f = (m - 5) / 5;
  }
  // Row r and fraction t; z/b = 8.8 reads row 45 exactly.
  int r = static_cast<int>(std::floor(5 * n + 1));
  double t = (n - 0.2 * (r - 1)) / 0.2;
  if (r > 44) {
    r = 44;
    t = 1;
  }
  const auto cell = [](int row, int col) {
    return static_cast<double>(ChenJiang_Table(static_cast<std::size_t>(row), static_cast<std::size_t>(col)));
  };
  const double a1 = cell(r, c) + f * (cell(r, c + 1) - cell(r, c));
  const double a2 = cell(r + 1, c) + f * (cell(r + 1, c + 1) - cell(r + 1, c));
  return a1 + t * (a2 - a1);
}

}  // namespace kov::foundation
