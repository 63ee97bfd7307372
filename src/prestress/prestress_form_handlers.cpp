// YuYingLi_Beam_form: the opening defaults, the civil-defence and seismic
// interlock, and Calculate.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "prestress/prestress_calculation.h"
#include "prestress/prestress_form.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov::prestress {
namespace {

std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }

std::int16_t position_of(const QComboBox* list) { return static_cast<std::int16_t>(list->currentIndex()); }

}  // namespace

void YuYingLi_Beam_form::Form_Load() {
  ui::place_window_frame(*this, QPoint(0, ui::twips_to_px(630)));
  // The lists, in the order the window selects them; the civil-defence list
  // runs its handler, which enables the seismic list.
  Ren_Fang_->setCurrentIndex(0);
  Ren_Fang_Click();
  Kang_ZHen_->setCurrentIndex(0);
  Beam_fy_->setCurrentIndex(1);
  Beam_fyv_->setCurrentIndex(0);
  Beam_fc_->setCurrentIndex(1);
  Beam_S_->setCurrentIndex(2);
  Beam_Fcu_->setCurrentIndex(0);
  Opt_HZ_->setChecked(true);
  Option1_->setChecked(true);
  // A new visit asks for a new result file; the state and the report of the
  // last visit stay as every closing left them.
  results_->file.clear();
  SSTab1_->setCurrentIndex(0);
  box("Beam_Code")->setFocus(Qt::OtherFocusReason);
}

void YuYingLi_Beam_form::Ren_Fang_Click() {
  if (Ren_Fang_->currentIndex() == 1) {
    // A civil-defence combination is never designed as a seismic one.
    Kang_ZHen_->setCurrentIndex(0);
    Kang_ZHen_->setEnabled(false);
  } else {
    Kang_ZHen_->setEnabled(true);
  }
}

PrestressInput YuYingLi_Beam_form::gather_input() const {
  PrestressInput in;
  in.Beam_Code = text_of(box("Beam_Code"));
  in.Beam_L = text_of(box("Beam_L"));
  in.Beam_C = text_of(box("Beam_C"));
  in.Beam_S = position_of(Beam_S_);
  in.Beam_b = text_of(box("Beam_b"));
  in.Beam_h = text_of(box("Beam_h"));
  in.Beam_b1 = text_of(box("Beam_b1"));
  in.Beam_Hf1 = text_of(box("Beam_Hf1"));
  in.Beam_b2 = text_of(box("Beam_b2"));
  in.Beam_hf2 = text_of(box("Beam_hf2"));
  in.Beam_Aas = text_of(box("Beam_Aas"));
  in.Beam_Aas1 = text_of(box("Beam_Aas1"));
  in.Beam_Aap = text_of(box("Beam_Aap"));
  in.Beam_Aap1 = text_of(box("Beam_Aap1"));
  in.Beam_As = text_of(box("Beam_As"));
  in.Beam_Ap = text_of(box("Beam_Ap"));
  in.Beam_Area = text_of(box("Beam_Area"));
  in.Beam_As1 = text_of(box("Beam_As1"));
  in.Beam_Ap1 = text_of(box("Beam_Ap1"));
  in.Beam_Area1 = text_of(box("Beam_Area1"));

  in.pretensioned = Opt_XZ_->isChecked();
  in.Beam_fc = position_of(Beam_fc_);
  in.Beam_fy = position_of(Beam_fy_);
  in.Beam_fyv = position_of(Beam_fyv_);
  in.Beam_fpy = text_of(Beam_fpy_);
  in.Beam_fpy1 = text_of(Beam_fpy1_);
  in.yield_point_steel = Option1_->isChecked();
  in.Beam_Qcon = text_of(box("Beam_Qcon"));
  in.Beam_Qcon1 = text_of(box("Beam_Qcon1"));
  for (std::size_t i = 0; i < 4; ++i) {
    in.Beam_Ql[i] = text_of(Beam_Ql_[i]);
    in.Beam_Ql1[i] = text_of(Beam_Ql1_[i]);
  }

  in.Beam_M = text_of(box("Beam_M"));
  in.Beam_V = text_of(box("Beam_V"));
  in.Beam_N = text_of(box("Beam_N"));
  in.Beam_T = text_of(box("Beam_T"));
  in.Beam_Ms = text_of(box("Beam_Ms"));
  in.Beam_Ns = text_of(box("Beam_Ns"));
  in.Beam_Fcu = position_of(Beam_Fcu_);
  in.Beam_Mk = text_of(box("Beam_Mk"));
  in.Beam_Nk = text_of(box("Beam_Nk"));
  in.Beam_ML = text_of(box("Beam_ML"));
  in.Beam_NL = text_of(box("Beam_NL"));
  in.Beam_d = text_of(box("Beam_d"));
  in.Ren_Fang = position_of(Ren_Fang_);
  in.Kang_ZHen = position_of(Kang_ZHen_);
  return in;
}

design::Outcome YuYingLi_Beam_form::calculate() const { return calculate_prestress(gather_input()); }

}  // namespace kov::prestress
