// An editable list: a one-line box for typing that also holds suggestion
// items, which the user steps through with the Up and Down arrow keys.  Its
// list never drops down.
#pragma once

#include <QLineEdit>
#include <QStringList>

namespace kov::ui {

class SuggestionEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit SuggestionEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
  SuggestionEdit(const QStringList& items, const QString& text, QWidget* parent = nullptr);

  void set_items(const QStringList& items) { items_ = items; }
  const QStringList& items() const { return items_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QStringList items_;
};

}  // namespace kov::ui
