// A complete, scripted surrounding for window tests: scripted prompts, a
// printer that prints into a PDF file (or no printer at all), a launcher that
// records what it would start, and the application context built on them.
#pragma once

#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "support/scripted_prompts.h"
#include "support/test_support.h"
#include "ui/app_context.h"
#include "ui/printer_access.h"
#include "ui/process_launcher.h"

namespace kov::test {

class PdfPrinterAccess : public ui::PrinterAccess {
 public:
  explicit PdfPrinterAccess(const std::string& pdf_path);
  int printer_count() const override { return count_; }
  QPrinter& printer() override { return *printer_; }
  // As the program's printer does it (ui::printer_like), counted.
  void renew_printer() override;
  int renewals() const { return renewals_; }
  void set_printer_count(int n) { count_ = n; }
  std::string pdf_path() const { return path_; }

 private:
  std::string path_;
  int count_ = 1;
  int renewals_ = 0;
  std::unique_ptr<QPrinter> printer_ = std::make_unique<QPrinter>();
};

class RecordingLauncher : public ui::ProcessLauncher {
 public:
  struct Start {
    QString program;
    QStringList arguments;
  };
  bool start_detached(const QString& program, const QStringList& arguments) override {
    starts.push_back({program, arguments});
    return succeed;
  }
  std::vector<Start> starts;
  bool succeed = true;
};

// What a save tells of a file that could not be written for the system's
// reason `error` ("文件无法写入：<file>: <reason>"), where no other program
// holds the file.
QString cannot_write_text(const std::string& path, int error);
// What a print tells of a PDF file that the job did not end whole (a disk
// that filled up): the PDF writer keeps the system's reason to itself.
QString pdf_not_whole_text(const std::string& path);

struct UiTestContext {
  UiTestContext();
  TempDir dir;
  ScriptedPrompts prompts;
  PdfPrinterAccess printers;
  RecordingLauncher launcher;
  ui::AppContext app;
};

}  // namespace kov::test
