// shuichi_form: the water-tank side wall designer window ("水池侧壁设计").
//
// The user describes one side wall (code, thickness, width, height, water
// depth, bottom and top slab thicknesses, cover, steel, concrete,
// crack-width limit, top condition) and uses the four buttons: "计算[&C]"
// runs calculate_tank(); "显示[&D]" shows its report; "存盘[&S]" appends it
// to the result file chosen once per run (an empty code becomes "SQx"
// first); "返回[&R]" leaves.  File > 存盘 and 退出 do the same as the
// buttons; File > 结束 ends the program.
//
// The depth never stays above the height: an accepted depth above the
// height raises the height box to it, an accepted height below the depth
// lowers the depth box.  An accepted top slab of 80 mm or more enables the
// top condition and sets it to "顶端简支"; a smaller one becomes "0" and
// disables it.  The sketch follows the width, height, depth, top slab and
// top condition.
//
// A shell configuration: the result state is the shared Cal_State; the
// report and the result file outlive the window (kept by the designer
// table).  Every way of leaving empties the shared slab result-file name, so
// the next slab save asks for a file.  A Yes whose save did not complete
// keeps the window open (Return asks the close-box question first).
#pragma once

#include <QDialog>
#include <QString>

#include "design/outcome.h"
#include "ui/designer_shell.h"
#include "wall/tank_calculation.h"
#include "wall/tank_sketch.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;

namespace kov::ui {
class AppContext;
class SketchBox;
class SuggestionEdit;
}  // namespace kov::ui

namespace kov::wall {

// How the shell presents the water-tank designer: caption, viewer, prompts, file.
ui::DesignerProfile tank_designer_profile();

class shuichi_form : public QDialog {
  Q_OBJECT
 public:
  // `values`: the report and result file kept for the whole run (nullptr:
  // the window's own, for a window used alone).
  explicit shuichi_form(ui::AppContext& app, ui::OwnResults* values = nullptr, QWidget* parent = nullptr);
  ~shuichi_form() override;

  // Handlers.
  void Form_Load();
  void pic_draw();
  void list_top_Click();

  TankInput gather_input() const;
  TankSketchInput sketch_input() const;
  design::Outcome calculate();

  const std::string& Result_Text() const { return values_->report; }
  const std::string& Save_File() const { return values_->file; }
  ui::DesignerShell& shell() const { return *shell_; }

  QLineEdit* shuichi_code() const { return shuichi_code_; }
  QLineEdit* shuichi_T() const { return shuichi_T_; }
  ui::SuggestionEdit* shuichi_LB() const { return shuichi_LB_; }
  ui::SuggestionEdit* shuichi_Hb() const { return shuichi_Hb_; }
  ui::SuggestionEdit* shuichi_H() const { return shuichi_H_; }
  ui::SuggestionEdit* shuichi_h1() const { return shuichi_h1_; }
  ui::SuggestionEdit* shuichi_h2() const { return shuichi_h2_; }
  ui::SuggestionEdit* shuichi_c() const { return shuichi_c_; }
  QComboBox* shuichi_fy() const { return shuichi_fy_; }
  QComboBox* shuichi_fc() const { return shuichi_fc_; }
  QComboBox* shuichi_Wmax() const { return shuichi_Wmax_; }
  QComboBox* list_top() const { return list_top_; }
  ui::SketchBox* Pic() const { return Pic_; }
  QAction* menu_item(const char* name) const;
  QLabel* label(const char* name) const;

 private:
  void build_controls();
  void build_menus();
  void build_layout();
  void add_validation();
  void depth_accepted();
  void height_accepted();
  void top_slab_accepted();

  ui::AppContext& app_;
  ui::OwnResults own_values_;
  ui::OwnResults* values_;
  ui::DesignerShell* shell_ = nullptr;

  QLineEdit* shuichi_code_ = nullptr;
  QLineEdit* shuichi_T_ = nullptr;
  ui::SuggestionEdit* shuichi_LB_ = nullptr;
  ui::SuggestionEdit* shuichi_Hb_ = nullptr;
  ui::SuggestionEdit* shuichi_H_ = nullptr;
  ui::SuggestionEdit* shuichi_h1_ = nullptr;
  ui::SuggestionEdit* shuichi_h2_ = nullptr;
  ui::SuggestionEdit* shuichi_c_ = nullptr;
  QComboBox* shuichi_fy_ = nullptr;
  QComboBox* shuichi_fc_ = nullptr;
  QComboBox* shuichi_Wmax_ = nullptr;
  QComboBox* list_top_ = nullptr;
  ui::SketchBox* Pic_ = nullptr;
};

}  // namespace kov::wall
