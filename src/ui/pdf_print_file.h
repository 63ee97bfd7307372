// Printing on a machine with no printer installed: the printer prints into
// a PDF file, which the user names for every print job in a Save As dialog
// (title of the printing window, filter "PDF 文件 (*.pdf)", a question
// before an existing file is overwritten, ".pdf" added to a name without an
// extension, a name in a folder that does not exist refused in the dialog).
// A cancelled choice prints nothing.
#pragma once

#include <QString>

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

// Removes what a failed job left of the PDF file `file_name`; only a regular
// file is removed (a device such as /dev/full is left alone).
void remove_unfinished_pdf(const QString& file_name);

// The PDF file of one print job.  When `printer` prints into PDF and has no
// file named, asks for one and gives it to the printer until the job (this
// object) ends; any other printer is left as it is and nothing is asked.
class PdfPrintFile {
 public:
  PdfPrintFile(PromptService& prompts, QPrinter& printer, const QString& title);
  ~PdfPrintFile();
  PdfPrintFile(const PdfPrintFile&) = delete;
  PdfPrintFile& operator=(const PdfPrintFile&) = delete;

  // False when the user cancelled the choice: the job must not print.
  bool ready() const { return ready_; }
  // The chosen file; empty when nothing was asked.
  QString file_name() const { return file_name_; }

 private:
  QPrinter& printer_;
  bool ready_ = true;
  QString file_name_;
};

}  // namespace kov::ui
