/*
 * Draws the structure sketch of the beam in sheet units, with model metres multiplied by 1000.
 * Each span's chord or arch is drawn with its dimensions and labels, and then every joint gets its
 * support symbol. Spans and joints are placed by two separate walks from origin, each step adding
 * 1000 times the span's Lx and Ly, so the joint symbols land on the span ends because both walks
 * read the same spans. Supports are drawn after the spans and therefore sit over the beam lines.
 */
#include "continuous_beam/beam_structure_figure.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"

namespace kov::continuous_beam {

namespace {

constexpr int kColour1 = 1;  // frames, chords, rise marks, dimensions
constexpr int kColour2 = 2;  // axes, arcs, supports
constexpr int kColour3 = 3;  // support-width blocks

SheetPoint add(SheetPoint a, SheetPoint b) { return {a.x + b.x, a.y + b.y}; }
SheetPoint polar(float r, float angle) { return {r * std::cos(angle), r * std::sin(angle)}; }

std::string trimmed_format(float v, std::string_view pattern) {
  std::string t = Format(static_cast<double>(v), pattern);
  const auto b = t.find_first_not_of(' ');
  // Strips only leading blanks from the formatted number; an all-blank result becomes the empty
  // string.
  return b == std::string::npos ? std::string() : t.substr(b);
}

// A support-width block under the joint (W wide, 600 deep) or beside it
// (600 wide, W high), with its label.
void width_block(SheetPen& pen, SheetPoint J, float W, bool under, bool pinned) {
  pen.width(2);
  const std::string text = trimmed_format(W, "##0");
  const float len = pen.label_length(text);
  if (under) {
    // Two boxes from J to either side together form one block W wide, hanging 600 below the joint.
    // Example: W = 400 spans J.x - 200 to J.x + 200.
    pen.filled_box(kColour3, J, {J.x - W / 2, J.y - 600});
    pen.filled_box(kColour3, J, {J.x + W / 2, J.y - 600});
    pen.label({J.x - len / 2, J.y - 600}, 0.0f, text);
  } else {
    pen.filled_box(kColour3, J, {J.x + 600, J.y - W / 2});
    pen.filled_box(kColour3, J, {J.x + 600, J.y + W / 2});
    const bool ends = pinned && pen.profile().side_label_ends_at_joint;
    // Rotated a quarter turn. The text is centred on the joint's height, or ends at it when the
    // support is pinned and the profile asks for that.
    pen.label({J.x + 600, J.y - (ends ? len : len / 2)}, kPi / 2, text);
  }
}

}  // namespace

std::string millimetre_text(float metres) {
  // Example: 4.25 m becomes 4250; the value is rounded to a whole millimetre first.
  return whole_number_bare(std::round(1000.0 * static_cast<double>(metres)));
}

void draw_beam_line(SheetPen& pen, const Span_Data& s, SheetPoint P1, SheetPoint P2) {
  const float f = s.Arc_f;
  if (std::fabs(f) < 0.000001f) {
    pen.width(3);
    // A straight span is a thick line in the axis colour; an arched span gets a thin chord here
    // and its arc drawn over it below.
    pen.line(kColour2, P1, P2);
  } else {
    pen.width(1);
    pen.line(kColour1, P1, P2);
  }
  if (std::fabs(f) >= 0.0000001f) {
    // The rise is in metres and is multiplied by 1000 to reach sheet units like the end points.
    const SheetArc arc = sheet_arc(P1, P2, 1000.0f * f, span_direction(s));
    pen.width(3);
    const int n = arc_segments(arc.sweep);
    SheetPoint from = P1;
    for (int k = 1; k <= n; ++k) {
      // The parameter runs from 1/n to 1, and the chain starts at P1, so the n segments run along
      // the arc from P1 to its end.
      const SheetPoint to = arc.at(static_cast<float>(k) / static_cast<float>(n));
      pen.line(kColour2, from, to);
      from = to;
    }
    if (s.Arc_Hinge > 0) {
      pen.width(2);
      // An arch hinge is drawn at arc.A, the same point the rise mark uses as the crown.
      pen.black_disc(kColour2, arc.A, 150);
    }
  }
}

void draw_structure_annotations(SheetPen& pen, const ContinuousBeamModel& m, int i, SheetPoint P1,
                                SheetPoint P2, SheetPoint origin) {
  const Span_Data& s = m.span(i);
  const float f = s.Arc_f;
  const float a = span_direction(s);
  const bool arched = std::fabs(f) >= 0.0000001f;
  SheetArc arc;
  if (arched) arc = sheet_arc(P1, P2, 1000.0f * f, a);
  const SheetPoint M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};

