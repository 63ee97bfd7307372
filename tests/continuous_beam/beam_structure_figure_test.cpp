// The structure figure: beam line, supports, width blocks, hinges,
// redistribution marks, rise, section and dimension labels, placed by hand.
#include "continuous_beam/beam_structure_figure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_fixture.h"
#include "continuous_beam/beam_view_fit.h"
#include "drawing_fixture.h"

namespace kov::continuous_beam {
namespace {

using test::calls_at;
using test::has_label;
using test::lines_between;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kGrey{128, 128, 128};
const double kSin60 = std::sqrt(3.0) / 2;

void fit_extents(ContinuousBeamModel& m) {
  const BeamExtents e = XYmin_XYmax(m);
  m.Beam_Xmin = e.Xmin;
  m.Beam_Xmax = e.Xmax;
  m.Beam_Ymin = e.Ymin;
  m.Beam_Ymax = e.Ymax;
}

RecordingSurface draw(ContinuousBeamModel& m, const SheetProfile& p = window_profile()) {
  fit_extents(m);
  RecordingSurface s;
  SheetPen pen(s, p, m);
  draw_structure_figure(pen, m, {0, 0});
  return s;
}

// A triangle of side 350 with its apex at (x, y) pointing along phi.
bool has_triangle(const RecordingSurface& s, double x, double y, double phi) {
  const double pi6 = std::acos(-1.0) / 6;
  const double x1 = x + 350 * std::cos(phi - pi6), y1 = y + 350 * std::sin(phi - pi6);
  const double x2 = x + 350 * std::cos(phi + pi6), y2 = y + 350 * std::sin(phi + pi6);
  const auto a = lines_between(s, x, y, x1, y1, 0.1);
  const auto b = lines_between(s, x1, y1, x2, y2, 0.1);
  const auto c = lines_between(s, x2, y2, x, y, 0.1);
  return a.size() == 1 && b.size() == 1 && c.size() == 1 && a[0].colour == kGreen &&
         a[0].pen_width == 2;
}

// Two level spans of 8 m, pinned: thick green axes, three triangles pointing
// down, section labels above the span centres, two dimensions 8000 on one
// level 2000 below the beam.
TEST(BeamStructureFigure, LevelBeamWithPinnedSupports) {
  ContinuousBeamModel m;
  const RecordingSurface s = draw(m);
  for (const double x0 : {0.0, 8000.0}) {
    const auto axis = lines_between(s, x0, 0, x0 + 8000, 0);
    ASSERT_EQ(axis.size(), 1u);
    EXPECT_EQ(axis[0].colour, kGreen);
    EXPECT_EQ(axis[0].pen_width, 3);
  }
  const double down = -std::acos(-1.0) / 2;
  for (const double x : {0.0, 8000.0, 16000.0}) EXPECT_TRUE(has_triangle(s, x, 0, down)) << x;
  // Apex below: the corners lie 303.1 under the joint, 175 to each side.
  EXPECT_EQ(lines_between(s, 8000 - 175, -350 * kSin60, 8000 + 175, -350 * kSin60, 0.1).size(), 1u);

  // "300x700": 7 characters, 300 x 7 x 0.7 = 1470 long, centred on the span
  // centre, 200 above.
  EXPECT_TRUE(has_label(s, 4000 - 735, 200, 0, "300x700"));
  EXPECT_TRUE(has_label(s, 12000 - 735, 200, 0, "300x700"));

  // Dimension level -2000; extension lines from the beam to -2500; labels
  // 8000 (840 long) centred, 100 above the level.
  for (const double x0 : {0.0, 8000.0}) {
    const auto dim = lines_between(s, x0, -2000, x0 + 8000, -2000);
    ASSERT_EQ(dim.size(), 1u);
    EXPECT_EQ(dim[0].colour, kRed);
    EXPECT_EQ(dim[0].pen_width, 1);
    EXPECT_TRUE(has_label(s, x0 + 4000 - 420, -1900, 0, "8000"));
    EXPECT_EQ(calls_at(s, "circle", {x0, -2000, 50}).front().pen_width, 4);
  }
  EXPECT_EQ(lines_between(s, 8000, 0, 8000, -2500).size(), 2u);  // both spans' extension lines
  EXPECT_TRUE(s.calls_of("fill").empty());
  EXPECT_TRUE(s.calls_of("fill_circle").empty());
}

TEST(BeamStructureFigure, DimensionLevelAndRounding) {
  // The level: 2000 Fig_Scale below the lowest point, within 1000..2000.
  for (const auto& [scale, level] : {std::pair{1.0f, -2000.0}, {0.4f, -1000.0}, {3.0f, -2000.0}, {0.7f, -1400.0}}) {
    ContinuousBeamModel m;
    m.Fig_Scale = scale;
    const RecordingSurface s = draw(m);
    EXPECT_EQ(lines_between(s, 0, level, 8000, level).size(), 1u) << scale;
  }
  // Below an arch sagging 2 m the level follows the lowest point.
  ContinuousBeamModel sag;
  sag.span(1).Arc_f = -2;
  const RecordingSurface t = draw(sag);
  EXPECT_EQ(lines_between(t, 0, sag.Beam_Ymin - 2000, 8000, sag.Beam_Ymin - 2000, 0.1).size(), 1u);

  // 16.05 m reads 16050, not 16049.
  ContinuousBeamModel odd = test::beam({16.05f});
  const RecordingSurface u = draw(odd);
  const double label_x = 16050.0 / 2 - 300 * 5 * 0.7 / 2;
  EXPECT_TRUE(has_label(u, label_x, -1900, 0, "16050", 300, 0.7f, 0.1));
  EXPECT_EQ(millimetre_text(16.05f), "16050");
  EXPECT_EQ(millimetre_text(3.0f), "3000");
}

TEST(BeamStructureFigure, SupportWidthBlocks) {
  // An interior pinned joint of width 400 between level spans: a grey block
  // 400 wide and 600 deep under it, label 400 inside, no triangle.
  ContinuousBeamModel m;
  m.joint(2).Support_Width = 400;
  const RecordingSurface s = draw(m);
  const auto fills = s.calls_of("fill");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].args, (std::vector<double>{8000, 0, 7800, -600, 128, 128, 128}));
  EXPECT_EQ(fills[1].args, (std::vector<double>{8000, 0, 8200, -600, 128, 128, 128}));
  EXPECT_EQ(fills[0].colour, kGrey);
  EXPECT_EQ(fills[0].pen_width, 2);
  EXPECT_TRUE(has_label(s, 8000 - 315, -600, 0, "400"));
  EXPECT_FALSE(has_triangle(s, 8000, 0, -std::acos(-1.0) / 2));

