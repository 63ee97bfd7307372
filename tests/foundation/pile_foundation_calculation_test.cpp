// The pile foundation calculation: the soil-thickness stop, the blank code,
// the layout reaching its cap check, the soil sections after a completed
// cap check only, refusals of the boxes the layout reads and of the texts
// the report prints, and list choices off their lists.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/hex_pile_cap.h"
#include "foundation/pile_box_rules.h"
#include "foundation/pile_foundation_calculation.h"
#include "foundation/rect_pile_cap.h"
#include "foundation/pile_window_texts.h"
#include "platform/number_parse.h"
#include "psi_e_table_path.h"

namespace kov::foundation {
namespace {

const PsiETable& psi_e() {
  static const PsiETable t = std::get<PsiETable>(read_psi_e_table(psi_e_table_path()));
  return t;
}

// The window's opening values: two piles, four layers of 5 m, L 10.
PileFoundationInput opening() {
  PileFoundationInput in;
  in.cap.code = "ZJ1";
  in.cap.My = 0;
  in.cap.Vy = 0;
  in.soft.layers = in.layers;
  in.soft.soft_layer = 2;
  in.soft.d = 2.5;
  in.soft.d1 = 0.5;
  in.soft.SH = -10;
  in.soft.eta_d = 1.0;
  in.soft.gamma_F = 20;
  in.soft.gamma_S = 20;
  in.soft.gamma0 = 1.1;
  in.soft.B0 = 2.0;
  in.soft.L0 = 0.5;
  in.soft.pile_length = 10;
  in.settle.layers = in.layers;
  in.settle.L = 1.0;
  in.settle.B = 2.5;
  in.settle.d1 = 0.5;
  in.settle.gamma_F = 20;
  in.settle.pile_length = 10;
  in.settle.pile_size = 0.5;
  in.settle.Sa = 1.5;
  in.settle.nb = 1;
  in.settle.psi_e_table = &psi_e();
  return in;
}

TEST(PileFoundationCalculation, OpeningValuesCalculate) {
  const PileFoundationOutcome out = calculate_pile_foundation(opening());
  ASSERT_TRUE(out.calculated()) << (out.messages.empty() ? "" : out.messages.back().text);
  EXPECT_NE(out.report.find("ZJ1"), std::string::npos);
}

TEST(PileFoundationCalculation, SoilNotThickerThanThePilesStops) {
  PileFoundationInput in = opening();
  in.pile_length = 20.0;  // four layers of 5 m: equal counts as too thin
  PileFoundationOutcome out = calculate_pile_foundation(in);
  EXPECT_FALSE(out.calculated());
  EXPECT_TRUE(out.thickness_refused);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, pile_text::kThicknessMessage);
  EXPECT_EQ(out.messages[0].title, pile_text::kThicknessTitle);
  EXPECT_EQ(out.messages[0].style, design::kPlainMessage);
  EXPECT_TRUE(out.report.empty());

