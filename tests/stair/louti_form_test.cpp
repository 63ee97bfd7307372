// The slab stair window: its defaults, the landing rule and the support
// handlers, the validation table, Calculate gathering every control, the
// result file byte for byte, and the window opened from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/structure_form.h"
#include "platform/gbk_text_file.h"
#include "stair/louti_form.h"
#include "stair/slab_stair_calculation.h"
#include "support/ui_test_context.h"
#include "ui/range_check.h"

namespace kov::stair {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

// Title expected on both refusals that Display and Save give before any calculation.
const QString kTitle = QStringLiteral("板式楼梯设计");

// The header of a save on Saturday 12 December 2026, by character column.
std::string louti_header() {
  // Ten-blank left margin of every framed line, so each opening '*' stands at column 11.
  const std::string b10(10, ' ');
  auto blanks = [](int n) { return std::string(static_cast<std::size_t>(n), ' '); };
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 19-character title at 30..48, blanks
  // 49..63, '*' at 64.
  h += b10 + "*" + blanks(18) + "-------楼梯计算结果------" + blanks(15) + "*\r\n";
  // This line closes with "* " and a trailing blank, unlike the designer line; the file is
  // compared byte for byte, so both endings matter.
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  // '*' at 11, one blank at 12 and seven more at 13..19 put the date at column 20; it is built
  // from the date fixed in SetUp, as weekday, month, day and year joined by commas.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // The units line ends with a ")" that has no opening partner; it is expected exactly as written.
  h += "\r\n          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)\r\n\r\n";
  return h;
}

// setCurrentIndex alone does not emit activated, so this helper emits it to run the handlers tied
// to a user's choice; tests that only call setCurrentIndex leave those handlers unrun.
void choose(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  Q_EMIT list->activated(position);
}

// Each test gets a fresh context and window, so queued answers and records never carry over.
struct LoutiWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<louti_form> form;

