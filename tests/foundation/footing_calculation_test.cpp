// The shallow-footing calculation: the bearing-capacity design value, the
// geometry refusals, the base pressures, punching, shear and bending, and
// two reports worked by hand (a one-tier footing, and a three-tier footing
// with both soil checks and neighbours).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/footing_bearing_capacity.h"
#include "foundation/footing_calculation.h"
#include "foundation/footing_punching.h"
#include "foundation/footing_sections.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

// ---------------------------------------------------------------------------
// Bearing capacity: the worked table and the thresholds.

TEST(FootingBearing, WorkedTable) {
  struct Row {
    BearingInput in;
    double fill, soil, base, depth;
    const char* R;
  };
  const Row rows[] = {
      {{-3.0, 200, 0.5, 1.0, 2.0, 3.0, 0, 1.1, 18}, 20, 20, 18, 0.5, "220.0"},
      {{-1.0, 200, 0.5, 2.0, 4, 5, 0.3, 1.6, 19}, 20, 13.333, 9, 1.5, "224.0"},
      {{-1.5, 180, 1.0, 2.5, 3.5, 4.0, 0.3, 1.6, 18}, 20, 13.333, 8, 1.5, "202.5"},
      {{0, 150, 0, 1.5, 2.4, 2.4, 0, 1.0, 18}, 0, 10, 8, 1.5, "165.0"},
  };
  for (const Row& r : rows) {
    const BearingValues v = R_fk(r.in);
    EXPECT_NEAR(v.Gama_Fill, r.fill, 1e-3);
    EXPECT_NEAR(v.Gama_Soil, r.soil, 1e-3);
    EXPECT_NEAR(v.Gama_Base, r.base, 1e-12);
    EXPECT_NEAR(v.Depth_XZ, r.depth, 1e-12);
    EXPECT_EQ(R_text(v.R), r.R);
  }
}

TEST(FootingBearing, WaterAboveGroundThinZonesAndWidth) {
  BearingInput in;
  in.zw = 5;
  BearingInput at_ground = in;
  at_ground.zw = 0;
  EXPECT_EQ(R_fk(in).R, R_fk(at_ground).R);
  EXPECT_EQ(R_fk(in).Gama_Fill, 10);  // all under water

  in = {};
  in.d1 = 0.01;
  EXPECT_EQ(R_fk(in).Gama_Fill, 0);
  in.d1 = 0.02;
  EXPECT_EQ(R_fk(in).Gama_Fill, 20);
  in = {};
  in.d = in.d1;
  EXPECT_EQ(R_fk(in).Gama_Soil, 0);
  EXPECT_EQ(R_fk(in).Depth_XZ, 0.5);

  // The water table at the base reduces the width term's weight; 1 cm
  // deeper it does not.
  in = {};
  in.zw = -1.0;
  EXPECT_EQ(R_fk(in).Gama_Base, 8);
  in.zw = -1.01;
  EXPECT_EQ(R_fk(in).Gama_Base, 18);

  // Water at 1.7 m between d1 = 0.5 and d = 2.0: (20 x 1.2 + 10 x 0.3)/1.5 = 18.
  in = {};
  in.zw = -1.7;
  in.d = 2.0;
  in.eta_d = 1.0;
  in.fk = 100;
  const BearingValues v = R_fk(in);
  EXPECT_NEAR(v.Gama_Soil, 18, 1e-12);
  EXPECT_NEAR(v.R, 100 + 18, 1e-9);  // depth term 18 x 1.0 x (1.5 - 0.5), above 1.1 fk
}

TEST(FootingBearing, WidthRecomputationUsesTheLastUnitWeights) {
  BearingInput in{-3.0, 200, 0.5, 2.0, 10, 12, 0.3, 1.6, 19};
  const BearingValues v = R_fk(in);
  // w = min(10, 12) = 10: 200 + 0.3 x 19 x 7 + 1.6 x 20 x 1.0 = 271.9
  EXPECT_NEAR(v.R, 271.9, 1e-9);
  EXPECT_NEAR(R_for_width(200, 0.3, 1.6, 12, 10, v), 271.9, 1e-9);
  // l = 2, b = 5 and l = 5, b = 2 both give the width 3.
  EXPECT_EQ(R_for_width(200, 0.3, 1.6, 2, 5, v), R_for_width(200, 0.3, 1.6, 5, 2, v));
  EXPECT_NEAR(R_for_width(200, 0.3, 1.6, 2, 5, v), 232, 1e-9);
}

