// The result figures of the sheet on hand-built results: ordinate scale and
// sides, stations, arcs, the label slots and the reinforcement lines.
#include "continuous_beam/beam_result_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "beam_fixture.h"
#include "continuous_beam/beam_diagram_sheet.h"
#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using test::has_label;
using test::near;
using Call = RecordingSurface::Call;

constexpr Rgb kRed{255, 0, 0};  // Draw_Color4 on the window

// Results with every envelope 0 and the given maxima.
BeamResults empty_results(float max_m = 100, float max_v = 100, float max_n = 100) {
  BeamResults r;
  r.Max_M = max_m;
  r.Max_V = max_v;
  r.Max_N = max_n;
  return r;
}

void fill(SpanSections& a, int span, float v) { a[static_cast<std::size_t>(span - 1)].fill(v); }

// Draws one result figure at the origin on the window's colours.
RecordingSurface figure(const ContinuousBeamModel& m, const BeamResults& r, ResultKind kind,
                        DesignGroup g = DesignGroup::Design) {
  RecordingSurface s;
  const SheetProfile p = window_profile();
  SheetPen pen(s, p, m);
  draw_result_figure(pen, m, r, g, kind, {0, 0});
  return s;
}

// Envelope lines (Draw_Color4, width 1).
std::vector<Call> envelope_lines(const RecordingSurface& s) {
  std::vector<Call> out;
  for (const Call& c : s.calls_of("line")) {
    if (c.colour == kRed && c.pen_width == 1) out.push_back(c);
  }
  return out;
}

// Ordinate lines from a base point: the first of each section's three
// lines per curve.  With both curves equal, every section's ordinate line.
std::vector<Call> ordinates_from(const RecordingSurface& s, double x, double y) {
  std::vector<Call> out;
  for (const Call& c : envelope_lines(s)) {
    if (near(c.args[0], x, 0.01) && near(c.args[1], y, 0.01)) out.push_back(c);
  }
  return out;
}

// Two equal level spans of 8 m: the support moment -120 at the middle joint,
// 80 sagging at mid-span; the largest |M| of the sheet is drawn 3000 x
// Fig_Scale from the axis, hogging above.
TEST(BeamResultFigures, LargestMomentIsDrawn3000TimesFigScaleFromTheAxis) {
  for (const float fig_scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(fig_scale);
    ContinuousBeamModel m = test::beam({8, 8});
    m.Fig_Scale = fig_scale;
    BeamResults r = empty_results(120);
    EnvelopeGroup& e = r.envelope(DesignGroup::Design);
    e.Mmin[0][30] = -120;  // span 1 at the middle joint
    e.Mmax[0][15] = 80;    // span 1 at mid-span
    const RecordingSurface s = figure(m, r, ResultKind::Moment);
    const double top = 3000.0 * fig_scale;
    // The closing ordinate of span 1 at the middle joint, curve 1 (Mmin).
    EXPECT_FALSE(test::lines_between(s, 8000, 0, 8000, top, 0.01).empty());
    // Sagging below: 80 / 120 of it at the middle station of span 1.
    const double x16 = 15.0 / 30.0 * 8000;
    EXPECT_FALSE(test::lines_between(s, x16, 0, x16, -top * 80 / 120, 0.01).empty());
    // Nothing beyond the largest.
    for (const Call& c : envelope_lines(s)) {
      EXPECT_LE(std::fabs(c.args[1]), top + 1e-3);
      EXPECT_LE(std::fabs(c.args[3]), top + 1e-3);
    }
  }
}

