// zhuang_form: the uplift-pile designer window ("抗拔桩裂缝验算").
//
// The user types the pile diameter D (mm), the characteristic uplift force N
// (kN) and the cover c (mm), chooses the concrete, the bar strength, the
// allowed crack width and the bar diameter, and uses the four buttons:
// "计算[&C]" gathers the controls into an UpliftPileInput and runs
// calculate_uplift_pile(); "存盘[&S]" appends the report to the result file
// of the visit; "显示[&D]" shows it (after a calculation); "返回[&R]" leaves,
// asking first when the result is calculated but not saved.
//
// The window is a configuration of the designer shell.  Its result state is
// the shared Cal_State (0 none, 1 calculated, 2 saved); the report
// (Result_Text) and the result file of the visit (Save_File) are its own.
// The validated boxes keep a refused text (nothing is put back).
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "design/outcome.h"
#include "foundation/uplift_pile_calculation.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kov::ui {
class AppContext;
class SketchBox;
class SuggestionEdit;
}  // namespace kov::ui

namespace kov::foundation {

// How the shell presents the uplift-pile designer: caption, viewer, prompts, file.
ui::DesignerProfile uplift_pile_designer_profile();

class zhuang_form : public QDialog {
  Q_OBJECT
 public:
  explicit zhuang_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~zhuang_form() override;

  void Form_Load();

  // The controls, gathered as the calculation reads them.
  UpliftPileInput gather_input() const;
  // "计算[&C]": the design of the gathered input.
  design::Outcome calculate();

  // Window-level values of the last calculation.
  double Pile_As() const { return values_.Pile_As; }
  double Pile_Sigma() const { return values_.Pile_Sigma; }
  double Pile_Rho() const { return values_.Pile_Rho; }
  double Pile_Psi() const { return values_.Pile_Psi; }
  const std::string& Pile_Code() const { return values_.Pile_Code; }
  const std::string& Result_Text() const { return report_; }
  QString Save_File() const { return ui::path_text(file_); }
  ui::DesignerShell& shell() const { return *shell_; }

  // Controls.
  QComboBox* Zhuang_fc() const { return Zhuang_fc_; }
  QComboBox* Zhuang_fy() const { return Zhuang_fy_; }
  ui::SuggestionEdit* Zhuang_c() const { return Zhuang_c_; }
  QComboBox* Zhuang_Wmax() const { return Zhuang_Wmax_; }
  ui::SuggestionEdit* Zhuang_N() const { return Zhuang_N_; }
  QComboBox* steel_d() const { return steel_d_; }
  ui::SuggestionEdit* Zhuang_D() const { return Zhuang_D_; }
  QLineEdit* Text1() const { return Text1_; }
  ui::SketchBox* Picture1() const { return Picture1_; }
  QLabel* label(const char* name) const;

 private:
  void build_controls();
  void build_layout();

  ui::AppContext& app_;
  std::string report_;
  std::string file_;
  UpliftPileValues values_;
  ui::DesignerShell* shell_ = nullptr;

  QComboBox* Zhuang_fc_ = nullptr;
  QComboBox* Zhuang_fy_ = nullptr;
  ui::SuggestionEdit* Zhuang_c_ = nullptr;
  QComboBox* Zhuang_Wmax_ = nullptr;
  ui::SuggestionEdit* Zhuang_N_ = nullptr;
  QComboBox* steel_d_ = nullptr;
  ui::SuggestionEdit* Zhuang_D_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  ui::SketchBox* Picture1_ = nullptr;
};

}  // namespace kov::foundation