  in.pile_length = 19.9;
  in.soft.pile_length = in.settle.pile_length = 19.9;
  out = calculate_pile_foundation(in);
  EXPECT_FALSE(out.thickness_refused);
  EXPECT_TRUE(out.calculated());
}

TEST(PileFoundationCalculation, BlankCodeBecomesZJx) {
  PileFoundationInput in = opening();
  in.cap.code = "   ";
  const PileFoundationOutcome out = calculate_pile_foundation(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_EQ(out.code, "ZJx");
  EXPECT_NE(out.report.find("ZJx"), std::string::npos);
}

TEST(PileFoundationCalculation, ItemsFourAndFiveReachDifferentChecks) {
  PileFoundationInput in = opening();
  in.cap.H = 1.2f;
  in.cap.h1 = 0;
  in.cap.d = 0.5f;
  in.cap.b1 = in.cap.L1 = 0.5f;
  in.cap.My = in.cap.Vy = 50;
  in.layers[0].TU_H = 20;  // thick soil for any pile length

  PileFoundationInput rect = in;
  rect.cap.layout = PileLayout::SixPilesRectangular;
  rect.cap.l = 2.5f;
  rect.cap.b = 4.0f;
  PileCapInput rect_cap = rect.cap;
  rect_cap.code = "ZJ1";
  const PileFoundationOutcome r = calculate_pile_foundation(rect);
  EXPECT_EQ(r.report, ZJ_12(rect_cap).report);
  EXPECT_EQ(r.calculated(), ZJ_12(rect_cap).calculated());

  PileFoundationInput hex = in;
  hex.cap.layout = PileLayout::SixPilesHexagonal;
  hex.cap.l = 0;
  hex.cap.L1 = 0;
  hex.cap.b = 1.5f;
  PileCapInput hex_cap = hex.cap;
  hex_cap.code = "ZJ1";
  const PileFoundationOutcome h = calculate_pile_foundation(hex);
  EXPECT_EQ(h.report, ZJ_7(hex_cap).report);
  EXPECT_EQ(h.calculated(), ZJ_7(hex_cap).calculated());
  EXPECT_NE(r.report, h.report);
}

TEST(PileFoundationCalculation, SoftLayerBeforeSettlementAndOnlyAfterACompletedCapCheck) {
  PileFoundationInput in = opening();
  in.soft_layer = true;
  in.settlement = true;
  in.soft.soft_layer = 3;  // top at 10 m, the pile tips at 10 m
  PileFoundationOutcome out = calculate_pile_foundation(in);
  ASSERT_TRUE(out.calculated()) << (out.messages.empty() ? "" : out.messages.back().text);
  const auto soft = out.report.find("软弱下卧层验算");
  const auto settle = out.report.find("基础沉降计算");
  ASSERT_NE(soft, std::string::npos);
  ASSERT_NE(settle, std::string::npos);
  EXPECT_LT(soft, settle);

  // A cap check that stops on its geometry message: no soil section, state 0.
  in.cap.b = 1.0f;  // piles closer than 2.5 d
  out = calculate_pile_foundation(in);
  EXPECT_FALSE(out.calculated());
  EXPECT_TRUE(out.report.empty());
  ASSERT_FALSE(out.messages.empty());
}

TEST(PileFoundationCalculation, RefusesTheBoxesTheLayoutReads) {
  // The two-pile cap does not read L1, h1, My: values their boxes refuse pass.
  PileFoundationInput in = opening();
  in.cap.L1 = 0.1f;
  in.cap.h1 = 0;
  in.cap.My = -5;
  EXPECT_TRUE(calculate_pile_foundation(in).calculated());
  // A rectangular cap reads L1: 0 passes, 0.1 is refused with its message.
  in = opening();
  in.layers[0].TU_H = 20;
  in.cap.layout = PileLayout::FourPiles;
  in.cap.l = in.cap.b = 2.5f;
  in.cap.L1 = 0.1f;
  PileFoundationOutcome out = calculate_pile_foundation(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], design::refusal_message(pile_rule("L1")));
  // A box every layout reads.
  in = opening();
  in.cap.Vx = -1;
  out = calculate_pile_foundation(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], design::refusal_message(pile_rule("Vx")));
  // The computed capacities beyond the range of their boxes still calculate
  // (fk 3000: R1 at least 3300 kN/m^2; a composite R above 8000 kN).
  in = opening();
  in.fk = 3000;
  in.R1 = 3300;
  in.cap.R2 = 9000;
  EXPECT_TRUE(calculate_pile_foundation(in).calculated());
  // Values the formulas cannot use: the data error.
  in.cap.R2 = 0;
  out = calculate_pile_foundation(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "数据有错,请检查!");
  EXPECT_EQ(out.messages[0].title, "桩承台设计");
}

// The report prints R' (box R, 200 .. 8000 kN) and the base depth D (box
// Txt_D, 0 .. 10 m) as typed: each text is held to its box's rule first.
TEST(PileFoundationCalculation, TextsPrintedAsTypedAreHeldToTheirBoxes) {
  struct Case {
    std::string PileCapInput::*text;
    const char* box;
    std::vector<std::string> refused;
    std::vector<std::pair<std::string, std::string>> printed;  // text, what the report shows
  };
  const Case cases[] = {
      {&PileCapInput::R_text, "R", {"nan", "abc", "0", "1e999", "", "199.99", "8000.01", "-0"},
       {{"200", "单桩承载力R'=200kN"}, {"8000", "单桩承载力R'=8000kN"}, {" 1500 ", "单桩承载力R'= 1500 kN"}}},
      {&PileCapInput::D_text, "Txt_D", {"nan", "abc", "1e999", "", "-0.01", "10.001"},
       {{"0", "埋深D=0m"}, {"10", "埋深D=10m"}, {"-0", "埋深D=-0m"}}},
  };
  for (const Case& c : cases) {
    for (const std::string& t : c.refused) {
      SCOPED_TRACE(std::string(c.box) + " '" + t + "'");
      PileFoundationInput in = opening();
      in.cap.*c.text = t;
      const PileFoundationOutcome out = calculate_pile_foundation(in);
      EXPECT_FALSE(out.calculated());
      EXPECT_TRUE(out.report.empty());
      ASSERT_EQ(out.messages.size(), 1u);
      EXPECT_EQ(out.messages[0], design::refusal_message(pile_rule(c.box)));
    }
    for (const auto& [t, shown] : c.printed) {
      SCOPED_TRACE(std::string(c.box) + " '" + t + "'");
      PileFoundationInput in = opening();
      in.cap.*c.text = t;
      if (c.text == &PileCapInput::D_text) in.cap.D = leading_number(t);
      const PileFoundationOutcome out = calculate_pile_foundation(in);
      ASSERT_TRUE(out.calculated());
      EXPECT_NE(out.report.find(shown), std::string::npos) << out.report;
    }
  }
}

