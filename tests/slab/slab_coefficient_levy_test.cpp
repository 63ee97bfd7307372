// The moment-coefficient tables of the rectangular slabs that have two
// opposite simply supported edges, checked entry by entry against the Levy
// series of plate theory (levy_plate_series.h), independently of the tables:
//
//   four edges simply supported                       slab_four_edges_simply_supported
//   two opposite edges fixed, two simply supported    slab_two_opposite_fixed_two_simply_supported
//   one edge fixed, three simply supported            slab_one_fixed_three_simply_supported
//   one edge free, three simply supported             slab_one_free_three_simply_supported
//   one edge free, the opposite one fixed             slab_one_free_opposite_fixed
//
// Conventions of the tables, which the check follows:
// - A coefficient k gives the moment per unit width k q l^2, with l the span
//   the table is normalised to: the shorter span for the slabs supported on
//   all four edges, the length of the free edge for the slabs with one free
//   edge.
// - Poisson's ratio 0.  The tables hold the nu = 0 moments; the slab driver
//   adds nu = 1/6 afterwards (M1 + nu M2, M2 + nu M1).  The square simply
//   supported plate shows it: 0.0368 q l^2 is the nu = 0 value (0.0430 with
//   nu = 1/6, 0.0479 with nu = 0.3).
// - Mid-span values at the centre of the plate, free-edge values at the
//   middle of the free edge, support moments at the middle of the edge, as
//   positive magnitudes.
// - Limit rows (a ratio tending to 0 or to infinity) are compared with the
//   series at the ratio 1/50 or 50, where the plate has reached its limit to
//   far better than four places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <kov_tables_slab.h>

#include "slab/levy_plate_series.h"

