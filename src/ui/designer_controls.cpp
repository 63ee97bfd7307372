/*
 * Factory functions that create designer controls as children of `parent`, each named from a
 * Latin-1 object name; Qt's parent ownership deletes them with the parent.
 */
#include "ui/designer_controls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "ui/suggestion_edit.h"

namespace kov::ui {

QLabel* make_label(QWidget* parent, const char* name, const QString& text, int index) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  if (index >= 0) set_array_index(l, index);
  return l;
}

QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(QString::fromLatin1(name));
  // Not editable, so the user can only pick one of `items`; AdjustToContents sizes the box to its
  // longest item.
  list->setEditable(false);
  list->addItems(items);
  list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return list;
}

SuggestionEdit* make_edit(QWidget* parent, const char* name, const QStringList& items, const QString& text) {
  auto* e = new SuggestionEdit(items, text, parent);
  e->setObjectName(QString::fromLatin1(name));
  return e;
}

void set_array_index(QWidget* w, int index) { w->setProperty("Index", index); }

void keep_place_when_hidden(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  // A hidden widget then still takes its space in the layout.
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

QFrame* make_panel(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::StyledPanel);
  f->setFrameShadow(QFrame::Sunken);
  return f;
}

}  // namespace kov::ui
