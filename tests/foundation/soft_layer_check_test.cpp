// Soft underlying layer check of a footing and of a pile group: the worked
// values of the design notes and hand cases of the water table, the spread
// angle, the pile tips above the soft layer's top and friction beyond the load.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/soft_layer_check.h"
#include "support/test_support.h"

namespace kov::foundation {
namespace {

// l = 2, b = 3, N = 1000, d = 1.0, d1 = 0.5, SH = -3.0, eta_d = 1.1,
// gamma_F = gamma_S = 20, layers 5 m of 18 kN/m^3, soft layer 2, fk = 160, theta = 22.
SoftLayerInput worked_footing() {
  SoftLayerInput in;
  in.variant = SoilVariant::Footing;
  in.soft_layer = 2;
  in.SH = -3.0;
  in.d = 1.0;
  in.d1 = 0.5;
  in.eta_d = 1.1;
  in.fk_text = "160";
  in.theta_text = "22";
  in.gamma_F = in.gamma_S = 20;
  in.N = 1000;
  in.l = 2;
  in.b = 3;
  return in;
}

TEST(FootingSoftLayer, TheNotesWorkedCaseHoldsAndFails) {
  // w = 2 m cuts layer 1: gamma_m = (2*18 + 3*8) / 5 = 12; fz = 160 + 1.1*12*5 = 226;
  // pcz = 0.5*20 + 0.5*20 + 12*5 = 80; pz = 1000 / (6.040 * 7.040) = 23.5.
  EXPECT_EQ(soft_layer_section(worked_footing()).report,
            "\r\n"
            "  ----软弱下卧层验算-----\r\n"
            "  软弱下卧层fk=160kN/m^2, fz=226.0kN/m^2\r\n"
            "  pz + pcz=23.5 + 80.0 = 103.5kN/m^2 <= fz\r\n"
            "  承载力满足规范要求:pz + pcz <= fz\r\n");
  SoftLayerInput weak = worked_footing();
  weak.fk_text = "30";  // fz = 30 + 66 = 96.0
  test::expect_report_lines(soft_layer_section(weak).report,
                            {"", "  ----软弱下卧层验算-----", "  软弱下卧层fk=30kN/m^2, fz=96.0kN/m^2",
                             "  pz + pcz=23.5 + 80.0 = 103.5kN/m^2 > fz", "  承载力不满足规范要求:pz + pcz <= fz"});
}

std::vector<std::string> lines_of(const SoftLayerInput& in) { return test::split_crlf(soft_layer_section(in).report); }

TEST(FootingSoftLayer, WaterTableAngleAndCapacityFloor) {
  // Water at the ground (w = -1): every layer above counts gamma - 10:
  // gamma_m = 8, pcz = 20 + 40 = 60, fz = 160 + 1.1*8*5 = 204.
  SoftLayerInput in = worked_footing();
  in.SH = 0.5;  // above the ground counts as the ground
  EXPECT_EQ(lines_of(in)[2], "  软弱下卧层fk=160kN/m^2, fz=204.0kN/m^2");
  EXPECT_EQ(lines_of(in)[3], "  pz + pcz=23.5 + 60.0 = 83.5kN/m^2 <= fz");
  // Water exactly at the top of layer 2 (w = 5): layer 1 wholly dry,
  // gamma_m = 18; exactly at the top of layer 1 (w = 0): wholly submerged.
  in.SH = -6;
  EXPECT_EQ(lines_of(in)[3], "  pz + pcz=23.5 + 110.0 = 133.5kN/m^2 <= fz");
  in.SH = -1;
  EXPECT_EQ(lines_of(in)[3], "  pz + pcz=23.5 + 60.0 = 83.5kN/m^2 <= fz");
  // theta = 0 spreads nothing: pz = 1000 / 6 = 166.7.
  in = worked_footing();
  in.theta_text = "0";
  EXPECT_EQ(lines_of(in)[3], "  pz + pcz=166.7 + 80.0 = 246.7kN/m^2 > fz");
  // A thin first layer below a deep fill: z + d - d1 - 0.5 < 0 gives fz = 1.1 fk.
  in = worked_footing();
  in.layers[0].TU_H = 0.2;
  in.d = 0.5;
  in.d1 = 0.5;
  EXPECT_EQ(lines_of(in)[2], "  软弱下卧层fk=160kN/m^2, fz=176.0kN/m^2");
}

// gamma0 = 1.0, N = 2000, G = 180, B0 = 2.0, L0 = 0.5, qs = 30, l_p = 10:
// F = 2180 - 2*2.5*30*10 = 680 kN; soft layer 4 with its top 15 m below the cap.
SoftLayerInput worked_pile() {
  SoftLayerInput in = worked_footing();
  in.variant = SoilVariant::Pile;
  in.soft_layer = 4;
  in.N = 2000;
  in.G = 180;
  in.gamma0 = 1.0;
  in.B0 = 2.0;
  in.L0 = 0.5;
  in.qs_text = "30";
  in.pile_length = 10;
  return in;
}

TEST(PileSoftLayer, SpreadFromThePileTips) {
  // t = 5: pz = 680 / (6.040 * 4.540) = 24.8.  Above the soft layer 15 m:
  // w = 2, gamma_m = (2*18 + 13*8) / 15 = 9.333; pcz = 20 + 140 = 160.0.
  const auto lines = lines_of(worked_pile());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "  pz + pcz=24.8 + 160.0 = 184.8kN/m^2 <= fz");
  // gamma0 = 1.1 scales N + G before the friction: F = 2398 - 1500 = 898.
  SoftLayerInput in = worked_pile();
  in.gamma0 = 1.1;
  EXPECT_EQ(lines_of(in)[3], "  pz + pcz=32.7 + 160.0 = 192.7kN/m^2 <= fz");
}

TEST(PileSoftLayer, FrictionBeyondTheLoadGivesNoNegativeStress) {
  // qs = 100: F = 2180 - 5000 < 0, so pz = 0 and the soil's own weight
  // decides: with fk = 5, fz = 5 + 1.1*9.333*15 = 159.0 < pcz = 160.0: fails.
  SoftLayerInput in = worked_pile();
  in.qs_text = "100";
  in.fk_text = "5";
  const auto lines = lines_of(in);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2], "  软弱下卧层fk=5kN/m^2, fz=159.0kN/m^2");
  EXPECT_EQ(lines[3], "  pz + pcz=0.0 + 160.0 = 160.0kN/m^2 > fz");
  EXPECT_EQ(lines[4], "  承载力不满足规范要求:pz + pcz <= fz");
}

