/*
 * Computes the section geometry and the strain-compatible forces of the wall for a stress-block
 * depth x. wall_geometry runs first, and its result feeds steel_forces, concrete_force and
 * concrete_moment. moment_capacity bisects on x until the combined steel and concrete axial
 * resultant matches the applied compression. It then adds the concrete moment at that depth to the
 * steel moment of the last probe.
 */
#include "wall/shear_wall_section.h"

#include <algorithm>

#include "design/capped_bisection.h"

namespace kov::wall {
namespace {

constexpr double kEs = 200000;           // N/mm^2
constexpr double kUltimateStrain = 0.0033;
constexpr double kAxisToBlock = 1.25;    // neutral-axis depth / block depth
constexpr int kWebStrips = 30;
constexpr double kAxialTolerance = 100;  // N
constexpr double kDepthBracket = 0.1;    // mm

double stress(double y, double x) {
  const double axis = kAxisToBlock * x;
  // The strain is linear from the neutral axis at 1.25 x, scaled by Es times the ultimate strain
  // (660 N/mm^2). For example, x = 400 puts the axis at 500, so a bar at y = 1500 gets 660 x 1000
  // / 500 = 1320 N/mm^2 before the yield clamp.
  return kEs * kUltimateStrain * (y - axis) / axis;
}

}  // namespace

WallGeometry wall_geometry(double b, double t, double c, EndZone zone, double rho) {
  WallGeometry g;
  g.t = t;
  g.a_s = c + 12.5;
  switch (zone) {
    case EndZone::Concentrated: g.h_c = 1; break;
    case EndZone::OneAndHalfT: g.h_c = 1.5 * t - 2 * g.a_s; break;
    case EndZone::TwoT: g.h_c = 2.0 * t - 2 * g.a_s; break;
  }
  // The 1 mm floor keeps h_c positive when 2 a_s exceeds the zone width. For example, t = 100 and
  // c = 100 give 150 - 225 = -75, which becomes 1.
  g.h_c = std::max(g.h_c, 1.0);
  g.l_w = std::max(b - 2 * g.h_c - 2 * g.a_s, 10.0);
  g.b_used = g.l_w + 2 * g.a_s + 2 * g.h_c;
  g.rho_t = rho * t;
  g.h0 = g.b_used - g.a_s;
  return g;
}

SteelForces steel_forces(const WallGeometry& g, const WallStrengths& s, double As, double x) {
  SteelForces f;
  const double strip = g.l_w / kWebStrips;
  double web_force = 0, web_moment = 0;
  for (int i = 1; i <= kWebStrips; ++i) {
    const double y = g.a_s + g.h_c + (i - 0.5) * strip;
    const double F = std::clamp(stress(y, x), -s.fyw, s.fyw) * g.rho_t * strip;
    web_force += F;
    web_moment += F * (y - g.b_used / 2);
  }
  const double s1 = std::clamp(stress(g.b_used - g.a_s, x), -s.fy, s.fy);
  const double s2 = std::clamp(stress(g.b_used - g.a_s - g.h_c, x), -s.fy, s.fy);
  const double s3 = std::clamp(stress(g.a_s + g.h_c, x), -s.fy, s.fy);
  const double s4 = -s.fy;
  f.N = -web_force - As / 2 * (s1 + s2 + s3 + s4);
  f.M = web_moment + As / 2 * ((s1 - s4) * (g.b_used / 2 - g.a_s) + (s2 - s3) * (g.b_used / 2 - g.a_s - g.h_c));
  return f;
}

double concrete_force(const WallGeometry& g, const WallStrengths& s, double x) {
  return s.fcm * g.t * std::min(x, g.b_used);
}

double concrete_moment(const WallGeometry& g, const WallStrengths& s, double x) {
  return x < g.b_used ? s.fcm * g.t * x * (g.b_used - x) / 2 : 0.0;
}

std::optional<double> moment_capacity(const WallGeometry& g, const WallStrengths& s, double As, double N_kN) {
  double steel_moment = 0;
  auto probe = [&](double x) {
    const SteelForces f = steel_forces(g, s, As, x);
    // The steel moment of the last probe is kept, and moment_capacity adds it to the concrete
    // moment.
    steel_moment = f.M;
    // This is the axial residual in N. A positive value means the internal compression falls
    // short, so x must grow.
    const double r = 1000 * N_kN - (concrete_force(g, s, x) + f.N);
    if (r > kAxialTolerance) return design::Step::Raise;
    if (r < -kAxialTolerance) return design::Step::Lower;
    return design::Step::Accept;
  };
  const design::BisectionResult r =
      design::capped_bisection(0.0, 1.4 * g.b_used, probe, {.min_bracket = kDepthBracket});
  if (r.end == design::BisectionEnd::Capped) return std::nullopt;
  return steel_moment + concrete_moment(g, s, r.x);
}

}  // namespace kov::wall
