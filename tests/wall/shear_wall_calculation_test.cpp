#include "wall/shear_wall_calculation.h"

#include <gtest/gtest.h>

#include <functional>

#include "wall/shear_wall_box_rules.h"
#include "wall/shear_wall_result_file.h"
#include "wall/shear_wall_section.h"

namespace kov::wall {
namespace {

ShearWallInput with(std::function<void(ShearWallInput&)> change) {
  ShearWallInput in;
  change(in);
  return in;
}

// Geometry by hand: a_s = c + 12.5; h_c by the end-zone choice, at least 1;
// l_w = b - 2 h_c - 2 a_s, at least 10; b' = l_w + 2 a_s + 2 h_c.
TEST(ShearWallGeometry, EndZoneRowsAndWebLength) {
  struct Case {
    const char* name;
    double b, t, c;
    EndZone zone;
    double h_c, l_w, b_used;
  };
  const Case cases[] = {
      // 1.5 x 300 - 2 x 37.5 = 375; 2000 - 750 - 75 = 1175.
      {"defaults", 2000, 300, 25, EndZone::OneAndHalfT, 375, 1175, 2000},
      // 600 - 75 = 525; 2000 - 1050 - 75 = 875.
      {"2.0 t", 2000, 300, 25, EndZone::TwoT, 525, 875, 2000},
      {"concentrated", 2000, 300, 25, EndZone::Concentrated, 1, 1923, 2000},
      // 150 - 2 x 82.5 = -15, raised to 1.
      {"t 100, c 70", 2000, 100, 70, EndZone::OneAndHalfT, 1, 1833, 2000},
      // 200 - 2 - 225 < 10: l_w 10, b' = 10 + 225 + 2 = 237.
      {"short wall", 200, 100, 100, EndZone::Concentrated, 1, 10, 237},
  };
  for (const Case& c : cases) {
    const WallGeometry g = wall_geometry(c.b, c.t, c.c, c.zone, 0.003);
    EXPECT_DOUBLE_EQ(g.h_c, c.h_c) << c.name;
    EXPECT_DOUBLE_EQ(g.l_w, c.l_w) << c.name;
    EXPECT_DOUBLE_EQ(g.b_used, c.b_used) << c.name;
    EXPECT_DOUBLE_EQ(g.h0, c.b_used - c.c - 12.5) << c.name;
    EXPECT_DOUBLE_EQ(g.rho_t, 0.003 * c.t) << c.name;
  }
}

// A section whose neutral axis lies at mid-length: b 1000, t 200, c 25,
// bars concentrated (a_s 37.5, h_c 1, l_w 923, b' 1000), C30 (fcm 16.5),
// fy = fyw = 310, rho 0.3 %.  At x = 400 the axis is at 1.25 x = 500, the
// web stresses are antisymmetric (no web force), the rows yield (310 at
// y 962.5 and 961.5, -310 at 38.5 and the outer compression row), so
// SumN = fcm t x = 16.5 x 200 x 400 = 1 320 000 N, and
//   C    = 16.5 x 200 x 400 x 600 / 2                 = 396.000e6 N*mm
//   rows = As/2 x (620 x 462.5 + 620 x 461.5)          = As x 286 440
//   web  = sum of 30 strips F_i (y_i - 500)           =  36.189e6 N*mm
// (the web sum worked strip by strip: stresses 660 (y - 500)/500 limited to
// +-310, strips 30.77 mm wide, 0.6 mm^2/mm).  The depth search for
// N = 1320 kN finds x = 400 within its 100 N tolerance.
TEST(ShearWallSection, MomentCapacityAtAKnownNeutralAxis) {
  const WallGeometry g = wall_geometry(1000, 200, 25, EndZone::Concentrated, 0.003);
  const WallStrengths s{16.5, 310, 310};
  for (auto [As, expected] : {std::pair{0.0, 432.189e6}, {1000.0, 718.629e6}}) {
    const SteelForces f = steel_forces(g, s, As, 400);
    EXPECT_NEAR(f.N + concrete_force(g, s, 400), 1320000, 1e-6) << As;
    EXPECT_NEAR(f.M + concrete_moment(g, s, 400), expected, 1e3) << As;
    const std::optional<double> M = moment_capacity(g, s, As, 1320);
    ASSERT_TRUE(M.has_value());
    EXPECT_NEAR(*M, expected, 0.3e6) << As;
  }
}

// Under axial tension with no moment the interaction is
// u = 1000 T / (2 fy As + fyw rho_t l_w).  Defaults (l_w 1175, rho_t 0.9,
// fyw 310): the web carries 310 x 0.9 x 1175 = 327 825 N.
TEST(ShearWallDesign, TensionWithoutMoment) {
  // T = 300 kN: 300 000 / 327 825 = 0.915 <= 1, the web suffices.
  ShearWallOutcome out = calculate_shear_wall(with([](auto& in) { in.M = "0"; in.N = "300"; }));
  ASSERT_TRUE(out.calculated());
  EXPECT_EQ(out.values.As, 0);
  EXPECT_EQ(out.values.As_Text, "0, 按构造要求配置暗柱纵筋");

  // T = 1000 kN: u = 1 at As = (1e6 - 327 825) / 620 = 1084.2; the band
  // 0.99 <= u <= 1.01 allows As from (1e6/1.01 - 327 825)/620 = 1068.2 to
  // (1e6/0.99 - 327 825)/620 = 1100.4.
  out = calculate_shear_wall(with([](auto& in) { in.M = "0"; in.N = "1000"; }));
  ASSERT_TRUE(out.calculated());
  EXPECT_GE(out.values.As, 1068.2);
  EXPECT_LE(out.values.As, 1100.4);
}

// Tension with a moment: the result satisfies the interaction within 1 %.
TEST(ShearWallDesign, TensionWithMomentMeetsTheInteraction) {
  const ShearWallOutcome out = calculate_shear_wall(with([](auto& in) { in.M = "1500"; in.N = "800"; }));
  ASSERT_TRUE(out.calculated());
  const double As = out.values.As;
  // z = 2000 - 75 - 375 = 1550; web plastic modulus 0.16667 x 310 x 0.9 x 1175^2.
  const double u = 1000.0 * 800 / (2 * 310 * As + 327825) +
                   1.0e9 * 1.5 / (310 * As * 1550 + 0.16667 * 310 * 0.9 * 1175.0 * 1175.0);
  EXPECT_GE(u, 0.99);
  EXPECT_LE(u, 1.01);
}

// Compression: the steel grows by 10 % steps from 100 mm^2 until the
// capacity (the strain-compatible moment checked above) reaches the moment,
// then comes down by 1 % steps while it still carries it.  The result
// carries the moment and one more 1 % step would not.
TEST(ShearWallDesign, CompressionSteelIsTheLeastStepThatCarriesTheMoment) {
  const WallGeometry g = wall_geometry(2000, 300, 25, EndZone::OneAndHalfT, 0.003);
  const WallStrengths s{16.5, 310, 310};
  for (const char* M : {"3000", "8000"}) {
    const ShearWallOutcome out = calculate_shear_wall(with([&](auto& i) { i.M = M; }));
    ASSERT_TRUE(out.calculated()) << M;
    const double moment = 1.0e6 * std::stod(M);
    const double As = out.values.As;
    EXPECT_GE(*moment_capacity(g, s, As, 2000), moment - 1000) << M;
    EXPECT_LT(*moment_capacity(g, s, As / 1.01, 2000), moment - 1000) << M;
  }
}

// A small moment: the 100 mm^2 start carries it with room to spare, so the
// steel shrinks by 1 % steps to at most 100 / 1.2 = 83.3 mm^2: detailing only.
TEST(ShearWallDesign, SmallMomentNeedsOnlyDetailingSteel) {
  const ShearWallOutcome out = calculate_shear_wall(with([](auto& in) { in.M = "0"; }));
  ASSERT_TRUE(out.calculated());
  EXPECT_LE(out.values.As, 100 / 1.2);
  EXPECT_GT(out.values.As, 100 / 1.2 / 1.01);
  EXPECT_EQ(out.values.As_Text, "0, 按构造要求配置暗柱纵筋");
}

TEST(ShearWallDesign, EndZoneSteelText) {
  EXPECT_EQ(end_zone_steel_text(1250.7, 300), " 1250mm^2");
  EXPECT_EQ(end_zone_steel_text(100, 300), "0, 按构造要求配置暗柱纵筋");
  EXPECT_EQ(end_zone_steel_text(100.5, 300), " 100mm^2");
  // t = 200: the 5 % limit is 0.05 x 2 x 200^2 = 4000 mm^2.
  EXPECT_EQ(end_zone_steel_text(4000, 200), " 4000mm^2");
  EXPECT_EQ(end_zone_steel_text(4000.5, 200), " 4000mm^2,\r\n     端部暗柱配筋率>5%，请增大截面");
}

// The section limit uses the typed compression: C30 fc 15, t 300, b' 2000:
// fc t b' = 9 000 000 N.  A tension of any size passes it.
TEST(ShearWallDesign, SectionLimitRefusesCompressionAboveFcA) {
  const design::Message limit{"N>1.0fcA,重新选择截面", "剪力墙截面设计", 0};
  for (bool seismic : {false, true}) {
    ShearWallOutcome out = calculate_shear_wall(with([&](auto& in) { in.N = "-9001"; in.seismic = seismic; }));
    EXPECT_EQ(out.state, 0);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], limit);
    out = calculate_shear_wall(with([&](auto& in) { in.N = "-9000"; in.seismic = seismic; }));
    EXPECT_TRUE(out.calculated()) << seismic;
  }
  EXPECT_TRUE(calculate_shear_wall(with([](auto& in) { in.N = "1000000"; })).calculated());
}

