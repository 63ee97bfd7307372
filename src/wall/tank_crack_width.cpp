/*
 * Sizes the bars for one tank-wall moment by bisecting on the area whose crack width meets the
 * limit. It runs the search once with the starting diameter, then again after choosing a diameter
 * from that first area. If the resulting stress exceeds fy, it falls back to a strength-based
 * area.
 */
#include "wall/tank_crack_width.h"

#include <algorithm>
#include <cmath>

#include "design/capped_bisection.h"
#include "design/concrete_strength.h"
#include "design/crack_width.h"

namespace kov::wall {

namespace {

struct Pass {
  double As = 0;
  double sigma_s = 0;
};

// The 10 mm floor keeps h0 positive for thin walls. For example, t = 200, c = 20 and d = 12 give
// h0 = 174.
double effective_depth(double t, double c, int d) { return std::max(t - c - d / 2.0, 10.0); }

// One bisection pass for the crack-width limit.
Pass crack_pass(double M, const TankSection& s, double c, double ftk, double nu, int d, double h0) {
  auto stress = [&](double As) { return 1e6 * M / (0.87 * h0 * As); };
  auto probe = [&](double As) {
    design::CrackWidthTerms w;
    w.sigma_s = stress(As);
    w.rho_te = design::effective_tension_ratio(As, 500.0 * s.t);
    w.ftk = ftk;
    w.Es = kTankSteelModulus;
    w.c = c;
    w.d = d;
    w.nu = nu;
    const double width = design::max_crack_width(w);
    if (width > s.wlim + 0.005) return design::Step::Raise;
    if (width < s.wlim - 0.005) return design::Step::Lower;
    return design::Step::Accept;
  };
  // The upper bound is ten times the area at full fy with lever arm h0. For example, M = 18, fy =
  // 210 and h0 = 174 give about 4926 mm^2.
  const double upper = 10.0 * 1e6 * M / (double{s.fy} * h0);
  const design::BisectionResult r = design::capped_bisection(1.0, upper, probe);
  return {r.x, stress(r.x)};
}

// The 12 mm step applies only to fy below 215. For example, As = 1300 gives 16, and As = 900 with
// fy 310 keeps the start.
int diameter_for(double As, float fy, int start) {
  if (As > 3000) return 25;
  if (As > 2500) return 22;
  if (As > 2000) return 20;
  if (As > 1500) return 18;
  if (As > 1200) return 16;
  if (As > 1000) return 14;
  if (As > 800 && fy < 215) return 12;
  return start;
}

}  // namespace

double tank_design_cover(float c) { return c < kTankMinCover ? kTankMinCover : double{c}; }

double tank_bond_factor(float fy) { return fy > 300 ? 0.7 : 1.0; }

TankBar shuichi_W(double M, const TankSection& s) {
  const double m = std::fabs(M);
  const double c = tank_design_cover(s.c);
  const double nu = tank_bond_factor(s.fy);
  const double ftk = Concrete_Strength(s.grade).ftk;
  TankBar bar;
  bar.d = s.fy < 211 ? 10 : 12;
  double h0 = effective_depth(s.t, c, bar.d);
  // Below 0.01 kN*m, As and sigma_s stay 0, so the strength cap below cannot trigger.
  if (m >= 0.01) {
    const Pass first = crack_pass(m, s, c, ftk, nu, bar.d, h0);
    bar.d = diameter_for(first.As, s.fy, bar.d);
    h0 = effective_depth(s.t, c, bar.d);
    const Pass second = crack_pass(m, s, c, ftk, nu, bar.d, h0);
    bar.As = second.As;
    bar.sigma_s = second.sigma_s;
  }
  // The strength cap uses the h0 of the second diameter.
  if (bar.sigma_s > s.fy) {
    bar.As = 1e6 * m / (0.87 * h0 * s.fy);
    bar.sigma_s = s.fy;
  }
  return bar;
}

}  // namespace kov::wall
