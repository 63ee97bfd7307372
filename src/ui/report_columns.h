// Character columns of a report, on screen and on paper.
//
// A report is laid out in the columns of its result file, which is GBK: a
// character stored in two bytes takes two columns, one stored in one byte
// (ASCII) takes one.  The report face gives its Latin letters and digits one
// column and its Chinese characters two, but some two-byte characters (the
// degree sign, the curly quotes, the Greek letters) have a glyph of one
// column or of some other width in the face that draws them; shown at their
// own width they would move the rest of their line off its columns.  Here
// every character is put at the column its bytes give it: a character whose
// glyph does not fill its columns gets the difference as spacing after it.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace kov::ui {

// The columns a character takes in the report: the number of bytes it has in
// GBK (1 for ASCII, 2 for the rest of GBK); a character GBK cannot hold is
// written as one "?" and takes one.
int gbk_columns(char32_t c);

// The columns of one font on one paint device.
class ReportColumns {
 public:
  // `device` null: the screen.
  ReportColumns(const QFont& font, QPaintDevice* device);

  // The width of one column (device pixels): the advance of a digit.
  double column_width() const { return column_; }
  // The spacing (device pixels) to put after the character starting at
  // `text[i]` (a surrogate pair counts as one character) so that it fills
  // its columns; 0 when its glyph already does.
  double spacing_after(const QString& text, int i) const;
  // The columns of the character starting at `text[i]`.
  int columns_at(const QString& text, int i) const;
  // The columns of a text, character by character.
  int columns_of(const QString& text) const;

  // Draws one line with every character at its column; `origin` is the left
  // end of the baseline.  Runs of characters that fill their columns are
  // drawn together.
  void draw_line(QPainter& painter, QPointF origin, const QString& line) const;
  // Breaks a line into pieces of at most `max_columns` columns; a piece
  // holds at least one character, and a two-column character is never split.
  QStringList wrap(const QString& line, int max_columns) const;

 private:
  // A character's columns and the spacing after it, found once per font.
  struct Cell {
    int columns;
    double spacing;
  };
  const Cell& cell(char32_t c) const;

  QFontMetricsF metrics_;
  double column_;
  mutable QHash<char32_t, Cell> cells_;
};

// Lays out a text document shown in `font` in report columns: every
// character whose glyph does not fill its columns gets the missing spacing
// after it.  The document's text is left as it is (copying it gives the
// report's characters, nothing added).
class ReportColumnLayout : public QSyntaxHighlighter {
 public:
  ReportColumnLayout(QTextDocument* document, const QFont& font);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  ReportColumns columns_;
};

}  // namespace kov::ui