// Hogging moments, positive shear and positive axial force lie on the left
// normal of the span direction: up for a span to the right, to the left
// (-x) for a span going up, up-left for a span at 45 degrees.
TEST(BeamResultFigures, HoggingPositiveShearAndAxialForceOnTheLeftNormal) {
  struct Direction {
    float Lx, Ly;
    double nx, ny;
  } directions[] = {{8, 0, 0, 1}, {0, 6, -1, 0}, {5, 5, -std::sqrt(0.5), std::sqrt(0.5)}};
  struct Kind {
    ResultKind kind;
    std::function<void(EnvelopeGroup&)> set;
  } kinds[] = {
      {ResultKind::Moment, [](EnvelopeGroup& e) { fill(e.Mmin, 1, -50); fill(e.Mmax, 1, -50); }},
      {ResultKind::Shear, [](EnvelopeGroup& e) { fill(e.Vmax, 1, 50); fill(e.Vmin, 1, 50); }},
      {ResultKind::Axial, [](EnvelopeGroup& e) { fill(e.Nmax, 1, 50); fill(e.Nmin, 1, 50); }},
  };
  for (const Direction& d : directions) {
    for (const Kind& k : kinds) {
      SCOPED_TRACE(testing::Message() << d.Lx << "," << d.Ly << " kind " << static_cast<int>(k.kind));
      ContinuousBeamModel m = test::beam({d.Lx});
      m.span(1).Ly = d.Ly;
      BeamResults r = empty_results();
      k.set(r.envelope(DesignGroup::Design));
      const RecordingSurface s = figure(m, r, k.kind);
      // 50 of 100 at 3000 per 100: 1500 from the start joint.
      const auto lines = ordinates_from(s, 0, 0);
      // Both curves at sections 1 and 2, which coincide at a joint without
      // a support width.
      ASSERT_EQ(lines.size(), 4u);
      for (const Call& c : lines) {
        EXPECT_NEAR(c.args[2], 1500 * d.nx, 0.01);
        EXPECT_NEAR(c.args[3], 1500 * d.ny, 0.01);
      }
    }
  }
}

// Supports 400 and 600 wide at the ends of an 8 m span: section 2 at 200,
// section 30 at 7700, 28 equal steps of 7500 / 28 between; sections 1 and
// 31 at the joints.
TEST(BeamResultFigures, StationsAtTheSupportFacesWith28EqualStepsBetween) {
  ContinuousBeamModel m = test::beam({8});
  m.joint(1).Support_Width = 400;
  m.joint(2).Support_Width = 600;
  BeamResults r = empty_results();
  fill(r.envelope(DesignGroup::Design).Vmax, 1, 50);
  fill(r.envelope(DesignGroup::Design).Vmin, 1, 50);
  const RecordingSurface s = figure(m, r, ResultKind::Shear);
  std::vector<double> want = {0};
  for (int j = 0; j <= 28; ++j) want.push_back(200 + j * 7500.0 / 28);
  want.push_back(8000);
  for (const double x : want) {
    SCOPED_TRACE(x);
    const auto lines = ordinates_from(s, x, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].args[2], x, 0.01);  // upright
    EXPECT_NEAR(lines[0].args[3], 1500, 0.01);
  }
  // 31 ordinate lines per curve and 30 segments: 2 x 61 lines.
  EXPECT_EQ(envelope_lines(s).size(), 122u);
}

