// The column designer's validated boxes: ranges with both bounds included,
// their messages and titles, and the axial-force box that keeps a refused
// text on Enter.
#include <gtest/gtest.h>

#include <string>

#include "column/column_box_rules.h"

namespace kov::column {
namespace {

// Each case feeds one box's text through the rule looked up by name, so both bounds are shown to
// be included. For example, Colum_b passes at 100 and 3000 and fails at 99 and 3001, and Colum_c
// passes at 25 and 80 and fails at 24.9. Exponent text such as "1e6" counts as a number, while
// empty or non-numeric text fails.
TEST(ColumnBoxRules, BoundsPassAndValuesBeyondThemFail) {
  struct Case {
    const char* box;
    const char* text;
    bool passes;
  } cases[] = {
      {"Colum_b", "3000", true},   {"Colum_b", "3001", false},     {"Colum_b", "99", false},
      {"Colum_b", "100", true},    {"Colum_h", "3000", true},      {"Colum_h", "abc", false},
      {"Colum_L", "0.1", true},    {"Colum_L", "0.09", false},     {"Colum_L", "50", true},
      {"Colum_N", "-1000000", true}, {"Colum_N", "1000000", true}, {"Colum_N", "abc", false},
      {"Colum_N", "1000001", false}, {"Colum_Mx", "-1000000", true}, {"Colum_Mx", "-1000001", false},
      {"Colum_My", "1e6", true},   {"Colum_Vx", "-1", false},      {"Colum_Vx", "0", true},
      {"Colum_Vy", "", false},     {"Colum_Asx", "0", true},       {"Colum_Asy", "1000001", false},
      {"Colum_c", "25", true},     {"Colum_c", "80", true},        {"Colum_c", "90", false},
      {"Colum_c", "24.9", false},
  };
  for (const Case& c : cases) {
    // Streaming the box name and text identifies which case failed, since every case shares this
    // one assertion.
    EXPECT_EQ(design::box_text_passes(column_rule(c.box), c.text), c.passes) << c.box << " " << c.text;
  }
}

TEST(ColumnBoxRules, MessagesAndTitles) {
  struct Row {
    const char* box;
    const char* message;
    const char* title;
  } rows[] = {
      {"Colum_b", "柱的宽度限制在100～3000mm范围内，请重新输入！", "柱截面输入"},
      {"Colum_h", "柱的高度限制在100～3000mm范围内，请重新输入！", "柱截面输入"},
      {"Colum_L", "柱计算长度限制在0.1～50m范围内，请重新输入！", "柱计算长度输入"},
      {"Colum_N", "柱的轴力限制在-1e6～1e6kN范围内，请重新输入！", "柱轴力输入"},
      {"Colum_Mx", "柱的弯矩限制在-1e6～1e6kN*m范围内，请重新输入！", "柱弯矩输入"},
      {"Colum_My", "柱的弯矩限制在-1e6～1e6kN*m范围内，请重新输入！", "柱弯矩输入"},
      {"Colum_Vx", "柱的剪力限制在0～1e6kN范围内，请重新输入！", "柱剪力输入"},
      {"Colum_Vy", "柱的剪力限制在0～1e6kN范围内，请重新输入！", "柱剪力输入"},
      {"Colum_Asx", "X向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "X向受压钢筋面积输入"},
      {"Colum_Asy", "Y向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！", "Y向受压钢筋面积输入"},
      {"Colum_c", "保护层厚度限制在25～80mm之间，请重新输入！", "保护层厚度输入"},
  };
  // Rules are compared with rows by position, so the table order is part of what is tested, and
  // the size check keeps the loop from indexing past either sequence.
  ASSERT_EQ(column_box_rules().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const design::BoxRule& rule = column_box_rules()[i];
    EXPECT_EQ(rule.name, rows[i].box);
    EXPECT_EQ(rule.message, rows[i].message);
    EXPECT_EQ(rule.title, rows[i].title);
    // Every box reports with the error style, not the plain message style.
    EXPECT_EQ(rule.style, design::kErrorMessage) << rows[i].box;
  }
}

TEST(ColumnBoxRules, OnlyTheAxialForceKeepsARefusedTextOnEnter) {
  for (const design::BoxRule& rule : column_box_rules()) {
    const design::BoxBehaviour& b = rule.behaviour;
    // Only Colum_N leaves put_back_on_enter false, so an axial-force text that the check refuses
    // stays in the box after Enter.
    EXPECT_EQ(b.put_back_on_enter, rule.name != "Colum_N") << rule.name;
    EXPECT_TRUE(b.check_on_enter && b.put_back_on_leave && b.update_on_leave && b.focus_back) << rule.name;
  }
  // A name missing from the table makes column_rule throw std::logic_error.
  EXPECT_THROW(column_rule("Colum_S"), std::logic_error);
}

}  // namespace
}  // namespace kov::column
