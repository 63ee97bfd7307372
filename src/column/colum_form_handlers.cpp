// colum_form: the handlers of the shape list and the option buttons, the
// opening, and the calculation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "column/colum_form.h"
#include "column/colum_form_sketch.h"
#include "column/column_calculation.h"
#include "column/column_shape_layout.h"
#include "column/column_window_values.h"
#include "ui/designer_controls.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

namespace kov::column {
namespace {

// toStdString converts to UTF-8. The texts go to ColumnInput unparsed, and the calculation reads
// them.
std::string text_of(const QLineEdit* box) { return box->text().toStdString(); }

// Gives -1 when the list has no current item.
std::int16_t position_of(const QComboBox* list) { return static_cast<std::int16_t>(list->currentIndex()); }

}  // namespace

// Programmatic changes emit no activated signal. The handler is therefore run here, even when the
// position is unchanged.
void colum_form::set_list_position(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  run_list_handler(list);
}

// Only the shape list has a handler; for every other list this does nothing.
void colum_form::run_list_handler(QComboBox* list) {
  if (list == Colum_Shape_) Colum_Shape_Click();
}

// The material and spacing lists are positioned before the shape. The shape handler at 723 sets
// the flange visibility from the layout, and the loop below then hides the flange row in every
// case. Option1_Click comes last so that the steel boxes match the checked option.
void colum_form::Form_Load() {
  ui::place_window_frame(*this, QPoint(ui::twips_to_px(kWindowLeft), ui::twips_to_px(kWindowTop)));
  set_list_position(Colum_fy_, 1);
  set_list_position(Colum_fyv_, 0);
  set_list_position(Colum_fc_, 3);
  set_list_position(Colum_S_, 2);
  set_list_position(Colum_Shape_, 0);
  results_ = {};
  for (QWidget* w : std::initializer_list<QWidget*>{Colum_b_[kFlange], L_b_[kFlange], L_h_[kFlange],
                                                    Colum_h_[kFlange]}) {
    w->setVisible(false);
  }
  set_list_position(Kang_ZHen_, 0);
  Option1_Click();
}

void colum_form::Colum_Shape_Click() {
  const int position = Colum_Shape_->currentIndex();
  // Guards against position -1 and against any position with no sketch. This keeps the enum cast
  // and the Image1_ index in range.
  if (position < 0 || position >= static_cast<int>(Image1_.size())) return;
  const auto shape = static_cast<ColumnShape>(position);
  const ShapeLayout layout = column_shape_layout(shape);

  for (auto* image : Image1_) image->setVisible(false);
  // The shape's default sizes (texts only: the accepted values stay).
  Colum_b_[kWeb]->setText(ui::qstring_of(layout.b_text));
  Colum_h_[kWeb]->setText(ui::qstring_of(layout.h_text));
  // The circle and the ring take symmetric steel only.
  if (layout.symmetric_only) {
    // If this changes the choice, Option1_[0] toggles, and Option1_Click then disables the Asx and
    // Asy boxes.
    Option1_[0]->setChecked(true);
    Option1_[1]->setEnabled(false);
  } else {
    Option1_[1]->setEnabled(true);
  }
  Image1_[static_cast<std::size_t>(position)]->setVisible(true);

  L_b_[kWeb]->setText(ui::qstring_of(layout.b_caption));
  L_b_[kWeb]->setVisible(true);
  Colum_b_[kWeb]->setVisible(true);
  // An empty caption keeps the label's current text, but the label's visibility still follows
  // h_shown.
  if (!layout.h_caption.empty()) L_h_[kWeb]->setText(ui::qstring_of(layout.h_caption));
  L_h_[kWeb]->setVisible(layout.h_shown);
  Colum_h_[kWeb]->setVisible(layout.h_shown);
  for (QWidget* w : std::initializer_list<QWidget*>{L_b_[kFlange], Colum_b_[kFlange], L_h_[kFlange],
                                                    Colum_h_[kFlange]}) {
    w->setVisible(layout.flange_shown);
  }
}

void colum_form::Option1_Click() {
  // Only the asymmetric button is read. The Asx and Asy boxes and their labels are enabled exactly
  // while it is checked.
  const bool asymmetric = Option1_[1]->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{label("Label4"), Colum_Asx_, label("Label5"), Colum_Asy_}) {
    w->setEnabled(asymmetric);
  }
}

ColumnInput colum_form::gather_input() const {
  ColumnInput in;
  in.code = text_of(Text1_);
  // A list position of -1 would be cast as well; Colum_Shape_Click guards this case but
  // gather_input does not.
  in.shape = static_cast<ColumnShape>(Colum_Shape_->currentIndex());
  for (int i = 0; i < 2; ++i) {
    in.b[static_cast<std::size_t>(i)] = text_of(Colum_b_[i]);
    in.h[static_cast<std::size_t>(i)] = text_of(Colum_h_[i]);
  }
  in.L = text_of(Colum_L_);
  in.N = text_of(Colum_N_);
  in.Mx = text_of(Colum_Mx_);
  in.My = text_of(Colum_My_);
  in.Vx = text_of(Colum_Vx_);
  in.Vy = text_of(Colum_Vy_);
  in.cover = text_of(Colum_c_);
  in.fc_position = position_of(Colum_fc_);
  in.fy_position = position_of(Colum_fy_);
  in.fyv_position = position_of(Colum_fyv_);
  in.s_position = position_of(Colum_S_);
  in.seismic_grade = position_of(Kang_ZHen_);
  // The steel choice is taken from option 0 alone.
  in.symmetric = Option1_[0]->isChecked();
  in.Asx = text_of(Colum_Asx_);
  in.Asy = text_of(Colum_Asy_);
  return in;
}

design::Outcome colum_form::calculate() {
  const ColumnInput in = gather_input();
  ColumnOutcome outcome = calculate_column(in);
  // The switch to symmetric steel stays after the calculation, whether or
  // not it went on to a report; the option handler disables the boxes.
  if (outcome.symmetric && !in.symmetric) Option1_[0]->setChecked(true);
  // Only the design::Outcome part of the result reaches the shell; the symmetric flag has already
  // been applied above.
  return std::move(static_cast<design::Outcome&>(outcome));
}

}  // namespace kov::column