TEST(FootingBearing, DepthAdjustment) {
  DepthTexts t{"1.0", "1.5"};
  EXPECT_TRUE(adjust_depths(t, false));  // 1.5 typed into the fill box
  EXPECT_EQ(t.d, "1.5");
  t = {"0.8", "1.5"};
  EXPECT_TRUE(adjust_depths(t, true));  // 0.8 typed into the base-depth box
  EXPECT_EQ(t.d1, "0.8");
  t = {"1.5", "1.5"};
  EXPECT_FALSE(adjust_depths(t, true));
}

// ---------------------------------------------------------------------------
// Geometry refusals: every bound in one table, an entered 0.2 passing each.

FootingInput tiers(int n) {
  FootingInput in;
  in.type_position = static_cast<std::int16_t>(n - 1);
  in.h = "0.9";
  if (n >= 2) {
    in.L1 = "0.2";
    in.h1 = "0.3";
  }
  if (n == 3) {
    in.L2 = "0.2";
    in.h2 = "0.3";
  }
  return in;
}

TEST(FootingGeometry, RefusalsAndTheirBounds) {
  struct Case {
    const char* name;
    FootingInput in;
    const char* message;  // nullptr: calculates
  };
  auto with = [](FootingInput in, auto change) {
    change(in);
    return in;
  };
  const Case cases[] = {
      {"one tier, H 0.2", with(tiers(1), [](auto& i) { i.h = "0.2"; }), nullptr},
      {"one tier, b = a", with(tiers(1), [](auto& i) { i.b = "0.4"; i.l = "3.0"; i.Colum_M = "0"; i.Colum_V = "0"; }),
       nullptr},
      {"one tier, b < a", with(tiers(1), [](auto& i) { i.b = "0.4"; i.Colum_a = "0.41"; }),
       "承台小于柱截面,请重新输入数据!"},
      {"one tier, l < hc", with(tiers(1), [](auto& i) { i.Colum_h = "2.01"; }), "承台小于柱截面,请重新输入数据!"},
      {"two tiers, h1 0.2", with(tiers(2), [](auto& i) { i.h1 = "0.2"; }), nullptr},
      {"two tiers, H - h1 = 0", with(tiers(2), [](auto& i) { i.h1 = "0.9"; }), "承台阶高h2 < 0.2m,请重新输入数据!"},
      {"two tiers, H - h1 = 0.2", with(tiers(2), [](auto& i) { i.h1 = "0.7"; }), nullptr},
      {"two tiers, H 0.5, h1 0.35", with(tiers(2), [](auto& i) { i.h = "0.5"; i.h1 = "0.35"; }),
       "承台阶高h2 < 0.2m,请重新输入数据!"},
      {"two tiers, no ledge", with(tiers(2), [](auto& i) { i.L1 = "0"; }), "承台变阶L1+b1 < 0..2m,请重新输入数据!"},
      {"two tiers, b1 alone 0.2", with(tiers(2), [](auto& i) { i.L1 = "0"; i.b1 = "0.2"; }), nullptr},
      {"two tiers, step narrower", with(tiers(2), [](auto& i) { i.L1 = "0.81"; }),
       "承台变阶处尺寸小于柱截面,请重新输入数据!"},
      {"three tiers, all 0.2", with(tiers(3), [](auto& i) { i.h = "0.6"; i.h1 = "0.2"; i.h2 = "0.2"; }), nullptr},
      {"three tiers, h1 0.19", with(tiers(3), [](auto& i) { i.h1 = "0.19"; }), nullptr},  // refused by its box
      {"three tiers, h2 0", with(tiers(3), [](auto& i) { i.h2 = "0"; }), "承台阶高h2 < 0.2m,请重新输入数据!"},
      {"three tiers, top 0.1", with(tiers(3), [](auto& i) { i.h2 = "0.5"; }),
       "承台阶高(H-h1-h2) < 0.2m,请重新输入数据!"},
      {"three tiers, no second ledge", with(tiers(3), [](auto& i) { i.L2 = "0"; }),
       "承台变阶L2+b2 < 0..2m,请重新输入数据!"},
      {"three tiers, no first ledge", with(tiers(3), [](auto& i) { i.L1 = "0"; }),
       "承台变阶L1+b1 < 0..2m,请重新输入数据!"},
      {"three tiers, step narrower", with(tiers(3), [](auto& i) { i.L2 = "0.61"; }),
       "承台变阶处尺寸小于柱截面,请重新输入数据!"},
  };
  for (const Case& c : cases) {
    const FootingOutcome out = calculate_footing(c.in);
    if (std::string(c.name) == "three tiers, h1 0.19") {
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0].text, "第一阶高度取值范围为0.2～5m，请重新输入！");
      continue;
    }
    if (c.message == nullptr) {
      EXPECT_TRUE(out.calculated()) << c.name << (out.messages.empty() ? "" : out.messages[0].text);
      continue;
    }
    EXPECT_FALSE(out.calculated()) << c.name;
    ASSERT_EQ(out.messages.size(), 1u) << c.name;
    EXPECT_EQ(out.messages[0].text, c.message) << c.name;
    EXPECT_EQ(out.messages[0].title, "单柱承台设计") << c.name;
    EXPECT_EQ(out.messages[0].style, 0) << c.name;
  }
  // With two tiers the three-tier height message is never given for h1.
  FootingInput two = tiers(2);
  two.h1 = "0.19";
  EXPECT_EQ(calculate_footing(two).messages[0].text, "第一阶高度取值范围为0.2～5m，请重新输入！");
}

