// The soil and neighbour editors that both foundation designers carry: the
// page "土体信息" (soil layers, the soft-layer and settlement options and
// their parameters, the soil profile sketch) and the page "相邻承台"
// (neighbouring foundations and their plan sketch).  The pile foundation and
// the shallow footing designers host the same panels with their variant
// (titles, page numbers, check-box numbering, list texts, labels, the
// friction box, the pile bars and warning, the layer precision).
//
// The host window gives the panels what they read of it through
// SoilEditorHost: its tab control, the central foundation's plan size and
// the pile length.  Every message goes through the prompt service.
//
// Lists: choosing an item from code runs its handler exactly as a user's
// choice does; an unfocused list ignores the mouse wheel, so a typed value
// never lands in another layer or neighbour.
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <string>
#include <variant>
#include <QString>
#include <QWidget>

#include "foundation/pile_group_psi_e.h"
#include "foundation/settlement_calculation.h"
#include "foundation/soft_layer_check.h"
#include "foundation/soil_model.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace kov::ui {
class AppContext;
class SketchBox;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::foundation {

// What the panels read of the designer window that hosts them.
class SoilEditorHost {
 public:
  virtual ~SoilEditorHost() = default;
  // The window's tab control SSTab1.
  virtual QTabWidget* SSTab1() const = 0;
  // Plan size of the foundation designed, m: along x (footing: value of `b`;
  // pile: Plan_B) and along y (footing: value of `l`; pile: Plan_L).
  virtual double central_plan_x() const = 0;
  virtual double central_plan_y() const = 0;
  // Value of the pile length box Txt_L, m (pile designer).
  virtual double pile_length() const = 0;
};

// The psi_e table file beside the program's executable, read afresh at each
// pile settlement (a replaced file counts from the next calculation), or the
// message that refuses it.
std::variant<PsiETable, std::string> read_program_psi_e_table();

// Chooses item `index` of a list from code and runs its handler, also when
// the item was chosen already.
void choose_item(QComboBox* list, int index);

// ---------------------------------------------------------------------------
// The page "土体信息".
class soil_layers_form : public QWidget {
  Q_OBJECT
 public:
  soil_layers_form(ui::AppContext& app, ui::ValidatedFields& fields, SoilEditorHost& host, SoilVariant variant,
                   QWidget* parent = nullptr);

  SoilVariant variant() const { return variant_; }

  // The load handler's part: all ten layers 5.0 m, 18.0 kN/m^3, 10.0 MPa.
  void set_default_layers();

  const TU_Data& layers() const { return data_; }
  int layer_count() const;  // position of Com_TU_N + 1
  int soft_layer() const;   // number of the selected item of Com_Ran_I (0 when none)
  bool soft_layer_ticked() const;
  bool settlement_ticked() const;
  bool neighbours_ticked() const;  // Check3

  // Pile designer's soil-capacity routine: clears the soft-layer box when
  // it is ticked and the layers above the chosen soft layer are together no
  // thicker than the pile length.
  void clear_soft_layer_within_piles(double pile_length);

  // Fills the soil and option parts of the two calculations' inputs.
  void fill(SettlementInput& in) const;
  void fill(SoftLayerInput& in) const;

  // Redraws the soil profile (pile designer: warns first when the piles are
  // longer than the layers in use are thick).
  void TU_Draw();

  // Controls, by their names in the designer.
  QCheckBox* soft_box() const { return soft_box_; }        // pile Check1, footing Check2
  QCheckBox* settlement_box() const { return settle_box_; }  // pile Check2, footing Check1
  QCheckBox* Check3() const { return Check3_; }
  QComboBox* Com_TU_N() const { return Com_TU_N_; }
  QComboBox* Com_TU_I() const { return Com_TU_I_; }
  QComboBox* Com_Ran_I() const { return Com_Ran_I_; }
  QLineEdit* Txt_TU_H() const { return Txt_TU_H_; }
  QLineEdit* Txt_TU_r() const { return Txt_TU_r_; }
  QLineEdit* Txt_TU_Es() const { return Txt_TU_Es_; }
  QLineEdit* Txt_Ran_Fk() const { return Txt_Ran_Fk_; }
  QLineEdit* Txt_Ran_Cita() const { return Txt_Ran_Cita_; }
  QLineEdit* Txt_Ran_qs() const { return Txt_Ran_qs_; }  // pile only (nullptr in the footing)
  QLineEdit* coefficient_box() const { return Txt_CJ_; }  // pile Txt_CJ_XS, footing Txt_CJ_XiShu
  QLabel* Lab_TU_H() const { return Lab_TU_H_; }
  QLabel* Lab_TU_r() const { return Lab_TU_r_; }
  QLabel* Lab_TU_Es() const { return Lab_TU_Es_; }
  QGroupBox* Frame4() const { return Frame4_; }
  ui::SketchBox* sketch() const { return sketch_; }

