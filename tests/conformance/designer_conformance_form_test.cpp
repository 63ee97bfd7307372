// What every designer window does the same way: the result cycle and its
// leave questions, the result file, refused boxes, keys, and reports that
// the result file's code page holds.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <filesystem>

#include "conformance/designer_conformance_suite.h"
#include "platform/file_write.h"
#include "platform/gbk_text_file.h"

namespace kov::test {

using ui::Answer;

std::string descriptor_name(const ::testing::TestParamInfo<DesignerDescriptor>& info) {
  return info.param.name;
}

void DesignerConformance::SetUp() {
  t.app.set_today([] { return QDate(2026, 12, 12); });
  open();
}

void DesignerConformance::open() {
  window = d().make(t.app);
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  if (d().enter_valid_input) d().enter_valid_input(*window);
}

ui::DesignerShell& DesignerConformance::shell() const {
  auto* s = window->findChild<ui::DesignerShell*>(QStringLiteral("designer_shell"));
  EXPECT_NE(s, nullptr);
  return *s;
}

QLineEdit* DesignerConformance::refused_box() const {
  auto* box = window->findChild<QLineEdit*>(d().refused_box);
  EXPECT_NE(box, nullptr) << d().refused_box.toStdString();
  return box;
}

void DesignerConformance::calculate() {
  shell().command_cal()->click();
  ASSERT_EQ(shell().state(), 1) << "the valid input did not calculate";
  ASSERT_FALSE(shell().report().empty());
}

namespace {

enum class FileScript { None, Choose, Cancel, FailThenCancel };

struct LeaveCase {
  const char* name;
  bool by_return;  // "返回[&R]", otherwise the close box
  Answer answer;
  FileScript file;
  bool closes;
  bool written;
  // The answer to the close-box question where the designer asks it after a
  // Yes whose save did not complete.
  Answer again = Answer::Cancel;
};

// The leave table: an unsaved result asks, by the question of the way the
// user leaves, and follows the answer; a Yes whose save did not complete
// keeps the window open with its inputs and results (where the designer asks
// the close-box question again, after the Cancel given to it; its No leaves
// without saving).
TEST_P(DesignerConformance, UnsavedResultAsksOnceWhenLeavingAndFollowsTheAnswer) {
  const LeaveCase cases[] = {
      {"Return, Yes, saved", true, Answer::Yes, FileScript::Choose, true, true},
      {"Return, Yes, dialog cancelled", true, Answer::Yes, FileScript::Cancel, false, false},
      {"Return, Yes, file refused then cancelled", true, Answer::Yes, FileScript::FailThenCancel, false, false},
      {"Return, Yes, dialog cancelled, then No", true, Answer::Yes, FileScript::Cancel, false, false, Answer::No},
      {"Return, No", true, Answer::No, FileScript::None, true, false},
      {"Return, Cancel", true, Answer::Cancel, FileScript::None, false, false},
      {"close box, Yes, saved", false, Answer::Yes, FileScript::Choose, true, true},
      {"close box, Yes, dialog cancelled", false, Answer::Yes, FileScript::Cancel, false, false},
      {"close box, Yes, file refused then cancelled", false, Answer::Yes, FileScript::FailThenCancel, false, false},
      {"close box, No", false, Answer::No, FileScript::None, true, false},
      {"close box, Cancel", false, Answer::Cancel, FileScript::None, false, false},
  };
  write_bytes(t.dir.file("plain"), "x");
  for (const LeaveCase& c : cases) {
    open();
    t.prompts.clear_records();
    std::filesystem::remove(t.dir.file("result.out"));
    const QString typed = refused_box()->text();  // an input of this visit
    calculate();
    shell().display()->click();  // the viewer is loaded
    const std::string report = shell().report();
    const std::string body = shell().file_report();

    t.prompts.answer_message(c.answer);
    switch (c.file) {
      case FileScript::None: break;
      case FileScript::Choose: t.prompts.choose_file(path("result.out")); break;
      case FileScript::Cancel: t.prompts.cancel_file(); break;
      case FileScript::FailThenCancel:
        t.prompts.choose_file(path("plain") + "/result.out").answer_message(Answer::Ok).cancel_file();
        break;
    }
    const bool asked_again = d().unsaved_yes_asks_again && c.answer == Answer::Yes && !c.written &&
                             (c.by_return || !d().close_yes_unsaved_stays);
    if (asked_again) t.prompts.answer_message(c.again);
    const bool closes = asked_again ? c.again == Answer::No : c.closes;
    if (c.by_return) {
      shell().command_return()->click();
    } else {
      window->close();
    }

    EXPECT_EQ(!window->isVisible(), closes) << c.name;
    const auto asked = messages();
    ASSERT_FALSE(asked.empty()) << c.name;
    const ExpectedPrompt& q = c.by_return ? d().return_question : d().close_question;
    EXPECT_EQ(asked[0].text, q.text) << c.name;
    EXPECT_EQ(asked[0].title, q.title) << c.name;
    EXPECT_EQ(asked[0].style, 35) << c.name;  // question icon, Yes/No/Cancel
    int questions = 0;
    for (const auto& m : asked) questions += m.style == 35 ? 1 : 0;
    EXPECT_EQ(questions, asked_again ? 2 : 1) << c.name;
    if (asked_again) {
      EXPECT_EQ(asked.back().text, d().close_question.text) << c.name;
      EXPECT_EQ(asked.back().title, d().close_question.title) << c.name;
    }
    if (c.file == FileScript::FailThenCancel) {
      ASSERT_EQ(asked.size(), asked_again ? 3u : 2u) << c.name;
      EXPECT_EQ(asked[1].text, cannot_write_text(t.dir.file("plain/result.out"), ENOTDIR)) << c.name;
    }

    EXPECT_EQ(std::filesystem::exists(t.dir.file("result.out")), c.written) << c.name;
    if (c.written) {
      EXPECT_EQ(bytes("result.out"), utf8_to_gbk(d().expected_header + body + "\r\n")) << c.name;
    }
    if (closes) {
      // Leaving: no results, the viewer unloaded.
      EXPECT_EQ(shell().state(), 0) << c.name;
      if (d().visit_forgets_file) {
        EXPECT_TRUE(shell().file().empty()) << c.name;
      }
      EXPECT_FALSE(t.app.viewer().loaded()) << c.name;
    } else {
      // Staying: inputs and results as they were, still unsaved.
      EXPECT_EQ(shell().state(), 1) << c.name;
      EXPECT_EQ(shell().report(), report) << c.name;
      EXPECT_EQ(refused_box()->text(), typed) << c.name;
      EXPECT_TRUE(shell().file().empty()) << c.name;
    }
  }
}

TEST_P(DesignerConformance, BeforeAnyCalculationSaveAsksForOneAndReturnLeavesWithoutAQuestion) {
  t.prompts.answer_message(Answer::Ok);
  shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, d().not_calculated.text);
  EXPECT_EQ(messages()[0].title, d().not_calculated.title);
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_EQ(file_dialogs(), 0u);

