#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <filesystem>
#include <optional>

#include "platform/gbk_text_file.h"
#include "support/kept_pictures.h"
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

// The File menu's item whose text starts with `text`.
QAction* file_menu_item(ui::TextEditorWindow& w, const QString& text) {
  for (QAction* menu : w.menuBar()->actions()) {
    if (!menu->menu()) continue;
    for (QAction* item : menu->menu()->actions()) {
      if (item->text().startsWith(text)) return item;
    }
  }
  return nullptr;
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

// A file is written back byte for byte when its text was not changed: line
// ends, byte-order mark, the end of the file, no-break spaces.
TEST(TextEditor, UnchangedFileIsSavedBackByteForByte) {
  const std::string files[] = {
      utf8_to_gbk("梁\r\n  As= 1164 mm^2"),          // no line end at the end
      utf8_to_gbk("柱\r\n\r\n\r\n"),                  // empty lines at the end
      "\xEF\xBB\xBF" "计算结果\r\nM = ±25.0 kN·m\r\n",  // UTF-8 with BOM
      "a\xC2\xA0" "b\tc  \n\n",                        // UTF-8: no-break space, tab, LF
      "",
  };
  for (const std::string& bytes : files) {
    TempDir dir;
    ScriptedPrompts prompts;
    const std::string path = dir.file("a.txt");
    test::write_bytes(path, bytes);
    ui::TextEditorWindow w(prompts);
    ASSERT_TRUE(w.open_file(QString::fromStdString(path))) << hex(bytes);
    EXPECT_FALSE(w.editor()->isReadOnly()) << hex(bytes);
    ASSERT_TRUE(w.save()) << hex(bytes);
    EXPECT_TRUE(prompts.records().empty()) << hex(bytes);
    EXPECT_EQ(hex(read_bytes(path)), hex(bytes));
  }
}

// A file of several megabytes goes into the window in pieces of whole lines;
// it arrives whole and is saved back byte for byte.
TEST(TextEditor, LargeFileArrivesWholeAndIsSavedBackByteForByte) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("large.out");
  std::string text;
  int lines = 0;
  for (; text.size() < 3'000'000; ++lines) {
    text += "第" + std::to_string(lines) + "跨  弯矩 M= 125.00 kN·m  （满足）\r\n";
  }
  const std::string bytes = utf8_to_gbk(text);
  test::write_bytes(path, bytes);
  ui::TextEditorWindow w(prompts);
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  EXPECT_TRUE(prompts.records().empty());
  EXPECT_EQ(w.editor()->document()->blockCount(), lines + 1);  // and the empty last line
  EXPECT_EQ(w.editor()->toPlainText(), QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(read_bytes(path) == bytes);
}

// The prompts of the read-only case, with the cursor shape seen while each
// box is up.
class CursorRecordingPrompts : public ScriptedPrompts {
 public:
  ui::Answer message(const QString& text, int style, const QString& title) override {
    cursors.push_back(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1);
    return ScriptedPrompts::message(text, style, title);
  }
  std::vector<int> cursors;
};

// A file whose text would not be written back as the same bytes opens
// read-only with a message; a save is refused and the file keeps every byte.
TEST(TextEditor, FileThatWouldNotBeSavedAsTheSameBytesOpensReadOnlyAndKeepsItsBytes) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* encoding;  // in the message and the title
  };
  const Case cases[] = {
      {"UTF-8 BOM, then GBK 钢筋", "\xEF\xBB\xBF\xB8\xD6\xBD\xEE", "UTF-8"},
      {"mixed line ends", utf8_to_gbk("梁\r\n柱\n"), "GBK"},
      {"a lone CR", utf8_to_gbk("梁\r柱\r\n"), "GBK"},
      {"neither GBK nor UTF-8", "a\xFF\xFEz", "GBK"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    CursorRecordingPrompts prompts;
    const std::string path = dir.file("data.txt");
    test::write_bytes(path, c.bytes);
    ui::TextEditorWindow w(prompts);
    prompts.answer_message(ui::Answer::Ok);
    ASSERT_TRUE(w.open_file(QString::fromStdString(path))) << c.name;
    ASSERT_EQ(prompts.records().size(), 1u) << c.name;
    EXPECT_EQ(prompts.records()[0].style, ui::msg::Exclamation) << c.name;
    EXPECT_TRUE(prompts.records()[0].text.contains(QStringLiteral("data.txt"))) << c.name;
    EXPECT_TRUE(prompts.records()[0].text.contains(QStringLiteral("只读"))) << c.name;
    EXPECT_TRUE(prompts.records()[0].text.contains(QString::fromLatin1(c.encoding))) << c.name;
    EXPECT_EQ(prompts.cursors, std::vector<int>{-1}) << c.name;  // no wait cursor over the box
    EXPECT_TRUE(w.editor()->isReadOnly()) << c.name;
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("只读"))) << c.name;

    w.editor()->setFocus();
    QTest::keyClicks(w.editor(), QStringLiteral("X"));
    EXPECT_FALSE(w.modified()) << c.name;
    prompts.answer_message(ui::Answer::Ok);
    EXPECT_FALSE(w.save()) << c.name;
    EXPECT_EQ(prompts.records().size(), 2u) << c.name;
    EXPECT_EQ(hex(read_bytes(path)), hex(c.bytes)) << c.name;
    EXPECT_TRUE(w.close()) << c.name;  // nothing to ask
    EXPECT_EQ(hex(read_bytes(path)), hex(c.bytes)) << c.name;
  }
}

