// slab_form: the slab designer window ("矩形板、三角形板、扇形板、椭圆形板的计算").
//
// The user describes one rectangular, triangular, sector or elliptical slab
// and uses the buttons: "计算[&C]" refuses the 28 edge combinations the
// engine does not cover and otherwise runs calculate_slab() on the gathered
// controls; "显示[&D]", "存盘[&S]" and "返回[&R]" are the shell's result
// cycle; "数据文件计算" runs a slab data file as a batch.  The result state
// is the shared Cal_State and the result file the shared slab result file;
// every interactive save also appends the slab's block to the data file
// beside it (slab_data_file.h).
#pragma once

#include <QDialog>
#include <QWidget>
#include <cstdint>

#include "slab/slab_sketch.h"
#include "slab/slab_state.h"
#include "ui/designer_shell.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kov::ui {
class AppContext;
class SuggestionEdit;
}  // namespace kov::ui

namespace kov::slab {

// Pic: the sketch box, 2000 x 2000 drawing units on a dark grey ground.
class SlabSketchWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SlabSketchWidget(QWidget* parent = nullptr);
  void show_sketch(const SlabInput& in);
  const SlabSketchFigures& figures() const { return figures_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  SlabInput input_;
  SlabSketchFigures figures_;
};

ui::DesignerProfile slab_designer_profile();

class slab_form : public QDialog {
  Q_OBJECT
 public:
  explicit slab_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~slab_form() override;

  // Handlers.
  void Form_Load();
  void Slab_Shape_Click();
  void List_Edge_Click();
  void dan_su_Click();
  void Qiang_lie_Click();
  void Triangle_Click();
  void Shan_Bian_Click();
  void Command1_Click();
  void mnu_help_data_Click();
  void mnu_help_unit_Click();

  // The controls, gathered as the engine reads them; and put back.
  SlabInput gather_input() const;
  void show_input(const SlabInput& in);
  // "计算[&C]".
  design::Outcome calculate();

  std::int16_t Bound_Code() const { return bound_code_; }
  std::int16_t Save_Data() const { return save_data_; }
  ui::DesignerShell& shell() const { return *shell_; }

  QLineEdit* slab_code() const { return slab_code_; }
  QComboBox* Slab_Shape() const { return Slab_Shape_; }
  QComboBox* List_Left() const { return List_Left_; }
  QComboBox* List_up() const { return List_up_; }
  QComboBox* List_Right() const { return List_Right_; }
  QComboBox* List_Down() const { return List_Down_; }
  ui::SuggestionEdit* slab_length() const { return slab_length_; }
  ui::SuggestionEdit* slab_width() const { return slab_width_; }
  ui::SuggestionEdit* slab_angle() const { return slab_angle_; }
  ui::SuggestionEdit* slab_h() const { return slab_h_; }
  ui::SuggestionEdit* slab_c() const { return slab_c_; }
  ui::SuggestionEdit* slab_fy() const { return slab_fy_; }
  ui::SuggestionEdit* slab_qs() const { return slab_qs_; }
  ui::SuggestionEdit* slab_qk() const { return slab_qk_; }
  QComboBox* slab_fc() const { return slab_fc_; }
  QComboBox* slab_wmax() const { return slab_wmax_; }
  QComboBox* slab_r() const { return slab_r_; }
  QComboBox* slab_beta() const { return slab_beta_; }
  QComboBox* dan_su() const { return dan_su_; }
  QComboBox* Ren_Fang() const { return Ren_Fang_; }
  QComboBox* Qiang_lie() const { return Qiang_lie_; }
  QComboBox* Triangle() const { return Triangle_; }
  QComboBox* Shan_Bian() const { return Shan_Bian_; }
  SlabSketchWidget* Pic() const { return Pic_; }
  QPushButton* Command1() const { return Command1_; }
  QAction* menu_item(const char* name) const;
  QLabel* label(const char* name) const;

  // Sets a list's position as the program does: its handler runs when the
  // position changes.
  void set_list_position(QComboBox* list, int position);

 private:
  void build_controls();
  void build_menus();
  void build_layout();
  void add_validation();
  void connect_handlers();
  void run_list_handler(QComboBox* list);
  void redraw_sketch();
  // An accepted span: sketch redrawn, beta rechosen for the plastic method
  // (in double precision only for Enter in the width box).
  void span_accepted(bool double_precision);

  ui::AppContext& app_;
  ui::DesignerShell* shell_ = nullptr;
  SlabState state_;
  std::int16_t bound_code_ = 80;
  std::int16_t save_data_ = 0;

  QLineEdit* slab_code_ = nullptr;
  QComboBox* Slab_Shape_ = nullptr;
  QComboBox* List_Left_ = nullptr;
  QComboBox* List_up_ = nullptr;
  QComboBox* List_Right_ = nullptr;
  QComboBox* List_Down_ = nullptr;
  ui::SuggestionEdit* slab_length_ = nullptr;
  ui::SuggestionEdit* slab_width_ = nullptr;
  ui::SuggestionEdit* slab_angle_ = nullptr;
  ui::SuggestionEdit* slab_h_ = nullptr;
  ui::SuggestionEdit* slab_c_ = nullptr;
  ui::SuggestionEdit* slab_fy_ = nullptr;
  ui::SuggestionEdit* slab_qs_ = nullptr;
  ui::SuggestionEdit* slab_qk_ = nullptr;
  QComboBox* slab_fc_ = nullptr;
  QComboBox* slab_wmax_ = nullptr;
  QComboBox* slab_r_ = nullptr;
  QComboBox* slab_beta_ = nullptr;
  QComboBox* dan_su_ = nullptr;
  QComboBox* Ren_Fang_ = nullptr;
  QComboBox* Qiang_lie_ = nullptr;
  QComboBox* Triangle_ = nullptr;
  QComboBox* Shan_Bian_ = nullptr;
  SlabSketchWidget* Pic_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace kov::slab
