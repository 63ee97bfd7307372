// The program's printer: how many printers are installed and the current
// one, which keeps its settings for the whole run.  Nothing of the printing
// system is touched before a print is asked for: the printer list is read,
// and the printer made, when a print command first needs them.
#pragma once

#include <QString>
#include <memory>

class QPrinter;
class QFont;
class QColor;

namespace kov::ui {

class PrinterAccess {
 public:
  virtual ~PrinterAccess() = default;
  virtual int printer_count() const = 0;
  virtual QPrinter& printer() = 0;
};

// The system's printers.  The printer is made on first use (loading the
// print system costs the start-up some twenty libraries).
class SystemPrinterAccess : public PrinterAccess {
 public:
  SystemPrinterAccess();
  ~SystemPrinterAccess() override;
  // Counts the installed printers at each call: one may have been added
  // since the last print.
  int printer_count() const override;
  QPrinter& printer() override;

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Prints a text from the top left of the printable area in `font` and
// `colour`, every character at its column of the report's GBK file
// (ui/report_columns.h), starting a new page whenever the next line does not
// fit; a line wider than the page is broken onto further lines.  Ends the
// document.
// Returns false when the printer could not be started.
bool print_text_pages(QPrinter& printer, const QString& text, const QFont& font,
                      const QColor& colour);

}  // namespace kov::ui
