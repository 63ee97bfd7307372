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
  // Puts a new printer with the current one's settings (printer_like) in
  // its place.  Called after a job into a PDF file failed: the toolkit's
  // PDF writer keeps a write error (a full disk) on its printer, and every
  // later job of that printer would fail with it.  A reference to the old
  // printer is not valid afterwards.
  virtual void renew_printer() = 0;
};

// A new printer with the settings the user chose on `printer`: the printer
// name and output format, the PDF file name, the page layout (paper size,
// orientation, margins), the resolution, full-page mode, colour mode,
// copies, collation, duplex, page order and the document name, but none of
// the state a finished or failed job left on it.
std::unique_ptr<QPrinter> printer_like(const QPrinter& printer);

// Dots per inch of a page printed into a PDF file: a fine printer's, one
// dot a twip (0.018 mm), 20 dots to the point.
inline constexpr int kPdfDotsPerInch = 1440;

// Sets a printer that prints into a PDF file to kPdfDotsPerInch before a
// job starts.  Pen widths are counted in device dots and text sizes in
// points, and the toolkit rounds a font to whole dots: at 1440 dots per
// inch a pen of 1 to 4 dots is 0.018 to 0.071 mm, as thin as on paper from
// a laser printer, and every size in steps of 0.05 point is a whole number
// of dots, so a 14-point font is exactly 14 points (at the screen's 96
// dots per inch a dot is 0.26 mm and 14 points come out as 19 dots, 14.25
// points; at 1200 as 233 dots, 13.98 points).  A system printer keeps its
// own resolution (SystemPrinterAccess makes it in high-resolution mode).
void use_printer_resolution(QPrinter& printer);

// The system's printers.  The printer is made on first use (loading the
// print system costs the start-up some twenty libraries), in high-resolution
// mode: it draws in the printer's own dots, not the screen's.
class SystemPrinterAccess : public PrinterAccess {
 public:
  SystemPrinterAccess();
  ~SystemPrinterAccess() override;
  // Counts the installed printers at each call: one may have been added
  // since the last print.
  int printer_count() const override;
  QPrinter& printer() override;
  void renew_printer() override;

 private:
  std::unique_ptr<QPrinter> printer_;
};

// Prints a text from the top left of the printable area in `font` and
// `colour`, every character at its column of the report's GBK file
// (ui/report_columns.h), starting a new page whenever the next line does not
// fit; a line wider than the page is broken onto further lines.  Ends the
// document.
// Returns false when the printer could not be started or, printing into a
// PDF file, when the file was not written whole.
bool print_text_pages(QPrinter& printer, const QString& text, const QFont& font,
                      const QColor& colour);

}  // namespace kov::ui
