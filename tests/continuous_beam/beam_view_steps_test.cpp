// View steps of the editor worked by hand.  Drawing area 16500 x 9000 twips
// with the 1500-twip strip: the canvas takes 15000 / 16500 of the scale
// width.  Scale width 11000 gives Wd = 10000.
#include <gtest/gtest.h>

#include "continuous_beam/beam_editor_keys.h"
#include "continuous_beam/beam_view_steps.h"

namespace kov::continuous_beam {
namespace {

constexpr float W = 16500, H = 9000;

float centre_x(const WorldScale& s) { return s.left + canvas_scale_width(s, W) / 2; }
float centre_y(const WorldScale& s) { return s.top + s.height / 2; }

TEST(BeamViewSteps, ZoomInHalvesTheCanvasAboutItsCentre) {
  const WorldScale s{0, 1000, 11000, -6000};
  const auto z = zoom_in(s, W, H);
  ASSERT_TRUE(z);
  EXPECT_FLOAT_EQ(z->width, 5500);   // (10000 / 2) x 16500 / 15000
  EXPECT_FLOAT_EQ(z->left, 2500);    // 0 + 10000 / 4
  EXPECT_FLOAT_EQ(z->height, -3000);
  EXPECT_FLOAT_EQ(z->top, -500);     // 1000 - 6000 / 4
  EXPECT_FLOAT_EQ(centre_x(*z), centre_x(s));
  EXPECT_FLOAT_EQ(centre_y(*z), centre_y(s));
}

TEST(BeamViewSteps, ZoomOutDoublesTheCanvasAboutItsCentre) {
  const WorldScale s{0, 1000, 11000, -6000};
  const auto z = zoom_out(s, W, H, kZoomOutLimit);
  ASSERT_TRUE(z);
  EXPECT_FLOAT_EQ(z->width, 22000);
  EXPECT_FLOAT_EQ(z->left, -5000);
  EXPECT_FLOAT_EQ(z->height, -12000);
  EXPECT_FLOAT_EQ(z->top, 4000);
  EXPECT_FLOAT_EQ(centre_x(*z), centre_x(s));
  EXPECT_FLOAT_EQ(centre_y(*z), centre_y(s));
}

TEST(BeamViewSteps, ZoomsStopAtTheirBounds) {
  // Wd = 500: no zoom in; Wd = 550 zooms in once to 275, then stops.
  const WorldScale at500{0, 0, 550, -300};
  EXPECT_FALSE(zoom_in(at500, W, H));
  const auto once = zoom_in(WorldScale{0, 0, 605, -300}, W, H);
  ASSERT_TRUE(once);
  EXPECT_FALSE(zoom_in(*once, W, H));
  // Wd = 5,000,000: the graphics menu stops, the main menu goes on to 1e7.
  const WorldScale at5e6{0, 0, 5.5e6f, -3e6f};
  EXPECT_FALSE(zoom_out(at5e6, W, H, kGraphicsZoomOutLimit));
  const auto out = zoom_out(at5e6, W, H, kZoomOutLimit);
  ASSERT_TRUE(out);
  EXPECT_FALSE(zoom_out(*out, W, H, kZoomOutLimit));
}

TEST(BeamViewSteps, AnEmptyCanvasChangesNothing) {
  const WorldScale s{0, 1000, 11000, -6000};
  for (auto [w, h] : {std::pair{1500.0f, 9000.0f}, std::pair{1400.0f, 9000.0f}, std::pair{16500.0f, 0.0f}}) {
    EXPECT_FALSE(zoom_in(s, w, h));
    EXPECT_FALSE(zoom_out(s, w, h, kZoomOutLimit));
    EXPECT_FALSE(window_zoom({0, 100, 100, 0}, w, h));
  }
}

// A wide, low selection: aspect 100 / 3000 against the canvas's 0.6, so the
// width stays and the height becomes 3000 x 9000 / 15000 = 1800 about y = 50.
TEST(BeamViewSteps, AWideWindowGrowsInHeight) {
  const auto z = window_zoom({0, 3000, 100, 0}, W, H);
  ASSERT_TRUE(z);
  EXPECT_FLOAT_EQ(z->view.Bottom, -850);
  EXPECT_FLOAT_EQ(z->view.Top, 950);
  EXPECT_FLOAT_EQ(z->view.Left, 0);
  EXPECT_FLOAT_EQ(z->view.Right, 3000);
  EXPECT_FLOAT_EQ(z->scale.width, 3300);
  EXPECT_FLOAT_EQ(z->scale.height, -1800);
}

// The print hand-off: the canvas part of the scale.
TEST(BeamViewSteps, PrintHandOffTakesTheCanvasPart) {
  const print::PrintWindow w = canvas_print_window({-200, 1000, 11000, -6000}, W);
  EXPECT_FLOAT_EQ(w.left, -200);
  EXPECT_FLOAT_EQ(w.top, 1000);
  EXPECT_FLOAT_EQ(w.width, 10000);
  EXPECT_FLOAT_EQ(w.height, -6000);
}

TEST(BeamEditorKeys, KeyTable) {
  struct Case {
    int key, shift;
    EditorKey action;
  };
  const Case cases[] = {
      {27, 0, EditorKey::Cancel},      {115, 0, EditorKey::ZoomIn},  {116, 0, EditorKey::ZoomOut},
      {119, 0, EditorKey::Fit},        {65, 2, EditorKey::Fit},      {117, 0, EditorKey::WindowZoom},
      {87, 2, EditorKey::WindowZoom},  {115, 1, EditorKey::None},    {119, 2, EditorKey::None},
      {65, 0, EditorKey::None},        {65, 3, EditorKey::None},     {87, 6, EditorKey::None},
      {27, 2, EditorKey::None},        {118, 0, EditorKey::None},    {114, 0, EditorKey::None},
  };
  for (const Case& c : cases) EXPECT_EQ(editor_key(c.key, c.shift), c.action) << c.key << "+" << c.shift;
}

}  // namespace
}  // namespace kov::continuous_beam