  shell().command_return()->click();
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(messages().size(), 1u);  // no question
}

TEST_P(DesignerConformance, SavedResultIsNotAppendedTwiceAndLeavesWithoutAQuestion) {
  calculate();
  t.prompts.choose_file(path("result.out"));
  shell().command_save()->click();
  EXPECT_EQ(shell().state(), 2);
  EXPECT_EQ(shell().file(), t.dir.file("result.out"));
  const auto dialogs = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].request.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(dialogs[0].request.title, d().save_dialog_title);
  EXPECT_EQ(dialogs[0].request.filter, d().save_filter);
  EXPECT_EQ(dialogs[0].request.filter_index, d().save_filter_index);
  EXPECT_EQ(dialogs[0].request.flags, d().save_flags);
  EXPECT_EQ(dialogs[0].request.file_name, d().save_default_name);
  const std::string once = utf8_to_gbk(d().expected_header + shell().file_report() + "\r\n");
  EXPECT_EQ(bytes("result.out"), once);

  shell().command_save()->click();  // state 2: nothing
  shell().display()->click();       // Display leaves the state alone
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().title, d().viewer_caption);
  EXPECT_EQ(t.app.viewer().form().text(), QString::fromStdString(shell().report()));
  EXPECT_EQ(shell().state(), 2);
  EXPECT_EQ(file_dialogs(), 1u);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(bytes("result.out"), once);

  window->close();
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(shell().state(), 0);
  if (d().visit_forgets_file) {
    EXPECT_TRUE(shell().file().empty());
  }
}

TEST_P(DesignerConformance, TwoSavesInOneVisitGiveOneHeaderAndTwoReports) {
  calculate();
  const std::string first = shell().file_report();
  t.prompts.choose_file(path("result.out"));
  shell().command_save()->click();
  calculate();
  shell().command_save()->click();  // appends, no dialog
  EXPECT_EQ(shell().state(), 2);
  EXPECT_EQ(file_dialogs(), 1u);
  EXPECT_EQ(bytes("result.out"),
            utf8_to_gbk(d().expected_header + first + "\r\n" + shell().file_report() + "\r\n"));
}

TEST_P(DesignerConformance, FileThatCannotBeOpenedIsReportedAndTheDialogComesAgain) {
  calculate();
  write_bytes(t.dir.file("plain"), "x");
  t.prompts.choose_file(path("plain") + "/result.out").answer_message(Answer::Ok).choose_file(path("good.out"));
  shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, cannot_write_text(t.dir.file("plain/result.out"), ENOTDIR));
  EXPECT_EQ(messages()[0].title, d().not_calculated.title);
  EXPECT_EQ(messages()[0].style, 16);
  EXPECT_EQ(file_dialogs(), 2u);
  EXPECT_EQ(shell().file(), t.dir.file("good.out"));
  EXPECT_EQ(shell().state(), 2);
  EXPECT_EQ(bytes("good.out"), utf8_to_gbk(d().expected_header + shell().file_report() + "\r\n"));
}

