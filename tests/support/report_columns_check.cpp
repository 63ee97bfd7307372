/*
 * Measures where the characters of a report line fall in three places: their byte columns once the
 * line is converted to GBK, their pixel positions in a text box, and their positions on a PDF page
 * as pdftotext reads it. printed_words parses pdftotext's bounding-box output into words tagged
 * with their page. printed_line groups those words into rows, finds the row that spells a given
 * line and maps each word back to a character index, which a test can then compare with
 * gbk_byte_columns.
 */
#include "support/report_columns_check.h"

#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <cmath>

#include "platform/gbk_text_file.h"

namespace kov::test {

std::vector<int> gbk_byte_columns(const QString& line) {
  std::vector<int> columns;
  int column = 0;
  for (int i = 0; i < line.size();) {
    // A character outside the basic plane takes two UTF-16 units, and both get the same start
    // column, so the result has one entry per QChar and lines up with QString indexes; a high
    // surrogate at the very end is taken alone.
    const int length = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
    for (int k = 0; k < length; ++k) columns.push_back(column);
    // Each character advances the column by its GBK byte count: for "a中" the columns are 0 and 1,
    // and a third character would start at 3.
    column += static_cast<int>(utf8_to_gbk(line.mid(i, length).toUtf8().toStdString()).size());
    i += length;
  }
  return columns;
}

std::vector<int> character_x(const QPlainTextEdit& box, int block) {
  const QTextBlock b = box.document()->findBlockByNumber(block);
  std::vector<int> xs;
  // A block's length counts its closing separator, hence the minus one; each character is measured
  // by placing a cursor at its own document position.
  for (int i = 0; i < b.length() - 1; ++i) {
    QTextCursor c(b);
    c.setPosition(b.position() + i);
    xs.push_back(box.cursorRect(c).left());
  }
  return xs;
}

namespace {

QString unescaped(QString s) {
  s.replace(QLatin1String("&lt;"), QLatin1String("<"));
  s.replace(QLatin1String("&gt;"), QLatin1String(">"));
  s.replace(QLatin1String("&quot;"), QLatin1String("\""));
  s.replace(QLatin1String("&apos;"), QLatin1String("'"));
  // "&amp;" goes last so that "&amp;lt;" turns into the text "&lt;" and not into "<".
  s.replace(QLatin1String("&amp;"), QLatin1String("&"));
  return s;
}

}  // namespace

std::vector<PrintedWord> printed_words(const QString& pdf, bool* ok) {
  QProcess run;
  run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  *ok = run.waitForFinished(30000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
  std::vector<PrintedWord> words;
  if (!*ok) return words;
  // Only a row holding one complete word element matches; xMax is skipped, so captures 1 to 4 are
  // xMin, yMin, yMax and the still-escaped text.
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="[-0-9.]+" yMax="([-0-9.]+)">(.*)</word>)re"));
  int page = 0;
  for (const QString& row : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n')) {
    // The counter rises at each page element, so words get pages from 1; a word before any page
    // element would get 0.
    if (row.contains(QLatin1String("<page"))) ++page;
    const QRegularExpressionMatch w = word.match(row);
    if (!w.hasMatch()) continue;
    words.push_back({unescaped(w.captured(4)), page, w.captured(1).toDouble(), w.captured(2).toDouble(),
                     w.captured(3).toDouble()});
  }
  return words;
}

std::vector<PlacedWord> printed_line(const std::vector<PrintedWord>& words, const QString& line) {
  // Rows: words whose bottom edges lie within 3 pt of each other (the faces
  // of one line give their boxes slightly different bottoms; lines are some
  // 15 pt apart).
  std::vector<PrintedWord> by_height = words;
  std::stable_sort(by_height.begin(), by_height.end(),
                   [](const PrintedWord& a, const PrintedWord& b) {
                     return a.page != b.page ? a.page < b.page : a.y_max < b.y_max;
                   });
  std::vector<std::vector<PrintedWord>> rows;
  for (const PrintedWord& w : by_height) {
    // Each word is compared with the row's first word, the one with the lowest bottom, so a row
    // spans at most 3 pt in all; a word 2 pt below a word that was itself 2 pt lower does not
    // extend the row.
    if (rows.empty() || w.page != rows.back().front().page || w.y_max - rows.back().front().y_max > 3) {
      rows.emplace_back();
    }
    rows.back().push_back(w);
  }
  QString spelled = line;
  spelled.remove(u' ');
  for (auto& row : rows) {
    std::sort(row.begin(), row.end(), [](const PrintedWord& a, const PrintedWord& b) { return a.x_min < b.x_min; });
    QString joined;
    for (const PrintedWord& w : row) joined += w.text;
    // The blanks were removed from `spelled` because pdftotext words carry none; the first
    // matching row in page and height order wins.
    if (joined != spelled) continue;
    std::vector<PlacedWord> placed;
    int i = 0;
    for (const PrintedWord& w : row) {
      while (i < line.size() && line[i] == u' ') ++i;
      placed.push_back({i, w.x_min});
      for (int k = 0; k < w.text.size() && i < line.size(); ++i) {
        if (line[i] != u' ') ++k;
      }
    }
    return placed;
  }
  return {};
}

}  // namespace kov::test
