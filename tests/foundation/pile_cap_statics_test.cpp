// Statics of the cap checks: with the pile centres of the layout, the
// linear pile reactions
//   Q_i = (N + G)/n + Mx' x_i / sum x^2 + My' y_i / sum y^2
// (Mx' = Mx + Vx |D| acting along b, My' = My + Vy |D| along l) sum to
// N + G and give the raised moments about the column; the check's Qmax and
// Qmin are the extremes of these reactions under either sign of each moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/pile_cap_check.h"
#include "foundation/pile_centres.h"

namespace kov::foundation {
namespace {

std::vector<double> linear_reactions(const std::vector<PileCentre>& c, double P, double Mx,
                                     double My) {
  double sxx = 0, syy = 0;
  for (const PileCentre& p : c) {
    sxx += p.x * p.x;
    syy += p.y * p.y;
  }
  std::vector<double> Q;
  for (const PileCentre& p : c) {
    double q = P / c.size();
    if (sxx > 0) q += Mx * p.x / sxx;
    if (syy > 0) q += My * p.y / syy;
    Q.push_back(q);
  }
  return Q;
}

void check_statics(const PileCapInput& in, bool uses_my) {
  const PileCapOutcome out = check_pile_cap(in);
  ASSERT_TRUE(out.calculated());
  const std::vector<PileCentre> centres = pile_centres(in);
  ASSERT_FALSE(centres.empty());
  // The centroid of the piles is the column.
  double cx = 0, cy = 0;
  for (const PileCentre& p : centres) {
    cx += p.x;
    cy += p.y;
  }
  EXPECT_NEAR(cx, 0, 1e-6);
  EXPECT_NEAR(cy, 0, 1e-6);

  const double D = std::fabs(in.D);
  const double Mx = in.Mx + in.Vx * D;
  const double My = uses_my ? in.My + in.Vy * D : 0;
  const double P = double(in.N) + out.Cap_G;
  if (D == 0) {
    EXPECT_EQ(out.Cap_G, 0);
  }
  const std::vector<double> Q = linear_reactions(centres, P, Mx, My);
  double sum = 0, mx = 0, my = 0;
  for (std::size_t i = 0; i < Q.size(); ++i) {
    sum += Q[i];
    mx += Q[i] * centres[i].x;
    my += Q[i] * centres[i].y;
  }
  const double tol = 1e-4 * (std::fabs(P) + std::fabs(Mx) + std::fabs(My));
  EXPECT_NEAR(sum, P, tol);
  EXPECT_NEAR(mx, Mx, tol);
  EXPECT_NEAR(my, My, tol);

  double high = -1e300, low = 1e300;
  for (double sx : {-1.0, 1.0}) {
    for (double sy : {-1.0, 1.0}) {
      for (double q : linear_reactions(centres, P, sx * Mx, sy * My)) {
        high = std::max(high, q);
        low = std::min(low, q);
      }
    }
  }
  EXPECT_NEAR(out.Qmax, high, tol);
  EXPECT_NEAR(out.Qmin, low, tol);
  EXPECT_NEAR(out.Qm, P / centres.size(), tol);
}

TEST(PileCapStatics, TwoPiles) {
  struct Load {
    float N, M, V;
    double D;
  };
  for (const Load& load : {Load{2000, 200, 100, 2.5}, Load{1500, 0, 50, -1.5},
                           Load{800, 350, 0, 0}}) {
    PileCapInput in;
    in.layout = PileLayout::TwoPiles;
    in.l = 1.2f;
    in.b = 3.0f;
    in.b1 = 0.6f;
    in.N = load.N;
    in.Mx = load.M;
    in.Vx = load.V;
    in.D = load.D;
    check_statics(in, false);
  }
}

TEST(PileCapStatics, ThreePiles) {
  struct Case {
    float l, b, Mx, My, Vx, Vy;
    double D;
  };
  // Equilateral and isosceles triangles; the base pile or the apex pile
  // carries the extremes (My/(2 ht) against Mx/b).
  for (const Case& c : {Case{2.0f, 2.0f, 100, 160, 20, 10, 2.0}, Case{2.0f, 2.0f, 10, 400, 0, 0, 0},
                        Case{2.6f, 2.0f, 300, 50, 0, 40, 1.5},
                        Case{2.0f, 2.4f, 0, 0, 0, 0, 3.0}}) {
    PileCapInput in;
    in.layout = PileLayout::ThreePiles;
    in.l = c.l;
    in.b = c.b;
    in.b1 = 0.5f;
    in.L1 = 0.5f;
    in.col_a = 0.4f;
    in.col_h = 0.4f;
    in.N = 3000;
    in.Mx = c.Mx;
    in.My = c.My;
    in.Vx = c.Vx;
    in.Vy = c.Vy;
    in.D = c.D;
    check_statics(in, true);
  }
}

TEST(PileCentres, HexagonalLayoutsShareTheirRing) {
  PileCapInput in;
  in.layout = PileLayout::SixPilesHexagonal;
  in.b = 1.5f;
  const std::vector<PileCentre> six = pile_centres(in);
  in.layout = PileLayout::SevenPiles;
  const std::vector<PileCentre> seven = pile_centres(in);
  ASSERT_EQ(six.size(), 6u);
  ASSERT_EQ(seven.size(), 7u);
  for (std::size_t i = 0; i < 6; ++i) {
    // Every corner lies b from the centre, and neighbours lie b apart.
    EXPECT_NEAR(std::hypot(six[i].x, six[i].y), 1.5, 1e-6);
    const PileCentre& next = six[(i + 1) % 6];
    EXPECT_NEAR(std::hypot(six[i].x - next.x, six[i].y - next.y), 1.5, 1e-6);
    EXPECT_EQ(six[i].x, seven[i].x);
    EXPECT_EQ(six[i].y, seven[i].y);
  }
  EXPECT_EQ(seven[6].x, 0);
  EXPECT_EQ(seven[6].y, 0);
}

}  // namespace
}  // namespace kov::foundation
