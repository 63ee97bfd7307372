/*
 * Works out, for one load family on one straight span, the load intensities at the 33 sample
 * points and the equivalent joint loads of the span clamped at the ends of its flexible part.
 * Beam_Liner_QVN samples the self weight and the distributed records through load_direction and
 * load_intensity. Beam_Liner_Jiont_MVN takes those samples plus the concentrated records and sums
 * the fixed-end forces over the flexible length Lc. Loads on a rigid zone pass straight to its
 * joint. Left_End_MVN collects only what Element_Liner_MVN adds again during its own walk, so both
 * must keep the same segment lengths and face tests.
 */
#include "continuous_beam/straight_element_loads.h"

#include <cmath>

namespace kov::continuous_beam {

// Family numbers 1, 2 and 3 pick the Dead, Live and Ren records; any other number gives null,
// which callers read as no records.
const SpanLoads* family_loads(const ContinuousBeamModel& m, int family, int i) {
  switch (family) {
    case 1: return &m.loads(LoadFamily::Dead, i);
    case 2: return &m.loads(LoadFamily::Live, i);
    case 3: return &m.loads(LoadFamily::Ren, i);
    default: return nullptr;
  }
}

std::array<float, kSamplePoints> sample_positions(const StraightGeometry& g) {
  std::array<float, kSamplePoints> x{};
  x[0] = 0;
  x[1] = g.c1 / g.L;
  // Points 2..30 start at the left face and take 28 equal steps, so point 30 lands on face2.
  // Example: L = 6, face1 = 0.2, step = 0.2 gives x[2] = 0.0333 and x[30] = 5.8/6.
  for (int k = 2; k <= 30; ++k) {
    x[static_cast<std::size_t>(k)] = (static_cast<float>(k - 2) * g.step + g.face1) / g.L;
  }
  x[31] = (g.L - g.c2) / g.L;
  x[32] = 1;
  return x;
}

void load_direction(const Span_Data& s, const Beam_Load& load, double& fp, double& fa) {
  const double alpha = member_angle(s, 1e-4f);
  // A span counts as inclined only when the record is global (XY 0) and both of its projections
  // reach 0.2 m; otherwise the load acts along -y at its full value.
  const bool inclined = load.XY == 0 && std::fabs(s.Lx) >= 0.2f && std::fabs(s.Ly) >= 0.2f;
  if (load.Code == 7) {
    fp = 0;
    fa = 1;
  } else if (load.Code == 1) {
    // A concentrated vertical load P resolves onto the member axes as -P cos(alpha) across it and
    // -P sin(alpha) along it.
    fp = inclined ? -std::cos(alpha) : -1.0;
    fa = inclined ? -std::sin(alpha) : 0.0;
  } else {
    // A distributed load given per metre of horizontal projection takes one more cos factor to
    // become a load per metre of member.
    fp = inclined ? -std::cos(alpha) * std::cos(alpha) : -1.0;
    fa = inclined ? -std::cos(alpha) * std::sin(alpha) : 0.0;
  }
}

double load_intensity(const Beam_Load& l, float x) {
  const float a = l.a;
  switch (l.Code) {
    case 2:
      return l.P1;
    case 3: {
      // A ramp length near zero would divide by zero below, so the record then acts as a uniform
      // P1. Example: a = 0.25, P1 = 10, x = 0.1 gives 4.
      if (std::fabs(a) < 1e-5f) return l.P1;
      const float right = 1 - a;
      if (x <= a) return static_cast<double>(l.P1) * x / a;
      if (x <= right) return l.P1;
      return static_cast<double>(l.P1) * (1 - x) / a;
    }
    case 4:
      return x <= 0.5f ? 2.0 * l.P1 * x : 2.0 * l.P1 * (1 - x);
    case 5: {
      // The clamp keeps 0.5 - a5 positive, so the rise from a5 to the peak P1 at midspan never
      // divides by zero.
      const float a5 = a > 0.4999f ? 0.4999f : a;
      const float right = 1 - a5;
      if (a5 < x && x <= 0.5f) return static_cast<double>(l.P1) * (x - a5) / (0.5f - a5);
      if (0.5f < x && x < right) return static_cast<double>(l.P1) * (1 - x - a5) / (0.5f - a5);
      return 0;
    }
    case 6:
    case 7: {
      // Codes 6 and 7 vary linearly from P1 at a to P2 at a + b and are zero outside that range; a
      // length b near zero gives no load.
      const float end = a + l.b;
      if (a <= x && x <= end && std::fabs(l.b) > 1e-5f) {
        return l.P1 + static_cast<double>(x - a) * (static_cast<double>(l.P2) - l.P1) / l.b;
      }
      return 0;
    }
    default:
      return 0;
  }
}

SegmentIntensities Beam_Liner_QVN(const ContinuousBeamModel& m, int i, int family) {
  SegmentIntensities q;
  const Span_Data& s = m.span(i);
  const StraightGeometry g = straight_geometry(m, i);
  const auto x = sample_positions(g);
  if (family == 1) {
    const double alpha = member_angle(s, 1e-4f);
    // b and h are in mm, so b h / 1e6 is the area in m^2. Example: 300 x 600 with unit weight 25
    // gives 4.5 kN/m, applied per metre of member at every sample point.
    const double w = static_cast<double>(s.b) * s.h * m.Unit_Weight / 1e6;  // kN/m
    for (int k = 0; k < kSamplePoints; ++k) {
      q.Seg_Qn[static_cast<std::size_t>(k)] -= static_cast<float>(w * std::cos(alpha));
      q.Seg_Qt[static_cast<std::size_t>(k)] -= static_cast<float>(w * std::sin(alpha));
    }
  }
  const SpanLoads* loads = family_loads(m, family, i);
  if (!loads) return q;
  for (int r = 0; r < loads->n && r < kMaxLoadsPerSpan; ++r) {
    const Beam_Load& l = loads->load[static_cast<std::size_t>(r)];
    // Concentrated records are taken by Beam_Liner_Jiont_MVN and by the section walk, not sampled
    // here.
    if (l.Code == 1) continue;
    double fp = 0, fa = 0;
    load_direction(s, l, fp, fa);
    for (int k = 0; k < kSamplePoints; ++k) {
      const auto ks = static_cast<std::size_t>(k);
      const double v = load_intensity(l, x[ks]);
      q.Seg_Qn[ks] += static_cast<float>(v * fp);
      q.Seg_Qt[ks] += static_cast<float>(v * fa);
    }
  }
  return q;
}

JointLoads Beam_Liner_Jiont_MVN(const ContinuousBeamModel& m, int i, int family) {
  JointLoads J;
  const Span_Data& s = m.span(i);
  const StraightGeometry g = straight_geometry(m, i);
  const double Lc = g.Lc;
  const double Lc2 = Lc * Lc;
  const double Lc3 = Lc2 * Lc;
  double NL = 0, VL = 0, ML = 0, NR = 0, VR = 0, MR = 0;
  double left[3] = {0, 0, 0};

  // Concentrated loads and couples.
  if (const SpanLoads* loads = family_loads(m, family, i)) {
    const float right_zone = g.L - g.c2;
    for (int r = 0; r < loads->n && r < kMaxLoadsPerSpan; ++r) {
      const Beam_Load& l = loads->load[static_cast<std::size_t>(r)];
      if (l.Code != 1) continue;
      double fp = 0, fa = 0;
      load_direction(s, l, fp, fa);
      const double Pp = l.P1 * fp;
      const double Pa = l.P1 * fa;
      const double C = l.P2;
      const float x = l.a * g.L;
      // x is measured from joint i; a position at or before c1 lies in the left rigid zone.
      if (x <= g.c1) {  // in the left rigid zone: straight to joint i
        VL += Pp;
        ML += C;
        NL += Pa;
      } else if (x > right_zone) {
        VR += Pp;
        MR += C;
        NR += Pa;
      } else {
        const double a = static_cast<double>(x) - g.c1;
        const double b = Lc - a;
        const double nl = Pa * b / Lc;
        // These are the fixed-end forces over Lc, with a measured from the end of the zone.
        // Example: Lc = 6, a = 2, b = 4, Pp = -10 gives vl = -7.407, a right share of -2.593 (sum
        // -10) and ml = 8.889.
        const double vl = Pp * b * b * (Lc + 2 * a) / Lc3 + 6 * C * a * b / Lc3;
        const double ml = -Pp * a * b * b / Lc2 - C * b * (2 * a - b) / Lc2;
        NL += nl;
        NR += Pa * a / Lc;
        VL += vl;
        VR += Pp * a * a * (Lc + 2 * b) / Lc3 - 6 * C * a * b / Lc3;
        ML += ml;
        MR += Pp * a * a * b / Lc2 - C * a * (2 * b - a) / Lc2;
        // Only loads strictly between the faces go into left; this is the same test the section
        // walk uses before it adds the load itself. Loads between a zone end and its face stay
        // only in the joint loads.
        if (g.face1 < x && x < g.face2) {
          left[0] += nl;
          left[1] += vl;
          left[2] += ml;
        }
      }
    }
  }

  const SegmentIntensities q = Beam_Liner_QVN(m, i, family);
  const auto& Qn = q.Seg_Qn;
  const auto& Qt = q.Seg_Qt;
  // Distributed load on the rigid zones goes to the joints without moment.
  VL += (static_cast<double>(Qn[0]) + Qn[1]) * g.c1 / 2;
  NL += (static_cast<double>(Qt[0]) + Qt[1]) * g.c1 / 2;
  VR += (static_cast<double>(Qn[31]) + Qn[32]) * g.c2 / 2;
  NR += (static_cast<double>(Qt[31]) + Qt[32]) * g.c2 / 2;

  // Flexible part: 30 segments, each linear between its end values, split
  // into a uniform part and a triangle rising to the end value.
  for (int k = 1; k <= 30; ++k) {
    // Segment k runs from sample point k to k + 1. Segment 1 is the stub d1 up to the left face,
    // segment 30 is the stub d2 past the right face, and the rest are one step long. p is the
    // segment's start, measured from the end of the left rigid zone.
    const double s_len = k == 1 ? g.d1 : k == 30 ? g.d2 : g.step;
    const double p = k == 1 ? 0.0 : static_cast<double>(k - 2) * g.step + g.d1;
    const auto k0 = static_cast<std::size_t>(k);
    const double q1 = Qn[k0], t1 = Qt[k0];
    const double dq = static_cast<double>(Qn[k0 + 1]) - Qn[k0];
    const double dt = static_cast<double>(Qt[k0 + 1]) - Qt[k0];
    const double s2 = s_len * s_len, s3 = s2 * s_len;
    {
      const double a = p + s_len / 2, b = Lc - a;
      const double nl = t1 * s_len * b / Lc;
      // F is the left fixed-end shear of the uniform block q1 spread over s_len and centred at a.
      // As s_len goes to 0 it reduces to the point-load form q1 s_len b^2 (Lc + 2a) / Lc^3; the
      // right share is the rest of the resultant.
      const double F = q1 * s_len * (12 * b * b * Lc - 8 * b * b * b + Lc * s2 - 2 * b * s2) / (4 * Lc3);
      const double ml = -q1 * s_len * (12 * a * b * b - 3 * b * s2 + s2 * Lc) / (12 * Lc2);
      NL += nl;
      NR += t1 * s_len * a / Lc;
      VL += F;
      VR += q1 * s_len - F;
      ML += ml;
      MR += q1 * s_len * (12 * a * a * b + 3 * b * s2 - 2 * s2 * Lc) / (12 * Lc2);
      left[0] += nl;
      left[1] += F;
      left[2] += ml;
    }
    {
      // The triangle from 0 to dq has the resultant dq s_len / 2 at two thirds of the segment; its
      // formulas carry the extra s_len^3 terms of that shape.
      const double a = p + 2 * s_len / 3, b = Lc - a;
      const double nl = dt * s_len * b / (2 * Lc);
      const double F =
          dq * s_len * (18 * b * b * Lc - 12 * b * b * b + Lc * s2 - 2 * b * s2 - 4 * s3 / 45) / (12 * Lc3);
      const double ml =
          -dq * s_len * (18 * a * b * b - 3 * b * s2 + s2 * Lc - 2 * s3 / 15) / (36 * Lc2);
      NL += nl;
      NR += dt * s_len * a / (2 * Lc);
      VL += F;
      VR += dq * s_len / 2 - F;
      ML += ml;
      MR += dq * s_len * (18 * a * a * b + 3 * b * s2 - 2 * s2 * Lc + 2 * s3 / 15) / (36 * Lc2);
      left[0] += nl;
      left[1] += F;
      left[2] += ml;
    }
  }
  J.NL = static_cast<float>(NL);
  J.VL = static_cast<float>(VL);
  J.ML = static_cast<float>(ML);
  J.NR = static_cast<float>(NR);
  J.VR = static_cast<float>(VR);
  J.MR = static_cast<float>(MR);
  for (int t = 0; t < 3; ++t) J.Left_End_MVN[static_cast<std::size_t>(t)] = static_cast<float>(left[t]);
  return J;
}

}  // namespace kov::continuous_beam
