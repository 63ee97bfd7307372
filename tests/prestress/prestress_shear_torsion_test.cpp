// Shear and torsion check of the prestressed beam web: the worked examples,
// the limits of bt and of the axial forces, the seismic formulas and a cover
// that leaves no core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prestress/prestress_calculation.h"
#include "prestress/prestress_messages.h"
#include "prestress/prestress_shear_torsion.h"
#include "support/test_support.h"

namespace kov::prestress {
namespace {

using Lines = std::vector<std::string>;

// C30 with fy 310, fyv 210 (no civil defence).
Materials c30() {
  Materials m;
  m.fc = 15;
  m.fcm = 16.5f;
  m.ft = 1.5f;
  m.ftk = 2;
  m.Ec = 30000;
  m.fy = 310;
  m.fyv = 210;
  return m;
}

struct ShearRun {
  StageEnd end;
  ShearTorsionValues v;
  Lines lines;
};

ShearRun check(float b, float h, float V, float T, float N, float Npo, int seismic = 0, float c = 25,
               Materials m = c30()) {
  ShearTorsionSettings settings;
  settings.c = c;
  settings.seismic_grade = seismic;
  ReportLines out;
  ShearRun r;
  r.end = shear_torsion(out, b, h, V, T, N, Npo, settings, m, &r.v);
  r.lines = kov::test::split_crlf(out.text());
  return r;
}

TEST(PrestressShearTorsion, WorkedExamples) {
  // b 300, h 800, V 500, T 100, N 200, Npo 600000: Wt = 3.15e7, h0 = 765,
  // tau = 2.179 + 3.175 = 5.35 > 3.75, bt = 1.5 / (1 + 1.5 x 0.68627) = 0.739;
  // torsion Np = 600000 - 200000 = 400000:
  //   Avt = 150 (1e8 - 12.221e6 - 3.675e6) / (1.2 x 210 x 250 x 750) = 267.0,
  //   Ast = 2 x 210 x 267.0 x 1000 / (310 x 150) = 2411.5;
  // shear: Av = 150 (500000 - 0.7609 x 0.07 x 15 x 229500 - 1500 + 40000)
  //   / (1.5 x 210 x 765) = 221.1.
  ShearRun r = check(300, 800, 500, 100, 200, 600000);
  EXPECT_EQ(r.end, StageEnd::Done);
  EXPECT_FLOAT_EQ(r.v.Wt, 3.15e7f);
  EXPECT_NEAR(r.v.beta_t, 0.73913, 1e-5);
  EXPECT_EQ(r.lines, (Lines{"  V/bho+T/Wt=5.35> 0.25fc =3.75  请加大截面！", "  抗扭箍筋Avt=267mm^2@150",
                            "  抗扭纵筋Ast=2412mm^2", "  抗剪箍筋Av=221mm^2@150"}));
  // V 150, T 10, N -100: tau = 0.654 + 0.317 = 0.97 <= 1.05: detailing only.
  r = check(300, 800, 150, 10, -100, 600000);
  EXPECT_EQ(r.lines, (Lines{"  V/bho+T/Wt=0.97<= 0.7ft=1.05", "  按构造要求配置箍筋和抗扭纵筋", ""}));
  // V 250, T 5, N 0, Npo 400000: tau = 1.25; bt = 1.5 / (1 + 10.29) -> 0.5;
  // T = 5e6 <= 0.175 x 1.5 x 3.15e7 = 8.27e6: torque ignored; Av = 150
  // (250000 - 240975 - 20000) / ... < 0.
  r = check(300, 800, 250, 5, 0, 400000);
  EXPECT_FLOAT_EQ(r.v.beta_t, 0.5f);
  EXPECT_EQ(r.lines, (Lines{"  T<=0.175Wtft,不考虑扭矩的影响！", "  按构造要求配置抗剪箍筋！"}));
}

TEST(PrestressShearTorsion, SmallTorqueAndTheModulusOfWideSections) {
  // T 0.5 < 1: bt = 0.5 without the formula.
  EXPECT_FLOAT_EQ(check(300, 800, 500, 0.5f, 200, 600000).v.beta_t, 0.5f);
  // b > h: h^2 (3b - h) / 6 = 90000 x 2100 / 6; b = h: b^3 / 3.
  EXPECT_FLOAT_EQ(check(800, 300, 500, 100, 200, 600000).v.Wt, 3.15e7f);
  EXPECT_NEAR(check(400, 400, 500, 100, 200, 600000).v.Wt, 400.0 * 400 * 400 / 3, 1);
  // A shear at most 0.035 fc b h0 = 120487.5 N needs no stirrups by calculation.
  const ShearRun r = check(300, 800, 120, 30, 0, 0);
  EXPECT_EQ(r.lines.back(), "  V<=0.035fcbh0,按构造配置抗剪箍筋！");
}

TEST(PrestressShearTorsion, MoreTensionNeverNeedsFewerStirrups) {
  // Tension limit 0.35 fc b h0 = 1204875 N.  N 1000: Nc = -1e6,
  // Av = 150 (500000 - 183382 - 1500 + 200000) / 240975 = 320.7.
  // N 3000: Nc held at -1204875: Av = 346.2 (taking 0.2 of the limit, as
  // the designer once did, would give 227, fewer than at N 1000).
  const float at_1000 = check(300, 800, 500, 100, 1000, 600000).v.Asv;
  const float at_3000 = check(300, 800, 500, 100, 3000, 600000).v.Asv;
  const float at_9000 = check(300, 800, 500, 100, 9000, 600000).v.Asv;
  EXPECT_NEAR(at_1000, 320.67, 0.05);
  EXPECT_NEAR(at_3000, 346.17, 0.05);
  EXPECT_FLOAT_EQ(at_9000, at_3000);
  EXPECT_GE(at_3000, at_1000);
}

TEST(PrestressShearTorsion, SeismicFormulas) {
  // Grade two, N -100 (compression): Vp = max(0.05 x 600000, 0.056 x 100000)
  // = 30000; Av = 150 (500000 - 0.7609 x 0.056 x 15 x 229500 - 30000)
  // / (1.25 x 210 x 765) = 241.5.  Torsion: Np = 700000: Avt = 258.2.
  const ShearRun r = check(300, 800, 500, 100, -100, 600000, 2);
  EXPECT_NEAR(r.v.Asv, 241.51, 0.05);
  EXPECT_NEAR(r.v.Ast1, 258.24, 0.05);
  EXPECT_EQ(r.lines.back(), "  抗剪箍筋Av=242mm^2@150");
}

TEST(PrestressShearTorsion, CoverLeavingNoCoreIsRefused) {
  // b 200 with c 100: b - 2c = 0 while torsion steel is needed.
  ShearRun r = check(200, 800, 500, 100, 200, 600000, 0, 100);
  EXPECT_EQ(r.end, StageEnd::NoCore);
  // Without torque to design the same section is only checked for shear.
  r = check(200, 800, 500, 0, 200, 600000, 0, 100);
  EXPECT_EQ(r.end, StageEnd::Done);
  // Through the calculation: the window's title, state 0, no report.
  PrestressInput in;
  in.Beam_b = "200";
  in.Beam_C = "100";
  const design::Outcome o = calculate_prestress(in);
  EXPECT_EQ(o.state, design::kNotCalculated);
  ASSERT_EQ(o.messages.size(), 1u);
  EXPECT_EQ(o.messages[0].text, kNoCoreMessage);
  EXPECT_EQ(o.messages[0].title, kWindowTitle);
  EXPECT_TRUE(o.report.empty());
}

}  // namespace
}  // namespace kov::prestress
