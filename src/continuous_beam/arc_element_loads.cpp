/*
 * Turns one family's loads on an arched span into equivalent joint loads for each half.
 * Beam_Arc_QVN spreads self weight and distributed records over the 30 arc segments.
 * Beam_Arc_Jiont_MVN lumps each segment of a half at its middle, and places each concentrated load
 * with arc_point_action, so both become point actions. NPM turns every point action into end
 * forces of the half clamped at springing and crown, from the half's crown flexibility and its
 * stiffness. Half 1 also records its left-springing share in Left_End_MVN, which the later section
 * march needs.
 */
#include "continuous_beam/arc_element_loads.h"

#include <cmath>

namespace kov::continuous_beam {

namespace {

// A distributed record's intensity at chord or arc fraction pos, zero
// outside the range the load covers (a global load's point can lie beyond the
// chord when the arc is higher than half its chord).
double arc_intensity(const Beam_Load& l, float pos) {
  // Code 2 counts only strictly inside the covered range, codes 3 and 4 include its ends, codes 5
  // to 7 are passed on unchecked, and an unknown code adds nothing.
  switch (l.Code) {
    case 2:
      return 0 < pos && pos < 1 ? load_intensity(l, pos) : 0.0;
    case 3:
    case 4:
      return 0 <= pos && pos <= 1 ? load_intensity(l, pos) : 0.0;
    case 5:
    case 6:
    case 7:
      return load_intensity(l, pos);
    default:
      return 0;
  }
}

}  // namespace

SegmentIntensities Beam_Arc_QVN(const ContinuousBeamModel& m, int i, int family) {
  SegmentIntensities q;
  const Span_Data& s = m.span(i);
  const ArcGeometry g = arc_geometry(s, 1.0);
  const auto R = static_cast<float>(g.R);
  const auto beta = static_cast<float>(g.beta);
  const float t = static_cast<float>(g.t);
  // Mid-angle of segment k: k = 1 gives 29 beta / 30, k = 15 gives beta / 30 and k = 16 gives
  // -beta / 30, so theta is negative on half 2.
  auto theta = [&](int k) { return beta - (static_cast<float>(k) - 0.5f) * 2 * beta / 30; };
  if (family == 1) {
    float gamma = 0;
    // Angle of the chord against global x; a chord with |Lx| below 1e-4 m is taken as vertical,
    // pointing by the sign of Ly.
    if (std::fabs(s.Lx) < 1e-4f) {
      gamma = s.Ly < 0 ? -kPi / 2 : kPi / 2;
    } else {
      gamma = std::atan(s.Ly / s.Lx);
    }
    // Weight per metre of arc: b and h are in mm, so b h / 1e6 is the area in m^2.
    const double w = static_cast<double>(s.h) * s.b * m.Unit_Weight / 1e6;
    for (int k = 1; k <= 30; ++k) {
      // phi is the direction of travel at the segment middle against global x: gamma at the crown,
      // gamma + t beta at the left springing. A downward weight w then has -w cos phi along the
      // normal and -w sin phi along the tangent.
      const double phi = gamma + t * theta(k);
      q.Seg_Qn[static_cast<std::size_t>(k)] -= static_cast<float>(w * std::cos(phi));
      q.Seg_Qt[static_cast<std::size_t>(k)] -= static_cast<float>(w * std::sin(phi));
    }
  }
  const SpanLoads* loads = family_loads(m, family, i);
  if (!loads) return q;
  for (int r = 0; r < loads->n && r < kMaxLoadsPerSpan; ++r) {
    const Beam_Load& l = loads->load[static_cast<std::size_t>(r)];
    // Concentrated loads are not spread here; Beam_Arc_Jiont_MVN takes them as point actions.
    if (l.Code == 1) continue;
    const bool local = l.XY != 0 || l.Code == 7;
    for (int k = 1; k <= 30; ++k) {
      const float th = theta(k);
      float pos = 0, cn = -1, ct = 0;
      if (local) {
        pos = (static_cast<float>(k) - 0.5f) / 30;
      } else {
        // The arc point above the segment middle lies R sin theta from the chord middle, which
        // gives 0 at the left springing, 0.5 at the crown and 1 at the right springing. On an arc
        // taller than half its chord, segments with |theta| > pi/2 fall outside 0..1, and there
        // arc_intensity gives 0.
        pos = 0.5f - R * std::sin(th) / g.L;
        // A load per metre of chord is cos theta per metre of arc, which cos theta and t sin theta
        // then split onto the normal and the tangent; at the crown cn = -1 and ct = 0.
        cn = -std::cos(th) * std::cos(th);
        ct = -t * std::sin(th) * std::cos(th);
      }
      const double v = arc_intensity(l, pos);
      const auto ks = static_cast<std::size_t>(k);
      if (l.Code == 7) {
        q.Seg_Qt[ks] = static_cast<float>(q.Seg_Qt[ks] + v);
      } else {
        q.Seg_Qn[ks] = static_cast<float>(q.Seg_Qn[ks] + v * cn);
        q.Seg_Qt[ks] = static_cast<float>(q.Seg_Qt[ks] + v * ct);
      }
    }
  }
  return q;
}

// s mirrors the terms that change sign between the halves, and t those that change with the side
// of the rise.
std::array<double, 6> NPM(const ArcGeometry& g, const Matrix6& ke, double A, float N, float p, float M,
                          int half) {
  const double R = g.R, B = g.beta, Ea = g.EA, EI = g.EI;
  const double s = half == 1 ? 1.0 : -1.0;
  const double t = g.t;
  const double BA = B - A;
  const double sA = std::sin(A), cA = std::cos(A), sB = std::sin(B), cB = std::cos(B);
  const double s2 = std::sin(2 * B - A), c2 = std::cos(2 * B - A);
  const double R2 = R * R, R3 = R2 * R;
  // Crown displacement of the half, fixed at its springing, per unit action
  // at A (rows: x, y, rotation; columns: N, p, M).
  double D[3][3];
  // Check: A = beta puts the action at the springing. BA = 0 and sin(2B - A) = sin A then make
  // every D entry vanish, so the action passes straight into the springing joint.
  D[0][0] = R * ((BA * cA / 2 + (s2 - sA) / 4) / Ea +
                 R2 * (BA * (1 + cA / 2) - sB - std::sin(BA) + 0.75 * sA + s2 / 4) / EI);
  D[1][1] = R * ((BA * cA / 2 - (s2 - sA) / 4) / Ea + R2 * (BA * cA / 2 - (s2 - sA) / 4) / EI);
  D[2][2] = R * BA / EI;
  D[0][1] = s * t *
            (R * ((cA - c2) / 4 - BA * sA / 2) / Ea - R3 * (1 - std::cos(BA) - (cA - c2) / 4 + BA * sA / 2) / EI);
  D[1][0] = s * t *
            (R * ((cA - c2) / 4 + BA * sA / 2) / Ea - R3 * (0.75 * cA - cB + 0.25 * c2 - BA * sA / 2) / EI);
  D[0][2] = t * R2 * (BA - sB + sA) / EI;
  D[2][0] = t * R2 * (BA - std::sin(BA)) / EI;
  D[1][2] = -s * R2 * (cA - cB) / EI;
  D[2][1] = -s * R2 * (1 - std::cos(BA)) / EI;
  const double act[3] = {N, p, M};
  std::array<double, 6> U{};
  // Half 1 has its crown at end j (entries 3..5), and half 2 has it at end i.
  const int crown = half == 1 ? 3 : 0;
  const int springing = half == 1 ? 0 : 3;
  for (int a = 0; a < 3; ++a) {
    double v = 0;
    for (int b = 0; b < 3; ++b) v += D[a][b] * act[b];
    U[static_cast<std::size_t>(crown + a)] = v;
  }
  std::array<double, 6> F{};
  // Statics of the cantilever: the action, turned from its tangent and normal at A into chord
  // axes, reaches the springing. Its moment there adds the tangential force on the lever R(1 -
  // cos(B - A)) and the normal force on R sin(B - A).
  F[static_cast<std::size_t>(springing)] = N * cA - s * t * p * sA;
  F[static_cast<std::size_t>(springing + 1)] = p * cA + s * t * N * sA;
  F[static_cast<std::size_t>(springing + 2)] = M + t * R * N * (1 - std::cos(BA)) - s * R * p * std::sin(BA);
  // Adding ke U at both ends, for the crown displacement U of the free cantilever, turns the
  // cantilever result into that of the half clamped at the crown as well.
  for (std::size_t r = 0; r < 6; ++r) {
    for (std::size_t c = 0; c < 6; ++c) F[r] += ke[r][c] * U[c];
  }
  return F;
}

ArcPointAction arc_point_action(const ArcGeometry& g, const Beam_Load& l, int half) {
  ArcPointAction act;
  const double s = half == 1 ? 1.0 : -1.0;
  if (l.XY != 0) {
    // a is an arc fraction here, so the crown angle is |0.5 - a| of the whole 2 beta: a = 0.25
    // gives beta / 2. The force acts against the normal only.
    act.A = std::fabs(0.5 - static_cast<double>(l.a)) * 2 * g.beta;
    act.p = -l.P1;
  } else {
    const double d = std::fabs(0.5 - static_cast<double>(l.a)) * g.L;
    // atan(d / sqrt(R^2 - d^2)) equals asin(d / R), so the angle taken lies in 0..pi/2, on the
    // crown side.
    act.A = d >= g.R ? static_cast<double>(kPi) / 2 : std::atan(d / std::sqrt(g.R * g.R - d * d));
    act.p = static_cast<float>(-l.P1 * std::cos(act.A));
    // A force perpendicular to the chord has a cos A share on the normal and a sin A share on the
    // tangent; half and rise side set the sign of the tangential share.
    act.N = static_cast<float>(-s * g.t * l.P1 * std::sin(act.A));
  }
  return act;
}

JointLoads Beam_Arc_Jiont_MVN(const ContinuousBeamModel& m, int i, int family, int half, double Ec) {
  JointLoads J;
  const ArcGeometry g = arc_geometry(m.span(i), Ec);
  const SegmentIntensities q = Beam_Arc_QVN(m, i, family);
  const Matrix6 ke = arc_half_stiffness(g, half);
  float out[6] = {0, 0, 0, 0, 0, 0};
  auto add = [&out](const std::array<double, 6>& F) {
    for (std::size_t r = 0; r < 6; ++r) out[r] = static_cast<float>(out[r] + F[r]);
  };
  const double B = g.beta, R = g.R;
  const int first = half == 1 ? 1 : 16;
  for (int k = first; k < first + 15; ++k) {
    // Crown angle of the segment middle, positive on both halves: k = 1 gives 29 beta / 30, k = 16
    // gives beta / 30.
    const double A = half == 1 ? B - B * (k - 0.5) / 15 : B * (k - 0.5) / 15 - B;
    const auto ks = static_cast<std::size_t>(k);
    // Each segment is R beta / 15 long, so intensity times length is its resultant, lumped at the
    // middle with no moment.
    const auto N = static_cast<float>(q.Seg_Qt[ks] * B * R / 15);
    const auto p = static_cast<float>(q.Seg_Qn[ks] * B * R / 15);
    add(NPM(g, ke, A, N, p, 0.0f, half));
  }
  // The distributed share at the left springing is recorded before any concentrated load is added
  // to out.
  if (half == 1) {
    for (std::size_t r = 0; r < 3; ++r) J.Left_End_MVN[r] += out[r];
  }
  if (const SpanLoads* loads = family_loads(m, family, i)) {
    for (int r = 0; r < loads->n && r < kMaxLoadsPerSpan; ++r) {
      const Beam_Load& l = loads->load[static_cast<std::size_t>(r)];
      if (l.Code != 1) continue;
      // A concentrated load with a <= 0.5, the crown included, belongs to half 1, and any other to
      // half 2.
      if ((half == 1) != (l.a <= 0.5f)) continue;
      const ArcPointAction act = arc_point_action(g, l, half);
      const std::array<double, 6> F = NPM(g, ke, act.A, act.N, act.p, l.P2, half);
      add(F);
      // A load at a = 0 stays out of Left_End_MVN because Element_Arc_MVN's march skips it, so its
      // share must remain in the end forces.
      if (half == 1 && l.a > 0) {
        for (std::size_t c = 0; c < 3; ++c) J.Left_End_MVN[c] = static_cast<float>(J.Left_End_MVN[c] + F[c]);
      }
    }
  }
  J.NL = out[0];
  J.VL = out[1];
  J.ML = out[2];
  J.NR = out[3];
  J.VR = out[4];
  J.MR = out[5];
  return J;
}

}  // namespace kov::continuous_beam
