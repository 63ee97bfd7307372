#include <gtest/gtest.h>

#include "print/print_layout.h"
#include "print/print_scale.h"

namespace kov::print {
namespace {

// The spiral stair's fixed view (left 0, top 7000, 10500 x -7000) on
// printable A4 of 190 x 277 mm at its automatic ratio s = 10500 / 190 =
// 55.2632 units per mm.
PaperSettings a4(float scale, double ox = 0, double oy = 0) {
  PaperSettings p;
  p.paper_width = 190;
  p.paper_height = 277;
  p.offset_x = ox;
  p.offset_y = oy;
  p.scale = scale;
  return p;
}

const float kStairScale = 10500.0f / 190.0f;

TEST(PrintPage, WholeViewFillsThePaperWidthAndOnlyTheStripBelowIsMasked) {
  const PrintPage page = layout_print_page(a4(kStairScale), 0, 7000, 10500, -7000);
  // The window fits: 190 x 126.67 mm, not cut.
  EXPECT_NEAR(page.window_width, 10500, 0.01);
  EXPECT_NEAR(page.window_height, -7000, 0.01);
  // The printable area in drawing units: 190 mm = 10500 across; 277 mm =
  // 277 s = 15307.9 down from the window's top edge at 7000.
  const double s = kStairScale;
  EXPECT_NEAR(page.page.left, 0, 1e-6);
  EXPECT_NEAR(page.page.top, 7000, 1e-3);
  EXPECT_NEAR(page.page.width, 10500, 1e-2);
  EXPECT_NEAR(page.page.height, -277 * s, 1e-2);
  // The window touches the top, left and right edges; below it lies 150 mm
  // of paper, masked from 2 mm under the window (y = -2 s) to the bottom.
  ASSERT_EQ(page.masks.size(), 1u);
  EXPECT_NEAR(page.masks[0].x1, 0, 1e-6);
  EXPECT_NEAR(page.masks[0].y1, -2 * s, 1e-3);
  EXPECT_NEAR(page.masks[0].x2, 10500, 1e-2);
  EXPECT_NEAR(page.masks[0].y2, 7000 - 277 * s, 1e-2);
}

TEST(PrintPage, OffsetsPlaceTheWindowAndATooLargeWindowIsCut) {
  // A window 3000 x -5000 from (100, 900) at a typed 10 units per mm is
  // 300 x 500 mm; with offsets 20 and 30 mm only 170 x 247 mm remain, so it
  // is cut to 1700 x -2470 units.
  const PrintPage page = layout_print_page(a4(10, 20, 30), 100, 900, 3000, -5000);
  EXPECT_FLOAT_EQ(page.window_width, 1700);
  EXPECT_FLOAT_EQ(page.window_height, -2470);
  // The page's top left corner lies 20 mm left of and 30 mm above the
  // window's: (100 - 200, 900 + 300); the page is 1900 x -2770 units.
  EXPECT_NEAR(page.page.left, -100, 1e-9);
  EXPECT_NEAR(page.page.top, 1200, 1e-9);
  EXPECT_NEAR(page.page.width, 1900, 1e-9);
  EXPECT_NEAR(page.page.height, -2770, 1e-9);
  // Masks from 2 mm (20 units) beyond the window: above it and left of it;
  // the cut window reaches the right and bottom edges, which get none.
  ASSERT_EQ(page.masks.size(), 2u);
  const MaskBox top{-100, 1200, 1800, 920};
  const MaskBox left{-100, 1200, 80, -1570};
  for (const auto& [got, want] : {std::pair{page.masks[0], top}, std::pair{page.masks[1], left}}) {
    EXPECT_NEAR(got.x1, want.x1, 1e-9);
    EXPECT_NEAR(got.y1, want.y1, 1e-9);
    EXPECT_NEAR(got.x2, want.x2, 1e-9);
    EXPECT_NEAR(got.y2, want.y2, 1e-9);
  }
}

TEST(PrintPage, OffsetsOfTwoMillimetresOrLessGiveNoTopOrLeftMask) {
  // Window 1000 x -1000 at 10 units per mm (100 x 100 mm), offsets 2 mm:
  // the strips above and left of the window are exactly 2 mm wide.
  const PrintPage page = layout_print_page(a4(10, 2, 2), 0, 0, 1000, -1000);
  ASSERT_EQ(page.masks.size(), 2u);  // bottom and right only
  EXPECT_NEAR(page.masks[0].y1, -1000 - 20, 1e-9);
  EXPECT_NEAR(page.masks[1].x1, 1000 + 20, 1e-9);
}

TEST(PrintPage, PossibleOnlyWithPaperAndAScale) {
  EXPECT_TRUE(print_page_possible(a4(1)));
  EXPECT_FALSE(print_page_possible(a4(0)));
  EXPECT_FALSE(print_page_possible(a4(1, 190, 0)));
  PaperSettings none = a4(1);
  none.paper_width = 0;
  EXPECT_FALSE(print_page_possible(none));
}

TEST(DetailPreview, PaperWithItsBorderFitsTheAreaAndTheMasksFollowThePrint) {
  // Area 600 x 400 px; paper 190 x 277 with a 5 mm border is 200 x 287 mm:
  // 400 / 287 < 600 / 200, so the box is 400 high and 400 x 200 / 287 =
  // 278.75 wide, centred: left = 300 - 139.37.
  const DetailPreview d = layout_detail_preview(a4(kStairScale), 600, 400, 0, 7000, 10500, -7000);
  EXPECT_NEAR(d.box_top, 0, 1e-9);
  EXPECT_NEAR(d.box_height, 400, 1e-9);
  EXPECT_NEAR(d.box_width, 400.0 * 200 / 287, 1e-9);
  EXPECT_NEAR(d.box_left, 300 - 200.0 * 200 / 287, 1e-9);
  // Coordinate system: the paper's corner 5 mm inside the box's.
  const double s = kStairScale;
  EXPECT_NEAR(d.system.left, -5 * s, 1e-3);
  EXPECT_NEAR(d.system.top, 7000 + 5 * s, 1e-3);
  EXPECT_NEAR(d.system.width, 200 * s, 1e-2);
  EXPECT_NEAR(d.system.height, -287 * s, 1e-2);
  // All four strips: the border about the paper is masked too.
  ASSERT_EQ(d.masks.size(), 4u);
  EXPECT_NEAR(d.masks[0].y2, 7000 + 2 * s, 1e-3);   // top
  EXPECT_NEAR(d.masks[1].y1, -2 * s, 1e-3);         // bottom
  EXPECT_NEAR(d.masks[2].x2, -2 * s, 1e-3);         // left
  EXPECT_NEAR(d.masks[3].x1, 10500 + 2 * s, 1e-2);  // right

  // A wide area: the box spans the full width.
  const DetailPreview w = layout_detail_preview(a4(kStairScale), 1000, 2000, 0, 7000, 10500, -7000);
  EXPECT_NEAR(w.box_width, 1000, 1e-9);
  EXPECT_NEAR(w.box_height, 287.0 / 200 * 1000, 1e-9);
  EXPECT_NEAR(w.box_top, 1000 - 287.0 / 200 * 500, 1e-9);
}

TEST(OutlinePreview, TextsAndFiguresAtTheAutomaticRatio) {
  const OutlinePreview o = layout_outline_preview(a4(kStairScale), 10500, -7000);
  // Portrait paper: 6000 high, 6000 x 190 / 277 wide, centred.
  EXPECT_NEAR(o.paper_height, 6000, 1e-9);
  EXPECT_NEAR(o.paper_width, 6000.0 * 190 / 277, 1e-9);
  EXPECT_NEAR(o.paper_left, 3000 - 3000.0 * 190 / 277, 1e-9);
  EXPECT_EQ(o.usable_text, "图纸有效大小：190*277mm");
  // 7000 / 55.263 = 126.67 mm.
  EXPECT_EQ(o.drawing_text, "图形实际大小：190*126mm");
  EXPECT_FALSE(o.too_large);
  EXPECT_NEAR(o.extent_x1, 7, 1e-9);
  EXPECT_NEAR(o.extent_x2, 183, 1e-3);
  EXPECT_NEAR(o.extent_y2, 7000 / 55.2631578947 - 7, 1e-3);
  EXPECT_EQ(o.frame_x2, 185);
  EXPECT_EQ(o.frame_y2, 272);
}

TEST(OutlinePreview, ATooLargeDrawingWarnsAndItsExtentStopsInsideThePaper) {
  // 10 units per mm: the view is 1050 x 700 mm.
  const OutlinePreview o = layout_outline_preview(a4(10, 10, 0), 10500, -7000);
  EXPECT_EQ(o.usable_text, "图纸有效大小：180*277mm");
  EXPECT_EQ(o.drawing_text, "图形实际大小：1050*700mm");
  EXPECT_TRUE(o.too_large);
  EXPECT_EQ(o.extent_x1, 17);
  EXPECT_EQ(o.extent_x2, 183);
  EXPECT_EQ(o.extent_y2, 270);

  // Square paper takes the landscape branch: 6000 wide.
  PaperSettings square = a4(10);
  square.paper_height = 190;
  const OutlinePreview q = layout_outline_preview(square, 100, -100);
  EXPECT_EQ(q.paper_width, 6000);
  EXPECT_EQ(q.paper_height, 6000);
}

// The automatic ratio is a single-precision number, so the drawing's size
// worked back from it can overshoot the paper it was fitted to by the
// rounding: 52000 units on 203 mm gives 203.0000097 mm.  A drawing the
// automatic ratio fitted never warns, over every whole paper width and
// height from 100 to 420 mm and windows of every shape.
TEST(OutlinePreview, ADrawingFittedByTheAutomaticRatioAlwaysFits) {
  struct Window {
    float width, height;
  };
  const Window windows[] = {{52000, -40000}, {10500, -7000}, {26000, -9000}, {333, -777}, {1, -1}, {98765, -4321}};
  int cases = 0;
  for (int w = 100; w <= 420; ++w) {
    for (int h : {100, 203, 290, 297, 420}) {
      for (const Window& v : windows) {
        PrintScaleInput in;
        in.paper_width = w;
        in.paper_height = h;
        in.window_width = v.width;
        in.window_height = v.height;
        const auto scale = compute_print_scale(in);
        ASSERT_TRUE(scale);
        PaperSettings paper;
        paper.paper_width = w;
        paper.paper_height = h;
        paper.scale = static_cast<float>(scale->scale);
        EXPECT_FALSE(layout_outline_preview(paper, v.width, v.height).too_large)
            << v.width << " x " << v.height << " on " << w << " x " << h;
        ++cases;
      }
    }
  }
  EXPECT_GT(cases, 9000);
  // The case from the continuous beam: one part in 10^8 over, no warning;
  // a drawing a thousandth of a millimetre over does warn.
  PaperSettings paper;
  paper.paper_width = 203;
  paper.paper_height = 290;
  paper.scale = 52000.0f / 203.0f;
  EXPECT_GT(52000.0 / paper.scale, 203.0);
  EXPECT_FALSE(layout_outline_preview(paper, 52000, -40000).too_large);
  paper.scale = static_cast<float>(52000.0 / 203.001);
  EXPECT_TRUE(layout_outline_preview(paper, 52000, -40000).too_large);
}

}  // namespace
}  // namespace kov::print
