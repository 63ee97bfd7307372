// The beam report (Rresult), compared line by line with reports worked out
// by hand from the formulas.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/beam_calculation.h"
#include "support/test_support.h"

namespace kov::beam {
namespace {

using kov::test::split_crlf;

void expect_lines(const std::string& report, const std::vector<std::string>& expected) {
  // Every line ends with CR LF; the report starts and ends with an empty line.
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report.substr(0, 2), "\r\n");
  EXPECT_EQ(report.substr(report.size() - 4), "\r\n\r\n");
  kov::test::expect_report_lines(report, expected);
}

TEST(BeamReport, DefaultWindow) {
  // The window's defaults: code "1Lx", rectangle 500 x 800, M 500, V 300,
  // T 50, As1 1000, cover 25, C30 (fc 15, fcm 16.5, ft 1.5), fy 310, fyv 210,
  // s 150, strength only, non-seismic, no civil defence.
  //
  // Bending: h0 = 800 - 25 - 12.5 = 762.5, x_max = 0.5443 x 762.5 = 415.05.
  //   Mu(x) = 310 As h0 - 16.5 x 500 x^2/2 - 310 x 1000 x 37.5 with
  //   As = (16.5 x 500 x + 310000) / 310:
  //   Mu(415.05) = 2125.1e6 > 500e6; x 207.53: 1352.6e6 -> hi;
  //   x 103.76: 833.1e6 -> hi; x 51.88: 540.0e6 -> hi; x 25.94 < 37.5: stop.
  //   x <= 75: As = 500e6 / (310 x 725) = 2224.7, x = 75; x/h0 = 0.098 -> "0.10".
  // Shear and torsion: h0 = 763, Wtw = 79.1667e6; beta_t = 0.52308;
  //   Avt = 49.84, Ast = 540.20; 0.07 x 0.97692 x 15 x 381500 = 391332 > 300000:
  //   no stirrups by calculation.  r1 = 0.00162 -> "0.002", r2 = 0.0264 -> "0.03".
  // Minimum steel: A = 400000: 0.15 % -> 600; 0.02 x 15 x 100 / 210 = 0.143;
  //   0.002 x 15 x 100 / 210 = 0.0143 -> "0.01"; 0.03 % -> 120.
  const BeamResult r = calculate_beam(BeamInput{});
  ASSERT_EQ(r.state, 1);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.Beam_Number, "1Lx");
  expect_lines(r.report, {
                             "",
                             "  梁编号： 1Lx(矩形）, b*h=500*800 mm",
                             "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2",
                             "",
                             "  截面内力: 弯矩M=500.0kN.m, 剪力V=300.0 kN, 扭矩T=50.0kN.m",
                             "  受拉纵筋 As= 2224 mm^2",
                             "  受压纵筋As1= 1000 mm^2",
                             "  受压区高度x= 75mm,x/h0=0.10",
                             "",
                             "  按构造要求配置抗剪箍筋！",
                             "  抗扭箍筋(单肢）Avt= 49mm^2@150",
                             "  抗扭纵筋(合计）Ast= 540mm^2",
                             "",
                             "    非抗震设计构造要求:",
                             "  支座钢筋最小配筋率ρ=0.15%,Asmin=600mm^2",
                             "  跨中钢筋最小配筋率ρ=0.15%,Asmin=600mm^2",
                             "  抗剪箍筋最小配筋率ρv=0.02fc/fyv=0.14%",
                             "  抗扭箍筋最小配筋率ρvt=0.002fc/fyv=0.01%",
                             "  抗扭纵筋最小配筋率ρst=0.03%,Astmin=120mm^2",
                             "",
                         });
}

