/*
 * Checks how ResultCycle ties a shared result state to the viewer, the save button and leaving the
 * window by Return or by the close box. The cycle is given the state by reference, a producer of
 * the report text, a save routine and a leaving callback. It reads that state and resets it to 0
 * when the window is left. With state 1 the cycle asks the settings' question and follows the
 * answer. With states 0 and 2 it leaves without asking.
 */
#include <gtest/gtest.h>

#include "support/ui_test_context.h"
#include "ui/result_cycle.h"

namespace kov {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;

// Return and the close box each have their own question text and title.
ui::ResultCycleSettings beam_settings() {
  ui::ResultCycleSettings s;
  s.viewer.caption = QStringLiteral("梁的计算结果");
  s.return_prompt = {QStringLiteral(" 计算结果未存盘，是否存盘？"), QStringLiteral("梁截面计算")};
  s.close_prompt = {QStringLiteral("计算结果未存盘！是否存储？"), QStringLiteral("梁截面设计")};
  return s;
}

// The save routine stands in for the result file: it completes or not as
// the test says, and counts its runs.
struct Cycle : ::testing::Test {
  UiTestContext t;
  // Shared with the cycle by reference, so tests set it directly between calls.
  std::int16_t state = 0;
  int saves = 0;
  bool save_completes = true;
  int left = 0;
  ui::ResultCycleSettings settings = beam_settings();
  std::unique_ptr<ui::ResultCycle> cycle;

  // Called again after settings change, so that a new cycle is built with them.
  void make() {
    cycle = std::make_unique<ui::ResultCycle>(
        t.app, settings, state, [] { return QStringLiteral("report"); },
        [this] {
          ++saves;
          // Moves 1 to 2 only when the test lets the save complete; otherwise the save is as if
          // its dialog were cancelled.
          if (state == 1 && save_completes) state = 2;
        },
        [this] { ++left; });
  }
  void SetUp() override { make(); }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
};

TEST_F(Cycle, DisplayShowsTheReportWhateverTheStateUnlessTheDesignerChecksIt) {
  // With no display_needs_result, the report is shown in a modal viewer even at state 0.
  cycle->Show_Result();
  ASSERT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).size(), 1u);
  EXPECT_EQ(t.app.viewer().form().text(), QStringLiteral("report"));

  // With this set, state 0 brings the message instead of the viewer, so the modal count stays at
  // 1.
  settings.display_needs_result = ui::PromptText{QStringLiteral("请先计算再显示"), QStringLiteral("柱截面设计")};
  make();
  t.prompts.answer_message(ui::Answer::Ok);
  cycle->Show_Result();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("请先计算再显示"));
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).size(), 1u);  // not shown again
}

TEST_F(Cycle, SaveRunsTheRoutineExceptWhenSaved) {
  // At state 0 the routine still runs; only state 2 skips it, which is why saves ends at 2 and not
  // 3.
  cycle->save_clicked();
  state = 1;
  cycle->save_clicked();
  EXPECT_EQ(state, 2);
  cycle->save_clicked();
  EXPECT_EQ(saves, 2);
}

TEST_F(Cycle, NothingToSaveLeavesWithoutAQuestion) {
  // left ends at 2, one per pass, although each pass runs both confirms.
  for (std::int16_t s : {0, 2}) {
    state = s;
    EXPECT_TRUE(cycle->confirm_return());
    EXPECT_TRUE(cycle->confirm_close());
    EXPECT_EQ(state, 0);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(left, 2);
}

struct LeaveCase {
  const char* name;
  bool by_return;
  ui::Answer answer;
  bool save_completes;
  bool window_closes;
  std::int16_t state_after;
  int saves;
};

TEST_F(Cycle, UnsavedResultAsksAndFollowsTheAnswer) {
  const LeaveCase cases[] = {
      {"Return, Yes, saved", true, ui::Answer::Yes, true, true, 0, 1},
      {"Return, Yes, dialog cancelled", true, ui::Answer::Yes, false, false, 1, 1},
      {"Return, No", true, ui::Answer::No, true, true, 0, 0},
      {"Return, Cancel", true, ui::Answer::Cancel, true, false, 1, 0},
      {"close box, Yes, saved", false, ui::Answer::Yes, true, true, 0, 1},
      {"close box, Yes, dialog cancelled", false, ui::Answer::Yes, false, false, 1, 1},
      {"close box, No", false, ui::Answer::No, true, true, 0, 0},
      {"close box, Cancel", false, ui::Answer::Cancel, true, false, 1, 0},
  };
  for (const auto& c : cases) {
    t.prompts.clear_records();
    state = 1;
    saves = 0;
    left = 0;
    save_completes = c.save_completes;
    t.prompts.answer_message(c.answer);
    // The window closes when Return confirms and the closing that follows
    // goes ahead, or when the close box's closing goes ahead.
    const bool closes = c.by_return ? (cycle->confirm_return() && cycle->confirm_close())
                                    : cycle->confirm_close();
    EXPECT_EQ(closes, c.window_closes) << c.name;
    EXPECT_EQ(state, c.state_after) << c.name;
    EXPECT_EQ(saves, c.saves) << c.name;
    EXPECT_EQ(left, c.window_closes ? 1 : 0) << c.name;
    // Exactly one question, the one of the way the user left.
    const auto asked = messages();
    ASSERT_EQ(asked.size(), 1u) << c.name;
    const auto& q = asked[0];
    EXPECT_EQ(q.style, 35) << c.name;  // question icon, Yes/No/Cancel
    if (c.by_return) {
      EXPECT_EQ(q.text, QStringLiteral(" 计算结果未存盘，是否存盘？")) << c.name;
      EXPECT_EQ(q.title, QStringLiteral("梁截面计算")) << c.name;
    } else {
      EXPECT_EQ(q.text, QStringLiteral("计算结果未存盘！是否存储？")) << c.name;
      EXPECT_EQ(q.title, QStringLiteral("梁截面设计")) << c.name;
    }
  }
}

TEST_F(Cycle, LeavingUnloadsTheViewer) {
  // Loading the viewer first shows that confirm_close unloads it.
  cycle->Show_Result();
  ASSERT_TRUE(t.app.viewer().loaded());
  EXPECT_TRUE(cycle->confirm_close());
  EXPECT_FALSE(t.app.viewer().loaded());
}

}  // namespace
}  // namespace kov
