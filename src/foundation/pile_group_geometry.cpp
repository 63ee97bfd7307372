/*
 * Turns a cap's layout into plan sides, pile-group outline sides, a mean spacing Sa and a count
 * Group_nb. Triangular and hexagonal plans become squares of equal area. R_Result then takes the
 * area outside the outline (Ace) and inside it less the piles (Aci), reads the group coefficients
 * through Yiosp, and returns the composite capacity R. Both functions return nothing when a side,
 * an area or the result cannot be used.
 */
#include "foundation/pile_group_geometry.h"

#include <algorithm>
#include <cmath>

#include "foundation/pile_layouts.h"
#include "foundation/rect_layout.h"

namespace kov::foundation {
namespace {

constexpr double kPi = 3.1415926;

// Side of the square of area A, when A is positive and finite.
std::optional<float> square_side(double A) {
  // The negated test also refuses NaN, not only zero and negative areas.
  if (!(A > 0) || !std::isfinite(A)) return std::nullopt;
  return static_cast<float>(std::sqrt(A));
}

// Mean spacing of a rectangular layout from the clear spans Sx = b - 2 b1
// and Sy = l - 2 L1 between the outer pile centre lines.
double rect_spacing(PileLayout layout, double Sx, double Sy) {
  switch (layout) {
    case PileLayout::FourPiles: return (Sx + Sy) / 2;
    // Spans Sx = Sy = 2 give sqrt(1 + 1) = 1.414.
    case PileLayout::FivePiles: return std::sqrt((Sx / 2) * (Sx / 2) + (Sy / 2) * (Sy / 2));
    case PileLayout::SixPilesRectangular: return (Sx / 2 + Sy) / 2;
    case PileLayout::EightPiles: return std::sqrt((Sx / 4) * (Sx / 4) + (Sy / 2) * (Sy / 2));
    case PileLayout::NinePiles: return (Sx / 2 + Sy / 2) / 2;
    case PileLayout::TwelvePiles: return (Sx / 3 + Sy / 2) / 2;
    case PileLayout::FifteenPiles: return (Sx / 4 + Sy / 2) / 2;
    case PileLayout::SixteenPiles: return (Sx / 3 + Sy / 3) / 2;
    default: return 0;
  }
}

std::int16_t rect_short_side_count(PileLayout layout) {
  switch (layout) {
    case PileLayout::NinePiles:
    case PileLayout::TwelvePiles:
    case PileLayout::FifteenPiles: return 3;
    case PileLayout::SixteenPiles: return 4;
    default: return 2;
  }
}

}  // namespace

// T = H^2 tan(alpha) is the area of the triangle of height H and base W. The bracket takes off
// similar triangles in proportion to (a/H)^2 at the top and (c/altitude)^2 at each base corner.
// The caller keeps l > b/2 so that h is real and positive.
double Triangle(double b, double l, double b1, double L1) {
  const double h = std::sqrt(l * l - b * b / 4);
  const double alpha = std::atan((b / 2) / h);
  const double beta = kPi / 2 - alpha;
  const double t = b1 / std::sin(alpha);
  const double H = h + t + L1;
  const double T = H * H * std::tan(alpha);
  const double W = 2 * H * std::tan(alpha);
  const double a = t - L1;
  const double altitude = W * std::sin(beta);
  const double c = altitude - (b * std::sin(beta) + 2 * b1);
  return T * (1 - (a / H) * (a / H) - 2 * (c / altitude) * (c / altitude));
}

std::optional<PileGroupGeometry> pile_group_geometry(const PileGroupInput& in) {
  PileGroupGeometry g;
  g.n = layout_pile_count(in.layout);
  const double b = in.b, l = in.l, b1 = in.b1, L1 = in.L1, d = in.d;
  switch (layout_group(in.layout)) {
    case LayoutGroup::TwoPiles:
      g.Plan_B = static_cast<float>(b);
      g.Plan_L = static_cast<float>(l);
      g.Group_B0 = static_cast<float>(b - 2 * b1 + d);
      g.Group_L0 = static_cast<float>(d);
      g.Group_Sa = static_cast<float>(b - 2 * b1);
      g.Group_nb = 1;
      break;
    case LayoutGroup::ThreePiles: {
      // With l <= b/2 the pile triangle has no height.
      if (!(l > b / 2)) return std::nullopt;
      const auto cap = square_side(Triangle(b, l, b1, L1));
      // Set-backs of d/2 give the outline that passes along the pile faces.
      const auto group = square_side(Triangle(b, l, d / 2, d / 2));
      if (!cap || !group) return std::nullopt;
      g.Plan_B = g.Plan_L = *cap;
      g.Group_B0 = g.Group_L0 = *group;
      // Sa is the mean of the three sides b, l and l.
      g.Group_Sa = static_cast<float>((b + 2 * l) / 3);
      g.Group_nb = 1;
      break;
    }
    case LayoutGroup::Hexagonal: {
      // sqrt(3) b / 2 is the apothem of the pile hexagon, and a hexagon of apothem r has area 2
      // sqrt(3) r^2. For b = 1.5 and b1 = 0.5: r = 1.799, area 11.21 and side 3.35.
      const double r_cap = std::sqrt(3.0) * b / 2 + b1;
      const double r_group = std::sqrt(3.0) * b / 2 + d / 2;
      const auto cap = square_side(2 * std::sqrt(3.0) * r_cap * r_cap);
      const auto group = square_side(2 * std::sqrt(3.0) * r_group * r_group);
      if (!cap || !group) return std::nullopt;
      g.Plan_B = g.Plan_L = *cap;
      g.Group_B0 = g.Group_L0 = *group;
      g.Group_Sa = static_cast<float>(b);
      g.Group_nb = 2;
      break;
    }
    case LayoutGroup::Rectangular: {
      const double Sx = b - 2 * b1, Sy = l - 2 * L1;
      g.Plan_B = static_cast<float>(b);
      g.Plan_L = static_cast<float>(l);
      g.Group_B0 = static_cast<float>(Sx + d);
      g.Group_L0 = static_cast<float>(Sy + d);
      g.Group_Sa = static_cast<float>(rect_spacing(in.layout, Sx, Sy));
      g.Group_nb = rect_short_side_count(in.layout);
      break;
    }
  }
  // The plan and the outline must be areas the capacity can use: every side
  // positive (two negative sides would give a positive product but no outline).
  if (!(g.Plan_B > 0) || !(g.Plan_L > 0) || !(g.Group_B0 > 0) || !(g.Group_L0 > 0)) return std::nullopt;
  return g;
}

std::optional<PileGroupResult> R_Result(const PileGroupInput& in) {
  const auto g = pile_group_geometry(in);
  if (!g || g->n <= 0 || !(in.d > 0) || !(in.L > 0)) return std::nullopt;
  PileGroupResult out;
  out.geometry = *g;
  // Ace is computed in single precision from the float sides; Aci in double.
  const float Ace = g->Plan_L * g->Plan_B - g->Group_B0 * g->Group_L0;
  const double Ap = in.kind == PileKind::Pipe ? kPi * in.d * in.d / 4 : in.d * in.d;
  const double Aci = double(g->Group_B0) * g->Group_L0 - g->n * Ap;
  const double Bc = std::min(g->Plan_B, g->Plan_L);
  // bl is kept at or above 0 and sd at or above 1, the ranges Yiosp accepts.
  const double bl = std::max(Bc / in.L, 0.0);
  const double sd = std::max(double(g->Group_Sa) / in.d, 1.0);
  out.coefficients = Yiosp(sd, bl, in.soil);
  const PileGroupCoefficients& c = out.coefficients;
  out.Ace = Ace;
  out.Aci = Aci;
  // With ysp 1.1, R' 1000, R1 190, Yi 0.1, Aci 2, Yo 0.2, Ace 4 and n 4: R = 1100 + 190 × (0.2 +
  // 0.8) / 4 = 1147.5 kN.
  out.R = c.ysp * in.R_single + in.R1 * (c.Yi * Aci + c.Yo * double(Ace)) / g->n;
  // A non-finite R, for example from an outline area beyond range, gives no result.
  if (!std::isfinite(out.R)) return std::nullopt;
  return out;
}

}  // namespace kov::foundation