// Save As of a file opened read-only: where bytes were no characters of the
// encoding (shown as U+FFFD) the new file would hold U+FFFD, in GBK "?", in
// their place.  The editor says so and asks first: No writes nothing, Yes
// writes the text (and asks nothing more about the "?").  Mixed line ends
// lose no character: Save As writes CR LF without a question.
TEST(TextEditor, SaveAsOfAFileWithUnreadableBytesAsksBeforeWritingReplacements) {
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<ui::Answer> answer;  // to the question, when one is asked
    std::optional<std::string> saved;  // the new file
  };
  const Case cases[] = {
      {"GBK, No", "a\xFF" "b\r\n", ui::Answer::No, std::nullopt},
      {"GBK, Yes", "a\xFF" "b\r\n", ui::Answer::Yes, "a?b\r\n"},
      {"UTF-8, Yes", "\xEF\xBB\xBF" "a\xFF" "b\r\n", ui::Answer::Yes, "\xEF\xBB\xBF" "a\xEF\xBF\xBD" "b\r\n"},
      {"mixed line ends", utf8_to_gbk("梁\r\n柱\n"), std::nullopt, utf8_to_gbk("梁\r\n柱\r\n")},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ScriptedPrompts prompts;
    const std::string path = dir.file("data.txt");
    const std::string copy = dir.file("copy.txt");
    test::write_bytes(path, c.bytes);
    ui::TextEditorWindow w(prompts);
    prompts.answer_message(ui::Answer::Ok);
    ASSERT_TRUE(w.open_file(QString::fromStdString(path))) << c.name;
    ASSERT_TRUE(w.editor()->isReadOnly()) << c.name;
    prompts.clear_records();

    if (c.answer) prompts.answer_message(*c.answer);
    if (c.saved) prompts.choose_file(QString::fromStdString(copy));
    EXPECT_EQ(w.save_as(), c.saved.has_value()) << c.name;
    const auto messages = prompts.records_of(ScriptedPrompts::Kind::Message);
    ASSERT_EQ(messages.size(), c.answer ? 1u : 0u) << c.name;
    if (c.answer) {
      EXPECT_EQ(messages[0].style, ui::msg::YesNo + ui::msg::Question) << c.name;
      EXPECT_TRUE(messages[0].text.contains(QStringLiteral("data.txt"))) << c.name;
      EXPECT_TRUE(messages[0].text.contains(QStringLiteral("\uFFFD"))) << c.name;
    }
    EXPECT_EQ(prompts.records_of(ScriptedPrompts::Kind::File).size(), c.saved ? 1u : 0u) << c.name;
    EXPECT_EQ(hex(read_bytes(path)), hex(c.bytes)) << c.name;
    if (c.saved) {
      EXPECT_EQ(hex(read_bytes(copy)), hex(*c.saved)) << c.name;
      EXPECT_FALSE(w.editor()->isReadOnly()) << c.name;
    } else {
      EXPECT_FALSE(std::filesystem::exists(copy)) << c.name;
      EXPECT_TRUE(w.editor()->isReadOnly()) << c.name;
    }
  }
}

