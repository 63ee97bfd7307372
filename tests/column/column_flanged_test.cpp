// Colum_As: longitudinal steel of rectangular, I, T and L sections, checked
// against the textbook closed forms of the rectangular stress block.
//
// Common values: C30 fcm 16.5, fy 310 N/mm^2, a_s 37.5 mm, so for a depth of
// 600 mm h0 = 562.5, h - 2 a_s = 525 and x_b = 0.54433 x 562.5 = 306.19 mm.
#include <gtest/gtest.h>

#include <cmath>

#include "column/column_flanged.h"
#include "column/column_section.h"
#include "column_test_values.h"

namespace kov::column {
namespace {

using test::c30_materials;

const FlangedSection kRect400x600{400, 600, 0, 400, 0, 400};

FlangedDesign symmetric(const FlangedSection& s, double N, double M, double e0 = 0, double Ea = 0) {
  return Colum_As(s, 0, N, M, 100, e0, Ea, c30_materials(), true);
}

FlangedDesign asymmetric(const FlangedSection& s, double As1, double N, double M, double e0 = 0,
                         double Ea = 0) {
  return Colum_As(s, As1, N, M, 100, e0, Ea, c30_materials(), false);
}

TEST(ColumnFlanged, SectionGeometry) {
  // L section b 300, h 800, flange 800 x 150 at face 1:
  // A = 300 x 650 + 800 x 150 = 315000; y_c = (120000 x 75 + 195000 x 475) / 315000 = 322.619.
  const FlangedSection l = section_for_direction(ColumnShape::LSection, Direction::Y, 300, 800, 800, 150);
  EXPECT_DOUBLE_EQ(l.area(), 315000);
  EXPECT_NEAR(l.centroid(), 322.6190476, 1e-6);
  // Every description of a shape has the same gross area b h + flanges.
  for (ColumnShape shape : {ColumnShape::ISection, ColumnShape::TSection, ColumnShape::LSection}) {
    const double flanges = shape == ColumnShape::ISection ? 2 * 150 * 500.0 : 150 * 500.0;
    for (Direction d : {Direction::Y, Direction::X}) {
      EXPECT_DOUBLE_EQ(section_for_direction(shape, d, 300, 800, 800, 150).area(), 300 * 800 + flanges);
    }
  }
  // A rectangle's centroid is at mid-depth; a zone beyond h counts the whole area.
  EXPECT_DOUBLE_EQ(kRect400x600.centroid(), 300);
  EXPECT_DOUBLE_EQ(compressed_area(kRect400x600, 650), 240000);
  EXPECT_DOUBLE_EQ(concrete_moment(kRect400x600, 650, 300, 16.5), 0);
}

TEST(ColumnFlanged, SymmetricTensionClosedForm) {
  // As = (1e6 M + 1000 |N| (y_c - a_s)) / (fy (h - 2 a_s))
  //    = (1e8 + 5e5 x 262.5) / (310 x 525) = 2.3125e8 / 162750 = 1420.89.
  const FlangedDesign d = symmetric(kRect400x600, -500, 100);
  EXPECT_NEAR(d.As1, 2.3125e8 / 162750, 1e-6);
  EXPECT_DOUBLE_EQ(d.As2, d.As1);
}

TEST(ColumnFlanged, SymmetricLargeEccentricityRectangle) {
  // x = 1000 N / (fcm b) = 1e6 / 6600 = 151.52 < x_b; about the centroid
  // M = fcm b x (h/2 - x/2) + fy As (h - 2 a_s):
  // As = (3e8 - 1e6 x (300 - 75.76)) / 162750 = 465.48.  The bisection stops
  // within 0.1 mm of x: at most 0.7 mm^2.
  const FlangedDesign d = symmetric(kRect400x600, 1000, 300);
  EXPECT_NEAR(d.As1, 465.484, 0.7);
  EXPECT_DOUBLE_EQ(d.As2, d.As1);
  EXPECT_FALSE(d.numeric_failure);
}

TEST(ColumnFlanged, SymmetricSmallEccentricityRectangle) {
  // Worked backwards from x = 400 mm (> x_b) and As = 1500 mm^2 per face:
  // sigma_s = 660 (0.8 x 562.5 / 400 - 1) = 82.5 N/mm^2;
  // 1000 N = 16.5 x 400 x 400 + (310 - 82.5) x 1500 = 2981250 N;
  // Mu = 16.5 x 400 x 400 x (300 - 200) + 310 x 1500 x 262.5 + 82.5 x 1500 x 262.5
  //    = 418546875 N*mm.  The far-face check (e0 = 140.4) asks for less.
  // dAs/dx is about -41 mm^2/mm, the bisection closes to 0.1 mm: within 5 mm^2.
  const FlangedDesign d = symmetric(kRect400x600, 2981.25, 418.546875, 140.39, 0);
  EXPECT_NEAR(d.As1, 1500, 5);
  EXPECT_DOUBLE_EQ(d.As2, d.As1);
}

TEST(ColumnFlanged, SymmetricSmallEccentricityFarFaceGoverns) {
  // N = 5000, M = 50, e0 = 0, Ea = 20.25.  The balance of force and moment
  // lies between x = 600 (whole section: sigma_s = -165, As = 1.04e6 / 475
  // = 2189, Mu = 145 x 2189 x 262.5 = 8.33e7 > 5e7) and x = 700 (As = 1906).
  // The far face asks for more: e' = 300 - 37.5 + 20.25 = 282.75;
  // As = (5e6 x 282.75 - 16.5 x 240000 x 262.5) / 162750 = 3.7425e8 / 162750 = 2299.54.
  const FlangedDesign d = symmetric(kRect400x600, 5000, 50, 0, 20.25);
  EXPECT_NEAR(d.As1, 3.7425e8 / 162750, 1e-6);
  EXPECT_DOUBLE_EQ(d.As2, d.As1);
}

TEST(ColumnFlanged, SymmetricFlangedSections) {
  // I section b 300, h 800, flanges 800 x 150 (y_c = 400, h0 = 762.5,
  // h - 2 a_s = 725): x = 1e6 / (16.5 x 800) = 75.76 inside the flange;
  // As = (6e8 - 1e6 x (400 - 37.88)) / (310 x 725) = 1058.42.
  const FlangedSection i = section_for_direction(ColumnShape::ISection, Direction::Y, 300, 800, 800, 150);
  EXPECT_NEAR(symmetric(i, 1000, 600).As1, 1058.415, 1.0);
  // L section (flange at face 1): 3e6 N > 16.5 x 800 x 150 = 1.98e6 N, so
  // x = 150 + 1.02e6 / (16.5 x 300) = 356.06 in the web (< x_b = 415.05);
  // Mc = 16.5 [120000 (322.62 - 75) + 300 x 206.06 x (322.62 - 253.03)] = 5.61266e8;
  // As = (8e8 - 5.61266e8) / 224750 = 1062.22.
  const FlangedSection l = section_for_direction(ColumnShape::LSection, Direction::Y, 300, 800, 800, 150);
  EXPECT_NEAR(symmetric(l, 3000, 800).As1, 1062.219, 1.0);
  // T section (flange at face 2): a negative moment puts the flange in
  // compression and gives the same steel as the flange described at face 1.
  const FlangedSection t = section_for_direction(ColumnShape::TSection, Direction::Y, 300, 800, 800, 150);
  const FlangedDesign negative = symmetric(t, 3000, -800);
  const FlangedDesign swapped = symmetric(t.flipped(), 3000, 800);
  EXPECT_DOUBLE_EQ(negative.As1, swapped.As1);
  EXPECT_DOUBLE_EQ(negative.As2, swapped.As2);
  EXPECT_EQ(negative.stirrups.text, swapped.stirrups.text);
}

TEST(ColumnFlanged, AsymmetricLargeEccentricityWithGivenCompressionSteel) {
  // As1 = 1000 given, N = 800, M = 400: moments about the face-2 bars,
  // Ne = 4e8 + 8e5 x 262.5 = 6.1e8 N*mm = fcm b x (h0 - x/2) + 310 x 1000 x 525
  // -> 3300 x^2 - 3712500 x + 4.4725e8 = 0, x = 137.205 (75 < x < x_b);
  // As2 = (16.5 x 400 x 137.205 + 310000 - 800000) / 310 = 1340.49.
  // x within 0.1 mm: As2 within 2.2 mm^2.
  const FlangedDesign d = asymmetric(kRect400x600, 1000, 800, 400, 500);
  EXPECT_DOUBLE_EQ(d.As1, 1000);
  EXPECT_NEAR(d.As2, 1340.49, 2.2);
  EXPECT_FALSE(d.no_solution);
}

TEST(ColumnFlanged, AsymmetricGivenSteelCarriesTheMoment) {
  // As1 = 3000: Ne = 5e7 + 2e5 x 262.5 = 1.025e8 < 310 x 3000 x 525 = 4.8825e8:
  // As2 = (5e7 - 2e5 x 262.5) / 162750 < 0 -> 0.
  EXPECT_DOUBLE_EQ(asymmetric(kRect400x600, 3000, 200, 50).As2, 0);
  // As1 = 1000, N = 100, M = 130: Ne = 1.3e8 + 26.25e6 = 1.5625e8 < 1.6275e8:
  // As2 = (1.3e8 - 1e5 x 262.5) / 162750 = 637.48.
  EXPECT_NEAR(asymmetric(kRect400x600, 1000, 100, 130).As2, 1.0375e8 / 162750, 1e-6);
}

TEST(ColumnFlanged, AsymmetricWithoutSolutionMarksTheFarFace) {
  // Ne = 2e9 + 262.5e6 exceeds Mc(h0; h0) + fy As1 (h - 2 a_s)
  // = 16.5 x 400 x 562.5^2 / 2 + 310 x 100 x 525 = 1.0605e9.
  const FlangedDesign d = asymmetric(kRect400x600, 100, 1000, 2000);
  EXPECT_TRUE(d.no_solution);
  EXPECT_DOUBLE_EQ(d.As2, kNoSolutionArea);
  EXPECT_DOUBLE_EQ(d.As1, 100);
  EXPECT_FALSE(d.stirrups.text.empty());
}

TEST(ColumnFlanged, AsymmetricSmallEccentricityFarFaceGoverns) {
  // As1 = 1500 given, N = 4400, M = 20, e0 = 20000 / 4400 = 4.545,
  // Ea = 0.12 (168.75 - 4.545) = 19.705.  Moments about the face-2 bars:
  // Ne = 2e7 + 4.4e6 x 262.5 = 1.175e9; less fy As1 (h - 2 a_s) = 2.44125e8
  // leaves 9.30875e8 = 6600 x (562.5 - x/2) -> x = 377.24, between x_b = 306.19
  // and 0.8 h0 = 450: the far-face bars are in tension at 127 N/mm^2 and
  // (fcm b x + fy As1 - N) / sigma is negative.  Whole section: fcm A e_t +
  // 2.44125e8 = 1.2836e9 > Ne, no second search.  x > x_b, so the far-face
  // check gives e' = 262.5 - (4.545 - 19.705) = 277.659 and
  // As2 = (4.4e6 x 277.659 - 16.5 x 240000 x 262.5) / 162750 = 1119.51.
  const FlangedDesign d = asymmetric(kRect400x600, 1500, 4400, 20, 20000.0 / 4400, 0.12 * (168.75 - 20000.0 / 4400));
  EXPECT_FALSE(d.no_solution);
  EXPECT_DOUBLE_EQ(d.As1, 1500);
  EXPECT_NEAR(d.As2, 1119.51, 0.01);
}

TEST(ColumnFlanged, AsymmetricFarFaceInCompressionWithoutSolution) {
  // As1 = 1000, N = 3000, M = 380: Ne = 3.8e8 + 3e6 x 262.5 = 1.1675e9, below
  // Mc(h0; h0) + fy As1 (h - 2 a_s) = 1.2069e9.  6600 x (562.5 - x/2) =
  // 1.1675e9 - 1.6275e8 -> x = 453.25 > 0.8 h0 = 450: sigma = 660 (450 / 453.25
  // - 1) = -4.7 and (16.5 x 400 x 453.25 + 310000 - 3e6) / sigma < 0: no solution.
  const FlangedDesign d = asymmetric(kRect400x600, 1000, 3000, 380);
  EXPECT_TRUE(d.no_solution);
  EXPECT_DOUBLE_EQ(d.As2, kNoSolutionArea);
}

TEST(ColumnFlanged, AsymmetricWholeSectionCompressed) {
  // No given steel, N = 3900, M = 18: Ne = 1.8e7 + 3.9e6 x 262.5 = 1.04175e9,
  // above fcm A e_t = 1.0395e9 (whole section) and below
  // Mc(h0; h0) = 1.04414e9.  The search beyond h0 takes moments about the
  // face-2 bars, Mu = 6600 x (562.5 - x/2), with a tolerance of 1e6 N*mm:
  // x = 581.25 gives Ne - Mu = -1.23e6 (deeper), x = 590.625 gives +2.2e5
  // (accepted).  fcm b x = 3898125 <= 3.9e6 N, so
  // As2 = (3898125 - 3.9e6) / (660 (450 / 590.625 - 1)) = -1875 / -157.143
  // = 11.93.  With e0 = 60 the far-face check is negative and does not govern.
  const FlangedDesign d = asymmetric(kRect400x600, 0, 3900, 18, 60, 0);
  EXPECT_FALSE(d.no_solution);
  EXPECT_NEAR(d.As2, 11.9318, 1e-3);
}

TEST(ColumnFlanged, AsymmetricTensionBetweenTheBarLayers) {
  // N = -1000, M = 50: e_c = 50 < e_t = 262.5;
  // As2 = (5e7 + 1e6 x 262.5) / 162750 = 1920.12,
  // As1 = max(given, (1e6 x 262.5 - 5e7) / 162750 = 1305.68).
  const FlangedDesign small = asymmetric(kRect400x600, 0, -1000, 50);
  EXPECT_NEAR(small.As2, 3.125e8 / 162750, 1e-6);
  EXPECT_NEAR(small.As1, 2.125e8 / 162750, 1e-6);
  EXPECT_DOUBLE_EQ(asymmetric(kRect400x600, 2000, -1000, 50).As1, 2000);
}

TEST(ColumnFlanged, AlmostNoAxialForceIsOneKilonewtonOfCompression) {
  const FlangedDesign tiny = symmetric(kRect400x600, -0.4, 100);
  const FlangedDesign one = symmetric(kRect400x600, 1, 100);
  EXPECT_DOUBLE_EQ(tiny.N, 1);
  EXPECT_DOUBLE_EQ(tiny.As1, one.As1);
  EXPECT_DOUBLE_EQ(tiny.A, 240000);
}

}  // namespace
}  // namespace kov::column

namespace kov::column {
namespace {

TEST(ColumnFlanged, ZeroLeverArmIsANumericFailure) {
  // h = 2 a_s: h - 2 a_s = 0 divides the steel formulas by zero.
  const FlangedDesign d = Colum_As({400, 75, 0, 400, 0, 400}, 0, -100, 10, 10, 0, 0, test::c30_materials(), true);
  EXPECT_TRUE(d.numeric_failure);
}

}  // namespace
}  // namespace kov::column