// Every list choice the calculation reads must be one of its list's, and a
// printed text (a list's item, the base depth) the one whose value is
// computed with: anything else is the data error, before a table is read.
TEST(PileFoundationCalculation, ChoicesOffTheirListsOrValuesNotTheirTextsAreTheDataError) {
  struct Case {
    const char* name;
    void (*edit)(PileCapInput&);
  };
  const Case cases[] = {
      {"layout 12", [](PileCapInput& c) { c.layout = static_cast<PileLayout>(12); }},
      {"layout -1", [](PileCapInput& c) { c.layout = static_cast<PileLayout>(-1); }},
      {"step type 3", [](PileCapInput& c) { c.steps = static_cast<CapSteps>(3); }},
      {"pile type 2", [](PileCapInput& c) { c.kind = static_cast<PileKind>(2); }},
      {"concrete 6", [](PileCapInput& c) { c.fc_position = 6; }},
      {"concrete -1", [](PileCapInput& c) { c.fc_position = -1; }},
      {"concrete text of another grade", [](PileCapInput& c) { c.fc_text = "C30"; }},
      {"steel text off the list", [](PileCapInput& c) { c.fy_text = "300", c.fy = 300; }},
      {"steel value not its text's", [](PileCapInput& c) { c.fy = 360; }},
      {"importance factor off the list", [](PileCapInput& c) { c.gamma0_text = "1.05", c.gamma0 = 1.05; }},
      {"importance factor not its text's", [](PileCapInput& c) { c.gamma0 = 0.9; }},
      {"base depth not its text's", [](PileCapInput& c) { c.D = 3.0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PileFoundationInput in = opening();
    c.edit(in.cap);
    const PileFoundationOutcome out = calculate_pile_foundation(in);
    EXPECT_FALSE(out.calculated());
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].text, "数据有错,请检查!");
    EXPECT_EQ(out.messages[0].title, "桩承台设计");
  }
  // The last items of the lists calculate.
  PileFoundationInput in = opening();
  in.cap.fc_position = 5;
  in.cap.fc_text = "C40";
  in.cap.fy = 360;
  in.cap.fy_text = "360";
  in.cap.gamma0 = 0.9;
  in.cap.gamma0_text = "0.9";
  const PileFoundationOutcome out = calculate_pile_foundation(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_NE(out.report.find("C40"), std::string::npos);
}

// A numeric failure inside the soil checks ends the calculation with the
// driver's own data error, titled as the cap checks' messages.
TEST(PileFoundationCalculation, NumericFailureInTheSoilChecksIsTheDriversDataError) {
  PileFoundationInput soft = opening();
  soft.soft_layer = true;
  soft.soft.soft_layer = 3;
  soft.soft.gamma_F = std::numeric_limits<double>::quiet_NaN();
  PileFoundationInput settle = opening();
  settle.settlement = true;
  settle.settle.gamma_F = std::numeric_limits<double>::quiet_NaN();
  for (const PileFoundationInput& in : {soft, settle}) {
    const PileFoundationOutcome out = calculate_pile_foundation(in);
    EXPECT_FALSE(out.calculated());
    ASSERT_FALSE(out.messages.empty());
    EXPECT_EQ(out.messages.back().text, "数据有错,请检查!");
    EXPECT_EQ(out.messages.back().title, "桩承台设计");
  }
}

}  // namespace
}  // namespace kov::foundation
