// The load editor of the load palette and the span load list, without a
// window: the boxes of each code, the validators, the list lines, the
// near-duplicate test, the selection after Add, Change and Delete, the
// capacities, and the ways out of the palette and the span list.
#include <gtest/gtest.h>

#include "continuous_beam/beam_dialog_texts.h"
#include "continuous_beam/load_editor.h"

namespace kov::continuous_beam {
namespace {

using B = LoadBox;

struct Boxes {
  const char* a;
  bool a_on;
  const char* b;
  bool b_on;
  const char* p1;
  const char* p2;
  bool p2_on;
  const char* p1_label;
  const char* p2_label;
};

void expect_boxes(const LoadEditor& e, const Boxes& x) {
  EXPECT_EQ(e.text(B::a), x.a);
  EXPECT_EQ(e.enabled(B::a), x.a_on);
  EXPECT_EQ(e.text(B::b), x.b);
  EXPECT_EQ(e.enabled(B::b), x.b_on);
  EXPECT_EQ(e.text(B::P1), x.p1);
  EXPECT_TRUE(e.enabled(B::P1));
  EXPECT_EQ(e.text(B::P2), x.p2);
  EXPECT_EQ(e.enabled(B::P2), x.p2_on);
  EXPECT_EQ(e.label(B::P1), x.p1_label);
  EXPECT_EQ(e.label(B::P2), x.p2_label);
  EXPECT_EQ(e.label(B::a), "a/l=");
  EXPECT_EQ(e.label(B::b), "b/l=");
  EXPECT_TRUE(e.label_enabled(B::P1));  // the P1 label never follows its box
  EXPECT_EQ(e.label_enabled(B::b), x.b_on);
  EXPECT_EQ(e.label_enabled(B::P2), x.p2_on);
}

struct Palette : ::testing::Test {
  Beam_Load cur;
  LoadEditor e{LoadEditorKind::Palette, cur};
  void type(B box, const char* text) { e.set_text(box, text); }
};

TEST_F(Palette, OpensInTheDesignStateOfCodeOne) {
  EXPECT_EQ(e.code(), 1);
  EXPECT_EQ(e.code_label(), "荷载代码：1");
  expect_boxes(e, {"0.5", true, "0.2", false, "100", "0", true, "P=", "M="});
  EXPECT_TRUE(e.local());
  EXPECT_TRUE(e.global_enabled());
  EXPECT_TRUE(e.add_enabled());
  EXPECT_FALSE(e.change_enabled());
  EXPECT_FALSE(e.delete_enabled());
  EXPECT_TRUE(e.lines().empty());
  EXPECT_EQ(e.selected(), 0);
}

// The boxes after each code change, in the order a user steps the scroll bar.
TEST_F(Palette, EachCodeSetsItsLabelsBoxesAndDefaults) {
  const std::pair<int, Boxes> steps[] = {
      {2, {"0", false, "0", false, "50", "0", false, "q=", "M="}},
      // Back to 1: a, P1 and P2 get their defaults again, b keeps "0".
      {1, {"0.5", true, "0", false, "100", "0", true, "P=", "M="}},
      {3, {"0.2", true, "0", false, "50", "0", false, "q=", "M="}},
      {4, {"0", false, "0", false, "50", "0", false, "q=", "M="}},
      {5, {"0.2", true, "0", false, "50", "0", false, "q=", "M="}},
      {6, {"0.2", true, "0.5", true, "50", "100", true, "q1=", "q2="}},
      {7, {"0.2", true, "0.5", true, "50", "100", true, "q1=", "q2="}},
  };
  for (const auto& [code, boxes] : steps) {
    SCOPED_TRACE(code);
    type(B::P1, "777");  // typed text is replaced by the default
    e.choose_code(code);
    EXPECT_EQ(cur.Code, code);  // the current load takes the code at once
    EXPECT_EQ(e.code_label(), "荷载代码：" + std::to_string(code));
    expect_boxes(e, boxes);
  }
}

TEST_F(Palette, CodeSevenForcesLocalCoordinatesAndCodeSixKeepsThem) {
  e.set_local(false);
  EXPECT_FALSE(e.local());
  e.choose_code(7);
  EXPECT_TRUE(e.local());
  EXPECT_FALSE(e.global_enabled());
  e.set_local(false);  // the global option is disabled
  EXPECT_TRUE(e.local());
  e.choose_code(6);
  EXPECT_TRUE(e.global_enabled());
  EXPECT_TRUE(e.local());
}

TEST_F(Palette, ValidatorsByCodeAndTrigger) {
  struct Case {
    int code;
    B box;
    const char* text;
    BoxTrigger trigger;
    const char* message;  // "" accepted
  };
  const Case cases[] = {
      {3, B::a, "0.6", BoxTrigger::Enter, "a/L限制在0~0.5范围内"},
      {5, B::a, "0.6", BoxTrigger::Leave, "a/L限制在0~0.5范围内"},
      {3, B::a, "0.5", BoxTrigger::Enter, ""},
      {1, B::a, "0.6", BoxTrigger::Enter, ""},
      {1, B::a, "1.2", BoxTrigger::Enter, "a/L限制在0~1.0范围内"},
      {6, B::a, "1.2", BoxTrigger::Leave, "a/L限制在0~1.0范围内"},
      // Codes 3 and 5 check the half-span rule first, for any refused text.
      {3, B::a, "1.2", BoxTrigger::Enter, "a/L限制在0~0.5范围内"},
      {6, B::a, "-0.1", BoxTrigger::Enter, "a/L限制在0~1.0范围内"},
      {6, B::b, "1.5", BoxTrigger::Enter, "b/L限制在0~1.0范围内"},
      {6, B::b, "1.5", BoxTrigger::Leave, "应输入一个0~1之间的正数"},
      {6, B::b, "", BoxTrigger::Enter, "b/L限制在0~1.0范围内"},
      {6, B::b, "1", BoxTrigger::Leave, ""},
      {1, B::P1, "-99999", BoxTrigger::Enter, ""},
      {1, B::P1, "99999.5", BoxTrigger::Enter, "荷载限制在-99999--99999范围内!"},
      {1, B::P2, "12a", BoxTrigger::Leave, "荷载限制在-99999--99999范围内!"},
      {1, B::P2, "", BoxTrigger::Enter, "荷载限制在-99999--99999范围内!"},
      // A disabled box is not checked on leaving.
      {1, B::b, "abc", BoxTrigger::Leave, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " code " + std::to_string(c.code));
    e.choose_code(c.code);
    type(c.box, c.text);
    const auto refused = e.refusal(c.box, c.trigger);
    EXPECT_EQ(refused.value_or(""), c.message);
    EXPECT_EQ(e.text(c.box), c.text);  // a refused text stays as typed
  }
  EXPECT_EQ(load_dialog_message("x"), (design::Message{"x", "连续梁设计", design::kPlainMessage}));
}

TEST_F(Palette, AcceptedValuesReachTheCurrentLoadAndTheSumIsOnlyWarned) {
  e.choose_code(6);
  type(B::a, "0.7");
  EXPECT_EQ(e.accept(B::a, BoxTrigger::Enter).value_or(""), "a+b > L,请检查数据！");
  EXPECT_FLOAT_EQ(cur.a, 0.7f);
  EXPECT_EQ(e.accept(B::b, BoxTrigger::Leave).value_or(""), "a+b>L,请检查数据！");
  EXPECT_FLOAT_EQ(cur.b, 0.5f);
  type(B::P1, "-12.5");
  EXPECT_FALSE(e.accept(B::P1, BoxTrigger::Enter));
  EXPECT_FLOAT_EQ(cur.P1, -12.5f);
  // a + b = 1 exactly is no warning; codes other than 6 and 7 never warn.
  type(B::a, "0.5");
  EXPECT_FALSE(e.accept(B::a, BoxTrigger::Enter));
  e.choose_code(1);
  type(B::a, "0.9");
  EXPECT_FALSE(e.accept(B::a, BoxTrigger::Enter));

  // A disabled box (left when the code disables it) stores nothing.
  e.choose_code(2);
  cur.a = 0.25f;
  EXPECT_FALSE(e.accept(B::a, BoxTrigger::Leave));
  EXPECT_FLOAT_EQ(cur.a, 0.25f);

  // OK hands over a = 0.7, b = 0.5 after the warning.
  e.choose_code(6);
  type(B::a, "0.7");
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(cur, (Beam_Load{6, 0.7f, 0.5f, 50.0f, 100.0f, 1}));
}

TEST(LoadListLine, FieldsByteForByte) {
  // 3 digits, code, a and b with two decimals, P1 and P2 with one decimal
  // right-aligned in 8, the flag; two blanks between fields.
  EXPECT_EQ(load_list_line(1, {2, 0, 0, 50, 0, 1}), "001  2  0.00  0.00      50.0       0.0  1");
  EXPECT_EQ(load_list_line(12, {6, 0.2f, 0.5f, -12.25f, 100.04f, 0}),
            "012  6  0.20  0.50     -12.3     100.0  0");
  // 8 characters or more: no blanks in front.
  EXPECT_EQ(load_list_line(200, {1, 0.5f, 0, -99999, 0.05f, 1}), "200  1  0.50  0.00  -99999.0       0.1  1");
  EXPECT_EQ(load_list_line(3, {1, 1, 0, 123456.7f, 0, 0}), "003  1  1.00  0.00  123456.7       0.0  0");
}

TEST_F(Palette, DisabledBoxesCountAsZeroInTheListAndTheBoxesComeBackInShortForm) {
  e.choose_code(2);
  type(B::a, "0.3");  // shown, but the box is disabled
  type(B::P1, "50");
  ASSERT_FALSE(e.add());
  ASSERT_EQ(e.lines().size(), 1u);
  EXPECT_EQ(e.lines()[0], "001  2  0.00  0.00      50.0       0.0  1");
  // Adding selects the new line and loads it back into the boxes.
  EXPECT_EQ(e.selected(), 1);
  expect_boxes(e, {" 0", false, " 0", false, " 50", " 0", false, "q=", "M="});
}

// Near-duplicates are tested in single precision.  0.09f = 0.0900000036,
// 0.1f = 0.1000000015: their single difference 0.0099999979 is under 0.01f
// (0.0099999998), though the decimal (and double) difference 0.01 is not.
// 0.14f = 0.1400000006, 0.15f = 0.1500000060: difference 0.0100000054, not
// under 0.01f, though in double (0.0099999999999999811) it would be.
TEST_F(Palette, NearDuplicatesInSinglePrecision) {
  struct Case {
    const char* a1;
    const char* a2;
    const char* p1;
    const char* p2;
    bool local2;
    bool duplicate;
  };
  const Case cases[] = {
      {"0.2", "0.205", "100", "100", true, true},
      {"0.09", "0.1", "100", "100", true, true},
      {"0.14", "0.15", "100", "100", true, false},
      {"0.2", "0.2", "100", "100.5", true, false},  // |dP| = 0.5 is not under 0.5
      {"0.2", "0.2", "100", "100.49", true, true},
      {"0.2", "0.2", "100", "100", false, false},  // only the flag differs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a1) + " / " + c.a2 + " " + c.p2);
    Beam_Load cur2;
    LoadEditor p(LoadEditorKind::Palette, cur2);
    p.set_text(B::a, c.a1);
    p.set_text(B::P1, c.p1);
    p.add();
    p.set_text(B::a, c.a2);
    p.set_text(B::P1, c.p2);
    p.set_local(c.local2);
    p.add();
    EXPECT_EQ(p.loads().size(), c.duplicate ? 1u : 2u);
  }
}

TEST_F(Palette, SelectionAfterAddChangeAndDelete) {
  for (const char* p1 : {"10", "20", "30"}) {
    type(B::P1, p1);
    e.add();
    EXPECT_EQ(e.selected(), static_cast<int>(e.loads().size()));
  }
  EXPECT_TRUE(e.change_enabled());
  EXPECT_TRUE(e.delete_enabled());
  // Selecting line 1 loads it; Change overwrites it and keeps it selected.
  e.select_line(1);
  EXPECT_EQ(e.text(B::P1), " 10");
  type(B::P1, "15");
  e.set_local(false);
  ASSERT_FALSE(e.change());
  EXPECT_EQ(e.selected(), 1);
  EXPECT_EQ(e.loads()[0], (Beam_Load{1, 0.5f, 0, 15, 0, 0}));
  // Deleting the last line selects the new last line.
  e.select_line(3);
  e.remove();
  EXPECT_EQ(e.selected(), 2);
  EXPECT_EQ(e.loads().size(), 2u);
  // Deleting line 1 selects the line that moved up into its place.
  e.select_line(1);
  e.remove();
  EXPECT_EQ(e.selected(), 1);
  EXPECT_FLOAT_EQ(e.loads()[0].P1, 20);
  e.remove();
  EXPECT_TRUE(e.loads().empty());
  EXPECT_EQ(e.selected(), 0);
  EXPECT_FALSE(e.change_enabled());
  EXPECT_FALSE(e.delete_enabled());
}

TEST_F(Palette, SelectingALineOfAnotherCodeChoosesItsCodeAndFlag) {
  e.choose_code(6);
  e.set_local(false);
  e.add();  // 6, 0.2, 0.5, 50, 100, global
  e.choose_code(2);
  EXPECT_TRUE(e.global_enabled());
  e.select_line(1);
  EXPECT_EQ(e.code(), 6);
  EXPECT_EQ(cur.Code, 6);
  EXPECT_FALSE(e.local());
  expect_boxes(e, {" .2", true, " .5", true, " 50", " 100", true, "q1=", "q2="});
}

TEST_F(Palette, TheTwoHundredthAdditionDisablesAddForGood) {
  for (int i = 1; i <= kPaletteCapacity; ++i) {
    type(B::P1, std::to_string(i).c_str());
    e.add();
    EXPECT_EQ(e.add_enabled(), i < kPaletteCapacity) << i;
  }
  EXPECT_EQ(e.loads().size(), 200u);
  // Deleting a line afterwards leaves Add disabled.
  e.remove();
  EXPECT_FALSE(e.add_enabled());
  EXPECT_EQ(e.loads().size(), 199u);
  // Whatever calls Add, the palette never goes beyond 200 loads.
  type(B::P1, "999");
  e.add();
  type(B::P1, "998");
  e.add();
  EXPECT_EQ(e.loads().size(), 200u);
  // OK with a full palette and a new load: handed over, no 201st line.
  type(B::P1, "5000");
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(e.loads().size(), 200u);
  EXPECT_FLOAT_EQ(cur.P1, 5000);
}

TEST_F(Palette, OkDoubleClickAndGiveUp) {
  SharedValues shared;
  shared.Mouse_Mode = "Load_Live";
  shared.Mouse_Step = 1;
  // OK twice with the same load: one line; the mode stays armed.
  type(B::a, "0.25");
  type(B::P2, "-3");
  e.set_local(false);
  ASSERT_FALSE(e.ok());
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(e.loads().size(), 1u);
  EXPECT_EQ(cur, (Beam_Load{1, 0.25f, 0, 100, -3, 0}));
  // A near-duplicate: the list stays and the current load takes the boxes'
  // values, not the line's.
  type(B::P1, "100.2");
  ASSERT_FALSE(e.ok());
  EXPECT_EQ(e.loads().size(), 1u);
  EXPECT_FLOAT_EQ(cur.P1, 100.2f);
  // A refused box keeps the dialog open and changes nothing.
  type(B::a, "2");
  const auto refused = e.ok();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->box, B::a);
  EXPECT_EQ(refused->message, "a/L限制在0~1.0范围内");
  EXPECT_FLOAT_EQ(cur.a, 0.25f);
  EXPECT_EQ(e.loads().size(), 1u);
  // Double-click: the line's stored record, flag included, whatever the boxes show.
  e.choose_code(7);
  cur = {};
  e.take_line(1);
  EXPECT_EQ(cur, (Beam_Load{1, 0.25f, 0, 100, -3, 0}));
  EXPECT_EQ(e.loads().size(), 1u);
  // Give-up: the mode is disarmed, the current load stays.
  LoadEditor::give_up(shared);
  EXPECT_EQ(shared.Mouse_Mode, "");
  EXPECT_EQ(shared.Mouse_Step, 0);
  EXPECT_EQ(cur, (Beam_Load{1, 0.25f, 0, 100, -3, 0}));
}

TEST_F(Palette, AddAndChangeRefuseAnOutOfRangeBoxFirst) {
  type(B::P1, "200000");
  const auto refused = e.add();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->box, B::P1);
  EXPECT_TRUE(e.loads().empty());
  type(B::P1, "5");
  e.add();
  type(B::P2, "x");
  ASSERT_TRUE(e.change());
  EXPECT_FLOAT_EQ(e.loads()[0].P2, 0);
}

