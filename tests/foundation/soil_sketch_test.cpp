// The soil profile and the plan of the neighbours on the recording surface,
// against positions worked by hand (twips, y downwards).  The profile's
// column spans its box's height: 4200 in the footing designer, 4500 in the
// pile designer.
#include <gtest/gtest.h>

#include "foundation/soil_sketch.h"
#include "platform/drawing_surface.h"

namespace kov::foundation {
namespace {

std::vector<RecordingSurface::Call> fills(const RecordingSurface& s) { return s.calls_of("fill"); }
// The two corners of a filled box (its fill colour follows them).
std::vector<double> corners(const RecordingSurface::Call& c) { return {c.args.begin(), c.args.begin() + 4}; }

TEST(SoilProfile, FootingLayersToScaleWithTheirTexts) {
  TU_Data layers = default_soil_layers();
  layers[0] = {2, 18, 10};
  layers[1] = {6, 19.5, 12.25};
  RecordingSurface s;
  draw_soil_profile(s, SoilVariant::Footing, layers, 2, 0);
  const auto boxes = fills(s);
  ASSERT_EQ(boxes.size(), 2u);
  // 2 m of 8 m: 4200 x 2 / 8 = 1050.
  EXPECT_EQ(corners(boxes[0]), (std::vector<double>{0, 0, 2550, 1050}));
  EXPECT_EQ(corners(boxes[1]), (std::vector<double>{0, 1050, 2550, 4200}));
  EXPECT_EQ(boxes[0].colour, palette_colour(1));
  EXPECT_EQ(boxes[1].colour, palette_colour(2));
  EXPECT_EQ(boxes[0].pen_width, 2);
  const auto texts = s.calls_of("text");
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "H1=2.0m");
  EXPECT_EQ(texts[3].text, "H2=6.0m");
  EXPECT_EQ(texts[4].text, "γ2=19.5kN/m^3");
  EXPECT_EQ(texts[5].text, "Es2=12.3MPa");
  EXPECT_EQ(texts[3].args, (std::vector<double>{300, 1150}));  // 100 below the layer's top
  EXPECT_EQ(texts[4].args[1], 1150 + 12);                      // one line (12 points) lower
  EXPECT_EQ(texts[3].colour, palette_colour(15));
}

TEST(SoilProfile, OnlyTheLayersInUseFillTheColumn) {
  RecordingSurface s;
  draw_soil_profile(s, SoilVariant::Footing, default_soil_layers(), 1, 0);
  ASSERT_EQ(fills(s).size(), 1u);
  EXPECT_EQ(corners(fills(s)[0]), (std::vector<double>{0, 0, 2550, 4200}));
  TU_Data layers = default_soil_layers();
  layers[3].TU_H = 40;  // beyond the count: no part in the scale
  RecordingSurface three;
  draw_soil_profile(three, SoilVariant::Footing, layers, 3, 0);
  ASSERT_EQ(fills(three).size(), 3u);
  EXPECT_DOUBLE_EQ(fills(three)[2].args[3], 4200);
}

TEST(SoilProfile, PilesToThePileLengthAndTheWarning) {
  // Layers totalling 8 m, piles 10 m: drawn to the pile length, layers end
  // at 4500 x 8 / 10 = 3600, piles reach 4500, and the warning applies.
  TU_Data layers = default_soil_layers();
  layers[0].TU_H = 3;
  RecordingSurface s;
  draw_soil_profile(s, SoilVariant::Pile, layers, 2, 10);
  auto boxes = fills(s);
  ASSERT_EQ(boxes.size(), 5u);
  EXPECT_DOUBLE_EQ(boxes[1].args[3], 3600);
  EXPECT_EQ(corners(boxes[2]), (std::vector<double>{300, 0, 400, 4500}));
  EXPECT_EQ(corners(boxes[3]), (std::vector<double>{1050, 0, 1150, 4500}));
  EXPECT_EQ(corners(boxes[4]), (std::vector<double>{1800, 0, 1900, 4500}));
  EXPECT_EQ(boxes[4].colour, palette_colour(8));
  EXPECT_TRUE(piles_longer_than_soil(layers, 2, 10));
  // The pile form writes the first text at the layer's top edge: 4500 x 3 / 10.
  EXPECT_EQ(s.calls_of("text")[3].args, (std::vector<double>{300, 1350}));
  // Layers totalling 20 m: piles end at 2250, no warning.
  RecordingSurface deep;
  draw_soil_profile(deep, SoilVariant::Pile, default_soil_layers(), 4, 10);
  boxes = fills(deep);
  ASSERT_EQ(boxes.size(), 7u);
  EXPECT_DOUBLE_EQ(boxes[3].args[3], 4500);
  EXPECT_DOUBLE_EQ(boxes[4].args[3], 2250);
  EXPECT_FALSE(piles_longer_than_soil(default_soil_layers(), 4, 10));
  EXPECT_FALSE(piles_longer_than_soil(default_soil_layers(), 2, 10));  // equal is no warning
}

TEST(NeighbourPlan, PileDefaultsAroundA2mCap) {
  // R = 11 (neighbour 1 reaches 10 + 1), k = 1500 / 11.
  RecordingSurface s;
  draw_neighbour_plan(s, 2, 2, default_neighbours(SoilVariant::Pile), 3);
  const auto boxes = fills(s);
  ASSERT_EQ(boxes.size(), 4u);
  const double k = 1500.0 / 11;
  EXPECT_NEAR(boxes[0].args[0], 2250 - k, 1e-9);
  EXPECT_NEAR(boxes[0].args[2] - boxes[0].args[0], 272.7, 0.1);
  EXPECT_EQ(boxes[0].colour, palette_colour(12));
  EXPECT_NEAR(boxes[1].args[0], 3477.3, 0.1);
  EXPECT_NEAR(boxes[1].args[2], 3750, 1e-3);
  EXPECT_EQ(boxes[1].colour, palette_colour(9));
  const auto texts = s.calls_of("text");
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "2.0X2.0");
  EXPECT_EQ(texts[0].colour, palette_colour(10));
  EXPECT_NEAR(texts[0].args[1], 1750 + k + 50, 1e-9);
  EXPECT_EQ(texts[1].text, "(1)2.0X2.0");
  EXPECT_EQ(texts[1].colour, palette_colour(15));
  // Centred under its box: the recording surface measures 0.6 x 8 points per character.
  EXPECT_NEAR(texts[1].args[0] + 0.6 * 8 * 10 / 2, (boxes[1].args[0] + boxes[1].args[2]) / 2, 1e-9);
}

TEST(NeighbourPlan, OneNeighbourOverAFootingAndOneBelow) {
  Lin_Data data{};
  data[0] = {0, 0, 4, 1, 150};
  data[1] = {0, -3, 1, 1, 150};
  RecordingSurface s;
  draw_neighbour_plan(s, 2, 2, data, 1);  // R = 4 from A: k = 375
  auto boxes = fills(s);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(corners(boxes[1]), (std::vector<double>{1500, 1750 - 187.5, 3000, 1750 + 187.5}));
  RecordingSurface two;
  draw_neighbour_plan(two, 2, 2, data, 2);  // neighbour 2 lies below the footing
  boxes = fills(two);
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_GT(boxes[2].args[1], 1750 + 375 * 1.0);
}

}  // namespace
}  // namespace kov::foundation