// An arch of span 10 m and rise 2 m: R = (10000^2 / 8000 + 2000) / 2 = 7250,
// centre (5000, -5250).  Ordinates are radial, |E - C| = R + e, at 30 equal
// angles from P1 to P2; with a rise of -2 m (centre (5000, 5250)) the same
// values stand on the same side of the beam, towards the centre.
TEST(BeamResultFigures, ArchOrdinatesAreRadialAtThirtyEqualAngles) {
  for (const float rise : {2.0f, -2.0f}) {
    SCOPED_TRACE(rise);
    ContinuousBeamModel m = test::beam({10});
    m.span(1).Arc_f = rise;
    BeamResults r = empty_results(100, 100, 100);
    fill(r.envelope(DesignGroup::Design).Vmax, 1, 40);
    fill(r.envelope(DesignGroup::Design).Vmin, 1, 40);
    const RecordingSurface s = figure(m, r, ResultKind::Shear);
    const double R = 7250, e = 40 * 30.0;
    const double cy = rise > 0 ? -5250 : 5250;
    const double t0 = std::atan2(0 - cy, 0 - 5000.0), t1 = std::atan2(0 - cy, 10000 - 5000.0);
    // The ordinate lines: from the arc (|B - C| = R) outward or inward.
    std::vector<double> angles;
    for (const Call& c : envelope_lines(s)) {
      const double rb = std::hypot(c.args[0] - 5000, c.args[1] - cy);
      const double re = std::hypot(c.args[2] - 5000, c.args[3] - cy);
      if (!near(rb, R, 0.05) || near(re, R, 0.05)) continue;  // not the chord
      EXPECT_NEAR(re, rise > 0 ? R + e : R - e, 0.05);
      const double tb = std::atan2(c.args[1] - cy, c.args[0] - 5000);
      EXPECT_NEAR(std::atan2(c.args[3] - cy, c.args[2] - 5000), tb, 1e-5);
      bool seen = false;
      for (const double t : angles) seen = seen || near(t, tb, 1e-6);
      if (!seen) angles.push_back(tb);
    }
    ASSERT_EQ(angles.size(), 31u);
    std::sort(angles.begin(), angles.end());
    for (std::size_t k = 0; k < 31; ++k) {
      EXPECT_NEAR(angles[k], std::min(t0, t1) + std::fabs(t1 - t0) * static_cast<double>(k) / 30, 1e-4);
    }
    // At the crown the positive value stands above the beam either way.
    EXPECT_FALSE(test::lines_between(s, 5000, rise * 1000, 5000, rise * 1000 + e, 0.05).empty());
    // The arc itself: 30 thick segments.
    int thick = 0;
    for (const Call& c : s.calls_of("line")) thick += c.pen_width == 3 ? 1 : 0;
    EXPECT_EQ(thick, 30);
  }
}

// The arch limit 2R / (3 Max) holds on the arched span only.  Max 100 and
// Fig_Scale 10: the common scale 3000 x 10 / 100 = 300, the arch of R = 7250
// at most 2 x 7250 / 300 = 48.33.
TEST(BeamResultFigures, ArchLimitAppliesToTheArchedSpanOnly) {
  ContinuousBeamModel m = test::beam({10, 10, 10});
  m.Fig_Scale = 10;
  m.span(2).Arc_f = 2;
  const BeamResults r = empty_results(100, 100, 100);
  for (const ResultKind k : {ResultKind::Moment, ResultKind::Shear, ResultKind::Axial}) {
    EXPECT_NEAR(ordinate_scale(k, m, r, 1), 300, 1e-3);
    EXPECT_NEAR(ordinate_scale(k, m, r, 2), 2 * 7250.0 / 300, 1e-3);
    EXPECT_NEAR(ordinate_scale(k, m, r, 3), 300, 1e-3);
  }
  // A scale the arch does not reach is the common one.
  m.Fig_Scale = 0.1f;
  EXPECT_NEAR(ordinate_scale(ResultKind::Moment, m, r, 2), 3.0, 1e-5);
}

// ---------------------------------------------------------------------------
// Label slots

struct LabelCase {
  const char* what;
  ResultKind kind;
  DesignGroup group;
  float rise;
  std::function<void(BeamResults&)> set;
  std::array<std::string, 6> want;
};

