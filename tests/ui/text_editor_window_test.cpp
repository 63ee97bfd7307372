#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/text_editor_window.h"

namespace kov {
namespace {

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
  prompts.answer_message(ui::Answer::Ok);
  ui::TextEditorWindow w(prompts);
  EXPECT_FALSE(w.open_file(QString::fromStdString(dir.file("missing.txt"))));
  ASSERT_EQ(prompts.records().size(), 1u);
  EXPECT_EQ(prompts.records()[0].style, ui::msg::Critical);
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
