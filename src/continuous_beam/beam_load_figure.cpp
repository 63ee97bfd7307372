/*
 * Draws the load figure: draw_load_figure lays the spans end to end from the origin, each chord
 * 1000 times Lx, Ly so metres become drawing mm. For each span it draws the beam line and passes
 * pen.labels a key from load_lines_key together with a callback that writes the span's data lines.
 * Finally it draws the joints. The offset functions stack dead lines on one side and live and
 * civil-defence lines on the other.
 */
#include "continuous_beam/beam_load_figure.h"

#include <algorithm>
#include <cmath>

#include "continuous_beam/beam_structure_figure.h"
#include "platform/number_format.h"

namespace kov::continuous_beam {

namespace {

std::string trimmed(std::string t) {
  // Format pads on the left; an all-blank result becomes an empty string.
  const auto b = t.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : t.substr(b);
}

}  // namespace

std::string load_data_line(int j, const Beam_Load& l) {
  return "(" + std::to_string(j) + ")(" + std::to_string(l.Code) + ")(" + std::to_string(l.XY) +
         ")" + trimmed(Format(l.a, "##0.00")) + "," + trimmed(Format(l.b, "##0.00")) + "," +
         trimmed(Format(l.P1, "##0.0")) + "," + trimmed(Format(l.P2, "##0.0"));
}

float dead_load_offset(float text_height, int j) {
  // Example: Text_Height 3.5 puts dead load 1 at 120 and load 2 at (3.5 + 100) x 1.2 = 124.2.
  return (static_cast<float>(j - 1) * text_height + 100.0f) * 1.2f;
}

float live_load_offset(float text_height, int j) {
  // Example: Text_Height 3.5 puts live load 1 at -(3.5 + 200) x 1.2 = -244.2.
  return -(static_cast<float>(j) * text_height + 200.0f) * 1.2f;
}

float ren_load_offset(float text_height, int live_count, int j) {
  // Example: Text_Height 3.5, two live loads: civil-defence load 1 sits at -(3 x 3.5 + 500) x 1.2
  // = -612.6.
  return -(static_cast<float>(live_count + j) * text_height + 500.0f) * 1.2f;
}

LabelKey load_lines_key(const SheetPen& pen, const ContinuousBeamModel& m, int i, SheetPoint P1, SheetPoint P2) {
  LabelKey key = pen.label_key(LabelGroup::LoadLines);
  key.add(m.span(i).Lx).add(m.span(i).Ly).add(P1.x).add(P1.y).add(P2.x).add(P2.y);
  for (const LoadFamily f : {LoadFamily::Dead, LoadFamily::Live, LoadFamily::Ren}) {
    const SpanLoads& l = m.loads(f, i);
    key.add(l.n);
    // The count is clamped so no read passes the load array, while the raw n still enters the key.
    for (int j = 0; j < std::clamp<int>(l.n, 0, kMaxLoadsPerSpan); ++j) {
      const Beam_Load& b = l.load[static_cast<std::size_t>(j)];
      key.add(b.Code).add(b.XY).add(b.a).add(b.b).add(b.P1).add(b.P2);
    }
  }
  return key;
}

void draw_load_labels(SheetPen& pen, const ContinuousBeamModel& m, int i, SheetPoint P1,
                      SheetPoint P2) {
  const float a = span_direction(m.span(i));
  // Q, one fifth of the chord from P1, is where every data line of the span starts.
  const SheetPoint Q{P1.x + (P2.x - P1.x) / 5, P1.y + (P2.y - P1.y) / 5};
  const SpanLoads& dead = m.loads(LoadFamily::Dead, i);
  const SpanLoads& live = m.loads(LoadFamily::Live, i);
  const SpanLoads& ren = m.loads(LoadFamily::Ren, i);
  const auto count = [](const SpanLoads& l) { return std::clamp<int>(l.n, 0, kMaxLoadsPerSpan); };
  for (int j = 1; j <= count(dead); ++j) {
    pen.label_starting(Q, a, dead_load_offset(m.Text_Height, j),
                       load_data_line(j, dead.load[static_cast<std::size_t>(j - 1)]));
  }
  for (int j = 1; j <= count(live); ++j) {
    pen.label_starting(Q, a, live_load_offset(m.Text_Height, j),
                       load_data_line(j, live.load[static_cast<std::size_t>(j - 1)]));
  }
  for (int j = 1; j <= count(ren); ++j) {
    pen.label_starting(Q, a, ren_load_offset(m.Text_Height, live.n, j),
                       load_data_line(j, ren.load[static_cast<std::size_t>(j - 1)]));
  }
}

void draw_load_figure(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint origin) {
  SheetPoint P1 = origin;
  for (int i = 1; i <= m.Span_N; ++i) {
    const Span_Data& s = m.span(i);
    const SheetPoint P2{P1.x + 1000.0f * s.Lx, P1.y + 1000.0f * s.Ly};
    draw_beam_line(pen, s, P1, P2);
    pen.labels(load_lines_key(pen, m, i, P1, P2), [&](SheetPen& p) { draw_load_labels(p, m, i, P1, P2); });
    P1 = P2;
  }
  draw_joints(pen, m, origin);
}

}  // namespace kov::continuous_beam
