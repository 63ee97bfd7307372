// Saves whose write fails part-way (a full disk, a failed flush, a failed
// rename), in the text editor and in the designers' result files: the
// failure is reported, nothing is marked saved, and every file is byte for
// byte as it was before the save.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/file_write.h"
#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/result_file_saver.h"
#include "ui/text_editor_window.h"

namespace kov {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompts;

std::map<std::string, std::string> folder_contents(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out[e.path().filename().string()] = test::read_bytes(e.path().string());
  return out;
}

struct Fault {
  const char* name;
  std::optional<std::size_t> after_bytes;
  bool sync = false;
  bool rename = false;
  int error = 0;      // the system's reason it gives
  bool held = false;  // another writer holds the file instead
};
const Fault kFaults[] = {
    {"disk full at once", 0, false, false, ENOSPC},
    {"disk full after 10 bytes", 10, false, false, ENOSPC},
    {"flush to disk fails", std::nullopt, true, false, EIO},
    {"rename fails", std::nullopt, false, true, EIO},
};

// 300 GBK lines: the report the editor lost the tail of when it wrote in place.
std::string report_lines() {
  std::string s;
  for (int i = 1; i <= 300; ++i) s += "第 " + std::to_string(i) + " 行  M= 25.0 kN.m\r\n";
  return utf8_to_gbk(s);
}

TEST(FailedSaves, EditorSaveKeepsTheFileAndStaysModified) {
  for (const Fault& f : kFaults) {
    for (const bool save_as_new : {false, true}) {
      SCOPED_TRACE(std::string(f.name) + (save_as_new ? ", save as a new file" : ", save"));
      test::TempDir dir;
      ScriptedPrompts prompts;
      const std::string path = dir.file("report.txt");
      const std::string target = save_as_new ? dir.file("copy.txt") : path;
      test::write_bytes(path, report_lines());
      ui::TextEditorWindow w(prompts);
      ASSERT_TRUE(w.open_file(QString::fromStdString(path)));
      w.editor()->appendPlainText(QStringLiteral("添加的一行"));
      const auto before = folder_contents(dir.path());
      {
        ScopedFileWriteFault fault({target, f.after_bytes, f.sync, f.rename});
        if (save_as_new) prompts.choose_file(QString::fromStdString(target));
        prompts.answer_message(ui::Answer::Ok);
        EXPECT_FALSE(save_as_new ? w.save_as() : w.save());
        EXPECT_GT(fault.hits(), 0);
      }
      const auto messages = prompts.records_of(ScriptedPrompts::Kind::Message);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, test::cannot_write_text(target, f.error));
      EXPECT_EQ(messages[0].style, ui::msg::Critical);
      EXPECT_EQ(folder_contents(dir.path()), before);
      EXPECT_TRUE(w.modified());
      EXPECT_EQ(w.path(), QString::fromStdString(path));
      // The same save without the fault writes the whole text.
      if (save_as_new) prompts.choose_file(QString::fromStdString(target));
      ASSERT_TRUE(save_as_new ? w.save_as() : w.save());
      // The new line is a paragraph after the empty one the last line end
      // leaves.
      EXPECT_EQ(test::read_bytes(target), report_lines() + "\r\n" + utf8_to_gbk("添加的一行"));
      EXPECT_FALSE(w.modified());
      EXPECT_EQ(prompts.pending(), 0u);
    }
  }
}

design::ResultFileFamily family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存梁截面计算结果";
  f.filter = design::kFilterListA;
  f.filter_index = 3;
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "-------梁截面计算结果------";
  f.header.banner_close_column = 63;
  f.header.leading_empty_lines = 2;
  f.message_title = "梁截面设计";
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

// A new result file, one that replaces an existing file (after the dialog's
// overwrite question), and a report appended at a later save: a failed write
// leaves the file as it was (an appended file cut back to its old length),
// the result unsaved, and the dialog comes again (cancelled here).  The
// message names the file and the system's reason; the designer's "held by
// another program" text is kept for a file another writer holds.
TEST(FailedSaves, ResultFileNewOverwrittenOrAppendedIsLeftAsItWas) {
  enum class Save { New, Overwrite, Append };
  std::vector<Fault> faults(std::begin(kFaults), std::end(kFaults));
  faults.push_back({"held by another writer", std::nullopt, false, false, 0, true});
  for (const Save kind : {Save::New, Save::Overwrite, Save::Append}) {
    for (const Fault& f : faults) {
      if (kind == Save::Append && f.rename) continue;  // an append renames nothing
      const bool is_held = f.held;
      if (kind == Save::New && is_held) continue;  // no file to hold
      SCOPED_TRACE(std::string(f.name) + ", save kind " + std::to_string(static_cast<int>(kind)));
      test::UiTestContext t;
      t.app.set_today([] { return QDate(2026, 12, 12); });
      std::string file;
      ui::ResultFileSaver saver(t.app, family(), file);
      const std::string path = t.dir.file("beam.out");
      std::int16_t state = 1;
      if (kind == Save::Overwrite) test::write_bytes(path, report_lines());
      if (kind == Save::Append) {
        t.prompts.choose_file(QString::fromStdString(path));
        ASSERT_TRUE(saver.save(state, "梁编号：1Lx\r\n  As= 1164 mm^2"));
        state = 1;
      }
      const auto before = folder_contents(t.dir.path());
      {
        ScopedFileWriteFault fault({path, f.after_bytes, f.sync, f.rename});
        FileWrite other;  // another window's append under way
        if (is_held) {
          ASSERT_TRUE(other.open(path, FileWrite::Mode::Append));
        }
        if (kind != Save::Append) t.prompts.choose_file(QString::fromStdString(path));
        t.prompts.answer_message(ui::Answer::Ok).cancel_file();
        EXPECT_FALSE(saver.save(state, "梁编号：2Lx\r\n  As= 2328 mm^2"));
        EXPECT_EQ(fault.hits() > 0, !is_held);
      }
      EXPECT_EQ(state, 1);
      EXPECT_TRUE(file.empty());
      EXPECT_EQ(folder_contents(t.dir.path()), before);
      const auto messages = t.prompts.records_of(ScriptedPrompts::Kind::Message);
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, is_held ? QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !")
                                          : test::cannot_write_text(path, f.error));
      EXPECT_EQ(messages[0].style, ui::msg::Critical);
      EXPECT_EQ(t.prompts.pending(), 0u);
    }
  }
}

}  // namespace
}  // namespace kov
