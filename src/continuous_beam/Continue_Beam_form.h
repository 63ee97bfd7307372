// Continue_Beam_form: the continuous-beam designer window "连续梁设计".
//
// A black drawing canvas with a 1500-twip menu panel on its right edge: the
// main menu (cmd1, with the toolbar of support, hinge and redistribution
// images), the load menu (cmd2) and the graphics menu (cmd4), exactly one
// showing.  The menus, the toolbar and the keys arm mouse operations that
// BeamEditor (beam_mouse_modes.h) carries out on the model; the view steps
// are beam_view_steps.h; the sheet is drawn by Draw_Figle / draw_all into
// the canvas's picture, which mouse moves do not repaint.
//
// The menu bar: File (文件编辑, the data file, the result file, 退出) and
// 帮助.  Leaving with modified data asks "是否保存结构数据？"; a Yes whose
// save was cancelled or failed keeps the window open.  The result-file item
// is enabled only while the results belong to the model.
#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "continuous_beam/beam_mouse_modes.h"
#include "continuous_beam/beam_results.h"
#include "continuous_beam/beam_sheet_labels.h"
#include "continuous_beam/beam_view_fit.h"
#include "continuous_beam/continuous_beam_model.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

namespace kov::ui {
class AppContext;
class DrawingCanvas;
}  // namespace kov::ui

namespace kov::continuous_beam {

class BeamPrintOwner;
class Beam_BH;
class Beam_Lxy;
class Font_HW;
class Global_Beam_information_form;
class Load_form;

class Continue_Beam_form : public QDialog, private BeamEditorHost {
  // No Q_OBJECT: the window has no signals or slots of its own.
 public:
  explicit Continue_Beam_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~Continue_Beam_form() override;

  // Handlers.
  void Form_Load();
  void Label1_Click(int index);  // main menu
  void Label2_Click(int index);  // load menu
  void Label4_Click(int index);  // graphics menu
  void Label_MouseMove(int panel, int index);
  void Img_Jiont_Click(int index);  // 1..5
  void Image1_Click();
  void Img_TF_Click();
  // Key codes of the original toolkit (27 Esc, 115 F4 ...), shift bits
  // 1 Shift, 2 Ctrl, 4 Alt.
  void Form_KeyDown(int key_code, int shift);
  void Form_Resize();
  void mnu_File_Edit_Click();
  // Writes the data file; true when it was written.
  bool mnu_save_shuju_Click();
  void mnu_open_shuju_Click();
  void mnu_save_result_Click();
  void mnu_exit_Click();
  void mnu_help_Click();
  // The leave sequence (结束, 退出); true when the window closed.
  bool leave();

  // Fit and redraw; redraw in the current scale.
  void draw_all();
  void Draw_Figle() override;

  // State.
  ContinuousBeamModel& model() { return model_; }
  BeamResults& results() { return *results_; }
  const SheetLabelCache& sheet_labels() const { return sheet_labels_; }
  BeamEditor& editor() { return editor_; }
  // The window's drawing scale (whole drawing area, menu strip included).
  const WorldScale& scale() const { return scale_; }
  float area_width_twips() const override;
  float area_height_twips() const override;
  // The drawing point of a canvas pixel.
  QPointF to_drawing(QPointF px) const;
  QPointF to_pixel(float x, float y) const;

  // Controls.
  ui::DrawingCanvas* canvas() const { return canvas_; }
  QWidget* panel(int k) const { return panels_[static_cast<std::size_t>(k)]; }  // 0 cmd1, 1 cmd2, 2 cmd4
  QLabel* item(int panel, int index) const;
  QLabel* Img_Jiont(int index) const { return Img_Jiont_[static_cast<std::size_t>(index - 1)]; }
  QLabel* Image1() const { return Image1_; }
  QLabel* Img_TF() const { return Img_TF_; }
  QMenu* mnu_file() const { return mnu_file_; }
  QAction* mnu_File_Edit() const { return mnu_File_Edit_; }
  QAction* mnu_save_shuju() const { return mnu_save_shuju_; }
  QAction* mnu_save_result() const { return mnu_save_result_; }
  QAction* mnu_open_shuju() const { return mnu_open_shuju_; }
  QAction* mnu_exit() const { return mnu_exit_; }
  QAction* mnu_help() const { return mnu_help_; }
  // The print owner "Beam" while the window is open, else nullptr.
  BeamPrintOwner* print_owner() const { return print_owner_.get(); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // BeamEditorHost.
  void message(const design::Message& m) override;
  bool span_load_list(int span) override;
  void print_dialog_for_window() override;
  void band(const RubberBand& b) override;
  void cursor(EditorCursor c) override;
  void disable_result_item() override;
  void set_scale(const WorldScale& s) override;

  void build();
  void build_panel(int k);
  void build_toolbar(QWidget* cmd1);
  void show_panel(int k);
  void menu_reset();
  void zoom_in();
  void zoom_out(float limit);
  void text_size_step(bool fit_after);
  void stretch_prompt();
  void support_width_prompt();
  void calculate();
  void show_results();
  void print_hand_off();
  void open_palette();
  // Asks "是否保存结构数据？" when the data are modified; true when the
  // window may close.
  bool may_leave();
  void unload_dialogs();
  void update_caption();

  ui::AppContext& app_;
  ContinuousBeamModel model_;
  std::unique_ptr<BeamResults> results_;
  // The sheet's labels from the last redraw, drawn again while what they
  // show is unchanged.
  SheetLabelCache sheet_labels_;
  BeamEditor editor_;
  WorldScale scale_{0, 0, 1, -1};
  bool has_scale_ = false;
  bool leaving_ = false;

  std::unique_ptr<Global_Beam_information_form> global_form_;
  std::unique_ptr<Beam_BH> beam_bh_;
  std::unique_ptr<Beam_Lxy> beam_lxy_;
  std::unique_ptr<Font_HW> font_hw_;
  std::unique_ptr<Load_form> load_form_;
  std::unique_ptr<BeamPrintOwner> print_owner_;

  QMenuBar* menu_bar_ = nullptr;
  QMenu* mnu_file_ = nullptr;
  QAction* mnu_File_Edit_ = nullptr;
  QAction* mnu_save_shuju_ = nullptr;
  QAction* mnu_save_result_ = nullptr;
  QAction* mnu_open_shuju_ = nullptr;
  QAction* mnu_exit_ = nullptr;
  QAction* mnu_help_ = nullptr;
  ui::DrawingCanvas* canvas_ = nullptr;
  std::array<QWidget*, 3> panels_{};
  // Items by panel and control-array index.
  std::array<std::vector<QLabel*>, 3> items_;
  std::array<QLabel*, 5> Img_Jiont_{};
  QLabel* Image1_ = nullptr;
  QLabel* Img_TF_ = nullptr;
};

}  // namespace kov::continuous_beam