// A refused text in an enabled box refuses with the box's own message;
// disabled boxes are not read; R written by the bearing routine is taken
// even below R's range.
TEST(FootingGeometry, BoxesReadAreCheckedFirst) {
  FootingInput in;
  in.h1 = "abc";  // one block: h1 is not read
  EXPECT_TRUE(calculate_footing(in).calculated());
  in.Colum_V = "12abc";
  FootingOutcome out = calculate_footing(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "柱底剪力取值范围为-1e60～1e6kN，请重新输入！");
  EXPECT_EQ(out.messages[0].title, "柱底剪力输入");
  EXPECT_EQ(out.messages[0].style, 16);

  in = {};
  in.R = "5.5";
  in.R_computed = true;
  out = calculate_footing(in);
  EXPECT_TRUE(out.calculated());
  in.R_computed = false;
  out = calculate_footing(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "承载力设计值取值范围为50～10000kN/m^2，请重新输入！");
  // The ledges accept exactly 0 and refuse 0.1.
  in = tiers(3);
  in.b1 = "0";
  EXPECT_TRUE(calculate_footing(in).calculated());
  in.b1 = "0.1";
  EXPECT_EQ(calculate_footing(in).messages[0].text, "第一阶宽度b1取值范围为0.2～5m，请重新输入！");
}

// ---------------------------------------------------------------------------
// Base pressures.

TEST(FootingPressures, SixthAndThirdOfTheWidth) {
  BasePressures trapezoid, triangle;
  // e = 500 / 1000 = 0.5 = b/6 exactly on b = 3: the trapezoid, Pmin 0.
  ASSERT_TRUE(base_pressures(1000, 500, 2, 3, trapezoid));
  EXPECT_EQ(trapezoid.Lp, 3);
  EXPECT_NEAR(trapezoid.Pmin, 0, 1e-12);
  EXPECT_NEAR(trapezoid.Pmax, 2 * 1000.0 / 6, 1e-9);
  // Just above: the triangle, Lp = 3 (b/2 - e), the same Pmax in the limit.
  ASSERT_TRUE(base_pressures(1000, 500.001, 2, 3, triangle));
  EXPECT_NEAR(triangle.Lp, 3 * (1.5 - 0.500001), 1e-12);
  EXPECT_EQ(triangle.Pmin, 0);
  EXPECT_NEAR(triangle.Pmax, trapezoid.Pmax, 1e-3);
  EXPECT_NEAR(triangle.Pm, triangle.Pmax / 2, 1e-12);
  // e = b/3 refused.
  EXPECT_FALSE(base_pressures(1000, 1000, 2, 3, triangle));

  // The Part's large-moment example: M 700 kN*m gives M' 720, Lp 2.571,
  // Pmax 435.6, Pm 217.8.
  FootingInput in;
  in.Colum_M = "700";
  const FootingOutcome out = calculate_footing(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_NEAR(out.values.Cap_M, 720, 1e-9);
  EXPECT_NEAR(out.values.Base_Lp, 3 * (1.5 - 720.0 / 1120), 1e-12);
  EXPECT_NEAR(out.values.Base_Pmax, 435.6, 0.05);
  EXPECT_NE(out.report.find("kN/m^2 >  1.2R,"), std::string::npos);
  EXPECT_NE(out.report.find("  基底平均反力Pm=217.8kN/m^2 <= R"), std::string::npos);
  EXPECT_NE(out.report.find("  承载力不满足规范要求：Pmax <= 1.2R,Pm <= R"), std::string::npos);

  in.Colum_M = "1000";  // e = 1020/1120 > b/3 = 1
  const FootingOutcome far = calculate_footing(in);
  // e = 0.91 m: still inside b/3.
  EXPECT_TRUE(far.calculated());
  in.Colum_M = "1200";  // e = 1220/1120 > 1
  const FootingOutcome refused = calculate_footing(in);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text, "偏心距e>=b/3,重新选择承台尺寸或埋深");
}

