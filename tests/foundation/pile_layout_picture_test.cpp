// The twelve layout pictures: the pile count of each layout, the piles
// inside the picture and symmetric about its axes (both axes for
// every layout but three piles, the vertical axis for three piles), and the
// outlines against their own areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/pile_group_geometry.h"
#include "foundation/pile_layout_picture.h"
#include "foundation/pile_layouts.h"
#include "platform/drawing_surface.h"

namespace kov::foundation {
namespace {

struct P {
  double x, y;
};

bool has_point(const std::vector<P>& pts, P q) {
  return std::any_of(pts.begin(), pts.end(),
                     [&](const P& p) { return std::fabs(p.x - q.x) < 1e-6 && std::fabs(p.y - q.y) < 1e-6; });
}

double polygon_area(const std::vector<PlanPoint>& p) {
  double s = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const PlanPoint a = p[i], b = p[(i + 1) % p.size()];
    s += a.x * b.y - b.x * a.y;
  }
  return std::fabs(s) / 2;
}

TEST(LayoutPicture, PileCountAndSymmetryOfEveryLayout) {
  const int counts[12] = {2, 3, 4, 5, 6, 6, 7, 8, 9, 12, 15, 16};
  const double cx = kLayoutPictureWidth / 2.0, cy = kLayoutPictureHeight / 2.0;
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(k);
    const auto layout = static_cast<PileLayout>(k);
    RecordingSurface s;
    draw_layout_picture(s, layout);
    std::vector<P> piles;
    for (const auto& c : s.calls_of("circle")) piles.push_back({c.args[0] - cx, c.args[1] - cy});
    EXPECT_EQ(static_cast<int>(piles.size()), counts[k]);
    EXPECT_EQ(layout_pile_count(layout), counts[k]);
    for (const P& p : piles) {
      EXPECT_TRUE(has_point(piles, {-p.x, p.y})) << p.x << "," << p.y;  // left to right
      if (layout != PileLayout::ThreePiles) {
        EXPECT_TRUE(has_point(piles, {p.x, -p.y})) << p.x << "," << p.y;  // top to bottom
      }
      EXPECT_LT(std::fabs(p.x), cx);  // inside the picture
      EXPECT_LT(std::fabs(p.y), cy);
    }
  }
}

TEST(LayoutPicture, TheTwoSixPileCapsDiffer) {
  RecordingSurface rect, hex;
  draw_layout_picture(rect, PileLayout::SixPilesRectangular);
  draw_layout_picture(hex, PileLayout::SixPilesHexagonal);
  EXPECT_EQ(rect.calls_of("line").size(), 4u);  // a rectangle
  EXPECT_EQ(hex.calls_of("line").size(), 6u);   // a hexagon
}

TEST(LayoutPicture, OutlinesHaveTheCapAreas) {
  // Three piles at the default sizes (d 0.5: b = l = 1.5, b1 = L1 = 0.5).
  const PileCapInput three = layout_picture_input(PileLayout::ThreePiles, 0.5);
  EXPECT_NEAR(polygon_area(cap_outline(three)), Triangle(1.5, 1.5, 0.5, 0.5), 1e-6);
  // The hexagon of inradius sqrt(3) b/2 + b1.
  const PileCapInput hex = layout_picture_input(PileLayout::SevenPiles, 0.5);
  const double r = std::sqrt(3.0) * 1.5 / 2 + 0.5;
  EXPECT_NEAR(polygon_area(cap_outline(hex)), 2 * std::sqrt(3.0) * r * r, 1e-6);
}

}  // namespace
}  // namespace kov::foundation
