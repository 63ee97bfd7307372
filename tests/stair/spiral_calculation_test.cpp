#include "stair/spiral_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/number_parse.h"
#include "stair/spiral_box_rules.h"
#include "support/test_support.h"

namespace kov::stair {
namespace {

using design::kErrorMessage;
using design::kPlainMessage;

SpiralInput flat_half_ring() {
  SpiralInput in;
  in.Tb_H = "0";
  in.TB_L1 = "0";
  in.tb_L3 = "0";
  in.supports = {SpiralSupport::Free, SpiralSupport::Fixed, SpiralSupport::Fixed, SpiralSupport::Free};
  return in;
}

void fix_B_and_C(SpiralInput& in) {
  in.tb_h2 = "800";
  in.supports[kSupportB] = SpiralSupport::Fixed;
  in.supports[kSupportC] = SpiralSupport::Fixed;
}

struct RefusalCase {
  const char* what;
  std::function<void(SpiralInput&)> change;
  const char* message;  // nullptr: calculated
  const char* title = "螺旋楼梯设计";
  int style = kErrorMessage;
};

// Each box at and beyond its bounds, then the consistency checks at theirs.
TEST(SpiralCalculation, InputChecksAtTheirBoundaries) {
  const RefusalCase cases[] = {
      {"l2 10000", [](SpiralInput& in) { in.TB_L1 = "10000"; }, nullptr},
      {"l2 10000.5", [](SpiralInput& in) { in.TB_L1 = "10000.5"; }, "平台1长度限制在0～10000mm范围内，请重新输入！"},
      {"l2 -0.1", [](SpiralInput& in) { in.TB_L1 = "-0.1"; }, "平台1长度限制在0～10000mm范围内，请重新输入！"},
      {"l2 empty", [](SpiralInput& in) { in.TB_L1 = ""; }, "平台1长度限制在0～10000mm范围内，请重新输入！"},
      {"l2 abc", [](SpiralInput& in) { in.TB_L1 = "abc"; }, "平台1长度限制在0～10000mm范围内，请重新输入！"},
      {"H2 -10000", [](SpiralInput& in) { in.TB_HH1 = "-10000"; }, nullptr},
      {"H3 10000", [](SpiralInput& in) { in.TB_HH2 = "10000"; }, nullptr},
      {"H1 -1", [](SpiralInput& in) { in.Tb_H = "-1"; }, "楼梯弧线段爬升高度限制在0～8000mm范围内，请重新输入！"},
      {"c 15", [](SpiralInput& in) { in.TB_c = "15"; }, nullptr},
      {"c 50", [](SpiralInput& in) { in.TB_c = "50"; }, nullptr},
      {"c 14.9", [](SpiralInput& in) { in.TB_c = "14.9"; }, "保护层厚度限制在15～50mm之间，请重新输入！", "保护层厚度输入"},
      {"c 51", [](SpiralInput& in) { in.TB_c = "51"; }, "保护层厚度限制在15～50mm之间，请重新输入！", "保护层厚度输入"},
      {"q 5001", [](SpiralInput& in) { in.TB_q1 = "5001"; }, "其它荷载设计值限制在0～5000kN/m^2范围内，请重新输入！"},
      // A box the calculation does not read is not checked: the part AB
      // without length, the column angles without columns.
      {"no AB, h2 abc", [](SpiralInput& in) { in.TB_L1 = "0"; in.tb_h1 = "abc"; in.supports[kSupportA] = SpiralSupport::Free; }, nullptr},
      {"AB, h2 79", [](SpiralInput& in) { in.tb_h1 = "79"; }, "平台1板厚限制在80～5000mm范围内，请重新输入！"},
      {"no columns, beta1 abc", [](SpiralInput& in) { in.TB_Beita = "abc"; }, nullptr},
      {"one column, beta2 abc", [](SpiralInput& in) { in.columns = 1; in.TB_Beita = "90"; in.Tb_Beita2 = "abc"; }, nullptr},
      // Plane curved beams below a full turn only.  (A nearly closed ring
      // of the default 120 mm slab sags more than the solver allows, on any
      // supports: these rings are 800 mm thick and fixed at B and C.)
      {"flat 359.9", [](SpiralInput& in) { in.Tb_H = "0"; in.tb_alfa = "359.9"; fix_B_and_C(in); }, nullptr},
      {"H1 49, 360", [](SpiralInput& in) { in.Tb_H = "49"; in.tb_alfa = "360"; }, kPlaneArcMessage},
      {"H1 50, 720", [](SpiralInput& in) { in.Tb_H = "50"; in.tb_alfa = "720"; fix_B_and_C(in); }, nullptr},
      // Columns at 0.05 to 0.95 of the angle, alpha = 200.
      {"beta1 0.05", [](SpiralInput& in) { in.tb_alfa = "200"; in.columns = 1; in.TB_Beita = "10"; }, nullptr},
      {"beta1 0.95", [](SpiralInput& in) { in.tb_alfa = "200"; in.columns = 1; in.TB_Beita = "190"; }, nullptr},
      {"beta1 0.96", [](SpiralInput& in) { in.tb_alfa = "200"; in.columns = 1; in.TB_Beita = "192"; }, kBeta1Message},
      {"beta2 below 0.05", [](SpiralInput& in) { in.tb_alfa = "400"; in.columns = 2; in.TB_Beita = "100"; in.Tb_Beita2 = "19"; }, kBeta2Message},
      {"beta2 - beta1 1.9", [](SpiralInput& in) { in.columns = 2; in.TB_Beita = "60"; in.Tb_Beita2 = "61.9"; }, kColumnGapMessage},
      {"beta2 - beta1 2", [](SpiralInput& in) { in.columns = 2; in.TB_Beita = "60"; in.Tb_Beita2 = "62"; }, nullptr},
      // The width up to the radius.
      {"b = R1", [](SpiralInput& in) { in.tb_R1 = "1000"; in.tb_R2 = "1000"; in.TB_b = "1000"; }, nullptr},
      {"b = R1 + 1", [](SpiralInput& in) { in.tb_R1 = "1000"; in.tb_R2 = "1000"; in.TB_b = "1001"; }, kWidthMessage},
      {"list position", [](SpiralInput& in) { in.fc_position = 6; }, kSpiralDataErrorMessage},
  };
  for (const RefusalCase& c : cases) {
    SpiralInput in;
    c.change(in);
    const SpiralResult r = calculate_spiral_stair(in);
    if (c.message == nullptr) {
      EXPECT_TRUE(r.calculated()) << c.what << ": " << (r.messages.empty() ? "" : r.messages.back().text);
      EXPECT_FALSE(r.report.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(r.state, design::kNotCalculated) << c.what;
    EXPECT_TRUE(r.report.empty()) << c.what;
    ASSERT_EQ(r.messages.size(), 1u) << c.what;
    EXPECT_EQ(r.messages[0], (design::Message{c.message, c.title, c.style})) << c.what;
  }
}

// The box table: every one of the seventeen boxes with its window rule.
TEST(SpiralCalculation, BoxRulesAreDeclaredOnce) {
  EXPECT_EQ(spiral_box_rules().size(), 17u);
  EXPECT_EQ(spiral_box_window_rules().size(), 17u);
  for (const auto& w : spiral_box_window_rules()) EXPECT_NE(design::find_rule(spiral_box_rules(), w.name), nullptr);
  EXPECT_EQ(spiral_rule("tb_alfa").hi, 720);
  EXPECT_FALSE(spiral_rule("tb_L3").behaviour.update_on_leave);
  EXPECT_FALSE(spiral_rule("TB_HH2").behaviour.put_back_on_leave);
}

// All four supports without beams and no column: the frame can move freely.
TEST(SpiralCalculation, FreeFrameIsReportedAsNoSolution) {
  SpiralInput in;
  in.supports = {SpiralSupport::Free, SpiralSupport::Free, SpiralSupport::Free, SpiralSupport::Free};
  const SpiralResult r = calculate_spiral_stair(in);
  EXPECT_EQ(r.state, design::kNotCalculated);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_TRUE(r.messages[0].text == kFreeFrameMessage || r.messages[0].text == kLargeDisplacementMessage)
      << r.messages[0].text;
  EXPECT_EQ(r.messages[0].title, kSolverTitle);
  EXPECT_EQ(r.messages[0].style, kPlainMessage);
  EXPECT_TRUE(r.report.empty());
}

// A column takes part of the load: one column at mid-span of the default
// stair carries a compression; a second column is placed only to the right
// of the first.
TEST(SpiralCalculation, ColumnForces) {
  SpiralInput in;
  in.columns = 1;
  in.TB_Beita = "90";
  SpiralResult r = calculate_spiral_stair(in);
  ASSERT_TRUE(r.calculated());
  EXPECT_GT(r.forces.Zhu_N1, 1.0f);
  EXPECT_EQ(r.forces.Zhu_N2, 0.0f);
  EXPECT_NE(r.report.find("  中间柱轴力(压力为正) N1= "), std::string::npos);
  EXPECT_NE(r.report.find("  BC段中间柱距离B点圆心角β1=90°"), std::string::npos);

  in.columns = 2;
  in.TB_Beita = "60";
  in.Tb_Beita2 = "120";
  r = calculate_spiral_stair(in);
  ASSERT_TRUE(r.calculated());
  EXPECT_GT(r.forces.Zhu_N1, 1.0f);
  EXPECT_GT(r.forces.Zhu_N2, 1.0f);
  // Symmetric stair, symmetric columns: equal forces (half a turn about the
  // mid-span radius maps one column onto the other).
  EXPECT_NEAR(r.forces.Zhu_N1, r.forces.Zhu_N2, 1e-3 * r.forces.Zhu_N1);
  EXPECT_NE(r.report.find("  BC段中间两柱距离B点圆心角β1=60°,β2=120°"), std::string::npos);
}

// A line of the expected report; an area found by the design search is
// compared within the search's tolerance instead of digit by digit.
struct Line {
  std::string text;
  double area_tolerance = -1;
};

void expect_report(const std::string& report, const std::vector<Line>& expected) {
  const std::vector<std::string> lines = test::split_crlf(report);
  ASSERT_EQ(lines.size(), expected.size()) << report;
  ASSERT_EQ(report.substr(report.size() - 2), "\r\n");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& e = expected[i];
    if (e.area_tolerance < 0) {
      EXPECT_EQ(lines[i], e.text) << "line " << i + 1;
      continue;
    }
    const auto at = e.text.find("As=") + 3;
    EXPECT_EQ(lines[i].substr(0, at), e.text.substr(0, at)) << "line " << i + 1;
    EXPECT_NEAR(leading_number(lines[i].substr(at)), leading_number(e.text.substr(at)), e.area_tolerance)
        << "line " << i + 1 << ": " << lines[i];
    EXPECT_EQ(lines[i].substr(lines[i].size() - 5), " mm^2") << "line " << i + 1;
  }
}

// The plane half ring (alpha 180, R1 = R2 = 3 m, b 1.2 m, h 0.12 m, steps
// 160 mm, q 6 kN/m^2, C20, fy 310, fyv 210, cover 15), fixed at B and C,
// worked by hand:
//   load  q = (0.12 + 0.08) * 1.2 * 30 + 1.2 * 6 = 14.4 kN/m;
//   ring closed form (spiral_frame_test): end shear w R pi / 2 = 67.86 kN,
//   end moment w R^2 = 129.6 and end torsion -w R^2 (pi / 2 - 4 / pi) =
//   -38.56 kN*m in the end section's axes; turned into the axes of the
//   first element (half a degree further): Mr = 129.93, T = -37.43;
//   mid-span moment -w R^2 (4 / pi - 1) = -35.41 kN*m.  Mid-span is the only
//   trough of Mr; no interior torsion exceeds the end torsion.
//   Stirrups, section 120 x 1200 (T = 37.43, V = 0): Wt = 8.352e6, h0 = 1173,
//     tau = 37.43e6 / 8.352e6 = 4.48 > 0.25 fc = 2.50; beta_t = 1 (no
//     shear); Asvt = (37.43e6 - 0.35 * 1.1 * 8.352e6) / (1.2 sqrt(1.2) 210 *
//     70 * 1150) = 1.54; Ast = 1.2 * 210 * 1.54 * 2 * 1220 / 310 = 3054;
//     Asv = 0.
//   Section 1200 x 120 (V = 67.86): h0 = 93, tau = 67860 / (1200 * 93) +
//     4.48 = 5.09; beta_t = 1.5 / (1 + 1.5 * 67860 * 8.352e6 / (37.43e6 *
//     1200 * 93)) = 1.07 -> 1.0; Asv = (67860 - 0.07 * 0.5 * 10 * 1200 * 93)
//     / (1.25 * 210 * 93) = 1.18; Asvt and Ast as above.
//   Bending: capacity 0.455 * 11 * 1200 * 93^2 = 51.95 kN*m < 129.9: too
//     small; Mn = 0: no area; mid-span 35.41 kN*m: x = 35.70 mm, steel at
//     fy, As = 11 * 1200 * 35.70 / 310 = 1520 mm^2 (+- 3 by the search's
//     tolerance of 50000 N*mm).
TEST(SpiralCalculation, FlatHalfRingReportWorkedByHand) {
  const SpiralResult r = calculate_spiral_stair(flat_half_ring());
  ASSERT_TRUE(r.calculated());
  const std::vector<Line> block_B = {
      {"  -------支座B内力及配筋-------"},
      {"  轴力 N=0.0kN"},
      {"  径向Qr=0.0kN ,法向Qn=-67.9kN ,扭矩Mt=-37.4kN*m"},
      {"  V/bho+T/Wt=4.48> 0.25fc =2.50"},
      {"  径向Asv/s=0.00,抗扭(单肢)Asvt/s=1.54,抗扭纵筋Ast=3054mm^2"},
      {"  V/bho+T/Wt=5.09> 0.25fc =2.50"},
      {"  法向Asv/s=1.18,抗扭(单肢)Asvt/s=1.54,抗扭纵筋Ast=3054mm^2"},
      {""},
      {"  径向Mr=129.9kN.m,As=*****,h太小!"},
      {"  法向Mn=0.0kN.m,  As= 0 mm^2"},
  };
  std::vector<Line> expected = {
      {""},
      {"  平面弧梁编号:TB1,fc=C20,fy=310N/mm^2, 圆心角 α=180°"},
      {"  梯宽b*板厚h=1.20*0.12m,荷载q=14.4kN/m"},
      {"  形心半径R1=3.00,荷载中心半径R2=3.00m"},
      {""},
      {"  弧线部分BC内力及配筋:"},
  };
  expected.insert(expected.end(), block_B.begin(), block_B.end());
  expected.push_back({""});
  expected.push_back({"  -------支座C内力及配筋-------"});
  expected.push_back({"  轴力 N=0.0kN"});
  expected.push_back({"  径向Qr=0.0kN ,法向Qn=67.9kN ,扭矩Mt=37.4kN*m"});
  expected.insert(expected.end(), block_B.begin() + 3, block_B.end());
  expected.push_back({""});
  expected.push_back({"  跨中最大径向正弯矩Mr_max=35.4kN.m,  As= 1520 mm^2", 3});
  expect_report(r.report, expected);
}

// Report pieces of the default stair (helix with two level landings) worked
// by hand: the climb angle atan(1.8 / (3 pi)) = 10.8 degrees; the landings'
// load 1.2 * 0.1 * 30 + 1.2 * 6 = 10.8 kN/m; the helix's (0.12 / cos(10.81
// deg) + 0.08) * 1.2 * 30 + 7.2 = (0.1222 + 0.08) * 36 + 7.2 = 14.48 kN/m.
TEST(SpiralCalculation, DefaultStairReportHeadings) {
  SpiralInput in;
  in.TB = "  LT-3  ";
  in.TB_HH2 = "600";
  const SpiralResult r = calculate_spiral_stair(in);
  ASSERT_TRUE(r.calculated());
  const std::vector<std::string> lines = test::split_crlf(r.report);
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "  螺旋楼梯编号:LT-3,fc=C20,fy=310N/mm^2, fyv=210N/mm^2");
  EXPECT_EQ(lines[2], "  弧段爬升高度H1=1.80m, 爬升角 Φ=10.8°, 圆心角 α=180°");
  EXPECT_EQ(lines[3], "  梯宽b*板厚h=1.20*0.12m,荷载q=14.5kN/m");
  auto has = [&lines](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
  EXPECT_TRUE(has("  直线段AB内力及配筋: L2*h2=1.20*0.10m,荷载q=10.8kN/m"));
  EXPECT_TRUE(has("   -------支座A内力及配筋--------"));
  EXPECT_TRUE(has("   -------支座B内力及配筋--------"));
  EXPECT_TRUE(has("  -------支座D内力及配筋-------"));
  // CD rises 600 mm over 1200: slope 0.46 rad > 0.1, so the steps count:
  // (0.1 / cos(0.4636) + 0.08) * 1.2 * 30 + 1.2 * 6 = (0.1118 + 0.08) * 36
  // + 7.2 = 14.10 kN/m.
  EXPECT_TRUE(has("  直线段CD内力及配筋: L3*h3=1.20*0.10m,荷载q=14.1kN/m"));
  EXPECT_TRUE(has("  斜直段CD爬升高度H3=0.60m"));
  EXPECT_FALSE(has("  斜直段AB爬升高度H2=0.00m"));

  // An empty code, and a part AB of exactly 100 mm: kept in the frame but
  // not reported; support A without a beam.
  in.TB = "  ";
  in.TB_L1 = "100";
  const SpiralResult r2 = calculate_spiral_stair(in);
  ASSERT_TRUE(r2.calculated());
  EXPECT_EQ(r2.frame.pAB, 1);
  EXPECT_EQ(test::split_crlf(r2.report)[1], "  螺旋楼梯编号:TBx,fc=C20,fy=310N/mm^2, fyv=210N/mm^2");
  EXPECT_EQ(r2.report.find("直线段AB"), std::string::npos);
}

}  // namespace
}  // namespace kov::stair