TEST(BeamReport, SeismicTSectionWithStrengthAndCrack) {
  // T 300 x 800, bf 1200 x hf 100 (hf/h 0.125: 900 <= 1200, bf kept),
  // M 1500, V 500, T 60, As1 0, Mk 600, grade two, both checks.
  //
  // Bending: M = 0.75 x 1500 = 1125; h0 = 762.5; x_max = 0.35 h0 = 266.875.
  //   Flange zone (x <= 100, sigma_s = fy): As = 16.5 x 1200 x / 310,
  //   Mu = 19800 x (762.5 - x/2); web zone adds 300 (x - 100).
  //   x 133.44: Mu 1517.6e6 -> hi; 66.72: 963.2e6 -> lo; 100.08: 1411.0e6 -> hi;
  //   83.40: 1190.3e6 -> hi; 75.06: 1077.4e6 -> lo; 79.23: 1134.0e6 -> hi;
  //   77.14: 1105.8e6 -> lo; 78.19: 1119.9e6 -> lo; 78.707: 1127.0e6 -> hi
  //   (As = 19800 x 78.707 / 310 = 5027.1); x = 78.447 with a bracket of
  //   0.52 mm: stop.  x/h0 = 0.103 -> "0.10".
  // Shear and torsion (h0 = 763): flange limited to 900: Wtf1 = 3.0e6,
  //   Wtw = 31.5e6; Tw = 54.783, Tf1 = 5.2174 kN*m.
  //   tau = 500000 / 228900 + 54.783e6 / 31.5e6 = 2.1844 + 1.7391 = 3.92 > 3.75: note.
  //   beta_t = 1.5 / (1 + 1.5 x 500000 x 31.5e6 / (54.783e6 x 228900)) = 0.52011;
  //   Avt = 150 (54.783e6 - 0.35 x 0.52011 x 1.5 x 31.5e6) / (1.2 x 210 x 250 x 750) = 146.61;
  //   Ast = 210 x 146.61 x 2000 / (310 x 150) = 1324.2;
  //   Avt1 = 150 (5.2174e6 - 0.35 x 1.5 x 3.0e6) / (1.2 x 210 x 850 x 50) = 51.01;
  //   Ast1 = 210 x 51.01 x 1800 / 46500 = 414.7;
  //   seismic: V -> 425: Av = 150 (425000 - 0.056 x 0.97989 x 15 x 228900) /
  //   (1.25 x 210 x 763) = 177.19;
  //   r1 = 0.035 x 0.04022 = 0.0014 -> "0.001"; r2 = 8 x 0.04022 x 15 / 210 = 0.023 -> "0.02".
  // Crack (h0 = 762.5, b 300, h 800): U = 6e9 / (310 x 762.5) = 25383.4;
  //   passes 12692.2 U, 6346.6 U, 3173.8 (w 0.315) L, 4760.2 (0.169) U,
  //   3967.0 (0.222) L, 4363.6 (0.193) U, 4165.3 (0.2065) L,
  //   4264.45 (0.1993): stop; sigma = 600e6 / (0.87 x 762.5 x 4264.45) = 212.1.
  // Minimum steel: A = 240000 + 900 x 100 = 330000: 0.3 % -> 990,
  //   0.25 % -> 825; 0.03 x 15 x 100 / 210 = 0.214; 0.001 -> 0.007 -> "0.01";
  //   0.02 % -> 66.
  BeamInput in;
  in.code = "L-2";
  in.shape = BeamShape::TSection;
  in.b = {"300", "1200", "1200"};
  in.h = {"800", "100", "200"};
  in.M = 1500;
  in.V = 500;
  in.T = 60;
  in.As1 = "0";
  in.Mk = 600;
  in.seismic_grade = 2;
  in.check = BeamCheck::StrengthAndCrack;
  const BeamResult r = calculate_beam(in);
  ASSERT_EQ(r.state, 1);
  EXPECT_TRUE(r.messages.empty());
  expect_lines(r.report, {
                             "",
                             "  梁编号： L-2(正T形）, b*h=300*800 mm",
                             "  受压翼缘 bf1*hf1=1200*100mm",
                             "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2",
                             "",
                             "  截面内力: 弯矩M=1500.0kN.m, 剪力V=500.0 kN, 扭矩T=60.0kN.m",
                             "  受拉纵筋 As= 5027 mm^2",
                             "  受压纵筋As1= 0 mm^2",
                             "  受压区高度x= 78mm,x/h0=0.10",
                             "",
                             "  注意:  V/bho+T/Wt=3.92> 0.25fc =3.75",
                             "",
                             "  抗剪箍筋(合计）Av= 177mm^2@150",
                             "  抗扭箍筋(单肢）Avt= 146mm^2@150",
                             "  抗扭纵筋(合计）Ast= 1324mm^2",
                             "  受压翼缘抗扭箍筋Avt1= 51mm^2@150mm(单肢）",
                             "  受压翼缘抗扭纵筋Ast1= 414mm^2",
                             "",
                             "  弯矩标准值Mk=600.0kN.m",
                             "  受拉纵筋 Ask= 4264mm^2",
                             "  钢筋直径d=25mm, 钢筋应力 Qs=212N/mm^2",
                             "",
                             "    二级抗震设计构造要求:",
                             "  受压区高度x应不大于0.35h0,受压钢筋/受拉钢筋不小于0.3",
                             "  支座钢筋最小配筋率ρ=0.3%,Asmin=990mm^2",
                             "  跨中钢筋最小配筋率ρ=0.25%,Asmin=825mm^2",
                             "  抗剪箍筋最小配筋率ρv=0.03fc/fyv=0.21%",
                             "  抗扭箍筋最小配筋率ρvt=0.001fc/fyv=0.01%",
                             "  抗扭纵筋最小配筋率ρst=0.02%,Astmin=66mm^2",
                             "",
                         });
}

