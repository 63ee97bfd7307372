// The whole prestressed-beam report of the window's defaults, compared line
// by line with one worked out by hand from the formulas, and the heads of
// the other section shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prestress/prestress_calculation.h"
#include "support/test_support.h"

namespace kov::prestress {
namespace {

TEST(PrestressReport, DefaultPostTensionedBeam) {
  // Defaults: post-tensioned rectangle 300 x 800, as = a's = 35, ap = 70,
  // Ap 800, As 1000, A's 500, duct 2500; C30 (fc 15, fcm 16.5, ft 1.5,
  // ftk 2.0, Ec 30000, aE 6.667); f'cu = 0.75 x 30 = 22.5; fy 310, fyv 210,
  // fpy 1000, f'py 400; scon 750, losses 50, 50, (0), 50.
  // Section:  A0 = 240000 + 5.667 x 1500 + 6.667 x 800 - 2500 = 251333
  //   -> 2513 cm^2; y0 = S0 / A0 = 392.17; I0 = 1.42255e10 -> 1422553 cm^4;
  //   An = 246000 -> 2460; yn = 399.15; In = 1.36600e10 -> 1365998.
  // Losses: spoI = 650, NpI = 520000, MpI = 520000 x 329.15 = 1.7116e8;
  //   spc,p = 520000 / 246000 + 1.7116e8 x 329.15 / 1.366e10 = 6.238;
  //   sl5 = (220 x 6.238 / 22.5 + 25) / (1 + 15 x 1800 / 246000) = 77.49;
  //   sl = 150 + 77.49 = 227.49 -> "227", "77".
  //   Np = 800 x 522.51 - 1000 x 81.35 = 324525 N; Mp = 1.12401e8 N*mm;
  //   sp0 = 522.51 + 6.667 (1.3192 + 2.7083) = 549.36.
  // Ultimate: N = 200 >= 5, e0 = 5000 mm > y - as: large-eccentric tension.
  //   x_b0 = min(0.8 / (1 + 310 / 660) x 765 = 416.4,
  //              0.8 / (1 + (1000 - 549.36) / 660) x 730 = 347.0) = 347.0;
  //   A's,req = (800000 + 310000 - 200000 - 16.5 x 300 x 347.0) / 310 < 500;
  //   at 2 a's = 70: 16.5 x 300 x 70 = 346500 < F = 755000, so the depth
  //   balances 4950 x = 755000: x = 152.5 (x / h0 = 0.20);
  //   Mu = [4950 x 152.5 (400.85 - 76.3) + 365.85 x 500 x 310
  //         + 364.15 x 1000 x 310 + 329.15 x 800 x 1000] / 1e6 = 678 < 1000.
  // Shear and torsion: Wt = 300^2 (2400 - 300) / 6 = 3.15e7, h0 = 765,
  //   tau = 500000 / 229500 + 1e8 / 3.15e7 = 5.35 > 3.75;
  //   bt = 1.5 / (1 + 1.5 x 0.6863) = 0.739;
  //   Np for torsion = 324525 - 200000 = 124525;
  //   Avt = 150 (1e8 - 0.35 x 0.739 x 1.5 x 3.15e7 - 0.07 x 124525 x 131.25)
  //         / (1.2 x 210 x 250 x 750) = 275.0; Ast = 2 x 210 x 275 x 1000
  //         / (310 x 150) = 2484;
  //   Av = 150 (500000 - 0.761 x 0.07 x 15 x 229500 - 0.05 x 16226
  //         + 0.2 x 200000) / (1.5 x 210 x 765) = 221.5.
  // Construction stage: sc = 4.604 - 0.398 - 5e8 x 392.17 / 1.42255e10
  //   = -9.58 (tension 9.6); s'c = -1.979 - 0.398 + 5e8 x 407.83 / 1.42255e10
  //   = 11.96; sN = 0.398 - 1.319 < 0: gamma 1.75; limits 1.2 x 0.75 x 15
  //   = 13.5 and 1.4 x 1.75 x 0.75 x 2.0 = 3.675.
  // Service: ssc = 0.398 + 8e8 x 392.17 / 1.42255e10 - 4.604 = 17.85,
  //   slc = 0.199 + 13.78 - 4.604 = 9.38: crack width.
  // Crack width: e0 = Mp / Np = 346.35, ep = 392.17 - 346.35 - 35 = 10.81,
  //   e = 8e8 / 324525 + 10.81 = 2475.9; z = (0.87 - 0.12 (765 / 2475.9)^2)
  //   x 765 = 656.8; sss = (8e8 - 645.97 x 324525) / (1800 x 656.8)
  //   + (100000 - 324525) / 1800 = 374.6; rho_te = 1800 / 120000 = 1.50 %;
  //   psi = 1.1 - 0.65 x 2.0 / (0.015 x 374.6) = 0.87;
  //   w = 2.1 x 0.8687 x 374.6 / 2e5 x (67.5 + 133.3) = 0.78.
  const design::Outcome o = calculate_prestress(PrestressInput{});
  ASSERT_EQ(o.state, design::kCalculated);
  EXPECT_TRUE(o.messages.empty());
  kov::test::expect_report_lines(o.report, {
      "",
      "  预应力梁编号： 1L1(矩形）, b*h=300*800 mm",
      "  换算面积Ao=2513cm^2, Io=1422553cm^4,Yo(距受拉边缘)=392.2mm",
      "  净截面面积An=2460cm^2, In=1365998cm^4,Yn(距受拉边缘)=399.1mm",
      "  材料强度: fc= C30,  fy = 310MPa, fyv=  210MPa",
      "  预应力钢筋强度：fpy=1000MPa,f'py=400MPa",
      "  受拉区Ap=800mm^2,δcon=750MPa,δι=227MPa,δι5=77Mpa",
      "  普通钢筋 As=1000mm^2, A's=500mm^2",
      "",
      "  ---------正截面极限承载力校核---------",
      "  无抗震组合",
      "  截面内力: 弯矩M=1000.0kN.m, 轴力N=200.0 kN",
      "            剪力V=500.0 kN , 扭矩T=100.0kN.m",
      "",
      "  M/N=5000.0mm, 大偏心受拉构件：",
      "  极限承载力Mu=678kN*m < M=1000kN*m",
      "  受压区高度x= 152mm,x/h0=0.20",
      "  不满足要求,须调整截面或钢筋面积，请调整后再试算！",
      "",
      "  V/bho+T/Wt=5.35> 0.25fc =3.75  请加大截面！",
      "  抗扭箍筋Avt=275mm^2@150",
      "  抗扭纵筋Ast=2484mm^2",
      "  抗剪箍筋Av=221mm^2@150",
      "",
      "  ---------施工阶段正截面承载力校核---------",
      "  截面内力: 弯矩Ms=500.0kN.m, 轴力Ns=100.0 kN",
      "",
      "  受拉边缘拉应力δt=9.6MPa > 1.4γf'tk =3.7MPa",
      "  受压边缘压应力δc=12.0MPa <= 1.2f'c =13.5MPa",
      "",
      "  ---------正常使用阶段正截面抗裂验算---------",
      "  短期组合: 弯矩Ms=800.0kN.m, 轴力Ns=100.0 kN",
      "  长期组合: 弯矩Mι=500.0kN.m, 轴力Nι=50.0 kN",
      "",
      "  短期组合δsc=17.8MPa ,长期组合διc=9.4MPa",
      "  须进行裂缝宽度计算！ ",
      "  钢筋等效应力δss=374.6MPa, ρet=1.50%, ψ=0.87",
      "  最大裂缝宽度Wmax=0.78mm",
      "",
      "",
  });
}

// The head of the report up to the plain-steel line.
std::vector<std::string> head_of(const std::string& report) {
  std::vector<std::string> lines = kov::test::split_crlf(report);
  std::vector<std::string> head;
  for (std::size_t i = 1; i < lines.size() && lines[i].find("普通钢筋") == std::string::npos; ++i) {
    head.push_back(lines[i]);
  }
  return head;
}

TEST(PrestressReport, PretensionedHeadHasNoNetSection) {
  // Same section (A0, y0, I0 unchanged); reference centroid y0:
  // spc,p = 5.863, sl5 = (220 x 5.863 / 22.5 + 45) / (1 + 15 x 1800 / 251333)
  // = 92.40, sl = 50 + 50 + 0 + 50 + 92.40 = 242.40.
  PrestressInput in;
  in.pretensioned = true;
  const design::Outcome o = calculate_prestress(in);
  ASSERT_EQ(o.state, design::kCalculated);
  EXPECT_EQ(head_of(o.report), (std::vector<std::string>{
                                   "  预应力梁编号： 1L1(矩形）, b*h=300*800 mm",
                                   "  换算面积Ao=2513cm^2, Io=1422553cm^4,Yo(距受拉边缘)=392.2mm",
                                   "  材料强度: fc= C30,  fy = 310MPa, fyv=  210MPa",
                                   "  预应力钢筋强度：fpy=1000MPa,f'py=400MPa",
                                   "  受拉区Ap=800mm^2,δcon=750MPa,δι=242MPa,δι5=92Mpa",
                               }));
}

TEST(PrestressReport, SectionShapesPrintTheTypedTexts) {
  struct Case {
    const char *b1, *hf1, *b2, *hf2, *line1, *line2;
  };
  const Case cases[] = {
      // T: the outstand 1000 > 6 x 120 is used as 720 but printed as typed.
      {"1000", "120", "0", "0", "  预应力梁编号： 1L1(T形）, b*h=300*800 mm ,b1=1000mm, hf1=120mm", nullptr},
      {"0", "0", "200", "150", "  预应力梁编号： 1L1(倒T形）, b*h=300*800 mm ,b2=200mm, hf2=150mm", nullptr},
      // I: the flanges on a second line of 17 blanks, "mm" running into "b2*hf2=".
      {"300", "120", "200", "150", "  预应力梁编号： 1L1(工形）, b*h=300*800mm",
       "                 b1*hf1=300*120mmb2*hf2=200*150mm"},
      // An outstand of 8 mm drops the flange: a rectangle.
      {"8", "150", "0", "0", "  预应力梁编号： 1L1(矩形）, b*h=300*800 mm", nullptr},
  };
  for (const Case& c : cases) {
    PrestressInput in;
    in.Beam_b1 = c.b1;
    in.Beam_Hf1 = c.hf1;
    in.Beam_b2 = c.b2;
    in.Beam_hf2 = c.hf2;
    const design::Outcome o = calculate_prestress(in);
    ASSERT_EQ(o.state, design::kCalculated) << c.line1;
    const std::vector<std::string> head = head_of(o.report);
    EXPECT_EQ(head[0], c.line1);
    if (c.line2) {
      EXPECT_EQ(head[1], c.line2);
    } else {
      EXPECT_EQ(head[1].rfind("  换算面积Ao=", 0), 0u) << head[1];
    }
  }
}

TEST(PrestressReport, CompressionTendonLineAndCode) {
  // A'p = 200 at a'p = 70 (duct 200): the compression-zone line shows its
  // total loss and fifth loss.  spc at A'p is below 0 here (the first-stage
  // moment lifts the top fibre), so s'l5 = 25 / (1 + 15 x 700 / An) with
  // An = 246000 - 200 (the new duct) = 245800: s'l5 = 25 / 1.04272 = 23.98
  // -> "24", and s'l = max(150 + 23.98, 80) = 173.98 -> "174".
  PrestressInput in;
  in.Beam_Code = " 2L-7 ";
  in.Beam_Ap1 = "200";
  in.Beam_Area1 = "200";
  const design::Outcome o = calculate_prestress(in);
  ASSERT_EQ(o.state, design::kCalculated);
  const std::vector<std::string> head = head_of(o.report);
  EXPECT_EQ(head[0], "  预应力梁编号：  2L-7 (矩形）, b*h=300*800 mm");
  ASSERT_EQ(head.size(), 7u);
  EXPECT_EQ(head[6], "  受压区A'p=200mm^2,δ'con=750MPa,δ'ι=174MPa,δ'ι5=24MPa");
}

TEST(PrestressReport, ActionsArePrintedAsTyped) {
  // 500.05 is printed from the typed value ("500.1"), not from its
  // single-precision copy 500.04999 ("500.0"); the same for the combinations.
  PrestressInput in;
  in.Beam_Ms = "500.05";
  in.Beam_Mk = "800.05";
  in.Beam_M = "1000.05";
  const design::Outcome o = calculate_prestress(in);
  ASSERT_EQ(o.state, design::kCalculated);
  const std::vector<std::string> lines = kov::test::split_crlf(o.report);
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("  截面内力: 弯矩M=1000.1kN.m, 轴力N=200.0 kN"));
  EXPECT_TRUE(has("  截面内力: 弯矩Ms=500.1kN.m, 轴力Ns=100.0 kN"));
  EXPECT_TRUE(has("  短期组合: 弯矩Ms=800.1kN.m, 轴力Ns=100.0 kN"));
}

}  // namespace
}  // namespace kov::prestress
