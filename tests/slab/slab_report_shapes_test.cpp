#include "slab/slab_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slab/slab_shapes.h"
#include "slab/slab_test_inputs.h"
#include "support/test_support.h"

namespace kov::slab {
namespace {

const auto sp = kov::test::blanks;
const auto expect_lines = kov::test::expect_report_lines;

const std::string kStrengthTitle = sp(13) + "------- 强 度 计 算 ------";
const std::string kCrackTitle = sp(13) + "------- 裂 缝 验 算  ------";
const std::string kHead = "  位    置：  弯矩系数：   弯   矩:";
const std::string kSectorHead = " 位    置：   弯矩系数：  弯   矩:";
const std::string kStrengthTail = "    钢筋面积:";
const std::string kCrackTail = "   钢筋应力:   钢筋面积：  钢筋直径：";

using test_inputs::fixed_triangle_3x3;

TEST(TriangleReport, ThreeFixedEdgesBothSections) {
  // Lx = Ly = 3 m, rho = 1: Coef 0.0098, 0.0082, 0.0207 (sides, 3), 0.0196 (base, 5).
  // Strength, q = 10, L = 3000, r = 1.1:
  //   M1 = 1.1 (0.882 + 0.1667 x 0.738) = 1.1055, M2 = 1.1 (0.738 + 0.1667 x 0.882) = 0.9735,
  //   M3 = 1.863, M5 = 1.764.
  //   C20 (fcm 11), fy 210, h0 = 100 - 15 - 6 = 79 (position 2 inside: 67):
  //   As1 = 1.1055e6 / (0.98607 x 210 x 79) = 67.18; As2 (h0 67) = 69.89;
  //   As3 = 113.86; As5 = 107.73.
  // Crack, qk = 8, no magnifier: M1 = 0.8040, M2 = 0.7080, M3 = 1.4904, M5 = 1.4112;
  //   ftk 1.5, fy 210 (10 mm bars, nu = 1), cover raised to 20, h0 = 75 (inside 65),
  //   halving to w within 0.2 +- 0.005: As 60.71, 61.67, 113.62, 107.63 with
  //   stresses 202.98, 203.03, 201.03, 200.94 (all below fy, no cap).
  const SlabInput in = fixed_triangle_3x3();
  SlabState s;
  const SlabOutcome outcome = Triangle_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  expect_lines(outcome.report,
               {"",
                sp(10) + "等腰三角形三边固端板弹性计算结果：",
                "",
                "  板的编号：T1",
                "  Lx = 3.00 m, Ly = 3.00 m , h = 100mm,   Lx/Ly = 1.00",
                "  fc = C20,  fy =  210 N/mm^2",
                "",
                kStrengthTitle,
                "",
                " 荷载设计值 q =  10.00kN/m*m(无人防组合)",
                "",
                kHead + kStrengthTail,
                " X方向跨中：" + sp(3) + "0.0098" + sp(6) + "1.11" + sp(8) + " 67",
                " Y方向跨中：" + sp(3) + "0.0082" + sp(6) + "0.97" + sp(8) + " 69",
                " 底边支座 ：" + sp(3) + "0.0196" + sp(6) + "1.76" + sp(8) + " 107",
                " 腰上支座 ：" + sp(3) + "0.0207" + sp(6) + "1.86" + sp(8) + " 113",
                "",
                kCrackTitle,
                "",
                " 荷载标准值 qk =  8.00kN/m*m",
                ".裂缝允许宽度： 0.20 mm",
                "",
                kHead + kCrackTail,
                " X方向跨中：" + sp(3) + "0.0098" + sp(6) + "0.80" + sp(8) + " 202" + sp(8) + " 60" +
                    sp(9) + " 10",
                " Y方向跨中：" + sp(3) + "0.0082" + sp(6) + "0.71" + sp(8) + " 203" + sp(8) + " 61" +
                    sp(9) + " 10",
                " 底边支座 ：" + sp(3) + "0.0196" + sp(6) + "1.41" + sp(8) + " 200" + sp(8) + " 107" +
                    sp(8) + " 10",
                " 腰上支座 ：" + sp(3) + "0.0207" + sp(6) + "1.49" + sp(8) + " 201" + sp(8) + " 113" +
                    sp(8) + " 10",
                ""});
}

TEST(TriangleReport, SectionsByCalculationType) {
  SlabInput in = fixed_triangle_3x3();
  in.Triangle = 0;  // simply supported: rows of positions 1 and 2 only
  in.slab_length = "3";
  in.slab_width = "2";
  SlabState s;

  in.Qiang_lie = Design_Strength;
  const SlabOutcome outcome = Triangle_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  auto lines = kov::test::split_crlf(outcome.report);
  ASSERT_EQ(lines.size(), 15u);  // lines 1..13 and a final empty line
  EXPECT_EQ(lines[1], sp(10) + "等腰三角形三边简支板弹性计算结果：");
  EXPECT_EQ(lines[4], "  Lx = 3.00 m, Ly = 2.00 m , h = 100mm,   Lx/Ly = 1.50");
  EXPECT_EQ(lines[13].substr(0, std::string(" Y方向跨中：").size()), " Y方向跨中：");
  EXPECT_EQ(lines[14], "");

  in.Qiang_lie = Design_Crack;
  const SlabOutcome crack = Triangle_Slab(in, s);
  ASSERT_EQ(crack.end, SlabEnd::Calculated);
  lines = kov::test::split_crlf(crack.report);
  // Lines 1..7, then the crack section (empty, title, empty, qk, width,
  // empty, head, two rows) and the final empty line.
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");  // two empty lines before the crack title
  EXPECT_EQ(lines[8], kCrackTitle);
  EXPECT_EQ(lines[16], "");
}

TEST(SectorReport, FixedEdgeWithCivilDefence) {
  // R = 2 m, theta = 90, fixed edge: Coef 0.022, 0.0172, 0.0488; q = 10, L = 2000:
  //   0.88, 0.688, 1.952 before correction; M1 = 0.88 + 0.1667 x 0.688 = 0.9947,
  //   M2 = 0.688 + 0.1667 x 0.88 = 0.8347 (r = 1).
  // Civil defence: fcm 11 x 1.5 = 16.5, fy 310 x 1.35 = 418.5; h0 99 (position 2: 87):
  //   As1 = 0.9947e6 / (0.99696 x 418.5 x 99) = 24.08, As2 = 23.00, As3 = 47.40.
  SlabInput in;
  in.slab_code = "S1";
  in.Slab_Shape = Shape_Sector;
  in.Shan_Bian = 1;
  in.slab_length = "2";
  in.slab_angle = "90";
  in.slab_h = "120";
  in.slab_c = "15";
  in.slab_fy = "310";
  in.slab_fc = 1;
  in.slab_qs = "10";
  in.slab_r = "1.0";
  in.Ren_Fang = 1;
  in.Qiang_lie = Design_Strength;
  SlabState s;
  const SlabOutcome outcome = Sector_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  expect_lines(outcome.report,
               {"",
                sp(10) + "扇边固端扇形板弹性计算结果：",
                "",
                "  板的编号：S1",
                "  R = 2.00 m, 扇角 = 90.0°, h = 120mm,  ",
                "  fc = C20,  fy =  310 N/mm^2",  // typed fy, not the factored 418.5
                "",
                kStrengthTitle,  // no empty line before the load line
                " 荷载设计值 q =  10.00kN/m*m(有人防组合)",
                "",
                kSectorHead + kStrengthTail,
                " 径    向：  " + sp(3) + "0.0220" + sp(6) + "0.99" + sp(8) + " 24",
                " 切    向：  " + sp(3) + "0.0172" + sp(6) + "0.83" + sp(8) + " 23",
                " 扇边支座：  " + sp(3) + "0.0488" + sp(6) + "1.95" + sp(8) + " 47",
                ""});
  EXPECT_EQ(s.fy, 310.0f);
  EXPECT_EQ(s.grade, 20.0f);
}

TEST(EllipseReport, CrackOnlyWidthLineFirst) {
  // a = 2, b = 4: lambda = 2, position 1 (X, short axis) 0.348, position 2 0.105;
  // L = 2000, qk = 9: Coef x 9 x 4 / 4 = 3.132, 0.945; M1 = 3.132 + 0.1667 x 0.945
  // = 3.2895, M2 = 0.945 + 0.1667 x 3.132 = 1.4671.
  // C25 (ftk 1.75), fy 360 (nu 0.7), c 25, h 150: h0 = 119 (position 2 inside: 107);
  // halving to 0.3 +- 0.005: As 105.84 (stress 300.19), 52.19 (301.96).
  SlabInput in;
  in.slab_code = "E1";
  in.Slab_Shape = Shape_Ellipse;
  in.slab_length = "2";
  in.slab_width = "4";
  in.slab_h = "150";
  in.slab_c = "25";
  in.slab_fy = "360";
  in.slab_fc = 2;
  in.slab_qk = "9";
  in.slab_wmax = "0.3";
  in.slab_r = "1.3";
  in.Qiang_lie = Design_Crack;
  SlabState s;
  const SlabOutcome outcome = Ellipse_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  expect_lines(outcome.report,
               {"",
                sp(10) + "椭圆形板弹性计算结果：",
                "",
                "  板的编号：E1",
                "  a = 2.00 m, b = 4.00 m , h = 150mm,   b/a = 2.00",
                "  fc = C25,  fy =  360 N/mm^2",
                "",
                "",
                kCrackTitle,
                "",
                " 裂缝允许宽度： 0.30 mm",
                " 荷载标准值 qk =  9.00kN/m*m",
                "",
                kHead + kCrackTail,
                " X方向跨中：" + sp(3) + "0.3480" + sp(6) + "3.29" + sp(8) + " 300" + sp(8) + " 105" +
                    sp(8) + " 12",
                " Y方向跨中：" + sp(3) + "0.1050" + sp(6) + "1.47" + sp(8) + " 301" + sp(8) + " 52" +
                    sp(9) + " 12",
                ""});
  EXPECT_EQ(s.Slab_Lx, 2.0);  // lengths stored back in metres
  EXPECT_EQ(s.Slab_Ly, 4.0f);
}

TEST(EllipseReport, RatioLabel) {
  struct Case {
    const char* a;
    const char* b;
    const char* tail;
  };
  const Case cases[] = {{"4", "2", " a/b = 2.00"}, {"2", "4", " b/a = 2.00"},
                        {"0.7", "0.7", " b/a = 1.00"}, {"3", "3", " b/a = 1.00"}};
  for (const auto& c : cases) {
    SlabInput in;
    in.Slab_Shape = Shape_Ellipse;
    in.slab_length = c.a;
    in.slab_width = c.b;
    in.slab_h = "100";
    SlabState s;
        const auto lines = kov::test::split_crlf(Ellipse_Result(in, s));
    ASSERT_GT(lines.size(), 4u);
    const std::string& size_line = lines[4];
    EXPECT_EQ(size_line.substr(size_line.size() - std::string(c.tail).size()), c.tail)
        << c.a << " " << c.b;
  }
}

TEST(ShapeReports, AreaTooSmallAndTruncatedIntegers) {
  // Integer texts truncate toward zero; 888888 is printed as it is.
  SlabInput in = fixed_triangle_3x3();
  in.Qiang_lie = Design_Strength;
  SlabState s;
  s.Coef(1) = 0.0513f;
  s.M_q(1) = 12.34f;
  s.As_q(1) = 335.7f;
  s.As_q(2) = As_too_small;
    const auto lines = kov::test::split_crlf(Triangle_Result(in, s));
  ASSERT_GT(lines.size(), 13u);
  EXPECT_EQ(lines[12], " X方向跨中：" + sp(3) + "0.0513" + sp(6) + "12.34" + sp(7) + " 335");
  EXPECT_EQ(lines[13], " Y方向跨中：" + sp(3) + "0.0000" + sp(6) + "0.00" + sp(8) + " 888888");
}

}  // namespace
}  // namespace kov::slab
