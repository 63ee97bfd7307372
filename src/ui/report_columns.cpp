#include "ui/report_columns.h"

#include <QPainter>
#include <QTextCharFormat>
#include <cmath>
#include <string>

#include "platform/gbk_text_file.h"

namespace kov::ui {

namespace {

// Below this a difference of advances is rounding, not a wrong width
// (device pixels).
constexpr double kExact = 0.01;

// The length in UTF-16 units of the character starting at text[i].
int char_length(const QString& text, int i) {
  return text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

char32_t code_point(const QString& text, int i) {
  return char_length(text, i) == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
}

}  // namespace

int gbk_columns(char32_t c) {
  if (c < 0x80) return 1;
  if (c >= 0x4E00 && c <= 0x9FA5) return 2;  // the unified ideographs, all in GBK
  bool lossy = false;
  const std::string utf8 = QString::fromUcs4(&c, 1).toUtf8().toStdString();
  const std::string gbk = utf8_to_gbk(utf8, &lossy);
  return lossy || gbk.empty() ? 1 : static_cast<int>(gbk.size());
}

ReportColumns::ReportColumns(const QFont& font, QPaintDevice* device)
    : metrics_(font, device), column_(metrics_.horizontalAdvance(QLatin1Char('0'))) {}

const ReportColumns::Cell& ReportColumns::cell(char32_t c) const {
  auto found = cells_.constFind(c);
  if (found != cells_.constEnd()) return *found;
  Cell made{gbk_columns(c), 0};
  // Control characters (a tab, a stray line end) are left as the face has them.
  if (c >= 0x20) {
    const double spacing = made.columns * column_ - metrics_.horizontalAdvance(QString::fromUcs4(&c, 1));
    made.spacing = std::fabs(spacing) < kExact ? 0 : spacing;
  }
  return *cells_.insert(c, made);
}

double ReportColumns::spacing_after(const QString& text, int i) const { return cell(code_point(text, i)).spacing; }

int ReportColumns::columns_at(const QString& text, int i) const { return cell(code_point(text, i)).columns; }

int ReportColumns::columns_of(const QString& text) const {
  int columns = 0;
  for (int i = 0; i < text.size(); i += char_length(text, i)) columns += columns_at(text, i);
  return columns;
}

void ReportColumns::draw_line(QPainter& painter, QPointF origin, const QString& line) const {
  int column = 0;
  int i = 0;
  while (i < line.size()) {
    // A run: characters that fill their columns, ended by the first one that
    // does not (the next run starts at its own column, whatever its glyph's
    // width).
    const int start = i;
    const int start_column = column;
    bool exact = true;
    while (i < line.size() && exact) {
      const Cell& c = cell(code_point(line, i));
      exact = c.spacing == 0;
      column += c.columns;
      i += char_length(line, i);
    }
    painter.drawText(QPointF(origin.x() + start_column * column_, origin.y()), line.mid(start, i - start));
  }
}

QStringList ReportColumns::wrap(const QString& line, int max_columns) const {
  QStringList pieces;
  QString current;
  int used = 0;
  for (int i = 0; i < line.size();) {
    const int length = char_length(line, i);
    const int columns = columns_at(line, i);
    if (!current.isEmpty() && used + columns > max_columns) {
      pieces << current;
      current.clear();
      used = 0;
    }
    current += line.mid(i, length);
    used += columns;
    i += length;
  }
  pieces << current;
  return pieces;
}

ReportColumnLayout::ReportColumnLayout(QTextDocument* document, const QFont& font)
    : QSyntaxHighlighter(document), columns_(font, nullptr) {}

void ReportColumnLayout::highlightBlock(const QString& text) {
  for (int i = 0; i < text.size(); i += char_length(text, i)) {
    const double spacing = columns_.spacing_after(text, i);
    if (spacing == 0) continue;
    QTextCharFormat f;
    f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
    f.setFontLetterSpacing(spacing);
    setFormat(i, char_length(text, i), f);
  }
}

}  // namespace kov::ui
