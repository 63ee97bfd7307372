// Pile-group geometry and the composite pile capacity: Triangle against an
// independent polygon clipping, the group sizes of every layout, and the
// composite R worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/pile_group_geometry.h"

namespace kov::foundation {
namespace {

struct Pt {
  double x, y;
};

// Keeps the part of a convex polygon where n . p <= c (Sutherland-Hodgman).
std::vector<Pt> clip(const std::vector<Pt>& poly, double nx, double ny, double c) {
  std::vector<Pt> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Pt a = poly[i], b = poly[(i + 1) % poly.size()];
    const double fa = nx * a.x + ny * a.y - c, fb = nx * b.x + ny * b.y - c;
    if (fa <= 0) out.push_back(a);
    if ((fa < 0 && fb > 0) || (fa > 0 && fb < 0)) {
      const double s = fa / (fa - fb);
      out.push_back({a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)});
    }
  }
  return out;
}

double area(const std::vector<Pt>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt a = p[i], b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2;
}

// The outline around the piles (-b/2, 0), (b/2, 0), (0, h) as the
// intersection of six half-planes: each leg and the base moved out, the
// apex cut at L1 above the apex pile, each base corner cut at b1 beyond its
// pile parallel to the opposite leg.  Returns the polygon.
std::vector<Pt> outline(double b, double l, double b1, double L1) {
  const double h = std::sqrt(l * l - b * b / 4);
  std::vector<Pt> p = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
  const double len = l;
  // outward unit normals of the legs
  const double nrx = h / len, nry = (b / 2) / len;  // right leg
  const double nlx = -h / len, nly = (b / 2) / len;  // left leg
  p = clip(p, nrx, nry, nrx * (b / 2) + b1);
  p = clip(p, nlx, nly, nlx * (-b / 2) + b1);
  p = clip(p, 0, -1, L1);       // base moved down by L1
  p = clip(p, 0, 1, h + L1);    // apex cut
  p = clip(p, -nrx, -nry, -nrx * (-b / 2) + b1);  // left base corner, parallel to the right leg
  p = clip(p, -nlx, -nly, -nlx * (b / 2) + b1);   // right base corner, parallel to the left leg
  return p;
}

TEST(Triangle, MatchesTheClippedPolygonOverAGrid) {
  int compared = 0;
  for (double b : {0.8, 1.2, 1.5, 2.0, 3.0}) {
    for (double l : {0.9, 1.2, 1.5, 2.0, 3.0}) {
      if (!(l > b / 2 + 0.05)) continue;
      for (double b1 : {0.2, 0.25, 0.5, 0.8}) {
        for (double L1 : {0.2, 0.25, 0.5}) {
          const std::vector<Pt> p = outline(b, l, b1, L1);
          // Valid inputs: all three corners are really cut (a hexagon).
          if (p.size() != 6) continue;
          SCOPED_TRACE(testing::Message() << "b " << b << " l " << l << " b1 " << b1 << " L1 " << L1);
          EXPECT_NEAR(Triangle(b, l, b1, L1), area(p), 1e-6 * area(p));
          ++compared;
        }
      }
    }
  }
  EXPECT_GT(compared, 50);
}

TEST(Triangle, WorkedValues) {
  EXPECT_NEAR(Triangle(1.5, 1.5, 0.5, 0.5), 4.0903, 1e-4);
  EXPECT_NEAR(Triangle(1.5, 1.5, 0.25, 0.25), 2.3158, 1e-4);
  // No edge distances: the pile triangle itself, b h / 2.
  EXPECT_NEAR(Triangle(2.0, 1.6, 0, 0), 2.0 * std::sqrt(1.6 * 1.6 - 1.0) / 2, 1e-9);
}

TEST(PileGroupGeometry, EveryLayout) {
  // Rectangular layouts from the outer pile faces: b = 4, l = 3, b1 = L1 = 0.5,
  // d = 0.5: Sx = 3, Sy = 2, B0 = 3.5, L0 = 2.5.
  struct Case {
    PileLayout layout;
    double Sa;
    int nb, n;
  };
  const Case rect[] = {
      {PileLayout::FourPiles, 2.5, 2, 4},
      {PileLayout::FivePiles, std::sqrt(1.5 * 1.5 + 1.0), 2, 5},
      {PileLayout::SixPilesRectangular, (1.5 + 2) / 2, 2, 6},
      {PileLayout::EightPiles, std::sqrt(0.75 * 0.75 + 1.0), 2, 8},
      {PileLayout::NinePiles, (1.5 + 1) / 2, 3, 9},
      {PileLayout::TwelvePiles, (1.0 + 1) / 2, 3, 12},
      {PileLayout::FifteenPiles, (0.75 + 1) / 2, 3, 15},
      {PileLayout::SixteenPiles, (1.0 + 2.0 / 3) / 2, 4, 16},
  };
  for (const Case& c : rect) {
    SCOPED_TRACE(static_cast<int>(c.layout));
    PileGroupInput in;
    in.layout = c.layout;
    in.b = 4;
    in.l = 3;
    in.b1 = in.L1 = 0.5;
    in.d = 0.5;
    const auto g = pile_group_geometry(in);
    ASSERT_TRUE(g);
    EXPECT_FLOAT_EQ(g->Plan_B, 4);
    EXPECT_FLOAT_EQ(g->Plan_L, 3);
    EXPECT_FLOAT_EQ(g->Group_B0, 3.5f);
    EXPECT_FLOAT_EQ(g->Group_L0, 2.5f);
    EXPECT_NEAR(g->Group_Sa, c.Sa, 1e-6);
    EXPECT_EQ(g->Group_nb, c.nb);
    EXPECT_EQ(g->n, c.n);
  }

  PileGroupInput two;  // opening values
  auto g = pile_group_geometry(two);
  ASSERT_TRUE(g);
  EXPECT_FLOAT_EQ(g->Plan_B, 2.5f);
  EXPECT_FLOAT_EQ(g->Plan_L, 1.0f);
  EXPECT_FLOAT_EQ(g->Group_B0, 2.0f);
  EXPECT_FLOAT_EQ(g->Group_L0, 0.5f);
  EXPECT_FLOAT_EQ(g->Group_Sa, 1.5f);
  EXPECT_EQ(g->Group_nb, 1);

  PileGroupInput three;
  three.layout = PileLayout::ThreePiles;
  three.b = three.l = 1.5;
  g = pile_group_geometry(three);
  ASSERT_TRUE(g);
  EXPECT_NEAR(g->Plan_B, std::sqrt(4.0903), 1e-4);
  EXPECT_EQ(g->Plan_B, g->Plan_L);
  EXPECT_NEAR(g->Group_B0, 1.5218, 1e-4);
  EXPECT_FLOAT_EQ(g->Group_Sa, 1.5f);
  EXPECT_EQ(g->Group_nb, 1);

  // Hexagons: equal-area squares of the hexagons of inradius sqrt(3) b/2 + b1
  // and sqrt(3) b/2 + d/2; six and seven piles share the geometry.
  for (PileLayout hex : {PileLayout::SixPilesHexagonal, PileLayout::SevenPiles}) {
    PileGroupInput in;
    in.layout = hex;
    in.b = 1.5;
    in.l = 99;
    in.L1 = 7;  // ignored
    const auto h = pile_group_geometry(in);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->Plan_B, 3.348387, 1e-5);
    EXPECT_NEAR(h->Group_B0, 2.883085, 1e-5);
    EXPECT_FLOAT_EQ(h->Group_Sa, 1.5f);
    EXPECT_EQ(h->Group_nb, 2);
  }
}

