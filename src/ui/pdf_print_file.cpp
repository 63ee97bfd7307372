#include "ui/pdf_print_file.h"

#include <QFile>
#include <QPrinter>
#include <filesystem>
#include <system_error>

#include "ui/common_dialog.h"
#include "ui/file_names.h"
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
  const std::filesystem::path path(platform_path(file_name));
  if (!std::filesystem::is_regular_file(path, error)) return false;
  QFile file(file_name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // The writer ends the file with "%%EOF" and a line end.
  constexpr qint64 kTail = 16;
  if (file.size() < kTail) return false;
  file.seek(file.size() - kTail);
  return file.read(kTail).contains("%%EOF");
}

PdfPrintFile::PdfPrintFile(PromptService& prompts, QPrinter& printer, const QString& title)
    : printer_(printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat) return;
  printer_file_ = printer.outputFileName();
  file_name_ = printer_file_;
  if (file_name_.isEmpty()) {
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
  }
  // The printer writes the temporary file by its name (a device such as
  // /dev/full is written in place: there is no old document to keep).
  opened_ = file_.open(platform_path(file_name_), FileWrite::Mode::Replace);
  if (opened_) printer.setOutputFileName(path_text(file_.written_path()));
}

PdfPrintFile::~PdfPrintFile() {
  file_.discard();
  if (!file_name_.isEmpty()) printer_.setOutputFileName(printer_file_);
}

bool PdfPrintFile::writable() const { return file_name_.isEmpty() || file_.is_open(); }

FileStatus PdfPrintFile::finish(bool printed) {
  if (file_name_.isEmpty()) return {};
  if (!opened_) return opened_;
  // The writer does not report a disk that filled up: the document must
  // end whole before it may replace the old file.
  if (!printed || !pdf_file_whole(path_text(file_.written_path()))) {
    file_.discard();
    return FileStatus(FileStep::Write, platform_path(file_name_) + ": " + kPdfNotWholeReason);
  }
  return file_.commit();
}

}  // namespace kov::ui
