#include "foundation/uplift_pile_calculation.h"

#include <gtest/gtest.h>

#include "foundation/uplift_pile_box_rules.h"
#include "foundation/uplift_pile_result_file.h"
#include "platform/number_format.h"

namespace kov::foundation {
namespace {

// Line n (counted from 1) of a CR LF text.
std::string line_of(const std::string& text, int n) {
  std::size_t start = 0;
  for (int i = 1; i < n; ++i) start = text.find("\r\n", start) + 2;
  return text.substr(start, text.find("\r\n", start) - start);
}

struct WorkedCase {
  const char* name;
  UpliftPileInput in;
  const char* As;     // report line 5 after "受拉纵筋 As="
  const char* sigma;  // line 6, "000"
  const char* psi;    // line 7, "#0.00"
  const char* ratio;  // line 8, "##0.000" percent
};

UpliftPileInput with(std::function<void(UpliftPileInput&)> change) {
  UpliftPileInput in;
  change(in);
  return in;
}

// The worked values of the designer's four stated cases.  They agree with a
// hand bisection: for the defaults (C30: ftk 2.0; fy 310: nu 0.7; c 25,
// d 25, D 800: A = 502654.4 mm^2) the bracket [0, 9677.4] gives
// As = 4838.7 (w 0.074), 2419.4 (w 0.149), 1209.7 (w 0.428), 1814.5:
// sigma = 165.3, rho_te = 0.01 (floored), psi = 1.1 - 0.65 x 2 / 1.653 < 0.4,
// so 0.4, w = 2.7 x 0.4 x 165.3/200000 x (67.5 + 250) x 0.7 = 0.198, within
// 0.2 +- 0.005; ratio 1814.5 / 502654.4 = 0.361 %.
TEST(UpliftPile, WorkedCases) {
  const WorkedCase cases[] = {
      {"defaults", UpliftPileInput{}, " 1814", "165", "0.40", "0.361"},
      {"N 1000, Wmax 0.1", with([](auto& in) { in.N = "1000"; in.wmax_position = 0; }), " 9072", "110", "0.45",
       "1.805"},
      {"Wmax 0.4", with([](auto& in) { in.wmax_position = 3; }), " 1247", "240", "0.56", "0.248"},
      // The crack-width solution needs less steel than strength: As is
      // 50000 / 210 = 238.1 with sigma = fy, while psi and the ratio stay
      // those of the crack-width solution.
      {"strength governs", with([](auto& in) {
         in.N = "50";
         in.wmax_position = 3;
         in.fy_position = 0;
         in.steel_d_position = 0;
         in.cover = "20";
       }),
       " 238", "210", "0.66", "0.034"},
  };
  for (const WorkedCase& c : cases) {
    const UpliftPileOutcome out = calculate_uplift_pile(c.in);
    ASSERT_TRUE(out.calculated()) << c.name;
    EXPECT_TRUE(out.messages.empty()) << c.name;
    EXPECT_EQ(line_of(out.report, 5), std::string("  受拉纵筋 As=") + c.As + "mm^2") << c.name;
    EXPECT_EQ(line_of(out.report, 6), std::string("  钢筋应力σss=") + c.sigma + "N/mm^2") << c.name;
    EXPECT_EQ(line_of(out.report, 7), std::string("  ψ=1.1-0.65ftk/ρetσss=") + c.psi) << c.name;
    EXPECT_EQ(line_of(out.report, 8), std::string("  配筋率ρet=") + c.ratio + "%") << c.name;
  }
  // The defaults settle in the fourth pass (hand bisection above).
  EXPECT_EQ(calculate_uplift_pile(UpliftPileInput{}).values.passes, 4);
}

TEST(UpliftPile, ReportOfTheDefaultsLineByLine) {
  UpliftPileInput in;
  in.code = "ZH-3";
  const UpliftPileOutcome out = calculate_uplift_pile(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_EQ(out.report,
            "\r\n"
            "  桩编号： ZH-3, d=800 mm, Wmax=0.2mm\r\n"
            "  材料强度: fc=C30, fy=310N/mm^2\r\n"
            "  轴力标准值N=300.0kN\r\n"
            "  受拉纵筋 As= 1814mm^2\r\n"
            "  钢筋应力σss=165N/mm^2\r\n"
            "  ψ=1.1-0.65ftk/ρetσss=0.40\r\n"
            "  配筋率ρet=0.361%\r\n"
            "\r\n");
  in.code = "";
  EXPECT_EQ(line_of(calculate_uplift_pile(in).report, 2), "  桩编号： ZHx, d=800 mm, Wmax=0.2mm");
}

// Plain bars (210): bond factor 1.0 instead of 0.7.  Hand bisection with the
// defaults otherwise: bracket [0, 14285.7]; As = 7142.9 (w 0.055), 3571.4
// (0.144), 1785.7 (0.288), 2678.6 (0.192), 2232.1 (0.230), 2455.4 (0.209),
// 2567.0: sigma 116.9, rho_te 0.01, psi 0.4,
// w = 2.7 x 0.4 x 116.9/200000 x (67.5 + 250) x 1.0 = 0.2004.
TEST(UpliftPile, PlainBarsUseTheirBondFactor) {
  UpliftPileInput in;
  in.fy_position = 0;
  const UpliftPileOutcome out = calculate_uplift_pile(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_EQ(out.values.passes, 7);
  EXPECT_EQ(line_of(out.report, 5), "  受拉纵筋 As= 2566mm^2");
  EXPECT_EQ(line_of(out.report, 6), "  钢筋应力σss=117N/mm^2");
  EXPECT_EQ(line_of(out.report, 8), "  配筋率ρet=0.511%");
}

TEST(UpliftPile, ForceBelowOneTenthKilonewtonDesignsNothingAndSaysNothing) {
  for (const char* N : {"0", "0.09"}) {
    UpliftPileInput in;
    in.N = N;
    const UpliftPileOutcome out = calculate_uplift_pile(in);
    EXPECT_EQ(out.state, 0) << N;
    EXPECT_TRUE(out.messages.empty()) << N;
    EXPECT_TRUE(out.report.empty()) << N;
    EXPECT_EQ(out.values.Pile_As, 0) << N;
  }
  UpliftPileInput in;
  in.N = "0.1";
  EXPECT_TRUE(calculate_uplift_pile(in).calculated());
}

// A box the window would refuse is refused by the calculation too, with the
// box's own message: a pile of 0 mm or a cover of 150 mm never reaches the
// search.
TEST(UpliftPile, RefusesWhatTheBoxesRefuse) {
  struct Case {
    const char* name;
    std::function<void(UpliftPileInput&)> change;
    const char* box;
  };
  const Case cases[] = {
      {"D 299", [](auto& in) { in.D = "299"; }, "Zhuang_D"},
      {"D 10001", [](auto& in) { in.D = "10001"; }, "Zhuang_D"},
      {"D 0", [](auto& in) { in.D = "0"; }, "Zhuang_D"},
      {"N -300", [](auto& in) { in.N = "-300"; }, "Zhuang_N"},
      {"N text", [](auto& in) { in.N = "abc"; }, "Zhuang_N"},
      {"cover 150", [](auto& in) { in.cover = "150"; }, "Zhuang_c"},
      {"cover 19", [](auto& in) { in.cover = "19"; }, "Zhuang_c"},
  };
  for (const Case& c : cases) {
    UpliftPileInput in;
    c.change(in);
    const UpliftPileOutcome out = calculate_uplift_pile(in);
    EXPECT_EQ(out.state, 0) << c.name;
    ASSERT_EQ(out.messages.size(), 1u) << c.name;
    EXPECT_EQ(out.messages[0], design::refusal_message(uplift_pile_rule(c.box))) << c.name;
    EXPECT_TRUE(out.report.empty()) << c.name;
  }
  EXPECT_EQ(design::refusal_message(uplift_pile_rule("Zhuang_D")).text, "桩直径取值范围为300~10000mm，请重新输入！");
  EXPECT_EQ(design::refusal_message(uplift_pile_rule("Zhuang_N")).title, "抗拔力输入");
  EXPECT_EQ(design::refusal_message(uplift_pile_rule("Zhuang_c")).text, "保护层厚度取值范围为20~100mm,请重新输入！");
  // Bounds are included.
  UpliftPileInput edge;
  edge.cover = "20";
  edge.D = "10000";
  edge.N = "100000";
  EXPECT_TRUE(calculate_uplift_pile(edge).calculated());
  edge.D = "300";
  edge.cover = "100";
  EXPECT_TRUE(calculate_uplift_pile(edge).calculated());
}

TEST(UpliftPile, ListPositionOutsideItsListIsADataError) {
  UpliftPileInput in;
  in.steel_d_position = 11;
  const UpliftPileOutcome out = calculate_uplift_pile(in);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0], (design::Message{"数据有错,请检查!", "抗拔桩裂缝验算", 0}));
}

// Extremes inside the ranges still settle inside the crack-width band and
// print finite numbers: the largest force on the smallest pile, the
// smallest force on the largest pile, the tightest limit with the thickest
// cover and bar.
TEST(UpliftPile, ExtremesInsideTheRangesSettle) {
  for (auto change : std::vector<std::function<void(UpliftPileInput&)>>{
           [](auto& in) { in.N = "100000"; in.D = "300"; in.wmax_position = 0; in.fy_position = 2; },
           [](auto& in) { in.N = "0.1"; in.D = "10000"; in.wmax_position = 0; },
           [](auto& in) { in.cover = "100"; in.steel_d_position = 10; in.wmax_position = 0; in.fc_position = 0; },
       }) {
    UpliftPileInput in;
    change(in);
    const UpliftPileOutcome out = calculate_uplift_pile(in);
    ASSERT_TRUE(out.calculated());
    EXPECT_EQ(out.report.find("nan"), std::string::npos);
    EXPECT_EQ(out.report.find("inf"), std::string::npos);
    EXPECT_LT(out.values.passes, 60);
  }
}

TEST(UpliftPile, ResultFileFamily) {
  const design::ResultFileFamily f = uplift_pile_result_file_family();
  EXPECT_EQ(f.dialog_title, "保存桩的计算结果");
  EXPECT_EQ(f.default_name, "Zhuang.out");
  EXPECT_EQ(f.filter_index, 3);
  EXPECT_EQ(f.flags, 2050);
  EXPECT_EQ(f.header.banner_close_column, 63);
  EXPECT_EQ(f.message_title, "抗拔桩设计");
}

}  // namespace
}  // namespace kov::foundation
