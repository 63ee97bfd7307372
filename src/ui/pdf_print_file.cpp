#include "ui/pdf_print_file.h"

#include <QPrinter>

#include "ui/common_dialog.h"
#include "ui/prompt_service.h"

namespace kov::ui {

void print_into_pdf(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString());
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
