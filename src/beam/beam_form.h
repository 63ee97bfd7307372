// beam_form: the beam section designer window ("梁截面设计").
//
// The user types the section sizes (mm) and forces (kN, kN*m), chooses the
// materials and options, and uses the four buttons: "计算[&C]" gathers the
// controls into a BeamInput and runs calculate_beam(), showing its messages
// in order; "显示[&D]" shows the report in the shared viewer; "存盘[&S]"
// appends it to the result file of the visit; "返回[&R]" leaves, asking first
// when the result is calculated but not saved.
//
// The window is a configuration of the designer shell: the shell makes the
// four buttons, the validated boxes (from the beam's rule table), the result
// cycle and the result file.  Window-level values: Result_State (0 no
// results, 1 calculated, 2 saved), Result_Text (the report of the last
// successful calculation of this visit) and Save_File (the result file of
// this visit, empty until the first save).
//
// Control arrays Beam_b, Beam_h, L_b, L_h (index 0 the web, 1 the
// compression flange, 2 the tension flange) and Image1 (one sketch per
// shape) are arrays of widgets; each element's object name is the array's
// name and its property "Index" its index.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "beam/beam_input.h"
#include "design/result_file_family.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kov::ui {
class AppContext;
class SuggestionEdit;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::beam {

class BeamSectionSketchWidget;

// How the shell presents the beam designer: caption, viewer, prompts, file.
ui::DesignerProfile beam_designer_profile();

class beam_form : public QDialog {
  Q_OBJECT
 public:
  explicit beam_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~beam_form() override;

  // Handlers.
  void Form_Load();
  void Beam_Shape_Click();
  void Beam_fy_Click();
  void Qiang_lie_Click();
  void Ren_Fang_Click();

  // The controls, gathered as the calculation reads them.
  BeamInput gather_input() const;
  // "计算[&C]": the beam calculation of the gathered input.
  design::Outcome calculate() const;

  // Window-level values.
  std::int16_t Result_State() const { return results_.state; }
  const std::string& Result_Text() const { return results_.report; }
  QString Save_File() const { return ui::path_text(results_.file); }
  ui::DesignerShell& shell() const { return *shell_; }

  // Controls.
  QLineEdit* Text1() const { return Text1_; }
  QComboBox* Beam_Shape() const { return Beam_Shape_; }
  ui::SuggestionEdit* Beam_b(int index) const { return Beam_b_.at(index); }
  ui::SuggestionEdit* Beam_h(int index) const { return Beam_h_.at(index); }
  QLabel* L_b(int index) const { return L_b_.at(index); }
  QLabel* L_h(int index) const { return L_h_.at(index); }
  BeamSectionSketchWidget* Image1(int index) const { return Image1_.at(index); }
  ui::SuggestionEdit* Beam_Ms() const { return Beam_Ms_; }
  ui::SuggestionEdit* Beam_Mk() const { return Beam_Mk_; }
  ui::SuggestionEdit* Beam_V() const { return Beam_V_; }
  ui::SuggestionEdit* Beam_T() const { return Beam_T_; }
  QLineEdit* Beam_As1() const { return Beam_As1_; }
  ui::SuggestionEdit* Beam_C() const { return Beam_C_; }
  QComboBox* Beam_fc() const { return Beam_fc_; }
  QComboBox* Beam_fy() const { return Beam_fy_; }
  QComboBox* Beam_fyv() const { return Beam_fyv_; }
  QComboBox* Beam_S() const { return Beam_S_; }
  QComboBox* Qiang_lie() const { return Qiang_lie_; }
  QComboBox* Ren_Fang() const { return Ren_Fang_; }
  QComboBox* Kang_ZHen() const { return Kang_ZHen_; }
  QComboBox* Beam_Wmax() const { return Beam_Wmax_; }
  QComboBox* steel_d() const { return steel_d_; }
  QPushButton* command_cal() const { return shell_->command_cal(); }
  QPushButton* display() const { return shell_->display(); }
  QPushButton* command_save() const { return shell_->command_save(); }
  QPushButton* command_return() const { return shell_->command_return(); }
  // A label by its object name ("Label_Ms", "Label4", ...).
  QLabel* label(const char* name) const;
  ui::ValidatedFields& fields() const { return shell_->fields(); }

  // Sets a list's position the way the program does it: the list's change
  // handler runs, whether or not the position changed.
  void set_list_position(QComboBox* list, int position);

 private:
  void build_controls();
  void build_layout();
  void add_validation();
  void connect_handlers();
  void run_list_handler(QComboBox* list);
  void refill_steel_d();

  ui::AppContext& app_;
  ui::OwnResults results_;
  ui::DesignerShell* shell_ = nullptr;

  QLineEdit* Text1_ = nullptr;
  QComboBox* Beam_Shape_ = nullptr;
  std::array<ui::SuggestionEdit*, 3> Beam_b_{};
  std::array<ui::SuggestionEdit*, 3> Beam_h_{};
  std::array<QLabel*, 3> L_b_{};
  std::array<QLabel*, 3> L_h_{};
  std::array<BeamSectionSketchWidget*, 4> Image1_{};
  ui::SuggestionEdit* Beam_Ms_ = nullptr;
  ui::SuggestionEdit* Beam_Mk_ = nullptr;
  ui::SuggestionEdit* Beam_V_ = nullptr;
  ui::SuggestionEdit* Beam_T_ = nullptr;
  QLineEdit* Beam_As1_ = nullptr;
  ui::SuggestionEdit* Beam_C_ = nullptr;
  QComboBox* Beam_fc_ = nullptr;
  QComboBox* Beam_fy_ = nullptr;
  QComboBox* Beam_fyv_ = nullptr;
  QComboBox* Beam_S_ = nullptr;
  QComboBox* Qiang_lie_ = nullptr;
  QComboBox* Ren_Fang_ = nullptr;
  QComboBox* Kang_ZHen_ = nullptr;
  QComboBox* Beam_Wmax_ = nullptr;
  QComboBox* steel_d_ = nullptr;
};

}  // namespace kov::beam
