// beam_form: the handlers of the lists and buttons, the calculation and the
// result cycle.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "beam/beam_calculation.h"
#include "beam/beam_form.h"
#include "beam/beam_form_sketch.h"
#include "ui/app_context.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov::beam {
namespace {

std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }

double value_of(const QLineEdit* box) { return box_value(text_of(box)); }

void set_enabled(std::initializer_list<QWidget*> widgets, bool enabled) {
  for (QWidget* w : widgets) w->setEnabled(enabled);
}

}  // namespace

// QComboBox::setCurrentIndex does not emit activated, so the handler is called here; Form_Load and
// Qiang_lie_Click rely on this to cascade into the other lists.
void beam_form::set_list_position(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  run_list_handler(list);
}

// Lists without a click handler fall through, and nothing runs.
void beam_form::run_list_handler(QComboBox* list) {
  if (list == Beam_Shape_) Beam_Shape_Click();
  else if (list == Beam_fy_) Beam_fy_Click();
  else if (list == Qiang_lie_) Qiang_lie_Click();
  else if (list == Ren_Fang_) Ren_Fang_Click();
}

// Qiang_lie_ is set first because its handler resets Ren_Fang_ and Kang_ZHen_ and sets which
// controls are enabled; Beam_fy_ at position 1 then fills the bar list, and results_ is cleared
// after the handlers so that the window starts with no results.
void beam_form::Form_Load() {
  ui::place_window_frame(*this, QPoint(0, ui::twips_to_px(630)));
  set_list_position(Qiang_lie_, 0);
  set_list_position(Ren_Fang_, 0);
  set_list_position(Kang_ZHen_, 0);
  set_list_position(Beam_fy_, 1);
  set_list_position(Beam_fyv_, 0);
  set_list_position(Beam_fc_, 3);
  set_list_position(Beam_S_, 2);
  set_list_position(Beam_Shape_, 0);
  set_list_position(Beam_Wmax_, 1);
  results_ = {};
  // Repeats what Beam_Shape_Click at position 0 did: the first sketch shown and the flange rows
  // hidden.
  for (auto* image : Image1_) image->setVisible(image == Image1_[0]);
  for (int i = 1; i <= 2; ++i) {
    for (QWidget* w : std::initializer_list<QWidget*>{Beam_b_[i], Beam_h_[i], L_b_[i], L_h_[i]}) {
      w->setVisible(false);
    }
  }
  refill_steel_d();
}

void beam_form::Beam_Shape_Click() {
  // currentIndex is -1 for an empty list, so the range check keeps Image1_ from being indexed out
  // of bounds; in that case every sketch stays hidden.
  const int shape = Beam_Shape_->currentIndex();
  for (auto* image : Image1_) image->setVisible(false);
  if (shape >= 0 && shape < static_cast<int>(Image1_.size())) Image1_[shape]->setVisible(true);
  const auto show = [this](int i, bool b_shown, bool h_shown) {
    L_b_[i]->setVisible(b_shown);
    Beam_b_[i]->setVisible(b_shown);
    L_h_[i]->setVisible(h_shown);
    Beam_h_[i]->setVisible(h_shown);
  };
  const auto s = static_cast<BeamShape>(shape);
  L_b_[kWeb]->setText(s == BeamShape::Circle ? QStringLiteral("d=") : QStringLiteral("b="));
  show(kWeb, true, s != BeamShape::Circle);
  show(kCompressionFlange, s == BeamShape::ISection || s == BeamShape::TSection,
       s == BeamShape::ISection || s == BeamShape::TSection);
  show(kTensionFlange, s == BeamShape::ISection, s == BeamShape::ISection);
}

void beam_form::refill_steel_d() {
  const auto fy = static_cast<std::int16_t>(Beam_fy_->currentIndex());
  // Cleared first so that items of the previous fy position do not remain; the default position
  // then depends on fy as well.
  steel_d_->clear();
  for (std::string_view item : steel_d_items(fy)) {
    steel_d_->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
  }
  steel_d_->setCurrentIndex(steel_d_default_position(fy));
}

void beam_form::Beam_fy_Click() { refill_steel_d(); }

void beam_form::Qiang_lie_Click() {
  const auto check = static_cast<BeamCheck>(Qiang_lie_->currentIndex());
  // Resetting Ren_Fang_ runs Ren_Fang_Click, which re-enables Kang_ZHen_, so the set_enabled call
  // below must come after these resets to have the last word.
  set_list_position(Ren_Fang_, 0);
  set_list_position(Kang_ZHen_, 0);
  const bool options = check != BeamCheck::CrackWidth;
  set_enabled({Ren_Fang_, Kang_ZHen_}, options);

  // Every check other than Strength involves the crack width, so its limit, Mk and bar list are
  // enabled and the limit is reset to position 1.
  const bool crack = check != BeamCheck::Strength;
  if (crack) set_list_position(Beam_Wmax_, 1);
  set_enabled({Beam_Wmax_, Beam_Mk_, steel_d_, label("Label_wmax"), label("Label_Mk"), label("Label4")},
              crack);
  if (crack) refill_steel_d();

  set_enabled({Beam_Ms_, Beam_T_, Beam_V_, Beam_As1_, label("Label_Ms"), label("Label_T"),
               label("Label_V"), label("Label_As1")},
              check != BeamCheck::CrackWidth);
}

void beam_form::Ren_Fang_Click() {
  // Position 1 is civil defence, the same test gather_input uses; it forces seismic grade 0 and
  // locks that list.
  if (Ren_Fang_->currentIndex() == 1) {
    set_list_position(Kang_ZHen_, 0);
    Kang_ZHen_->setEnabled(false);
  } else {
    Kang_ZHen_->setEnabled(true);
  }
}

BeamInput beam_form::gather_input() const {
  // Sizes and As1 stay as text for the calculation to check, forces and cover are read as numbers,
  // and the lists are passed by position.
  BeamInput in;
  in.code = text_of(Text1_);
  in.shape = static_cast<BeamShape>(Beam_Shape_->currentIndex());
  for (int i = 0; i < 3; ++i) {
    in.b[i] = text_of(Beam_b_[i]);
    in.h[i] = text_of(Beam_h_[i]);
  }
  in.M = value_of(Beam_Ms_);
  in.Mk = value_of(Beam_Mk_);
  in.V = value_of(Beam_V_);
  in.T = value_of(Beam_T_);
  in.As1 = text_of(Beam_As1_);
  in.cover = value_of(Beam_C_);
  in.fc_position = static_cast<std::int16_t>(Beam_fc_->currentIndex());
  in.fy_position = static_cast<std::int16_t>(Beam_fy_->currentIndex());
  in.fyv_position = static_cast<std::int16_t>(Beam_fyv_->currentIndex());
  in.s_position = static_cast<std::int16_t>(Beam_S_->currentIndex());
  in.check = static_cast<BeamCheck>(Qiang_lie_->currentIndex());
  in.civil_defence = Ren_Fang_->currentIndex() == 1;
  in.seismic_grade = static_cast<std::int16_t>(Kang_ZHen_->currentIndex());
  in.wmax_position = static_cast<std::int16_t>(Beam_Wmax_->currentIndex());
  in.steel_d_position = static_cast<std::int16_t>(steel_d_->currentIndex());
  return in;
}

// Reads only the controls, so the shell can call it through the callback given in the constructor.
design::Outcome beam_form::calculate() const { return calculate_beam(gather_input()); }

}  // namespace kov::beam
