// The calculation driver: section checks, minimum ratios, the routines each
// calculation type runs, refusals, and the values every calculation resets.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "beam/beam_calculation.h"
#include "beam/beam_shear_torsion.h"
#include "support/test_support.h"

namespace kov::beam {
namespace {

using kov::test::split_crlf;

BeamInput t_section(const char* b, const char* h, const char* bf, const char* hf) {
  BeamInput in;
  in.shape = BeamShape::TSection;
  in.b = {b, bf, "1200"};
  in.h = {h, hf, "200"};
  return in;
}

BeamInput i_section(const char* hf, const char* hf1) {
  BeamInput in;
  in.shape = BeamShape::ISection;
  in.b = {"300", "900", "700"};
  in.h = {"800", hf, hf1};
  return in;
}

bool has_line(const std::string& report, const std::string& line) {
  for (const std::string& l : split_crlf(report)) {
    if (l == line) return true;
  }
  return false;
}

bool has_line_starting(const std::string& report, const std::string& start) {
  for (const std::string& l : split_crlf(report)) {
    if (l.rfind(start, 0) == 0) return true;
  }
  return false;
}

TEST(BeamCalculation, EffectiveFlangeWidthSetsTheMinimumSteelArea) {
  // T 300 x 800, bf 1200:
  //   hf 80 (hf/h = 0.1): 900 <= 12 x 80, bf stays: A = 240000 + 900 x 80 = 312000;
  //   hf 40 (0.05): 900 > 6 x 40, bf = 540: A = 240000 + 240 x 40 = 249600;
  //   hf 39 (< 0.05): bf = 300: A = 240000.
  struct Case {
    const char* hf;
    double Sec_A;
  };
  // Flanges below 100 mm are refused by the window's height box, so the
  // section routine is asked directly.
  for (const Case& c : {Case{"80", 312000}, Case{"40", 249600}, Case{"39", 240000}}) {
    SCOPED_TRACE(c.hf);
    design::Message refusal;
    const auto section = read_beam_section(t_section("300", "800", "1200", c.hf), refusal);
    ASSERT_TRUE(section.has_value());
    EXPECT_DOUBLE_EQ(section->Sec_A, c.Sec_A);
  }
  // hf 120 (0.15): 900 <= 12 x 120, bf stays: A = 240000 + 900 x 120 = 348000.
  const BeamResult r = calculate_beam(t_section("300", "800", "1200", "120"));
  ASSERT_TRUE(r.calculated());
  EXPECT_DOUBLE_EQ(r.values.Sec_A, 348000);
  // The rule on its own, including the I section's tension flange.
  EXPECT_DOUBLE_EQ(effective_flange_width(1200, 80, 300, 800), 1200);
  EXPECT_DOUBLE_EQ(effective_flange_width(1200, 40, 300, 800), 540);
  EXPECT_DOUBLE_EQ(effective_flange_width(1200, 39, 300, 800), 300);
  EXPECT_DOUBLE_EQ(effective_flange_width(1500, 100, 300, 800), 1500);  // 1200 = 12 x 100
  EXPECT_DOUBLE_EQ(effective_flange_width(1600, 100, 300, 800), 1500);
}

TEST(BeamCalculation, MinimumRatiosFollowTheDesignRules) {
  struct Case {
    bool civil_defence;
    std::int16_t seismic_grade;
    std::int16_t fc_position;
    MinimumRatios expected;  // mid, support, stirrup coefficient
  };
  const Case cases[] = {
      {true, 0, 3, {"0.2", "0.2", "0.02"}},
      {true, 0, 9, {"0.2", "0.2", "0.02"}},
      {false, 0, 0, {"0.15", "0.15", "0.02"}},
      {false, 0, 5, {"0.15", "0.15", "0.02"}},  // C40
      {false, 0, 6, {"0.2", "0.2", "0.02"}},    // C45
      {false, 1, 3, {"0.3", "0.4", "0.035"}},
      {false, 2, 3, {"0.25", "0.3", "0.03"}},
      {false, 3, 3, {"0.2", "0.25", "0.025"}},
      {false, 4, 9, {"0.2", "0.25", "0.025"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.civil_defence << " grade " << c.seismic_grade << " C"
                                    << 15 + 5 * c.fc_position);
    BeamInput in;
    in.civil_defence = c.civil_defence;
    in.seismic_grade = c.seismic_grade;
    in.fc_position = c.fc_position;
    const MinimumRatios r = calculate_beam(in).values.ratios;
    EXPECT_EQ(r.Rho_Min_Mid, c.expected.Rho_Min_Mid);
    EXPECT_EQ(r.Rho_Min_Sup, c.expected.Rho_Min_Sup);
    EXPECT_EQ(r.Rho_V_Coef, c.expected.Rho_V_Coef);
  }
}

TEST(BeamCalculation, SectionChecksRefuseOrAccept) {
  const design::Message height{"截面高度h<250mm,请重新输入截面！", "梁截面设计", 0};
  const design::Message flange{"翼缘数据有错，请修改后再计算！", "梁截面设计", 0};
  const design::Message diameter{"圆形截面直径d<250mm,重新输入截面!", "梁截面设计", 0};

  BeamInput rect;
  rect.h[0] = "250";
  BeamInput shallow;
  shallow.h[0] = "249.9";
  BeamInput shallow_t = t_section("300", "249", "1200", "100");
  shallow_t.check = BeamCheck::CrackWidth;  // every calculation type
  BeamInput t_equal = t_section("300", "800", "300", "100");
  BeamInput t_full = t_section("300", "800", "1200", "800");
  BeamInput i_fits = i_section("400", "400");
  BeamInput i_over = i_section("400", "401");
  BeamInput i_narrow = i_section("100", "100");
  i_narrow.b[2] = "300";
  BeamInput small_circle;
  small_circle.shape = BeamShape::Circle;
  small_circle.b[0] = "200";
  BeamInput small_circle_crack = small_circle;
  small_circle_crack.check = BeamCheck::CrackWidth;
  BeamInput small_circle_both = small_circle;
  small_circle_both.check = BeamCheck::StrengthAndCrack;

  struct Case {
    const char* name;
    const BeamInput& in;
    const design::Message* refusal;
  };
  const Case cases[] = {
      {"rectangle h 250", rect, nullptr},
      {"rectangle h 249.9", shallow, &height},
      {"T h 249, crack only", shallow_t, &height},
      {"T bf = b", t_equal, &flange},
      {"T hf = h", t_full, nullptr},
      {"I hf + hf1 = h", i_fits, nullptr},
      {"I hf + hf1 = h + 1", i_over, &flange},
      {"I bf1 = b", i_narrow, &flange},
      {"circle d 200, strength", small_circle, &diameter},
      {"circle d 200, both", small_circle_both, &diameter},
      {"circle d 200, crack only", small_circle_crack, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BeamResult r = calculate_beam(c.in);
    if (c.refusal) {
      EXPECT_EQ(r.state, 0);
      EXPECT_TRUE(r.report.empty());
      ASSERT_EQ(r.messages.size(), 1u);
      EXPECT_EQ(r.messages[0], *c.refusal);
    } else {
      EXPECT_EQ(r.state, 1);
      EXPECT_FALSE(r.report.empty());
    }
  }
}

TEST(BeamCalculation, CalculationTypeChoosesTheRoutines) {
  BeamInput in;
  in.check = BeamCheck::Strength;
  std::string report = calculate_beam(in).report;
  EXPECT_TRUE(has_line_starting(report, "  受拉纵筋 As="));
  EXPECT_FALSE(has_line_starting(report, "  受拉纵筋 Ask="));

  in.check = BeamCheck::CrackWidth;
  report = calculate_beam(in).report;
  EXPECT_FALSE(has_line_starting(report, "  受拉纵筋 As="));
  EXPECT_FALSE(has_line_starting(report, "  截面内力"));
  EXPECT_TRUE(has_line_starting(report, "  受拉纵筋 Ask="));

  in.check = BeamCheck::StrengthAndCrack;
  report = calculate_beam(in).report;
  EXPECT_TRUE(has_line_starting(report, "  受拉纵筋 As="));
  EXPECT_TRUE(has_line_starting(report, "  受拉纵筋 Ask="));
}

TEST(BeamCalculation, WarningsAreShownAndTheCalculationGoesOn) {
  BeamInput in;
  in.b[0] = "250";
  in.h[0] = "500";
  in.As1 = "0";
  in.M = 400;  // above Mu(x_max) = 349.58 kN*m
  const BeamResult r = calculate_beam(in);
  EXPECT_EQ(r.state, 1);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].text, "弯矩太大，请加大截面,或者增加受压钢筋面积！");
  EXPECT_TRUE(has_line(r.report, "  受压纵筋As1=  382 mm^2"));
}

// ---- Mended faults -------------------------------------------------------

TEST(BeamCalculation, CrackCheckWithoutEffectiveDepthIsRefused) {
  // Circle D 100 (h = 85), cover 100, bar 40: h0 = 85 - 100 - 20 = -35.
  BeamInput in;
  in.shape = BeamShape::Circle;
  in.b[0] = "100";
  in.cover = 100;
  in.check = BeamCheck::CrackWidth;
  in.steel_d_position = 9;  // "40"
  const BeamResult r = calculate_beam(in);
  EXPECT_EQ(r.state, 0);
  EXPECT_TRUE(r.report.empty());
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0], (design::Message{"有效高度h0≤0,请重新输入截面！", "梁截面设计", 16}));

