/*
 * Checks that ValidatedFields tests a line edit's text against its RangeRule when Return is
 * pressed and when the focus leaves. On a failure it shows the rule's message and title and puts
 * back the box's accepted text. The fixture builds a window with a width box, a cover
 * SuggestionEdit whose accepted value never changes, and a button whose command runs through
 * fields.guard. Messages come from the scripted prompts, so each test queues an answer before the
 * step that brings the message up. The last test covers the SuggestionEdit's arrow-key stepping.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "support/ui_test_context.h"
#include "ui/range_check.h"
#include "ui/suggestion_edit.h"

namespace kov {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;

// Kept as constants so the recorded message texts can be compared exactly.
const QString kWidthMessage = QStringLiteral("梁截面宽度限制在100～2000mm范围内，请重新输入！");
const QString kCoverMessage = QStringLiteral("保护层厚度限制在20～100mm范围内，请重新输入！");

// A window with a width box (100..2000), a cover box whose accepted value is
// frozen (20..100), and a command button.
struct Window : ::testing::Test {
  // Must come before fields, which is built from t.app; members are initialised in the order they
  // are declared.
  UiTestContext t;
  QDialog window;
  // The text "500" is the first accepted value, the one a failed check puts back.
  QLineEdit* width = new QLineEdit(QStringLiteral("500"));
  ui::SuggestionEdit* cover =
      new ui::SuggestionEdit({"25", "35", "50", "70"}, QStringLiteral("25"));
  QPushButton* calculate = new QPushButton(QStringLiteral("计算[&C]"));
  // Declared after the widgets so that they exist when SetUp registers them.
  ui::ValidatedFields fields{t.app, &window};
  // Counts runs of the guarded command, so a click the guard stops leaves it unchanged.
  int runs = 0;

  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(width);
    layout->addWidget(cover);
    layout->addWidget(calculate);
    fields.add(width, {100, 2000, kWidthMessage, QStringLiteral("梁截面输入")});
    ui::RangeRule cover_rule{20, 100, kCoverMessage, QStringLiteral("保护层厚度输入")};
    // With this off, a check that passes on leaving keeps "25" as the accepted value, so every
    // put-back restores "25".
    cover_rule.update_on_leave = false;
    fields.add(cover, cover_rule);
    // guard wraps the command so that a click which moved the focus out of a failing box does not
    // run it.
    QObject::connect(calculate, &QPushButton::clicked, fields.guard([this] { ++runs; }));
    window.show();
    window.activateWindow();
    // The focus-out checks need a window that really holds the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    // setText sends no key events, so the only checks come from enter and leave_to.
    box->setText(text);
  }
  void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // A tab focus change is one the checks react to, unlike the window and popup reasons tried in
  // FocusTakenByAnotherWindowDoesNotCheck.
  void leave_to(QWidget* other) { other->setFocus(Qt::TabFocusReason); }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
};

TEST_F(Window, ValuesWithinTheBoundsPassAndBoundsAreIncluded) {
  // Both bounds, a decimal and a padded number all pass; each leave makes the text the accepted
  // one, so the last, " 800 ", is kept with its blanks.
  for (const char* ok : {"100", "2000", "1500.5", " 800 "}) {
    type(width, ok);
    enter(width);
    leave_to(cover);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(fields.find(width)->accepted(), QStringLiteral(" 800 "));
}

TEST_F(Window, FailedEnterCheckShowsTheMessageAndPutsBackTheAcceptedValue) {
  // These are above, below, not a number, empty and with a thousands comma; one answer is queued
  // per pass because each brings one message.
  for (const char* bad : {"2001", "99", "abc", "", "1,000"}) {
    t.prompts.answer_message(ui::Answer::Ok);
    type(width, bad);
    enter(width);
    // Return never updates the accepted value, so every failure puts back "500".
    EXPECT_EQ(width->text(), QStringLiteral("500")) << bad;
    EXPECT_TRUE(width->hasFocus()) << bad;
  }
  ASSERT_EQ(messages().size(), 5u);
  EXPECT_EQ(messages()[0].text, kWidthMessage);
  EXPECT_EQ(messages()[0].title, QStringLiteral("梁截面输入"));
  EXPECT_EQ(messages()[0].style, 16);
}

TEST_F(Window, EnterDoesNotUpdateTheAcceptedValueLeavingDoes) {
  type(width, "700");
  enter(width);  // passes, accepted stays "500"
  t.prompts.answer_message(ui::Answer::Ok);
  type(width, "5");
  enter(width);
  // "500" comes back, which shows that passing on Return did not accept "700".
  EXPECT_EQ(width->text(), QStringLiteral("500"));

  type(width, "700");
  leave_to(cover);  // passes, "700" accepted
  t.prompts.answer_message(ui::Answer::Ok);
  type(width, "abc");
  enter(width);
  // Now "700" comes back, because leaving accepted it.
  EXPECT_EQ(width->text(), QStringLiteral("700"));
}

TEST_F(Window, FailedLeaveCheckPutsBackTheValueAndKeepsTheFocusInTheBox) {
  t.prompts.answer_message(ui::Answer::Ok);
  type(width, "3000");
  leave_to(cover);
  EXPECT_EQ(width->text(), QStringLiteral("500"));
  // The failed check pulls the focus back into the box after the message.
  EXPECT_TRUE(width->hasFocus());
  EXPECT_EQ(messages().size(), 1u);  // the message box did not re-run the check
}

TEST_F(Window, FrozenAcceptedValueAlwaysPutsBackTheDefault) {
  type(cover, "30");
  leave_to(width);  // passes, but the accepted value stays "25"
  t.prompts.answer_message(ui::Answer::Ok);
  type(cover, "10");
  enter(cover);
  EXPECT_EQ(cover->text(), QStringLiteral("25"));
  EXPECT_EQ(messages().back().text, kCoverMessage);
}

TEST_F(Window, FailedLeaveCheckCancelsTheClickThatMovedTheFocus) {
  t.prompts.answer_message(ui::Answer::Ok);
  type(width, "abc");
  // The click moves the focus to the button, which runs the leave check; the check fails and the
  // guard drops this click.
  QTest::mouseClick(calculate, Qt::LeftButton);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(width->hasFocus());
  EXPECT_EQ(width->text(), QStringLiteral("500"));
  // The text is good again: the next click runs the command.
  QTest::mouseClick(calculate, Qt::LeftButton);
  EXPECT_EQ(runs, 1);
}

TEST_F(Window, FailedLeaveCheckCancelsTheAccessKeyToo) {
  t.prompts.answer_message(ui::Answer::Ok);
  type(width, "abc");
  // Alt+C matches the "&C" access key in the button's text.
  QTest::keyClick(&window, Qt::Key_C, Qt::AltModifier);
  QTest::qWait(300);  // the access key clicks after a short delay
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(width->hasFocus());
}

TEST_F(Window, FocusTakenByAnotherWindowDoesNotCheck) {
  type(width, "abc");
  // These focus-outs are sent straight to the box; the check ignores both reasons, so the bad text
  // stays and no message appears.
  QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(width, &lost);
  QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
  QApplication::sendEvent(width, &popup);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(width->text(), QStringLiteral("abc"));
}

// A test supplied by the window replaces the range and the messages: here
// the accepted range depends on a window flag and the wording on the
// trigger; the rule's put-back settings still apply (a refused text kept).
TEST_F(Window, TestSuppliedByTheWindowDecidesAndWordsTheRefusal) {
  // Read by the test through its reference when each check runs, so changing it between cases
  // changes the upper bound.
  bool narrow = false;
  ui::RangeCheck& check = *fields.find(width);
  // Returning nullopt passes; a returned text becomes the message shown.
  check.test = [&](ui::CheckTrigger trigger) -> std::optional<QString> {
    const double v = width->text().toDouble();
    if (v >= 100 && v <= (narrow ? 500 : 2000)) return std::nullopt;
    return trigger == ui::CheckTrigger::Enter ? QStringLiteral("on Enter") : QStringLiteral("on leaving");
  };
  struct Case {
    bool narrow;
    const char* text;
    bool on_enter;
    const char* message;  // "" passes
  };
  const Case cases[] = {{false, "1500", true, ""},
                        {true, "1500", true, "on Enter"},
                        {true, "1500", false, "on leaving"},
                        {true, "400", false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    narrow = c.narrow;
    // An answer is queued only for failing cases, so none is left over.
    if (*c.message) t.prompts.answer_message(ui::Answer::Ok);
    type(width, c.text);
    // passes() runs the same test before any key, and agrees with the case.
    EXPECT_EQ(check.passes(), !*c.message);
    if (c.on_enter) {
      enter(width);
    } else {
      leave_to(cover);
    }
    const auto m = messages();
    EXPECT_EQ(m.empty() ? QString() : m.back().text, QString::fromUtf8(c.message));
    // Cleared so the next case's comparison sees only its own message.
    t.prompts.clear_records();
  }
  // The failed checks put the accepted text back, as the rule says.
  EXPECT_EQ(width->text(), QStringLiteral("400"));
}

TEST(SuggestionEdit, ArrowKeysStepThroughTheItems) {
  // The items run in list order, so Down from "35" gives "50".
  ui::SuggestionEdit box({"25", "35", "50", "70"}, QStringLiteral("35"));
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.text(), QStringLiteral("50"));
  QTest::keyClick(&box, Qt::Key_Up);
  QTest::keyClick(&box, Qt::Key_Up);
  EXPECT_EQ(box.text(), QStringLiteral("25"));
  QTest::keyClick(&box, Qt::Key_Up);  // stays at the first item
  EXPECT_EQ(box.text(), QStringLiteral("25"));
  // From a text that is not an item, Down goes to the first item.
  box.setText(QStringLiteral("42"));
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(box.text(), QStringLiteral("25"));
}

}  // namespace
}  // namespace kov