TEST(FootingPressures, SignsOfMomentAndShear) {
  FootingInput in;
  const FootingOutcome plus = calculate_footing(in);
  in.Colum_M = "-50";
  in.Colum_V = "-20";
  const FootingOutcome minus = calculate_footing(in);
  EXPECT_EQ(plus.values.Cap_M, minus.values.Cap_M);
  const auto a = test::split_crlf(plus.report), b = test::split_crlf(minus.report);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (i == 3) {
      EXPECT_NE(a[i], b[i]);
    } else {
      EXPECT_EQ(a[i], b[i]) << i;
    }
  }
  in.Colum_V = "20";  // M alone reversed: |-50 + 20| = 30
  EXPECT_EQ(calculate_footing(in).values.Cap_M, 30);
}

// ---------------------------------------------------------------------------
// Punching.

TEST(FootingPunching, FourCases) {
  const double ft = 1.1, pmax = 190, pm = 160;
  // Case 1: 0.4 x 0.4 column on 1.2 x 1.2 with h0 0.45.
  EXPECT_EQ(congqie({1.2, 1.2, 0.4, 0.4, 0.45}, pmax, pm, ft).Ind, 1);
  // Case 2: long in b, short in l.
  PunchingResult r = congqie({3.0, 1.2, 0.4, 0.4, 0.45}, pmax, pm, ft);
  EXPECT_EQ(r.Ind, 2);
  EXPECT_NEAR(r.Fl, 190 * 1.2 * (1.3 - 0.45), 1e-9);
  EXPECT_NEAR(r.Fm, 0.6 * 1.1 * 0.45 * (1.2 + 0.4) / 2 * 1000, 1e-9);
  // Case 3: long in l.
  r = congqie({1.2, 3.0, 0.4, 0.4, 0.45}, pmax, pm, ft);
  EXPECT_EQ(r.Ind, 3);
  EXPECT_NEAR(r.Fl, 160 * 1.2 * 0.85, 1e-9);
  EXPECT_NEAR(r.Fm, 0.6 * 1.1 * 0.45 * (1.2 + 0.4) / 2 * 1000, 1e-9);
  // Case 4, the Part's default example: sb 0.74, sl 0.24.
  r = congqie({3.0, 2.0, 0.4, 0.4, 0.56}, 190, 500.0 / 3, 1.1);
  EXPECT_EQ(r.Ind, 4);
  EXPECT_NEAR(r.Fl, 614.9, 0.05);
  EXPECT_NEAR(r.Fm, 0.6 * 1.1 * 0.56 * 3.84 * 1000, 1e-9);
  EXPECT_NEAR(r.Fl1, 270.3, 0.05);
  EXPECT_NEAR(r.Fl2, 70.4, 0.05);
}

