#include "ui/suggestion_edit.h"

#include <QKeyEvent>

namespace kov::ui {

SuggestionEdit::SuggestionEdit(const QStringList& items, const QString& text, QWidget* parent)
    : QLineEdit(text, parent), items_(items) {}

void SuggestionEdit::keyPressEvent(QKeyEvent* event) {
  const bool up = event->key() == Qt::Key_Up;
  const bool down = event->key() == Qt::Key_Down;
  if ((!up && !down) || items_.isEmpty()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // Step from the item the text matches; from a typed text, start at the
  // first (Down) or last (Up) item.
  const int current = items_.indexOf(text());
  int next;
  if (current < 0) {
    next = down ? 0 : static_cast<int>(items_.size()) - 1;
  } else {
    next = current + (down ? 1 : -1);
    if (next < 0 || next >= items_.size()) return;
  }
  setText(items_.at(next));
  selectAll();
}

}  // namespace kov::ui
