// luoxuan_form: the spiral stair designer window ("钢筋混凝土螺旋楼版").
//
// The user types the stair's dimensions (mm, degrees) and load (kN/m^2),
// chooses the supports A to D, the number of intermediate columns and the
// materials, and uses the four buttons: "计算[&C]" gathers every control
// into a SpiralInput and runs calculate_spiral_stair() (its messages shown
// in order, a refused box gets the focus back), then shows the page view
// with the N diagram; "显示[&D]" shows the report in the shared viewer and
// then the page view and the sheet of six diagrams; "存盘[&S]" appends the
// report to the stair result file of the visit; "返回[&R]" leaves, asking
// first when the result is calculated but not saved.  The File menu saves,
// returns ("返回[&X]") and ends the program ("结束[&E]", only once the
// window has closed); "帮助[&H]" shows the help page.
//
// The window is a configuration of the designer shell (validated boxes
// from the spiral stair's rule table, result cycle, result file) and the
// print owner "LuoXuanLouTi" of the graphics print dialog while it is open.
//
// Window values: Result_State, Result_Text, Save_File (as every designer);
// Landing_Flag (1, or 0 from a straight-part length refused on leaving its
// box until one is accepted on leaving; while 0, leaving the thickness or
// rise box of a straight part checks nothing); L2 (m, the accepted length of
// AB); Draw_Page (the component of the page view, 1 to 6); the forces of the
// last calculation that succeeded (Arc_N, Arc_Force), which the diagrams
// draw.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "stair/spiral_frame.h"
#include "stair/spiral_input.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"
#include "ui/print_owner.h"
#include "ui/print_owners.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kov::stair {

class KeptPicture;

// How the shell presents the spiral stair designer: caption, viewer, prompts, file.
ui::DesignerProfile luoxuan_designer_profile();

class luoxuan_form : public QDialog, public ui::PrintOwner {
  Q_OBJECT
 public:
  explicit luoxuan_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~luoxuan_form() override;

  // Handlers.
  void Form_Load();
  void Com_Zhu_Num_Click();
  void menu_help_Click();
  void mnu_exit_Click();
  void mnu_end_Click();
  void Label19_Click();   // "下页"
  void Label11_Click();   // "返回" of the page view
  void Command1_Click();  // "返回[&B]" of the sheet
  void Command2_Click();  // "打印[&P]" of the sheet

  // The diagrams: the page view, the sheet.
  void Draw_pic();
  void Draw_Figle();

  // The controls, gathered as the calculation reads them.
  SpiralInput gather_input() const;
  // "计算[&C]": the calculation of the gathered input.
  design::Outcome calculate();

  // Print owner "LuoXuanLouTi": Draw_Print (preview) and Print_Draw (paper).
  void draw_preview(ui::PrintCanvas& canvas) override;
  void draw_print(ui::PrintCanvas& canvas) override;
  ui::WindowSize outer_size_twips() const override;
  bool allows_window_pick() const override { return false; }

  // Window-level values.
  std::int16_t Result_State() const { return results_.state; }
  const std::string& Result_Text() const { return results_.report; }
  QString Save_File() const { return ui::path_text(results_.file); }
  std::int16_t Landing_Flag() const { return Landing_Flag_; }
  std::int16_t Draw_Page() const { return Draw_Page_; }
  float L2() const { return L2_; }
  int Arc_N() const { return Arc_N_; }
  const std::vector<ForceRow>& Arc_Force() const { return Arc_Force_; }
  ui::DesignerShell& shell() const { return *shell_; }
  ui::ValidatedFields& fields() const { return shell_->fields(); }

  // Controls by their names.
  QLineEdit* box(const char* name) const;
  QComboBox* list(const char* name) const;
  QLabel* label(const char* name) const;
  KeptPicture* Picture1() const { return Picture1_; }
  KeptPicture* Picture2() const { return Picture2_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }

 private:
  void build_controls();
  void build_menus();
  void build_layout();
  void build_pictures();
  void add_validation();
  void straight_part_rule(bool AB, ui::CheckTrigger trigger);
  void remember(const char* name, const QString& text);

  ui::AppContext& app_;
  ui::OwnResults results_;
  ui::DesignerShell* shell_ = nullptr;
  std::unique_ptr<ui::PrintOwnerRegistration> print_registration_;
  KeptPicture* Picture1_ = nullptr;
  KeptPicture* Picture2_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  std::int16_t Landing_Flag_ = 1;
  std::int16_t Draw_Page_ = 1;
  float L2_ = 0;
  int Arc_N_ = 0;
  std::vector<ForceRow> Arc_Force_;
};

}  // namespace kov::stair