TEST(BeamResultFigures, LabelSlots) {
  const auto hi_lo = [](BeamResults& r, DesignGroup g, ResultKind k) -> std::pair<SpanSections*, SpanSections*> {
    EnvelopeGroup& e = r.envelope(g);
    return k == ResultKind::Shear ? std::pair{&e.Vmax, &e.Vmin} : std::pair{&e.Nmax, &e.Nmin};
  };
  std::vector<LabelCase> cases = {
      {"moments: magnitudes above 0.5", ResultKind::Moment, DesignGroup::Design, 0,
       [](BeamResults& r) { r.section(DesignGroup::Design, 1).M = {0.4f, 0.6f, 120.5f, 0.5f, -3, 0}; },
       {"", "0.6", "120.5", "", "3.0", ""}},
  };
  for (const ResultKind k : {ResultKind::Shear, ResultKind::Axial}) {
    // Section values (1-based): faces 2 and 30, joints 1 and 31.
    const auto straight = [=](DesignGroup g) {
      return [=](BeamResults& r) {
        auto [hi, lo] = hi_lo(r, g, k);
        auto& H = (*hi)[0];
        auto& Lo = (*lo)[0];
        H[0] = 99;  H[1] = 10;  H[29] = -12;  H[30] = 98;
        H[9] = -20;  // section 10: the first of two equal magnitudes
        H[15] = 20;  // section 16
        H[5] = 15;   // below the face value -12?  no: above it, then beaten
        Lo[0] = -99;  Lo[1] = 0.3f;  Lo[29] = 0.1f;  Lo[30] = -98;
        Lo[4] = 0.4f;  // section 5: an inner value needs no bound
      };
    };
    cases.push_back({"straight, design group", k, DesignGroup::Design, 0, straight(DesignGroup::Design),
                     {"10.0", "", "-20.0", "0.4", "-12.0", ""}});
    cases.push_back({"straight, civil defence", k, DesignGroup::Ren, 0, straight(DesignGroup::Ren),
                     {"10.0", "", "-20.0", "0.4", "-12.0", ""}});
    cases.push_back({"crack check: no inner labels", k, DesignGroup::Crack, 0, straight(DesignGroup::Crack),
                     {"10.0", "", "", "", "-12.0", ""}});
    cases.push_back({"arch: sections 1 and 31", k, DesignGroup::Design, 2, straight(DesignGroup::Design),
                     {"99.0", "-99.0", "-20.0", "0.4", "98.0", "-98.0"}});
    // An inner value equal to a face value in magnitude is not above it.
    cases.push_back({"inner equal to a face", k, DesignGroup::Design, 0,
                     [=](BeamResults& r) {
                       auto& H = (*hi_lo(r, DesignGroup::Design, k).first)[0];
                       H[1] = 30;
                       H[29] = 5;
                       H[12] = -30;
                     },
                     {"30.0", "", "", "", "5.0", ""}});
  }
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.what << " kind " << static_cast<int>(c.kind));
    ContinuousBeamModel m = test::beam({8});
    m.span(1).Arc_f = c.rise;
    BeamResults r = empty_results();
    c.set(r);
    EXPECT_EQ(envelope_labels(c.kind, c.group, m, r, 1), c.want);
  }
}

