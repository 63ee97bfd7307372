// Extents of the beam line, the arcs they sample, and the view fitted to
// the drawing area.
#include "continuous_beam/beam_view_fit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "beam_fixture.h"
#include "continuous_beam/beam_diagram_geometry.h"

namespace kov::continuous_beam {
namespace {

ContinuousBeamModel one_span(float Lx, float Ly, float rise) {
  ContinuousBeamModel m = test::beam({Lx});
  m.span(1).Ly = Ly;
  m.span(1).Arc_f = rise;
  return m;
}

TEST(BeamExtents, DefaultBeamAndArches) {
  ContinuousBeamModel two;  // two level spans of 8 m
  EXPECT_EQ(XYmin_XYmax(two), (BeamExtents{0, 16000, 0, 0}));

  // 10 m span, rise 2 m: R = (10000^2 / 8000 + 2000) / 2 = 7250, centre
  // 5250 below the chord, sweep 2 atan(5000 / 5250) = 87.2 degrees, so 10
  // samples, the fifth on the crown.
  const BeamExtents up = XYmin_XYmax(one_span(10, 0, 2));
  EXPECT_NEAR(up.Ymax, 2000, 0.5);
  EXPECT_EQ(up.Xmin, 0.0f);
  EXPECT_NEAR(up.Xmax, 10000, 0.01);
  const BeamExtents down = XYmin_XYmax(one_span(10, 0, -2));
  EXPECT_NEAR(down.Ymin, -2000, 0.5);
  EXPECT_NEAR(down.Ymax, 0, 0.01);  // the last sample, on joint 1, in single precision

  // Rise 6 m on 10 m: R = (100e6 / 24000 + 6000) / 2 = 5083.3 about a centre
  // 916.7 above the chord; more than a half circle (200.8 degrees, 20
  // samples), reaching R - 5000 = 83.3 beyond both joints.
  const BeamExtents big = XYmin_XYmax(one_span(10, 0, 6));
  EXPECT_NEAR(big.Xmax, 10083.3, 0.5);
  EXPECT_NEAR(big.Xmin, -83.3, 0.5);
  EXPECT_NEAR(big.Ymax, 6000, 0.5);

  // A rise under 0.1 m counts as straight; 0.1 m is sampled.
  EXPECT_EQ(XYmin_XYmax(one_span(10, 0, 0.0999f)).Ymax, 0.0f);
  EXPECT_NEAR(XYmin_XYmax(one_span(10, 0, 0.1f)).Ymax, 100, 0.5);

  // A vertical span running upward bulges towards -x with a positive rise.
  const BeamExtents vertical = XYmin_XYmax(one_span(0, 10, 2));
  EXPECT_NEAR(vertical.Xmin, -2000, 0.5);
  EXPECT_NEAR(vertical.Xmax, 0, 0.01);
  EXPECT_NEAR(vertical.Ymax, 10000, 0.01);
}

// The extents' samples lie on the circle of the chord-rise radius, end on
// the other joint, and coincide with the drawn arc's points.
TEST(BeamExtents, ArcSamplesAgreeWithTheDrawnArc) {
  struct Case {
    float Lx, Ly, rise;
  } cases[] = {{10, 0, 2}, {10, 0, -2}, {10, 0, 6}, {10, 0, -6}, {6, 4, 1.5f}, {0, 8, 2}, {0, -8, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Lx << " " << c.Ly << " " << c.rise);
    const SheetPoint P1{0, 0};
    const SheetPoint P2{1000 * c.Lx, 1000 * c.Ly};
    const std::vector<SheetPoint> samples = extent_arc_samples(P1, P2, c.Lx, c.Ly, c.rise);
    const double L = std::hypot(P2.x, P2.y);
    const double f = 1000.0 * c.rise;
    const double R = (L * L / (4 * std::fabs(f)) + std::fabs(f)) / 2;  // chord-rise formula

    const Span_Data span{c.Lx, c.Ly, c.rise, 0, 300, 700};
    const SheetArc arc = sheet_arc(P1, P2, static_cast<float>(f), span_direction(span));
    EXPECT_NEAR(arc.R, R, 0.01);
    EXPECT_EQ(static_cast<int>(samples.size()), arc_segments(arc.sweep));
    const auto n = static_cast<float>(samples.size());
    for (std::size_t j = 0; j < samples.size(); ++j) {
      EXPECT_NEAR(std::hypot(samples[j].x - arc.C.x, samples[j].y - arc.C.y), R, 0.05);
      // The extents run counter-clockwise from P2 (positive rise) or P1
      // (negative rise); the drawn arc always runs from P1.
      const float frac = static_cast<float>(j + 1) / n;
      const SheetPoint q = arc.at(c.rise > 0 ? 1 - frac : frac);
      EXPECT_NEAR(samples[j].x, q.x, 0.1);
      EXPECT_NEAR(samples[j].y, q.y, 0.1);
    }
    const SheetPoint other = c.rise > 0 ? P1 : P2;
    EXPECT_NEAR(samples.back().x, other.x, 0.05);
    EXPECT_NEAR(samples.back().y, other.y, 0.05);
    // The drawn arc's middle point is its crown.
    EXPECT_NEAR(arc.at(0.5f).x, arc.A.x, 0.1);
    EXPECT_NEAR(arc.at(0.5f).y, arc.A.y, 0.1);
  }
}

TEST(BeamViewFit, ModeWindows) {
  ContinuousBeamModel m;  // extents 0..16000 x 0..0, Fig_Scale 1: margin 5000
  const BeamExtents e = XYmin_XYmax(m);
  m.global.Check1 = true;
  m.global.Check2 = true;
  m.global.civil_defence = false;  // k = 2
  EXPECT_EQ(mode_view(m, e, {}), (ViewWindow{-5000, 21000, 5000, -6000}));
  m.Fig_Mode = "Load";
  EXPECT_EQ(mode_view(m, e, {}), (ViewWindow{21000, 47000, 5000, -6000}));
  m.Fig_Mode = "All_Figles";
  EXPECT_EQ(mode_view(m, e, {}), (ViewWindow{-5000, 47000, 5000, -50000}));
  m.global.civil_defence = true;  // k = 3: 2 x 3 x 11000 below the first row
  EXPECT_EQ(mode_view(m, e, {}).Bottom, -6000.0f - 66000.0f);
  m.Fig_Mode = "load";  // no mode of the fit: the view stays
  const ViewWindow kept{1, 2, 3, 4};
  EXPECT_EQ(mode_view(m, e, kept), kept);

  // Fig_Scale 0.5: margin 3000, the load column 2000 + 4000 + 16000 on.
  m.Fig_Mode = "structure";
  m.Fig_Scale = 0.5f;
  EXPECT_EQ(mode_view(m, e, {}), (ViewWindow{-3000, 19000, 3000, -4000}));

  EXPECT_EQ(result_group_count(Global_Beam_Data{.Check1 = false, .Check2 = true, .civil_defence = true}), 1);
}

TEST(BeamViewFit, WidensToTheCanvas) {
  // 9600 x 7200 twips: the canvas (8100 x 7200) is relatively taller than
  // the 26000 x 11000 view, so the view grows up and down about -500 to
  // 26000 x 7200 / 8100 = 23111.1 high.
  const ViewWindow v{-5000, 21000, 5000, -6000};
  const auto tall = fit_to_canvas(v, 9600, 7200);
  ASSERT_TRUE(tall);
  EXPECT_EQ(tall->Left, -5000.0f);
  EXPECT_EQ(tall->Right, 21000.0f);
  EXPECT_NEAR(tall->Top, -500 + 23111.11 / 2, 0.01);
  EXPECT_NEAR(tall->Bottom, -500 - 23111.11 / 2, 0.01);
  const WorldScale w = world_scale(*tall, 9600);
  EXPECT_NEAR(w.width, 26000.0 * 9600 / 8100, 0.01);
  EXPECT_NEAR(w.height, -23111.11, 0.01);
  EXPECT_EQ(w.left, -5000.0f);

  // A wide area (30000 x 7200, canvas 28500): widened across about 8000 to
  // 11000 x 28500 / 7200 = 43541.7.
  const auto wide = fit_to_canvas(v, 30000, 7200);
  ASSERT_TRUE(wide);
  EXPECT_NEAR(wide->Left, 8000 - 43541.67 / 2, 0.01);
  EXPECT_NEAR(wide->Right, 8000 + 43541.67 / 2, 0.01);
  EXPECT_EQ(wide->Top, 5000.0f);
  // Afterwards one scale serves both directions: width / canvas = height / H.
  EXPECT_NEAR((tall->Right - tall->Left) / 8100.0, (tall->Top - tall->Bottom) / 7200.0, 1e-5);
  EXPECT_NEAR((wide->Right - wide->Left) / 28500.0, (wide->Top - wide->Bottom) / 7200.0, 1e-5);

  // No canvas beside the strip, or no height: no fit.
  EXPECT_FALSE(fit_to_canvas(v, 1500, 7200));
  EXPECT_FALSE(fit_to_canvas(v, 1000, 7200));
  EXPECT_FALSE(fit_to_canvas(v, 9600, 0));
  // The strip is a parameter: with none, the whole width is canvas.
  const auto no_strip = fit_to_canvas(v, 8100, 7200, 0);
  ASSERT_TRUE(no_strip);
  EXPECT_EQ(*no_strip, *tall);
}

TEST(BeamViewFit, FitViewCombinesTheSteps) {
  ContinuousBeamModel m;
  const auto fit = fit_view(m, 9600, 7200);
  ASSERT_TRUE(fit);
  EXPECT_EQ(fit->extents, (BeamExtents{0, 16000, 0, 0}));
  EXPECT_NEAR(fit->view.Top, 11055.56, 0.01);
  EXPECT_FALSE(fit_view(m, 1400, 7200));
}

}  // namespace
}  // namespace kov::continuous_beam