// 路 alone in GBK (C2 B7) is "·" in UTF-8, and reads as the sign.  The File
// menu reads it again as GBK; edits are given up only when the user says so.
TEST(TextEditor, WrongGuessIsReadAgainInTheOtherEncodingFromTheFileMenu) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("road.txt");
  const std::string bytes = "\xC2\xB7\r\n";
  test::write_bytes(path, bytes);
  ui::TextEditorWindow w(prompts);
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("·\n"));
  QAction* as_gbk = file_menu_item(w, QStringLiteral("以 GBK 重新打开"));
  QAction* as_utf8 = file_menu_item(w, QStringLiteral("以 UTF-8 重新打开"));
  ASSERT_TRUE(as_gbk && as_utf8);
  EXPECT_TRUE(as_gbk->isEnabled());
  EXPECT_FALSE(as_utf8->isEnabled());

  as_gbk->trigger();
  EXPECT_TRUE(prompts.records().empty());  // nothing was changed, nothing to ask
  EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("路\n"));
  EXPECT_EQ(w.format().encoding, TextEncoding::Gbk);
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral("[GBK]")));
  EXPECT_FALSE(as_gbk->isEnabled());
  EXPECT_TRUE(as_utf8->isEnabled());
  w.show();
  w.menuBar()->actions().at(0)->menu()->popup(w.mapToGlobal(QPoint(0, w.menuBar()->height())));
  test::keep_screenshot(w, QStringLiteral("text_editor_read_again_as_gbk"));
  test::keep_screenshot(*w.menuBar()->actions().at(0)->menu(), QStringLiteral("text_editor_file_menu"));
  w.menuBar()->actions().at(0)->menu()->hide();

  // An edit, then UTF-8 from the menu: No keeps the edit, Yes gives it up.
  w.editor()->moveCursor(QTextCursor::End);
  QTest::keyClicks(w.editor(), QStringLiteral("X"));
  prompts.answer_message(ui::Answer::No);
  EXPECT_FALSE(w.reopen_as(TextEncoding::Utf8));
  EXPECT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records()[0].style, ui::msg::YesNo + ui::msg::Question);
  EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("路\nX"));
  EXPECT_TRUE(w.modified());
  prompts.answer_message(ui::Answer::Yes);
  as_utf8->trigger();
  EXPECT_EQ(w.editor()->toPlainText(), QStringLiteral("·\n"));
  EXPECT_FALSE(w.modified());
  as_gbk->trigger();
  ASSERT_TRUE(w.save());
  EXPECT_EQ(hex(read_bytes(path)), hex(bytes));
}

// The text is read and laid out under the wait cursor, which is gone again
// once the file is shown.
TEST(TextEditor, FileIsReadUnderTheWaitCursor) {
  TempDir dir;
  ScriptedPrompts prompts;
  const std::string path = dir.file("beam.out");
  test::write_bytes(path, utf8_to_gbk("梁\r\n"));
  ui::TextEditorWindow w(prompts);
  std::vector<int> cursors;
  QObject::connect(w.editor()->document(), &QTextDocument::contentsChanged, [&cursors] {
    cursors.push_back(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : -1);
  });
  ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
  ASSERT_FALSE(cursors.empty());
  for (const int shape : cursors) EXPECT_EQ(shape, Qt::WaitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace kov