// Where the labels go: along the span at the joints and centred at
// mid-span on a straight span; along the arc's tangent at the springings
// of an arch.
TEST(BeamResultFigures, LabelPlaces) {
  ContinuousBeamModel m = test::beam({8, 10});
  m.span(2).Arc_f = 2;
  BeamResults r = empty_results();
  EnvelopeGroup& e = r.envelope(DesignGroup::Design);
  for (const int span : {1, 2}) {
    auto& V = e.Vmax[static_cast<std::size_t>(span - 1)];
    auto& W = e.Vmin[static_cast<std::size_t>(span - 1)];
    V.fill(10);
    W.fill(-10);
    V[15] = 25;
  }
  const RecordingSurface s = figure(m, r, ResultKind::Shear);
  // Straight span 1 (0..8000): "10.0" (4 characters, 4 x 300 x 0.7 = 840
  // long) above and below the joints, "25.0" centred at 4000.
  EXPECT_TRUE(has_label(s, 0, 200, 0, "10.0"));
  EXPECT_TRUE(has_label(s, 0, -500, 0, "-10.0"));
  EXPECT_TRUE(has_label(s, 8000 - 840, 200, 0, "10.0"));
  EXPECT_TRUE(has_label(s, 8000 - 1050, -500, 0, "-10.0"));
  EXPECT_TRUE(has_label(s, 4000 - 420, 200, 0, "25.0"));
  // Arch 8000..18000, centre (13000, -5250): travel at P1 turns the radius
  // (-5000, 5250) clockwise, (5250, 5000); at P2 the radius (5000, 5250)
  // becomes (5250, -5000).
  const double tl = std::atan2(5000.0, 5250.0), tr = std::atan2(-5000.0, 5250.0);
  const auto n = [](double t) { return std::pair{-std::sin(t), std::cos(t)}; };
  EXPECT_TRUE(has_label(s, 8000 + 200 * n(tl).first, 200 * n(tl).second, tl, "10.0", 300, 0.7f, 0.1));
  EXPECT_TRUE(has_label(s, 8000 - 500 * n(tl).first, -500 * n(tl).second, tl, "-10.0", 300, 0.7f, 0.1));
  EXPECT_TRUE(has_label(s, 18000 - 840 * std::cos(tr) + 200 * n(tr).first,
                        -840 * std::sin(tr) + 200 * n(tr).second, tr, "10.0", 300, 0.7f, 0.1));
  // The inner label centred above the crown (13000, 2000), along the chord.
  EXPECT_TRUE(has_label(s, 13000 - 420, 2200, 0, "25.0", 300, 0.7f, 0.1));
}

// ---------------------------------------------------------------------------
// Reinforcement

TEST(BeamResultFigures, ReinforcementLinesAtTheirOffsets) {
  ContinuousBeamModel m = test::beam({8});
  BeamResults r = empty_results();
  Beam_Section_Result& sec = r.section(DesignGroup::Design, 1);
  sec.As = {"5.2", "3.1", "2.0", "6.3", "5.4", "3.3"};
  sec.Asv = {"1.1", "0.8", "0.8", "1.1"};
  const RecordingSurface s = figure(m, r, ResultKind::Reinforcement);
  // 11 and 15 characters, centred on (4000, 0): 4000 - 300 x len x 0.7 / 2.
  EXPECT_TRUE(has_label(s, 4000 - 1155, 200, 0, "5.2-2.0-5.4"));
  EXPECT_TRUE(has_label(s, 4000 - 1155, -500, 0, "3.1-6.3-3.3"));
  EXPECT_TRUE(has_label(s, 4000 - 1575, -800, 0, "1.1-0.8-0.8-1.1"));
  // The thick axis, no envelope.
  EXPECT_TRUE(envelope_lines(s).empty());
  EXPECT_EQ(test::lines_between(s, 0, 0, 8000, 0).front().pen_width, 3);

  // Empty texts leave the dashes.
  EXPECT_EQ(reinforcement_lines(Beam_Section_Result{}), (std::array<std::string, 3>{"--", "--", "---"}));

  // Markers are drawn ("*" and "#" have strokes); "水" and "平" are left
  // out but count in the centring, as characters.
  sec.As = {"*5.2", "#3.1", "2.0", "6.3", "5.4", "3.3#"};
  sec.Asv = {"水1.1", "0.8", "0.8", "1.1平"};
  const RecordingSurface t = figure(m, r, ResultKind::Reinforcement);
  EXPECT_TRUE(has_label(t, 4000 - 1260, 200, 0, "*5.2-2.0-5.4"));
  EXPECT_TRUE(has_label(t, 4000 - 1365, -500, 0, "#3.1-6.3-3.3#"));
  EXPECT_TRUE(has_label(t, 4000 - 1785, -800, 0, "1.1-0.8-0.8-1.1"));
}