  // Exactly zero is refused too: D 100, cover 72.5, bar 25.
  in.cover = 72.5;
  in.steel_d_position = 6;
  EXPECT_EQ(calculate_beam(in).messages.at(0).text, "有效高度h0≤0,请重新输入截面！");

  // A small circle whose depth stays positive is checked: D 150, cover 100,
  // bar 25: h0 = 127.5 - 100 - 12.5 = 15.
  in.b[0] = "150";
  in.cover = 100;
  EXPECT_TRUE(calculate_beam(in).calculated());
}

TEST(BeamCalculation, UnusableInputIsRefusedBeforeAnythingIsComputed) {
  // List positions out of range are data errors; a box the window would
  // refuse ends the calculation with that box's own message.
  const design::Message data_error{"数据有错,请检查!", "梁截面设计", 0};
  const design::Message moment{"梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！", "弯矩输入", 16};
  const design::Message shear{"梁的剪力限制在0～1e6kN范围内，请重新输入！", "剪力输入", 16};
  const design::Message width{"梁截面宽度限制在100～2000mm范围内，请重新输入！", "梁截面输入", 16};
  const design::Message height{"梁截面高度限制在100～5000，请重新输入！", "梁截面输入", 16};
  const design::Message cover{"保护层厚度限制在20～100mm范围内，请重新输入！", "保护层厚度输入", 16};
  std::vector<BeamInput> inputs(9);
  std::vector<design::Message> expected(9);
  inputs[0].M = std::nan("");
  expected[0] = moment;
  inputs[1].V = INFINITY;
  expected[1] = shear;
  inputs[2].b[0] = "abc";
  expected[2] = width;
  inputs[3].h[0] = "";
  expected[3] = height;
  inputs[4].fc_position = 10;
  expected[4] = data_error;
  inputs[5].steel_d_position = 4;
  inputs[5].fy_position = 0;  // the plain-bar list has four items
  expected[5] = data_error;
  inputs[6].cover = -1;
  expected[6] = cover;
  inputs[7].M = -1;  // the window takes no negative moment
  expected[7] = moment;
  inputs[8].b[0] = "1e999";  // reads as infinity
  expected[8] = width;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(i);
    const BeamResult r = calculate_beam(inputs[i]);
    EXPECT_EQ(r.state, 0);
    EXPECT_TRUE(r.report.empty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], expected[i]);
  }
  // Boxes the shape does not use are not read: a rectangle ignores the flanges.
  BeamInput rect;
  rect.b[1] = "abc";
  rect.h[2] = "";
  EXPECT_TRUE(calculate_beam(rect).calculated());
}

