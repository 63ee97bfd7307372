// chengtai_form: the shallow-footing designer window ("天然基础承台设计").
//
// Four pages: "承台数据" (code, footing type, R, materials, column section
// and forces, footing sizes, a fixed footing sketch and the four buttons),
// "土体信息" (bearing-capacity inputs and depths with a depth sketch, and the
// soil editor shared with the pile window), "修正系数" (reference tables of
// the correction factors) and "相邻承台" (the neighbour editor).
//
// The bearing-capacity design value R follows the soil inputs: R_fk runs at
// opening and after every accepted soil box; leaving l or b recomputes R for
// the new width.  Calculate first runs the overlap check of the neighbours
// when "考虑相邻承台影响" is ticked (Yes: the neighbours page, the last results
// kept), then calculate_footing() on the gathered inputs.  Display, Save and
// leaving are those of both foundation windows (foundation_form_profile.h).
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "design/outcome.h"
#include "foundation/footing_bearing_capacity.h"
#include "foundation/footing_calculation.h"
#include "foundation/soil_editor_form.h"
#include "ui/designer_shell.h"
#include "ui/file_names.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace kov::ui {
class AppContext;
class SketchBox;
class SuggestionEdit;
}  // namespace kov::ui

namespace kov::foundation {

class chengtai_form : public QDialog, public SoilEditorHost {
  Q_OBJECT
 public:
  explicit chengtai_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~chengtai_form() override;

  void Form_Load();
  void ZJ_Num_Click();
  // Bearing-capacity design value from the soil inputs into the box R.
  void R_fk();

  FootingInput gather_input() const;
  design::Outcome calculate();

  // SoilEditorHost.
  QTabWidget* SSTab1() const override { return SSTab1_; }
  double central_plan_x() const override;
  double central_plan_y() const override;
  double pile_length() const override { return 0; }

  ui::DesignerShell& shell() const { return *shell_; }
  const BearingValues& bearing() const { return bearing_; }
  const FootingValues& values() const { return values_; }
  const std::string& Result_Text() const { return own_.report; }
  std::int16_t Result_State() const { return own_.state; }
  QString Save_File() const { return ui::path_text(own_.file); }

  soil_layers_form* soil() const { return soil_; }
  neighbours_form* neighbours() const { return neighbours_; }
  QLineEdit* box(const char* name) const;
  QComboBox* list(const char* name) const;
  QLabel* label(const char* name) const;
  ui::SuggestionEdit* R() const { return R_; }
  ui::SketchBox* footing_sketch() const { return footing_sketch_; }
  ui::SketchBox* depth_sketch() const { return depth_sketch_; }
  QLabel* reference_tables() const { return reference_tables_; }

 private:
  QWidget* build_data_page();
  QWidget* build_soil_page();
  QWidget* build_factors_page();
  void add_validation();
  void R_for_new_width();
  void adjust_depths(bool edited_d);
  bool overlap_check();
  void bring_page_of(const design::Message& m);

  ui::AppContext& app_;
  ui::OwnResults own_;
  ui::DesignerShell* shell_ = nullptr;
  BearingValues bearing_;
  std::string R_written_;  // the text R_fk last wrote into R
  FootingValues values_;

  QTabWidget* SSTab1_ = nullptr;
  soil_layers_form* soil_ = nullptr;
  neighbours_form* neighbours_ = nullptr;
  ui::SuggestionEdit* R_ = nullptr;
  QComboBox* ZJ_Num_ = nullptr;
  QComboBox* Beam_fc_ = nullptr;
  QComboBox* Beam_fy_ = nullptr;
  ui::SketchBox* footing_sketch_ = nullptr;
  ui::SketchBox* depth_sketch_ = nullptr;
  QLabel* reference_tables_ = nullptr;
};

}  // namespace kov::foundation
