#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>

#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/text_editor_window.h"

namespace kov {
namespace {

// Chinese text as an input method enters it: committed into the widget
// that has the focus.
void type_chinese(QWidget* widget, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(widget, &commit);
}

using test::hex;
using test::read_bytes;
using test::ScriptedPrompts;
using test::TempDir;

TEST(TextEditor, EditsAGbkFileAndKeepsItsEncodingAndLineEnds) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("beam.out");
  test::write_bytes(path, utf8_to_gbk("梁的计算结果\r\n"));
  ui::TextEditorWindow w(prompts);
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("梁的计算结果\n"));
  w.editor()->appendPlainText(QStringLiteral("工程名称：教学楼"));
  ASSERT_TRUE(w.modified());
  ASSERT_TRUE(w.save());
  EXPECT_EQ(read_bytes(path), utf8_to_gbk("梁的计算结果\r\n\r\n工程名称：教学楼"));
  EXPECT_FALSE(w.modified());
}

TEST(TextEditor, UnreadableFileIsReported) {
  TempDir dir;
  ScriptedPrompts prompts;
  ui::TextEditorWindow w(prompts);
  // A folder, and a file in a folder that does not exist.
  std::filesystem::create_directory(dir.file("folder.txt"));
  for (const std::string& path : {dir.file("folder.txt"), dir.file("none/missing.txt")}) {
    prompts.clear_records();
    prompts.answer_message(ui::Answer::Ok);
    EXPECT_FALSE(w.open_file(QString::fromStdString(path))) << path;
    ASSERT_EQ(prompts.records().size(), 1u) << path;
    EXPECT_EQ(prompts.records()[0].style, ui::msg::Critical) << path;
  }
}

// File > Edit hands over a name that need not exist yet (in a folder that
// does): the editor starts empty on it and its save creates the file in the
// program's code page with CR LF line ends.
TEST(TextEditor, NewFileNameStartsEmptyAndTheSaveCreatesAGbkFileWithCrLf) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("new.txt");
  ui::TextEditorWindow w(prompts);
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  EXPECT_TRUE(prompts.records().empty());  // nothing to report
  EXPECT_TRUE(w.editor()->toPlainText().isEmpty());
  EXPECT_EQ(w.path(), QString::fromStdString(path));
  w.editor()->setFocus();
  type_chinese(w.editor(), QStringLiteral("梁"));
  QTest::keyClick(w.editor(), Qt::Key_Return);
  type_chinese(w.editor(), QStringLiteral("柱"));
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(prompts.records().empty());
  EXPECT_EQ(hex(read_bytes(path)), hex("\xC1\xBA\r\n\xD6\xF9"));  // 梁 CR LF 柱
}

// 墙 C7 BD and 桩 D7 AE are GBK, and happen to be valid UTF-8 as well: the
// file is read as GBK and written back whole in GBK.
TEST(TextEditor, GbkFileThatAlsoReadsAsUtf8RoundTripsByteForByte) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("wall.out");
  const std::string original = "\xC7\xBD\r\n\xD7\xAE\r\n";  // 墙 CR LF 桩 CR LF
  test::write_bytes(path, original);
  ui::TextEditorWindow w(prompts);
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("墙\n桩\n"));
  EXPECT_EQ(w.format().encoding, TextEncoding::Gbk);
  w.editor()->setFocus();
  w.editor()->moveCursor(QTextCursor::End);
  type_chinese(w.editor(), QStringLiteral("柱"));
  ASSERT_TRUE(w.save());
  EXPECT_EQ(hex(read_bytes(path)), hex(original + "\xD6\xF9"));  // ... 柱
}

// A designer appends a report to the file the editor shows.  The editor's
// next save notices it and asks: No reads the file again (the report stays
// and later edits go on from it), Yes overwrites it with the editor's text,
// Cancel writes nothing and keeps the edits.
TEST(TextEditor, FileChangedOnDiskSinceItWasReadIsNotOverwrittenWithoutAQuestion) {
  const std::string header = "\xC1\xBA\r\n";               // 梁 CR LF
  const std::string report = "\xD6\xF9\r\nAs= 1164\r\n";  // 柱 CR LF As= 1164 CR LF
  struct Case {
    const char* name;
    ui::Answer answer;
    std::string file_after;  // the file once the save has been answered
    QString text_after;      // the editor's text then
    bool modified_after;
  };
  const Case cases[] = {
      {"No: read again", ui::Answer::No, header + report, QStringLiteral("梁\n柱\nAs= 1164\n"), false},
      {"Yes: overwrite", ui::Answer::Yes, header + "X", QStringLiteral("梁\nX"), false},
      {"Cancel", ui::Answer::Cancel, header + report, QStringLiteral("梁\nX"), true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ScriptedPrompts prompts;
    const std::string path = dir.file("beam.out");
    test::write_bytes(path, header);
    ui::TextEditorWindow w(prompts);
    ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
    w.editor()->setFocus();
    w.editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.editor(), QStringLiteral("X"));
    test::write_bytes(path, header + report);  // the designer's save while the editor is open

    prompts.answer_message(c.answer);
    EXPECT_EQ(w.save(), c.answer == ui::Answer::Yes) << c.name;
    ASSERT_EQ(prompts.records().size(), 1u) << c.name;
    EXPECT_TRUE(prompts.records()[0].text.contains(QStringLiteral("beam.out"))) << c.name;
    EXPECT_EQ(prompts.records()[0].style, ui::msg::YesNoCancel + ui::msg::Exclamation) << c.name;
    EXPECT_EQ(hex(read_bytes(path)), hex(c.file_after)) << c.name;
    EXPECT_EQ(w.editor()->toPlainText(), c.text_after) << c.name;
    EXPECT_EQ(w.modified(), c.modified_after) << c.name;

    if (c.answer == ui::Answer::No) {
      // Editing the file read again: the report survives the next save,
      // which asks nothing (the file is as it was read).
      w.editor()->moveCursor(QTextCursor::End);
      QTest::keyClicks(w.editor(), QStringLiteral("Y"));
      ASSERT_TRUE(w.save()) << c.name;
      EXPECT_EQ(prompts.records().size(), 1u) << c.name;
      EXPECT_EQ(hex(read_bytes(path)), hex(header + report + "Y")) << c.name;
    }
  }
}

TEST(TextEditor, ClosingWithUnsavedChangesAsksAndStaysOpenWhenTheSaveFails) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("a.txt");
  test::write_bytes(path, "x\r\n");
  ui::TextEditorWindow w(prompts);
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  w.show();
  w.editor()->appendPlainText(QStringLiteral("y"));

  // Cancel keeps the window.
  prompts.answer_message(ui::Answer::Cancel);
  EXPECT_FALSE(w.close());

  // Yes, but the file has become a folder: the failure is reported and the
  // window stays open with its text.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  prompts.answer_message(ui::Answer::Yes).answer_message(ui::Answer::Ok);
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.modified());

  // No closes without saving.
  prompts.answer_message(ui::Answer::No);
  EXPECT_TRUE(w.close());
}

}  // namespace
}  // namespace kov
