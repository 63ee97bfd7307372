// The refusals of the prestressed-beam calculation: the window's box rules
// and the data checks, with their messages exactly as the window shows them.
#include <gtest/gtest.h>

#include <string>

#include "prestress/prestress_box_rules.h"
#include "prestress/prestress_calculation.h"
#include "prestress/prestress_messages.h"

namespace kov::prestress {
namespace {

// The message of a refused calculation (one message, state 0).
std::string refusal(const PrestressInput& in, const char* title = kDataCheckTitle) {
  const design::Outcome o = calculate_prestress(in);
  EXPECT_EQ(o.state, design::kNotCalculated);
  if (o.messages.size() != 1) {
    ADD_FAILURE() << "messages: " << o.messages.size();
    return {};
  }
  EXPECT_EQ(o.messages[0].title, title);
  EXPECT_EQ(o.messages[0].style, design::kErrorMessage);
  return o.messages[0].text;
}

TEST(PrestressBoxRules, RangesMessagesAndPages) {
  const design::RuleTable rules = prestress_box_rules();
  EXPECT_EQ(rules.size(), 34u);
  const design::BoxRule& b = prestress_rule("Beam_b");
  EXPECT_TRUE(design::box_text_passes(b, "5000"));
  EXPECT_FALSE(design::box_text_passes(b, "5000.5"));
  EXPECT_TRUE(design::box_text_passes(b, "100"));
  EXPECT_FALSE(design::box_text_passes(b, "99.9"));
  EXPECT_TRUE(design::box_text_passes(b, "1e3"));
  EXPECT_FALSE(design::box_text_passes(b, "300mm"));
  EXPECT_FALSE(design::box_text_passes(b, ""));
  for (const char* name : {"Beam_N", "Beam_Ns", "Beam_Nk", "Beam_NL", "Beam_Ms"}) {
    EXPECT_TRUE(design::box_text_passes(prestress_rule(name), "-1000000")) << name;
    EXPECT_TRUE(design::box_text_passes(prestress_rule(name), "1000000")) << name;
    EXPECT_FALSE(design::box_text_passes(prestress_rule(name), "1000001")) << name;
  }
  for (const char* name : {"Beam_M", "Beam_Mk", "Beam_ML", "Beam_V", "Beam_T"}) {
    EXPECT_FALSE(design::box_text_passes(prestress_rule(name), "-1")) << name;
  }
  // Enter and leaving differ for the two tendon areas.
  EXPECT_EQ(prestress_rule("Beam_Ap").message, "预应力梁Ap限制在0～50000mm^2，请重新输入！");
  EXPECT_EQ(prestress_rule("Beam_Ap").leave_message, "预应力梁Ap限制在0～50000，请重新输入！");
  EXPECT_EQ(prestress_rule("Beam_Ap1").leave_message, "预应力梁A'p限制在0～50000，请重新输入！");
  EXPECT_EQ(prestress_rule("Beam_Aas").leave_message, "");
  EXPECT_EQ(prestress_rule("Beam_Aas").message, "预应力梁as限制在20～100mm，请重新输入！");
  EXPECT_EQ(prestress_rule("Beam_Qcon").page, 1);
  EXPECT_EQ(prestress_rule("Beam_d").page, 2);
  EXPECT_EQ(prestress_rule("Beam_d").title, "钢筋直径输入");
  // A refused text stays in its box.
  EXPECT_FALSE(prestress_rule("Beam_b").behaviour.put_back_on_enter);
  EXPECT_FALSE(prestress_rule("Beam_b").behaviour.put_back_on_leave);
  EXPECT_TRUE(prestress_rule("Beam_b").behaviour.focus_back);
}

TEST(PrestressBoxRules, CalculationRefusesWithTheBoxMessage) {
  struct Case {
    void (*set)(PrestressInput&);
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {[](PrestressInput& in) { in.Beam_b = "99"; }, "预应力梁截面宽度限制在100～5000mm范围内，请重新输入！",
       "预应力梁截面输入"},
      {[](PrestressInput& in) { in.Beam_Ap = "60000"; }, "预应力梁Ap限制在0～50000mm^2，请重新输入！",
       "预应力梁截面输入"},
      {[](PrestressInput& in) { in.Beam_Ql[2] = "400"; }, "预应力梁Ql限制在0～300MPa，请重新输入！",
       "预应力梁截面输入"},
      {[](PrestressInput& in) { in.Beam_N = "1e999"; }, "预应力梁的轴力N限制在-1e6～1e6kN范围内，请重新输入！",
       "轴力输入"},
      {[](PrestressInput& in) { in.Beam_fpy = "abc"; }, "预应力梁fpy限制在310～2000MPa，请重新输入！",
       "预应力梁截面输入"},
      {[](PrestressInput& in) { in.Beam_d = ""; }, "预应力梁受拉钢筋直径d限制在8～40mm范围内，请重新输入！",
       "钢筋直径输入"},
  };
  for (const Case& c : cases) {
    PrestressInput in;
    c.set(in);
    EXPECT_EQ(refusal(in, c.title), c.message);
    EXPECT_TRUE(calculate_prestress(in).report.empty());
  }
  // The two boxes without a rule take any text.
  PrestressInput in;
  in.Beam_Code = "";
  in.Beam_b2 = "abc";
  EXPECT_EQ(calculate_prestress(in).state, design::kCalculated);
}

TEST(PrestressBoxRules, ListPositionsOutsideTheirListsAreDataErrors) {
  PrestressInput in;
  in.Beam_fc = 8;
  EXPECT_EQ(refusal(in, kWindowTitle), kDataErrorMessage);
  in = {};
  in.Beam_S = -1;
  EXPECT_EQ(refusal(in, kWindowTitle), kDataErrorMessage);
  // The window forces "无抗震组合" with "有人防组合".
  in = {};
  in.Ren_Fang = 1;
  in.Kang_ZHen = 2;
  EXPECT_EQ(refusal(in, kWindowTitle), kDataErrorMessage);
}

TEST(PrestressDataChecks, DefaultsPass) { EXPECT_EQ(calculate_prestress(PrestressInput{}).state, design::kCalculated); }

TEST(PrestressDataChecks, MessagesRunTogetherWhereTheWindowJoinsThem) {
  PrestressInput in;
  // Only check 1: hf1 + hf2 = 400 + 400 >= 800, no line end.
  in.Beam_b1 = "100";
  in.Beam_Hf1 = "400";
  in.Beam_b2 = "100";
  in.Beam_hf2 = "400";
  EXPECT_EQ(refusal(in), "截面数据hf1+hf2>h，请重新输入数据!");
  // Checks 1 and 2 together: As + Ap < 10 as well.
  in.Beam_As = "0";
  in.Beam_Ap = "0";
  in.Beam_Area = "0";
  in.Beam_Ap1 = "800";  // keeps check 3 quiet
  in.Beam_Area1 = "800";
  EXPECT_EQ(refusal(in), "截面数据hf1+hf2>h，请重新输入数据!受拉区必须设置预应力或普通钢筋！\r\n");
}

TEST(PrestressDataChecks, TinyTendonAreaAsksForTheOrdinaryBeamDesigner) {
  PrestressInput in;
  in.Beam_Ap = "5";  // counts as 0
  EXPECT_EQ(refusal(in), "请用普通混凝土梁设计程序计算！\r\n");
  in.Beam_As = "9";
  EXPECT_EQ(refusal(in), "受拉区必须设置预应力或普通钢筋！\r\n请用普通混凝土梁设计程序计算！\r\n");
}

TEST(PrestressDataChecks, CompressionFlangeAsDeepAsTheSection) {
  // hf1 = 799.5 is within 1 mm of h: the flange merges into the web and h
  // becomes 0, so checks 1, 9, 10 and 11 fail (A'p is 0: no check 16).
  PrestressInput in;
  in.Beam_b1 = "100";
  in.Beam_Hf1 = "799.5";
  EXPECT_EQ(refusal(in), "截面数据hf1+hf2>h，请重新输入数据!截面高度h<3as\r\n截面高度h<3a's\r\n"
                         "受拉预应力钢筋ap>0.5h\r\n");
  // With A'p typed the compression-zone rule 16 fails as well.
  in.Beam_Ap1 = "200";
  const std::string text = refusal(in);
  EXPECT_NE(text.find("受压区预应力钢筋a'p>0.5h\r\n"), std::string::npos) << text;
}

TEST(PrestressDataChecks, TendonRules) {
  struct Case {
    void (*set)(PrestressInput&);
    const char* messages;
  };
  const Case cases[] = {
      // 4: Ap / (b h) = 12001 / 240000 > 5 %.
      {[](PrestressInput& in) { in.Beam_Ap = "12001"; }, "受拉区预应力筋Ap/Ac > 5%\r\n"},
      // 7: A's / (b h) > 5 %.
      {[](PrestressInput& in) { in.Beam_As1 = "12001"; }, "受压区普通钢筋A's/Ac > 5%\r\n"},
      // 9: 3 as = 300 > 250 with h = 250 (as 100) and a's still fine.
      {[](PrestressInput& in) {
         in.Beam_h = "250";
         in.Beam_Aas = "100";
         in.Beam_Aap = "100";
       },
       "截面高度h<3as\r\n"},
      // 11: ap = 400 = 0.5 h.
      {[](PrestressInput& in) { in.Beam_Aap = "400"; }, "受拉预应力钢筋ap>0.5h\r\n"},
      // 12: scon = 1501 > 1.5 x 1000.
      {[](PrestressInput& in) { in.Beam_Qcon = "1501"; }, "受拉区预应力钢筋δcon>1.5fpy\r\n"},
      // 13: 50 + 50 + 100 + 100 = 300 >= 0.8 x 375; the total then also fails 23.
      {[](PrestressInput& in) {
         in.Beam_Qcon = "375";
         in.Beam_Ql = {"50", "50", "100", "100"};
         in.pretensioned = true;
       },
       "受拉区预应力钢筋δι>0.8δcon\r\n受拉区预应力钢筋δι>0.8δcon\r\n"},
      // 14: A = 16001 > 20 x 800.
      {[](PrestressInput& in) { in.Beam_Area = "16001"; }, "受拉区预应力钢筋预留孔面积太大！\r\n"},
      // 14 is passed by a duct smaller than the tendon: it is raised to Ap.
      {[](PrestressInput& in) { in.Beam_Area = "0"; }, ""},
      // 15: ap = 30 < as = 35.
      {[](PrestressInput& in) { in.Beam_Aap = "30"; }, "受拉区预应力钢筋ap < as\r\n"},
      // A'p typed 5 counts as 0 in the checks 16 to 20, so any duct fails 19.
      {[](PrestressInput& in) {
         in.Beam_Ap1 = "5";
         in.Beam_Area1 = "10";
       },
       "受压区预应力钢筋预留孔面积太大！\r\n"},
      // 17: s'con held against the tension zone's fpy: 1600 > 1.5 x 1000.
      {[](PrestressInput& in) {
         in.Beam_Ap1 = "200";
         in.Beam_Area1 = "200";
         in.Beam_Qcon1 = "1600";
       },
       "受压区预应力钢筋Qcon>1.5fpy\r\n"},
      // 20: a'p = 30 < a's = 35.
      {[](PrestressInput& in) {
         in.Beam_Ap1 = "200";
         in.Beam_Area1 = "200";
         in.Beam_Aap1 = "30";
       },
       "受压区预应力钢筋a'p<a's\r\n"},
      // 21 and 22 run on without line ends.
      {[](PrestressInput& in) {
         in.Beam_Mk = "400";  // |Ml| = 500 > 400
         in.Beam_Nk = "-40";  // |Nl| = 50 > 40
       },
       "长期组合弯矩大于短期组合弯矩！长期组合轴力大于短期组合轴力！"},
  };
  for (const Case& c : cases) {
    PrestressInput in;
    c.set(in);
    const design::Outcome o = calculate_prestress(in);
    if (std::string(c.messages).empty()) {
      EXPECT_EQ(o.state, design::kCalculated);
      continue;
    }
    ASSERT_EQ(o.messages.size(), 1u) << c.messages;
    EXPECT_EQ(o.messages[0].text, c.messages);
    // The window keeps exactly the messages as its result text.
    EXPECT_EQ(o.report, c.messages);
  }
}

TEST(PrestressDataChecks, TotalLossCheckAfterTheLossStage) {
  // Post-tensioned default with scon = 360 and losses 100, 100, (0), 80:
  // their sum 280 < 0.8 x 360 = 288 passes check 13, but spoI = 160,
  // NpI = 128000, spc,p = 128000 / 246000 + 128000 x 329.15^2 / 1.366e10
  // = 1.536, sl5 = (220 x 1.536 / 22.5 + 25) / (1 + 15 x 1800 / 246000)
  // = 36.06 and the total 316.06 >= 288 fails the check after the losses.
  PrestressInput in;
  in.Beam_Qcon = "360";
  in.Beam_Ql = {"100", "100", "0", "80"};
  EXPECT_EQ(refusal(in), "受拉区预应力钢筋δι>0.8δcon\r\n");
}

TEST(PrestressDataChecks, RefusedSectionThatCannotBeComputedKeepsTheCheckMessages) {
  // Both flanges as deep as the section: h becomes 0 and the web takes all
  // flanges, so the section stage has nothing to compute with; the box
  // shows the data checks only, and nothing is divided by zero.
  PrestressInput in;
  in.Beam_b1 = "100";
  in.Beam_Hf1 = "800";
  in.Beam_b2 = "1e300";
  in.Beam_hf2 = "800";
  const std::string text = refusal(in);
  EXPECT_EQ(text.rfind("截面数据hf1+hf2>h，请重新输入数据!", 0), 0u) << text;
  EXPECT_EQ(text.find("δι>0.8δcon"), std::string::npos) << text;
}

TEST(PrestressDataChecks, RefusalAfterSuccessHoldsOnlyTheMessages) {
  EXPECT_EQ(calculate_prestress(PrestressInput{}).state, design::kCalculated);
  PrestressInput in;
  in.Beam_Ap = "5";
  const design::Outcome o = calculate_prestress(in);
  EXPECT_EQ(o.state, design::kNotCalculated);
  EXPECT_EQ(o.report, "请用普通混凝土梁设计程序计算！\r\n");
}

// A compressed member whose moment the ultimate check magnifies is refused
// past L0/h = 230/3 (76.67), where eta = 1 + (L0/h)^2 zeta1 zeta2 h0 /
// (1400 ei) with zeta2 = 1.15 - 0.01 L0/h would shrink as the beam gets
// longer.  The limit applies to the forces the magnifier sees: a compression
// above 10 kN after the seismic adjustment.
TEST(PrestressDataChecks, CompressedMemberTooSlenderForTheMagnifier) {
  auto member = [](const char* L, const char* N, const char* h = "400") {
    PrestressInput in;
    in.Beam_h = h;
    in.Beam_M = "100";
    in.Beam_N = N;
    in.Beam_L = L;
    return in;
  };
  const std::string tail = ",受压构件过于细长,超出本程序偏心距增大系数的适用范围,请修改截面或计算跨度！\r\n";
  EXPECT_EQ(refusal(member("30.72", "-200")), "长细比Lo/h=76.80>76.67" + tail);
  EXPECT_EQ(refusal(member("50", "-200")), "长细比Lo/h=125.00>76.67" + tail);
  // Gathered with the other failed checks in one box.
  PrestressInput with_other = member("50", "-200");
  with_other.Beam_Ap = "5";  // counts as 0: "请用普通混凝土梁设计程序计算！"
  EXPECT_EQ(refusal(with_other), "请用普通混凝土梁设计程序计算！\r\n长细比Lo/h=125.00>76.67" + tail);

  // Designed: at the limit (L0 23 m, h 300: L0/h = 230/3 exactly); and, not
  // magnified, a tension member, a compression of 10 kN, and a typed 12 kN
  // that a seismic grade takes down to 0.75 x 12 = 9 kN (12000 / (300 x 15 x
  // 400) < 0.15).
  PrestressInput seismic = member("50", "-12");
  seismic.Kang_ZHen = 1;
  for (const PrestressInput& in : {member("23", "-200", "300"), member("50", "200"), member("50", "-10"),
                                   seismic}) {
    EXPECT_EQ(calculate_prestress(in).state, design::kCalculated) << in.Beam_L << " " << in.Beam_N;
  }
  PrestressInput non_seismic = seismic;
  non_seismic.Kang_ZHen = 0;
  EXPECT_EQ(refusal(non_seismic), "长细比Lo/h=125.00>76.67" + tail);
}

}  // namespace
}  // namespace kov::prestress