struct SpanList : ::testing::Test {
  ContinuousBeamModel m;
  LoadEditor e{LoadEditorKind::SpanList, m.Cur_Load};
  void give_span_loads(LoadFamily f, int span, int n) {
    SpanLoads& s = m.loads(f, span);
    for (int i = 0; i < n; ++i) s.load[static_cast<std::size_t>(i)] = {2, 0, 0, 10.0f * static_cast<float>(i + 1), 0, 1};
    s.n = static_cast<std::int16_t>(n);
  }
};

TEST_F(SpanList, OpensOnTheSpansLoadsOfTheModesFamily) {
  give_span_loads(LoadFamily::Dead, 2, 3);
  e.open_span(m, "Edit_Load_Dead", 2);
  ASSERT_EQ(e.lines().size(), 3u);
  EXPECT_EQ(e.lines()[2], "003  2  0.00  0.00      30.0       0.0  1");
  EXPECT_EQ(e.selected(), 1);
  EXPECT_EQ(e.code(), 2);
  EXPECT_EQ(e.text(B::P1), " 10");
  EXPECT_TRUE(e.change_enabled());

  LoadEditor other(LoadEditorKind::SpanList, m.Cur_Load);
  other.open_span(m, "Edit_Load_Live", 2);
  EXPECT_TRUE(other.lines().empty());
  EXPECT_FALSE(other.change_enabled());
  EXPECT_EQ(other.text(B::a), "0.5");
  other.write_back(m, "Edit_Load_Live", 2);
  EXPECT_EQ(m.loads(LoadFamily::Live, 2).n, 0);
  // Another mode reads and writes nothing.
  LoadEditor none(LoadEditorKind::SpanList, m.Cur_Load);
  none.open_span(m, "Load_Dead", 2);
  EXPECT_TRUE(none.lines().empty());
  none.write_back(m, "Load_Dead", 2);
  EXPECT_EQ(m.loads(LoadFamily::Dead, 2).n, 3);
}

