/*
 * Draws the content of one result figure span by span, and supplies the texts that figure's labels
 * use. draw_result_figure carries each span's end joint forward. Each span goes to the envelope or
 * reinforcement drawer, both of which draw the axis first. Envelope spans pick the kind's two
 * curves, scale them, place them as ordinates on straight stations or radial arc stations, then
 * draw the six labels through pen.labels under a key built from their inputs. results_drawable
 * must hold first, since the scale divides by the maxima.
 */
#include "continuous_beam/beam_result_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "continuous_beam/beam_diagram_geometry.h"
#include "continuous_beam/beam_diagram_sheet.h"
#include "platform/number_format.h"

namespace kov::continuous_beam {

namespace {

constexpr int kColour1 = 1;  // chords
constexpr int kColour2 = 2;  // axes and arcs
constexpr int kColour4 = 4;  // envelope and ordinate lines
// 31 sections give 30 intervals, indexed 0..30.
constexpr int kStations = 31;

using Sections = std::array<float, kStations>;

// A span is drawn straight below this rise (m), and arched from it on.
constexpr float kStraightRise = 0.000001f;

bool straight(const Span_Data& s) { return std::fabs(s.Arc_f) < kStraightRise; }

// Spans are numbered from 1, so span i reads element i-1.
const Sections& at(const SpanSections& a, int i) { return a[static_cast<std::size_t>(i - 1)]; }

// Non-finite values write nothing rather than "nan" or "inf".
std::string value_text(float v) {
  return std::isfinite(v) ? Format(static_cast<double>(v), "##0.0") : std::string();
}

// Text of a value written only above 0.5 in magnitude.
std::string bounded_text(float v) { return std::fabs(v) > 0.5f ? value_text(v) : std::string(); }

// Axial and Reinforcement both fall to Max_N.
float largest(ResultKind kind, const BeamResults& r) {
  switch (kind) {
    case ResultKind::Moment: return r.Max_M;
    case ResultKind::Shear: return r.Max_V;
    default: return r.Max_N;
  }
}

// The rise (m) above which an arch limits the scale of each kind.
float arch_limit_rise(ResultKind kind) {
  switch (kind) {
    case ResultKind::Moment: return 0.00001f;
    case ResultKind::Shear: return 0.0001f;
    default: return 0.000001f;
  }
}

// With Fig_Scale 1 and Max 150, scale is 20 mm per unit; on an arch with R = 2000 the limit 4000 /
// 450, about 8.9, wins, so the largest ordinate is 1333, two thirds of R.
float scale_on_span(ResultKind kind, const ContinuousBeamModel& m, const BeamResults& r,
                    const Span_Data& s, float R) {
  const float max = largest(kind, r);
  float scale = 3000.0f * m.Fig_Scale / max;
  if (std::fabs(s.Arc_f) > arch_limit_rise(kind)) scale = std::min(scale, 2.0f * R / (3.0f * max));
  return scale;
}

// Curves 1 and 2 of a kind, as drawn before the scale: moments reversed.
void curves(ResultKind kind, const EnvelopeGroup& e, int i, Sections& c1, Sections& c2) {
  switch (kind) {
    case ResultKind::Moment:
      for (int k = 0; k < kStations; ++k) {
        const auto n = static_cast<std::size_t>(k);
        c1[n] = -at(e.Mmin, i)[n];
        c2[n] = -at(e.Mmax, i)[n];
      }
      break;
    case ResultKind::Shear:
      c1 = at(e.Vmax, i);
      c2 = at(e.Vmin, i);
      break;
    default:
      c1 = at(e.Nmax, i);
      c2 = at(e.Nmin, i);
      break;
  }
}

// Stations of a straight span: the joints, and the support faces with 28
// equal steps between them.
std::array<SheetPoint, kStations> straight_stations(SheetPoint P1, SheetPoint P2, float wL, float wR) {
  std::array<SheetPoint, kStations> B;
  const float dx = P2.x - P1.x;
  const float dy = P2.y - P1.y;
  const float L = std::hypot(dx, dy);
  B[0] = P1;
  B[1] = {P1.x + dx * wL / L, P1.y + dy * wL / L};
  const float f = (L - wL - wR) / L / 28.0f;
  for (int k = 2; k < kStations - 1; ++k) {
    const float steps = static_cast<float>(k - 1);
    B[static_cast<std::size_t>(k)] = {B[1].x + steps * f * dx, B[1].y + steps * f * dy};
  }
  B[kStations - 1] = P2;
  return B;
}

// An arched span gets only a thin chord here; its thick arc is drawn by the caller.
void draw_axis(SheetPen& pen, const Span_Data& s, SheetPoint P1, SheetPoint P2) {
  if (straight(s)) {
    pen.width(3);
    pen.line(kColour2, P1, P2);
  } else {
    pen.width(1);
    pen.line(kColour1, P1, P2);
  }
}

// Everything the values of span i in an envelope figure are made from: the
// span's geometry and ends, and the section moments (moment figure) or the
// two curves (shear and axial-force figures) of the group.
LabelKey envelope_values_key(const SheetPen& pen, const ContinuousBeamModel& m, const BeamResults& r,
                             DesignGroup g, ResultKind kind, int i, SheetPoint P1, SheetPoint P2) {
  const Span_Data& s = m.span(i);
  LabelKey key = pen.label_key(LabelGroup::EnvelopeValues);
  // Kind and group go into the key, since the same span shows different values in each figure.
  key.add(static_cast<int>(kind)).add(static_cast<int>(g));
  key.add(s.Lx).add(s.Ly).add(s.Arc_f).add(P1.x).add(P1.y).add(P2.x).add(P2.y);
  if (kind == ResultKind::Moment) {
    key.add_all(r.section(g, i).M);
  } else {
    const EnvelopeGroup& e = r.envelope(g);
    key.add_all(at(kind == ResultKind::Shear ? e.Vmax : e.Nmax, i));
    key.add_all(at(kind == ResultKind::Shear ? e.Vmin : e.Nmin, i));
  }
  return key;
}

// The six values of span i, along the span or along the arc's tangent at the
// springings.
void draw_envelope_values(SheetPen& pen, const ContinuousBeamModel& m, const BeamResults& r, DesignGroup g,
                          ResultKind kind, int i, SheetPoint P1, SheetPoint P2) {
  const Span_Data& s = m.span(i);
  const float a = span_direction(s);
  const bool arched = !straight(s);
  SheetArc arc;
  if (arched) arc = sheet_arc(P1, P2, 1000.0f * s.Arc_f, a);
  const std::array<std::string, 6> L = envelope_labels(kind, g, m, r, i);
  float thetaL = a, thetaR = a;
  SheetPoint Q{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
  if (arched) {
    // t0 is the radial angle at the start; a quarter turn, signed by the rise, gives the tangent
    // so end labels follow the arc.
    const float turn = s.Arc_f > kStraightRise ? -kPi / 2 : kPi / 2;
    thetaL = arc.t0 + turn;
    thetaR = arc.t0 + arc.sweep + turn;
    Q = arc.at(0.5f);
  }
  // The lower label sits one text height plus 200 below the axis, mirroring the 200 above.
  const float below = -(m.Text_Height + 200.0f);
  if (!L[0].empty()) pen.label_starting(P1, thetaL, 200, L[0]);
  if (!L[1].empty()) pen.label_starting(P1, thetaL, below, L[1]);
  if (!L[2].empty()) pen.label_centred(Q, a, 200, L[2]);
  if (!L[3].empty()) pen.label_centred(Q, a, below, L[3]);
  if (!L[4].empty()) pen.label_ending(P2, thetaR, 200, L[4]);
  if (!L[5].empty()) pen.label_ending(P2, thetaR, below, L[5]);
}

void draw_envelope_span(SheetPen& pen, const ContinuousBeamModel& m, const BeamResults& r, DesignGroup g,
                        ResultKind kind, int i, SheetPoint P1, SheetPoint P2) {
  const Span_Data& s = m.span(i);
  const float a = span_direction(s);
  const bool arched = !straight(s);
  SheetArc arc;
  if (arched) arc = sheet_arc(P1, P2, 1000.0f * s.Arc_f, a);
  draw_axis(pen, s, P1, P2);

  Sections c1{}, c2{};
  curves(kind, r.envelope(g), i, c1, c2);
  // R is read only when the rise passes the kind's arch limit; every limit is at least
  // kStraightRise, so only arched spans, where arc was set, supply it.
  const float scale = scale_on_span(kind, m, r, s, arc.R);
  // A negative rise flips the ordinates so the shapes stay on the same side of the beam.
  const float sign = s.Arc_f < -kStraightRise ? -1.0f : 1.0f;
  for (int k = 0; k < kStations; ++k) {
    c1[static_cast<std::size_t>(k)] *= scale * sign;
    c2[static_cast<std::size_t>(k)] *= scale * sign;
  }

  // Base points and the two curves' points at every section.
  std::array<SheetPoint, kStations> B;
  std::array<SheetPoint, kStations> E1, E2;
  if (arched) {
    for (int k = 0; k < kStations; ++k) {
      const auto n = static_cast<std::size_t>(k);
      // k / 30 spreads the 31 stations over the whole sweep, the first at t0 and the last at t0 +
      // sweep.
      const float t = arc.t0 + static_cast<float>(k) / 30.0f * arc.sweep;
      const float c = std::cos(t);
      const float sn = std::sin(t);
      B[n] = {arc.C.x + arc.R * c, arc.C.y + arc.R * sn};
      E1[n] = {arc.C.x + (arc.R + c1[n]) * c, arc.C.y + (arc.R + c1[n]) * sn};
      E2[n] = {arc.C.x + (arc.R + c2[n]) * c, arc.C.y + (arc.R + c2[n]) * sn};
    }
  } else {
    // The support faces lie half of each joint's support width inside the span.
    B = straight_stations(P1, P2, m.joint(i).Support_Width / 2, m.joint(i + 1).Support_Width / 2);
    const SheetPoint n = left_normal(a);
    for (int k = 0; k < kStations; ++k) {
      const auto j = static_cast<std::size_t>(k);
      E1[j] = {B[j].x + c1[j] * n.x, B[j].y + c1[j] * n.y};
      E2[j] = {B[j].x + c2[j] * n.x, B[j].y + c2[j] * n.y};
    }
  }

  // Each of the 30 intervals draws the ordinate at its start and one curve segment; the last
  // interval also draws the closing ordinate at section 31.
  for (std::size_t k = 0; k + 1 < kStations; ++k) {
    pen.width(1);
    for (const auto* E : {&E1, &E2}) {
      pen.line(kColour4, B[k], (*E)[k]);
      pen.line(kColour4, (*E)[k], (*E)[k + 1]);
      if (k + 2 == kStations) pen.line(kColour4, B[k + 1], (*E)[k + 1]);
    }
    if (arched) {
      pen.width(3);
      pen.line(kColour2, B[k], B[k + 1]);
    }
  }

  pen.labels(envelope_values_key(pen, m, r, g, kind, i, P1, P2),
             [&](SheetPen& p) { draw_envelope_values(p, m, r, g, kind, i, P1, P2); });
}

void draw_reinforcement_span(SheetPen& pen, const ContinuousBeamModel& m, const BeamResults& r,
                             DesignGroup g, int i, SheetPoint P1, SheetPoint P2) {
  const Span_Data& s = m.span(i);
  const float a = span_direction(s);
  draw_axis(pen, s, P1, P2);
  SheetPoint Q{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
  if (std::fabs(s.Arc_f) > kStraightRise) {
    const SheetArc arc = sheet_arc(P1, P2, 1000.0f * s.Arc_f, a);
    pen.width(3);
    for (int k = 1; k <= 15; ++k) {
      pen.line(kColour2, arc.at(static_cast<float>(k - 1) / 15.0f), arc.at(static_cast<float>(k) / 15.0f));
    }
    Q = arc.at(0.5f);
  }
  // Everything the three lines are made from: the span's direction, the
  // anchor and the group's texts.
  const Beam_Section_Result& texts = r.section(g, i);
  LabelKey key = pen.label_key(LabelGroup::ReinforcementLines);
  key.add(a).add(Q.x).add(Q.y).add_all(texts.As).add_all(texts.Asv);
  pen.labels(key, [&](SheetPen& p) {
    const std::array<std::string, 3> lines = reinforcement_lines(texts);
    p.label_centred(Q, a, 200, lines[0]);
    p.label_centred(Q, a, -(m.Text_Height + 200.0f), lines[1]);
    p.label_centred(Q, a, -(2.0f * m.Text_Height + 200.0f), lines[2]);
  });
}

}  // namespace

bool results_drawable(const BeamResults& r) {
  for (const float v : {r.Max_M, r.Max_V, r.Max_N}) {
    // The negated test also rejects NaN maxima.
    if (!(v > 0) || !std::isfinite(v)) return false;
  }
  return true;
}

float ordinate_scale(ResultKind kind, const ContinuousBeamModel& m, const BeamResults& r, int i) {
  const Span_Data& s = m.span(i);
  float R = 0;
  if (!straight(s)) {
    // Only R is needed, and it depends only on the chord and rise, so the arc is built from the
    // origin.
    R = sheet_arc({0, 0}, {1000.0f * s.Lx, 1000.0f * s.Ly}, 1000.0f * s.Arc_f, span_direction(s)).R;
  }
  return scale_on_span(kind, m, r, s, R);
}

std::array<std::string, 6> envelope_labels(ResultKind kind, DesignGroup g, const ContinuousBeamModel& m,
                                           const BeamResults& r, int i) {
  std::array<std::string, 6> L;
  if (kind == ResultKind::Moment) {
    const Beam_Section_Result& sec = r.section(g, i);
    // Moment labels show magnitudes of the section moments, index p going to label p.
    for (std::size_t p = 0; p < 6; ++p) L[p] = bounded_text(std::fabs(sec.M[p]));
    return L;
  }
  // Reinforcement has no envelope labels, so all six stay empty.
  if (kind != ResultKind::Shear && kind != ResultKind::Axial) return L;
  const EnvelopeGroup& env = r.envelope(g);
  const Sections& hi = at(kind == ResultKind::Shear ? env.Vmax : env.Nmax, i);
  const Sections& lo = at(kind == ResultKind::Shear ? env.Vmin : env.Nmin, i);
  // End sections: the joints on an arch, the support faces on a straight span.
  const std::size_t e = std::fabs(m.span(i).Arc_f) > 0.00001f ? 0 : 1;
  L[0] = bounded_text(hi[e]);
  L[1] = bounded_text(lo[e]);
  L[4] = bounded_text(hi[30 - e]);
  L[5] = bounded_text(lo[30 - e]);
  // The crack group writes no mid-span values.
  if (g == DesignGroup::Crack) return L;
  // Inside the span (sections 3 .. 29): the largest magnitude above both
  // support-face values, the first of equal ones; compared with the number
  // as written.
  const auto inner = [](const Sections& v, std::string& slot) {
    for (std::size_t k = 2; k <= 28; ++k) {
      const float written = slot.empty() ? 0.0f : std::strtof(slot.c_str(), nullptr);
      const float x = std::fabs(v[k]);
      if (x > std::fabs(v[1]) && x > std::fabs(v[29]) && x > std::fabs(written)) slot = value_text(v[k]);
    }
  };
  inner(hi, L[2]);
  inner(lo, L[3]);
  return L;
}

std::array<std::string, 3> reinforcement_lines(const Beam_Section_Result& s) {
  // Top steel is As[0], As[2], As[4]; bottom is As[1], As[3], As[5]; then four stirrup texts.
  return {s.As[0] + "-" + s.As[2] + "-" + s.As[4], s.As[1] + "-" + s.As[3] + "-" + s.As[5],
          s.Asv[0] + "-" + s.Asv[1] + "-" + s.Asv[2] + "-" + s.Asv[3]};
}

void draw_result_figure(SheetPen& pen, const ContinuousBeamModel& m, const BeamResults& r,
                        DesignGroup g, ResultKind kind, SheetPoint o) {
  SheetPoint P1 = o;
  for (int i = 1; i <= m.Span_N; ++i) {
    // Checked before every span, so a failing target stops the figure between spans.
    check_target(pen.surface());
    const Span_Data& s = m.span(i);
    const SheetPoint P2{P1.x + 1000.0f * s.Lx, P1.y + 1000.0f * s.Ly};
    if (kind == ResultKind::Reinforcement) {
      draw_reinforcement_span(pen, m, r, g, i, P1, P2);
    } else {
      draw_envelope_span(pen, m, r, g, kind, i, P1, P2);
    }
    P1 = P2;
  }
}

}  // namespace kov::continuous_beam
