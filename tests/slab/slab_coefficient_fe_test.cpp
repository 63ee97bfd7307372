// The support moment of the fixed edge opposite the free edge of a slab with
// three edges fixed and one free, around the cell at r = 0.55 that the
// published table leaves out, checked against a finite-element model of the
// plate (plate_fe_bfs.h): such a plate has no series solution.  The model is
// first checked against the Levy series on a plate that has one.
//
// Conventions as in slab_coefficient_levy_test.cpp: Poisson's ratio 0,
// coefficients of q l^2 with l the length of the free edge, r the span
// perpendicular to the free edge over its length, support moments as
// magnitudes at the middle of the edge.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include <kov_tables_slab.h>

#include "slab/levy_plate_series.h"
#include "slab/plate_fe_bfs.h"

namespace kov::slab {
namespace {

using test_support::FeEdge;
using test_support::FeMoments;
using test_support::FePlate;
using test_support::FeSolution;

// Richardson estimate from two meshes of square elements, 20 and 40 across
// the free edge (the model's moments converge like h^2 at the nodes), of the
// moments at the middle of the near edge (y = 0) and of the far edge (y = b).
// The free edge has length a = 1; b = r; rows = 20 r elements.
struct Estimate {
  FeMoments near_edge;
  FeMoments far_edge;
};

Estimate model(double r, std::size_t rows, FeEdge sides, FeEdge near) {
  auto run = [&](std::size_t k) {
    const FeSolution s({1.0, r, 20 * k, rows * k, sides, sides, near, FeEdge::Free, 0.0});
    return Estimate{s.moments(0.5, 0), s.moments(0.5, r)};
  };
  const Estimate coarse = run(1);
  const Estimate fine = run(2);
  auto extrapolate = [](FeMoments c, FeMoments f) {
    return FeMoments{f.mx + (f.mx - c.mx) / 3, f.my + (f.my - c.my) / 3};
  };
  return {extrapolate(coarse.near_edge, fine.near_edge), extrapolate(coarse.far_edge, fine.far_edge)};
}

TEST(SlabCoefficientFe, ModelAgreesWithTheLevySeries) {
  // One free edge opposite a fixed one, the sides simply supported, r = 0.55:
  // support moment and free-edge moment against the series.
  const double r = 0.55;
  const Estimate fe = model(r, 11, FeEdge::Simple, FeEdge::Fixed);
  const auto levy = test_support::levy_moments(
      {1.0, r, test_support::LevyEdge::Fixed, test_support::LevyEdge::Free, 0.0},
      std::vector<test_support::PlatePoint>{{0.5, 0}, {0.5, r}});
  EXPECT_NEAR(fe.near_edge.my, levy[0].my, 5e-5);  // about -0.0811
  EXPECT_NEAR(fe.far_edge.mx, levy[1].mx, 5e-5);   // about 0.0326
}

TEST(SlabCoefficientFe, ThreeFixedOneFreeSupportMomentAroundTheMissingCell) {
  // Column E of the three-fixed one-free-edge table: support moment of the
  // fixed edge opposite the free edge.  The model gives 0.0507, 0.0526 and
  // 0.0540 at r = 0.50, 0.55 and 0.60; the stored 0.0526 at r = 0.55 agrees
  // to 0.0001, while the mean of the printed neighbours, 0.05185, lies
  // 0.0008 (1.5 %) below, on the unsafe side.  The printed neighbours
  // themselves agree within the tolerance of the series check (3 % + 0.0001).
  const kov::tables::Table& t = kov::tables::slab::slab_one_free_three_fixed;
  const std::size_t column_e = 4;
  struct Row {
    std::size_t row;
    double r;
    std::size_t rows;  // elements across the span r in the coarse mesh
  };
  for (const Row& row : {Row{4, 0.50, 10}, Row{5, 0.55, 11}, Row{6, 0.60, 12}}) {
    SCOPED_TRACE(row.r);
    const double e = -model(row.r, row.rows, FeEdge::Fixed, FeEdge::Fixed).near_edge.my;
    const double stored = t.at(row.row, column_e);
    EXPECT_LE(std::fabs(stored - e), 0.03 * e + 0.0001) << "stored " << stored << ", model " << e;
    if (row.row == 5) {
      EXPECT_NEAR(stored, 0.0526, 1e-12);
      EXPECT_NEAR(e, 0.0526, 0.0001);
      EXPECT_GT(e - 0.05185, 0.0007);
    }
  }
}

}  // namespace
}  // namespace kov::slab
