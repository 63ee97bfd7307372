// The water-tank plate coefficients: the lookups' join and limit behaviour,
// and every tabulated cell checked against plate theory (a Ritz series,
// ritz_plate_series.h, itself checked against the Levy series and against
// the clamped square by superposition).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <kov_tables_wall.h>

#include "wall/levy_hydrostatic_series.h"
#include "wall/ritz_plate_series.h"
#include "wall/tank_plate_coefficients.h"

namespace kov::wall {
namespace {

using kov::tables::Table;
using test_support::RitzEdge;
using test_support::RitzMoments;
using test_support::RitzPlate;

float ly(double r) { return static_cast<float>(r); }

// ---------------------------------------------------------------------------
// Lookups

TEST(TankPlateCoefficients, TopFixedSquareGivesTheTabulatedRow) {
  const slab::SlabPositions c = El_facter80_3(1.0, 1.0f);
  EXPECT_FLOAT_EQ(c(1), 0.0088f);
  EXPECT_FLOAT_EQ(c(2), 0.0088f);
  EXPECT_FLOAT_EQ(c(3), 0.0255f);
  EXPECT_FLOAT_EQ(c(4), 0.0255f);
  EXPECT_FLOAT_EQ(c(5), 0.0178f);
  EXPECT_FLOAT_EQ(c(6), 0.0333f);
}

// Ratios 0.5, 1 and 2 read rows 1, 11, 21 of the four-edge tables and rows
// 4, 14, 24 of the free-top table, unblended.  The spans are given as a
// width of 3 m or 4 m, so that the ratio is formed, not passed in.
TEST(TankPlateCoefficients, JoinRatiosReadTheirRowsExactly) {
  struct Case {
    double Lx;
    float Ly;
    std::size_t four_edge_row;
    std::size_t free_top_row;
  };
  for (const Case k : {Case{4.0, 2.0f, 1, 4}, Case{3.0, 3.0f, 11, 14}, Case{3.0, 6.0f, 21, 24}}) {
    SCOPED_TRACE(k.Ly);
    const Table& fixed = kov::tables::wall::tank_plate_top_fixed;
    const Table& simple = kov::tables::wall::tank_plate_top_simply_supported;
    const Table& free_top = kov::tables::wall::tank_plate_top_free;
    const slab::SlabPositions f = El_facter80_3(k.Lx, k.Ly);
    const slab::SlabPositions s = El_facter71_3(k.Lx, k.Ly);
    const slab::SlabPositions e = El_facter62_3(k.Lx, k.Ly);
    const int fixed_pos[] = {1, 2, 3, 5, 6};
    const int simple_pos[] = {1, 2, 3, 6};
    for (std::size_t c = 0; c < 5; ++c) {
      EXPECT_EQ(f(fixed_pos[c]), static_cast<float>(fixed.at(k.four_edge_row, c)));
      EXPECT_EQ(e(fixed_pos[c]), static_cast<float>(free_top.at(k.free_top_row, c)));
    }
    for (std::size_t c = 0; c < 4; ++c)
      EXPECT_EQ(s(simple_pos[c]), static_cast<float>(simple.at(k.four_edge_row, c)));
  }
}

TEST(TankPlateCoefficients, BelowHalfTheFourEdgeTablesBlendTowardsTheirLimit) {
  // Hb/Lb = 1/3: weight (2/3)^10 on row 1; row 0 holds 0 for position 1 and
  // the values of row 1 for the others.
  const slab::SlabPositions c = El_facter80_3(3.0, 1.0f);
  EXPECT_NEAR(c(1), std::pow(2.0 / 3.0, 10) * 0.0019, 1e-9);
  EXPECT_NEAR(c(1), 0.000033, 0.0000005);
  EXPECT_FLOAT_EQ(c(2), 0.0200f);
  EXPECT_FLOAT_EQ(c(5), 0.0327f);
  EXPECT_FLOAT_EQ(c(6), 0.0499f);
  // Far below, position 1 vanishes.
  EXPECT_LT(El_facter80_3(20.0, 0.5f)(1), 1e-12f);
}

TEST(TankPlateCoefficients, PositionFourRepeatsThreeAndTheSimpleTopHasNoTopMoment) {
  for (double r : {0.025, 0.3, 0.5, 0.77, 1.0, 1.45, 2.0, 3.0, 40.0}) {
    SCOPED_TRACE(r);
    for (const auto& c : {El_facter80_3(1.0, ly(r)), El_facter71_3(1.0, ly(r)), El_facter62_3(1.0, ly(r))})
      EXPECT_EQ(c(4), c(3));
    EXPECT_EQ(El_facter71_3(1.0, ly(r))(5), 0.0f);
  }
  // Beyond 2 the blend changes nothing where the last two rows agree.
  EXPECT_FLOAT_EQ(El_facter71_3(1.0, 3.0f)(6), 0.0451f);
}

TEST(TankPlateCoefficients, FreeTopAtOrBelowPointThreeHoldsTheFirstRow) {
  for (float r : {0.3f, 0.25f, 0.025f}) {
    const slab::SlabPositions c = El_facter62_3(1.0, r);
    EXPECT_FLOAT_EQ(c(1), 0.0006f);
    EXPECT_FLOAT_EQ(c(3), 0.0048f);
    EXPECT_FLOAT_EQ(c(5), 0.0028f);
    EXPECT_FLOAT_EQ(c(6), 0.0120f);
  }
}

// ---------------------------------------------------------------------------
// Plate theory

// Coefficients of p l^2 at the six positions (4 repeats 3), from moments.
struct Coefficients {
  std::array<double, 7> at{};  // [1..6]
};

Coefficients coefficients(const RitzMoments& m, double l) {
  const double l2 = l * l;
  Coefficients c;
  c.at[1] = m.mx_centre / l2;
  c.at[2] = m.my_centre / l2;
  c.at[3] = c.at[4] = -m.mx_side / l2;
  c.at[5] = std::max(-m.my_top, m.mx_top) / l2;  // support of a fixed top, span of a free one
  c.at[6] = -m.my_foot / l2;
  return c;
}

// The Ritz series raised by two orders at a time until no coefficient moves
// by half a unit of the fourth decimal (alternating terms of the edge
// moment settle last), cached per plate: every test asks for the same few.
Coefficients converged(double Lb, double Hb, RitzEdge sides, RitzEdge top) {
  static std::map<std::tuple<double, double, int, int>, Coefficients> cache;
  const auto key = std::make_tuple(Lb, Hb, static_cast<int>(sides), static_cast<int>(top));
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  const double l = top == RitzEdge::Free ? Lb : std::min(Lb, Hb);
  const RitzPlate plate{Lb, Hb, sides, top};
  Coefficients last = coefficients(test_support::ritz_moments(plate, 8, 8), l);
  for (int n = 10; n <= 22; n += 2) {
    const Coefficients next = coefficients(test_support::ritz_moments(plate, n, n), l);
    double change = 0;
    for (int i = 1; i <= 6; ++i) change = std::max(change, std::fabs(next.at[i] - last.at[i]));
    last = next;
    if (change < 0.00005) return cache[key] = last;
  }
  ADD_FAILURE() << "Ritz series not settled at order 22 for Hb/Lb = " << Hb / Lb;
  return last;
}

// With simply supported vertical edges the Ritz series meets the Levy series
// under the same load to four decimals, for every top.
TEST(TankPlateTheory, RitzSeriesMatchesLevySeriesWithSimplySupportedSides) {
  using slab::test_support::LevyEdge;
  struct Top {
    RitzEdge ritz;
    LevyEdge levy;
  };
  for (const Top top : {Top{RitzEdge::Fixed, LevyEdge::Fixed}, Top{RitzEdge::Simple, LevyEdge::Simple},
                        Top{RitzEdge::Free, LevyEdge::Free}}) {
    for (double Hb : {0.5, 1.0, 2.0}) {
      SCOPED_TRACE(testing::Message() << "top " << static_cast<int>(top.ritz) << ", Hb/Lb " << Hb);
      const double l = top.ritz == RitzEdge::Free ? 1.0 : std::min(1.0, Hb);
      const Coefficients r = converged(1.0, Hb, RitzEdge::Simple, top.ritz);
      const auto lv = test_support::levy_hydrostatic_moments(1.0, Hb, LevyEdge::Fixed, top.levy, 0.0,
                                                             {{0.5, Hb / 2}, {0.5, Hb}, {0.5, 0.0}});
      const double l2 = l * l;
      EXPECT_NEAR(r.at[1], lv[0].mx / l2, 0.00005);
      EXPECT_NEAR(r.at[2], lv[0].my / l2, 0.00005);
      EXPECT_NEAR(r.at[5], std::max(-lv[1].my, lv[1].mx) / l2, 0.00005);
      EXPECT_NEAR(r.at[6], -lv[2].my / l2, 0.00005);
      EXPECT_NEAR(r.at[3], 0.0, 0.00005);  // a simple edge carries no moment
    }
  }
}

// Superposition: the water load and its mirror image add up to a uniform
// load, so on the square fixed on four edges the top and foot moments under
// water add up to the clamped square's edge moment, 0.0513 q l^2.
TEST(TankPlateTheory, TopPlusFootOfTheFixedSquareIsTheClampedSquaresEdgeMoment) {
  const Coefficients c = converged(1.0, 1.0, RitzEdge::Fixed, RitzEdge::Fixed);
  EXPECT_NEAR(c.at[5] + c.at[6], 0.0513, 0.00005);
}

// ---------------------------------------------------------------------------
// Every tabulated cell against plate theory.

struct Cell {
  std::string table;
  std::size_t row;
  int position;
  double value;
  double theory;
};

// A cell fails when it is off by more than 3 % and by 0.0005 or more: the
// tables are printed to four decimals by authors with methods of their own,
// and a 3 % error in a moment is 3 % of the steel.
bool fails(double value, double theory) {
  const double off = std::fabs(value - theory);
  return off > 0.03 * std::fabs(theory) && off >= 0.0005;
}

struct TableSpec {
  const char* name;
  const Table* table;
  RitzEdge top;
  std::vector<int> positions;  // position of each column
};

std::vector<TableSpec> tables() {
  return {{"top fixed", &kov::tables::wall::tank_plate_top_fixed, RitzEdge::Fixed, {1, 2, 3, 5, 6}},
          {"top simply supported", &kov::tables::wall::tank_plate_top_simply_supported, RitzEdge::Simple,
           {1, 2, 3, 6}},
          {"top free", &kov::tables::wall::tank_plate_top_free, RitzEdge::Free, {1, 2, 3, 5, 6}}};
}

// Hb/Lb of a row, or 0 for a limit row.
double row_ratio(const TableSpec& t, std::size_t row) {
  if (t.table->rows == 23) {
    if (row == 0 || row == 22) return 0;
    return row <= 11 ? 0.45 + 0.05 * static_cast<double>(row) : 1.0 / (1.55 - 0.05 * static_cast<double>(row));
  }
  if (row == 25) return 0;
  return row <= 14 ? 0.30 + 0.05 * static_cast<double>(row) : 0.1 * static_cast<double>(row) - 0.4;
}

double theory(const TableSpec& t, double r, int position) {
  return converged(1.0, r, RitzEdge::Fixed, t.top).at[static_cast<std::size_t>(position)];
}

// Cells that lie above plate theory beyond the band, on the safe side (more
// steel), kept as published: the free top's top-edge moment of the lowest
// walls and its foot moment of the tallest.
const std::vector<std::tuple<std::string, std::size_t, int>> kSafeSideDepartures = {
    {"top free", 0, 5}, {"top free", 1, 5}, {"top free", 22, 6}, {"top free", 23, 6}, {"top free", 24, 6}};

TEST(TankPlateTheory, EveryCellAgreesWithPlateTheoryButTheKnownSafeSideDepartures) {
  std::vector<Cell> failing;
  for (const TableSpec& t : tables()) {
    for (std::size_t row = 0; row < t.table->rows; ++row) {
      const double r = row_ratio(t, row);
      if (r == 0) continue;
      for (std::size_t c = 0; c < t.positions.size(); ++c) {
        const double value = t.table->at(row, c);
        const double exact = theory(t, r, t.positions[c]);
        if (fails(value, exact)) failing.push_back({t.name, row, t.positions[c], value, exact});
      }
    }
  }
  std::vector<std::tuple<std::string, std::size_t, int>> found;
  for (const Cell& f : failing) {
    found.emplace_back(f.table, f.row, f.position);
    EXPECT_GT(f.value, f.theory) << f.table << " row " << f.row << " position " << f.position << ": "
                                 << f.value << " against plate theory " << f.theory;
  }
  EXPECT_EQ(found, kSafeSideDepartures);
}

// The free top's mended cells: the stored value is plate theory to 0.0001,
// and the printed value, kept in the data file's comment, fails the check on
// the unsafe side.
TEST(TankPlateTheory, MendedFreeTopCellsHoldPlateTheoryAndThePrintedValuesFail) {
  // The source tree, from this file's own path (tests/wall/...).
  const std::string here = __FILE__;
  const std::string root = here.substr(0, here.rfind("/tests/"));
  std::ifstream csv(root + "/src/wall/data/tank_plate_top_free.csv");
  ASSERT_TRUE(csv) << "data file not found";
  const TableSpec free_top = tables()[2];
  int mended = 0;
  std::string line;
  while (std::getline(csv, line)) {
    // "#   P5 row 14: printed 0.0083, stored 0.0092"
    std::istringstream in(line);
    std::string hash, column, word;
    std::size_t row = 0;
    double printed = 0, stored = 0;
    char colon = 0, comma = 0;
    if (!(in >> hash >> column >> word >> row >> colon) || hash != "#" || word != "row") continue;
    ASSERT_TRUE(in >> word >> printed >> comma >> word >> stored) << line;
    ++mended;
    const int position = column == "P1" ? 1 : 5;
    const std::size_t col = column == "P1" ? 0 : 3;
    SCOPED_TRACE(line);
    EXPECT_EQ(free_top.table->at(row, col), stored);
    const double exact = theory(free_top, row_ratio(free_top, row), position);
    EXPECT_NEAR(stored, exact, 0.0001);
    EXPECT_TRUE(fails(printed, exact));
    EXPECT_LT(printed, exact);
  }
  EXPECT_EQ(mended, 16);
}

}  // namespace
}  // namespace kov::wall
