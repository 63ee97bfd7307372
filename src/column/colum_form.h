// colum_form: the column section designer window ("柱截面设计").
//
// The user chooses one of six section shapes, types the section sizes (mm),
// the effective length l0 (m) and the forces (axial force N in kN, tension
// positive; moments Mx, My in kN*m; shears Vx, Vy in kN), chooses the
// materials, the stirrup spacing, the seismic grade and symmetric or
// asymmetric steel (with the compression steel already provided, mm^2), and
// uses the four buttons: "计算[&C]" gathers the controls into a ColumnInput
// and runs calculate_column(), showing its messages in order; "显示[&D]"
// shows the report (or asks for a calculation first); "存盘[&S]" appends it
// to the result file of the visit; "返回[&R]" leaves, asking first when the
// result is calculated but not saved.
//
// The window is a configuration of the designer shell: the shell makes the
// four buttons, the validated boxes (from the column's rule table), the
// result cycle and the result file.  Window-level values: Result_State (0 no
// results, 1 calculated, 2 saved), Result_Text (the report of the last
// successful calculation of this visit) and Save_File (the result file of
// this visit, empty until the first save).
//
// Control arrays Colum_b, Colum_h, L_b, L_h (index 0 the web or the
// diameters, 1 the flange), Image1 (one sketch per shape) and Option1 (0
// symmetric, 1 asymmetric steel) are arrays of widgets; each element's
// object name is the array's name and its property "Index" its index.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "column/column_input.h"
#include "design/outcome.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kov::ui {
class AppContext;
class SuggestionEdit;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::column {

class ColumnSectionSketchWidget;

// How the shell presents the column designer: caption, viewer, prompts, file.
ui::DesignerProfile column_designer_profile();

class colum_form : public QDialog {
  Q_OBJECT
 public:
  explicit colum_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~colum_form() override;

  // Handlers.
  void Form_Load();
  void Colum_Shape_Click();
  void Option1_Click();

  // The controls, gathered as the calculation reads them.
  ColumnInput gather_input() const;
  // "计算[&C]": the column calculation of the gathered input.  A compressed
  // column eccentric in both directions is designed with symmetric steel,
  // and the window shows "对称配筋" chosen from then on.
  design::Outcome calculate();

  // Window-level values.
  std::int16_t Result_State() const { return results_.state; }
  const std::string& Result_Text() const { return results_.report; }
  QString Save_File() const { return ui::path_text(results_.file); }
  ui::DesignerShell& shell() const { return *shell_; }

  // Controls.
  QLineEdit* Text1() const { return Text1_; }
  QComboBox* Colum_Shape() const { return Colum_Shape_; }
  ui::SuggestionEdit* Colum_b(int index) const { return Colum_b_.at(index); }
  ui::SuggestionEdit* Colum_h(int index) const { return Colum_h_.at(index); }
  QLabel* L_b(int index) const { return L_b_.at(index); }
  QLabel* L_h(int index) const { return L_h_.at(index); }
  ColumnSectionSketchWidget* Image1(int index) const { return Image1_.at(index); }
  QLineEdit* Colum_L() const { return Colum_L_; }
  ui::SuggestionEdit* Colum_N() const { return Colum_N_; }
  ui::SuggestionEdit* Colum_Mx() const { return Colum_Mx_; }
  ui::SuggestionEdit* Colum_My() const { return Colum_My_; }
  ui::SuggestionEdit* Colum_Vx() const { return Colum_Vx_; }
  ui::SuggestionEdit* Colum_Vy() const { return Colum_Vy_; }
  QComboBox* Colum_fc() const { return Colum_fc_; }
  QComboBox* Colum_fy() const { return Colum_fy_; }
  QComboBox* Colum_fyv() const { return Colum_fyv_; }
  ui::SuggestionEdit* Colum_c() const { return Colum_c_; }
  QComboBox* Colum_S() const { return Colum_S_; }
  QComboBox* Kang_ZHen() const { return Kang_ZHen_; }
  QRadioButton* Option1(int index) const { return Option1_.at(index); }
  QLineEdit* Colum_Asx() const { return Colum_Asx_; }
  QLineEdit* Colum_Asy() const { return Colum_Asy_; }
  QPushButton* command_cal() const { return shell_->command_cal(); }
  QPushButton* display() const { return shell_->display(); }
  QPushButton* command_save() const { return shell_->command_save(); }
  QPushButton* command_return() const { return shell_->command_return(); }
  // A label by its object name ("Label1", "Label_M", ...).
  QLabel* label(const char* name) const;
  ui::ValidatedFields& fields() const { return shell_->fields(); }

  // Sets a list's position the way the program does it: the list's change
  // handler runs, whether or not the position changed.
  void set_list_position(QComboBox* list, int position);

 private:
  void build_controls();
  void build_layout();
  void set_tab_order();
  void add_validation();
  void connect_handlers();
  void run_list_handler(QComboBox* list);

  ui::AppContext& app_;
  ui::OwnResults results_;
  ui::DesignerShell* shell_ = nullptr;

  QLineEdit* Text1_ = nullptr;
  QComboBox* Colum_Shape_ = nullptr;
  std::array<ui::SuggestionEdit*, 2> Colum_b_{};
  std::array<ui::SuggestionEdit*, 2> Colum_h_{};
  std::array<QLabel*, 2> L_b_{};
  std::array<QLabel*, 2> L_h_{};
  std::array<ColumnSectionSketchWidget*, 6> Image1_{};
  QLineEdit* Colum_L_ = nullptr;
  ui::SuggestionEdit* Colum_N_ = nullptr;
  ui::SuggestionEdit* Colum_Mx_ = nullptr;
  ui::SuggestionEdit* Colum_My_ = nullptr;
  ui::SuggestionEdit* Colum_Vx_ = nullptr;
  ui::SuggestionEdit* Colum_Vy_ = nullptr;
  QComboBox* Colum_fc_ = nullptr;
  QComboBox* Colum_fy_ = nullptr;
  QComboBox* Colum_fyv_ = nullptr;
  ui::SuggestionEdit* Colum_c_ = nullptr;
  QComboBox* Colum_S_ = nullptr;
  QComboBox* Kang_ZHen_ = nullptr;
  std::array<QRadioButton*, 2> Option1_{};
  QLineEdit* Colum_Asx_ = nullptr;
  QLineEdit* Colum_Asy_ = nullptr;
};

}  // namespace kov::column
