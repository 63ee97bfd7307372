// Global_Beam_information_form ("连续梁总体信息"): the dialog that edits the
// global design data of the continuous beam (span count, concrete, steel,
// stirrup spacing, unit weight, factors, crack width, checks, civil defence).
//
// show_record() shows the record, runs the dialog modal and writes the
// controls back into the record when the dialog hides.  The dialog hides,
// never closes: "修改完毕[&R]" and Enter on a valid span count hide it; its
// close box and Escape do nothing.  It keeps its controls between showings
// for as long as the editor keeps it.
#pragma once

#include <QDialog>
#include <array>

#include "continuous_beam/global_beam_data.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace kov::ui {
class AppContext;
class RangeCheck;
class SuggestionEdit;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::continuous_beam {

class Global_Beam_information_form : public QDialog {
  Q_OBJECT
 public:
  explicit Global_Beam_information_form(ui::AppContext& app, QWidget* parent = nullptr);

  // Puts `g` into the controls (the span count becomes the remembered one),
  // shows the dialog modal and, when it has been hidden, writes the controls
  // back into `g`.
  void show_record(Global_Beam_Data& g);

  // The controls as a record, and the record into the controls.
  Global_Beam_Data record() const;
  void set_record(const Global_Beam_Data& g);

  // Controls, for the editor and for tests.
  ui::SuggestionEdit* List_N() const { return List_N_; }
  QComboBox* list(const char* name) const;
  QCheckBox* Check1() const { return Check1_; }
  QCheckBox* Check2() const { return Check2_; }
  QRadioButton* Option3() const { return Option3_; }
  QRadioButton* Option4() const { return Option4_; }
  QPushButton* Command1() const { return Command1_; }
  QLabel* title_label() const { return title_; }

  void Check1_Click();
  void Check2_Click();
  void Command1_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void Form_Load();
  void build();

  ui::AppContext& app_;
  ui::ValidatedFields* fields_ = nullptr;
  ui::RangeCheck* count_check_ = nullptr;
  QLabel* title_ = nullptr;
  ui::SuggestionEdit* List_N_ = nullptr;
  QComboBox* List_fc_ = nullptr;
  QComboBox* List_fy_ = nullptr;
  QComboBox* List_fyv_ = nullptr;
  QComboBox* List_S_ = nullptr;
  QComboBox* List_GR_ = nullptr;
  QComboBox* List_RD_ = nullptr;
  QComboBox* List_RL_ = nullptr;
  QComboBox* List_Jr_ = nullptr;
  QComboBox* List_MR_ = nullptr;
  QComboBox* List_Wmax_ = nullptr;
  QCheckBox* Check1_ = nullptr;
  QCheckBox* Check2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace kov::continuous_beam
