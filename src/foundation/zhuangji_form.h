// zhuangji_form: the pile foundation designer window ("桩基础承台设计"), a
// pile cap under one column in one of twelve pile layouts.
//
// Five pages: "承台数据" (layout and its picture, step type, cap, column and
// pile sizes, column forces, the four buttons), "材料强度" (pile capacities,
// materials, cover, importance factor), "土体信息" (general soil data, the
// soil panel with its layers, soft-layer and settlement options and sketch,
// the depth picture), "相邻承台" (the neighbour panel) and "修正系数" (the
// reference tables).
//
// The soil capacity under the cap R1, the composite pile capacity R2 and the
// plan and pile-group geometry follow the inputs: R1_Result and R_Result run
// after every accepted box they depend on and on each layout choice.  A
// value typed into R1 or R2 lasts until the next such rewrite.  Where the
// geometry cannot be formed (three piles with l <= b/2, a cap or outline of
// no area) the geometry fields and R2 stay as they were.
//
// Calculate: the overlap question (neighbours ticked; Yes brings
// "相邻承台" forward and stops), the soil-thickness check (refused: page
// "土体信息" forward, message, stop), both leaving the earlier result as it
// was; then calculate_pile_foundation() on the gathered input.  Display,
// Save and leaving are the foundation windows' common results.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "design/outcome.h"
#include "foundation/pile_foundation_calculation.h"
#include "foundation/pile_group_psi_e.h"
#include "foundation/soil_editor_form.h"
#include "ui/designer_shell.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace kov::ui {
class AppContext;
class SketchBox;
}  // namespace kov::ui

namespace kov::foundation {

class zhuangji_form : public QDialog, public SoilEditorHost {
  Q_OBJECT
 public:
  explicit zhuangji_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~zhuangji_form() override;

  void Form_Load();

  // The handlers and routines of the window.
  void Zhuang_Num_Click();
  void Zz_Num_Click();
  void R1_Result();
  void R_Result();
  void pic_draw();
  void Draw_pic();

  // Calculate after the overlap and thickness checks: the gathered input's
  // outcome.
  PileFoundationInput gather_input();
  design::Outcome calculate();

  // SoilEditorHost.
  QTabWidget* SSTab1() const override { return SSTab1_; }
  double central_plan_x() const override { return Plan_B; }
  double central_plan_y() const override { return Plan_L; }
  double pile_length() const override;

  // Window fields (m, kN/m^3).
  float Gama_Fill = 0, Gama_Soil = 0;
  float Plan_B = 0, Plan_L = 0, Group_B0 = 0, Group_L0 = 0, Group_Sa = 0;
  std::int16_t Group_nb = 0;

  // Controls by their names.
  QLineEdit* box(const char* name) const;
  QLabel* label_of(const QLineEdit* box) const;
  QComboBox* Zhuang_Num() const { return Zhuang_Num_; }
  QComboBox* Zz_Num() const { return Zz_Num_; }
  QComboBox* Combo1() const { return Combo1_; }
  QComboBox* Beam_fc() const { return Beam_fc_; }
  QComboBox* Beam_fy() const { return Beam_fy_; }
  QComboBox* r0() const { return r0_; }
  QLineEdit* Text1() const { return Text1_; }
  QLabel* Lab_D() const { return Lab_D_; }
  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* Option2() const { return Option2_; }
  QRadioButton* Option3() const { return Option3_; }
  QRadioButton* Option4() const { return Option4_; }
  ui::SketchBox* Img_CT(int k) const { return Img_CT_[static_cast<std::size_t>(k)]; }
  ui::SketchBox* Picture5() const { return Picture5_; }
  soil_layers_form* soil() const { return soil_; }
  neighbours_form* neighbours() const { return neighbours_; }
  ui::DesignerShell& shell() const { return *shell_; }
  const ui::OwnResults& results() const { return own_; }

 private:
  void build_controls();
  QWidget* build_cap_page();
  QWidget* build_material_page();
  QWidget* build_soil_page();
  QWidget* build_reference_page();
  void add_validation();
  void connect_handlers();
  QLineEdit* make_box(QWidget* parent, const char* name, const char* label_name);
  void set_box(const char* name, const QString& text, bool enabled);
  void enable_box(const char* name, bool enabled);
  void set_initial_texts();
  double value(const char* name) const;
  bool before_calculation();

  ui::AppContext& app_;
  ui::OwnResults own_;
  ui::DesignerShell* shell_ = nullptr;
  std::optional<PsiETable> psi_e_;
  int last_layout_ = -1;  // the items the list handlers last ran for
  int last_step_ = -1;

  QTabWidget* SSTab1_ = nullptr;
  std::map<std::string, QLineEdit*> boxes_;
  std::map<const QLineEdit*, QLabel*> labels_;
  QComboBox* Zhuang_Num_ = nullptr;
  QComboBox* Zz_Num_ = nullptr;
  QComboBox* Combo1_ = nullptr;
  QComboBox* Beam_fc_ = nullptr;
  QComboBox* Beam_fy_ = nullptr;
  QComboBox* r0_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QLabel* Lab_D_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;
  std::array<ui::SketchBox*, 12> Img_CT_{};
  ui::SketchBox* Picture5_ = nullptr;
  soil_layers_form* soil_ = nullptr;
  neighbours_form* neighbours_ = nullptr;
};

}  // namespace kov::foundation