// Shear by hand, defaults but V 1000 kN, M 3000 kN*m, C30 fc 15, t 300,
// h0 = 2000 - 37.5 = 1962.5, s 150, fyv 210:
//   lambda = 1000 x 3000 / (1000 x 2000) = 1.5;  0.05 fc t h0 = 441 562.5 N.
TEST(ShearWallDesign, HorizontalBarsForShear) {
  struct Case {
    const char* name;
    const char* N;
    bool seismic;
    double Asv;
  };
  const Case cases[] = {
      // N 200 (compression): 150 x (1e6 - 441562.5 - 26000) / (210 x 1962.5) = 193.79.
      {"compression", "-200", false, 193.79},
      // x 0.85: M 2550, V 850, N 170; lambda 1.5; 0.04 fc t h0 = 353 250;
      // 150 x (850000 - 353250 - 17000) / (0.8 x 210 x 1962.5) = 218.27.
      {"seismic", "-200", true, 218.27},
      // N -500 limited to -0.05 x 15 x 300 x 1962.5 / 1000 = -441.5625 kN:
      // 150 x (1e6 - 441562.5 + 0.13 x 441562.5) / 412125 = 224.14.
      {"tension limited", "500", false, 224.14},
      // N 2000 limited to 0.2 fc t h0 = 1766.25 kN:
      // 1e6 - 441562.5 - 229612.5 = 328825 -> 150 x 328825 / 412125 = 119.68.
      {"compression limited", "-2000", false, 119.68},
  };
  for (const Case& c : cases) {
    const ShearWallOutcome out = calculate_shear_wall(with([&](auto& in) {
      in.V = "1000";
      in.M = "3000";
      in.N = c.N;
      in.seismic = c.seismic;
    }));
    ASSERT_TRUE(out.calculated()) << c.name;
    EXPECT_NEAR(out.values.Asv_Area, c.Asv, 0.01) << c.name;
  }
  // The defaults: lambda 0.83 -> 1.5, N 2000 -> 1766.25 kN: the concrete
  // carries 671 175 N > 300 000 N, no horizontal bars by calculation.
  EXPECT_EQ(calculate_shear_wall(ShearWallInput{}).values.Asv_Area, 0);
  // V below 1 kN: no shear formula at all.
  EXPECT_EQ(calculate_shear_wall(with([](auto& in) { in.V = "0.5"; })).values.Asv_Area, 0);
}