TEST(BeamCalculation, NumericFailureInsideARoutineIsFlagged) {
  // A cover the window never lets through: 500 x 250 with c 238 leaves the
  // shear check a depth of 250 - 238 - 12 = 0, so its stirrup area is not
  // finite.  The routine flags it; the entry point refuses the cover first.
  BeamInput in;
  in.h[0] = "250";
  in.cover = 238;
  design::Message refusal;
  auto section = read_beam_section(in, refusal);
  ASSERT_TRUE(section.has_value());
  EXPECT_TRUE(Beam_VT(in, *section).numeric_failure);

  const BeamResult r = calculate_beam(in);
  EXPECT_EQ(r.state, 0);
  EXPECT_TRUE(r.report.empty());
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages.back(),
            (design::Message{"保护层厚度限制在20～100mm范围内，请重新输入！", "保护层厚度输入", 16}));
}

TEST(BeamCalculation, EntryPointRefusesAFlangeTheWindowRefuses) {
  // hf 80 < 100: the window's height box refuses it, and so does the entry point.
  const BeamResult r = calculate_beam(t_section("300", "800", "1200", "80"));
  EXPECT_FALSE(r.calculated());
  EXPECT_TRUE(r.report.empty());
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0], (design::Message{"梁截面高度限制在100～5000，请重新输入！", "梁截面输入", 16}));
  // Only the boxes the type reads are checked: a crack check ignores M.
  BeamInput crack;
  crack.check = BeamCheck::CrackWidth;
  crack.M = -5;
  EXPECT_TRUE(calculate_beam(crack).calculated());
}

