// Controls of a designer window, made the same way in every designer: named
// labels, fixed-choice lists, editable lists (SuggestionEdit), control-array
// elements and the sunken frames that group them.
//
// A control's object name is its name in the designer's description
// ("Colum_fc"); an element of a control array carries the array's name and
// its index in the property "Index".
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

class QComboBox;
class QFrame;
class QLabel;
class QWidget;

namespace kov::ui {

class SuggestionEdit;

inline QString qstring_of(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

template <std::size_t N>
QStringList items_of(const std::array<std::string_view, N>& items) {
  QStringList out;
  for (std::string_view item : items) out << qstring_of(item);
  return out;
}

// `index` >= 0 makes the label element `index` of its control array.
QLabel* make_label(QWidget* parent, const char* name, const QString& text, int index = -1);
// A list that allows only a choice from its items.
QComboBox* make_list(QWidget* parent, const char* name, const QStringList& items);
// An editable list: a box for typing with suggestion items.
SuggestionEdit* make_edit(QWidget* parent, const char* name, const QStringList& items, const QString& text);
// Marks `w` as element `index` of its control array.
void set_array_index(QWidget* w, int index);
// Keeps a widget's place in its layout while it is hidden, so that showing
// and hiding the boxes of a shape does not move the other controls.
void keep_place_when_hidden(QWidget* w);
// A sunken panel that groups related controls.
QFrame* make_panel(QWidget* parent);

}  // namespace kov::ui
