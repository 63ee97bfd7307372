// Printing on a machine with no printer installed: the printer prints into
// a PDF file, which the user names for every print job in a Save As dialog
// (title of the printing window, filter "PDF 文件 (*.pdf)", a question
// before an existing file is overwritten, ".pdf" added to a name without an
// extension, a name in a folder that does not exist refused in the dialog).
// A cancelled choice prints nothing.
#pragma once

#include <QString>

#include "platform/file_write.h"

class QPrinter;

namespace kov::ui {

class PromptService;

// Turns `printer` into a PDF printer with no file named yet (a printer that
// already prints into PDF keeps its file).
void print_into_pdf(QPrinter& printer);

// Whether the PDF file `file_name` was written whole: a regular file that
// ends with the document's end-of-file marker.  A disk that filled up while
// the page was written leaves it short (the PDF writer does not report it).
bool pdf_file_whole(const QString& file_name);

// The PDF file of one print job.  When `printer` prints into PDF and has no
// file named, asks for one.  The document is printed into a temporary file
// beside the PDF file (platform/file_write.h), which replaces the PDF file
// only at finish(), once the job has ended and the document is whole: a
// job that fails (a drawing that fails midway, a full disk, a folder that
// cannot be written) removes the temporary file and leaves an older file
// of the chosen name byte for byte as it was.  Any other printer is left as
// it is and nothing is asked.
class PdfPrintFile {
 public:
  PdfPrintFile(PromptService& prompts, QPrinter& printer, const QString& title);
  // Removes a temporary file the job did not finish and gives the printer
  // back its own file name.
  ~PdfPrintFile();
  PdfPrintFile(const PdfPrintFile&) = delete;
  PdfPrintFile& operator=(const PdfPrintFile&) = delete;

  // False when the user cancelled the choice: the job must not print.
  bool ready() const { return ready_; }
  // The PDF file of the job, chosen or the printer's own; empty when the
  // printer does not print into PDF.
  QString file_name() const { return file_name_; }
  // False when no temporary file could be made beside the PDF file (a
  // folder that does not exist or cannot be written, a name that is a
  // folder, an old file that another write holds): the job must not print,
  // and finish() reports why.
  bool writable() const;
  // Ends the job's PDF file.  When the job `printed` and the document is
  // whole, flushes it to the disk and renames it over the PDF file;
  // otherwise, or when that fails, removes it.  Returns why the PDF file
  // was not written, naming the file (ui/write_failure_text.h): the
  // temporary file that could not be made, a job that did not end in a
  // whole document (kPdfNotWholeReason), a failed flush or rename.  OK when
  // it was written, and for a printer that does not print into PDF.
  FileStatus finish(bool printed);

 private:
  QPrinter& printer_;
  bool ready_ = true;
  QString file_name_;
  QString printer_file_;  // the printer's own file name, given back at the end
  FileWrite file_;
  FileStatus opened_;     // the making of the temporary file
};

// The reason given for a PDF document that the job did not end whole.  The
// toolkit's PDF writer keeps the system's reason to itself; a file that
// fills the disk, or passes the size a file may have, is the usual cause.
inline constexpr const char* kPdfNotWholeReason = "PDF 文档没有完整写入（磁盘可能已满）";

}  // namespace kov::ui