  // The same width at the first joint: a triangle and no block.
  ContinuousBeamModel first;
  first.joint(1).Support_Width = 400;
  const RecordingSurface t = draw(first);
  EXPECT_TRUE(t.calls_of("fill").empty());
  EXPECT_TRUE(has_triangle(t, 0, 0, -std::acos(-1.0) / 2));

  // A vertical link of width 400 at the first joint: the block, no link.
  ContinuousBeamModel link;
  link.joint(1).Support_Type = kVerticalLink;
  link.joint(1).Support_Width = 400;
  const RecordingSurface u = draw(link);
  EXPECT_EQ(u.calls_of("fill").size(), 2u);
  EXPECT_TRUE(calls_at(u, "circle", {0, -100, 100}).empty());

  // A horizontal link of width 400 at the first joint: the side block, its
  // label upright and centred on the joint on every target.
  ContinuousBeamModel side;
  side.joint(1).Support_Type = kHorizontalLink;
  side.joint(1).Support_Width = 400;
  for (const SheetProfile& p : {window_profile(), preview_profile()}) {
    const RecordingSurface v = draw(side, p);
    const auto f = v.calls_of("fill");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].args[2], 600);
    EXPECT_EQ(f[0].args[3], -200);
    EXPECT_EQ(f[1].args[3], 200);
    EXPECT_TRUE(has_label(v, 600, -315, std::acos(-1.0) / 2, "400"));
  }

  // A pinned joint of width 400 between two vertical spans: the side block;
  // its label centred on the joint on the window, ending level with it on
  // the preview and the printer.
  ContinuousBeamModel tower = test::beam({0, 0});
  tower.span(1).Ly = 3;
  tower.span(2).Ly = 3;
  tower.joint(2).Support_Width = 400;
  const RecordingSurface w = draw(tower);
  EXPECT_EQ(w.calls_of("fill").size(), 2u);
  EXPECT_TRUE(has_label(w, 600, 3000 - 315, std::acos(-1.0) / 2, "400"));
  for (const SheetProfile& p : {preview_profile(), printer_profile()}) {
    const RecordingSurface x = draw(tower, p);
    EXPECT_TRUE(has_label(x, 600, 3000 - 630, std::acos(-1.0) / 2, "400"));
  }
}