  void SetUp() override {
    // The fixed date makes the saved header match louti_header.
    t.app.set_today([] { return QDate(2026, 12, 12); });
    form = std::make_unique<louti_form>(t.app);
    form->show();
    form->activateWindow();
    // The leave checks run on focus changes, which need an active window; the ASSERT stops the
    // test here if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Every answer a test queues must be consumed; one left over means an expected message or dialog
  // never appeared.
  void TearDown() override { EXPECT_EQ(t.prompts.pending(), 0u); }

  QLineEdit* box(const char* name) const { return form->box(name); }
  // Types a text into a box and leaves it for another control.
  void type_and_leave(const char* name, const QString& text, const char* next = "TB2") {
    box(name)->setFocus(Qt::MouseFocusReason);
    box(name)->setText(text);
    box(next)->setFocus(Qt::TabFocusReason);
  }
  // Only message boxes are returned; file dialogs and modal windows are recorded under other
  // kinds.
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
};

TEST_F(LoutiWindow, OpensWithTheDefaults) {
  EXPECT_EQ(form->objectName(), QStringLiteral("louti_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("钢筋混凝土板式楼梯设计"));
  const std::pair<const char*, const char*> texts[] = {
      {"TB_L1", "1200"}, {"tb_L2", "3000"}, {"tb_L3", "1200"}, {"tb_h1", "100"}, {"tb_h2", "120"},
      {"tb_h3", "100"},  {"Tb_H", "1800"},  {"tb_hh", "180"},  {"TB_b", "1200"}, {"TB_q1", "2.5"},
      {"tb_q2", "1.2"},  {"Tb_q3", "0"},    {"TB_c", "15"},    {"TB1", "TB1"},   {"TB2", "TB2"},
      {"TB3", "TB3"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(box(name)->text(), QString::fromUtf8(text)) << name;
  for (const char* s : {"Brace1", "brace2", "brace3", "brace4"}) {
    EXPECT_EQ(form->list(s)->currentText(), QStringLiteral("竖向链杆")) << s;
    EXPECT_EQ(form->list(s)->count(), 4);
  }
  EXPECT_EQ(form->list("brace4")->itemText(3), QStringLiteral("无梯梁"));
  EXPECT_EQ(form->list("M_r")->currentText(), QStringLiteral("0.7"));
  EXPECT_EQ(form->list("TB_fy")->currentText(), QStringLiteral("210"));
  EXPECT_EQ(form->list("TB_fc")->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(form->box("TB_b")->toolTip(), QStringLiteral("楼梯宽度"));
  EXPECT_EQ(form->label("Label8")->text(), QStringLiteral("h2="));
  EXPECT_EQ(form->label("Label2")->text(), QStringLiteral("休息平台1:"));
  EXPECT_EQ(form->label("Label17")->text(), QStringLiteral("支承D"));
  // Result_State 0 means no results yet; Landing_Flag 1 means leaving a thickness box runs its
  // check.
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_EQ(form->Landing_Flag(), 1);
  EXPECT_TRUE(form->Result_Text().empty());
  EXPECT_EQ(form->shell().command_cal()->text(), QStringLiteral("计算[&C]"));
  // The defaults calculate the worked default stair.
  EXPECT_EQ(form->gather_input().TB_L1, SlabStairInput{}.TB_L1);
}

TEST_F(LoutiWindow, ShortBottomLandingIsDroppedAndComesBack) {
  choose(form->list("brace2"), 3);  // B "无梯梁": TB1 emptied
  EXPECT_FALSE(box("TB1")->isEnabled());
  // 150 is below the 200 threshold, so the landing is dropped without a message and its length
  // becomes "0".
  type_and_leave("TB_L1", QStringLiteral("150"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(box("TB_L1")->text(), QStringLiteral("0"));
  EXPECT_FALSE(box("tb_h1")->isEnabled());
  EXPECT_FALSE(form->label("Label8")->isEnabled());
  // With the landing gone its outer support is forced to index 3 and locked, and brace2 is reset
  // to index 0.
  EXPECT_EQ(form->list("Brace1")->currentIndex(), 3);
  EXPECT_FALSE(form->list("Brace1")->isEnabled());
  EXPECT_EQ(form->list("brace2")->currentIndex(), 0);  // the flight needs B now
  EXPECT_TRUE(box("TB1")->text().isEmpty());
  EXPECT_FALSE(box("TB1")->isEnabled());
  EXPECT_FALSE(form->label("Label2")->isEnabled());
  EXPECT_FALSE(form->label("Label12")->isEnabled());
  // B "无梯梁" while the landing is absent changes nothing on screen.
  choose(form->list("brace2"), 3);
  EXPECT_TRUE(box("TB1")->text().isEmpty());
  EXPECT_FALSE(box("TB1")->isEnabled());
  // Support B is put back to index 0 before the landing returns.
  choose(form->list("brace2"), 0);

  // Restoring the landing unlocks Brace1 at index 0 and gives TB1 its default code again.
  type_and_leave("TB_L1", QStringLiteral("1200"));
  EXPECT_TRUE(box("tb_h1")->isEnabled());
  EXPECT_TRUE(form->label("Label8")->isEnabled());
  EXPECT_TRUE(form->list("Brace1")->isEnabled());
  EXPECT_EQ(form->list("Brace1")->currentIndex(), 0);
  EXPECT_EQ(box("TB1")->text(), QStringLiteral("TB1"));
  EXPECT_TRUE(box("TB1")->isEnabled());
  EXPECT_TRUE(form->label("Label12")->isEnabled());
  // Exactly 200 stays as typed.
  type_and_leave("TB_L1", QStringLiteral("200"));
  EXPECT_EQ(box("TB_L1")->text(), QStringLiteral("200"));
  EXPECT_TRUE(box("tb_h1")->isEnabled());
}

TEST_F(LoutiWindow, ShortTopLandingIsDroppedAndComesBackAsTBx) {
  choose(form->list("brace3"), 3);
  QTest::keyClick(box("tb_L3"), Qt::Key_Return);  // the rule runs on Enter too
  // The text is set before the box takes the focus, so the change is only checked on the Enter
  // that follows.
  box("tb_L3")->setText(QStringLiteral("99"));
  box("tb_L3")->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box("tb_L3"), Qt::Key_Return);
  EXPECT_EQ(box("tb_L3")->text(), QStringLiteral("0"));
  EXPECT_FALSE(box("tb_h3")->isEnabled());
  EXPECT_FALSE(form->label("Label15")->isEnabled());
  EXPECT_FALSE(form->label("Label17")->isEnabled());
  EXPECT_EQ(form->list("brace4")->currentIndex(), 3);
  EXPECT_FALSE(form->list("brace4")->isEnabled());
  // As with the bottom landing, the inner support brace3 goes back to index 0.
  EXPECT_EQ(form->list("brace3")->currentIndex(), 0);
  EXPECT_FALSE(box("TB3")->isEnabled());
  EXPECT_FALSE(form->label("Label11")->isEnabled());

  type_and_leave("tb_L3", QStringLiteral("1200"));
  EXPECT_TRUE(form->list("brace4")->isEnabled());
  EXPECT_EQ(form->list("brace4")->currentIndex(), 0);
  EXPECT_TRUE(box("tb_h3")->isEnabled());
  // The returning top landing gets the code "TBx", not "TB3".
  EXPECT_EQ(box("TB3")->text(), QStringLiteral("TBx"));
  // Its support list restores "TB3".
  choose(form->list("brace3"), 3);
  EXPECT_TRUE(box("TB3")->text().isEmpty());
  EXPECT_FALSE(form->label("Label11")->isEnabled());
  // Leaving index 3 for another support refills the code box with "TB3".
  choose(form->list("brace3"), 1);
  EXPECT_EQ(box("TB3")->text(), QStringLiteral("TB3"));
  EXPECT_TRUE(box("TB3")->isEnabled());
}

TEST_F(LoutiWindow, EveryBoxRefusesWithItsOwnMessageAndKeepsTheText) {
  struct Row {
    const char* box;
    const char* text;  // refused
    const char* message;
    const char* title;
  };
  // Each row's box takes a text its rule accepts before the next row.
  const char* accepted[] = {"1200", "3000", "1200", "100", "120", "100", "1800", "180", "1200", "2.5", "1.2", "0", "15"};
  std::size_t i = 0;
  // Texts fall just outside each range, or are non-numeric, empty or end in letters; the messages,
  // with their differing punctuation, and the titles are compared exactly.
  const Row rows[] = {
      {"TB_L1", "10000.5", "平台1长度限制在0～10000mm范围内，请重新输入！", "板式楼梯设计"},
      {"tb_L2", "499", "梯段水平长度限制在500～10000mm范围内，请重新输入！", "板式楼梯设计"},
      {"tb_L3", "-1", "平台2长度限制在0～10000mm范围内，请重新输入！", "板式楼梯设计"},
      {"tb_h1", "79", "平台1板厚限制在80～500mm范围内，请重新输入！", "板式楼梯设计"},
      {"tb_h2", "501", "梯段板厚限制在80～500mm范围内正数，请重新输入！", "板式楼梯设计"},
      {"tb_h3", "abc", "平台2板厚限制在80～500mm范围内,请重新输入！", "板式楼梯设计"},
      {"Tb_H", "10001", "楼梯爬升高度限制在0～10000mm范围内，请重新输入！", "板式楼梯设计"},
      {"tb_hh", "", "楼梯每级高度限制在0～500mm范围内，请重新输入！", "板式楼梯设计"},
      {"TB_b", "199", "楼梯宽度限制在200～8000mm范围内，请重新输入！", "板式楼梯设计"},
      {"TB_q1", "12abc", "楼梯活荷载标准值限制在0～10kN/m^2范围内，请重新输入！", "活载输入"},
      {"tb_q2", "10.1", "装饰荷载标准值限制在0.0～10kN/m^2，请重新输入！", "装修荷载输入"},
      {"Tb_q3", "501", "人防荷载标准值限制在0～500kN/m^2，请重新输入！", "人防荷载输入"},
      {"TB_c", "101", "保护层厚度限制在15～100mm范围内，请重新输入！", "保护层厚度输入"},
  };
  for (const Row& r : rows) {
    // Clearing the records makes messages()[0] this row's message.
    t.prompts.clear_records();
    // One OK is queued for the single message this row expects.
    t.prompts.answer_message(Answer::Ok);
    box(r.box)->setFocus(Qt::MouseFocusReason);
    box(r.box)->setText(QString::fromUtf8(r.text));
    // Moving the focus to the Save button is the leave that triggers the check.
    form->shell().command_save()->setFocus(Qt::TabFocusReason);  // leave
    ASSERT_EQ(messages().size(), 1u) << r.box;
    EXPECT_EQ(messages()[0].text, QString::fromUtf8(r.message)) << r.box;
    EXPECT_EQ(messages()[0].title, QString::fromUtf8(r.title)) << r.box;
    EXPECT_EQ(messages()[0].style, 16) << r.box;
    // A refused text stays in the box and the focus is held there.
    EXPECT_EQ(box(r.box)->text(), QString::fromUtf8(r.text)) << r.box;  // nothing put back
    EXPECT_TRUE(box(r.box)->hasFocus()) << r.box;
    box(r.box)->setText(QString::fromLatin1(accepted[i++]));
  }
}

TEST_F(LoutiWindow, RefusedLandingLengthSwitchesTheThicknessLeaveChecksOff) {
  // The RangeCheck of tb_h3 is taken by reference so its checks can be run directly below.
  ui::RangeCheck& h3 = *form->fields().find(box("tb_h3"));
  // 20 is below the 80 mm minimum, so any check that runs refuses it.
  box("tb_h3")->setText(QStringLiteral("20"));
  t.prompts.answer_message(Answer::Ok);
  // A refused landing length lowers Landing_Flag to 0 and shows one message.
  type_and_leave("TB_L1", QStringLiteral("abc"));
  EXPECT_EQ(form->Landing_Flag(), 0);
  ASSERT_EQ(messages().size(), 1u);
  // While the flag is down, leaving a thickness box checks nothing.
  EXPECT_TRUE(form->fields().check_on_leave(h3));
  EXPECT_EQ(messages().size(), 1u);
  // Enter still checks it, and never changes the flag.
  t.prompts.answer_message(Answer::Ok);
  EXPECT_FALSE(form->fields().check_on_enter(h3));
  EXPECT_EQ(messages().size(), 2u);
  // 1500 is accepted by Enter, yet the flag stays 0: only an accepted leave raises it.
  box("TB_L1")->setText(QStringLiteral("1500"));
  box("TB_L1")->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(box("TB_L1"), Qt::Key_Return);
  EXPECT_EQ(form->Landing_Flag(), 0);
  // A landing length accepted on leaving puts the checks back.
  box("TB2")->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form->Landing_Flag(), 1);
  t.prompts.answer_message(Answer::Ok);
  // With the flag up, leaving tb_h3 refuses its "20" again and shows a third message.
  EXPECT_FALSE(form->fields().check_on_leave(h3));
  EXPECT_EQ(messages().size(), 3u);
  // A valid thickness is put back so nothing is left refused.
  box("tb_h3")->setText(QStringLiteral("100"));
}

TEST_F(LoutiWindow, CalculateGathersEveryControl) {
  // The focus rests in a box without a rule, so Calculate runs no landing
  // rule on the way (that would give TB1 its default code back).
  box("TB2")->setFocus(Qt::TabFocusReason);
  const std::pair<const char*, const char*> texts[] = {
      {"TB_L1", "1500"}, {"tb_L2", "3300"}, {"tb_L3", "1400"}, {"tb_h1", "110"}, {"tb_h2", "130"},
      {"tb_h3", "90"},   {"Tb_H", "1950"},  {"tb_hh", "150"},  {"TB_b", "1500"}, {"TB_q1", "3.5"},
      {"tb_q2", "1.0"},  {"Tb_q3", "6"},    {"TB_c", "20"},    {"TB1", "P1"},    {"TB2", "AT1"},
      {"TB3", "P2"}};
  // setText runs no leave checks, so no messages arise while the boxes are filled.
  for (const auto& [name, text] : texts) box(name)->setText(QString::fromUtf8(text));
  // Lists are set without activated, so the support handlers do not change other controls.
  form->list("Brace1")->setCurrentIndex(1);
  form->list("brace2")->setCurrentIndex(2);
  form->list("brace3")->setCurrentIndex(0);
  form->list("brace4")->setCurrentIndex(1);
  form->list("M_r")->setCurrentIndex(2);
  form->list("TB_fy")->setCurrentIndex(1);
  form->list("TB_fc")->setCurrentIndex(3);

  SlabStairInput expected;
  expected.TB_L1 = "1500";
  expected.tb_L2 = "3300";
  expected.tb_L3 = "1400";
  expected.tb_h1 = "110";
  expected.tb_h2 = "130";
  expected.tb_h3 = "90";
  expected.Tb_H = "1950";
  expected.tb_hh = "150";
  expected.TB_b = "1500";
  expected.TB_q1 = "3.5";
  expected.tb_q2 = "1.0";
  expected.Tb_q3 = "6";
  expected.TB_c = "20";
  expected.TB1 = "P1";
  expected.TB2 = "AT1";
  expected.TB3 = "P2";
  // From the indices set above, index 0 maps to Roller, 1 to Pinned and 2 to Fixed.
  expected.supports = {StairSupport::Pinned, StairSupport::Fixed, StairSupport::Roller, StairSupport::Pinned};
  expected.M_r_position = 2;
  expected.fy_position = 1;
  expected.fc_position = 3;
  // The expected report comes from the engine fed the same input, so the window must pass exactly
  // these texts and positions.
  const SlabStairResult want = calculate_slab_stair(expected);
  ASSERT_TRUE(want.calculated());

  form->shell().command_cal()->click();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(form->Result_State(), 1);
  EXPECT_EQ(form->Result_Text(), want.report);
  // fc index 3 shows as C30 and fy index 1 as 310; TB2's code AT1 heads the stair line.
  EXPECT_NE(form->Result_Text().find("  楼梯编号:AT1(A型) , fc=C30,fy=310N/mm^2"), std::string::npos);
  EXPECT_EQ(form->list("M_r")->currentText(), QStringLiteral("0.8"));  // five restraints: kept
}

TEST_F(LoutiWindow, TwoRestraintsShowTheFactorUsedAndAMechanismIsRefused) {
  // A cantilever fixed at A: "0.9" appears in the list.
  for (const char* s : {"brace2", "brace3", "brace4"}) form->list(s)->setCurrentIndex(3);
  form->list("Brace1")->setCurrentIndex(2);
  form->shell().command_cal()->click();
  EXPECT_EQ(form->Result_State(), 1);
  // The list began at "0.7"; after calculating it shows the factor the calculation used.
  EXPECT_EQ(form->list("M_r")->currentText(), QStringLiteral("0.9"));
  EXPECT_NE(form->Result_Text().find("(悬挑型) , fc="), std::string::npos);

  // One pinned support: a mechanism; no results, the list unchanged.
  form->list("M_r")->setCurrentIndex(0);
  form->list("Brace1")->setCurrentIndex(1);
  t.prompts.answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("此体系为机构，请从新选择支座约束！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("楼梯设计"));
  EXPECT_EQ(messages()[0].style, 0);
  // The refusal drops the earlier results: the state goes back to 0.
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_EQ(form->list("M_r")->currentText(), QStringLiteral("0.6"));
}

TEST_F(LoutiWindow, CalculateChecksTheBoxesAgainAndFocusesTheRefusedOne) {
  // A text changed without a leave check (set by a program, a paste) is
  // still checked by Calculate.
  box("tb_hh")->setText(QStringLiteral("abc"));
  t.prompts.answer_message(Answer::Ok);
  // Calculate rechecks every box, shows that box's message, keeps the state at 0 and focuses the
  // box.
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("楼梯每级高度限制在0～500mm范围内，请重新输入！"));
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(box("tb_hh")->hasFocus());
  box("tb_hh")->setText(QStringLiteral("180"));
}

TEST_F(LoutiWindow, ResultCycleAndTheResultFileByteForByte) {
  // Display and Save before a calculation.
  t.prompts.answer_message(Answer::Ok);
  form->shell().display()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(messages()[0].title, kTitle);
  EXPECT_EQ(messages()[0].style, 0);
  t.prompts.answer_message(Answer::Ok);
  // Records are not cleared, so this second refusal is messages()[1].
  form->shell().command_save()->click();
  EXPECT_EQ(messages()[1].text, QStringLiteral("请先计算，然后再存盘！"));
  EXPECT_EQ(messages()[1].title, kTitle);

  form->shell().command_cal()->click();
  form->shell().display()->click();
  // The viewer geometry is compared in twips.
  const ui::display_form& viewer = t.app.viewer().form();
  EXPECT_EQ(viewer.windowTitle(), QStringLiteral("-----钢筋混凝土楼梯计算结果-----"));
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 1500);
  EXPECT_EQ(viewer.width_twips(), 8750);
  EXPECT_EQ(viewer.text_width_twips(), 8650);

  const std::string path = t.dir.file("louti.out");
  // The file dialog of the first save is answered with this path.
  t.prompts.choose_file(QString::fromStdString(path));
  form->shell().command_save()->click();
  const auto dialogs = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].request.title, QStringLiteral("保存楼梯计算结果"));
  EXPECT_EQ(dialogs[0].request.file_name, QStringLiteral("louti.out"));
  // State 2 marks results saved.
  EXPECT_EQ(form->Result_State(), 2);

  form->list("TB_fc")->setCurrentIndex(2);
  form->shell().command_cal()->click();
  EXPECT_EQ(form->Result_State(), 1);
  // The state was 1 again after recalculating, so this save appends to the same file; the dialog
  // count staying at 1 shows no second dialog.
  form->shell().command_save()->click();  // appended, no dialog
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);

  SlabStairInput c25;
  c25.fc_position = 2;
  // The header is written once, then each report followed by CRLF; c25 differs from the defaults
  // only in fc_position 2.
  const std::string expected = louti_header() + calculate_slab_stair(SlabStairInput{}).report + "\r\n" +
                               calculate_slab_stair(c25).report + "\r\n";
  // The file holds GBK bytes, so the UTF-8 expectation is converted before the comparison.
  EXPECT_EQ(test::read_bytes(path), utf8_to_gbk(expected));

  // Return after a save leaves without a question.
  const std::size_t before = messages().size();
  // State 2 means nothing is unsaved, so Return closes without asking.
  form->shell().command_return()->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(messages().size(), before);
}

TEST_F(LoutiWindow, ReturnWithUnsavedResultsAsks) {
  form->shell().command_cal()->click();
  // Cancel keeps the window and its unsaved results at state 1.
  t.prompts.answer_message(Answer::Cancel);
  form->shell().command_return()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral(" 计算结果未存盘，是否存盘？"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("楼梯计算"));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Result_State(), 1);
  // No closes without saving and resets the state to 0.
  t.prompts.answer_message(Answer::No);
  form->shell().command_return()->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->Result_State(), 0);
}