  // Rise mark: a tick through the crown parallel to the chord, a line down
  // to the chord's midpoint, dots at both ends, the rise in mm beside it.
  if (arched) {
    pen.width(1);
    const SheetPoint along = polar(500, a);
    pen.line(kColour1, add(arc.A, along), {arc.A.x - along.x, arc.A.y - along.y});
    pen.line(kColour1, arc.A, M);
    pen.width(4);
    pen.circle(kColour1, arc.A, 50);
    pen.circle(kColour1, M, 50);
    // The label direction is the slope of the line from arc.C to arc.A, taken as vertical when the
    // two are almost vertically aligned so the division is avoided.
    const float b = std::fabs(arc.A.x - arc.C.x) < 0.0001f
                        ? kPi / 2
                        : std::atan((arc.A.y - arc.C.y) / (arc.A.x - arc.C.x));
    pen.label_centred({(arc.A.x + M.x) / 2, (arc.A.y + M.y) / 2}, b, 200,
                      trimmed_format(std::fabs(1000.0f * f), "##0"));
  }

  // Section label b x h above the crown or the chord's midpoint.
  pen.label_centred(arched ? arc.A : M, a, 200,
                    trimmed_format(s.b, "##0") + "x" + trimmed_format(s.h, "##0"));
  pen.width(1);

  // Horizontal dimension on one level below the lowest point of the beam.
  if (s.Lx > 0.0000001f) {
    // The dimension's depth below the beam follows the figure scale but stays within 1000..2000.
    // Example: Fig_Scale 0.7 gives 1400, and 0.3 is raised to 1000.
    const float d = std::clamp(2000.0f * m.Fig_Scale, 1000.0f, 2000.0f);
    // Measured from the beam's lowest point, so every span's horizontal dimension sits on the same
    // level.
    const float base = origin.y + m.Beam_Ymin;
    const float yd = base - d;
    pen.line(kColour1, {P1.x, yd}, {P2.x, yd});
    // Extension lines run from the base level to 500 past the dimension line.
    pen.line(kColour1, {P1.x, base}, {P1.x, yd - 500});
    pen.line(kColour1, {P2.x, base}, {P2.x, yd - 500});
    pen.width(4);
    pen.circle(kColour1, {P1.x, yd}, 50);
    pen.circle(kColour1, {P2.x, yd}, 50);
    const std::string text = millimetre_text(s.Lx);
    pen.label({(P1.x + P2.x) / 2 - pen.label_length(text) / 2, yd + 100}, 0.0f, text);
  }

  // Vertical dimension 1500 to the left of the end joint, reading upwards.
  if (std::fabs(s.Ly) > 0.1f) {
    pen.width(1);
    // Short ticks at both joint heights, from 2000 to 1000 left of the end joint, with the
    // dimension line between them at 1500.
    pen.line(kColour1, {P2.x - 2000, P1.y}, {P2.x - 1000, P1.y});
    pen.line(kColour1, {P2.x - 2000, P2.y}, {P2.x - 1000, P2.y});
    pen.line(kColour1, {P2.x - 1500, P1.y}, {P2.x - 1500, P2.y});
    pen.width(4);
    pen.circle(kColour1, {P2.x - 1500, P1.y}, 50);
    pen.circle(kColour1, {P2.x - 1500, P2.y}, 50);
    const std::string text = millimetre_text(std::fabs(s.Ly));
    pen.label({P2.x - 1600, (P1.y + P2.y) / 2 - pen.label_length(text) / 2}, 1.570795f, text);
  }
}

