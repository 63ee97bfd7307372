// louti_form: the slab-type stair designer window ("钢筋混凝土板式楼梯设计").
//
// The user types the stair's dimensions (mm) and characteristic loads
// (kN/m^2), chooses the supports A to D, the redistribution factor and the
// materials, and uses the four buttons: "计算[&C]" gathers every control
// into a SlabStairInput and runs calculate_slab_stair(), showing its
// messages in order (a refused box gets the focus back); "显示[&D]" shows
// the report in the shared viewer; "存盘[&S]" appends it to the stair
// result file of the visit; "返回[&R]" leaves, asking first when the
// result is calculated but not saved.
//
// The window is a configuration of the designer shell: the shell makes the
// four buttons, the validated boxes (from the slab stair's rule table), the
// result cycle and the result file.  Window-level values: Result_State,
// Result_Text, Save_File (as every designer) and Landing_Flag (1, or 0 from
// a landing length refused on leaving its box until one is accepted on
// leaving; while 0, leaving a landing thickness box checks nothing).
//
// Landing rule: an accepted landing length below 200 mm becomes "0"; the
// landing's thickness, support and member code are then disabled (support
// "无梯梁", code empty) and the support between it and the flight, if
// "无梯梁", becomes "竖向链杆".  A length of 200 or more enables them again.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <string>

#include "stair/slab_stair_input.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace kov::stair {

// How the shell presents the slab stair designer: caption, viewer, prompts, file.
ui::DesignerProfile louti_designer_profile();

class louti_form : public QDialog {
  Q_OBJECT
 public:
  explicit louti_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~louti_form() override;

  // Handlers.
  void Form_Load();
  void brace2_Click();
  void brace3_Click();

  // The controls, gathered as the calculation reads them.
  SlabStairInput gather_input() const;
  // "计算[&C]": the calculation of the gathered input.
  design::Outcome calculate();

  // Window-level values.
  std::int16_t Result_State() const { return results_.state; }
  const std::string& Result_Text() const { return results_.report; }
  QString Save_File() const { return ui::path_text(results_.file); }
  std::int16_t Landing_Flag() const { return Landing_Flag_; }
  ui::DesignerShell& shell() const { return *shell_; }
  ui::ValidatedFields& fields() const { return shell_->fields(); }

  // Controls by their names.
  QLineEdit* box(const char* name) const;
  QComboBox* list(const char* name) const;
  QLabel* label(const char* name) const;

 private:
  void build_controls();
  void build_layout();
  void add_validation();
  void bottom_landing_rule();
  void top_landing_rule();
  void focus_refused_box(const design::Message& m);

  ui::AppContext& app_;
  ui::OwnResults results_;
  ui::DesignerShell* shell_ = nullptr;
  std::int16_t Landing_Flag_ = 1;
};

}  // namespace kov::stair
