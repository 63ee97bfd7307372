#include "slab/slab_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "slab/slab_rect_analysis.h"
#include "support/test_support.h"

namespace kov::slab {
namespace {

const auto sp = kov::test::blanks;
const auto expect_lines = kov::test::expect_report_lines;

const std::string kStrengthTitle = sp(7) + "------- 强 度 计 算 ------";
const std::string kCrackTitle = sp(13) + "------- 裂 缝 验 算  ------";
const std::string kStrengthHead = "  位    置：  弯矩系数：   弯   矩:    钢筋面积:";
const std::string kCrackHead = "  位    置：  弯矩系数：   弯   矩:   钢筋应力:   钢筋面积：  钢筋直径：";

// Row of the strength table: label, coefficient, moment, area.
std::string row3(const std::string& label, const std::string& coef, int pad1,
                 const std::string& moment, int pad2, const std::string& area) {
  return label + sp(3) + coef + sp(pad1) + moment + sp(pad2) + area;
}

// The designer's opening state: 3 x 3 m, four fixed edges, elastic, strength
// only, C20, fy 210, q 10, h 100, c 15, mark "1Bx".
SlabInput default_slab() {
  SlabInput in;
  in.slab_code = "1Bx";
  in.Slab_Shape = Shape_Rectangle;
  in.slab_fc = 1;
  in.slab_fy = "210";
  in.slab_length = "3.0";
  in.slab_width = "3.0";
  in.slab_h = "100";
  in.slab_c = "15";
  in.Qiang_lie = Design_Strength;
  in.slab_r = "1.0";
  in.slab_beta = "1.9";
  in.List_Left = in.List_up = in.List_Right = in.List_Down = Edge_Fixed;
  in.slab_qs = "10";
  in.slab_qk = "8";
  in.slab_wmax = "0.2";
  return in;
}

TEST(RectReport, DefaultSlabFourFixedEdges) {
  // Code 80, square: Coef 0.0176 (mid-spans), 0.0511 (supports); l = 3000,
  // q = 10: 1.584 and 4.599 kN*m/m.  Poisson, r = 1: 1.584 x 1.1667 = 1.8481.
  // C20 fcm 11, fy 210; h0 = 79, position 2 (equal moments) inside: 67.
  //   X: alpha_s = 1.8481e6 / (11e3 x 79^2) = 0.026920, gamma_s = 0.98635,
  //      As = 1.8481e6 / (0.98635 x 210 x 79) = 112.94
  //   Y: alpha_s = 0.037426, gamma_s = 0.98092, As = 1.8481e6 / (0.98092 x 210 x 67) = 133.90
  //   supports: alpha_s = 4.599e6 / (11e3 x 6241) = 0.066991, gamma_s = 0.96530,
  //      As = 4.599e6 / (0.96530 x 210 x 79) = 287.18
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(default_slab(), s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  expect_lines(outcome.report,
               {"",
                sp(10) + "四边固端板弹性计算结果：  ",
                sp(10),
                "  板的编号：1Bx",
                "  Lx = 3.00 m, Ly = 3.00 m , h = 100mm,   Lx/Ly = 1.00",
                "  fc = C20,  fy =  210 N/mm^2",
                "",
                kStrengthTitle,
                "  荷载设计值 q =  10.00kN/m*m(无人防组合)",
                "",
                kStrengthHead,
                row3(" X方向跨中：", "0.0176", 6, "1.85", 8, " 112"),
                row3(" Y方向跨中：", "0.0176", 6, "1.85", 8, " 133"),
                row3(" 左.右支座：", "0.0511", 6, "4.60", 8, " 287"),
                row3(" 上.下支座：", "0.0511", 6, "4.60", 8, " 287"),
                ""});
  EXPECT_TRUE(outcome.calculated());
}

TEST(RectReport, MixedEdgesStrengthAndCrack) {
  // Left, right and lower fixed, upper simply supported: code 2x27 + 9 + 2x3 + 2 = 71.
  // Lx = 3, Ly = 4: lambda = Lx/Ly = 0.75, entry 6 exactly: A 0.0333 (X),
  // B 0.0107 (Y), C 0.0748 (left, right), D 0.0571 (lower); l = 3000.
  // Strength, q = 12, r = 1.1: 3.5964, 1.1556, 8.0784, 6.1668 before correction;
  //   M1 = 1.1 (3.5964 + 0.1667 x 1.1556) = 4.1679, M2 = 1.1 (1.1556 + 0.1667 x 3.5964) = 1.9306.
  //   C25 fcm 13.5, fy 310, h = 120, c = 15: h0 99, position 2 inside 87:
  //   As1 = 4.1679e6 / (0.98399 x 310 x 99) = 138.02, As2 = 72.27,
  //   As3 = 8.0784e6 / (0.96816 x 310 x 99) = 271.79, As6 = 205.85.
  // Crack, qk = 9: 2.6973, 0.8667, 6.0588, 4.6251 before correction;
  //   M1 = 2.6973 + 0.1667 x 0.8667 = 2.8418, M2 = 0.8667 + 0.1667 x 2.6973 = 1.3163.
  //   ftk 1.75, nu 0.7, cover 20, h0 94 (inside 82), 12 mm bars, halving to
  //   0.2 +- 0.005: As 141.80, 75.70, 301.37, 230.26 at 245.05, 243.75,
  //   245.84, 245.62 N/mm^2.
  SlabInput in = default_slab();
  in.slab_code = "B2";
  in.List_up = Edge_SimplySupported;
  in.slab_length = "3";
  in.slab_width = "4";
  in.slab_fc = 2;
  in.slab_fy = "310";
  in.slab_h = "120";
  in.slab_qs = "12";
  in.slab_qk = "9";
  in.slab_r = "1.1";
  in.Qiang_lie = Design_Both;
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  ASSERT_EQ(s.Bound_Code, 71);
  expect_lines(
      outcome.report,
      {"",
       sp(10) + "三边固端，一边简支板弹性计算结果：",
       sp(10),
       "  板的编号：B2",
       "  Lx = 3.00 m, Ly = 4.00 m , h = 120mm,   Lx/Ly = 0.75",
       "  fc = C25,  fy =  310 N/mm^2",
       "",
       kStrengthTitle,
       "  荷载设计值 q =  12.00kN/m*m(无人防组合)",
       "",
       kStrengthHead,
       row3(" X方向跨中：", "0.0333", 6, "4.17", 8, " 138"),
       row3(" Y方向跨中：", "0.0107", 6, "1.93", 8, " 72"),
       row3(" 左.右支座：", "0.0748", 6, "8.08", 8, " 271"),
       row3("  下端支座：", "0.0571", 6, "6.17", 8, " 205"),
       "",
       kCrackTitle,
       "",
       "  裂缝允许宽度： 0.20 mm",
       "  荷载标准值 qk =  9.00kN/m*m",
       "",
       kCrackHead,
       " X方向跨中：" + sp(3) + "0.0333" + sp(6) + "2.84" + sp(8) + " 245" + sp(8) + " 141" + sp(8) + " 12",
       " Y方向跨中：" + sp(3) + "0.0107" + sp(6) + "1.32" + sp(8) + " 243" + sp(8) + " 75" + sp(9) + " 12",
       " 左.右支座：" + sp(3) + "0.0748" + sp(6) + "6.06" + sp(8) + " 245" + sp(8) + " 301" + sp(8) + " 12",
       "  下端支座：" + sp(3) + "0.0571" + sp(6) + "4.63" + sp(8) + " 245" + sp(8) + " 230" + sp(8) + " 12",
       ""});
}

TEST(RectReport, PlasticSlabWithCivilDefence) {
  // Left and right fixed, upper and lower simply supported (code 70), Lx = 4,
  // Ly = 6, beta = 2.0, plastic: n = 1.5, alpha = 1.2/2.25 = 0.5333,
  //   Coef_Pl(1) = ((3 x 1.5 - 1)/12) / (3 + 1.0667 + 2 x 1.5 x 2) = 0.028974,
  //   Coef_Pl(2) = alpha x 0.028974 = 0.015453, Coef_Pl(3) = Coef_Pl(4) = 0.057947.
  //   l = 4000 (shorter), q = 10, r = 1: 4.6358, 2.4724, 9.2715.
  //   Civil defence: C30 fcm 16.5 x 1.5 = 24.75, fy 310 x 1.35 = 418.5; h0 99
  //   (position 2 inside: 87): As 112.98, 68.36, 228.23.
  // Crack with the elastic code-70 table at lambda = 0.6667 (entries 4..5,
  //   f = 1/3): A 0.038733, B 0.0063, C 0.0824; qk = 8, l = 4000:
  //   4.9579, 0.8064, 10.5472; M1 = 4.9579 + 0.1667 x 0.8064 = 5.0923,
  //   M2 = 0.8064 + 0.1667 x 4.9579 = 1.6329.  fy 310 (no factor), ftk 2.0,
  //   wlim 0.3: every searched stress exceeds 310, so As = Mk e6 / (0.87 h0 310):
  //   5.0923e6 / 25351.8 = 200.87, 1.6329e6 / 22115.4 = 73.83, 10.5472e6 / 25351.8 = 416.03.
  SlabInput in = default_slab();
  in.slab_code = "P1";
  in.List_up = in.List_Down = Edge_SimplySupported;
  in.slab_length = "4";
  in.slab_width = "6";
  in.slab_fc = 3;
  in.slab_fy = "310";
  in.slab_h = "120";
  in.slab_beta = "2.0";
  in.dan_su = 1;
  in.Ren_Fang = 1;
  in.slab_wmax = "0.3";
  in.Qiang_lie = Design_Both;
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  expect_lines(
      outcome.report,
      {"",
       sp(10) + "两对边固端，两对边简支板塑性计算结果：",
       sp(10),
       "  板的编号：P1",
       "  Lx = 4.00 m, Ly = 6.00 m , h = 120mm,   Lx/Ly = 0.67",
       "  fc = C30,  fy =  310 N/mm^2",
       "",
       kStrengthTitle,
       "  荷载设计值 q =  10.00kN/m*m(有人防组合)",
       "  塑性系数β= 2.00, α=0.53",
       "",
       kStrengthHead,
       row3(" X方向跨中：", "0.0290", 6, "4.64", 8, " 112"),
       row3(" Y方向跨中：", "0.0155", 6, "2.47", 8, " 68"),
       row3(" 左.右支座：", "0.0579", 6, "9.27", 8, " 228"),
       "",
       kCrackTitle,
       "",
       "  裂缝允许宽度： 0.30 mm",
       "  荷载标准值 qk =  8.00kN/m*m",
       "",
       kCrackHead,
       " X方向跨中：" + sp(3) + "0.0387" + sp(6) + "5.09" + sp(8) + " 310" + sp(8) + " 200" + sp(8) + " 12",
       " Y方向跨中：" + sp(3) + "0.0063" + sp(6) + "1.63" + sp(8) + " 310" + sp(8) + " 73" + sp(9) + " 12",
       " 左.右支座：" + sp(3) + "0.0824" + sp(6) + "10.55" + sp(7) + " 310" + sp(8) + " 416" + sp(8) + " 12",
       ""});
  // The report restores the typed steel strength and the grade number.
  EXPECT_EQ(s.fy, 310.0f);
  EXPECT_EQ(s.grade, 30.0f);
  // The design strength stays apart from the grade: C30 has fc 15.0 N/mm^2.
  EXPECT_EQ(s.concrete.fc, 15.0f);
}

TEST(RectReport, CantileverSlab) {
  // Lower edge fixed, the others free: code 2, coefficients 3/140, -18/140,
  // -0.125, -0.125, 0, 0.5; reference span Ly = 1500 mm, q = 10: 0.48214,
  // -2.89286, -2.8125, -2.8125, 0, 11.25 before correction; r = 1.2:
  //   M1 = 1.2 (0.48214 - 0.1667 x 2.89286) = -0.00012 (not designed),
  //   M2 = 1.2 (-2.89286 + 0.1667 x 0.48214) = -3.37498.
  //   C30 fcm 16.5, fy 310, h 150, c 20: h0 124, position 1 inside (|M2| > |M1|): 112.
  //   As2 = 3.37498e6 / (0.99358 x 310 x 124) = 88.39, As3 = 73.58, As6 = 11.25e6 /
  //   (0.97748 x 310 x 124) = 299.46.
  // Crack, qk = 6: -0.0000579, -1.68749, -1.6875, -1.6875, 0, 6.75 after correction;
  //   ftk 2.0, wlim 0.3, h0 124 (position 1 inside: 112): the searched
  //   stresses exceed 310, so As = Mk e6 / (0.87 x 124 x 310): 50.46 and 201.84.
  SlabInput in = default_slab();
  in.slab_code = "XB1";
  in.List_Left = in.List_up = in.List_Right = Edge_Free;
  in.slab_length = "3.0";
  in.slab_width = "1.5";
  in.slab_fc = 3;
  in.slab_fy = "310";
  in.slab_h = "150";
  in.slab_c = "20";
  in.slab_qk = "6";
  in.slab_wmax = "0.3";
  in.slab_r = "1.2";
  in.Qiang_lie = Design_Both;
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  expect_lines(
      outcome.report,
      {"",
       sp(10) + "飘板弹性计算结果：",
       sp(10),
       "  板的编号：XB1",
       "  Lx = 3.00 m, Ly = 1.50 m , h = 150mm,   Ly/Lx = 0.50",
       "  fc = C30,  fy =  310 N/mm^2",
       "",
       kStrengthTitle,
       "  荷载设计值 q =  10.00kN/m*m(无人防组合)",
       "",
       kStrengthHead,
       row3(" X方向跨中：", "0.0214", 6, "0.00", 8, " 0"),
       row3(" Y方向跨中：", "-0.1286", 5, "-3.37", 7, " 88"),
       row3(" 左.右跨中：", "-0.1250", 5, "-2.81", 7, " 73"),
       row3("  上边跨中：", "0.0000", 6, "0.00", 8, " 0"),
       row3("  下端支座：", "0.5000", 6, "11.25", 7, " 299"),
       "",
       kCrackTitle,
       "",
       "  裂缝允许宽度： 0.30 mm",
       "  荷载标准值 qk =  6.00kN/m*m",
       "",
       kCrackHead,
       " X方向跨中：" + sp(3) + "0.0214" + sp(6) + "0.00" + sp(8) + " 0" + sp(10) + " 0" + sp(10) + " 12",
       " Y方向跨中：" + sp(3) + "-0.1286" + sp(5) + "-1.69" + sp(7) + " 310" + sp(8) + " 50" + sp(9) + " 12",
       " 左.右跨中：" + sp(3) + "-0.1250" + sp(5) + "-1.69" + sp(7) + " 310" + sp(8) + " 50" + sp(9) + " 12",
       "  上边跨中：" + sp(3) + "0.0000" + sp(6) + "0.00" + sp(8) + " 0" + sp(10) + " 0" + sp(10) + " 12",
       "  下端支座：" + sp(3) + "0.5000" + sp(6) + "6.75" + sp(8) + " 310" + sp(8) + " 201" + sp(8) + " 12",
       ""});
}

TEST(RectReport, OneFreeEdgeOppositeFixedUsesTheMendedCoefficients) {
  // Upper edge free, lower fixed, left and right simply supported: code
  // 27 + 3 + 2 = 32.  Lx = 4, Ly = 6.8: r = Ly/Lx = 1.70, entry 21 of the
  // one-free-edge opposite-fixed table, l = Lx = 4000 (the free edge).
  // Coefficients A 0.0918 (X), B 0.0152 (Y), C 0.1190 (upper, free edge),
  // D 0.1250 (lower, fixed); B and C are mended cells (printed 0.0142 and
  // 0.1151, which would give 3.78 and 14.73 below).
  // q l^2 = 8 x 16 = 128: 11.7504, 1.9456, 15.232, 16.0 before correction;
  //   M1 = 11.7504 + 0.1667 x 1.9456 = 12.0747, M2 = 1.9456 + 0.1667 x 11.7504 = 3.9044.
  // C30 fcm 16.5, fy 310, h 180, c 15: h0 159; position 2 inside (|M2| < |M1|): 147.
  //   As1: alpha_s = 12.0747e6 / (16.5e3 x 159^2) = 0.028947, gamma_s = 0.98531,
  //        As = 12.0747e6 / (0.98531 x 310 x 159) = 248.6
  //   As2: alpha_s = 0.010951, gamma_s = 0.99449, As = 3.9044e6 / (0.99449 x 310 x 147) = 86.2
  //   As5: alpha_s = 0.036516, gamma_s = 0.98140, As = 15.232e6 / (0.98140 x 310 x 159) = 314.9
  //   As6: alpha_s = 0.038357, gamma_s = 0.98044, As = 16e6 / (0.98044 x 310 x 159) = 331.1
  SlabInput in = default_slab();
  in.slab_code = "F32";
  in.List_Left = in.List_Right = Edge_SimplySupported;
  in.List_up = Edge_Free;
  in.List_Down = Edge_Fixed;
  in.slab_length = "4.0";
  in.slab_width = "6.8";
  in.slab_fc = 3;
  in.slab_fy = "310";
  in.slab_h = "180";
  in.slab_qs = "8";
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  ASSERT_EQ(s.Bound_Code, 32);
  expect_lines(outcome.report,
               {"",
                sp(10) + "两对边简支，一边自由，一边固定板弹性计算结果：",
                sp(10),
                "  板的编号：F32",
                "  Lx = 4.00 m, Ly = 6.80 m , h = 180mm,   Lx/Ly = 0.59",
                "  fc = C30,  fy =  310 N/mm^2",
                "",
                kStrengthTitle,
                "  荷载设计值 q =  8.00kN/m*m(无人防组合)",
                "",
                kStrengthHead,
                row3(" X方向跨中：", "0.0918", 6, "12.07", 7, " 248"),
                row3(" Y方向跨中：", "0.0152", 6, "3.90", 8, " 86"),
                row3("  上边跨中：", "0.1190", 6, "15.23", 7, " 314"),
                row3("  下端支座：", "0.1250", 6, "16.00", 7, " 331"),
                ""});
}

TEST(RectReport, LongSlabWithTwoOppositeFixedEdgesReadsTheMendedLimit) {
  // Left and right edges fixed, upper and lower simply supported: code
  // 2 x 27 + 9 + 2 x 3 + 1 = 70.  Lx = 12, Ly = 2.4: lambda = Lx / Ly = 5,
  // beyond the last finite row (2.0), so the lookup blends entry 21 into the
  // limit row with t = 1 - e^(5 (2 - 5)) = 1 - 3.06e-7.  A long plate
  // spanning a = Ly between its simply supported edges carries q a^2 / 8 at
  // the middle of a fixed edge (and q a^2 / 8 at mid-span), so with the
  // mended limit 0.1250:
  //   A = 0.0234 (1 - t) = 7e-9, B = 0.0799 + t (0.1250 - 0.0799) = 0.1250,
  //   C = 0.1191 + t (0.1250 - 0.1191) = 0.1250.
  // q l^2 = 10 x 2.4^2 = 57.6 (l = Ly, the shorter span):
  //   M1 = 1.0 x (0 + 0.1667 x 7.2) = 1.2002, M2 = 7.2 + 0.1667 x 0 = 7.20,
  //   support M3 = M4 = 0.1250 x 57.6 = 7.20 kN*m/m.
  // C20 fcm 11, fy 210, h 100, c 15: h0 79; position 1 inside (|M1| < |M2|): 67.
  //   As1: alpha_s = 1.2002e6 / (11e3 x 67^2) = 0.024307, gamma_s = 0.98770,
  //        As = 1.2002e6 / (0.98770 x 210 x 67) = 86.4
  //   As2 = As3: alpha_s = 7.2e6 / (11e3 x 79^2) = 0.104878, gamma_s = 0.94448,
  //        As = 7.2e6 / (0.94448 x 210 x 79) = 459.5
  // The printed limit 0.1200 gave 0.1200, 6.91 and 440 at the fixed edges.
  SlabInput in = default_slab();
  in.List_Left = in.List_Right = Edge_Fixed;
  in.List_up = in.List_Down = Edge_SimplySupported;
  in.slab_length = "12.0";
  in.slab_width = "2.4";
  SlabState s;
  const SlabOutcome outcome = Rect_Slab(in, s);
  ASSERT_EQ(outcome.end, SlabEnd::Calculated);
  ASSERT_EQ(s.Bound_Code, 70);
  expect_lines(outcome.report,
               {"",
                sp(10) + "两对边固端，两对边简支板弹性计算结果：",
                sp(10),
                "  板的编号：1Bx",
                "  Lx = 12.00 m, Ly = 2.40 m , h = 100mm,   Ly/Lx = 0.20",
                "  fc = C20,  fy =  210 N/mm^2",
                "",
                kStrengthTitle,
                "  荷载设计值 q =  10.00kN/m*m(无人防组合)",
                "",
                kStrengthHead,
                row3(" X方向跨中：", "0.0000", 6, "1.20", 8, " 86"),
                row3(" Y方向跨中：", "0.1250", 6, "7.20", 8, " 459"),
                row3(" 左.右支座：", "0.1250", 6, "7.20", 8, " 459"),
                ""});
}

TEST(RectReport, TitlesOfAllSeventeenGroups) {
  struct Group {
    std::vector<int> codes;
    const char* elastic;
    const char* plastic;
  };
  const Group groups[] = {
      {{80}, "四边固端板弹性计算结果：  ", "四边固端板塑性计算结果：  "},
      {{53, 71, 77, 79}, "三边固端，一边简支板弹性计算结果：", "三边固端，一边简支板塑性计算结果："},
      {{50, 70}, "两对边固端，两对边简支板弹性计算结果：", "两对边固端，两对边简支板塑性计算结果："},
      {{44, 52, 68, 76}, "相邻两边固端，两边简支板弹性计算结果：", "相邻两边固端，两边简支板塑性计算结果："},
      {{41, 43, 49, 67}, "三边简支，一边固端板弹性计算结果：", "三边简支，一边固端板塑性计算结果："},
      {{40}, "四边简支板弹性计算结果：", "四边简支板塑性计算结果："},
      {{13, 31, 37, 39}, "三边简支，一边自由板弹性计算结果：", ""},
      {{16, 32, 48, 64}, "两对边简支，一边自由，一边固定板弹性计算结果：", ""},
      {{23, 47, 61, 69}, "两对边固定，一边自由，一边简支板弹性计算结果：", ""},
      {{26, 62, 74, 78}, "三边固定，一边自由板弹性计算结果：", ""},
      {{1, 3, 9, 27}, "三边自由，一边简支板弹性计算结果：", ""},
      {{2, 6, 18, 54}, "飘板弹性计算结果：", ""},
      {{11, 19, 33, 57}, "两对边自由，一边简支，一边固定板弹性计算结果：", ""},
      {{10, 30}, "两对边自由，  两对边简支板弹性计算结果：", ""},
      {{20, 60}, "两对边自由，  两对边固定板弹性计算结果：", ""},
      {{4, 12, 28, 36}, "两邻边自由，  两邻边简支板弹性计算结果：", ""},
      {{0}, "四边自由板弹性计算结果：", ""},
  };
  int titled = 0;
  for (const auto& g : groups) {
    for (int code : g.codes) {
      EXPECT_EQ(rect_report_title(code, false), g.elastic) << code;
      EXPECT_EQ(rect_report_title(code, true), g.plastic) << code;
      ++titled;
    }
  }
  EXPECT_EQ(titled, 53);
  // The 28 codes that are not computed have no title, e.g. left and upper
  // free, right and lower fixed (8).
  for (int code : {5, 7, 8, 14, 15, 17, 21, 22, 24, 25, 29, 34, 35, 42}) {
    EXPECT_EQ(rect_report_title(code, false), "") << code;
  }

  // Through the report: no title line when no case applies.
  SlabInput in = default_slab();
  in.List_Left = in.List_up = Edge_Free;  // code 8
  SlabState s;
    const auto lines = kov::test::split_crlf(Rect_Result(in, s));
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], sp(10));
  EXPECT_EQ(lines[2], "  板的编号：1Bx");
}

// Labels of the table rows after X and Y for every pair of edge supports.
TEST(RectReport, RowRuleForEveryEdgePair) {
  struct Case {
    int left, upper, right, lower;
    std::vector<std::string> elastic;  // labels after X and Y
    std::vector<std::string> plastic;
  };
  const int F = Edge_Free, S = Edge_SimplySupported, C = Edge_Fixed;
  const Case cases[] = {
      {C, C, C, C, {" 左.右支座：", " 上.下支座："}, {" 左.右支座：", " 上.下支座："}},
      {C, S, S, C, {"  左端支座：", "  下端支座："}, {"  左端支座：", "  下端支座："}},
      {S, C, C, S, {"  右端支座：", "  上端支座："}, {"  右端支座：", "  上端支座："}},
      {S, S, S, S, {}, {}},
      {C, S, F, S, {"  左端支座：", "  右边跨中："}, {}},
      {S, S, F, S, {"  右边跨中："}, {}},
      {F, C, C, C, {"  左边跨中：", "  右端支座：", " 上.下支座："}, {" 上.下支座："}},
      {F, S, S, S, {"  左边跨中："}, {}},
      {F, S, F, S, {" 左.右跨中："}, {}},
      {S, C, S, F, {"  上端支座：", "  下边跨中："}, {}},
      {S, S, S, F, {"  下边跨中："}, {}},
      {F, F, F, C, {" 左.右跨中：", "  上边跨中：", "  下端支座："}, {}},
      {S, F, S, S, {"  上边跨中："}, {}},
      {F, F, F, F, {" 左.右跨中：", " 上.下跨中："}, {}},
  };
  for (const auto& c : cases) {
    for (bool plastic : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.left << c.upper << c.right << c.lower
                                      << (plastic ? " plastic" : " elastic"));
      SlabInput in = default_slab();
      in.List_Left = c.left;
      in.List_up = c.upper;
      in.List_Right = c.right;
      in.List_Down = c.lower;
      in.dan_su = plastic ? 1 : 0;
      in.Qiang_lie = Design_Strength;
      SlabState s;
            const auto lines = kov::test::split_crlf(Rect_Result(in, s));
      // Head at line 11 (12 with the beta line); one line less when the case
      // has no title (the plastic method with a free edge).
      const bool titled = !rect_report_title(boundary_code(in), plastic).empty();
      const std::size_t first_row = (plastic ? 12 : 11) - (titled ? 0 : 1);
      const auto& want = plastic ? c.plastic : c.elastic;
      ASSERT_EQ(lines.size(), first_row + 2 + want.size() + 1);
      EXPECT_EQ(lines[first_row].rfind(" X方向跨中：", 0), 0u);
      EXPECT_EQ(lines[first_row + 1].rfind(" Y方向跨中：", 0), 0u);
      for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[first_row + 2 + i].rfind(want[i], 0), 0u) << lines[first_row + 2 + i];
      }
    }
  }
}

