// The moment-coefficient tables of rectangular slabs and their lookups:
// data integrity, nominal ratios, joins of the lookup ranges, one-way strip
// limits and a plate-theory check of the simply supported table.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <kov_tables_slab.h>

#include "slab/slab_coefficient_lookup.h"

namespace kov::slab {
namespace {

using kov::tables::Table;

enum class Layout { ShortRatio, FourEdgeTwoSided, ThreeFreeTwoSided, FreeEdge };

struct TableCase {
  const Table* table;
  Layout layout;
  std::size_t rows;
  std::vector<double> column_sums;  // of the published listing, copy rows left out
};

// Column sums of the tables as stored: the published tables, entry 12 copies
// left out, with the six mended cells counted at their mended values (one
// free edge: A 0.1038 at r = 1.7 of the three-simply-supported table; B 0.0152
// at 1.7 and C 0.1171, 0.1190 at 1.6, 1.7 of the opposite-fixed table; E
// 0.0526 at 0.55 of the three-fixed table; two opposite fixed edges: C 0.1250
// at the limit of an infinite ratio).  A digit changed in a data file changes
// a sum by at least 0.0001.
std::vector<TableCase> all_tables() {
  using namespace kov::tables::slab;
  return {
      {&slab_four_edges_simply_supported, Layout::ShortRatio, 12, {0.82790, 0.32900}},
      {&slab_four_edges_fixed, Layout::ShortRatio, 12, {0.36470, 0.13230, 0.83520, 0.66260}},
      {&slab_three_fixed_one_simply_supported, Layout::FourEdgeTwoSided, 23,
       {0.58967, 0.53090, 1.69210, 1.67620}},
      {&slab_two_opposite_fixed_two_simply_supported, Layout::FourEdgeTwoSided, 23,
       {0.73440, 0.66510, 2.05570}},
      {&slab_two_adjacent_fixed_two_simply_supported, Layout::ShortRatio, 12,
       {0.49520, 0.19370, 1.15200, 0.89830}},
      {&slab_one_fixed_three_simply_supported, Layout::FourEdgeTwoSided, 23,
       {0.85680, 0.84730, 2.45790}},
      {&slab_one_free_three_simply_supported, Layout::FreeEdge, 26, {1.75260, 0.44090, 2.31750}},
      {&slab_one_free_opposite_fixed, Layout::FreeEdge, 26, {1.30390, 0.25090, 1.95200, 2.67250}},
      {&slab_one_free_opposite_simply_supported_sides_fixed, Layout::FreeEdge, 26,
       {0.80980, 0.18660, 1.81360, 1.00040}},
      {&slab_one_free_three_fixed, Layout::FreeEdge, 26,
       {0.64920, 0.12270, 1.51830, 0.90680, 1.38010}},
      {&slab_two_adjacent_free_two_simply_supported, Layout::ShortRatio, 12,
       {0.46420, 0.49570, 0.97900, 0.86520}},
      {&slab_four_edges_free, Layout::ShortRatio, 12, {0.60310, 1.40190, 1.71130, 1.20360}},
      {&slab_three_free_one_simply_supported, Layout::ThreeFreeTwoSided, 23,
       {0.61410, 2.07770, 2.38660, 1.95910}},
  };
}

double lookup(const TableCase& t, std::size_t column, double ratio) {
  switch (t.layout) {
    case Layout::ShortRatio:
      return lookup_short_ratio(*t.table, column, ratio);
    case Layout::FourEdgeTwoSided:
      return lookup_two_sided(*t.table, column, ratio, kFourEdgeBlend);
    case Layout::ThreeFreeTwoSided:
      return lookup_two_sided(*t.table, column, ratio, kThreeFreeEdgeBlend);
    case Layout::FreeEdge:
      break;
  }
  return lookup_free_edge(*t.table, column, ratio);
}

// Tabulated ratio of each entry that stands for a ratio (limit rows left out).
std::vector<std::pair<std::size_t, double>> nominal_ratios(Layout layout) {
  std::vector<std::pair<std::size_t, double>> out;
  switch (layout) {
    case Layout::ShortRatio:
      for (std::size_t i = 1; i <= 11; ++i) out.emplace_back(i, 0.45 + 0.05 * static_cast<double>(i));
      break;
    case Layout::FourEdgeTwoSided:
    case Layout::ThreeFreeTwoSided:
      for (std::size_t i = 1; i <= 11; ++i) out.emplace_back(i, 0.45 + 0.05 * static_cast<double>(i));
      // entries 12..21 stand for 1/lambda = 0.95 .. 0.50
      for (std::size_t i = 12; i <= 21; ++i) out.emplace_back(i, 1.0 / (1.55 - 0.05 * static_cast<double>(i)));
      break;
    case Layout::FreeEdge:
      for (std::size_t i = 0; i <= 14; ++i) out.emplace_back(i, 0.30 + 0.05 * static_cast<double>(i));
      for (std::size_t i = 15; i <= 24; ++i) out.emplace_back(i, 0.1 * static_cast<double>(i) - 0.4);
      break;
  }
  return out;
}

TEST(SlabCoefficientTables, DataFilesHoldThePublishedTables) {
  for (const TableCase& t : all_tables()) {
    SCOPED_TRACE(t.table->name);
    ASSERT_EQ(t.table->rows, t.rows);
    ASSERT_EQ(t.table->cols, t.column_sums.size());
    for (std::size_t c = 0; c < t.table->cols; ++c) {
      double sum = 0;
      for (std::size_t r = 0; r < t.table->rows; ++r) sum += t.table->at(r, c);
      EXPECT_NEAR(sum, t.column_sums[c], 5e-6) << "column " << t.table->column_names[c];
    }
  }
}

TEST(SlabCoefficientTables, LookupAtEveryTabulatedRatioGivesTheStoredEntry) {
  for (const TableCase& t : all_tables()) {
    SCOPED_TRACE(t.table->name);
    for (auto [entry, ratio] : nominal_ratios(t.layout)) {
      for (std::size_t c = 0; c < t.table->cols; ++c) {
        EXPECT_NEAR(lookup(t, c, ratio), t.table->at(entry, c), 1e-12)
            << "entry " << entry << " ratio " << ratio << " column " << c;
      }
    }
  }
}

TEST(SlabCoefficientTables, LookupIsContinuousAtTheJoinsOfItsRanges) {
  // The branches meet at 0.5, 1 and 2 (0.3 for the free-edge layout); just
  // below and just above a join the value differs from the join's value by
  // no more than the slope times the step.
  const double eps = 1e-9;
  for (const TableCase& t : all_tables()) {
    SCOPED_TRACE(t.table->name);
    std::vector<double> joins;
    switch (t.layout) {
      case Layout::ShortRatio: joins = {0.5}; break;
      case Layout::FreeEdge: joins = {0.3, 1.0, 2.0}; break;
      default: joins = {0.5, 1.0, 2.0}; break;
    }
    for (double x : joins) {
      for (std::size_t c = 0; c < t.table->cols; ++c) {
        const double at = lookup(t, c, x);
        EXPECT_NEAR(lookup(t, c, x - eps), at, 1e-7) << "below " << x;
        EXPECT_NEAR(lookup(t, c, x + eps), at, 1e-7) << "above " << x;
      }
    }
    if (t.layout == Layout::ShortRatio) {
      // r = 1 is the end of the range: entry 11, the copy entering with weight 0.
      for (std::size_t c = 0; c < t.table->cols; ++c) {
        EXPECT_EQ(lookup(t, c, 1.0), t.table->at(11, c));
        EXPECT_NEAR(lookup(t, c, 1.0 - eps), t.table->at(11, c), 1e-7);
      }
    }
  }
}

TEST(SlabCoefficientTables, LimitRowsHoldTheOneWayStripValues) {
  using namespace kov::tables::slab;
  struct Limit {
    const Table* table;
    std::size_t row;
    std::size_t column;
    double strip;  // closed form of the one-way strip, of q l^2
    double tol;
  };
  const double simply = 1.0 / 8;     // simply supported strip, mid-span
  const double propped = 1.0 / 16;   // propped cantilever at mid-span
  const double fixed_mid = 1.0 / 24; // fixed-fixed strip, mid-span
  const double fixed_end = 1.0 / 12; // fixed-fixed strip, support
  const std::vector<Limit> limits = {
      {&slab_four_edges_simply_supported, 0, 0, simply, 0},
      {&slab_four_edges_simply_supported, 0, 1, 0, 0},
      // tabulated to four decimals: 0.0416 and 0.0833
      {&slab_four_edges_fixed, 0, 0, fixed_mid, 1e-4},
      {&slab_four_edges_fixed, 0, 1, 0, 0},
      {&slab_four_edges_fixed, 0, 2, fixed_end, 1e-4},
      {&slab_three_fixed_one_simply_supported, 0, 0, fixed_mid, 1e-5},
      {&slab_three_fixed_one_simply_supported, 0, 1, 0, 0},
      {&slab_three_fixed_one_simply_supported, 22, 1, propped, 0},
      {&slab_three_fixed_one_simply_supported, 22, 3, simply, 0},  // fixed end of the propped strip
      {&slab_two_opposite_fixed_two_simply_supported, 0, 0, fixed_mid, 1e-4},
      {&slab_two_opposite_fixed_two_simply_supported, 22, 1, simply, 0},
      {&slab_two_adjacent_fixed_two_simply_supported, 0, 0, propped, 0},
      {&slab_two_adjacent_fixed_two_simply_supported, 0, 2, simply, 0},
      {&slab_one_fixed_three_simply_supported, 0, 0, propped, 0},
      {&slab_one_fixed_three_simply_supported, 0, 2, simply, 0},
      {&slab_one_fixed_three_simply_supported, 22, 1, simply, 0},
      // one free edge, r -> infinity: the strip parallel to the free edge
      {&slab_one_free_three_simply_supported, 25, 0, simply, 0},
      {&slab_one_free_three_simply_supported, 25, 1, 0, 0},
      {&slab_one_free_three_simply_supported, 25, 2, simply, 0},
      {&slab_one_free_opposite_fixed, 25, 0, simply, 0},
      {&slab_one_free_opposite_fixed, 25, 2, simply, 0},
      {&slab_one_free_opposite_simply_supported_sides_fixed, 25, 0, fixed_mid, 1e-4},
      {&slab_one_free_opposite_simply_supported_sides_fixed, 25, 2, fixed_end, 1e-4},
      {&slab_one_free_opposite_simply_supported_sides_fixed, 25, 3, fixed_mid, 1e-4},
      {&slab_one_free_three_fixed, 25, 0, fixed_mid, 1e-4},
      {&slab_one_free_three_fixed, 25, 1, 0, 0},
      {&slab_one_free_three_fixed, 25, 2, fixed_end, 1e-4},
      {&slab_one_free_three_fixed, 25, 3, fixed_mid, 1e-4},
      {&slab_four_edges_free, 0, 1, simply, 0},
  };
  for (const Limit& l : limits) {
    EXPECT_NEAR(l.table->at(l.row, l.column), l.strip, l.tol + 1e-12)
        << l.table->name << " row " << l.row << " column " << l.column;
  }
}

TEST(SlabCoefficientTables, MissingCellOfThreeFixedOneFreeTableHoldsThePlateValue) {
  // Column E (support of the fixed edge opposite the free edge) at r = 0.55
  // is missing from the published table; it holds 0.0526, the value of a
  // converged finite-element model of the plate (the mean of the neighbours,
  // 0.05185, would be 1.5 % low).
  const Table& t = kov::tables::slab::slab_one_free_three_fixed;
  EXPECT_EQ(t.at(4, 4), 0.0511);
  EXPECT_EQ(t.at(5, 4), 0.0526);
  EXPECT_EQ(t.at(6, 4), 0.0526);
  // r = 0.525: halfway from 0.0511 to 0.0526; from 0.55 to 0.60 the column is flat.
  EXPECT_NEAR(lookup_free_edge(t, 4, 0.525), 0.05185, 1e-12);
  EXPECT_NEAR(lookup_free_edge(t, 4, 0.575), 0.0526, 1e-12);
}

TEST(SlabCoefficientTables, IrregularPublishedValuesAreKept) {
  using namespace kov::tables::slab;
  // Not smooth, but as published; the lookups use them unchanged.
  EXPECT_EQ(slab_four_edges_fixed.at(5, 3), 0.0568);  // T4 at r = 0.70
  EXPECT_EQ(slab_four_edges_fixed.at(6, 3), 0.0564);  // T4 at r = 0.75
  // (The slips of the one-free-edge tables at r = 1.6 and 1.7 that plate
  // theory shows wrong are mended; see slab_coefficient_levy_test.cpp.)
  EXPECT_EQ(slab_one_free_opposite_simply_supported_sides_fixed.at(20, 0), 0.0399);  // A, r = 1.6
  EXPECT_EQ(slab_one_free_opposite_simply_supported_sides_fixed.at(21, 0), 0.0397);  // A, r = 1.7
  EXPECT_NEAR(lookup_free_edge(slab_one_free_opposite_simply_supported_sides_fixed, 0, 1.65),
              (0.0399 + 0.0397) / 2, 1e-12);
}

// Navier double series of a simply supported rectangular plate, sides a
// (shorter, x) and b, uniform load q, Poisson's ratio 0, at the centre:
//   w = sum_{m,n odd} 16 q / (pi^6 D m n ((m/a)^2 + (n/b)^2)^2) sin(m pi x/a) sin(n pi y/b)
//   Mx = -D w_xx, My = -D w_yy; with r = a / b:
//   Mx / (q a^2) = 16/pi^4 sum s_mn m / (n (m^2 + n^2 r^2)^2)
//   My / (q a^2) = 16/pi^4 sum s_mn n r^2 / (m (m^2 + n^2 r^2)^2)
//   s_mn = (-1)^((m-1)/2 + (n-1)/2).
std::pair<double, double> navier_centre_moments(double r) {
  double mx = 0;
  double my = 0;
  for (int m = 1; m < 600; m += 2) {
    for (int n = 1; n < 600; n += 2) {
      const double sign = ((m - 1) / 2 + (n - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
      const double d = m * m + n * n * r * r;
      mx += sign * m / (n * d * d);
      my += sign * n * r * r / (m * d * d);
    }
  }
  const double k = 16.0 / std::pow(std::numbers::pi, 4);
  return {k * mx, k * my};
}

TEST(SlabCoefficientTables, SimplySupportedTableMatchesNavierSeriesWithPoissonZero) {
  const Table& t = kov::tables::slab::slab_four_edges_simply_supported;
  for (std::size_t i = 1; i <= 11; ++i) {
    const double r = 0.45 + 0.05 * static_cast<double>(i);
    const auto [mx, my] = navier_centre_moments(r);
    EXPECT_NEAR(t.at(i, 0), mx, 2e-4) << "short direction, r = " << r;
    EXPECT_NEAR(t.at(i, 1), my, 2e-4) << "long direction, r = " << r;
  }
  // Square plate: 0.0368 q a^2 both ways (0.0479 with Poisson 0.3 = 0.0368 * 1.3).
  const auto [mx, my] = navier_centre_moments(1.0);
  EXPECT_NEAR(mx, 0.03684, 2e-5);
  EXPECT_NEAR(my, mx, 1e-12);
}

}  // namespace
}  // namespace kov::slab
