/*
 * Builds the six moment-coefficient positions of a tank wall panel from one of three tables,
 * chosen by the top-edge condition. Each public routine computes the height-to-length ratio and
 * hands from_table a lookup closure that interpolates the table at that ratio. from_table then
 * maps the table's columns onto positions.
 */
#include "wall/tank_plate_coefficients.h"

#include <kov_tables_wall.h>

#include "slab/slab_coefficient_lookup.h"

namespace kov::wall {

namespace {

using kov::tables::Table;

// Columns of the tables: P1, P2, P3, [P5,] P6.
template <class Lookup>
slab::SlabPositions from_table(const Table& t, bool has_top, Lookup lookup) {
  slab::SlabPositions c;
  c.clear();
  auto at = [&](std::size_t column) { return static_cast<float>(lookup(t, column)); };
  c(1) = at(0);
  c(2) = at(1);
  c(3) = at(2);
  // No column holds position 4; it repeats position 3.
  c(4) = c(3);
  if (has_top) {
    c(5) = at(3);
    c(6) = at(4);
  } else {
    // A table without the P5 column has P6 in column 3, and position 5 keeps its cleared value.
    c(6) = at(3);
  }
  return c;
}

// Slab_Ly is widened to double before dividing: Lx = 4, Ly = 3 gives r = 0.75.
double ratio(double Slab_Lx, float Slab_Ly) { return double{Slab_Ly} / Slab_Lx; }

}  // namespace

slab::SlabPositions El_facter80_3(double Slab_Lx, float Slab_Ly) {
  const double r = ratio(Slab_Lx, Slab_Ly);
  return from_table(kov::tables::wall::tank_plate_top_fixed, true, [r](const Table& t, std::size_t col) {
    return slab::lookup_two_sided(t, col, r, slab::kFourEdgeBlend);
  });
}

slab::SlabPositions El_facter71_3(double Slab_Lx, float Slab_Ly) {
  const double r = ratio(Slab_Lx, Slab_Ly);
  return from_table(kov::tables::wall::tank_plate_top_simply_supported, false,
                    [r](const Table& t, std::size_t col) {
                      return slab::lookup_two_sided(t, col, r, slab::kFourEdgeBlend);
                    });
}

slab::SlabPositions El_facter62_3(double Slab_Lx, float Slab_Ly) {
  const double r = ratio(Slab_Lx, Slab_Ly);
  return from_table(kov::tables::wall::tank_plate_top_free, true,
                    [r](const Table& t, std::size_t col) { return slab::lookup_free_edge(t, col, r); });
}

}  // namespace kov::wall