TEST(BeamReport, CircleAndCrackOnlyLayouts) {
  {
    // Worked circle d 500, M 200, As1 1000: As 1884.5, depth 128.5;
    // x/d0 with d0 = 500 - 25 - 12.5 = 462.5: 0.278 -> "0.28".
    BeamInput in;
    in.shape = BeamShape::Circle;
    in.b[0] = "500";
    in.M = 200;
    const std::vector<std::string> lines = split_crlf(calculate_beam(in).report);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[1], "  梁编号： 1Lx(圆形）, D=500 mm");
    EXPECT_EQ(lines[5], "  受拉纵筋 As= 1884 mm^2");
    EXPECT_EQ(lines[7], "  受压区高度x= 128mm,x/d0=0.28");
  }
  {
    // Crack only: the blank line C1 follows the material block directly.
    BeamInput in;
    in.check = BeamCheck::CrackWidth;
    const std::vector<std::string> lines = split_crlf(calculate_beam(in).report);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[2], "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "  弯矩标准值Mk=300.0kN.m");
  }
  {
    // I section: three header lines with the typed flange sizes.
    BeamInput in;
    in.shape = BeamShape::ISection;
    in.b = {"300", "1500", "700"};
    in.h = {"1000", "150", "120"};
    const std::vector<std::string> lines = split_crlf(calculate_beam(in).report);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "  梁编号： 1Lx(工字形）, b*h=300*1000 mm");
    EXPECT_EQ(lines[2], "  受压翼缘 bf1*hf1=1500*150mm");
    EXPECT_EQ(lines[3], "  受拉翼缘 bf2*hf2=700*120mm");
  }
}

TEST(BeamReport, DetailingTitleByRule) {
  struct Case {
    bool civil_defence;
    std::int16_t seismic_grade;
    std::vector<std::string> lines;  // the lines after the blank line D1
  };
  const Case cases[] = {
      {true, 0, {"    人防设计构造要求:"}},
      {false, 0, {"    非抗震设计构造要求:"}},
      {false, 1, {"    一级抗震设计构造要求:", "  受压区高度x应不大于0.25h0,受压钢筋/受拉钢筋不小于0.5"}},
      {false, 2, {"    二级抗震设计构造要求:", "  受压区高度x应不大于0.35h0,受压钢筋/受拉钢筋不小于0.3"}},
      {false, 3, {"    三级抗震设计构造要求:"}},
      {false, 4, {"    四级抗震设计构造要求:"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seismic_grade);
    BeamInput in;
    in.civil_defence = c.civil_defence;
    in.seismic_grade = c.seismic_grade;
    const std::vector<std::string> lines = split_crlf(calculate_beam(in).report);
    // Closing block: D1 blank, title (and rule), D3 .. D7, D8 blank.
    const std::size_t title = lines.size() - 6 - c.lines.size();
    ASSERT_GT(title, 0u);
    EXPECT_EQ(lines[title - 1], "");
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[title + i], c.lines[i]);
    EXPECT_EQ(lines[title + c.lines.size()].rfind("  支座钢筋最小配筋率ρ=", 0), 0u);
  }
}

TEST(BeamReport, BeamNumber) {
  EXPECT_EQ(beam_number(""), "Lx");
  EXPECT_EQ(beam_number("   "), "Lx");
  EXPECT_EQ(beam_number(" L1 "), " L1 ");
  BeamInput in;
  in.code = "  ";
  EXPECT_EQ(split_crlf(calculate_beam(in).report).at(1), "  梁编号： Lx(矩形）, b*h=500*800 mm");
}

}  // namespace
}  // namespace kov::beam
