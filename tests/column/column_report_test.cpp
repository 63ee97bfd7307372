// The column report (Rresult): two reports of complete calculations worked
// out by hand and compared line by line, and the report's parts by shape,
// code and axial-load ratio.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "column/column_calculation.h"
#include "column/column_report.h"
#include "support/test_support.h"

namespace kov::column {
namespace {

using kov::test::expect_report_lines;

ColumnValues with_area(double Colum_Ac) {
  ColumnValues v;
  v.Colum_Ac = Colum_Ac;
  return v;
}

TEST(ColumnReport, SeismicCompressionRectangle) {
  // Z1: 400 x 600, l0 3.0 m, N -1000 (compression), Mx 300, My 0, Vx 100,
  // Vy 500, C30 (fc 15, fcm 16.5), fy 310, fyv 210, c 25 (a_s 37.5), s 150,
  // seismic grade two, symmetric steel.
  //
  // gamma_RE: 1000 x 1000 > 0.15 x 15 x 240000 = 540000 -> 0.80; gamma_RE,v 0.85:
  //   N = 800, Mx = 240, My = 0, Vx = 85, Vy = 425.  r = 8e5 / (0.8 x 3.6e6) = 0.28.
  // Y (h0 562.5): e0 = 300, ea = 0 (0.12 x (168.75 - 300) < 0), zeta1 = 2.25 -> 1,
  //   zeta2 = 1.1 -> 1, eta = 1 + 25 x 562.5 / (1400 x 300) = 1.033482,
  //   Mdy = 248.0357 kN*m, EIy = 0.551.
  // X (depth 400, b0 362.5): e0 = 0, ea = 0.036 x 362.5 = 13.05,
  //   eta = 1 + 56.25 x 362.5 / (1400 x 13.05) = 2.116071, Mdx = 22.0918 kN*m,
  //   EIx = 0 (e0/h0 < 0.03): no biaxial check.
  // Y steel: 8e5 <= 16.5 x 400 x 306.19: x = 8e5 / 6600 = 121.212 mm (the
  //   bisection on [0, 306.19] closes to 0.075 mm, As within 0.3 mm^2);
  //   As = (2.480357e8 - 8e5 x (300 - 60.606)) / (310 x 525) = 347.29 -> " 347".
  // X steel (section 600 wide, 400 deep, y_c 200, h - 2 a_s 325): x = 8e5 / 9900 = 80.81;
  //   As = (2.20918e7 - 8e5 x (200 - 40.40)) / (310 x 325) < 0 -> 0.
  // Stirrups, seismic compression, Nv = 8e5 (< 0.3 x 15 x 240000):
  //   Y: bv 400, h0 562.5, Ab 225000: 150 (425000 - 189000 - 44800) / (210 x 562.5)
  //      = 242.79 -> "242mm^2@150mm" (425000 < 0.235 x 15 x 225000 = 793125);
  //   X: bv 600, h0 362.5, Ab 217500: 85000 - 182700 - 44800 < 0 -> "0,按构造配箍！".
  // n = 1000 x 1000 / (15 x 240000) = 0.278 -> "0.28", below 0.4.
  ColumnInput in;
  in.code = "Z1";
  in.b[kWeb] = "400";
  in.h[kWeb] = "600";
  in.L = "3.0";
  in.N = "-1000";
  in.Mx = "300";
  in.My = "0";
  in.Vx = "100";
  in.Vy = "500";
  in.seismic_grade = 2;
  const ColumnOutcome out = calculate_column(in);
  ASSERT_EQ(out.state, 1);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(out.Member_Code, "Z1");
  expect_report_lines(out.report, {
                                      "",
                                      "  柱编号： Z1(矩形）, b*h=400*600 mm",
                                      "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2",
                                      "",
                                      "  弯矩Mx=300.0kN.m, My=0.0 kN.m, 轴力N=-1000.0kN",
                                      "  剪力Vx=100.0kN,   Vy=500.0 kN",
                                      "",
                                      "  X向受压纵筋 Asx1= 0mm^2",
                                      "  X向受拉纵筋 Asx2= 0mm^2",
                                      "  Y向受压纵筋 Asy1= 347mm^2",
                                      "  Y向受拉纵筋 Asy2= 347mm^2",
                                      "",
                                      "  X向抗剪箍筋(合计）Asvx=0,按构造配箍！",
                                      "  Y向抗剪箍筋(合计）Asvy=242mm^2@150mm",
                                      "",
                                      "    二级抗震设计构造要求",
                                      "  N/fcAc=0.28,轴压比限值为0.8(框支柱0.7)",
                                      "  纵向钢筋最小配筋率=0.7%(角柱0.9%),且配筋率不宜>4%",
                                      "  配筋率超过3%时箍筋直径不宜<8mm,并焊成封闭式",
                                      "  柱端加密区箍筋最小体积配箍率=0.6-0.8%(螺旋箍0.6%)",
                                  });
}

TEST(ColumnReport, TensionRectangle) {
  // Code "  Z2 " (printed with its blanks), 400 x 600, N +500 (tension),
  // Mx 30, My 40, Vx = Vy = 100, non-seismic, symmetric steel.
  // Ratio 5e5 / 3.6e6 = 0.14 <= 0.05 x 310 / 15 = 1.03.
  // Mdy = sqrt(900 + 1200) = 45.8258, Mdx = sqrt(1600 + 1200) = 52.9150 kN*m.
  // Y: As = (45.8258e6 + 5e5 x 262.5) / (310 x 525) = 1088.02 -> " 1088".
  // X (600 wide, 400 deep): As = (52.9150e6 + 5e5 x 162.5) / (310 x 325) = 1331.66.
  // Stirrups, non-seismic tension: both formulas are negative, so the floor
  //   s 0.03 fc Ab / (fyv h0) = 150 x 0.45 x bv / 210 governs:
  //   Y (bv 400): 128.57 -> "128"; X (bv 600): 192.86 -> "192".
  // n < 0: the tension line alone.
  ColumnInput in;
  in.code = "  Z2 ";
  in.b[kWeb] = "400";
  in.h[kWeb] = "600";
  in.N = "500";
  in.Mx = "30";
  in.My = "40";
  in.Vx = "100";
  in.Vy = "100";
  const ColumnOutcome out = calculate_column(in);
  ASSERT_EQ(out.state, 1);
  expect_report_lines(out.report, {
                                      "",
                                      "  柱编号：   Z2 (矩形）, b*h=400*600 mm",
                                      "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2",
                                      "",
                                      "  弯矩Mx=30.0kN.m, My=40.0 kN.m, 轴力N=500.0kN",
                                      "  剪力Vx=100.0kN,   Vy=100.0 kN",
                                      "",
                                      "  X向受压纵筋 Asx1= 1331mm^2",
                                      "  X向受拉纵筋 Asx2= 1331mm^2",
                                      "  Y向受压纵筋 Asy1= 1088mm^2",
                                      "  Y向受拉纵筋 Asy2= 1088mm^2",
                                      "",
                                      "  X向抗剪箍筋(合计）Asvx=192mm^2@150mm",
                                      "  Y向抗剪箍筋(合计）Asvy=128mm^2@150mm",
                                      "",
                                      "    偏心受拉柱非抗震设计构造要求请查有关规范",
                                  });
}

TEST(ColumnReport, BiaxialSquareGrownOnce) {
  // 600 x 600, l0 4.0 m, N -1000 (compression), Mx = My = 60, Vx 300, Vy 600,
  // C30, fy 310, fyv 210, c 25, s 150, non-seismic, symmetric steel.
  // Both directions alike: h0 = 562.5, e0 = 60, ea = 0.12 (168.75 - 60) = 13.05,
  //   ei = 73.05, zeta1 = 2.7 -> 1, zeta2 = 1.083 -> 1,
  //   eta = 1 + 44.444 x 562.5 / (1400 x 73.05) = 1.244449, Md = 90.907 kN*m,
  //   EI = 1.244449 x 73.05 / 562.5 = 0.1616 > 0.05 in both: biaxial check.
  // Direction designs: x = 1e6 / (16.5 x 600) = 101.01 mm (large eccentricity);
  //   As = (9.0907e7 - 1e6 x (300 - 50.5)) / (310 x 525) < 0 -> 0 on every face.
  // Check: Nu0 = 15 x 360000 / 1000 = 5400 kN; 1 / (2/1000 - 1/5400) = 551 < 1000:
  //   every face grows to 0 + 200 = 200 mm^2.
  // Capacity with 200 mm^2 per face: at N = 2000 kN both faces yield
  //   (x = 2e6 / 9900 = 202 mm, xi 0.36 < xi_b) and the section resists
  //   e/h0 = (2e6 x (300 - 101) + 310 x 200 x 525) / (2e6 x 562.5) = 0.383 > 0.1616,
  //   so Nux = Nuy > 2000 kN and 1/Nu < 2/2000 - 1/5648 : Nu > 1215 kN >= 1000.
  //   The check passes after one growth step.
  // Stirrups (first pass, N = 1000, Nv = 1e6 < 0.3 x 15 x 360000), bv 600, h0 562.5,
  //   Ab 337500: Y: 150 (600000 - 354375 - 70000) / (1.25 x 210 x 562.5) = 178.41;
  //   X: 300000 - 424375 < 0.
  // n = 1e6 / (15 x 360000) = 0.185 -> "0.19".
  ColumnInput in;
  in.b[kWeb] = "600";
  in.h[kWeb] = "600";
  in.N = "-1000";
  in.Mx = "60";
  in.My = "60";
  in.Vx = "300";
  in.Vy = "600";
  const ColumnOutcome out = calculate_column(in);
  ASSERT_EQ(out.state, 1);
  EXPECT_EQ(out.values.enlargements, 1);
  expect_report_lines(out.report, {
                                      "",
                                      "  柱编号： Zx(矩形）, b*h=600*600 mm",
                                      "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2",
                                      "",
                                      "  弯矩Mx=60.0kN.m, My=60.0 kN.m, 轴力N=-1000.0kN",
                                      "  剪力Vx=300.0kN,   Vy=600.0 kN",
                                      "",
                                      "  X向受压纵筋 Asx1= 200mm^2",
                                      "  X向受拉纵筋 Asx2= 200mm^2",
                                      "  Y向受压纵筋 Asy1= 200mm^2",
                                      "  Y向受拉纵筋 Asy2= 200mm^2",
                                      "",
                                      "  X向抗剪箍筋(合计）Asvx=0,按构造配箍！",
                                      "  Y向抗剪箍筋(合计）Asvy=178mm^2@150mm",
                                      "",
                                      "    非抗震设计构造要求",
                                      "  N/fcAc=0.19",
                                      "  纵向钢筋最小配筋率=0.4%,且配筋率不宜>5%,",
                                      "  配筋率超过3%时箍筋直径不宜<8mm,并焊成封闭式",
                                  });
}

TEST(ColumnReport, OpeningLinesOfTheDefaults) {
  const ColumnOutcome out = calculate_column(ColumnInput{});
  ASSERT_EQ(out.state, 1);
  const auto lines = kov::test::split_crlf(out.report);
  ASSERT_GE(lines.size(), 6u);
  const std::vector<std::string> head(lines.begin(), lines.begin() + 6);
  EXPECT_EQ(head, (std::vector<std::string>{
                      "",
                      "  柱编号： Zx(矩形）, b*h=500*800 mm",
                      "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2",
                      "",
                      "  弯矩Mx=500.0kN.m, My=500.0 kN.m, 轴力N=-2000.0kN",
                      "  剪力Vx=300.0kN,   Vy=300.0 kN",
                  }));
}

// Report lines 2 and 3 of a shape (the flange line, if any, follows the section line).
std::vector<std::string> section_lines(ColumnShape shape, const char* b, const char* h) {
  ColumnInput in;
  in.shape = shape;
  in.b = {b, "900"};
  in.h = {h, "250"};
  const auto lines = kov::test::split_crlf(Rresult(in, with_area(1e5)));
  return {lines.at(1), lines.at(2)};
}

TEST(ColumnReport, SectionLinesByShape) {
  const std::string materials = "  材料强度: fc= C30,  fy = 310N/mm^2, fyv=  210N/mm^2";
  EXPECT_EQ(section_lines(ColumnShape::Circle, "800", "400"),
            (std::vector<std::string>{"  柱编号： Zx(圆形）, D=800 mm", materials}));
  EXPECT_EQ(section_lines(ColumnShape::Ring, "800", "400"),
            (std::vector<std::string>{"  柱编号： Zx(环形）, d1=800mm, d2=400 mm", materials}));
  EXPECT_EQ(section_lines(ColumnShape::ISection, "300", "800"),
            (std::vector<std::string>{"  柱编号： Zx(工字形）, b*h=300*800 mm", "  翼缘 bf*hf=900*250mm"}));
  EXPECT_EQ(section_lines(ColumnShape::TSection, "300", "800"),
            (std::vector<std::string>{"  柱编号： Zx(T形）, b*h=300*800 mm", "  翼缘 bf*hf=900*250mm"}));
  EXPECT_EQ(section_lines(ColumnShape::LSection, "300", "800.0"),
            (std::vector<std::string>{"  柱编号： Zx(L形）, b*h=300*800.0 mm", "  翼缘 bf*hf=900*250mm"}));
}

TEST(ColumnReport, RoundSectionsPrintTheTotalSteel) {
  ColumnInput in;
  in.shape = ColumnShape::Circle;
  in.b[kWeb] = "600";
  ColumnValues v = with_area(282743.1);
  v.Asx1 = 1234.9;
  v.Asvx = "150mm^2@150mm";
  const std::string report = Rresult(in, v);
  const auto lines = kov::test::split_crlf(report);
  ASSERT_GE(lines.size(), 11u);
  EXPECT_EQ(lines[7], "  纵筋面积 As= 1234mm^2");
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "  抗剪箍筋Asv=150mm^2@150mm");
  EXPECT_EQ(lines[10], "");
}

TEST(ColumnReport, MemberCode) {
  EXPECT_EQ(member_code(""), "Zx");
  EXPECT_EQ(member_code("   "), "Zx");
  EXPECT_EQ(member_code(" KZ1 "), " KZ1 ");
}

// The detailing block after the blank line that follows the stirrups.
std::vector<std::string> detailing(std::int16_t grade, const char* N) {
  ColumnInput in;
  in.seismic_grade = grade;
  in.N = N;
  const auto lines = kov::test::split_crlf(Rresult(in, with_area(240000)));
  return {lines.begin() + 15, lines.end()};
}

TEST(ColumnReport, DetailingByGradeAndAxialLoadRatio) {
  // n = -1000 N / (15 x 240000): -1440 kN gives 0.4 exactly, -2160 kN 0.6.
  EXPECT_EQ(detailing(1, "-1440"), (std::vector<std::string>{
                                        "    一级抗震设计构造要求",
                                        "  N/fcAc=0.40,轴压比限值为0.7(框支柱0.6)",
                                        "  纵向钢筋最小配筋率=0.8%(角柱1.0%),且配筋率不宜>4%",
                                        "  配筋率超过3%时箍筋直径不宜<8mm,并焊成封闭式",
                                        "  柱端加密区箍筋最小体积配箍率=1.2%(螺旋箍1.0%)",
                                    }));
  EXPECT_EQ(detailing(1, "-2160").back(), "  柱端加密区箍筋最小体积配箍率=1.6%(螺旋箍1.2%)");
  EXPECT_EQ(detailing(3, "-1439").back(), "  柱端加密区箍筋最小体积配箍率=0.4-0.6%(螺旋箍0.4%)");
  EXPECT_EQ(detailing(4, "-2160"), (std::vector<std::string>{
                                        "    四级抗震设计构造要求",
                                        "  N/fcAc=0.60,轴压比限值为0.9(框支柱0.8)",
                                        "  纵向钢筋最小配筋率=0.5%(角柱0.7%),且配筋率不宜>4%",
                                        "  配筋率超过3%时箍筋直径不宜<8mm,并焊成封闭式",
                                    }));
  EXPECT_EQ(detailing(0, "-2160"), (std::vector<std::string>{
                                        "    非抗震设计构造要求",
                                        "  N/fcAc=0.60",
                                        "  纵向钢筋最小配筋率=0.4%,且配筋率不宜>5%,",
                                        "  配筋率超过3%时箍筋直径不宜<8mm,并焊成封闭式",
                                    }));
  // No compression: the grade's tension line alone.
  EXPECT_EQ(detailing(0, "0"), (std::vector<std::string>{"    偏心受拉柱非抗震设计构造要求请查有关规范"}));
  EXPECT_EQ(detailing(2, "10"), (std::vector<std::string>{"    偏心受拉柱二级抗震设计构造要求请查有关部门规范"}));
}

}  // namespace
}  // namespace kov::column