// Step 1 in case 3: a passing line is written "Fl=", a failing one "Fι=".
TEST(FootingPunching, StepOneCaseThreeLead) {
  FootingInput in = tiers(2);
  in.l = "3.0";
  in.b = "3.0";
  in.b1 = "0.2";  // b - a3 - 2 h0 = 0.4 - 0.52 <= 0
  in.L1 = "0.4";  // l - a4 - 2 h0 = 0.8 - 0.52 > 0
  in.Colum_M = "0";
  in.Colum_V = "0";
  const std::string lead = "  变阶1冲切验算：上下侧为不利侧, ho=0.26m\r\n";
  FootingOutcome out = calculate_footing(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_NE(out.report.find(lead + "  Fl="), std::string::npos) << out.report;
  in.Colum_N = "20000";  // pn_m about 2200 kN/m^2: 0.42 pn_m > 480 kN
  out = calculate_footing(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_NE(out.report.find(lead + "  Fι="), std::string::npos) << out.report;
  EXPECT_NE(out.report.find("  冲切验算不满足规范要求: Fι <= Fm=0.6ftμmho"), std::string::npos);
}

// A cone that just reaches the edges across b (b - a - 2 h0 = 0) leaves
// the faces across l to govern.  H 1.2 m with the 35 mm cover: h0 = 1.2 -
// 0.035 - 0.005 = 1.16 m; b = 2.72 = 0.4 + 2 x 1.16, so sb = 0 (case 3);
// sl = (3.0 - 0.4)/2 - 1.16 = 0.14.  The net mean pressure is N/(l b), so
// Fl = 1000/(3.0 x 2.72) x 2.72 x 0.14 = 46.7 kN; Fm = 0.6 x 1.1 x 1.16 x
// (2.72 + 0.4)/2 x 1000 = 1194.3 kN.
TEST(FootingPunching, ConeReachingTheEdgesExactlyIsCaseThree) {
  FootingInput in;
  in.h = "1.2";
  in.b = "2.72";
  in.l = "3.0";
  const FootingOutcome out = calculate_footing(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_NE(out.report.find("  ------冲切验算-----\r\n"
                            "  柱边冲切验算：上下侧为不利侧, h0=1.16m\r\n"
                            "  Fι=46.7 <= 0.6ftbmho=1194.3kN\r\n"
                            "  冲切验算满足规范要求: Fι <= Fm=0.6ftμmho\r\n"),
            std::string::npos)
      << out.report;
}

// At sb = sl the two branches of case 4 load the same areas: a square
// footing under a square column (first branch) against the same with the
// footing 1e-9 m longer in l (second branch).
TEST(FootingPunching, CaseFourBranchesAgreeAtEqualClearDistances) {
  const PunchingResult first = congqie({3.0, 3.0, 0.5, 0.5, 0.6}, 200, 150, 1.5);
  const PunchingResult second = congqie({3.0, 3.0 + 1e-9, 0.5, 0.5, 0.6}, 200, 150, 1.5);
  ASSERT_EQ(first.Ind, 4);
  // Trapezoid area outside one face: (0.65 x 3.0 - 0.65^2) = 0.65 (0.5 + 1.2 + 0.65).
  EXPECT_NEAR(first.Fl1, 200 * 0.65 * 2.35, 1e-9);
  EXPECT_NEAR(second.Fl1, first.Fl1, 1e-6);
  EXPECT_NEAR(second.Fl2, first.Fl2, 1e-6);
  EXPECT_NEAR(first.Fl2, 150 * 0.65 * 2.35, 1e-9);
}

// ---------------------------------------------------------------------------
// Sections.

TEST(FootingSections, WhichExistAndTheAreasTheyCut) {
  FootingGeometry g{2.0, 3.0, 0.4, 0.4, 0.6, 0.6, 0, 0, 0, 0, 0, 35};
  auto places = [](const std::vector<FootingSection>& s) {
    std::string p;
    for (const auto& x : s) p += "XXXYYY"[static_cast<int>(x.place)], p += "012012"[static_cast<int>(x.place)];
    return p;
  };
  EXPECT_EQ(places(footing_sections(g)), "X0Y0");
  g.a = 3.0;  // column as wide as the footing in b
  EXPECT_EQ(places(footing_sections(g)), "Y0");

  // Two tiers with b1 = 0, L1 = 0.3.
  g = {2.0, 3.0, 0.4, 0.4, 0.8, 0.4, 0.4, 0.3, 0, 0, 0, 35};
  auto s = footing_sections(g);
  EXPECT_EQ(places(s), "X0Y0Y1");
  const double h01 = 0.4 - 0.04;
  EXPECT_NEAR(s[0].Ac, 2.0 * h01 + 1.4 * 0.4, 1e-12);  // bottom tier + second tier
  EXPECT_NEAR(s[2].Ac, 3.0 * h01, 1e-12);
  EXPECT_NEAR(s[2].distance, 0.3, 1e-12);
  EXPECT_NEAR(s[0].bend_width, 1.4, 1e-12);
  EXPECT_NEAR(s[0].bend_h0, 0.8 - 0.04, 1e-12);

  // Three tiers: all six, the step-2 areas cutting two tiers.
  g = {3.0, 4.0, 0.5, 0.5, 1.2, 0.4, 0.4, 0.4, 0.5, 0.3, 0.4, 40};
  s = footing_sections(g);
  EXPECT_EQ(places(s), "X0X1X2Y0Y1Y2");
  const double d01 = 0.4 - 0.045;
  EXPECT_NEAR(s[2].Ac, 3.0 * d01 + 2.2 * 0.4, 1e-12);
  EXPECT_NEAR(s[2].distance, 0.9, 1e-12);
  EXPECT_NEAR(s[5].Ac, 4.0 * d01 + 3.0 * 0.4, 1e-12);
  EXPECT_NEAR(s[3].Ac, 4.0 * d01 + 3.0 * 0.4 + 2.2 * 0.4, 1e-12);
  EXPECT_NEAR(s[5].bend_width, 3.0, 1e-12);
  EXPECT_NEAR(s[5].tier_width, 2.2, 1e-12);
}

TEST(FootingSections, PressureAlongBOnBothSidesOfTheSixth) {
  FootingGeometry g{2.0, 3.0, 0.4, 0.4, 0.6, 0.6, 0, 0, 0, 0, 0, 35};
  const auto s = footing_sections(g);
  // Lp = b: the straight line, Px 189.8 at x 1.3 (the Part's example).
  SectionPressures p{210, 490.0 / 3, 560.0 / 3, 3, 20};
  EXPECT_NEAR(section_shear(g, s[0], p), 467.7, 0.05);
  EXPECT_NEAR(section_moment(g, s[0], p), 222.9, 0.05);
  EXPECT_NEAR(section_shear(g, s[1], p), 400.0, 1e-9);
  EXPECT_NEAR(section_moment(g, s[1], p), 113.8, 0.05);
  // Lp < b: Px = Pmax (Lp - x)/Lp.
  p = {400, 0, 200, 2.5, 20};
  const double Px = 400 * (2.5 - 1.3) / 2.5;
  EXPECT_NEAR(section_shear(g, s[0], p), 2.0 * 1.3 * ((400 + Px) / 2 - 20), 1e-9);
}

// A shear load equal to its resistance passes.  With no weight above the
// base and no moment, the Y column-face load is b y N / (l b); the axial
// force is stepped by single units in the last place from 2940 kN until the
// load equals 0.07 fc Ac exactly.
TEST(FootingSections, LoadEqualToResistancePrintsLessOrEqual) {
  FootingInput in;
  in.Txt_D = "0";
  in.Txt_D1 = "0";
  in.Colum_M = "0";
  in.Colum_V = "0";
  const FootingGeometry g{2.0, 3.0, 0.4, 0.4, 0.6, 0.6, 0, 0, 0, 0, 0, 35};
  const FootingSection y = footing_sections(g)[1];
  const double Vc = 0.07 * 10.0f * y.Ac * 1000;  // C20: fc = 10
  double N = 2940;
  bool found = false;
  for (int step = 0; step < 200 && !found; ++step) {
    const SectionPressures p{N / 6, N / 6, N / 6, 3.0, 0};
    if (section_shear(g, y, p) == Vc) {
      found = true;
    } else {
      N = std::nextafter(N, section_shear(g, y, p) < Vc ? 1e9 : 0.0);
    }
  }
  ASSERT_TRUE(found);
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", N);
  in.Colum_N = text;
  const FootingOutcome out = calculate_footing(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_NE(out.report.find("  Fι=1176.0 <= 0.07fcA=1176.0kN\r\n"), std::string::npos) << out.report;
  // The X column face fails, so the verdict is a failure for that section
  // alone: one " >  " line.
  EXPECT_NE(out.report.find("  Fι=1274.0 >  0.07fcA=784.0kN"), std::string::npos);
}

// ---------------------------------------------------------------------------
// Reports worked by hand.

// Compares line by line; an area line "  As= n mm^2" may differ by 1 mm^2
// (the search stops within +-50000 N*mm of the closed-form root).
void expect_report(const std::string& report, const std::vector<std::string>& expected) {
  const auto lines = test::split_crlf(report);
  ASSERT_EQ(lines.size(), expected.size()) << report;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto as = expected[i].find("As= ");
    if (as != std::string::npos && lines[i].size() > as) {
      EXPECT_EQ(lines[i].substr(0, as + 4), expected[i].substr(0, as + 4)) << i;
      EXPECT_NEAR(std::stod(lines[i].substr(as + 4)), std::stod(expected[i].substr(as + 4)), 1.0) << i;
      continue;
    }
    EXPECT_EQ(lines[i], expected[i]) << "line " << i;
  }
  EXPECT_EQ(report.substr(report.size() - 2), "\r\n");
}

TEST(FootingReport, OneTierByHand) {
  const FootingOutcome out = calculate_footing(FootingInput{});
  ASSERT_TRUE(out.calculated());
  EXPECT_NEAR(out.values.Cap_G, 120, 1e-9);
  EXPECT_NEAR(out.values.Cap_M, 70, 1e-9);
  // As: the root of fcm b x (h0 - x/2) = M, fcm 11, fy 210:
  // X: b 2000, h0 560, M 222.94 -> x 18.40, As 1927.4; Y: b 3000, M 113.78 -> As 972.9.
  expect_report(out.report, {
                                " ",
                                "",
                                "  承台编号: ZJ1,  fc=C20, fy=210N/mm^2",
                                "  柱底N =  1000kN,  柱底M = 50.0kN*m, 柱底V=20.0kN",
                                "  柱截面axh=0.40 x 0.40m, 承台尺寸ι*b= 2.00 x 3.00m",
                                "  基底埋深D=1.00m,承台高度H=0.60m,基底承载力设计值R= 220kN/m^2",
                                " ",
                                "  -----承载力验算-----",
                                "  基底最大反力Pmax=210.0kN/m^2 <= 1.2R, Pmin=163.3kN/m^2",
                                "  基底平均反力Pm=186.7kN/m^2 <= R",
                                "  承载力满足规范要求：Pmax <= 1.2R,Pm <= R",
                                "",
                                "  ------冲切验算-----",
                                "  柱边冲切验算：破坏锥体底面全部落在基底以内, ho=0.56m",
                                "  整体冲切Fι=614.9 <= 0.6ftμmho=1419.3kN",
                                "  左右冲切Fι=270.3 <= 0.6ftιmho=354.8kN",
                                "  上下冲切Fι=70.4 <= 0.6ftbmho=354.8kN",
                                "  冲切验算满足规范要求: Fι <= Fm=0.6ftμmho",
                                "",
                                "  ------剪切验算------",
                                "  X向柱边剪切验算(x=1.30m):",
                                "  Fι=467.7 <= 0.07fcA=784.0kN",
                                "  Y向柱边剪切验算(y=0.80m):",
                                "  Fι=400.0 <= 0.07fcA=1176.0kN",
                                "  抗剪承载力满足规范要求：Fι <= 0.07fcbho",
                                "",
                                "  ------抗弯计算------",
                                "  X向柱边受弯计算(x=1.30m, h0=0.56m):",
                                "  M=222.9kN.m,   As= 1927 mm^2",
                                "  Y向柱边受弯计算(y=0.80m, h0=0.56m):",
                                "  M=113.8kN.m,   As= 972 mm^2",
                            });
}

FootingInput three_tier_input() {
  FootingInput in;
  in.code = " J-3 ";
  in.type_position = 2;
  in.l = "3.0";
  in.b = "4.0";
  in.h = "1.2";
  in.L1 = "0.4";
  in.b1 = "0.5";
  in.h1 = "0.4";
  in.L2 = "0.3";
  in.b2 = "0.4";
  in.h2 = "0.4";
  in.Colum_a = "0.5";
  in.Colum_h = "0.5";
  in.Colum_N = "2000";
  in.Colum_M = "300";
  in.Colum_V = "50";
  in.R = "250";
  in.R_computed = false;
  in.Beam_C = "40";
  in.fc_position = 2;  // C25: fc 12.5, ft 1.3, fcm 13.5
  in.fy_position = 1;  // 310
  in.Txt_D = "1.5";
  in.Txt_D1 = "0.5";
  return in;
}

TEST(FootingReport, ThreeTiersWithBothSoilChecksAndNeighbours) {
  FootingInput in = three_tier_input();
  in.soft_layer = true;
  in.settlement = true;
  in.soft.soft_layer = 3;
  in.settle.with_neighbours = true;
  in.settle.neighbours = default_neighbours(SoilVariant::Footing);
  in.settle.neighbour_count = 3;
  const FootingOutcome out = calculate_footing(in);
  ASSERT_TRUE(out.calculated()) << (out.messages.empty() ? "" : out.messages[0].text);

  // Hand values: G = (1.0 x 20 + 0.5 x 20) x 12 = 360, M' = 375, e = 0.159,
  // Pmax 243.5, Pmin 149.8, Pm 196.7, g = 30.
  // Punching: column h0 1.155 (case 4: sb 0.595, sl 0.095), step 1 over
  // 3.0 x 2.2 with h0 0.355 (case 4: sb 0.145, sl 0.045), step 2 over
  // 2.2 x 1.6 with h0 0.755 (case 2: sb 0.145, sl -0.055).
  std::vector<std::string> expected = {
      " ",
      "",
      "  承台编号:  J-3 ,  fc=C25, fy=310N/mm^2",
      "  柱底N =  2000kN,  柱底M = 300.0kN*m, 柱底V=50.0kN",
      "  柱截面axh=0.50 x 0.50m, 承台尺寸ι*b= 3.00 x 4.00m",
      "  变阶1: ι1xb1xh1=0.40 x 0.50 x 0.40m",
      "  变阶2: ι2xb2xh2=0.30 x 0.40 x 0.40m",
      "  基底埋深D=1.50m,承台高度H=1.20m,基底承载力设计值R= 250kN/m^2",
      " ",
      "  -----承载力验算-----",
      "  基底最大反力Pmax=243.5kN/m^2 <= 1.2R, Pmin=149.8kN/m^2",
      "  基底平均反力Pm=196.7kN/m^2 <= R",
      "  承载力满足规范要求：Pmax <= 1.2R,Pm <= R",
      "",
      "  ------冲切验算-----",
      "  柱边冲切验算：破坏锥体底面全部落在基底以内, ho=1.16m",
      "  整体冲切Fι=684.0 <= 0.6ftμmho=5964.0kN",
      "  左右冲切Fι=379.2 <= 0.6ftιmho=1491.0kN",
      "  上下冲切Fι=46.0 <= 0.6ftbmho=1491.0kN",
      "  变阶1冲切验算：破坏锥体底面全部落在基底以内, ho=0.36m",
      "  整体冲切Fι=200.7 <= 0.6ftμmho=3273.0kN",
      "  左右冲切Fι=92.5 <= 0.6ftιmho=707.5kN",
      "  上下冲切Fι=28.2 <= 0.6ftbmho=929.0kN",
      "  变阶2冲切验算：左右侧为不利侧, ho=0.76m",
      "  Fι=92.9 <= 0.6ftιmho=1354.5kN",
      "  冲切验算满足规范要求: Fι <= Fm=0.6ftμmho",
      "",
      "  ------剪切验算------",
      "  X向柱边剪切验算(x=1.75m):",
      "  Fι=1013.4 <= 0.07fcA=2261.9kN",
      "  X向变阶1处剪切验算(x=0.50m):",
      "  Fι=311.5 <= 0.07fcA=931.9kN",
      "   X向变阶2剪切验算(x=0.90m):",
      "  Fι=548.1 <= 0.07fcA=1701.9kN",
      "  Y向柱边剪切验算(y=1.25m):",
      "  Fι=833.3 <= 0.07fcA=3062.5kN",
      "  Y向变阶1处剪切验算(y=0.40m):",
      "  Fι=266.7 <= 0.07fcA=1242.5kN",
      "   Y向变阶2剪切验算(y=0.70m):",
      "  Fι=466.7 <= 0.07fcA=2292.5kN",
      "  抗剪承载力满足规范要求：Fι <= 0.07fcbho",
      "",
      "  ------抗弯计算------",
      "  X向柱边受弯计算(x=1.75m, h0=1.16m):",
      "  M=640.4kN.m,   As= 1808 mm^2",
      "  X向变阶1受弯计算(x=0.50m, h0=0.36m):",
      "  M=71.0kN.m,   As= 649 mm^2",
      "  X向变阶2受弯计算(x=0.90m, h0=0.76m):",
      "  M=208.3kN.m,   As= 895 mm^2",
      "  Y向柱边受弯计算(y=1.25m, h0=1.16m):",
      "  M=368.9kN.m,   As= 1035 mm^2",
      "  Y向变阶1受弯计算(y=0.40m, h0=0.36m):",
      "  M=48.9kN.m,   As= 445 mm^2",
      "  Y向变阶2受弯计算(y=0.70m, h0=0.76m):",
      "  M=138.8kN.m,   As= 594 mm^2",
  };
  // Soft layer 3 (top 10 m below the base; water 1.5 m below the base):
  // gamma_m = (1.5 x 18 + 3.5 x 8 + 5 x 8)/10 = 9.5,
  // fz = 160 + 1.1 x 9.5 x (10 + 1.5 - 0.5 - 0.5) = 269.7,
  // pcz = 1.0 x 20 + 0.5 x 20 + 9.5 x 10 = 125.0,
  // pz = 2000 / ((3 + 20 tan 22)(4 + 20 tan 22)) = 14.9.
  // Settlement: p0 = 2000 / 12 / 1.25 + 20 x 0.5 = 143.3; four quarter
  // rectangles 1.5 x 2.0 down to 8.8 x 1.5 = 13.2 m, Es 10 MPa throughout:
  // S = 4 p0 abar 13.2 / 10 with abar(m 1.333, z/b 8.8) = 0.06503 from the
  // corner stress integrated over depth (Simpson) = 49.2 mm; the three
  // neighbours (2 x 2 m, 150 kN/m^2 at 10 m) add 0.17 + 0.72 + 0.79 mm by
  // signed corner rectangles, each cut at 8.8 times its shorter side: 50.9 mm.
  const std::vector<std::string> soil_lines = {
      "",
      "  ----软弱下卧层验算-----",
      "  软弱下卧层fk=160kN/m^2, fz=269.7kN/m^2",
      "  pz + pcz=14.9 + 125.0 = 139.9kN/m^2 <= fz",
      "  承载力满足规范要求:pz + pcz <= fz",
      "",
      "   --------基础沉降计算--------",
      "  计算方法：分层总和法， 沉降计算经验系数ψ=1.0",
      "  基底附加压力po=143.3kN/m^2",
      "  未考虑相邻承台影响最终沉降量 S=ψS′=49.2mm",
      "  考虑相邻承台影响时最终沉降量 S=ψS′=50.9mm",
  };
  expected.insert(expected.end(), soil_lines.begin(), soil_lines.end());
  expect_report(out.report + (out.report.ends_with("\r\n") ? "" : "\r\n"), expected);
}

TEST(FootingReport, EmptyCodeAndNumericFailures) {
  FootingInput in;
  in.code = "   ";
  EXPECT_NE(calculate_footing(in).report.find("  承台编号: ZJx,"), std::string::npos);
  // A weight that cancels the axial force: N + G = 0.
  in = {};
  in.Colum_N = "60";
  in.Gama_Soil = -20;
  in.Gama_Fill = 0;
  in.Txt_D = "1.0";
  in.Txt_D1 = "0";
  in.l = "1.0";
  in.b = "3.0";
  const FootingOutcome out = calculate_footing(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "数据有错,请检查!");
  EXPECT_EQ(out.messages[0].title, "单柱承台设计");
  EXPECT_FALSE(out.calculated());
}

}  // namespace
}  // namespace kov::foundation