TEST_F(SpanList, ReturnWritesTheListBackInOrder) {
  give_span_loads(LoadFamily::Ren, 1, 3);
  e.open_span(m, "Edit_Load_Ren", 1);
  e.select_line(2);
  e.set_text(B::P1, "-7");
  ASSERT_FALSE(e.change());
  e.write_back(m, "Edit_Load_Ren", 1);
  const SpanLoads& s = m.loads(LoadFamily::Ren, 1);
  ASSERT_EQ(s.n, 3);
  EXPECT_FLOAT_EQ(s.load[0].P1, 10);
  EXPECT_FLOAT_EQ(s.load[1].P1, -7);
  EXPECT_FLOAT_EQ(s.load[2].P1, 30);
  // Deleting every line and returning removes the family's loads.
  while (!e.loads().empty()) e.remove();
  e.write_back(m, "Edit_Load_Ren", 1);
  EXPECT_EQ(m.loads(LoadFamily::Ren, 1).n, 0);
}

TEST_F(SpanList, TheTwentiethAdditionDisablesAddAndAFullSpanOpensWithoutAdd) {
  give_span_loads(LoadFamily::Live, 1, 18);
  e.open_span(m, "Edit_Load_Live", 1);
  e.choose_code(1);
  for (const char* p1 : {"1", "2"}) {
    e.set_text(B::P1, p1);
    e.add();
  }
  EXPECT_EQ(e.loads().size(), 20u);
  EXPECT_FALSE(e.add_enabled());
  e.remove();
  EXPECT_FALSE(e.add_enabled());
  e.set_text(B::P1, "3");
  e.add();
  e.add();
  EXPECT_LE(e.loads().size(), 20u);

  give_span_loads(LoadFamily::Dead, 4, 20);
  LoadEditor full(LoadEditorKind::SpanList, m.Cur_Load);
  full.open_span(m, "Edit_Load_Dead", 4);
  EXPECT_FALSE(full.add_enabled());
}

