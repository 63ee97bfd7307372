// YuYingLi_Beam_form: the prestressed beam designer window ("预应力梁截面校核").
//
// Three tabbed pages (SSTab1): 0 "截面数据" (section sizes, steel areas and
// positions, span, cover, stirrup spacing, the section picture and the four
// buttons), 1 "材料强度" (pre- or post-tensioning, concrete, plain and
// prestressing steel, control stresses and losses), 2 "截面内力" (design
// actions for the ultimate checks, the construction stage and crack
// control, civil defence and seismic design).  Lengths in mm (span in m),
// areas in mm^2, stresses in N/mm^2, forces in kN, moments in kN*m; the
// axial forces are positive in tension.
//
// The window is a configuration of the designer shell: the shell makes the
// four buttons, the validated boxes (from prestress_box_rules(), each with
// its page), the result cycle and the result file.  "计算[&C]" gathers every
// control into a PrestressInput and runs calculate_prestress(); a refusal by
// the data checks shows its messages in one box and leaves them as the
// result text.
//
// Window values that outlive the window (Result_State, Result_Text,
// Save_File) live where the caller keeps them: the main window's designer
// table keeps one set for the whole run, so Display shows the last report of
// the run on a later visit.  Every closing leaves the state 0 and forgets the
// result file.
//
// The box arrays Beam_Ql and Beam_Ql1 are arrays of widgets; each element's
// object name is the array's name and its property "Index" its index (1 to
// 4).
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "prestress/prestress_input.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kov::ui {
class AppContext;
class SuggestionEdit;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::prestress {

class PrestressSectionSketchWidget;

// How the shell presents the prestressed beam designer: caption, viewer,
// prompts, result file.
ui::DesignerProfile prestress_designer_profile();

class YuYingLi_Beam_form : public QDialog {
  Q_OBJECT
 public:
  // `kept`: the window values kept from one visit to the next; without it
  // the window keeps its own for this visit only.
  explicit YuYingLi_Beam_form(ui::AppContext& app, ui::OwnResults* kept = nullptr,
                              QWidget* parent = nullptr);
  ~YuYingLi_Beam_form() override;

  // Handlers.
  void Form_Load();
  void Ren_Fang_Click();

  // The controls, gathered as the calculation reads them.
  PrestressInput gather_input() const;
  // "计算[&C]": the prestressed beam check of the gathered input.
  design::Outcome calculate() const;

  // Window values.
  std::int16_t Result_State() const { return results_->state; }
  const std::string& Result_Text() const { return results_->report; }
  QString Save_File() const { return ui::path_text(results_->file); }
  ui::DesignerShell& shell() const { return *shell_; }
  ui::ValidatedFields& fields() const { return shell_->fields(); }

  // Controls.
  QTabWidget* SSTab1() const { return SSTab1_; }
  QLineEdit* box(const char* name) const;            // a text box by its object name
  QLineEdit* Beam_Ql(int index) const { return Beam_Ql_.at(static_cast<std::size_t>(index - 1)); }
  QLineEdit* Beam_Ql1(int index) const { return Beam_Ql1_.at(static_cast<std::size_t>(index - 1)); }
  ui::SuggestionEdit* Beam_fpy() const { return Beam_fpy_; }
  ui::SuggestionEdit* Beam_fpy1() const { return Beam_fpy1_; }
  QComboBox* list(const char* name) const;           // a drop-down list by its object name
  QRadioButton* option(const char* name) const;      // Opt_XZ, Opt_HZ, Option1, Option2
  QLabel* label(const char* name) const;
  PrestressSectionSketchWidget* Image1() const { return Image1_; }
  QPushButton* command_cal() const { return shell_->command_cal(); }
  QPushButton* display() const { return shell_->display(); }
  QPushButton* command_save() const { return shell_->command_save(); }
  QPushButton* command_return() const { return shell_->command_return(); }

 private:
  QWidget* build_section_page();
  QWidget* build_materials_page();
  QWidget* build_forces_page();
  QLineEdit* make_box(QWidget* parent, const char* name, const char* text);
  void add_validation();

  ui::AppContext& app_;
  ui::OwnResults own_;
  ui::OwnResults* results_;
  ui::DesignerShell* shell_ = nullptr;

  QTabWidget* SSTab1_ = nullptr;
  PrestressSectionSketchWidget* Image1_ = nullptr;
  std::array<QLineEdit*, 4> Beam_Ql_{};
  std::array<QLineEdit*, 4> Beam_Ql1_{};
  ui::SuggestionEdit* Beam_fpy_ = nullptr;
  ui::SuggestionEdit* Beam_fpy1_ = nullptr;
  QComboBox* Beam_fc_ = nullptr;
  QComboBox* Beam_fy_ = nullptr;
  QComboBox* Beam_fyv_ = nullptr;
  QComboBox* Beam_S_ = nullptr;
  QComboBox* Beam_Fcu_ = nullptr;
  QComboBox* Ren_Fang_ = nullptr;
  QComboBox* Kang_ZHen_ = nullptr;
  QRadioButton* Opt_XZ_ = nullptr;
  QRadioButton* Opt_HZ_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
};

}  // namespace kov::prestress
