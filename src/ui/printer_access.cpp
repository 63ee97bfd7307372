/*
 * Makes the program's one printer on first use, and can swap it for a fresh copy with the same
 * settings. Sets PDF output to 1440 dots per inch. Prints plain text page by page in the report's
 * columns. print_text_pages sets the resolution before the painter begins, so the page size and
 * metrics use the final dot count.
 */
#include "ui/printer_access.h"

#include "ui/pdf_print_file.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>

#include "ui/report_columns.h"

namespace kov::ui {

SystemPrinterAccess::SystemPrinterAccess() = default;
SystemPrinterAccess::~SystemPrinterAccess() = default;

int SystemPrinterAccess::printer_count() const {
  return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

QPrinter& SystemPrinterAccess::printer() {
  // Made on the first call, in high-resolution mode. Every later call returns the same printer, so
  // its settings last for the run.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void SystemPrinterAccess::renew_printer() {
  // Before the first printer() call there is nothing to replace.
  if (printer_) printer_ = printer_like(*printer_);
}

std::unique_ptr<QPrinter> printer_like(const QPrinter& printer) {
  auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The printer first (a system printer's name chooses its engine), then
  // the output format, then what both engines take.
  if (printer.outputFormat() == QPrinter::NativeFormat) {
    fresh->setPrinterName(printer.printerName());
  } else {
    fresh->setOutputFormat(printer.outputFormat());
    fresh->setPdfVersion(printer.pdfVersion());
  }
  fresh->setOutputFileName(printer.outputFileName());
  // An empty file name may have sent it back to the system's printing.
  if (fresh->outputFormat() != printer.outputFormat()) fresh->setOutputFormat(printer.outputFormat());
  fresh->setFullPage(printer.fullPage());
  fresh->setPageLayout(printer.pageLayout());
  fresh->setResolution(printer.resolution());
  fresh->setColorMode(printer.colorMode());
  fresh->setCopyCount(printer.copyCount());
  fresh->setCollateCopies(printer.collateCopies());
  fresh->setDuplex(printer.duplex());
  fresh->setPageOrder(printer.pageOrder());
  fresh->setDocName(printer.docName());
  fresh->setCreator(printer.creator());
  return fresh;
}

void use_printer_resolution(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.resolution() != kPdfDotsPerInch) {
    printer.setResolution(kPdfDotsPerInch);
  }
}

bool print_text_pages(QPrinter& printer, const QString& text, const QFont& font,
                      const QColor& colour) {
  use_printer_resolution(printer);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);
  painter.setPen(colour);
  const QFontMetricsF metrics(painter.font(), &printer);
  const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
  const double width = page.width();
  const double height = page.height();
  const double line_height = metrics.lineSpacing();
  // Laid out in the columns of the report's GBK file.
  const ReportColumns columns(painter.font(), &printer);
  // At least one column, so even a page narrower than one column still lays out its text.
  const int max_columns = std::max(1, static_cast<int>(std::floor(width / columns.column_width())));
  double y = 0;
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised += u'\n';  // the printed text is followed by a line end
  const QStringList lines = normalised.split(u'\n');
  // The appended line end makes split yield a trailing empty piece, which this bound skips: "a\nb"
  // becomes ["a","b",""] and prints two lines.
  for (int i = 0; i + 1 < lines.size(); ++i) {
    for (const QString& piece : columns.wrap(lines[i], max_columns)) {
      // A new page only when this one already holds a line: a line taller than the page is printed
      // rather than starting page after page.
      if (y + line_height > height && y > 0) {
        printer.newPage();
        y = 0;
      }
      columns.draw_line(painter, QPointF(0, y + metrics.ascent()), piece);
      y += line_height;
    }
  }
  if (!painter.end()) return false;
  // A PDF must also end with its end-of-file marker, since the writer does not report a full disk.
  return printer.outputFormat() != QPrinter::PdfFormat || pdf_file_whole(printer.outputFileName());
}

}  // namespace kov::ui
