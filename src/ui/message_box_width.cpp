#include "ui/message_box_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTextBoundaryFinder>
#include <algorithm>

namespace kov::ui {

int title_bar_width(const QWidget& window) {
  // Window managers draw titles in a bold face at about the size of the
  // interface's own; the larger of the two fonts the program knows stands
  // in for it.
  QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
  const QFont interface_font = window.font();
  if (interface_font.pointSizeF() > title_font.pointSizeF()) title_font.setPointSizeF(interface_font.pointSizeF());
  title_font.setBold(true);
  const QFontMetrics fm(title_font);
  // The window icon at the left, and three buttons (close, and the two a
  // manager may add) at the right: each a square about twice the text's
  // height, with a margin at either end.
  const int square = 2 * fm.height();
  return fm.horizontalAdvance(window.windowTitle()) + square + 3 * square + 2 * fm.height();
}

void widen_to_title(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QMargins margins = grid->contentsMargins();
  const int inner = title_bar_width(box) - margins.left() - margins.right();
  // An empty row across the box, as wide as the title needs: the box's own
  // sizing takes the layout's minimum width as its width.
  grid->addItem(new QSpacerItem(std::max(0, inner), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
}

int narrowest_text_column(const QMessageBox& box) {
  const QScreen* screen = box.screen();
  const int screen_width = screen != nullptr ? screen->availableGeometry().width() : 800;
  // The icon (32 pixels), the gap beside it and the margins take some 80
  // pixels of the box; a quarter of the rest is kept in hand for the
  // styles' own margins.
  const int wrap_width = std::min(screen_width / 2, 500);
  return std::max(100, (wrap_width - 80) * 3 / 4);
}

QString with_line_breaks(const QString& text, const QFont& font, int widest) {
  const QFontMetrics fm(font);
  QString out;
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  // Each step moves on to the next place where a line may break (the end
  // of the text included), so the loop ends within text.size() steps.
  while (start < text.size()) {
    qsizetype end = lines.toNextBoundary();
    if (end <= start) end = text.size();
    const QString run = text.mid(start, end - start);
    if (fm.horizontalAdvance(run) <= widest) {
      out += run;
    } else {
      // Between characters as the user sees them (a base and its marks, a
      // surrogate pair stay together).
      QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
      qsizetype from = 0;
      for (qsizetype to = characters.toNextBoundary(); to > from; to = characters.toNextBoundary()) {
        if (from > 0) out += QChar(0x200B);
        out += run.mid(from, to - from);
        from = to;
      }
    }
    start = end;
  }
  return out;
}

}  // namespace kov::ui