TEST(RectReport, RowsCarryTheirPositionsValues) {
  // Code 2 (lower fixed): X 1, Y 2, left-right pair 3, upper 5, lower 6; the
  // right edge (4) is not printed.  Values are set by hand, one per position.
  SlabInput in = default_slab();
  in.List_Left = in.List_up = in.List_Right = Edge_Free;
  in.Qiang_lie = Design_Both;
  SlabState s;
  for (int p = 1; p <= 6; ++p) {
    s.Coef(p) = 0.01f * p;
    s.M_q(p) = static_cast<float>(p);
    s.As_q(p) = 100.0f * p;
    s.M_qk(p) = 10.0f * p;
    s.Sigma_ss(p) = 200.0f + p;
    s.As_w(p) = 1000.0f * p;
    s.Bar_d(p) = 10.0f + p;
  }
    const auto lines = kov::test::split_crlf(Rect_Result(in, s));
  ASSERT_EQ(lines.size(), 29u);
  const int strength[] = {1, 2, 3, 5, 6};
  for (int i = 0; i < 5; ++i) {
    const int p = strength[i];
    EXPECT_NE(lines[11 + i].find("0.0" + std::to_string(p) + "00"), std::string::npos) << lines[11 + i];
    EXPECT_NE(lines[11 + i].find(" " + std::to_string(100 * p)), std::string::npos);
    EXPECT_NE(lines[23 + i].find(" " + std::to_string(200 + p)), std::string::npos) << lines[23 + i];
    EXPECT_NE(lines[23 + i].find(" " + std::to_string(1000 * p)), std::string::npos);
    EXPECT_EQ(lines[23 + i].substr(lines[23 + i].size() - 3), " " + std::to_string(10 + p));
  }
}

