// Plan geometry of a pile cap and of its pile group for the twelve layouts,
// and the composite single-pile capacity R that adds to the pile's own
// capacity R' the share of the load carried by the soil under the cap.
//
// Plan (m): Plan_B x Plan_L the cap; Group_B0 x Group_L0 the group outline
// from face to face of the outer piles; Group_Sa the mean centre spacing;
// Group_nb the piles along the short side.  Rectangular layouts:
//   Plan = b x l, Group = (b - 2 b1 + d) x (l - 2 L1 + d)
// Two piles: Plan = b x l, Group = (b - 2 b1 + d) x d.  Three piles and the
// hexagonal layouts: both sides are the side of the square of equal area
// (the three-pile areas from Triangle, the hexagons from their inradius:
// area 2 sqrt(3) r^2, r = sqrt(3) b/2 + b1 for the cap, + d/2 for the group).
//
// Composite capacity (kN per pile), n piles of section Ap:
//   Ace = Plan_L Plan_B - Group_B0 Group_L0     cap area outside the outline
//   Aci = Group_B0 Group_L0 - n Ap              soil inside the outline
//   R   = ysp R' + R1 (Yi Aci + Yo Ace) / n
// with the coefficients of Yiosp at Sa/d (at least 1) and Bc/l (Bc the
// smaller plan side, l the pile length; at least 0).
//
// A three-pile pair with l <= b/2 has no pile triangle, and a cap or outline
// area that is not positive and finite has no square side, and a cap or
// outline with a side not positive (set-backs that leave the piles no room) is no
// plan: then there is no geometry (std::nullopt) and the caller keeps what it
// had.
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/pile_cap_input.h"
#include "foundation/pile_group_coefficients.h"

namespace kov::foundation {

struct PileGroupInput {
  PileLayout layout = PileLayout::TwoPiles;
  double b = 2.5, l = 1.0, b1 = 0.5, L1 = 0.5;  // m
  double d = 0.5;                                // pile size, m
  PileKind kind = PileKind::Pipe;
  double L = 10;      // mean pile length, m
  double R_single = 1200;  // R', kN per pile
  double R1 = 190;    // soil under the cap, kN/m^2
  PileSoil soil = PileSoil::Cohesive;
};

struct PileGroupGeometry {
  float Plan_B = 0, Plan_L = 0;
  float Group_B0 = 0, Group_L0 = 0;
  float Group_Sa = 0;
  std::int16_t Group_nb = 0;
  int n = 0;
};

struct PileGroupResult {
  PileGroupGeometry geometry;
  PileGroupCoefficients coefficients;
  double Ace = 0, Aci = 0;  // m^2
  double R = 0;             // composite capacity, kN per pile
};

// Plan area (m^2) of the outline around an isosceles pile triangle of base
// b and legs l: the legs moved out by b1 and the base by L1, the three
// corners cut off by lines at L1 beyond the apex pile (parallel to the base)
// and at b1 beyond each base pile (parallel to the opposite leg).
// Requires l > b/2.
double Triangle(double b, double l, double b1, double L1);

std::optional<PileGroupGeometry> pile_group_geometry(const PileGroupInput& in);

// The geometry and the composite capacity; std::nullopt where there is no
// geometry or the capacity is not finite.
std::optional<PileGroupResult> R_Result(const PileGroupInput& in);

}  // namespace kov::foundation