 private:
  void build();
  void add_validation();
  void Com_TU_N_Click();
  void Com_TU_I_Click();
  void soft_box_Click();
  void settlement_box_Click();
  void fill_soft_layer_list();
  int selected_layer() const;

  ui::AppContext& app_;
  ui::ValidatedFields& fields_;
  SoilEditorHost& host_;
  SoilVariant variant_;
  TU_Data data_ = default_soil_layers();

  QCheckBox* soft_box_ = nullptr;
  QCheckBox* settle_box_ = nullptr;
  QCheckBox* Check3_ = nullptr;
  QGroupBox* Frame4_ = nullptr;
  QLabel* Lab_Ran_I_ = nullptr;
  QLabel* Lab_Ran_Fk_ = nullptr;
  QLabel* Lab_Ran_Cita_ = nullptr;
  QLabel* Lab_Ran_qs_ = nullptr;
  QLabel* Lab_CJ_ = nullptr;
  QComboBox* Com_Ran_I_ = nullptr;
  QLineEdit* Txt_Ran_Fk_ = nullptr;
  QLineEdit* Txt_Ran_Cita_ = nullptr;
  QLineEdit* Txt_Ran_qs_ = nullptr;
  QLineEdit* Txt_CJ_ = nullptr;
  QComboBox* Com_TU_N_ = nullptr;
  QComboBox* Com_TU_I_ = nullptr;
  QLabel* Lab_TU_H_ = nullptr;
  QLabel* Lab_TU_r_ = nullptr;
  QLabel* Lab_TU_Es_ = nullptr;
  QLineEdit* Txt_TU_H_ = nullptr;
  QLineEdit* Txt_TU_r_ = nullptr;
  QLineEdit* Txt_TU_Es_ = nullptr;
  ui::SketchBox* sketch_ = nullptr;
};

// ---------------------------------------------------------------------------
// The page "相邻承台".
class neighbours_form : public QWidget {
  Q_OBJECT
 public:
  neighbours_form(ui::AppContext& app, ui::ValidatedFields& fields, SoilEditorHost& host, SoilVariant variant,
                  QWidget* parent = nullptr);

  // The load handler's part: the ten neighbours on their circle.
  void set_default_neighbours();

  const Lin_Data& neighbours() const { return data_; }
  int neighbour_count() const;  // position of Com_Lin_N + 1

  // Overlap check before a calculation: asks at the first overlapping pair
  // whether to correct the data; 1 when the user answers Yes, otherwise 0.
  std::int16_t pengzhuang();

  void fill(SettlementInput& in) const;

  // Redraws the plan of the neighbours.
  void pic_draw();

  QComboBox* Com_Lin_N() const { return Com_Lin_N_; }
  QComboBox* Com_Lin_I() const { return Com_Lin_I_; }
  QLineEdit* Txt_Lin_Xc() const { return Txt_Lin_Xc_; }
  QLineEdit* Txt_Lin_Yc() const { return Txt_Lin_Yc_; }
  QLineEdit* Txt_Lin_A() const { return Txt_Lin_A_; }
  QLineEdit* Txt_Lin_B() const { return Txt_Lin_B_; }
  QLineEdit* Txt_Lin_P() const { return Txt_Lin_P_; }
  ui::SketchBox* sketch() const { return sketch_; }
  // How many times the plan has been redrawn (for the window's tests).
  int plan_draws() const { return plan_draws_; }

 private:
  void build();
  void add_validation();
  void Com_Lin_N_Click();
  void Com_Lin_I_Click();
  int selected_neighbour() const;

  ui::AppContext& app_;
  ui::ValidatedFields& fields_;
  SoilEditorHost& host_;
  SoilVariant variant_;
  Lin_Data data_{};
  int plan_draws_ = 0;

  QComboBox* Com_Lin_N_ = nullptr;
  QComboBox* Com_Lin_I_ = nullptr;
  QLineEdit* Txt_Lin_Xc_ = nullptr;
  QLineEdit* Txt_Lin_Yc_ = nullptr;
  QLineEdit* Txt_Lin_A_ = nullptr;
  QLineEdit* Txt_Lin_B_ = nullptr;
  QLineEdit* Txt_Lin_P_ = nullptr;
  ui::SketchBox* sketch_ = nullptr;
};

}  // namespace kov::foundation