TEST(LoutiFromMainWindow, MenuAndLauncherOpenIt) {
  UiTestContext t;
  t.app.set_today([] { return QDate(2026, 12, 12); });
  structure_form main(t.app);
  int visits = 0;
  // Runs when the modal window opens: it calculates, queues No for the unsaved-results question,
  // and returns; a failed ASSERT leaves only this lambda.
  const auto visit = [&](QDialog& window) {
    auto* louti = dynamic_cast<louti_form*>(&window);
    ASSERT_NE(louti, nullptr);
    ++visits;
    louti->shell().command_cal()->click();
    EXPECT_EQ(louti->Result_State(), 1);
    t.prompts.answer_message(Answer::No);
    louti->shell().command_return()->click();
  };
  t.prompts.on_modal(visit);
  main.menu_action(QStringLiteral("mnu_louti"))->trigger();
  t.prompts.on_modal(visit);
  // Row 9 of the main list with Command1 is the launcher path, the second way of opening the
  // window.
  main.List1()->setCurrentRow(9);
  main.Command1()->click();
  EXPECT_EQ(visits, 2);
  // For modal records, text holds the object name and title the window title.
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, QStringLiteral("louti_form"));
  EXPECT_EQ(shown[0].title, QStringLiteral("钢筋混凝土板式楼梯设计"));
}

}  // namespace
}  // namespace kov::stair