TEST(PileSoftLayer, SoftLayerAtOrAboveThePileTipsIsNotChecked) {
  for (int k : {2, 3}) {  // tops at 5 m and 10 m (the tips) below the cap
    SoftLayerInput in = worked_pile();
    in.soft_layer = k;
    EXPECT_EQ(soft_layer_section(in).report,
              std::string("\r\n  ----软弱下卧层验算-----\r\n") + kSoftLayerAbovePileTipsLine + "\r\n")
        << "layer " << k;
  }
}

TEST(SoftLayer, RefusedInputs) {
  SoftLayerInput in = worked_footing();
  in.theta_text = "45.5";
  design::Outcome out = soft_layer_section(in);
  ASSERT_FALSE(out.calculated());
  EXPECT_EQ(out.messages.at(0).text, "压力扩散角取值范围为0~45度,请重新输入！");
  EXPECT_EQ(out.messages.at(0).title, "单柱承台设计");
  in = worked_pile();
  in.qs_text = "4";
  out = soft_layer_section(in);
  ASSERT_FALSE(out.calculated());
  EXPECT_EQ(out.messages.at(0).text, "桩周平均摩擦力取值范围为5~500kN/m^2,请重新输入！");
  EXPECT_EQ(out.messages.at(0).title, "桩基础承台设计");
  in = worked_footing();
  in.soft_layer = 1;  // the layer the foundation rests on cannot be soft
  EXPECT_EQ(soft_layer_section(in).messages.at(0).text, "数据有错,请检查!");
  in = worked_footing();
  in.l = -2 * 5 * std::tan(22 * 3.14159 / 180);  // spread width 0 at the soft layer
  out = soft_layer_section(in);
  ASSERT_FALSE(out.calculated());
  EXPECT_EQ(out.messages.at(0).text, "数据有错,请检查!");
}

}  // namespace
}  // namespace kov::foundation
