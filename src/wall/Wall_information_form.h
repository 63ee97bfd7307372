// Wall_information_form: the basement wall's data dialog "地下室结构数据：".
//
// It edits the designer window's wall (WallData) in place: the storey and
// layer values are stored as soon as their box passes its check (Enter or
// leaving the box), the list choices at once; "修改完毕" (OK) commits the
// rest (the level, surcharge and crack-width texts, the options), computes
// the totals, checks the levels and lengthens a soil column that ends above
// the basement floor.  OK is the only way out: the close box and Escape do
// nothing.
//
// Choosing a list item from the program runs the list's handler exactly as a
// user's choice does (select()).
#pragma once

#include <QDialog>

#include "wall/wall_data.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kov::ui {
class AppContext;
class SuggestionEdit;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::wall {

class Wall_information_form : public QDialog {
  // No Q_OBJECT: the window has no signals or slots of its own, and its
  // header shares names with the shear-wall window's, which a moc pass
  // would compile together.
 public:
  // Loading the dialog runs Form_Load on `wall`.
  Wall_information_form(ui::AppContext& app, WallData& wall, QWidget* parent = nullptr);
  ~Wall_information_form() override;

  // Handlers.
  void Form_Load();
  void Com_1_Click();
  void Com_2_Click();
  void Com_3_Click();
  void Com_4_Click();
  void W_fc_Click();
  void W_fy_Click();
  void Option1_Click();
  void Option2_Click();
  void Command1_Click();  // "修改完毕"

  // Shows a wall that replaced the one the dialog edits (a data file):
  // every list, option and text from the wall, storey 1 and layer 1.
  void show_wall();

  // Sets a list's position and runs its handler.
  void select(QComboBox* list, int position);

  // Controls.
  QComboBox* Com_1() const { return Com_1_; }
  QComboBox* Com_2() const { return Com_2_; }
  QComboBox* Com_3() const { return Com_3_; }
  QComboBox* Com_4() const { return Com_4_; }
  QLabel* Label_N() const { return Label_N_; }
  QLabel* Label_clay_n() const { return Label_clay_n_; }
  ui::SuggestionEdit* Wall_Height() const { return Wall_Height_; }
  ui::SuggestionEdit* Wall_Thickness() const { return Wall_Thickness_; }
  QComboBox* W_fc() const { return W_fc_; }
  QComboBox* W_fy() const { return W_fy_; }
  ui::SuggestionEdit* Wall_ren() const { return Wall_ren_; }
  ui::SuggestionEdit* C_Height() const { return C_Height_; }
  ui::SuggestionEdit* C_r() const { return C_r_; }
  ui::SuggestionEdit* C_c() const { return C_c_; }
  ui::SuggestionEdit* C_fai() const { return C_fai_; }
  ui::SuggestionEdit* Wall_Wmax() const { return Wall_Wmax_; }
  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* Option2() const { return Option2_; }
  QComboBox* Clay_01() const { return Clay_01_; }
  QComboBox* list_top() const { return list_top_; }
  QLineEdit* Wall_clay_height() const { return Wall_clay_height_; }
  QLineEdit* Wall_water_height() const { return Wall_water_height_; }
  QLineEdit* Wall_p() const { return Wall_p_; }
  QComboBox* List_clay() const { return List_clay_; }
  QGroupBox* Frame5() const { return Frame5_; }
  QComboBox* List_water() const { return List_water_; }
  QPushButton* Command1() const { return Command1_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;

 private:
  void build();
  void add_validation();
  int storey_shown() const;  // 0-based
  int layer_shown() const;   // 0-based
  // Copies the texts and options the other parts read from the controls.
  void commit_controls();

  ui::AppContext& app_;
  WallData& wall_;
  ui::ValidatedFields* fields_ = nullptr;
  bool loading_ = false;

  QComboBox* Com_1_ = nullptr;
  QComboBox* Com_2_ = nullptr;
  QComboBox* Com_3_ = nullptr;
  QComboBox* Com_4_ = nullptr;
  QLabel* Label_N_ = nullptr;
  QLabel* Label_clay_n_ = nullptr;
  ui::SuggestionEdit* Wall_Height_ = nullptr;
  ui::SuggestionEdit* Wall_Thickness_ = nullptr;
  QComboBox* W_fc_ = nullptr;
  QComboBox* W_fy_ = nullptr;
  ui::SuggestionEdit* Wall_ren_ = nullptr;
  ui::SuggestionEdit* C_Height_ = nullptr;
  ui::SuggestionEdit* C_r_ = nullptr;
  ui::SuggestionEdit* C_c_ = nullptr;
  ui::SuggestionEdit* C_fai_ = nullptr;
  ui::SuggestionEdit* Wall_Wmax_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QComboBox* Clay_01_ = nullptr;
  QComboBox* list_top_ = nullptr;
  QLineEdit* Wall_clay_height_ = nullptr;
  QLineEdit* Wall_water_height_ = nullptr;
  QLineEdit* Wall_p_ = nullptr;
  QComboBox* List_clay_ = nullptr;
  QGroupBox* Frame5_ = nullptr;
  QComboBox* List_water_ = nullptr;
  QPushButton* Command1_ = nullptr;
};

}  // namespace kov::wall