void draw_joints(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint origin) {
  const int last = m.Span_N + 1;
  SheetPoint J = origin;
  for (int j = 1; j <= last; ++j) {
    const Jiont_Data& jd = m.joint(j);
    const bool interior = j > 1 && j < last;
    const float W = jd.Support_Width;

    pen.width(2);
    // A circle of radius 350 marks a joint whose TF_Coef differs from 1 by more than 0.01.
    if (std::fabs(jd.TF_Coef - 1.0f) > 0.01f) pen.circle(kColour1, J, 350);

    // Direction of the support symbols at this joint.
    float alpha = 0;
    float beta = 0;
    bool arch_adjoins;
    if (interior) {
      // An interior joint takes the directions of both spans it joins; an end joint takes only its
      // one span's.
      alpha = support_direction(m.span(j), true);
      beta = support_direction(m.span(j - 1), true);
      arch_adjoins = std::fabs(m.span(j).Arc_f) + std::fabs(m.span(j - 1).Arc_f) > 0.000001f;
    } else {
      const Span_Data& only = m.span(j == 1 ? 1 : m.Span_N);
      alpha = support_direction(only, false);
      arch_adjoins = std::fabs(only.Arc_f) > 0.000001f;
    }
    const float end_phi = alpha - kPi / 2;

    pen.width(2);
    switch (jd.Support_Type) {
      case kPinned: {
        if (interior && W >= 200) {
          // The block goes under the joint when the following span is level (|Ly| <= 0.1) and
          // beside it otherwise.
          width_block(pen, J, W, std::fabs(m.span(j).Ly) <= 0.1f, true);
          break;
        }
        float phi;
        if (arch_adjoins) {
          phi = -kPi / 2;
        } else if (interior) {
          // The triangle points along the bisector of the two directions, turned to one side or
          // the other depending on their order. Example: alpha = beta = 0 gives phi = -Pi/2,
          // pointing straight down.
          phi = alpha >= beta ? (alpha + beta) / 2 - kPi / 2 : (alpha + beta) / 2 + kPi / 2;
        } else {
          phi = end_phi;
        }
        // A triangle with its apex at J and its base corners 350 away, 30 degrees either side of
        // phi.
        const SheetPoint T1 = add(J, polar(350, phi - kPi / 6));
        const SheetPoint T2 = add(J, polar(350, phi + kPi / 6));
        pen.line(kColour2, J, T1);
        pen.line(kColour2, T1, T2);
        pen.line(kColour2, T2, J);
        break;
      }
      case kFixed: {
        pen.width(3);
        float phi;
        if (arch_adjoins) {
          phi = -kPi / 2;
        } else if (interior) {
          phi = (alpha + beta) / 2 + kPi / 2;
        } else {
          phi = end_phi;
        }
        const SheetPoint r = polar(350, phi);
        pen.line(kColour2, add(J, r), {J.x - r.x, J.y - r.y});
        break;
      }
      case kVerticalLink:
        if (W >= 200) {
          width_block(pen, J, W, true, false);
        } else {
          // Without a width block: a small circle under the joint, a post down to 600 and a base
          // bar 500 wide.
          pen.circle(kColour2, {J.x, J.y - 100}, 100);
          pen.line(kColour2, {J.x, J.y - 200}, {J.x, J.y - 600});
          pen.line(kColour2, {J.x + 250, J.y - 600}, {J.x - 250, J.y - 600});
        }
        break;
      case kHorizontalLink:
        if (W >= 200) {
          width_block(pen, J, W, false, false);
        } else {
          pen.circle(kColour2, {J.x + 100, J.y}, 100);
          pen.line(kColour2, {J.x + 200, J.y}, {J.x + 600, J.y});
          pen.line(kColour2, {J.x + 600, J.y + 250}, {J.x + 600, J.y - 250});
        }
        break;
      default:
        break;  // a free joint, or a type outside 1..5: no symbol
    }

    // Hinge: a black disc with the pen width the support left.
    if (interior && jd.Hinge == 1) pen.black_disc(kColour2, J, 150);

    // Joint j starts span j, so moving by span j's projection reaches joint j + 1.
    if (j < last) J = add(J, {1000.0f * m.span(j).Lx, 1000.0f * m.span(j).Ly});
  }
}

void draw_structure_figure(SheetPen& pen, const ContinuousBeamModel& m, SheetPoint origin) {
  SheetPoint P1 = origin;
  for (int i = 1; i <= m.Span_N; ++i) {
    const Span_Data& s = m.span(i);
    const SheetPoint P2{P1.x + 1000.0f * s.Lx, P1.y + 1000.0f * s.Ly};
    // Each span's end becomes the next span's start, so consecutive spans share their joints.
    draw_beam_line(pen, s, P1, P2);
    draw_structure_annotations(pen, m, i, P1, P2, origin);
    P1 = P2;
  }
  // Joints are drawn after all spans so their symbols lie over the beam lines.
  draw_joints(pen, m, origin);
}

}  // namespace kov::continuous_beam
