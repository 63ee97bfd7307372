// Load_form ("选择荷载", the load palette) and Edit_Load_form (the span load
// list, "查询第 i 梁恒载" ...): one window over the load editor, in one of
// two modes.
//
// The palette is kept by the editor and hidden between openings: its list,
// selection, code and boxes stay.  OK hands the boxes' load over in the
// model's Cur_Load (and keeps it in the list), a double-click hands a line's
// load over, give-up disarms the mouse mode.
//
// The span load list is made anew for each opening (edit_span_loads): it
// lists the loads of one span in the family that Mouse_Mode names, and
// Return writes the list back to the span; give-up leaves the span alone.
//
// Both refuse their close box; help shows the load rules in the viewer.
#pragma once

#include <QDialog>
#include <array>

#include "continuous_beam/continuous_beam_model.h"
#include "continuous_beam/load_editor.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QAction;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kov::ui {
class AppContext;
class SketchBox;
class ValidatedFields;
}  // namespace kov::ui

namespace kov::continuous_beam {

class Load_form : public QDialog {
  Q_OBJECT
 public:
  Load_form(ui::AppContext& app, ContinuousBeamModel& model, LoadEditorKind kind, QWidget* parent = nullptr);

  // The palette: shows it modal as it was last left.
  void open_palette();

  // The span load list of span `span` in the family of the current
  // Mouse_Mode: made, shown modal, and gone when it returns.  True when it
  // was left by Return (the span's loads were written back).
  static bool edit_span_loads(ui::AppContext& app, ContinuousBeamModel& model, int span,
                              QWidget* parent = nullptr);

  const LoadEditor& editor() const { return editor_; }

  // Controls, for tests.
  QLineEdit* box(LoadBox b) const { return boxes_[static_cast<std::size_t>(b)]; }
  QLabel* box_label(LoadBox b) const { return labels_[static_cast<std::size_t>(b)]; }
  QListWidget* List_Load() const { return List_Load_; }
  QLineEdit* Text1() const { return Text1_; }
  QScrollBar* VScroll1() const { return VScroll1_; }
  QLabel* Lab_Ind() const { return Lab_Ind_; }
  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* Option2() const { return Option2_; }
  QPushButton* Cmd_Add() const { return Cmd_Add_; }
  QPushButton* Cmd_Change() const { return Cmd_Change_; }
  QPushButton* Cmd_Cancel() const { return Cmd_Cancel_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }
  QAction* mnu_help() const { return mnu_help_; }
  // Whether the span list ended by Return (the span was written back).
  bool returned() const { return returned_; }

  void Cmd_Add_Click();
  void Cmd_Change_Click();
  void Cmd_Cancel_Click();
  void Command1_Click();
  void Command2_Click();
  void List_Load_DblClick(int row);
  void mnu_help_Click();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void build();
  void add_validation();
  void refresh();
  void show_refusal(const LoadEditor::Refusal& r);
  void message(const std::string& text);

  ui::AppContext& app_;
  ContinuousBeamModel& model_;
  LoadEditor editor_;
  ui::ValidatedFields* fields_ = nullptr;
  bool syncing_ = false;
  bool returned_ = false;
  int span_ = 0;

  QMenuBar* menu_bar_ = nullptr;
  QAction* mnu_help_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QListWidget* List_Load_ = nullptr;
  ui::SketchBox* pic_load_ = nullptr;
  QScrollBar* VScroll1_ = nullptr;
  QLabel* Lab_Ind_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  std::array<QLineEdit*, 4> boxes_{};
  std::array<QLabel*, 4> labels_{};
  QPushButton* Cmd_Add_ = nullptr;
  QPushButton* Cmd_Change_ = nullptr;
  QPushButton* Cmd_Cancel_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
};

}  // namespace kov::continuous_beam