TEST(ShearWallDesign, VerticalWebBarsFromTheRatio) {
  // 0.003 x 300 x 150 = 135; 0.002 x 300 x 250 = 150; 0.004 x 300 x 100 = 120.
  EXPECT_DOUBLE_EQ(calculate_shear_wall(ShearWallInput{}).values.Asw_Area, 135);
  EXPECT_DOUBLE_EQ(calculate_shear_wall(with([](auto& in) { in.ratio_position = 0; in.s_position = 5; }))
                       .values.Asw_Area,
                   150);
  EXPECT_NEAR(calculate_shear_wall(with([](auto& in) { in.ratio_position = 4; in.s_position = 0; }))
                  .values.Asw_Area,
              120, 1e-9);
}

// An axial force below 1 kN counts as a compression of 1 kN.
TEST(ShearWallDesign, NoAxialForceIsASmallCompression) {
  const ShearWallOutcome zero = calculate_shear_wall(with([](auto& in) { in.N = "0"; }));
  const ShearWallOutcome one = calculate_shear_wall(with([](auto& in) { in.N = "-1"; }));
  const ShearWallOutcome small_tension = calculate_shear_wall(with([](auto& in) { in.N = "0.5"; }));
  ASSERT_TRUE(zero.calculated());
  EXPECT_EQ(zero.values.As, one.values.As);
  EXPECT_EQ(small_tension.values.As, one.values.As);
}