TEST(RectReport, CrackOnlyAndRatioAndAlpha) {
  SlabInput in = default_slab();
  in.Qiang_lie = Design_Crack;
  in.dan_su = 1;  // plastic method: still no strength section and no beta line
  SlabState s;
    auto lines = kov::test::split_crlf(Rect_Result(in, s));
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[1], sp(10) + "四边固端板塑性计算结果：  ");
  EXPECT_EQ(lines[5], "  fc = C20,  fy =  210 N/mm^2");
  EXPECT_EQ(lines[6], "");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], kCrackTitle);

  // The mark and the thickness are printed exactly as typed.
  in.slab_code = " B-1 (东)";
  in.slab_h = "120.0";
    lines = kov::test::split_crlf(Rect_Result(in, s));
  EXPECT_EQ(lines[3], "  板的编号： B-1 (东)");
  EXPECT_EQ(lines[4], "  Lx = 3.00 m, Ly = 3.00 m , h = 120.0mm,   Lx/Ly = 1.00");

  struct Case {
    const char* lx;
    const char* ly;
    const char* ratio_tail;
    const char* alpha;
  };
  const Case cases[] = {
      {"6", "4.5", " Ly/Lx = 0.75", "0.62"},  // n = 1.333: 1.1 x 0.5625 = 0.619
      {"4.5", "6", " Lx/Ly = 0.75", "0.62"},
      {"6", "4", " Ly/Lx = 0.67", "0.53"},    // n = 1.5: 1.2 x 0.4444
      {"4", "6", " Lx/Ly = 0.67", "0.53"},
      {"5", "4", " Ly/Lx = 0.80", "0.70"},    // n = 1.25: 1.1 x 0.64 = 0.704
      {"3", "3", " Lx/Ly = 1.00", "1.00"},    // 1.1 capped at 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lx << " x " << c.ly);
    in = default_slab();
    in.dan_su = 1;
    in.slab_length = c.lx;
    in.slab_width = c.ly;
    in.slab_beta = "1.9";
        lines = kov::test::split_crlf(Rect_Result(in, s));
    const std::string tail = c.ratio_tail;
    EXPECT_EQ(lines[4].substr(lines[4].size() - tail.size()), tail);
    EXPECT_EQ(lines[9], std::string("  塑性系数β= 1.90, α=") + c.alpha);
  }
}

TEST(RectReport, MaterialLinePrintsTheStoredSingleSteelStrength) {
  // The steel strength is kept in single precision and the material line
  // prints the kept value: 310.99999999 is stored as 311 (the single
  // precision spacing near 311 is 2^-15 = 0.00003), so the integer text is
  // " 311", not the " 310" of the typed double truncated.
  SlabInput in = default_slab();
  in.slab_fy = "310.99999999";
  SlabState s;
  const auto lines = kov::test::split_crlf(Rect_Result(in, s));
  ASSERT_GT(lines.size(), 5u);
  EXPECT_EQ(lines[5], "  fc = C20,  fy =  311 N/mm^2");
  EXPECT_EQ(s.fy, 311.0f);
}

}  // namespace
}  // namespace kov::slab