TEST(BeamStructureFigure, LinksFixedBarsHingesAndRedistribution) {
  ContinuousBeamModel m = test::beam({8, 8, 8});
  m.joint(1).Support_Type = kVerticalLink;
  m.joint(4).Support_Type = kHorizontalLink;
  m.joint(2).Support_Type = kFixed;
  m.joint(2).Hinge = 1;
  m.joint(3).TF_Coef = 0.85f;
  m.joint(3).Support_Type = kFreeJoint;
  const RecordingSurface s = draw(m);

  // Vertical link at joint 1: circle under the joint, a post and the ground.
  EXPECT_EQ(calls_at(s, "circle", {0, -100, 100}).size(), 1u);
  EXPECT_EQ(lines_between(s, 0, -200, 0, -600).size(), 1u);
  EXPECT_EQ(lines_between(s, 250, -600, -250, -600).size(), 1u);
  // Horizontal link at joint 4 (x 24000): circle beside it, a bar and the wall.
  EXPECT_EQ(calls_at(s, "circle", {24100, 0, 100}).size(), 1u);
  EXPECT_EQ(lines_between(s, 24200, 0, 24600, 0).size(), 1u);
  EXPECT_EQ(lines_between(s, 24600, 250, 24600, -250).size(), 1u);

  // Fixed joint between level spans: a vertical bar 700 long, pen 3; its
  // hinge disc (black, outlined green) keeps pen 3.
  const auto bar = lines_between(s, 8000, 350, 8000, -350, 0.1);
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].pen_width, 3);
  const auto hinge = s.calls_of("fill_circle");
  ASSERT_EQ(hinge.size(), 1u);
  EXPECT_EQ(hinge[0].args, (std::vector<double>{8000, 0, 150, 0, 0, 0}));
  EXPECT_EQ(hinge[0].colour, kGreen);
  EXPECT_EQ(hinge[0].pen_width, 3);

  // Redistribution circle at joint 3, pen 2, red; the free joint no symbol.
  const auto tf = calls_at(s, "circle", {16000, 0, 350});
  ASSERT_EQ(tf.size(), 1u);
  EXPECT_EQ(tf[0].colour, kRed);
  EXPECT_EQ(tf[0].pen_width, 2);

  // A fixed end joint: a bar across the span's direction less pi/2.
  ContinuousBeamModel f;
  f.joint(1).Support_Type = kFixed;
  const RecordingSurface t = draw(f);
  EXPECT_EQ(lines_between(t, 0, -350, 0, 350, 0.1).size(), 1u);
}

TEST(BeamStructureFigure, TriangleDirections) {
  const double pi = std::acos(-1.0);
  // Ridge: span 1 rising, span 2 falling; the triangle at the ridge points
  // up, into the larger angle; the end triangles stand square to their spans.
  ContinuousBeamModel ridge = test::beam({4, 4});
  ridge.span(1).Ly = 2;
  ridge.span(2).Ly = -2;
  const RecordingSurface s = draw(ridge);
  EXPECT_TRUE(has_triangle(s, 4000, 2000, pi / 2));
  EXPECT_TRUE(has_triangle(s, 0, 0, std::atan(0.5) - pi / 2));
  EXPECT_TRUE(has_triangle(s, 8000, 0, std::atan(-0.5) - pi / 2));

  // A valley points down; next to an arch a triangle points straight down.
  ContinuousBeamModel valley = test::beam({4, 4});
  valley.span(1).Ly = -2;
  valley.span(2).Ly = 2;
  EXPECT_TRUE(has_triangle(draw(valley), 4000, -2000, -pi / 2));
  ContinuousBeamModel arch = test::beam({4, 8});
  arch.span(1).Ly = 2;
  arch.span(2).Arc_f = 1;
  const RecordingSurface a = draw(arch);
  EXPECT_TRUE(has_triangle(a, 4000, 2000, -pi / 2));
  EXPECT_TRUE(has_triangle(a, 12000, 2000, -pi / 2));
  EXPECT_TRUE(has_triangle(a, 0, 0, std::atan(0.5) - pi / 2));
}