TEST(ShearWallDesign, RefusesWhatTheBoxesRefuse) {
  struct Case {
    const char* name;
    std::function<void(ShearWallInput&)> change;
    const char* box;
  };
  const Case cases[] = {
      {"t 0", [](auto& in) { in.t = "0"; }, "Shear_t"},
      {"t 1001", [](auto& in) { in.t = "1001"; }, "Shear_t"},
      {"b 199", [](auto& in) { in.b = "199"; }, "Shear_b"},
      {"M -1", [](auto& in) { in.M = "-1"; }, "Shear_M"},
      {"N below", [](auto& in) { in.N = "-1000000.1"; }, "Shear_N"},
      {"V text", [](auto& in) { in.V = "x"; }, "Shear_V"},
      {"c 19", [](auto& in) { in.cover = "19"; }, "Shear_c"},
  };
  for (const Case& c : cases) {
    ShearWallInput in;
    c.change(in);
    const ShearWallOutcome out = calculate_shear_wall(in);
    EXPECT_EQ(out.state, 0) << c.name;
    ASSERT_EQ(out.messages.size(), 1u) << c.name;
    EXPECT_EQ(out.messages[0], design::refusal_message(shear_wall_rule(c.box))) << c.name;
  }
  EXPECT_EQ(design::refusal_message(shear_wall_rule("Shear_N")).text,
            "剪力墙轴力取值范围为-1.0e6~1.0e6kN，请重新输入！");
  EXPECT_EQ(design::refusal_message(shear_wall_rule("Shear_c")).title, "保护层厚度输入");
}

// The extremes of the boxes: the largest moment on the shortest, thinnest
// wall with the thickest cover still designs, or is refused with a message;
// nothing prints inf or nan.
TEST(ShearWallDesign, ExtremesEndWithAResultOrAMessage) {
  for (auto change : std::vector<std::function<void(ShearWallInput&)>>{
           [](auto& in) { in.b = "200"; in.t = "100"; in.cover = "100"; in.M = "100000"; in.N = "-1"; },
           [](auto& in) { in.b = "200"; in.t = "100"; in.cover = "100"; in.M = "100000"; in.N = "1000000"; },
           [](auto& in) { in.b = "20000"; in.t = "1000"; in.M = "100000"; in.N = "-100000"; in.V = "100000"; },
           [](auto& in) { in.b = "20000"; in.t = "100"; in.M = "0"; in.N = "-1000000"; },
       }) {
    ShearWallInput in;
    change(in);
    const ShearWallOutcome out = calculate_shear_wall(in);
    if (out.calculated()) {
      EXPECT_EQ(out.report.find("nan"), std::string::npos);
      EXPECT_EQ(out.report.find("inf"), std::string::npos);
    } else {
      EXPECT_FALSE(out.messages.empty());
    }
  }
}

