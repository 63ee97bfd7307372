#include "ui/pdf_print_file.h"

#include <QFile>
#include <QPrinter>
#include <filesystem>
#include <system_error>

#include "ui/common_dialog.h"
#include "ui/printer_access.h"
#include "ui/prompt_service.h"

namespace kov::ui {

void print_into_pdf(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
  use_printer_resolution(printer);
}

bool pdf_file_whole(const QString& file_name) {
  std::error_code error;
  const std::filesystem::path path(QFile::encodeName(file_name).toStdString());
  if (!std::filesystem::is_regular_file(path, error)) return false;
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The writer ends the file with "%%EOF" and a line end.
  constexpr qint64 kTail = 16;
  if (file.size() < kTail) return false;
  file.seek(file.size() - kTail);
  return file.read(kTail).contains("%%EOF");
}

void remove_unfinished_pdf(const QString& file_name) {
  if (file_name.isEmpty()) return;
  std::error_code error;
  const std::filesystem::path path(QFile::encodeName(file_name).toStdString());
  if (std::filesystem::is_regular_file(path, error)) std::filesystem::remove(path, error);
}

PdfPrintFile::PdfPrintFile(PromptService& prompts, QPrinter& printer, const QString& title)
    : printer_(printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty()) return;
  FileDialogRequest request;
  request.kind = FileDialogKind::SaveAs;
  request.title = title;
  request.filter = QStringLiteral("PDF 文件 (*.pdf)|*.pdf|");
  request.flags = CommonDialog::OverwritePrompt | CommonDialog::PathMustExist;
  const FileDialogResult result = prompts.file_dialog(request);
  if (result.cancelled) {
    ready_ = false;
    return;
  }
  file_name_ = with_default_extension(result.file_name, QStringLiteral("pdf"));
  printer.setOutputFileName(file_name_);
}

PdfPrintFile::~PdfPrintFile() {
  if (!file_name_.isEmpty()) printer_.setOutputFileName(QString());
}

}  // namespace kov::ui
