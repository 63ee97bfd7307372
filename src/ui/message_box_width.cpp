#include "ui/message_box_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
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

}  // namespace kov::ui