TEST_F(SpanList, SumWarningHasOneTextAndTheCaptionNamesSpanAndFamily) {
  e.choose_code(7);
  e.set_text(B::a, "0.8");
  EXPECT_EQ(e.accept(B::a, BoxTrigger::Enter).value_or(""), "a+b > L,请检查数据！");
  EXPECT_EQ(e.accept(B::a, BoxTrigger::Leave).value_or(""), "a+b > L,请检查数据！");
  EXPECT_EQ(span_list_caption("Edit_Load_Live", 3), "查询第 3 梁活载");
  EXPECT_EQ(span_list_caption("Edit_Load_Dead", 12), "查询第 12 梁恒载");
  EXPECT_EQ(span_list_caption("Edit_Load_Ren", 1), "查询第 1 梁人防荷载");
}

TEST(LoadHelp, LeadingLineBreakThenSixteenLines) {
  const std::string help = load_help_text();
  ASSERT_EQ(help.substr(0, 2), "\r\n");
  std::vector<std::string> lines;
  std::size_t start = 2;
  for (;;) {
    const auto end = help.find("\r\n", start);
    lines.push_back(help.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "  荷载可在局部(或者整体)坐标系下输入，局部坐标系的规定如下： ");
  EXPECT_EQ(lines[13], "  单位为 kN（集中力），kN/m（分布线荷载） 及 kN*m（集中弯矩），");
  EXPECT_EQ(lines[15], "  并将梁的自重改为负值，因为程序自动计算梁的自重。");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].substr(0, 2), "  ") << i;
    EXPECT_EQ(lines[i][2] == ' ', false) << i;
    if (i > 0) {
      EXPECT_NE(lines[i].back(), ' ') << i;
    }
  }
}

}  // namespace
}  // namespace kov::continuous_beam
