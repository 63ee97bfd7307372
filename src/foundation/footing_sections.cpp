/*
 * Lists the shear and bending sections of a footing of one to three tiers and computes the net
 * shear and moment at each. footing_sections builds the sections from the geometry alone;
 * section_shear and section_moment then combine one of them with the base pressures and the
 * self-weight pressure g, using the linear pressure along b for X sections and the uniform
 * pressure along l for Y sections.
 */
#include "foundation/footing_sections.h"

namespace kov::foundation {

std::vector<FootingSection> footing_sections(const FootingGeometry& g) {
  // Cover c is in mm, and 5 mm more is taken off: c = 35 mm with h1 = 0.6 m gives h01 = 0.56 m.
  const double h01 = g.h1 - g.c / 1000 - 0.005;  // effective depth of the bottom tier
  const double H0 = g.H - g.c / 1000 - 0.005;    // effective depth at the column
  // Zero for two tiers (h2 = H - h1) and for one block (h1 = H, h2 = 0), so the top term drops out
  // of every Ac.
  const double top = g.H - g.h1 - g.h2;          // height of a third tier
  const double l2 = g.l - 2 * g.L1, l3 = l2 - 2 * g.L2;
  const double b2 = g.b - 2 * g.b1, b3 = b2 - 2 * g.b2;
  std::vector<FootingSection> out;
  using P = SectionPlace;
  // A column-face section exists only when the column is narrower than the footing; its Ac adds
  // the bottom tier at its effective depth and the upper tiers at full height, and its bend width
  // is the top tier side l3 with depth H0.
  if (g.b - g.a > 0) out.push_back({P::X0, (g.b - g.a) / 2, g.l, g.l * h01 + l2 * g.h2 + l3 * top, g.hc, l3, H0});
  // A zero ledge gives no step section, so a one-block footing has at most X0 and Y0.
  if (g.b1 > 0) out.push_back({P::X1, g.b1, g.l, g.l * h01, l2, g.l, h01});
  if (g.b2 > 0) out.push_back({P::X2, g.b1 + g.b2, g.l, g.l * h01 + l2 * g.h2, l3, l2, h01 + g.h2});
  if (g.l - g.hc > 0) out.push_back({P::Y0, (g.l - g.hc) / 2, g.b, g.b * h01 + b2 * g.h2 + b3 * top, g.a, b3, H0});
  if (g.L1 > 0) out.push_back({P::Y1, g.L1, g.b, g.b * h01, b2, g.b, h01});
  if (g.L2 > 0) out.push_back({P::Y2, g.L1 + g.L2, g.b, g.b * h01 + b2 * g.h2, b3, b2, h01 + g.h2});
  return out;
}

namespace {
bool along_x(const FootingSection& s) {
  return s.place == SectionPlace::X0 || s.place == SectionPlace::X1 || s.place == SectionPlace::X2;
}
// Linear from Pmax at the more loaded edge (x = 0) to Pmin at x = Lp: Pmax 200, Pmin 100, Lp 3 m
// and x 0.6 m give 180 kN/m^2.
double pressure_at(const SectionPressures& p, double x) { return p.Pmin + (p.Pmax - p.Pmin) * (p.Lp - x) / p.Lp; }
}  // namespace

double section_shear(const FootingGeometry& g, const FootingSection& s, const SectionPressures& p) {
  if (along_x(s)) {
    const double Px = pressure_at(p, s.distance);
    return g.l * s.distance * ((p.Pmax + Px) / 2 - p.g);
  }
  // Along l the pressure is uniform, so the mean Pm serves over the strip b by y.
  return g.b * s.distance * (p.Pm - p.g);
}

double section_moment(const FootingGeometry& g, const FootingSection& s, const SectionPressures& p) {
  const double d2 = s.distance * s.distance;
  if (along_x(s)) {
    const double Px = pressure_at(p, s.distance);
    // The trapezoid between the edge and the section, with widths l and a', under the mean of Pmax
    // and Px net of g.
    return d2 * (2 * g.l + s.tier_width) * (p.Pmax + Px - 2 * p.g) / 12;
  }
  return d2 * (2 * g.b + s.tier_width) * (p.Pmax + p.Pmin - 2 * p.g) / 12;
}

}  // namespace kov::foundation