// The report and the file body worked by hand: M 0, N 300 (tension), V 1000
// with the defaults otherwise.  The web carries the tension (As 0); shear:
// N = -300 within the limits, 150 x (1e6 - 441562.5 + 39000) / 412125
// = 217.45; Asw = 135.
TEST(ShearWallReport, DisplayAndFileBodiesLineByLine) {
  ShearWallInput in;
  in.M = "0";
  in.N = "300";
  in.V = "1000";
  const ShearWallOutcome out = calculate_shear_wall(in);
  ASSERT_TRUE(out.calculated());
  EXPECT_EQ(out.report,
            "\r\n"
            "     剪力墙设计,墙编号:Qx\r\n"
            "     b=300mm,  h=2000mm\r\n"
            "     fc= C30,fy=310N/mm^2,fyw=310N/mm^2, fyv=210N/mm^2\r\n"
            "\r\n"
            "     M= 0kN.m, N=300kN, V=1000kN\r\n"
            "     每边暗柱纵筋（总和） As = 0, 按构造要求配置暗柱纵筋\r\n"
            "     竖向分布纵筋 Asw=   135 mm^2@150mm\r\n"
            "     水平分布钢筋 Asv=   217 mm^2@150mm\r\n");
  ASSERT_TRUE(out.file_report.has_value());
  EXPECT_EQ(*out.file_report,
            "    剪力墙编号： Qx, b*h=300*2000 mm\r\n"
            "    fc= C30,  fy = 310N/mm^2 ,fyw=310N/mm^2, fyv=  210N/mm^2\r\n"
            "\r\n"
            "    M=0kN.m,  N=300 kN, V=1000kN\r\n"
            "    每边暗柱纵筋总和As=0, 按构造要求配置暗柱纵筋\r\n"
            "    竖向分布纵筋Asw= 135mm^2@150mm\r\n"
            "    水平分布钢筋Asv= 217mm^2@150mm\r\n");
}

TEST(ShearWallReport, NoHorizontalBarsAndTheWarningLine) {
  ShearWallValues v;
  v.As_Text = end_zone_steel_text(5000, 200);
  v.Asw_Area = 90;
  v.Asv_Area = 0;
  v.Wall_No = wall_number("   ");
  ShearWallInput in;
  in.t = "200";
  in.fy_position = 0;
  in.fyv_position = 1;
  const std::string report = shear_wall_report(in, v);
  EXPECT_NE(report.find("     剪力墙设计,墙编号:Qx\r\n"), std::string::npos);
  EXPECT_NE(report.find("     每边暗柱纵筋（总和） As =  5000mm^2,\r\n     端部暗柱配筋率>5%，请增大截面\r\n"),
            std::string::npos);
  EXPECT_NE(report.find("\r\n     按构造要求配置水平分布钢筋，请查看构造手册\r\n"), std::string::npos);
  const std::string body = shear_wall_file_body(in, v);
  EXPECT_EQ(body.substr(0, body.find("\r\n")), "    剪力墙编号： Qx, b*h=200*2000 mm");
  EXPECT_NE(body.find("    fc= C30,  fy = 210N/mm^2 ,fyw=310N/mm^2, fyv=  310N/mm^2\r\n"), std::string::npos);
  EXPECT_NE(body.find("    每边暗柱纵筋总和As= 5000mm^2,\r\n     端部暗柱配筋率>5%，请增大截面\r\n"), std::string::npos);
  EXPECT_NE(body.find("\r\n    按构造要求配置水平分布钢筋，请查看构造手册！\r\n"), std::string::npos);
  // A typed number with blanks around it is printed as typed.
  EXPECT_EQ(wall_number(" W1 "), " W1 ");
}

// A calculation that reaches the 5 % limit warns in its report: t 200,
// b 1000, M 2000 kN*m under 1000 kN compression needs far more than
// 4000 mm^2 at each end (2000 kN*m over a lever arm under 1 m at 310 N/mm^2
// alone is above 6000 mm^2).
TEST(ShearWallReport, HeavySteelCarriesTheWarningLine) {
  const ShearWallOutcome out = calculate_shear_wall(with([](auto& in) {
    in.t = "200";
    in.b = "1000";
    in.M = "2000";
    in.N = "-1000";
  }));
  ASSERT_TRUE(out.calculated());
  EXPECT_GT(out.values.As, 4000);
  EXPECT_NE(out.report.find("mm^2,\r\n     端部暗柱配筋率>5%，请增大截面\r\n"), std::string::npos);
}

TEST(ShearWallResultFile, Family) {
  const design::ResultFileFamily f = shear_wall_result_file_family();
  EXPECT_EQ(f.dialog_title, "保存剪力墙结果文件");
  EXPECT_EQ(f.default_name, "shear.out");
  EXPECT_EQ(f.header.banner_close_column, 61);
  EXPECT_EQ(f.message_title, "剪力墙截面设计");
}

TEST(ShearWallEndZone, RuleOfFourThicknesses) {
  EXPECT_TRUE(end_zone_must_be_concentrated("2000", "500"));
  EXPECT_FALSE(end_zone_must_be_concentrated("2000", "499"));
  EXPECT_TRUE(end_zone_must_be_concentrated("abc", "300"));  // 0 <= 1200
}

}  // namespace
}  // namespace kov::wall
