// The program's printer: how many printers are installed and the current
// one, which keeps its settings for the whole run.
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

// The system's printers.
class SystemPrinterAccess : public PrinterAccess {
 public:
  SystemPrinterAccess();
  ~SystemPrinterAccess() override;
  int printer_count() const override;
  QPrinter& printer() override;

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Prints a text from the top left of the printable area in `font` and
// `colour`, starting a new page whenever the next line does not fit; a line
// wider than the page is broken onto further lines.  Ends the document.
// Returns false when the printer could not be started.
bool print_text_pages(QPrinter& printer, const QString& text, const QFont& font,
                      const QColor& colour);

}  // namespace kov::ui
