// Where the characters of a report line stand, on screen and on paper,
// against the columns of the line in its GBK result file (a character of two
// bytes two columns, one of one byte one).
#pragma once

#include <QString>
#include <vector>

class QPlainTextEdit;

namespace kov::test {

// The GBK byte column (from 0) at which every character of `line` starts.
std::vector<int> gbk_byte_columns(const QString& line);

// The left edge (px) of every character of line `block` of a text box, as
// the box lays it out.
std::vector<int> character_x(const QPlainTextEdit& box, int block);

// A word of a printed page as pdftotext finds it: its text, its page (from
// 1), its left edge (the first character's origin) and the top and bottom
// of its box (pt).
struct PrintedWord {
  QString text;
  int page = 0;
  double x_min = 0, y_min = 0, y_max = 0;
};
// The words of every page of a PDF; `ok` false when pdftotext did not run.
std::vector<PrintedWord> printed_words(const QString& pdf, bool* ok);

// A word of `line` found on paper: where it starts in the line and its left edge.
struct PlacedWord {
  int index = 0;  // character index in the line
  double x = 0;   // pt
};
// The words of the first printed row whose words, read left to right and
// without the blanks, spell `line`; empty when no row does.
std::vector<PlacedWord> printed_line(const std::vector<PrintedWord>& words, const QString& line);

}  // namespace kov::test
