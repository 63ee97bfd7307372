// calculate_column: input checks, section refusals, seismic factors,
// eccentricities and the moment magnifier, the biaxial check, worked by
// hand from the formulas of the calculation.
//
// Unless a test says otherwise: C30 (fc 15, fcm 16.5), fy 310, fyv 210,
// cover 25 (a_s 37.5), s 150, non-seismic, symmetric steel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "column/column_calculation.h"
#include "column/column_capacity.h"
#include "column/column_directions.h"
#include "column/column_section.h"
#include "column/column_shape_layout.h"
#include "column_test_values.h"

namespace kov::column {
namespace {

ColumnInput rectangle(const char* b, const char* h, const char* N, const char* Mx, const char* My) {
  ColumnInput in;
  in.b[kWeb] = b;
  in.h[kWeb] = h;
  in.N = N;
  in.Mx = Mx;
  in.My = My;
  return in;
}

ColumnInput shaped(ColumnShape shape, const char* b, const char* h, const char* bf = "800",
                   const char* hf = "300") {
  ColumnInput in;
  in.shape = shape;
  in.b = {b, bf};
  in.h = {h, hf};
  return in;
}

void expect_refused(const ColumnOutcome& out, const std::string& text, const std::string& title, int style) {
  ASSERT_EQ(out.state, 0);
  EXPECT_TRUE(out.report.empty());
  ASSERT_FALSE(out.messages.empty());
  EXPECT_EQ(out.messages.back(), (design::Message{text, title, style}));
}

TEST(ColumnCalculation, BoxesTheCalculationReadsAreChecked) {
  struct Case {
    ColumnInput in;
    const char* message;
    const char* title;
  };
  ColumnInput wide = rectangle("3001", "800", "-2000", "500", "500");
  ColumnInput axial = rectangle("500", "800", "abc", "500", "500");
  ColumnInput shear = rectangle("500", "800", "-2000", "500", "500");
  shear.Vx = "-1";
  ColumnInput cover = rectangle("500", "800", "-2000", "500", "500");
  cover.cover = "90";
  ColumnInput given = rectangle("500", "800", "-2000", "500", "500");
  given.symmetric = false;
  given.Asx = "-5";
  ColumnInput flange = shaped(ColumnShape::TSection, "300", "800", "800", "99");
  const Case cases[] = {
      {wide, "柱的宽度限制在100～3000mm范围内，请重新输入！", "柱截面输入"},
      {axial, "柱的轴力限制在-1e6～1e6kN范围内，请重新输入！", "柱轴力输入"},
      {shear, "柱的剪力限制在0～1e6kN范围内，请重新输入！", "柱剪力输入"},
      {cover, "保护层厚度限制在25～80mm之间，请重新输入！", "保护层厚度输入"},
      {given, "X向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "X向受压钢筋面积输入"},
      {flange, "柱的高度限制在100～3000mm范围内，请重新输入！", "柱截面输入"},
  };
  for (const Case& c : cases) expect_refused(calculate_column(c.in), c.message, c.title, design::kErrorMessage);

  // Boxes the shape does not read are not checked: a circle's hidden depth
  // box, a rectangle's flange boxes, the given steel of symmetric steel.
  ColumnInput circle = shaped(ColumnShape::Circle, "800", "abc", "abc", "abc");
  circle.Asx = "abc";
  EXPECT_EQ(calculate_column(circle).state, 1);
  ColumnInput lists = ColumnInput{};
  lists.fc_position = 10;
  expect_refused(calculate_column(lists), "数据有错,请检查!", "柱截面设计", design::kPlainMessage);
}

TEST(ColumnCalculation, SectionRefusals) {
  struct Case {
    ColumnInput in;
    const char* message;  // nullptr: accepted
  };
  ColumnInput ring_ok = shaped(ColumnShape::Ring, "800", "725");        // d2 = d1 - 2 a_s
  ColumnInput ring_bad = shaped(ColumnShape::Ring, "800", "725.5");
  ColumnInput ring_300 = shaped(ColumnShape::Ring, "300", "200");
  ColumnInput ring_299 = shaped(ColumnShape::Ring, "299", "200");
  const Case cases[] = {
      {rectangle("199", "800", "-2000", "500", "500"), "矩形截面短边长度<200mm,请重新输入！"},
      {rectangle("500", "199", "-100", "50", "50"), "矩形截面短边长度<200mm,请重新输入！"},
      {shaped(ColumnShape::Circle, "199", "800"), "圆形截面直径<200mm,请重新输入！"},
      {ring_ok, nullptr},
      {ring_bad, "圆环直径有错,d1-d2<2as,"},
      {ring_300, nullptr},
      {ring_299, "圆环截面外直径<300mm,请重新输入！"},
      // I section: h = 2 hf + 50 and bf = b + 50 pass; h = 2 hf + 49 does not.
      {shaped(ColumnShape::ISection, "500", "650", "550", "300"), nullptr},
      {shaped(ColumnShape::ISection, "500", "649", "550", "300"), "工字型柱翼缘有错！"},
      {shaped(ColumnShape::ISection, "150", "800", "199", "300"), "工字型柱翼缘有错！"},
      // The short-side check of I, T and L tests the flange width bf.
      {shaped(ColumnShape::ISection, "120", "800", "180", "300"), "工字型柱截面短边长度<200,请重新输入！"},
      {shaped(ColumnShape::TSection, "120", "800", "180", "300"), "T字型柱截面短边长度<200,请重新输入！"},
      {shaped(ColumnShape::TSection, "500", "349", "800", "300"), "T字型柱翼缘有错！"},
      {shaped(ColumnShape::LSection, "120", "800", "180", "300"), "L型柱截面短边长度<200,请重新输入！"},
      {shaped(ColumnShape::LSection, "500", "800", "549", "300"), "L字型柱翼缘有错！"},
  };
  for (const Case& c : cases) {
    ColumnInput in = c.in;
    if (in.shape != ColumnShape::Rectangle) {
      in.N = "-100";
      in.Mx = "50";
      in.My = "50";
    }
    const ColumnOutcome out = calculate_column(in);
    if (c.message == nullptr) {
      EXPECT_EQ(out.state, 1) << in.b[0] << " " << in.h[0];
    } else {
      expect_refused(out, c.message, "柱截面设计", design::kPlainMessage);
    }
  }
}

TEST(ColumnCalculation, AxialLoadRefusals) {
  // 400 x 600, fc A = 3.6e6 N.  Compression: r = 1000 N / (fc A) above 1.2
  // is refused; exactly 1.2 (4320 kN) passes.
  expect_refused(calculate_column(rectangle("400", "600", "-4330", "10", "10")),
                 "N/fcAc=1.20>1.2,请重新选择截面!", "柱截面设计", design::kPlainMessage);
  EXPECT_EQ(calculate_column(rectangle("400", "600", "-4320", "10", "10")).state, 1);
  // Tension: 3800e3 / 3.6e6 = 1.056 > 0.05 x 310 / 15 = 1.033.
  expect_refused(calculate_column(rectangle("400", "600", "3800", "10", "10")),
                 "N/fcAc=1.06>0.05fy/fc=1.03,请重新输入截面", "柱截面设计", design::kPlainMessage);
  // Seismic: the ratio removes gamma_RE again (0.8 x 4330 / 0.8).
  ColumnInput seismic = rectangle("400", "600", "-4330", "10", "10");
  seismic.seismic_grade = 2;
  expect_refused(calculate_column(seismic), "N/fcAc=1.20>1.2,请重新选择截面!", "柱截面设计",
                 design::kPlainMessage);
}

TEST(ColumnCalculation, SeismicFactors) {
  // 400 x 600 C30: 0.15 fc A = 540000 N.
  struct Case {
    const char* N;
    std::int16_t grade;
    double gamma, gamma_v;
  } cases[] = {
      {"-540", 1, 0.75, 0.85}, {"-541", 1, 0.80, 0.85}, {"100", 3, 0.85, 0.85}, {"-541", 0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    ColumnInput in = rectangle("400", "600", c.N, "10", "10");
    in.seismic_grade = c.grade;
    const ColumnOutcome out = calculate_column(in);
    ASSERT_EQ(out.state, 1) << c.N;
    EXPECT_DOUBLE_EQ(out.values.gamma_RE, c.gamma) << c.N;
    EXPECT_DOUBLE_EQ(out.values.gamma_RE_v, c.gamma_v) << c.N;
    EXPECT_DOUBLE_EQ(out.values.N, -std::stod(c.N) * c.gamma) << c.N;
  }
}

TEST(ColumnCalculation, NoAxialForceIsOneKilonewtonOfCompression) {
  const ColumnOutcome out = calculate_column(rectangle("400", "600", "0", "100", "0"));
  ASSERT_EQ(out.state, 1);
  EXPECT_DOUBLE_EQ(out.values.N, 1);
}

TEST(ColumnCalculation, TensionUsesTheCombinedMomentsWithoutMagnifier) {
  // Md = s(M) sqrt(M^2 + |Mx My|): sqrt(900 + 1200) = 45.826, sqrt(1600 + 1200) = 52.915.
  const ColumnOutcome out = calculate_column(rectangle("400", "600", "500", "30", "-40"));
  ASSERT_EQ(out.state, 1);
  EXPECT_NEAR(out.values.Mdy, std::sqrt(2100.0), 1e-12);
  EXPECT_NEAR(out.values.Mdx, -std::sqrt(2800.0), 1e-12);
  EXPECT_EQ(out.values.e0y, 0);
  EXPECT_EQ(out.values.eax, 0);
  EXPECT_EQ(out.values.EIy, 0);
  // A circle uses the resultant sqrt(30^2 + 40^2) = 50 kN*m.
  ColumnInput circle = shaped(ColumnShape::Circle, "600", "800");
  circle.N = "500";
  circle.Mx = "30";
  circle.My = "40";
  EXPECT_DOUBLE_EQ(calculate_column(circle).values.Mdy, 50);
}

TEST(ColumnCalculation, MomentMagnifierOfTheDefaults) {
  // 500 x 800, l0 4000, N 2000, Mx = My = 500.
  // Y: h0 762.5, e0 250, ea = 0.12 (228.75 - 250) < 0 -> 0, zeta1 = 1.5 -> 1,
  //    zeta2 = 1.15 - 0.05 -> 1, eta = 1 + 25 x 762.5 / (1400 x 250) = 1.0544643,
  //    Mdy = 1.0544643 x 250 x 2000 / 1000 = 527.232, EIy = 527232 / (762.5 x 2000) = 0.345726.
  // X: depth 500, b0 462.5, eta = 1 + 64 x 462.5 / 350000 = 1.0845714,
  //    Mdx = 542.286, EIx = 542286 / (462.5 x 2000) = 0.586255.
  const ColumnOutcome out = calculate_column(ColumnInput{});
  ASSERT_EQ(out.state, 1);
  EXPECT_NEAR(out.values.Mdy, 527.2321, 1e-4);
  EXPECT_NEAR(out.values.EIy, 0.345726, 1e-6);
  EXPECT_NEAR(out.values.Mdx, 542.2857, 1e-4);
  EXPECT_NEAR(out.values.EIx, 0.586255, 1e-6);
  EXPECT_EQ(out.values.eay, 0);
  // Both ratios above 0.05 and N below Nu0: the steel grows at least once.
  EXPECT_GE(out.values.enlargements, 1);
}

TEST(ColumnCalculation, NoMomentStillDesignsForTheAdditionalEccentricity) {
  // 400 x 600, l0 4000, N 1000, Mx 0, My 100: e0y = 0, eay = 0.036 x 562.5 = 20.25,
  // zeta1 = 0.5 x 15 x 240000 / 1e6 = 1.8 -> 1, zeta2 = 1.15 - 0.01 x 4000/600 = 1.0833 -> 1,
  // eta = 1 + (4000/600)^2 x 562.5 / (1400 x 20.25) = 1.881834,
  // Mdy = 1.881834 x 20.25 x 1000 / 1000 = 38.1071 kN*m; EIy = 0: no biaxial check.
  const ColumnOutcome out = calculate_column(rectangle("400", "600", "-1000", "0", "100"));
  ASSERT_EQ(out.state, 1);
  EXPECT_EQ(out.values.e0y, 0);
  EXPECT_DOUBLE_EQ(out.values.eay, 20.25);
  EXPECT_EQ(out.values.EIy, 0);
  EXPECT_NEAR(out.values.Mdy, 38.10714, 1e-5);
  EXPECT_EQ(out.values.enlargements, 0);
}

// The magnifier eta = 1 + (l0/h)^2 zeta1 zeta2 h0 / (1400 ei) with
// zeta2 = 1.15 - 0.01 l0/h stops growing with the length at l0/h = 230/3
// (76.67) and would shrink beyond: such a compressed member is refused,
// whichever bending direction (or the diameter) is past the limit.
TEST(ColumnCalculation, MemberTooSlenderForTheMagnifierIsRefused) {
  auto refusal = [](const char* ratio) {
    return std::string("长细比") + ratio + ">76.67,柱过于细长,超出本程序偏心距增大系数的适用范围,请修改截面或计算长度！";
  };
  ColumnInput y_slender = rectangle("600", "400", "-1000", "200", "0");
  y_slender.L = "30.72";  // l0/h = 76.8
  ColumnInput x_slender = rectangle("300", "600", "-1000", "200", "100");
  x_slender.L = "24";  // l0/h = 40, l0/b = 80
  ColumnInput both = rectangle("300", "300", "-1000", "100", "100");
  both.L = "30";  // l0/h = l0/b = 100: the Y direction is named
  ColumnInput flanged = shaped(ColumnShape::ISection, "300", "800", "400", "200");
  flanged.N = "-1000";
  flanged.L = "32";  // l0/h = 40, l0/bf = 80
  ColumnInput circle = shaped(ColumnShape::Circle, "400", "800");
  circle.N = "-1000";
  circle.L = "31";  // l0/d = 77.5
  ColumnInput ring = shaped(ColumnShape::Ring, "400", "200");
  ring.N = "-1000";
  ring.L = "31";  // l0/d1 = 77.5
  const struct {
    ColumnInput in;
    const char* ratio;
  } cases[] = {{y_slender, "l0/h=76.80"}, {x_slender, "l0/b=80.00"}, {both, "l0/h=100.00"},
               {flanged, "l0/bf=80.00"}, {circle, "l0/d=77.50"},   {ring, "l0/d1=77.50"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ratio);
    const ColumnOutcome out = calculate_column(c.in);
    expect_refused(out, refusal(c.ratio), "柱截面设计", design::kPlainMessage);
    EXPECT_EQ(out.messages.size(), 1u);
  }

  // Exactly at the limit (l0 = 23 m, h = 300: l0/h = 230/3) the member is designed.
  ColumnInput at_limit = rectangle("600", "300", "-1000", "200", "0");
  at_limit.L = "23";
  EXPECT_EQ(calculate_column(at_limit).state, 1);
  // A member in tension has no magnifier and no such limit: l0/h = 100.
  ColumnInput tension = rectangle("600", "400", "500", "200", "0");
  tension.L = "40";
  EXPECT_EQ(calculate_column(tension).state, 1);
}

TEST(ColumnCalculation, MagnifierJustBelowTheSlendernessLimit) {
  // 600 x 400, l0 30.6 m (l0/h = 76.5), N 1000, Mx 200: h0 362.5, e0 200,
  // ea = 0.12 (108.75 - 200) < 0 -> 0, zeta1 = 0.5 x 15 x 240000 / 1e6 -> 1,
  // zeta2 = 1.15 - 0.765 = 0.385,
  // eta = 1 + 76.5^2 x 0.385 x 362.5 / (1400 x 200) = 3.916981,
  // Mdy = 3.916981 x 200 x 1000 / 1000 = 783.3962, EIy = 783396 / (362.5 x 1000) = 2.161093.
  const ColumnOutcome rect = [] {
    ColumnInput in = rectangle("600", "400", "-1000", "200", "0");
    in.L = "30.6";
    return calculate_column(in);
  }();
  ASSERT_EQ(rect.state, 1);
  EXPECT_NEAR(rect.values.Mdy, 783.3962, 1e-4);
  EXPECT_NEAR(rect.values.EIy, 2.161093, 1e-6);
  // Circle d 400, l0 30.6 m (l0/d = 76.5), N 1000, Mx 60, My 80 (M 100):
  // h0 362.5, e0 100, ea = 0.12 (108.75 - 100) = 1.05, ei 101.05,
  // zeta1 = 0.5 x 15 x 125663.6 / 1e6 = 0.942477, zeta2 0.385,
  // eta = 1 + 76.5^2 x 0.942477 x 0.385 x 362.5 / (1400 x 101.05) = 6.441242,
  // M = 6.441242 x 101.05 = 650.887 kN*m.
  ColumnInput circle = shaped(ColumnShape::Circle, "400", "800");
  circle.N = "-1000";
  circle.Mx = "60";
  circle.My = "80";
  circle.L = "30.6";
  const ColumnOutcome round = calculate_column(circle);
  ASSERT_EQ(round.state, 1);
  EXPECT_NEAR(round.values.Mdy, 650.8875, 1e-3);
}

TEST(ColumnCalculation, EnlargementSteps) {
  EXPECT_DOUBLE_EQ(enlarged_area(1900), 2100);
  EXPECT_DOUBLE_EQ(enlarged_area(2000), 2200);
  EXPECT_DOUBLE_EQ(enlarged_area(2100), 2310);
  EXPECT_DOUBLE_EQ(enlarged_area(0), 200);
}

// 1/Nu = 1/Nux + 1/Nuy - 1/Nu0 for face areas Asx (each X face) and Asy.
double biaxial_capacity(const ColumnInput& in, const ColumnValues& v, double Asx, double Asy) {
  const double b = std::stod(in.b[0]), h = std::stod(in.h[0]);
  const ColumnMaterials m = column_materials(in);
  const double Nuy = Colum_Nu(section_for_direction(in.shape, Direction::Y, b, h, 0, 0), Asy, Asy, v.EIy, m).Nu;
  const double Nux = Colum_Nu(section_for_direction(in.shape, Direction::X, b, h, 0, 0), Asx, Asx, v.EIx, m).Nu;
  const double Nu0 = (15.0 * v.Colum_Ac + 310.0 * 2 * (Asx + Asy)) / 1000;
  return 1 / (1 / Nux + 1 / Nuy - 1 / Nu0);
}

double step_back(double As) { return As > 2200 ? As / 1.1 : As - 200; }

TEST(ColumnCalculation, BiaxialCheckGrowsTheSteelUntilTheReciprocalRuleHolds) {
  // The defaults with asymmetric steel chosen: both ratios above 0.05, so
  // the column is designed with symmetric steel.  The steel ends as the
  // first growth step whose biaxial capacity reaches N = 2000 kN.
  ColumnInput in;
  in.symmetric = false;
  const ColumnOutcome out = calculate_column(in);
  ASSERT_EQ(out.state, 1);
  EXPECT_TRUE(out.symmetric);
  const ColumnValues& v = out.values;
  EXPECT_DOUBLE_EQ(v.Asx1, v.Asx2);
  EXPECT_DOUBLE_EQ(v.Asy1, v.Asy2);
  ASSERT_GE(v.enlargements, 1);
  EXPECT_GE(biaxial_capacity(in, v, v.Asx1, v.Asy1), 2000);
  if (v.enlargements >= 2) {
    EXPECT_LT(biaxial_capacity(in, v, step_back(v.Asx1), step_back(v.Asy1)), 2000);
  }
  // The same as symmetric steel chosen from the start.
  const ColumnOutcome chosen = calculate_column(ColumnInput{});
  EXPECT_EQ(chosen.report, out.report);
}

TEST(ColumnCalculation, DefaultsGrowSevenTimes) {
  // The defaults (magnifier above): Mdy 527.232, EIy 0.3457; Mdx 542.286, EIx 0.5863.
  // Y (500 x 800): x = 2e6 / (16.5 x 500) = 242.4 < x_b, and
  //   527.232e6 - 16.5 x 500 x 242.4 x (400 - 121.2) < 0: no steel.
  // X (800 x 500, h0 462.5): x = 2e6 / (16.5 x 800) = 151.52 < x_b = 251.75,
  //   As = (542.286e6 - 13200 x 151.52 x (250 - 75.76)) / (310 x 425) = 1470.97
  //   (the depth search ends within 0.1 mm: about 1 mm^2).
  // Growth, worked with the capacity search written out separately: each face
  //   Y 200, 400, ... 1400; X 1671, 1871, 2071, 2278, 2506, 2756, 3032.  After the
  //   sixth step 1/(1/Nux + 1/Nuy - 1/Nu0) = 1826 kN < 2000; after the seventh
  //   Nuy = 3622, Nux = 2986, Nu0 = 8748 give 2013 kN >= 2000: the check holds.
  const ColumnOutcome out = calculate_column(ColumnInput{});
  ASSERT_EQ(out.state, 1);
  const ColumnValues& v = out.values;
  EXPECT_EQ(v.enlargements, 7);
  EXPECT_DOUBLE_EQ(v.Asy1, 1400);
  EXPECT_DOUBLE_EQ(v.Asy2, 1400);
  EXPECT_NEAR(v.Asx1, (1470.97 + 600) * 1.1 * 1.1 * 1.1 * 1.1, 2);
  EXPECT_DOUBLE_EQ(v.Asx2, v.Asx1);
}

TEST(ColumnCalculation, AsymmetricSteelKeptWhenOneDirectionIsNearlyAxial) {
  // My = 0: EIx = 0, one pass, the given compression steel stays.
  ColumnInput in = rectangle("400", "600", "-800", "400", "0");
  in.symmetric = false;
  in.Asx = "600";
  in.Asy = "1000";
  const ColumnOutcome out = calculate_column(in);
  ASSERT_EQ(out.state, 1);
  EXPECT_FALSE(out.symmetric);
  EXPECT_DOUBLE_EQ(out.values.Asy1, 1000);
  EXPECT_DOUBLE_EQ(out.values.Asx1, 600);
  EXPECT_TRUE(out.messages.empty());
}

TEST(ColumnCalculation, AsymmetricWithoutSolutionWarnsAndPrintsTheMarker) {
  ColumnInput in = rectangle("400", "600", "-1000", "2000", "0");
  in.symmetric = false;
  in.Asy = "100";
  const ColumnOutcome out = calculate_column(in);
  ASSERT_EQ(out.state, 1);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], (design::Message{"方程无解，请加大截面，或者增加受压钢筋面积,或者选择对称配筋！",
                                              "柱截面设计", design::kPlainMessage}));
  EXPECT_DOUBLE_EQ(out.values.Asy2, 8888888);
  EXPECT_NE(out.report.find("  Y向受拉纵筋 Asy2= 8888888mm^2\r\n"), std::string::npos);
}

TEST(ColumnCalculation, ThinRingIsDesignedWithHalfTheOuterDiameter) {
  // d2/d1 = 0.4: the note, then the design with d2 = 400; the gross area of
  // the report keeps the typed d2: 3.14159 x (800^2 - 320^2) / 4 = 422229.7.
  ColumnInput thin = shaped(ColumnShape::Ring, "800", "320");
  thin.N = "500";
  ColumnInput half = shaped(ColumnShape::Ring, "800", "400");
  half.N = "500";
  const ColumnOutcome t = calculate_column(thin);
  const ColumnOutcome h = calculate_column(half);
  ASSERT_EQ(t.state, 1);
  ASSERT_EQ(t.messages.size(), 1u);
  EXPECT_EQ(t.messages[0].text, "本程序适用于d2/d1>=0.5的情况，当d2/d1<0.5,程序按d2=0.5d1计算");
  EXPECT_NEAR(t.values.Colum_Ac, 3.14159 * (800.0 * 800 - 320.0 * 320) / 4, 1e-6);
  EXPECT_DOUBLE_EQ(t.values.Asx1, h.values.Asx1);
  EXPECT_TRUE(h.messages.empty());
}

}  // namespace
}  // namespace kov::column

namespace kov::column {
namespace {

TEST(ColumnCalculation, EveryShapeCalculatesWithItsDefaultSizes) {
  // The sizes the shape list writes, the window's other defaults, every
  // seismic grade, both steel options and both signs of the axial force.
  for (int position = 0; position < 6; ++position) {
    const auto shape = static_cast<ColumnShape>(position);
    const ShapeLayout layout = column_shape_layout(shape);
    for (std::int16_t grade = 0; grade < 5; ++grade) {
      for (const char* N : {"-2000", "300"}) {
        for (bool symmetric : {true, false}) {
          ColumnInput in;
          in.shape = shape;
          in.b[kWeb] = std::string(layout.b_text);
          in.h[kWeb] = std::string(layout.h_text);
          in.seismic_grade = grade;
          in.N = N;
          in.symmetric = symmetric || layout.symmetric_only;
          const ColumnOutcome out = calculate_column(in);
          ASSERT_EQ(out.state, 1) << position << " " << grade << " " << N;
          EXPECT_EQ(out.report.find("nan"), std::string::npos);
          EXPECT_EQ(out.report.find("inf"), std::string::npos);
        }
      }
    }
  }
}

}  // namespace
}  // namespace kov::column
