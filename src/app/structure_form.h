// structure_form: the main window.  It offers the thirteen designers through
// the launcher list and the menus, shows its main page or one of seven
// information pages, keeps a clock, shows the version box, opens a text file
// in the editor and ends the program.
//
// Geometry is designed in twips; the main page is 7600 x 5500 twips inside a
// client area of 7905 x 5805 twips.
#pragma once

#include <QMainWindow>
#include <QTime>
#include <array>
#include <functional>

#include "app/structure_form_designers.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace kov::ui {
class AppContext;
}

namespace kov {

class structure_form : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kPageCount = 8;

  structure_form(ui::AppContext& app, DesignerTable designers = program_designers(),
                 QWidget* parent = nullptr);
  ~structure_form() override;

  // Source of the time of day shown by the clock (the system clock unless a
  // test sets another).
  void set_clock(std::function<QTime()> now) { now_ = std::move(now); }
  // What ending the program does (quits the event loop unless a test sets
  // another).
  void set_program_end(std::function<void()> end) { end_program_ = std::move(end); }

  // Handlers.
  void Form_Load();
  void Command1_Click();  // "应 用[&A]"
  void List1_DblClick();
  void Command2_Click();  // "关 闭[&C]"
  void Timer1_Timer();
  void mnu_File_Edit_Click();
  void mnu_shuoming_Click();
  void mnu_exit_Click();
  void mnuslab_cal_Click();
  void mnu_louti_Click();
  void mnu_luoxuan_Click();
  void mnu_GouZao_Click();
  void mnucolum_rec_Click();
  void mnucolum_cir_Click();
  void mnucolum_pull_Click();
  void mnu_chengtai_Click();
  void mnu_zhuangji_Click();
  void mnu_beam_Click();
  void mnu_YuYingLi_Click();
  void mnu_con_beam_Click();
  void mnu_beam_gou_Click();
  void mnu_shear_Click();
  void mnu_wall_Click();
  void mnu_shuichi_Click();
  void mnu_wall_gouzao_Click();
  void mnu_help_Click();

  // Hides pages 0..7 in order, then shows `page`.
  void show_page(int page);
  // The visible page (-1 if none).
  int visible_page() const;

  QWidget* page(int index) const { return Picture1_[index]; }
  QListWidget* List1() const { return List1_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }
  QLineEdit* Text1() const { return Text1_; }
  QTimer* Timer1() const { return Timer1_; }
  QAction* menu_action(const QString& object_name) const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void build_menus();
  void build_main_page(QWidget* page);
  // Contents and navigation of information page `page` (1..7), made the
  // first time the page is shown.
  void ensure_page_built(int page);
  void open_designer(int position);
  QAction* add_item(QMenu* menu, const char* object_name, const QString& caption,
                    void (structure_form::*handler)());

  ui::AppContext& app_;
  DesignerTable designers_;
  std::function<QTime()> now_;
  std::function<void()> end_program_;
  std::array<QWidget*, kPageCount> Picture1_{};
  std::array<bool, kPageCount> page_built_{};
  QListWidget* List1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QTimer* Timer1_ = nullptr;
};

// The text of the version box shown by Help.
QString help_text();

}  // namespace kov
