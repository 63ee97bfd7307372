/*
 * Checks that ResultFileSaver writes a report to a result file in GBK. The first save asks for a
 * file with a save-as dialog and writes a boxed header, then the report. Later saves append the
 * report to the remembered name, which the saver keeps in a string the caller lends it by
 * reference. A completed save moves the state from 1 to 2. An unsavable character, a file that
 * cannot be opened, a file held by another writer and a removed file are each answered by a
 * scripted message. After that the saver asks again or gives up, as the family says. set_today
 * fixes the date, so the header can be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/result_file_saver.h"

namespace kov {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;

// Written verbatim as the header's units line.
const char* const kUnits =
    "          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)";

design::ResultFileFamily beam_family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存梁截面计算结果";
  f.filter = design::kFilterListA;
  f.filter_index = 3;
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------梁截面计算结果------";
  f.header.banner_close_column = 63;
  f.header.units_lines = {kUnits};
  // Gives the two "\r\n" that open the expected header.
  f.header.leading_empty_lines = 2;
  // With lines_after_units, this gives the empty lines around the units line.
  f.header.lines_before_units = {""};
  f.header.lines_after_units = {""};
  // Off, a file removed between saves gets the report alone.
  f.header_when_file_vanished = false;
  f.message_title = "梁截面设计";
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

// The header of a save on Saturday 12 December 2026, counted out by hand:
// every Chinese character is one column.
std::string expected_beam_header() {
  // Each boxed line is indented by ten blanks.
  const std::string b10(10, ' ');
  std::string h;
  h += "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, 18 blanks (12..29), the 20-character banner (30..49),
  // 13 blanks (50..62), '*' at 63.
  h += b10 + "*" + std::string(18, ' ') + "-------梁截面计算结果------" + std::string(13, ' ') + "*\r\n";
  // label at 20..24, 40 blanks (25..64), "* " at 65.
  h += b10 + "*" + std::string(8, ' ') + "工程名称：" + std::string(40, ' ') + "* \r\n";
  // label at 20..23, 42 blanks (24..65), '*' at 66.
  h += b10 + "*" + std::string(8, ' ') + "设计人：" + std::string(42, ' ') + "*\r\n";
  // "* " at 11..12, 7 blanks, the 25-character date at 20..44, 25 blanks, "* " at 70.
  h += b10 + "* " + std::string(7, ' ') + "Saturday,December,12,2026" + std::string(25, ' ') + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  h += "\r\n";
  h += std::string(kUnits) + "\r\n";
  h += "\r\n";
  return h;
}

struct SaverTest : ::testing::Test {
  UiTestContext t;
  // Starts empty, so the first save asks; the saver stores the chosen name here.
  std::string file;
  ui::ResultFileSaver saver{t.app, beam_family(), file};
  // State 1 is a result waiting to be saved.
  std::int16_t state = 1;
  void SetUp() override { t.app.set_today([] { return QDate(2026, 12, 12); }); }
  QString path(const char* name) { return QString::fromStdString(t.dir.file(name)); }
};

TEST_F(SaverTest, FirstSaveAsksForTheFileAndWritesHeaderAndReport) {
  t.prompts.choose_file(path("beam.out"));
  // The saver ends the report with one more "\r\n", as the expected bytes show.
  ASSERT_TRUE(saver.save(state, "梁编号：1Lx\r\n  As= 1164 mm^2"));
  EXPECT_EQ(state, 2);
  EXPECT_EQ(saver.file(), t.dir.file("beam.out"));
  const auto dialogs = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].request.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(dialogs[0].request.title, QStringLiteral("保存梁截面计算结果"));
  EXPECT_EQ(dialogs[0].request.filter,
            QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|"));
  EXPECT_EQ(dialogs[0].request.filter_index, 3);
  EXPECT_EQ(dialogs[0].request.file_name, QString());
  EXPECT_EQ(dialogs[0].request.flags, 2050);
  // The whole file is the GBK form of the header, the report and a closing line end.
  EXPECT_EQ(test::read_bytes(t.dir.file("beam.out")),
            utf8_to_gbk(expected_beam_header() + "梁编号：1Lx\r\n  As= 1164 mm^2\r\n"));
}

TEST_F(SaverTest, CharactersGbkCannotHoldAreNamedOnceThenWrittenAsQuestionMarks) {
  // Ω is in GBK; ğ and ✓ are not.
  t.prompts.choose_file(path("beam.out"));
  t.prompts.answer_message(ui::Answer::Ok);
  // Ω is written as it is, while each ğ and ✓ becomes one "?"; the message lists each such
  // character once, in the order it first appears.
  ASSERT_TRUE(saver.save(state, "梁编号：梁A-Ωğ\r\n  ğ ✓ ğ"));
  const auto told = t.prompts.records_of(ScriptedPrompts::Kind::Message);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].text, QStringLiteral("以下字符无法用GBK编码保存，将写成\"?\"：\nğ ✓"));
  EXPECT_EQ(told[0].style, ui::msg::Exclamation);
  EXPECT_EQ(told[0].title, QStringLiteral("梁截面设计"));
  EXPECT_EQ(test::read_bytes(t.dir.file("beam.out")),
            utf8_to_gbk(expected_beam_header() + "梁编号：梁A-Ω?\r\n  ? ? ?\r\n"));

  // A report GBK holds whole is saved without a word.
  state = 1;
  t.prompts.clear_records();
  // A second save with nothing unsavable brings no message.
  ASSERT_TRUE(saver.save(state, "梁编号：梁B"));
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Message).empty());
}

TEST_F(SaverTest, LaterSavesOfTheVisitAppendWithoutDialogOrHeader) {
  t.prompts.choose_file(path("beam.out"));
  ASSERT_TRUE(saver.save(state, "first"));
  state = 1;  // a new calculation
  // The append needs no dialog and writes no second header.
  ASSERT_TRUE(saver.save(state, "second"));
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
  EXPECT_EQ(test::read_bytes(t.dir.file("beam.out")),
            utf8_to_gbk(expected_beam_header() + "first\r\nsecond\r\n"));
}

TEST_F(SaverTest, StateZeroAsksForACalculationAndStateTwoDoesNothing) {
  state = 0;
  t.prompts.answer_message(ui::Answer::Ok);
  // State 0 shows the family's state-0 text and returns false without a dialog.
  EXPECT_FALSE(saver.save(state, "r"));
  ASSERT_EQ(t.prompts.records().size(), 1u);
  EXPECT_EQ(t.prompts.records()[0].text, QStringLiteral("请先计算，然后再存盘！"));
  EXPECT_EQ(t.prompts.records()[0].title, QStringLiteral("梁截面设计"));
  EXPECT_EQ(t.prompts.records()[0].style, 0);
  state = 2;
  // State 2 returns true at once, with no prompt.
  EXPECT_TRUE(saver.save(state, "r"));
  EXPECT_EQ(t.prompts.records().size(), 1u);
}

TEST_F(SaverTest, CancelledDialogWritesNothingAndKeepsTheResultUnsaved) {
  t.prompts.cancel_file();
  EXPECT_FALSE(saver.save(state, "r"));
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(saver.file().empty());
  // A cancelled dialog creates no file at all.
  EXPECT_TRUE(std::filesystem::is_empty(t.dir.path()));
}

TEST_F(SaverTest, FileThatCannotBeOpenedIsReportedAndTheDialogComesAgain) {
  // "plain" is an ordinary file, so a path inside it fails with ENOTDIR; the three scripted
  // answers are chained in the order they are used.
  test::write_bytes(t.dir.file("plain"), "x");
  t.prompts.choose_file(path("plain") + "/beam.out")
      .answer_message(ui::Answer::Ok)
      .choose_file(path("good.out"));
  ASSERT_TRUE(saver.save(state, "r"));
  const auto messages = t.prompts.records_of(ScriptedPrompts::Kind::Message);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, test::cannot_write_text(t.dir.file("plain/beam.out"), ENOTDIR));
  EXPECT_EQ(messages[0].title, QStringLiteral("梁截面设计"));
  EXPECT_EQ(messages[0].style, 16);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 2u);
  EXPECT_EQ(saver.file(), t.dir.file("good.out"));
  EXPECT_EQ(state, 2);
}

TEST_F(SaverTest, FileThatBecameUnusableIsReportedAtALaterSave) {
  t.prompts.choose_file(path("beam.out"));
  ASSERT_TRUE(saver.save(state, "first"));
  std::filesystem::remove(t.dir.file("beam.out"));
  // A directory in place of the file makes the append fail; by default the failure is reported,
  // then the dialog is offered again, and cancelling it clears the name.
  std::filesystem::create_directory(t.dir.file("beam.out"));  // cannot be appended to
  state = 1;
  t.prompts.answer_message(ui::Answer::Ok).cancel_file();
  EXPECT_FALSE(saver.save(state, "second"));
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(saver.file().empty());
}

// A family whose later saves do not ask again: the failure is reported and
// comes back to the caller, with no second dialog.
TEST_F(SaverTest, LaterFailureWithoutAskingAgainEndsTheSave) {
  design::ResultFileFamily family = beam_family();
  // Off, the failure is reported once and the save ends with no dialog.
  family.later_failure_asks_again = false;
  std::string name;
  ui::ResultFileSaver s(t.app, family, name);
  t.prompts.choose_file(path("held.out"));
  ASSERT_TRUE(s.save(state, "first"));
  std::filesystem::remove(t.dir.file("held.out"));
  std::filesystem::create_directory(t.dir.file("held.out"));  // cannot be appended to
  state = 1;
  t.prompts.answer_message(ui::Answer::Ok);
  EXPECT_FALSE(s.save(state, "second"));
  EXPECT_EQ(state, 1);
  EXPECT_TRUE(name.empty());
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
  const auto messages = t.prompts.records_of(ScriptedPrompts::Kind::Message);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, test::cannot_write_text(t.dir.file("held.out"), EISDIR));
  // No scripted answer is left, so no dialog was offered.
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// The family's "held by another program" text stands where another writer
// really holds the file: at the first save over it and at a later append.
// The file is left alone, and the save goes through once the other write
// has ended.
TEST_F(SaverTest, FileHeldByAnotherWriterGetsTheInUseText) {
  const std::string held = t.dir.file("held.out");
  test::write_bytes(held, "other window\r\n");
  {
    FileWrite other;
    // While another FileWrite holds the file for appending, the saver's open fails with the in-use
    // text and the file keeps its bytes.
    ASSERT_TRUE(other.open(held, FileWrite::Mode::Append));
    t.prompts.choose_file(path("held.out")).answer_message(ui::Answer::Ok).cancel_file();
    EXPECT_FALSE(saver.save(state, "first"));
  }
  EXPECT_EQ(test::read_bytes(held), "other window\r\n");
  t.prompts.choose_file(path("held.out"));
  // Once the other writer has closed, the first save replaces the old content with the header and
  // the report.
  ASSERT_TRUE(saver.save(state, "first"));
  state = 1;
  {
    FileWrite other;
    ASSERT_TRUE(other.open(held, FileWrite::Mode::Append));
    t.prompts.answer_message(ui::Answer::Ok).cancel_file();
    // The held file again refuses the append, so nothing after "first" reaches it.
    EXPECT_FALSE(saver.save(state, "second"));
  }
  EXPECT_EQ(test::read_bytes(held), utf8_to_gbk(expected_beam_header() + "first\r\n"));
  const auto messages = t.prompts.records_of(ScriptedPrompts::Kind::Message);
  ASSERT_EQ(messages.size(), 2u);
  for (const auto& m : messages) {
    EXPECT_EQ(m.text, QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !"));
    EXPECT_EQ(m.style, ui::msg::Critical);
  }
  EXPECT_EQ(state, 1);
  EXPECT_EQ(t.prompts.pending(), 0u);
}

// A later save of the visit whose file was removed in between: the family
// says whether the file starts again with its header or receives the report
// alone.
TEST_F(SaverTest, FileRemovedBetweenTwoSavesOfTheVisit) {
  // Each pass has a fresh saver and name, so its first save asks for the file again.
  for (const bool with_header : {false, true}) {
    design::ResultFileFamily family = beam_family();
    family.header_when_file_vanished = with_header;
    std::string name;
    ui::ResultFileSaver s(t.app, family, name);
    std::int16_t st = 1;
    t.prompts.clear_records();
    t.prompts.choose_file(path("gone.out"));
    ASSERT_TRUE(s.save(st, "一"));
    std::filesystem::remove(t.dir.file("gone.out"));
    st = 1;
    ASSERT_TRUE(s.save(st, "二"));  // no dialog: the name is kept
    EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
    // With the header, the recreated file starts over like a first save; without it, the file
    // holds only the second report.
    const std::string expected = (with_header ? expected_beam_header() : std::string()) + "二\r\n";
    EXPECT_EQ(test::read_bytes(t.dir.file("gone.out")), utf8_to_gbk(expected)) << with_header;
  }
}

}  // namespace
}  // namespace kov