TEST(BeamCalculation, CrackOnlyReportsNoTorsionRatiosOfAnotherCalculation) {
  // A strength calculation that yields torsion ratios, then a crack-only one:
  // the second prints "0" for both ratios.
  BeamInput in;  // defaults: 500 x 800, T 50 -> rho_vt "0.002", rho_st "0.03"
  ASSERT_TRUE(has_line(calculate_beam(in).report, "  抗扭箍筋最小配筋率ρvt=0.002fc/fyv=0.01%"));
  in.check = BeamCheck::CrackWidth;
  const std::string report = calculate_beam(in).report;
  EXPECT_TRUE(has_line(report, "  抗扭箍筋最小配筋率ρvt=0fc/fyv=0.00%"));
  EXPECT_TRUE(has_line(report, "  抗扭纵筋最小配筋率ρst=0%,Astmin=0mm^2"));
}

TEST(BeamCalculation, CircleAreaIsSetForEveryCalculationType) {
  // D 500: A = 3.14159 x 250^2 = 196349.4; 0.15 % -> 294.5 mm^2.
  BeamInput in;
  in.shape = BeamShape::Circle;
  in.b[0] = "500";
  for (BeamCheck check : {BeamCheck::Strength, BeamCheck::CrackWidth, BeamCheck::StrengthAndCrack}) {
    in.check = check;
    const BeamResult r = calculate_beam(in);
    EXPECT_DOUBLE_EQ(r.values.Sec_A, 3.14159 * 62500);
    EXPECT_TRUE(has_line(r.report, "  支座钢筋最小配筋率ρ=0.15%,Asmin=294mm^2"));
  }
}

TEST(BeamCalculation, TinyMomentPrintsTheTypedCompressionSteel) {
  BeamInput in;
  in.M = 0;
  in.As1 = "1000";
  const std::string report = calculate_beam(in).report;
  EXPECT_TRUE(has_line(report, "  受拉纵筋 As=0  mm^2 按构造配筋 "));
  EXPECT_TRUE(has_line(report, "  受压纵筋As1= 1000 mm^2"));
  EXPECT_TRUE(has_line(report, "  受压区高度x= 0mm,x/h0=0.00"));
}

TEST(BeamCalculation, SteelStressIsAlwaysOfThisCalculation) {
  BeamInput in;
  in.check = BeamCheck::CrackWidth;
  // Mk 0.05 < 0.1: no steel, stress 0.
  in.Mk = 0.05;
  std::string report = calculate_beam(in).report;
  EXPECT_TRUE(has_line(report, "  受拉纵筋 Ask= 0mm^2"));
  EXPECT_TRUE(has_line(report, "  钢筋直径d=25mm, 钢筋应力 Qs=000N/mm^2"));
  // Mk 0.1: the search ends at its first pass (As 2.6153); the stress at that
  // area is 0.1e6 / (0.87 x 762.5 x 2.6153) = 57.6 -> "058".
  in.Mk = 0.1;
  report = calculate_beam(in).report;
  EXPECT_TRUE(has_line(report, "  受拉纵筋 Ask= 2mm^2"));
  EXPECT_TRUE(has_line(report, "  钢筋直径d=25mm, 钢筋应力 Qs=058N/mm^2"));
}

}  // namespace
}  // namespace kov::beam

namespace kov::beam {
namespace {

// Found by the calculation sweep: the compression-steel box accepts "-0"
// (it reads as 0), and the report echoed it as "-0 mm^2".
TEST(BeamCalculation, TypedNegativeZeroCompressionSteelIsEchoedWithoutItsSign) {
  BeamInput in;
  for (const char* typed : {"-0", " -0.00"}) {
    in.As1 = typed;
    const std::string report = calculate_beam(in).report;
    const std::string expected = std::string("  受压纵筋As1= ") + (typed[0] == ' ' ? " 0.00" : "0") + " mm^2";
    EXPECT_TRUE(has_line(report, expected)) << typed;
  }
  in.As1 = " 1000 ";
  EXPECT_EQ(as1_echo(in), " 1000 ");  // otherwise as typed, blanks included
}

}  // namespace
}  // namespace kov::beam
