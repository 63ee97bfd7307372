#include <gtest/gtest.h>

#include <string>

#include "wall/wall_box_rules.h"
#include "wall/wall_data.h"
#include "wall/wall_number_text.h"

namespace kov::wall {
namespace {

// The OK checks, with the Part's worked walls.
TEST(WallOkCheck, DefaultWallPassesUnchanged) {
  WallData w;
  EXPECT_FALSE(wall_ok_check(w).has_value());
  // Soil from 0.5 to 0.5 + 7.5 = 8.0 = the basement depth: not lengthened.
  EXPECT_FLOAT_EQ(w.Ceng_H_Sum, 8.0f);
  EXPECT_FLOAT_EQ(w.Clay_H_Sum, 7.5f);
  EXPECT_FLOAT_EQ(w.Clay_H[0], 7.5f);
}

TEST(WallOkCheck, ShortSoilColumnLengthensLastLayer) {
  WallData w;
  w.Clay_H[0] = 5;
  EXPECT_FALSE(wall_ok_check(w).has_value());
  EXPECT_FLOAT_EQ(w.Clay_H[0], 7.5f);   // 5 + (8 - 0.5 - 5)
  EXPECT_FLOAT_EQ(w.Clay_H_Sum, 5.0f);  // the sum before lengthening
  // Two layers: only the last grows.
  WallData two;
  two.Clay_N = 2;
  two.Clay_H[0] = 2;
  two.Clay_H[1] = 3;
  EXPECT_FALSE(wall_ok_check(two).has_value());
  EXPECT_FLOAT_EQ(two.Clay_H[0], 2.0f);
  EXPECT_FLOAT_EQ(two.Clay_H[1], 5.5f);  // 3 + (8 - 0.5 - 5)
}

TEST(WallOkCheck, LevelRefusals) {
  struct Case {
    const char* ground;
    const char* water;
    const char* message;  // nullptr: passes
    bool focus_ground;
  };
  const Case cases[] = {
      {"-0.5", "-0.3", "地下水位标高高于地坪标高,请修改", false},
      {"-0.5", "-1.0", nullptr, false},
      {"-0.5", "-0.5", nullptr, false},  // equal levels pass
      {"-9", "-9", "地坪标高低于地下室底板标高,请修改!", true},
      {"-8", "-8", nullptr, false},  // ground exactly at the floor passes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ground) + " / " + c.water);
    WallData w;
    w.ground_text = c.ground;
    w.water_text = c.water;
    const auto m = wall_ok_check(w);
    if (c.message == nullptr) {
      EXPECT_FALSE(m.has_value());
    } else {
      ASSERT_TRUE(m.has_value());
      EXPECT_EQ(m->message.text, c.message);
      EXPECT_EQ(m->message.title, "地下室外墙设计");
      EXPECT_EQ(m->message.style, 0);
      EXPECT_EQ(m->focus_ground, c.focus_ground);
    }
    EXPECT_FLOAT_EQ(w.Ceng_H_Sum, 8.0f);  // recomputed even when refused
  }
}

// Two storeys of 3.3 m: the floor lies at 6.6 m however the heights are held
// in binary, so a ground typed at "-6.6" is exactly at the floor and passes;
// one millimetre lower is below it.
TEST(WallOkCheck, GroundAtTheFloorOfDecimalStoreys) {
  for (const auto& [ground, passes] : {std::pair{"-6.6", true}, std::pair{"-6.601", false}}) {
    SCOPED_TRACE(ground);
    WallData w;
    w.Ceng_H[0] = 3.3f;
    w.Ceng_H[1] = 3.3f;
    w.ground_text = ground;
    w.water_text = ground;
    const auto m = wall_ok_check(w);
    EXPECT_EQ(!m.has_value(), passes);
    if (m) {
      EXPECT_EQ(m->message.text, "地坪标高低于地下室底板标高,请修改!");
    }
  }
}

// The ten value boxes: ranges and messages as the dialog shows them.
TEST(WallBoxRules, RangesAndMessages) {
  struct Case {
    const char* box;
    const char* below;
    const char* low;
    const char* high;
    const char* above;
    const char* message;
  };
  const Case cases[] = {
      {"Wall_clay_height", "-100.1", "-100", "0", "0.01", "室外地坪限制在-100m~0范围内，请重新输入！"},
      {"Wall_water_height", "-101", "-100", "0", "1", "地下水位限制在-100m~0范围内，请重新输入！"},
      {"Wall_p", "-1", "0", "1000", "1000.5", "室外地面堆载限制在0~1000kN/m^2范围内，请重新输入！"},
      {"Wall_Height", "0.49", "0.5", "20", "25", "地下室层高限制在0.5~20m范围内，请重新输入！"},
      {"Wall_Thickness", "99", "100", "2000", "2001", "外墙厚度限制在100~2000mm范围内，请重新输入！"},
      {"Wall_ren", "-0.1", "0", "500", "501", "人防荷载标准值限制在0~500kN/m^2范围内，请重新输入！"},
      {"C_Height", "0.4", "0.5", "100", "101", "每层土厚度限制在0.5~100m范围内，请重新输入！"},
      {"C_r", "-1", "0", "25", "26", "土的容重限制在0~25kN/m^3范围内，请重新输入！"},
      {"C_c", "-1", "0", "100", "100.1", "土体内聚力c限制在0~100kN/m^2范围内，请重新输入！"},
      {"C_fai", "-1", "0", "60", "61", "土的摩擦角取值范围为0~60度，请重新输入！"},
  };
  EXPECT_EQ(wall_box_rules().size(), 10u);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    const auto& rule = wall_rule(c.box);
    EXPECT_EQ(rule.message, c.message);
    EXPECT_EQ(rule.title, "地下室外墙设计");
    EXPECT_EQ(rule.style, 0);
    EXPECT_TRUE(design::box_text_passes(rule, c.low));
    EXPECT_TRUE(design::box_text_passes(rule, c.high));
    EXPECT_FALSE(design::box_text_passes(rule, c.below));
    EXPECT_FALSE(design::box_text_passes(rule, c.above));
    EXPECT_FALSE(design::box_text_passes(rule, "abc"));
    // A refused text stays as typed.
    EXPECT_FALSE(rule.behaviour.put_back_on_enter);
    EXPECT_FALSE(rule.behaviour.put_back_on_leave);
  }
}

// The calculation refuses what the dialog would refuse, with the box's message.
TEST(WallBoxRules, CalculationChecksItsInput) {
  struct Case {
    const char* name;
    void (*edit)(WallData&);
    const char* message;
  };
  const Case cases[] = {
      {"storey height", [](WallData& w) { w.Ceng_H[1] = 25; }, "地下室层高限制在0.5~20m范围内，请重新输入！"},
      {"ground text", [](WallData& w) { w.ground_text = "abc"; }, "室外地坪限制在-100m~0范围内，请重新输入！"},
      {"layer weight", [](WallData& w) { w.Clay_r[0] = 30; }, "土的容重限制在0~25kN/m^3范围内，请重新输入！"},
      {"last layer beyond 200", [](WallData& w) { w.Clay_H[0] = 201; }, "每层土厚度限制在0.5~100m范围内，请重新输入！"},
      {"grade C70", [](WallData& w) { w.Ceng_fc[0] = 70; }, "数据有错,请检查!"},
      {"steel 0", [](WallData& w) { w.Ceng_fy[1] = 0; }, "数据有错,请检查!"},
      {"no storeys", [](WallData& w) { w.Ceng_N = 0; }, "数据有错,请检查!"},
      {"water factor 4", [](WallData& w) { w.water_factor_position = 4; }, "数据有错,请检查!"},
      {"water factor -1", [](WallData& w) { w.water_factor_position = -1; }, "数据有错,请检查!"},
      {"earth factor 4", [](WallData& w) { w.earth_factor_position = 4; }, "数据有错,请检查!"},
      {"earth factor -1", [](WallData& w) { w.earth_factor_position = -1; }, "数据有错,请检查!"},
      {"earth pressure kind 2", [](WallData& w) { w.earth_kind_position = 2; }, "数据有错,请检查!"},
      {"top support 3", [](WallData& w) { w.top_support = 3; }, "数据有错,请检查!"},
      {"top support -1", [](WallData& w) { w.top_support = -1; }, "数据有错,请检查!"},
      {"grade text C70", [](WallData& w) { w.grade_text = "C70"; }, "数据有错,请检查!"},
      {"steel text empty", [](WallData& w) { w.steel_text = ""; }, "数据有错,请检查!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WallData w;
    c.edit(w);
    const auto m = wall_input_refusal(w);
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->text, c.message);
  }
  // The last layer, lengthened by OK, may exceed 100 m; a middle one may not.
  WallData deep;
  deep.Clay_N = 2;
  deep.Clay_H[1] = 150;
  EXPECT_FALSE(wall_input_refusal(deep).has_value());
  deep.Clay_H[0] = 150;
  EXPECT_TRUE(wall_input_refusal(deep).has_value());
  // Values beyond the counts are not read.
  WallData beyond;
  beyond.Ceng_H[5] = 99;
  EXPECT_FALSE(wall_input_refusal(beyond).has_value());
}

// The short general form of the dialog fields and the data file.
TEST(WallNumberText, ShortGeneralForm) {
  EXPECT_EQ(short_general_text(4.0f), " 4");
  EXPECT_EQ(short_general_text(7.5f), " 7.5");
  EXPECT_EQ(short_general_text(0.5f), " .5");
  EXPECT_EQ(short_general_text(10.0f), " 10");
  EXPECT_EQ(short_general_text(-2.0f), "-2");
  EXPECT_EQ(short_general_text(-0.25f), "-.25");
  EXPECT_EQ(short_general_text(0.0f), " 0");
  EXPECT_EQ(short_general_text(0.1f), " .1");       // 7 significant digits of the single
  EXPECT_EQ(short_general_text(3.3f), " 3.3");
  EXPECT_EQ(short_general_text(1234.567f), " 1234.567");
}

}  // namespace
}  // namespace kov::wall
