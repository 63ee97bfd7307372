/*
 * Provides the test surrounding: a printer that writes a PDF and counts its replacements, the
 * expected error texts of failed saves and prints, and a UiTestContext whose members are built in
 * declaration order, so dir exists before printers names a file in it and app is built after the
 * services it takes.
 */
#include "support/ui_test_context.h"

#include <cstring>

namespace kov::test {

PdfPrinterAccess::PdfPrinterAccess(const std::string& pdf_path) : path_(pdf_path) {
  printer_->setOutputFormat(QPrinter::PdfFormat);
  printer_->setOutputFileName(QString::fromStdString(pdf_path));
}

void PdfPrinterAccess::renew_printer() {
  // The old QPrinter is destroyed, so any reference taken earlier from printer() no longer refers
  // to a live object.
  printer_ = ui::printer_like(*printer_);
  ++renewals_;
}

QString cannot_write_text(const std::string& path, int error) {
  return QStringLiteral("文件无法写入：") + QString::fromLocal8Bit(path + ": " + std::strerror(error));
}

QString pdf_not_whole_text(const std::string& path) {
  return QStringLiteral("文件无法写入：") + QString::fromStdString(path) + QStringLiteral(": PDF 文档没有完整写入（磁盘可能已满）");
}

UiTestContext::UiTestContext()
    : printers(dir.file("printed.pdf")), app(prompts, printers, launcher) {
  app.set_editor_program(QStringLiteral("/opt/kov/kov-edit"));
}

}  // namespace kov::test