// An arched span (rise 1.5 m on 8 m) with a crown hinge: a thin red chord, an
// arc of 10 or more green segments, a black crown disc of radius 150, the
// rise mark and its label 1500, the section label on the crown.
TEST(BeamStructureFigure, ArchedSpan) {
  ContinuousBeamModel m = test::beam({8});
  m.span(1).Arc_f = 1.5f;
  m.span(1).Arc_Hinge = 1;
  const RecordingSurface s = draw(m);
  const auto chord = lines_between(s, 0, 0, 8000, 0);
  ASSERT_EQ(chord.size(), 1u);
  EXPECT_EQ(chord[0].colour, kRed);
  EXPECT_EQ(chord[0].pen_width, 1);

  // R = (8000^2 / 6000 + 1500) / 2 = 6083.3, centre 4583.3 below the chord;
  // sweep 2 atan(4000 / 4583.3) = 82.2 degrees: 10 segments from P1 to P2.
  const double R = (8000.0 * 8000 / 6000 + 1500) / 2;
  std::vector<RecordingSurface::Call> arc;
  for (const auto& c : s.calls_of("line")) {
    if (c.colour == kGreen && c.pen_width == 3) arc.push_back(c);
  }
  ASSERT_EQ(arc.size(), 10u);
  EXPECT_NEAR(arc.front().args[0], 0, 1e-6);
  EXPECT_NEAR(arc.back().args[2], 8000, 0.1);
  EXPECT_NEAR(arc.back().args[3], 0, 0.1);
  for (const auto& c : arc) EXPECT_NEAR(std::hypot(c.args[2] - 4000, c.args[3] + (R - 1500)), R, 0.1);

  const auto disc = s.calls_of("fill_circle");
  ASSERT_EQ(disc.size(), 1u);
  EXPECT_NEAR(disc[0].args[0], 4000, 0.01);
  EXPECT_NEAR(disc[0].args[1], 1500, 0.01);
  EXPECT_EQ(disc[0].args[2], 150);
  EXPECT_EQ(disc[0].pen_width, 2);

  // Rise mark: a 1000 tick through the crown, a line to the chord midpoint,
  // dots of radius 50 at both.
  EXPECT_EQ(lines_between(s, 4500, 1500, 3500, 1500, 0.01).size(), 1u);
  EXPECT_EQ(lines_between(s, 4000, 1500, 4000, 0, 0.01).size(), 1u);
  EXPECT_EQ(calls_at(s, "circle", {4000, 1500, 50}, 0.01).front().pen_width, 4);
  // "1500" along the radius through the crown (upright, pi/2), centred on
  // (4000, 750) and 200 to its left: starts at (3800, 750 - 420).
  EXPECT_TRUE(has_label(s, 3800, 330, std::acos(-1.0) / 2, "1500", 300, 0.7f, 0.1));
  // "300x700" centred on the crown, 200 above.
  EXPECT_TRUE(has_label(s, 4000 - 735, 1700, 0, "300x700", 300, 0.7f, 0.1));
}

// A span falling 3 m (vertical, Lx 0): a vertical dimension 1500 to the left
// of its end joint, label 3000 reading upwards, no horizontal dimension.
TEST(BeamStructureFigure, VerticalDimension) {
  ContinuousBeamModel m = test::beam({0});
  m.span(1).Ly = -3;
  const RecordingSurface s = draw(m);
  EXPECT_EQ(lines_between(s, -2000, 0, -1000, 0).size(), 1u);
  EXPECT_EQ(lines_between(s, -2000, -3000, -1000, -3000).size(), 1u);
  EXPECT_EQ(lines_between(s, -1500, 0, -1500, -3000).size(), 1u);
  EXPECT_EQ(calls_at(s, "circle", {-1500, -3000, 50}).size(), 1u);
  EXPECT_TRUE(has_label(s, -1600, -1500 - 420, 1.570795, "3000"));
  EXPECT_TRUE(lines_between(s, 0, -3000 - 2000, 0, -3000 - 2000).empty());
  for (const auto& c : s.calls_of("circle")) EXPECT_NE(c.args[1], -5000.0);  // no dimension dots
}

}  // namespace
}  // namespace kov::continuous_beam