// A device with no room: the open succeeds, the writing does not.  The
// failure is reported and the result is not marked saved.  (The file is
// named through a link, since the dialog adds ".out" to a name without an
// extension.)
TEST_P(DesignerConformance, FullDeviceIsReportedAndTheResultStaysUnsaved) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  std::filesystem::create_symlink("/dev/full", t.dir.file("full.out"));
  calculate();
  t.prompts.choose_file(path("full.out")).answer_message(Answer::Ok).cancel_file();
  shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, cannot_write_text(t.dir.file("full.out"), ENOSPC));
  EXPECT_EQ(messages()[0].style, 16);
  EXPECT_EQ(file_dialogs(), 2u);
  EXPECT_EQ(shell().state(), 1);
  EXPECT_TRUE(shell().file().empty());
}

// A result file that another writer of the program holds (another window
// appending to it) gets the designer's own "held by another program" text,
// at a first save over it and at a later append; the file is left alone.
TEST_P(DesignerConformance, FileHeldByAnotherWriterGetsTheDesignersInUseText) {
  calculate();
  write_bytes(t.dir.file("held.out"), "another window\r\n");
  {
    FileWrite other;
    ASSERT_TRUE(other.open(t.dir.file("held.out"), FileWrite::Mode::Append));
    t.prompts.choose_file(path("held.out")).answer_message(Answer::Ok).choose_file(path("good.out"));
    shell().command_save()->click();
  }
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, d().file_in_use);
  EXPECT_EQ(messages()[0].title, d().not_calculated.title);
  EXPECT_EQ(messages()[0].style, 16);
  EXPECT_EQ(bytes("held.out"), "another window\r\n");
  ASSERT_EQ(shell().state(), 2);
  const std::string saved = bytes("good.out");

  calculate();
  {
    FileWrite other;
    ASSERT_TRUE(other.open(t.dir.file("good.out"), FileWrite::Mode::Append));
    t.prompts.answer_message(Answer::Ok);
    // The designers that ask for another file after a later failure.
    if (shell().profile().file.later_failure_asks_again) t.prompts.cancel_file();
    shell().command_save()->click();
  }
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, d().file_in_use);
  EXPECT_EQ(shell().state(), 1);
  EXPECT_EQ(bytes("good.out"), saved);
}

// A refused text: Enter shows the box's message and, where the box's rule
// says so (most boxes), puts the accepted text back; a command button does not run while the box holding the focus is
// refused; Escape never leaves the window.
TEST_P(DesignerConformance, RefusedTextStopsItsButtonAndEnterAndEscapeDoNotLeave) {
  QLineEdit* box = refused_box();
  const QString accepted = box->text();
  box->setFocus(Qt::MouseFocusReason);
  box->setText(d().refused_text);
  t.prompts.answer_message(Answer::Ok);
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, d().refusal.text);
  EXPECT_EQ(messages()[0].title, d().refusal.title);
  EXPECT_EQ(shell().state(), 0);  // Enter only checks the box
  const ui::RangeCheck* check = shell().fields().find(box);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(box->text(), check->rule().put_back_on_enter ? accepted : d().refused_text);

  box->setFocus(Qt::MouseFocusReason);
  box->setText(d().refused_text);
  t.prompts.answer_message(Answer::Ok);
  shell().command_cal()->click();  // by its access key: the focus stays in the box
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, d().refusal.text);
  EXPECT_EQ(shell().state(), 0);   // the calculation did not run

  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
}

TEST_P(DesignerConformance, EnterPressesOnlyTheFocusedButton) {
  refused_box()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(refused_box(), Qt::Key_Return);  // no default button
  EXPECT_EQ(shell().state(), 0);
  shell().command_cal()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(shell().command_cal(), Qt::Key_Return);
  EXPECT_EQ(shell().state(), 1);
  t.prompts.clear_records();
  shell().display()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(shell().display(), Qt::Key_Return);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).size(), 1u);
  QTest::keyClick(shell().display(), Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(shell().state(), 1);
}

// The result file is written in GBK: every character of a report must be one
// that GBK holds, so that the file says what the viewer showed.
TEST_P(DesignerConformance, ReportEncodesToGbkWithoutLoss) {
  calculate();
  for (const std::string& text : {shell().report(), shell().file_report()}) {
    bool lossy = false;
    const std::string gbk = utf8_to_gbk(text, &lossy);
    EXPECT_FALSE(lossy);
    EXPECT_EQ(gbk_to_utf8(gbk), text);
  }
}

}  // namespace
}  // namespace kov::test