namespace kov::slab {
namespace {

using kov::tables::Table;
using test_support::LevyEdge;
using test_support::LevyPlate;
using test_support::levy_moments;
using test_support::PlatePoint;

// ---------------------------------------------------------------------------
// Tolerance.  An entry passes when |table - series| <= 3 % of |series| +
// 0.0001.
// - 0.0001 is one unit in the fourth decimal to which the tables are
//   printed: rounding alone moves an entry by up to 0.00005, and near-zero
//   entries cannot be judged by a relative band.
// - 3 %: the published coefficients were computed by their authors with a
//   method of their own; apart from the cells listed under kept_departures()
//   they agree with the converged series to within 1.4 % wherever the
//   coefficient exceeds 0.02, and to within 0.0001 + 2.3 % below that (2.9 %
//   of the value alone at worst).  The transcription slips of these tables
//   lie 3.2 % to 3.3 % (0.0034 to 0.0039 q l^2) below the series on the large
//   values and 6.3 % on a small one.  3 % sits between the two: wide enough
//   for the authors' own scatter, tight enough to catch a slip of the size
//   found (the steel follows the moment: 3 % low is 3 % short).  The margin
//   is narrow on both sides
//   (about 3.1 % allowed against the 3.2 % to 3.3 % found), so the slips are
//   also plain in the columns themselves: each breaks its column's smooth run.
constexpr double kRelativeTolerance = 0.03;
constexpr double kAbsoluteTolerance = 0.0001;

double tolerance(double series) {
  return kRelativeTolerance * std::fabs(series) + kAbsoluteTolerance;
}

// ---------------------------------------------------------------------------
// Geometry.  The Levy plate is simply supported along x = 0 and x = a = 1;
// its edges y = 0 ("near") and y = b are the other two edges of the slab.

enum class Layout {
  ShortRatio,  // rows 0..11: r -> 0, then r = 0.50 .. 1.00 (shorter over longer span)
  TwoSided,    // rows 0..22: lambda -> 0, 0.50 .. 1.00, 1/lambda = 0.95 .. 0.50, lambda -> inf
  FreeEdge,    // rows 0..25: r = 0.30 .. 1.00 by 0.05, 1.1 .. 2.0 by 0.1, r -> inf
};

enum class Quantity {
  MxCentre,      // moment bending across the span a (between the simply supported edges)
  MyCentre,      // moment bending across the span b
  MxFarEdge,     // at the middle of the edge y = b (a free edge)
  NearEdgeHog,   // support moment at the middle of the edge y = 0, as a magnitude
};

enum class ReferenceSpan { Shorter, SupportedEdgeSpan };

struct LevyTable {
  const Table* table;
  Layout layout;
  LevyEdge near;  // edge y = 0
  LevyEdge far;   // edge y = b
  bool b_is_inverse_ratio;  // b = 1 / ratio (else b = ratio)
  ReferenceSpan span;
  std::vector<Quantity> columns;  // what each table column holds
};

std::vector<LevyTable> levy_tables() {
  using namespace kov::tables::slab;
  using Q = Quantity;
  return {
      // r = shorter / longer; a = 1 the shorter span, b = 1/r.
      // A: mid-span, shorter-span direction; B: longer-span direction.
      {&slab_four_edges_simply_supported, Layout::ShortRatio, LevyEdge::Simple, LevyEdge::Simple, true,
       ReferenceSpan::Shorter, {Q::MxCentre, Q::MyCentre}},
      // lambda = span between the fixed edges (b) / span between the simply
      // supported ones (a).  A: from one fixed edge to the other; B: from one
      // simply supported edge to the other; C: support of the fixed edges.
      {&slab_two_opposite_fixed_two_simply_supported, Layout::TwoSided, LevyEdge::Fixed, LevyEdge::Fixed,
       false, ReferenceSpan::Shorter, {Q::MyCentre, Q::MxCentre, Q::NearEdgeHog}},
      // lambda = span perpendicular to the fixed edge (b) / its length (a).
      // A: perpendicular to the fixed edge; B: parallel; C: its support moment.
      {&slab_one_fixed_three_simply_supported, Layout::TwoSided, LevyEdge::Fixed, LevyEdge::Simple, false,
       ReferenceSpan::Shorter, {Q::MyCentre, Q::MxCentre, Q::NearEdgeHog}},
      // r = span perpendicular to the free edge (b) / its length (a), l = a.
      // A: parallel to the free edge; B: perpendicular; C: middle of the free edge.
      {&slab_one_free_three_simply_supported, Layout::FreeEdge, LevyEdge::Simple, LevyEdge::Free, false,
       ReferenceSpan::SupportedEdgeSpan, {Q::MxCentre, Q::MyCentre, Q::MxFarEdge}},
      // As above, the edge opposite the free edge fixed; D: its support moment.
      {&slab_one_free_opposite_fixed, Layout::FreeEdge, LevyEdge::Fixed, LevyEdge::Free, false,
       ReferenceSpan::SupportedEdgeSpan, {Q::MxCentre, Q::MyCentre, Q::MxFarEdge, Q::NearEdgeHog}},
  };
}

constexpr double kLimitRatio = 50.0;

// Side ratio that row `row` of a layout stands for.
double row_ratio(Layout layout, std::size_t row) {
  const double i = static_cast<double>(row);
  switch (layout) {
    case Layout::ShortRatio:
      return row == 0 ? 1.0 / kLimitRatio : 0.45 + 0.05 * i;
    case Layout::TwoSided:
      if (row == 0) return 1.0 / kLimitRatio;
      if (row <= 11) return 0.45 + 0.05 * i;
      if (row <= 21) return 1.0 / (1.55 - 0.05 * i);
      return kLimitRatio;
    case Layout::FreeEdge:
      if (row <= 14) return 0.30 + 0.05 * i;
      if (row <= 24) return 0.1 * i - 0.4;
      return kLimitRatio;
  }
  return 0;
}

// Series value of every column of `t` at row `row`, as a coefficient of q l^2.
std::vector<double> series_row(const LevyTable& t, std::size_t row) {
  const double ratio = row_ratio(t.layout, row);
  const double a = 1.0;
  const double b = t.b_is_inverse_ratio ? 1.0 / ratio : ratio;
  const double l = t.span == ReferenceSpan::Shorter ? std::min(a, b) : a;
  const LevyPlate plate{a, b, t.near, t.far, 0.0};
  const auto m = levy_moments(plate, std::vector<PlatePoint>{{a / 2, b / 2}, {a / 2, b}, {a / 2, 0}});
  std::vector<double> out;
  for (Quantity q : t.columns) {
    double v = 0;
    switch (q) {
      case Quantity::MxCentre: v = m[0].mx; break;
      case Quantity::MyCentre: v = m[0].my; break;
      case Quantity::MxFarEdge: v = m[1].mx; break;
      case Quantity::NearEdgeHog: v = -m[2].my; break;
    }
    out.push_back(v / (l * l));
  }
  return out;
}

// ---------------------------------------------------------------------------

TEST(SlabCoefficientLevy, SeriesMatchesClosedFormsAndPublishedPlateValues) {
  // Square simply supported plate, nu = 0.3: 0.0479 q a^2 at the centre
  // (Timoshenko and Woinowsky-Krieger, Theory of Plates and Shells, table 8).
  EXPECT_NEAR(levy_moments({1, 1, LevyEdge::Simple, LevyEdge::Simple, 0.3}, 0.5, 0.5).mx, 0.0479, 5e-5);
  // Square plate, two opposite edges simply supported and two built in,
  // nu = 0.3: Mx 0.0244, My 0.0332, My at the built-in edge -0.0697 q a^2
  // (the same book, table 29, printed to four places).
  {
    const auto m = levy_moments({1, 1, LevyEdge::Fixed, LevyEdge::Fixed, 0.3},
                                std::vector<PlatePoint>{{0.5, 0.5}, {0.5, 0}});
    EXPECT_NEAR(m[0].mx, 0.0244, 5e-5);
    EXPECT_NEAR(m[0].my, 0.0332, 5e-5);
    EXPECT_NEAR(m[1].my, -0.0697, 2e-4);
    // A built-in edge does not curve along itself: Mx = nu My there.
    EXPECT_NEAR(m[1].mx, 0.3 * m[1].my, 1e-9);
  }
  // A free edge carries no moment across itself, whatever nu.
  EXPECT_NEAR(levy_moments({1, 1, LevyEdge::Simple, LevyEdge::Free, 0.3}, 0.5, 1.0).my, 0, 1e-9);
  // Narrow strips spanning b between the edges y = 0 and y = b: the beam
  // values q b^2 / 8, / 24 and / 12, 9/128 for the propped strip's span
  // moment, 1/8 at its fixed end.
  const double b = 0.02;
  EXPECT_NEAR(levy_moments({1, b, LevyEdge::Simple, LevyEdge::Simple, 0}, 0.5, b / 2).my / (b * b), 1.0 / 8, 1e-6);
  {
    const auto m = levy_moments({1, b, LevyEdge::Fixed, LevyEdge::Fixed, 0},
                                std::vector<PlatePoint>{{0.5, b / 2}, {0.5, 0}});
    EXPECT_NEAR(m[0].my / (b * b), 1.0 / 24, 1e-6);
    EXPECT_NEAR(m[1].my / (b * b), -1.0 / 12, 1e-6);
  }
  {
    const auto m = levy_moments({1, b, LevyEdge::Fixed, LevyEdge::Simple, 0},
                                std::vector<PlatePoint>{{0.5, 5 * b / 8}, {0.5, 0}});
    EXPECT_NEAR(m[0].my / (b * b), 9.0 / 128, 1e-6);
    EXPECT_NEAR(m[1].my / (b * b), -1.0 / 8, 1e-6);
  }
  // A long plate spanning a = 1 between its simply supported edges: the beam
  // moment 1/8 at the centre and at the middle of a free edge (nu = 0).  A
  // fixed end far away carries M_y = -x (a - x) / 2 along itself (each load
  // harmonic of the long plate, P (1 - (1 + alpha y) e^(-alpha y)), has
  // W'' = P alpha^2 there), -1/8 at its middle.
  {
    const auto m = levy_moments({1, 50, LevyEdge::Fixed, LevyEdge::Free, 0},
                                std::vector<PlatePoint>{{0.5, 25}, {0.5, 50}, {0.5, 0}});
    EXPECT_NEAR(m[0].mx, 1.0 / 8, 1e-9);
    EXPECT_NEAR(m[1].mx, 1.0 / 8, 1e-9);
    EXPECT_NEAR(m[2].my, -1.0 / 8, 1e-9);
  }
}

// Cells that depart from the series by more than the tolerance and are
// nevertheless kept as published, each with the largest departure it may
// show.  An entry mended later must leave this list.
struct KeptDeparture {
  const Table* table;
  std::size_t row;
  std::size_t column;
  double bound;  // largest |table - series|, of q l^2
};

std::vector<KeptDeparture> kept_departures() {
  using namespace kov::tables::slab;
  return {
      // One free edge opposite a fixed one, r = 0.35 .. 0.45: the small
      // mid-span moments A and B, where B changes sign, lie 0.0004 to 0.0008
      // q l^2 from the series, at most 1.4 % of the support moment D
      // (0.047 .. 0.065 q l^2) that governs these slabs.
      {&slab_one_free_opposite_fixed, 1, 0, 0.0008},
      {&slab_one_free_opposite_fixed, 2, 0, 0.0008},
      {&slab_one_free_opposite_fixed, 1, 1, 0.0008},
      {&slab_one_free_opposite_fixed, 2, 1, 0.0008},
      {&slab_one_free_opposite_fixed, 3, 1, 0.0008},
  };
}

const KeptDeparture* kept(const Table* table, std::size_t row, std::size_t column) {
  static const std::vector<KeptDeparture> list = kept_departures();
  for (const KeptDeparture& k : list) {
    if (k.table == table && k.row == row && k.column == column) return &k;
  }
  return nullptr;
}

TEST(SlabCoefficientLevy, EveryEntryAgreesWithTheLevySeries) {
  int kept_seen = 0;
  for (const LevyTable& t : levy_tables()) {
    SCOPED_TRACE(t.table->name);
    ASSERT_EQ(t.table->cols, t.columns.size());
    for (std::size_t row = 0; row < t.table->rows; ++row) {
      const std::vector<double> series = series_row(t, row);
      for (std::size_t c = 0; c < t.table->cols; ++c) {
        const double stored = t.table->at(row, c);
        const double off = std::fabs(stored - series[c]);
        const std::string where = std::string("row ") + std::to_string(row) + " (ratio " +
                                  std::to_string(row_ratio(t.layout, row)) + "), column " +
                                  t.table->column_names[c] + ": table " + std::to_string(stored) +
                                  ", series " + std::to_string(series[c]);
        if (const KeptDeparture* k = kept(t.table, row, c)) {
          ++kept_seen;
          EXPECT_GT(off, tolerance(series[c])) << where << " agrees now; drop it from the kept departures";
          EXPECT_LE(off, k->bound) << where;
        } else {
          EXPECT_LE(off, tolerance(series[c])) << where;
        }
      }
    }
  }
  EXPECT_EQ(kept_seen, static_cast<int>(kept_departures().size()));
}

// The five slips of the published tables, found against the series: the
// printed values fail the check, the stored (mended) values pass it and are
// the series values rounded to four places.
TEST(SlabCoefficientLevy, PrintedSlipsFailAndMendedValuesPass) {
  using namespace kov::tables::slab;
  struct Slip {
    std::size_t table;  // index into levy_tables()
    std::size_t row;
    std::size_t column;
    double printed;
    double mended;
  };
  const std::size_t two_fixed = 1;
  const std::size_t three_simply = 3;
  const std::size_t opposite_fixed = 4;
  const Slip slips[] = {
      {three_simply, 21, 0, 0.1004, 0.1038},    // A, r = 1.70
      {opposite_fixed, 20, 2, 0.1132, 0.1171},  // C, r = 1.60
      {opposite_fixed, 21, 2, 0.1151, 0.1190},  // C, r = 1.70
      {opposite_fixed, 21, 1, 0.0142, 0.0152},  // B, r = 1.70
      {two_fixed, 22, 2, 0.1200, 0.1250},       // C, limit of an infinite ratio: q a^2 / 8
  };
  const std::vector<LevyTable> tables = levy_tables();
  ASSERT_EQ(tables[two_fixed].table, &slab_two_opposite_fixed_two_simply_supported);
  ASSERT_EQ(tables[three_simply].table, &slab_one_free_three_simply_supported);
  ASSERT_EQ(tables[opposite_fixed].table, &slab_one_free_opposite_fixed);
  for (const Slip& s : slips) {
    const LevyTable& t = tables[s.table];
    SCOPED_TRACE(std::string(t.table->name) + " row " + std::to_string(s.row) + " column " +
                 t.table->column_names[s.column]);
    const double series = series_row(t, s.row)[s.column];
    EXPECT_GT(std::fabs(s.printed - series), tolerance(series)) << "printed " << s.printed;
    EXPECT_LT(s.printed, series);  // every slip is on the unsafe side
    EXPECT_LE(std::fabs(s.mended - series), tolerance(series));
    EXPECT_NEAR(s.mended, series, 0.00005);
    EXPECT_EQ(t.table->at(s.row, s.column), s.mended);
  }
}

}  // namespace
}  // namespace kov::slab
