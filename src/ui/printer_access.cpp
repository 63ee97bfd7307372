#include "ui/printer_access.h"

#include "ui/pdf_print_file.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace kov::ui {

SystemPrinterAccess::SystemPrinterAccess() = default;
SystemPrinterAccess::~SystemPrinterAccess() = default;

int SystemPrinterAccess::printer_count() const {
  return static_cast<int>(QPrinterInfo::availablePrinterNames().size());
}

QPrinter& SystemPrinterAccess::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void use_printer_resolution(QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.resolution() != kPdfDotsPerInch) {
    printer.setResolution(kPdfDotsPerInch);
  }
}

namespace {

// Breaks one line into pieces no wider than `width` (device units).
QStringList wrap_line(const QString& line, const QFontMetricsF& metrics, double width) {
  QStringList pieces;
  QString current;
  for (const QChar ch : line) {
    if (!current.isEmpty() && metrics.horizontalAdvance(current + ch) > width) {
      pieces << current;
      current.clear();
    }
    current += ch;
  }
  pieces << current;
  return pieces;
}

}  // namespace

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
  double y = 0;
  QString normalised = text;
  normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  normalised += u'\n';  // the printed text is followed by a line end
  const QStringList lines = normalised.split(u'\n');
  for (int i = 0; i + 1 < lines.size(); ++i) {
    for (const QString& piece : wrap_line(lines[i], metrics, width)) {
      if (y + line_height > height && y > 0) {
        printer.newPage();
        y = 0;
      }
      painter.drawText(QPointF(0, y + metrics.ascent()), piece);
      y += line_height;
    }
  }
  if (!painter.end()) return false;
  return printer.outputFormat() != QPrinter::PdfFormat || pdf_file_whole(printer.outputFileName());
}

}  // namespace kov::ui