// An arch: the chord thin, the arc in 15 thick segments on the circle, the
// lines centred at the crown along the chord.
TEST(BeamResultFigures, ReinforcementOnAnArch) {
  ContinuousBeamModel m = test::beam({10});
  m.span(1).Arc_f = 2;
  const BeamResults r = empty_results();
  const RecordingSurface s = figure(m, r, ResultKind::Reinforcement);
  int segments = 0;
  for (const Call& c : s.calls_of("line")) {
    if (c.pen_width != 3) continue;
    ++segments;
    EXPECT_NEAR(std::hypot(c.args[0] - 5000, c.args[1] + 5250), 7250, 0.05);
    EXPECT_NEAR(std::hypot(c.args[2] - 5000, c.args[3] + 5250), 7250, 0.05);
  }
  EXPECT_EQ(segments, 15);
  EXPECT_EQ(test::lines_between(s, 0, 0, 10000, 0).front().pen_width, 1);
  EXPECT_TRUE(has_label(s, 5000 - 210, 2200, 0, "--", 300, 0.7f, 0.1));
  EXPECT_TRUE(has_label(s, 5000 - 315, 2000 - 800, 0, "---", 300, 0.7f, 0.1));
}

// The sheet: each group's reinforcement figure in its own row, in the order
// without civil defence, with civil defence, crack check; and results
// whose maxima cannot scale them leave frames and titles alone.
TEST(BeamResultFigures, SheetDrawsTheGroupsInOrderAndNeedsUsableResults) {
  ContinuousBeamModel m = test::beam({8, 8});
  m.Fig_Mode = "All_Figles";
  m.global.civil_defence = true;
  m.global.Check2 = true;
  BeamResults r = empty_results();
  const char* top[] = {"1.1-1.1-1.1", "2.2-2.2-2.2", "3.3-3.3-3.3"};
  for (const DesignGroup g : {DesignGroup::Design, DesignGroup::Ren, DesignGroup::Crack}) {
    const std::string t = std::to_string(static_cast<int>(g) + 1) + "." + std::to_string(static_cast<int>(g) + 1);
    r.section(g, 1).As = {t, "", t, "", t, ""};
  }
  RecordingSurface s;
  s.set_outer_height_twips(7200);
  s.set_scale(0, 0, 60000, -80000);
  draw_sheet(m, &r, window_profile(), s);
  // Frames 24000 x 9000, rows 11000 apart; the reinforcement figures in
  // column 2 (x 26000) of rows 2, 4 and 6.  Span 1's mid-span: x 30000.
  for (int g = 0; g < 3; ++g) {
    SCOPED_TRACE(g);
    const double y = -11000.0 * (2 * g + 2);
    EXPECT_TRUE(has_label(s, 30000 - 1155, y + 200, 0, top[g]));
  }
  const auto texts = s.texts();
  std::vector<std::string> reinforcement;
  for (const auto& t : texts) {
    if (t.rfind("配筋图", 0) == 0) reinforcement.push_back(t);
  }
  EXPECT_EQ(reinforcement, (std::vector<std::string>{"配筋图（无人防）：cm*cm", "配筋图（有人防）：cm*cm",
                                                     "配筋图（裂缝验算）：cm*cm"}));

  // No usable maxima: the same calls as with no results at all.
  RecordingSurface none;
  none.set_outer_height_twips(7200);
  none.set_scale(0, 0, 60000, -80000);
  draw_sheet(m, nullptr, window_profile(), none);
  for (const float bad : {0.0f, -1.0f, std::nanf(""), INFINITY}) {
    SCOPED_TRACE(bad);
    BeamResults b = r;
    b.Max_V = bad;
    RecordingSurface t;
    t.set_outer_height_twips(7200);
    t.set_scale(0, 0, 60000, -80000);
    draw_sheet(m, &b, window_profile(), t);
    ASSERT_EQ(t.calls().size(), none.calls().size());
    for (std::size_t i = 0; i < t.calls().size(); ++i) EXPECT_EQ(t.calls()[i].args, none.calls()[i].args);
  }
}

}  // namespace
}  // namespace kov::continuous_beam
