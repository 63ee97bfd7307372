// What the user is told when a file chosen to be written cannot be written,
// in the text editor's Save As and in both print paths into a PDF file (the
// graphics print dialog and the result viewer's print): the file and the
// reason, "文件无法写入：<file>: <reason>", the system's reason where the
// system gives one; for a file that another write of the program holds, the
// text the designers use for a file in use.  An older file of the name
// stays as it was.
#include <gtest/gtest.h>

#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <unistd.h>

#include "platform/file_write.h"
#include "print/print_form.h"
#include "print/print_window.h"
#include "support/test_support.h"
#include "support/ui_test_context.h"
#include "test_print_owner.h"
#include "ui/display_form.h"
#include "ui/print_owners.h"
#include "ui/text_editor_window.h"

namespace kov::print {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompts;

enum class Job { EditorSaveAs, PrintDialog, ViewerPrint };

const char* job_name(Job job) {
  switch (job) {
    case Job::EditorSaveAs: return "the text editor's Save As";
    case Job::PrintDialog: return "the graphics print dialog";
    case Job::ViewerPrint: return "the result viewer's print";
  }
  return "";
}

enum class Failure { DiskFull, FlushFails, NoPermission, MissingFolder, NameIsAFolder, HeldByAnotherWrite };

struct Row {
  const char* name;
  Failure failure;
  // The reason shown; for a full disk the print paths give their own (the
  // PDF writer keeps the system's reason to itself).
  QString editor_reason;
  QString print_reason;
};

QString system_reason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Runs `job` on the chosen file `target`, as a user does, and returns the
// messages shown.
std::vector<ScriptedPrompts::Record> run(Job job, test::UiTestContext& t, const std::string& target) {
  const QString chosen = QString::fromStdString(target);
  switch (job) {
    case Job::EditorSaveAs: {
      const std::string source = t.dir.file("source.txt");
      test::write_bytes(source, "M=25.0\r\n");
      ui::TextEditorWindow editor(t.prompts);
      EXPECT_TRUE(editor.open_file(QString::fromStdString(source)));
      editor.editor()->appendPlainText(QStringLiteral("V=12.5"));
      t.prompts.choose_file(chosen).answer_message(ui::Answer::Ok);
      EXPECT_FALSE(editor.save_as());
      EXPECT_TRUE(editor.modified());
      break;
    }
    case Job::PrintDialog: {
      test::TestPrintOwner owner;
      const ui::PrintOwnerRegistration registration(t.app.print_owners(), kOwnerBeam, owner);
      hand_off_whole_view(t.app.shared().print, kOwnerBeam, PrintWindow{-100, 500, 2000, -900});
      t.app.shared().Mouse_Mode = "Print";
      PrintDialogHost host(t.app);
      t.prompts.on_modal([](QDialog& d) { static_cast<print_form&>(d).Command1()->click(); });
      t.prompts.choose_file(chosen).answer_message(ui::Answer::Ok);
      host.show();
      break;
    }
    case Job::ViewerPrint: {
      t.prompts.choose_file(chosen).answer_message(ui::Answer::Ok);
      ui::display_form& viewer = t.app.viewer().form();
      viewer.setWindowTitle(QStringLiteral("梁的计算结果"));
      viewer.set_text(QStringLiteral("梁的计算结果\r\n配筋 As=1164 mm^2\r\n"));
      viewer.mnu_print_Click();
      break;
    }
  }
  return t.prompts.records_of(ScriptedPrompts::Kind::Message);
}

TEST(WriteFailureMessages, NameTheFileAndTheReason) {
  const QString held = QStringLiteral("文件已经被其它程序打开,请换一个文件名 !");
  const Row rows[] = {
      {"disk full", Failure::DiskFull, system_reason(ENOSPC), QStringLiteral("PDF 文档没有完整写入（磁盘可能已满）")},
      {"flush to the disk fails", Failure::FlushFails, system_reason(EIO), system_reason(EIO)},
      {"folder without write permission", Failure::NoPermission, system_reason(EACCES), system_reason(EACCES)},
      {"folder that does not exist", Failure::MissingFolder, system_reason(ENOENT), system_reason(ENOENT)},
      {"name of a folder", Failure::NameIsAFolder, system_reason(EISDIR), system_reason(EISDIR)},
      {"held by another write of the program", Failure::HeldByAnotherWrite, held, held},
  };
  const std::string older = "%PDF-1.4\n% older bytes\n%%EOF\n";
  for (const Row& row : rows) {
    for (const Job job : {Job::EditorSaveAs, Job::PrintDialog, Job::ViewerPrint}) {
      SCOPED_TRACE(std::string(row.name) + " in " + job_name(job));
      test::UiTestContext t;
      t.printers.set_printer_count(0);  // every print asks for its PDF file
      t.printers.printer().setOutputFileName(QString());
      const std::string folder = t.dir.file("out");
      fs::create_directory(folder);
      const bool printing = job != Job::EditorSaveAs;
      std::string target = folder + (printing ? "/result.pdf" : "/result.txt");
      bool existing = true;
      if (row.failure == Failure::MissingFolder) {
        target = t.dir.file("missing") + (printing ? "/result.pdf" : "/result.txt");
        existing = false;
      } else if (row.failure == Failure::NameIsAFolder) {
        fs::create_directory(target);
        existing = false;
      } else {
        test::write_bytes(target, older);
      }
      if (row.failure == Failure::NoPermission) {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(folder.c_str(), W_OK) == 0) {
          // The superuser writes any folder: the case cannot be made here.
          fs::permissions(folder, fs::perms::owner_all);
          std::cout << "[ NOTE ] \"" << row.name << "\" not run: this user may write a folder without write permission\n";
          continue;
        }
      }
      std::optional<FileWrite> holder;
      if (row.failure == Failure::HeldByAnotherWrite) {
        holder.emplace();
        ASSERT_TRUE(holder->open(target, FileWrite::Mode::Replace));
      }
      std::vector<ScriptedPrompts::Record> messages;
      {
        FileWriteFault fault;
        fault.path = target;
        fault.fail_sync = row.failure == Failure::FlushFails;
        if (row.failure == Failure::DiskFull && !printing) fault.fail_after_bytes = 0;
        const ScopedFileWriteFault faulty(fault);
        std::optional<test::ScopedFileSizeLimit> room;
        if (row.failure == Failure::DiskFull && printing) room.emplace(300);
        messages = run(job, t, target);
      }
      holder.reset();
      fs::permissions(folder, fs::perms::owner_all);

      ASSERT_EQ(messages.size(), 1u);
      const QString reason = printing ? row.print_reason : row.editor_reason;
      EXPECT_EQ(messages[0].text, QStringLiteral("文件无法写入：") + QString::fromStdString(target) + QStringLiteral(": ") + reason);
      EXPECT_EQ(messages[0].style, ui::msg::Critical);
      EXPECT_EQ(messages[0].title, job == Job::EditorSaveAs  ? QStringLiteral("文本编辑")
                                   : job == Job::PrintDialog ? QStringLiteral("图形打印")
                                                             : QStringLiteral("梁的计算结果"));
      if (existing) {
        EXPECT_EQ(test::read_bytes(target), older);
      }
      EXPECT_EQ(t.prompts.pending(), 0u);
    }
  }
}

}  // namespace
}  // namespace kov::print
