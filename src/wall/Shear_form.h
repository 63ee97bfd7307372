// Shear_form: the shear-wall section designer window ("剪力墙截面设计").
//
// The user types the wall's thickness t and length b (mm), the cover (mm)
// and the forces M (kN*m), N (kN, tension positive) and V (kN), chooses the
// materials, the vertical web ratio, the web bar spacing, the end-zone
// length and the seismic combination, and uses the four buttons: "计算[&C]"
// gathers the controls into a ShearWallInput and runs
// calculate_shear_wall(); "显示[&D]" shows the report of the last
// calculation (with the inputs as they were when it was calculated);
// "存盘[&S]" appends the differently worded file body to the result file of
// the visit; "返回[&R]" leaves, asking first when the result is unsaved.
//
// End-zone rule: a wall with b <= 4 t has its end-zone bars concentrated at
// the ends ("端部集中配置"); the rule runs when Shear_b or Shear_t passes its
// check and when an end-zone item is chosen.  The scroll bar VScroll1 (0 to
// 2) steps the end-zone choice.
//
// The window is a configuration of the designer shell.  Its result state is
// the shared Cal_State; the report, the file body and the result file of the
// visit are its own.  The validated boxes keep a refused text.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "design/outcome.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"
#include "wall/shear_wall_calculation.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;

namespace kov::ui {
class AppContext;
class SketchBox;
class SuggestionEdit;
}  // namespace kov::ui

namespace kov::wall {

// How the shell presents the shear-wall designer: caption, viewer, prompts, file.
ui::DesignerProfile shear_wall_designer_profile();

class Shear_form : public QDialog {
  Q_OBJECT
 public:
  explicit Shear_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~Shear_form() override;

  // Handlers.
  void Form_Load();
  void End_Zone_Rule();
  void Shear_h_Click();
  void VScroll1_Change();

  // The controls, gathered as the calculation reads them.
  ShearWallInput gather_input() const;
  // "计算[&C]": the design of the gathered input.
  design::Outcome calculate();

  // Window-level values of the last calculation.
  const std::string& As_Text() const { return values_.As_Text; }
  double Asw_Area() const { return values_.Asw_Area; }
  double Asv_Area() const { return values_.Asv_Area; }
  const std::string& Wall_No() const { return values_.Wall_No; }
  QString Save_File() const { return ui::path_text(results_.file); }
  ui::DesignerShell& shell() const { return *shell_; }

  // Controls.
  QLineEdit* Text1() const { return Text1_; }
  ui::SuggestionEdit* Shear_t() const { return Shear_t_; }
  ui::SuggestionEdit* Shear_b() const { return Shear_b_; }
  QComboBox* Shear_fc() const { return Shear_fc_; }
  ui::SuggestionEdit* Shear_c() const { return Shear_c_; }
  QComboBox* Shear_fy() const { return Shear_fy_; }
  QComboBox* Shear_fyv() const { return Shear_fyv_; }
  ui::SuggestionEdit* Shear_M() const { return Shear_M_; }
  ui::SuggestionEdit* Shear_N() const { return Shear_N_; }
  ui::SuggestionEdit* Shear_V() const { return Shear_V_; }
  QComboBox* Shear_S() const { return Shear_S_; }
  QComboBox* Shear_fy1() const { return Shear_fy1_; }
  QComboBox* Shear_As1() const { return Shear_As1_; }
  QComboBox* Kang_ZHen() const { return Kang_ZHen_; }
  QComboBox* Shear_h() const { return Shear_h_; }
  QScrollBar* VScroll1() const { return VScroll1_; }
  ui::SketchBox* Picture1() const { return Picture1_; }
  // A label by its object name and, for a control array, its index.
  QLabel* label(const char* name, int index = -1) const;

 private:
  void build_controls();
  void build_layout();
  void add_validation();
  void set_scroll_quietly(int value);

  ui::AppContext& app_;
  ui::OwnResults results_;  // the report, file body and file; the state is shared
  ShearWallValues values_;
  ui::DesignerShell* shell_ = nullptr;

  QLineEdit* Text1_ = nullptr;
  ui::SuggestionEdit* Shear_t_ = nullptr;
  ui::SuggestionEdit* Shear_b_ = nullptr;
  QComboBox* Shear_fc_ = nullptr;
  ui::SuggestionEdit* Shear_c_ = nullptr;
  QComboBox* Shear_fy_ = nullptr;
  QComboBox* Shear_fyv_ = nullptr;
  ui::SuggestionEdit* Shear_M_ = nullptr;
  ui::SuggestionEdit* Shear_N_ = nullptr;
  ui::SuggestionEdit* Shear_V_ = nullptr;
  QComboBox* Shear_S_ = nullptr;
  QComboBox* Shear_fy1_ = nullptr;
  QComboBox* Shear_As1_ = nullptr;
  QComboBox* Kang_ZHen_ = nullptr;
  QComboBox* Shear_h_ = nullptr;
  QScrollBar* VScroll1_ = nullptr;
  ui::SketchBox* Picture1_ = nullptr;
};

}  // namespace kov::wall
