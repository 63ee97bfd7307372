#include "foundation/pile_group_coefficients.h"

#include <cmath>

#include <kov_tables_foundation.h>

namespace kov::foundation {
namespace {

// Bilinear reading between the grid rows j, j+1 (Bc/l) and columns i, i+1
// (Sa/d), 0-based, with fractions u and t.
double bilinear(double a, double b, double c, double d, double t, double u) {
  const double P = a + t * (b - a);  // row j
  const double Q = c + t * (d - c);  // row j+1
  return P + u * (Q - P);
}

}  // namespace

PileGroupCoefficients Yiosp(double sd, double bl, PileSoil soil) {
  // Position along Sa/d: interval i (0..2 between the columns 3,4,5,6), fraction t.
  int i = 0;
  double t = 0;
  if (sd <= 3) {
    i = 0;
    t = (sd - 3) / 3;
  } else if (sd < 6) {
    i = static_cast<int>(std::floor(sd - 3));
    t = (sd - 3) - i;
  } else {
    i = 2;
    t = 1;
  }
  // Position along Bc/l: interval j (0..3 between 0.2, 0.4, 0.6, 0.8, 1.0), fraction u.
  int j = 0;
  double u = 0;
  if (bl <= 0.2) {
    j = 0;
    u = 0;
  } else if (bl < 1.0) {
    j = static_cast<int>(std::floor(5 * bl)) - 1;
    if (j < 0) j = 0;
    if (j > 3) j = 3;
    u = (bl - 0.2 * (j + 1)) / 0.2;
  } else {
    j = 3;
    u = 1;
  }
  const auto ui = static_cast<std::size_t>(i);
  const auto uj = static_cast<std::size_t>(j);

  PileGroupCoefficients out;
  const tables::Table& yo = tables::foundation::pile_group_yo;  // rows Sa/d 3..6, column 1
  out.Yo = yo.at(ui, 1) + t * (yo.at(ui + 1, 1) - yo.at(ui, 1));

  const tables::Table& yi = tables::foundation::pile_group_yi;  // rows Bc/l, columns 1..4 Sa/d
  out.Yi = bilinear(yi.at(uj, ui + 1), yi.at(uj, ui + 2), yi.at(uj + 1, ui + 1), yi.at(uj + 1, ui + 2), t, u);

  // ysp: rows Sa/d 3, 4, 5, 6, above 6 per soil; columns 2..6 Bc/l 0.2 .. 1.0.
  std::size_t iy = ui;
  double ty = t;
  if (sd > 6) {
    iy = 3;  // between row 6 and "above 6", at its end
    ty = 1;
  }
  const tables::Table& ysp = tables::foundation::pile_group_ysp;
  const std::size_t base = soil == PileSoil::SandOrSilt ? 5 : 0;
  const auto at = [&](std::size_t row, std::size_t col) { return ysp.at(base + row, 2 + col); };
  // Here the table runs Sa/d down its rows and Bc/l across: P and Q are the
  // two Bc/l columns, each read along Sa/d first.
  out.ysp = bilinear(at(iy, uj), at(iy + 1, uj), at(iy, uj + 1), at(iy + 1, uj + 1), ty, u);
  return out;
}

}  // namespace kov::foundation
