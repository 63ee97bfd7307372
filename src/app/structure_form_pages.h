// The seven information pages of the main window, built into the page
// widgets 1..7 of structure_form: a heading with its rule, side headings,
// wrapped texts and ruled tables, and the navigation controls "下页",
// "上页" and "返回主菜单".  The navigation works from the keyboard too: Tab
// reaches the controls, Enter or Space presses them, and a shown page puts
// the focus on its first control.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

#include "app/information_pages.h"

namespace kov {

// A ruled table drawn as a grid of lines with one text per cell.
class RuledTableWidget : public QWidget {
  Q_OBJECT
 public:
  RuledTableWidget(const app::RuledTable& table, const QFont& font, QWidget* parent);
  const app::RuledTable& table() const { return table_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<double> column_widths() const;
  int row_height() const;
  app::RuledTable table_;
};

struct InformationPageActions {
  // "下页" / "上页": hide page `from`, show page `to`.
  std::function<void(int from, int to)> turn;
  // "返回主菜单".
  std::function<void()> back_to_main;
};

// Fills page `number` (1..7) with its contents and navigation controls.
void build_information_page(int number, QWidget* page, const InformationPageActions& actions);

// Gives the focus to the first control of `page` that takes it from the
// keyboard.
void focus_first_control(QWidget* page);

}  // namespace kov