TEST(PileGroupGeometry, NoGeometryKeepsTheCallersValues) {
  PileGroupInput flat;
  flat.layout = PileLayout::ThreePiles;
  flat.b = 2.0;
  flat.l = 1.0;  // l = b/2: no pile triangle
  EXPECT_FALSE(R_Result(flat));
  PileGroupInput inverted;
  inverted.layout = PileLayout::FourPiles;
  inverted.b = inverted.l = 2.5;
  inverted.b1 = 0.5;
  inverted.L1 = 5;  // the outline turns inside out
  EXPECT_FALSE(R_Result(inverted));
  // Inside out along both sides: B0 = L0 = 0.4 - 10 + 0.5 = -9.1 m, whose
  // product (82.81 m^2) is no outline; left alone it would give a negative
  // capacity (about -725 kN per pile).
  PileGroupInput both = inverted;
  both.b = both.l = 0.4;
  both.b1 = both.L1 = 5;
  EXPECT_FALSE(pile_group_geometry(both));
  EXPECT_FALSE(R_Result(both));
}

TEST(CompositeCapacity, WorkedByHand) {
  // Opening: two pipe piles, R' 1200, R1 190: Ace 1.5, Aci 0.6073,
  // sd 3, bl 0.1: Yi 0.11, Yo 0.63, ysp 0.93 -> R = 1116 + 190 (0.0668 + 0.945)/2.
  PileGroupInput two;
  two.R_single = 1200;
  two.R1 = 190;
  auto r = R_Result(two);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->Ace, 1.5, 1e-6);
  EXPECT_NEAR(r->Aci, 0.6073, 1e-4);
  EXPECT_NEAR(r->R, 1212.1, 0.1);

  // Four pipe piles d 0.5 on a 2.5 x 2.5 cap, b1 = L1 = 0.5, L 10, cohesive:
  // Ace = 6.25 - 4 = 2.25; Aci = 4 - 4 pi 0.25/4 = 3.214602; Sa/d = 3;
  // Bc/l = 0.25: Yi = 0.11 + 0.25 * 0.04 = 0.12, Yo 0.63, ysp 0.93;
  // R = 0.93 * 1200 + 190 (0.12 * 3.214602 + 0.63 * 2.25)/4 = 1201.654.
  PileGroupInput four;
  four.layout = PileLayout::FourPiles;
  four.b = four.l = 2.5;
  four.b1 = four.L1 = 0.5;
  r = R_Result(four);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->Aci, 3.214602, 1e-5);
  EXPECT_NEAR(r->R, 1201.654, 1e-3);

  // Six square piles d 0.5 in a hexagon of spacing 1.5, b1 0.5, sand:
  // cap 11.211697 m^2 (side 3.348387), outline 8.312178 m^2; Ace 2.899519,
  // Aci = 8.312178 - 6 * 0.25 = 6.812178; Sa/d = 3; Bc/l = 0.3348387:
  // u = 0.674194, Yi = 0.11 + 0.04 u = 0.136968, ysp = 1.21 + 0.01 u = 1.216742;
  // R = 1.216742 * 1200 + 190 (0.136968 * 6.812178 + 0.63 * 2.899519)/6 = 1547.48.
  PileGroupInput hex;
  hex.layout = PileLayout::SixPilesHexagonal;
  hex.b = 1.5;
  hex.b1 = 0.5;
  hex.kind = PileKind::Square;
  hex.soil = PileSoil::SandOrSilt;
  r = R_Result(hex);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->Aci, 6.812178, 1e-5);
  EXPECT_NEAR(r->R, 1547.48, 0.01);
  // The seven-pile cap differs only by n.
  hex.layout = PileLayout::SevenPiles;
  const auto seven = R_Result(hex);
  ASSERT_TRUE(seven);
  EXPECT_NEAR(seven->Aci, 8.312178 - 7 * 0.25, 1e-5);
}

}  // namespace
}  // namespace kov::foundation
