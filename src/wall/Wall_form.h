// Wall_form: the basement exterior wall designer window "地下室外墙设计".
//
// A drawing canvas (black, white drawing colour) with a column of ten
// command labels at its right edge: edit the data (Wall_information_form),
// calculate, fit, window zoom, zoom in and out, the view factor, print,
// the text height, leave.  The structure sketch and, after a calculation,
// the result diagrams are drawn by draw_wall() in drawing units (mm of
// wall height, y up) through the view of wall_view.h; the canvas keeps what
// was last drawn, so a calculation alone shows nothing new.  The menus give
// the data and result files, the text editor (kov-edit) and the help text.
//
// Leaving with unsaved data asks "结构数据未存盘，是否保存？": Yes leaves only
// when the data file was written.  The window prints through the graphics
// print dialog as its owner "Wall".
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "print/print_form.h"
#include "ui/print_owner.h"
#include "ui/print_owners.h"
#include "wall/wall_calculation.h"
#include "wall/wall_data.h"
#include "wall/wall_view.h"

class QAction;
class QLabel;
class QMenuBar;
class QWidget;

namespace kov::ui {
class AppContext;
class DrawingCanvas;
}  // namespace kov::ui

namespace kov::wall {

class Wall_information_form;

class Wall_form : public QDialog, public ui::PrintOwner {
  // No Q_OBJECT: the window has no signals or slots of its own.
 public:
  explicit Wall_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~Wall_form() override;

  // Handlers.
  void Form_Load();
  void command_Click(int index);
  void command_MouseMove(int index);
  void Form_MouseDown(Qt::MouseButton button, double x, double y);  // drawing units
  void Form_MouseMove(double x, double y);                          // drawing units
  void Form_Resize();
  void mnu_File_Edit_Click();
  // Writes the data file; true when it was written.
  bool mnu_save_shuju_Click();
  void mnu_open_shujun_Click();
  void mnu_save_result_Click();
  void mnu_exit_Click();
  void mnu_help_Click();

  // Fits the view to the drawing and draws; draws with the current view.
  void draw_all();
  void Draw_Figles();

  // PrintOwner: Wall_Print_Draw and Wall_Print_All.
  void draw_preview(ui::PrintCanvas& canvas) override;
  void draw_print(ui::PrintCanvas& canvas) override;
  ui::WindowSize outer_size_twips() const override;
  bool allows_window_pick() const override { return true; }

  // State.
  WallData& wall() { return wall_; }
  const std::optional<WallResults>& results() const { return results_; }
  bool Wall_Calc_Flag() const { return results_.has_value(); }
  float Wall_Scale() const { return Wall_Scale_; }
  float Wall_Text_H() const { return Wall_Text_H_; }
  const std::string& Wall_Fig_Mode() const { return Wall_Fig_Mode_; }
  const std::string& Wall_Project() const { return Wall_Project_; }
  // The visible area, when the canvas has one.
  const std::optional<WallView>& view() const { return view_; }
  CanvasTwips canvas_twips() const;
  std::array<float, 4> Wall_Win() const { return {Wall_Win_X1_, Wall_Win_Y1_, Wall_Win_X2_, Wall_Win_Y2_}; }

  // Controls.
  ui::DrawingCanvas* canvas() const { return canvas_; }
  QWidget* Picture2() const { return Picture2_; }
  QLabel* Label1() const { return Label1_; }
  QLabel* command(int index) const { return command_[static_cast<std::size_t>(index)]; }
  QAction* mnu_File_Edit() const { return mnu_File_Edit_; }
  QAction* mnu_save_shuju() const { return mnu_save_shuju_; }
  QAction* mnu_open_shujun() const { return mnu_open_shujun_; }
  QAction* mnu_save_result() const { return mnu_save_result_; }
  QAction* mnu_exit() const { return mnu_exit_; }
  QAction* mnu_help() const { return mnu_help_; }
  // The data dialog, once loaded.
  Wall_information_form* information_form() const { return info_.get(); }
  // The print dialog's host (its form while hidden for a window pick).
  print::PrintDialogHost& print_host() { return *print_host_; }

  static QString caption_of(const std::string& project, bool blank_after_colon);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  bool ready_or_refuse();
  void message(const QString& text);
  // The question of the three ways out; true when the window may close.
  bool may_leave();
  void leave();
  void show_information_form();
  void calculate();
  void ask_scale_factor();
  void ask_text_height();
  void print_hand_off();
  void set_view(const std::optional<WallView>& v);
  void show_band(double x1, double y1, double x2, double y2);
  void hide_band();
  void set_project(const std::string& path, bool blank_after_colon);
  void draw_on(DrawingSurface& s, bool clear, Rgb colour, double outer_twips, double scale_height) const;

  ui::AppContext& app_;
  WallData wall_;
  std::optional<WallResults> results_;
  std::unique_ptr<Wall_information_form> info_;
  std::unique_ptr<print::PrintDialogHost> print_host_;
  std::unique_ptr<ui::PrintOwnerRegistration> registration_;

  float Wall_Scale_ = 1;
  Rgb Wall_Color_{255, 255, 255};
  std::string Wall_Project_ = "工程1";
  float Wall_Text_H_ = 500;
  std::string Wall_Fig_Mode_ = "structure";
  float Wall_Win_X1_ = 0, Wall_Win_Y1_ = 0, Wall_Win_X2_ = 0, Wall_Win_Y2_ = 0;
  std::optional<WallView> view_;
  bool leaving_ = false;

  QMenuBar* menu_bar_ = nullptr;
  QAction* mnu_File_Edit_ = nullptr;
  QAction* mnu_save_shuju_ = nullptr;
  QAction* mnu_open_shujun_ = nullptr;
  QAction* mnu_save_result_ = nullptr;
  QAction* mnu_exit_ = nullptr;
  QAction* mnu_help_ = nullptr;
  ui::DrawingCanvas* canvas_ = nullptr;
  QWidget* Picture2_ = nullptr;
  QLabel* Label1_ = nullptr;
  std::array<QLabel*, 10> command_{};
};

}  // namespace kov::wall
