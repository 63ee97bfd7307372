// Ultimate normal-section strength: every case of the axial force, the
// seismic and civil-defence adjustments, and the moment magnifier that never
// lowers the moment.  Expected numbers come from hand calculations of the
// formulas (double precision), quoted in each case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prestress/prestress_calculation.h"
#include "prestress/prestress_record.h"
#include "prestress/prestress_section.h"
#include "prestress/prestress_ultimate.h"
#include "support/test_support.h"

namespace kov::prestress {
namespace {

struct UltimateRun {
  StageEnd end = StageEnd::Done;
  UltimateValues u;
  Materials m;
  std::vector<std::string> lines;
  // The case lines: after the opening block (empty line, heading,
  // combination, two action lines, empty line) up to the next empty line.
  std::vector<std::string> case_lines() const {
    std::vector<std::string> out;
    for (std::size_t i = 6; i < lines.size() && !lines[i].empty(); ++i) out.push_back(lines[i]);
    return out;
  }
};

UltimateRun run(const PrestressInput& in) {
  UltimateRun r;
  const PrestressRecord rec = read_record(in);
  const auto s = section_and_losses(rec);
  EXPECT_TRUE(s.has_value());
  r.m = rec.material;
  ReportLines out;
  r.end = ultimate_strength(out, in, rec, *s, r.m, &r.u);
  r.lines = kov::test::split_crlf(out.text());
  return r;
}

PrestressInput with_forces(const char* M, const char* N) {
  PrestressInput in;
  in.Beam_M = M;
  in.Beam_N = N;
  return in;
}

using Lines = std::vector<std::string>;

TEST(PrestressUltimate, OpeningShowsTheTypedActions) {
  PrestressInput in;
  in.Kang_ZHen = 2;
  const UltimateRun r = run(in);
  ASSERT_GE(r.lines.size(), 6u);
  EXPECT_EQ(r.lines[0], "");
  EXPECT_EQ(r.lines[1], "  ---------正截面极限承载力校核---------");
  EXPECT_EQ(r.lines[2], "  二级抗震设计");
  // Printed as typed although the seismic factors changed M, N and V.
  EXPECT_EQ(r.lines[3], "  截面内力: 弯矩M=1000.0kN.m, 轴力N=200.0 kN");
  EXPECT_EQ(r.lines[4], "            剪力V=500.0 kN , 扭矩T=100.0kN.m");
  // n = 200000 / (300 x 15 x 800) = 0.056 > 0.01: M, N x 0.85; V x 0.85.
  EXPECT_FLOAT_EQ(r.u.M, 850.0f);
  EXPECT_FLOAT_EQ(r.u.N, 170.0f);
  EXPECT_FLOAT_EQ(r.u.V, 425.0f);
}

TEST(PrestressUltimate, LargeEccentricTensionOfTheDefaults) {
  // See the default report: x_b0 = 347.04, x = 152.5, Mu = 678.
  const UltimateRun r = run(PrestressInput{});
  EXPECT_NEAR(r.u.x_b0, 347.04, 0.01);
  EXPECT_NEAR(r.u.x, 152.55, 0.05);
  EXPECT_NEAR(r.u.Mu, 678.01, 0.05);
  EXPECT_EQ(r.case_lines(), (Lines{"  M/N=5000.0mm, 大偏心受拉构件：", "  极限承载力Mu=678kN*m < M=1000kN*m",
                                   "  受压区高度x= 152mm,x/h0=0.20",
                                   "  不满足要求,须调整截面或钢筋面积，请调整后再试算！"}));
}

TEST(PrestressUltimate, SmallEccentricTension) {
  // M 20, N 1500: e0 = 13.3 mm, y - e0 = 385.8 >= as.
  //   Nu = (800 x 1000 + 1500 x 310) / 1000 = 1265 <= 1500;
  //   Mu1 = (310 x 1000 x 730 + 1000 x 800 x 695) / 1e6 = 782.3;
  //   Ne' = 1500 (800 - 399.15 + 13.33 - 35) / 1000 = 568.8 <= 782;
  //   Mu2 = (310 x 500 x 730 + 1000 x 800 x 35) / 1e6 = 141.2;
  //   Ne = 1500 (399.15 - 13.33 - 35) / 1000 = 526.2 > 141.
  const UltimateRun r = run(with_forces("20", "1500"));
  EXPECT_FALSE(r.u.has_resistance);
  EXPECT_EQ(r.case_lines(), (Lines{"  M/N=13.3mm, 小偏心受拉构件：",
                                   "  fy*(As+A's)+fpy*(Ap+A'p)=1265kN <= N=1500kN",
                                   "  须加大总的钢筋面积，请调整后再试算！"}));
  const Lines rest(r.lines.begin() + 10, r.lines.begin() + 15);
  EXPECT_EQ(rest, (Lines{"  fy*As(h-as-a's)+fpy*Ap*(h-a's-ap)=782kN*m >= Ne'=569kN*m", "",
                         "  fy*A's(h-as-a's)+fpy*A'p*(h-as-a'p)=141kN*m < Ne=526kN*m",
                         "  须加大受拉较小边钢筋面积，请调整后再试算！", ""}));
}

TEST(PrestressUltimate, BendingWithIncreasedCompressionSteel) {
  // Ap 2000, As 3000, N 0, M 1000: sp0 = 562.6, x_b0 = 0.8 / (1 + 437.4 / 660)
  //   x 730 = 344.50; A's,req = (2e6 + 930000 - 4950 x 344.5) / 310 = 3950.8
  //   > 500, so x = x_b0 and Mu = [4950 x 344.5 (800 - y - 172.2) + ...] = 1834.9.
  PrestressInput in = with_forces("1000", "0");
  in.Beam_Ap = "2000";
  in.Beam_As = "3000";
  const UltimateRun r = run(in);
  EXPECT_TRUE(r.u.As1_increased);
  EXPECT_NEAR(r.u.As1_req, 3950.8, 0.5);
  EXPECT_EQ(r.case_lines(),
            (Lines{"     纯弯构件：", "  极限承载力Mu=1835kN*m>= M=1000kN*m", "  受压区高度x= 344mm,x/h0=0.45",
                   "  为了满足x <=ξbho要求,受压钢筋面积加大为3951mm^2"}));
  // The same resistance against M 2000 fails: no depth line, no area.
  in.Beam_M = "2000";
  EXPECT_EQ(run(in).case_lines(), (Lines{"     纯弯构件：", "  极限承载力Mu=1835kN*m < M=2000kN*m",
                                         "  不满足要求,须调整截面或钢筋面积，请调整后再试算！"}));
}

TEST(PrestressUltimate, CompressionLargeAndSmallEccentric) {
  // N -600, M 800: amplified, e0 = 1333.3, zeta1 = 1, zeta2 = 1.15 - 0.1 = 1,
  //   eta = 1 + 100 / (1400 x 1333.3 / 765) = 1.04098, M = 832.8;
  //   0.15 fc b h = 540000 <= 600000; R(x_b0) = 800000 + 310000 - 155000
  //   + 600000 - 4950 x 347.04 = -162.8e3 <= 0: large eccentric, x = 314.1,
  //   Mu = 812.0.
  UltimateRun r = run(with_forces("800", "-600"));
  EXPECT_NEAR(r.u.eta, 1.04098, 1e-4);
  EXPECT_EQ(r.case_lines(), (Lines{"  M/N=1388.0mm, 大偏心受压构件：", "  极限承载力Mu=812kN*m < M=833kN*m",
                                   "  受压区高度x= 314mm,x/h0=0.41",
                                   "  不满足要求,须调整截面或钢筋面积，请调整后再试算！"}));
  // N -1000, M 800: eta = 1.06830, M = 854.6; R(x_b0) = 237.2e3 > 0 and
  //   R(h) = 1955000 - 3960000 < 0: small eccentric, searched on
  //   [347.04, 800] with the steel stresses of each depth: x = 379.6,
  //   Mu = 804.4.
  r = run(with_forces("800", "-1000"));
  EXPECT_NEAR(r.u.eta, 1.06830, 1e-4);
  EXPECT_NEAR(r.u.x, 379.58, 0.1);
  EXPECT_EQ(r.case_lines(), (Lines{"  M/N=854.6mm, 小偏心受压构件：", "  极限承载力Mu=804kN*m < M=855kN*m",
                                   "  受压区高度x= 379mm,x/h0=0.50",
                                   "  不满足要求,须调整截面或钢筋面积，请调整后再试算！"}));
  // N -4000: R(h) = 1110000 - 155000 + 4e6 - 3960000 = 995000 > 0: no depth
  //   balances the forces; the check goes on with shear and torsion.
  r = run(with_forces("800", "-4000"));
  EXPECT_FALSE(r.u.has_resistance);
  EXPECT_EQ(r.case_lines(), (Lines{"  M/N=228.1mm, 小偏心受压构件：", "  受压区高度x > h,无解！请调整截面或钢筋后再试算"}));
  EXPECT_NE(std::find(r.lines.begin(), r.lines.end(), "  抗剪箍筋Av=150mm^2@150"), r.lines.end());
}

TEST(PrestressUltimate, AxialForceBoundaries) {
  // N 5 is tension (M/N = 200000 mm); 4.9 is bending; -5 is compression
  // without amplification; -10.5 is amplified (eta = 1.00057).
  struct Case {
    const char* N;
    const char* heading;
    float eta;
  };
  const Case cases[] = {
      {"5", "  M/N=200000.0mm, 大偏心受拉构件：", 1.0f},
      {"4.9", "     纯弯构件：", 1.0f},
      {"-5", "  M/N=200000.0mm, 大偏心受压构件：", 1.0f},
      {"-10.5", "  M/N=95292.7mm, 大偏心受压构件：", 1.00057f},
  };
  for (const Case& c : cases) {
    const UltimateRun r = run(with_forces("1000", c.N));
    ASSERT_FALSE(r.case_lines().empty()) << c.N;
    EXPECT_EQ(r.case_lines()[0], c.heading) << c.N;
    EXPECT_NEAR(r.u.eta, c.eta, 1e-5) << c.N;
  }
}

TEST(PrestressUltimate, SeismicGradeOneLimitsTheDepth) {
  // N 0, M 600, grade one: n = 0 <= 0.01, so M x 0.75 = 450, V = 425;
  //   x_b = 0.25 x 765 = 191.25 < x_b0 = 347.04; A's,req = (1110000
  //   - 4950 x 191.25) / 310 = 526.8 > 500: x = 191.25, Mu = 724.9.
  PrestressInput in = with_forces("600", "0");
  in.Kang_ZHen = 1;
  const UltimateRun r = run(in);
  EXPECT_FLOAT_EQ(r.u.x_b, 191.25f);
  EXPECT_NEAR(r.u.x_b0, 347.04, 0.01);
  EXPECT_EQ(r.case_lines(),
            (Lines{"     纯弯构件：", "  极限承载力Mu=725kN*m>= M=450kN*m", "  受压区高度x= 191mm,x/h0=0.25",
                   "  为了满足x <=ξbho要求,受压钢筋面积加大为527mm^2"}));
  // Grade four: no limit.
  in.Kang_ZHen = 4;
  EXPECT_NEAR(run(in).u.x_b, 347.04, 0.01);
}

TEST(PrestressUltimate, CivilDefenceRaisesTheStrengthsOnce) {
  // fy 310 x 1.35 = 418.5, fyv 210 x 1.5 = 315, fc 15 x 1.5 = 22.5,
  // fcm 16.5 x 1.5 = 24.75; fpy unchanged.  Default forces: x_b0 with
  // fy = 418.5; tension balance 7425 x = 800000 + 418500 - 209250 - 200000
  // gives x = 108.99; Mu = 772.6.  tau = 5.35 <= 0.25 x 22.5 = 5.63: no
  // request to enlarge the section.
  PrestressInput in;
  in.Ren_Fang = 1;
  const UltimateRun r = run(in);
  EXPECT_FLOAT_EQ(r.m.fy, 418.5f);
  EXPECT_FLOAT_EQ(r.m.fyv, 315.0f);
  EXPECT_FLOAT_EQ(r.m.fc, 22.5f);
  EXPECT_FLOAT_EQ(r.m.fcm, 24.75f);
  EXPECT_EQ(r.lines[2], "  有人防作用组合");
  EXPECT_EQ(r.case_lines(), (Lines{"  M/N=5000.0mm, 大偏心受拉构件：", "  极限承载力Mu=773kN*m < M=1000kN*m",
                                   "  受压区高度x= 108mm,x/h0=0.14",
                                   "  不满足要求,须调整截面或钢筋面积，请调整后再试算！"}));
  const Lines shear(r.lines.end() - 5, r.lines.end());
  EXPECT_EQ(shear, (Lines{"", "  抗扭箍筋Avt=183mm^2@150", "  抗扭纵筋Ast=1840mm^2", "  抗剪箍筋Av=110mm^2@150", ""}));
  // With 210 plain steel: fy x 1.5.
  in.Beam_fy = 0;
  EXPECT_FLOAT_EQ(run(in).m.fy, 315.0f);
}

TEST(PrestressUltimate, MagnifierJustBelowTheSlendernessLimit) {
  // h 400 (h0 365), L0 30.6 m: L0 / h = 76.5, just inside the limit 230/3.
  // N -200, M 100: e0 = 500, e0 / h0 >= 0.3 so ea = 0,
  // zeta1 = 0.5 x 15 x 300 x 400 / 200000 -> 1, zeta2 = 1.15 - 0.765 = 0.385,
  // eta = 1 + 76.5^2 x 0.385 / (1400 x 500 / 365) = 2.174839, M = 200 x 0.5 x eta = 217.484.
  PrestressInput in = with_forces("100", "-200");
  in.Beam_h = "400";
  in.Beam_L = "30.6";
  const UltimateRun r = run(in);
  EXPECT_NEAR(r.u.eta, 2.174839, 1e-5);
  EXPECT_NEAR(r.u.M, 217.484, 1e-3);
  EXPECT_EQ(calculate_prestress(in).state, design::kCalculated);
}

TEST(PrestressUltimate, MagnifierNeverLowersTheMoment) {
  // h 400, L0 50 m: L0 / h = 125, zeta2 = 1.15 - 1.25 = -0.1 and the
  // formula would give eta = 1 - 15625 x 0.1 / (1400 x 500 / 365) = 0.185,
  // M = 18.5 kN*m.  The moment is kept at 100 (eta = 1); the bending case
  // (200000 < 0.15 x 15 x 300 x 400 = 270000) then passes with A's raised.
  PrestressInput in = with_forces("100", "-200");
  in.Beam_h = "400";
  in.Beam_L = "50";
  const UltimateRun r = run(in);
  EXPECT_FLOAT_EQ(r.u.eta, 1.0f);
  EXPECT_FLOAT_EQ(r.u.M, 100.0f);
  EXPECT_EQ(r.case_lines(),
            (Lines{"  M/N=500.0mm, 大偏心受压构件：", "  极限承载力Mu=339kN*m>= M=100kN*m", "  受压区高度x= 155mm,x/h0=0.43",
                   "  为了满足x <=ξbho要求,受压钢筋面积加大为1740mm^2"}));
}

}  // namespace
}  // namespace kov::prestress
