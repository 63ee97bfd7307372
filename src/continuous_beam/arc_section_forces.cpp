/*
 * Marches the section forces of an arched span from its left springing to its right one, one step
 * of beta / 15 at a time. It starts from the left end forces turned onto the springing tangent.
 * Each step rotates N and V through the step angle and adds the moments of the previous forces and
 * of the segment's distributed intensities from Beam_Arc_QVN. It then applies, once each, any
 * concentrated load that lies in the segment.
 */
#include "continuous_beam/arc_section_forces.h"

#include <algorithm>
#include <cmath>

#include "continuous_beam/arc_element_loads.h"

namespace kov::continuous_beam {

namespace {

// Angle along the arc from the left springing to a concentrated load, and
// its normal and tangential direction factors there.  False for a global
// load that lies at or beyond the ends of the arc (d >= R).
bool point_on_arc(const ArcGeometry& g, const Beam_Load& l, double& thetaL, double& cn, double& ct) {
  // a is an arc fraction here, so the load lies 2 beta a from the left springing and acts against
  // the normal.
  if (l.XY != 0) {
    thetaL = 2 * g.beta * l.a;
    cn = -1;
    ct = 0;
    return true;
  }
  const double d = std::fabs(0.5 - static_cast<double>(l.a)) * g.L;
  if (!(d < g.R)) return false;
  const double th = std::atan(d / std::sqrt(g.R * g.R - d * d));
  cn = -std::cos(th);
  // Left of the crown the load lies th short of the crown angle beta, right of it th past it; the
  // tangential factor changes sign with the side.
  if (l.a <= 0.5f) {
    thetaL = g.beta - th;
    ct = g.t * std::sin(th);
  } else {
    thetaL = g.beta + th;
    ct = -g.t * std::sin(th);
  }
  return true;
}

}  // namespace

SectionForces Element_Arc_MVN(const ContinuousBeamModel& m, int i, int family, bool with_loads, float NL,
                              float VL, float ML) {
  SectionForces out;
  const ArcGeometry g = arc_geometry(m.span(i), 1.0);
  const double R = g.R, t = g.t;
  const double delta = -t * g.beta / 15;  // signed step
  const double ad = std::fabs(delta);
  // sigma equals -t, so the turn of the axes per step runs opposite to the side of the rise.
  const double sigma = delta < 0 ? -1.0 : 1.0;
  const double l0 = t * g.beta;  // tangent at the left springing against the chord
  SegmentIntensities q;
  const SpanLoads* loads = nullptr;
  if (with_loads) {
    q = Beam_Arc_QVN(m, i, family);
    loads = family_loads(m, family, i);
  }
  const int count = loads ? std::min<int>(loads->n, kMaxLoadsPerSpan) : 0;
  std::array<bool, kMaxLoadsPerSpan> applied{};

  // Turns the chord-axis end forces through l0 onto the tangent at the left springing, where the
  // arc meets its chord at the angle beta.
  float N = static_cast<float>(NL * std::cos(l0) - VL * std::sin(l0));
  float V = static_cast<float>(VL * std::cos(l0) + NL * std::sin(l0));
  float M = ML;
  const double cd = std::cos(delta), sd = std::sin(delta);
  for (int s = 1; s <= kSections; ++s) {
    if (s >= 2) {
      const auto k = static_cast<std::size_t>(s - 1);
      const double qn = q.Seg_Qn[k], qt = q.Seg_Qt[k];
      const double n0 = N, v0 = V, m0 = M;
      // The previous forces act over the step's offsets R(1 - cos) and R sin, while the segment
      // resultant ad R q acts from its middle.
      M = static_cast<float>(m0 + sigma * n0 * R * (1 - cd) + v0 * R * std::sin(ad) +
                             ad * R * R * qn * std::sin(ad / 2) + delta * R * R * qt * (1 - cd));
      N = static_cast<float>(n0 * cd - v0 * sd - ad * R * qt * std::cos(delta / 2) -
                             ad * R * qn * std::sin(delta / 2));
      V = static_cast<float>(v0 * cd + n0 * sd - ad * R * qt * std::sin(delta / 2) +
                             ad * R * qn * std::cos(delta / 2));
      for (int r = 0; r < count; ++r) {
        const Beam_Load& l = loads->load[static_cast<std::size_t>(r)];
        if (l.Code != 1 || !(l.a > 0) || applied[static_cast<std::size_t>(r)]) continue;
        double thetaL = 0, cn = 0, ct = 0;
        if (!point_on_arc(g, l, thetaL, cn, ct)) continue;
        // The interval is half-open, so a load exactly on section s is taken at section s + 1 and
        // section s shows the forces just before it. For example thetaL = ad is applied at s = 3
        // with phi = ad.
        if (!((s - 2) * ad <= thetaL && thetaL < (s - 1) * ad)) continue;
        const double phi = (s - 1) * ad - thetaL;
        const double P = l.P1;
        const double v1 = V, n1 = N;
        V = static_cast<float>(v1 + P * cn * std::cos(phi) + sigma * P * ct * std::sin(phi));
        N = static_cast<float>(n1 - sigma * P * cn * std::sin(phi) + P * ct * std::cos(phi));
        M = static_cast<float>(M + sigma * R * P * ct * (1 - std::cos(phi)) + R * P * cn * std::sin(phi) + l.P2);
        // Marks the load so that later sections, which test against the same interval, cannot add
        // it again.
        applied[static_cast<std::size_t>(r)] = true;
      }
    }
    const auto k = static_cast<std::size_t>(s - 1);
    out.N[k] = N;
    out.V[k] = V;
    out.M[k] = M;
  }
  return out;
}

}  // namespace kov::continuous_beam
