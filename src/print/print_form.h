// print_form: the graphics print dialog "图形打印".  A drawing window (the
// owner) fills the print hand-off and shows the dialog through a
// PrintDialogHost.  The user sees the printer and its printable paper, turns
// the paper, sets the offsets of the drawing's origin on the paper, chooses
// the whole view or a picked window and an automatic or typed ratio of paper
// millimetres to drawing units, previews the page and prints it.
//
// The dialog never draws the diagrams itself: for the print it sets the
// printer's coordinate system so that one paper millimetre is Print_Scale
// drawing units, lets the owner draw, masks with white everything more than
// 2 mm outside the print window and ends the document.
//
// With no printer installed the dialog prints into a PDF file, asked for at
// the print; the printer set-up offers the same choice.
//
// Geometry is designed in twips: the dialog measures 8500 x 6800.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QPrinter;

namespace kov::ui {
class AppContext;
class PrintOwner;
}

namespace kov::print {

// Print_Pic: the image of the paper that the previews draw into.  It keeps
// what is drawn into it until it is cleared.
class PrintPicture : public QWidget {
  Q_OBJECT
 public:
  explicit PrintPicture(QWidget* parent);
  // The image, sized to the widget (cleared to white when the size changes).
  QImage& image();
  void clear();
  std::function<void()> on_click;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QImage image_;
};

class print_form : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kDesignedWidth = 8500;
  static constexpr int kDesignedHeight = 6800;

  // Creating the dialog loads it (Form_Load).
  explicit print_form(ui::AppContext& app, QWidget* parent = nullptr);
  ~print_form() override;

  // Handlers.
  void Form_Load();
  void Command1_Click();  // "打 印[&P]"
  void Command2_Click();  // "取 消[&C]"
  void Command3_Click();  // "预览"
  void Command4_Click();  // "点选打印范围[&W]"
  void Command5_Click();  // "结束预览[&E]"
  void Option1_Click();   // "打印当前视图"
  void Option2_Click();   // "窗选局部打印"
  void Option5_Click();   // "自动调整"
  void Option6_Click();   // "人工调整 "
  void Print_name_Click();
  void Rotate_0_Click();
  void Rotate_90_Click();

  // Writes Print_Scale from the settings and, for the automatic ratio, the
  // ratio boxes.  Keeps the previous scale when the settings give none.
  void Get_Print_Scale();

  // Closed by Print or Cancel: the host unloads it.
  bool unloaded() const { return unloaded_; }
  // Hidden for a window pick: the host keeps it with its settings.
  bool hidden_for_pick() const { return hidden_for_pick_; }
  bool previewing() const;

  // Controls.
  QLabel* Print_name() const { return Print_name_; }
  QLineEdit* Text1() const { return Text1_; }
  QLineEdit* Text2() const { return Text2_; }
  QLineEdit* Text3() const { return Text3_; }
  QLineEdit* Text4() const { return Text4_; }
  QLineEdit* Text5() const { return Text5_; }
  QLineEdit* Text6() const { return Text6_; }
  QRadioButton* Option1() const { return Option1_; }
  QRadioButton* Option2() const { return Option2_; }
  QRadioButton* Option3() const { return Option3_; }
  QRadioButton* Option4() const { return Option4_; }
  QRadioButton* Option5() const { return Option5_; }
  QRadioButton* Option6() const { return Option6_; }
  QRadioButton* Rotate_0() const { return Rotate_0_; }
  QRadioButton* Rotate_90() const { return Rotate_90_; }
  QPushButton* Command1() const { return Command1_; }
  QPushButton* Command2() const { return Command2_; }
  QPushButton* Command3() const { return Command3_; }
  QPushButton* Command4() const { return Command4_; }
  QPushButton* Command5() const { return Command5_; }
  QWidget* Picture1() const { return Picture1_; }
  QWidget* Picture2() const { return Picture2_; }
  PrintPicture* Print_Pic() const { return Print_Pic_; }
  QLabel* Label8() const { return Label8_; }
  QLabel* Label9() const { return Label9_; }
  QLabel* Label10() const { return Label10_; }

  // Texts of the dialog.
  static QString title();  // "图形打印"

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void build_preview_panel();
  void set_normal_size();
  void read_paper(bool swap);
  void margin_rule();
  void select_rotation_of_printer();
  void unload();
  // The checks of the four validated boxes.
  bool box_passes(QLineEdit* box, bool on_enter, QString* message) const;
  bool check_on_enter(QLineEdit* box);
  void check_on_leave(QLineEdit* box, Qt::FocusReason reason);
  // Checks again, before Preview and Print, the boxes the dialog will use.
  bool settings_pass();
  void show_box_message(const QString& text);
  enum class PrintOutcome { Printed, Failed, FileNotWritten };
  PrintOutcome print_page();
  void preview_outline();
  void preview_detail(ui::PrintOwner* owner);
  ui::PrintOwner* owner() const;

  ui::AppContext& app_;
  int Printer_Count_ = 0;
  bool unloaded_ = false;
  bool hidden_for_pick_ = false;
  bool in_check_ = false;
  bool drop_next_press_ = false;

  QGroupBox* Frame1_ = nullptr;
  QLabel* Print_name_ = nullptr;
  QLineEdit* Text1_ = nullptr;
  QLineEdit* Text2_ = nullptr;
  QLineEdit* Text3_ = nullptr;
  QLineEdit* Text4_ = nullptr;
  QLineEdit* Text5_ = nullptr;
  QLineEdit* Text6_ = nullptr;
  QRadioButton* Option1_ = nullptr;
  QRadioButton* Option2_ = nullptr;
  QRadioButton* Option3_ = nullptr;
  QRadioButton* Option4_ = nullptr;
  QRadioButton* Option5_ = nullptr;
  QRadioButton* Option6_ = nullptr;
  QRadioButton* Rotate_0_ = nullptr;
  QRadioButton* Rotate_90_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
  QPushButton* Command5_ = nullptr;
  QWidget* Picture1_ = nullptr;
  QWidget* Picture2_ = nullptr;
  PrintPicture* Print_Pic_ = nullptr;
  QLabel* Label8_ = nullptr;
  QLabel* Label9_ = nullptr;
  QLabel* Label10_ = nullptr;
};

// Opens the graphics print dialog for a drawing owner and keeps it, with all
// its settings, while it is hidden for a window pick.  An owner window (the
// continuous-beam editor, say) registers itself while it is open,
//   ui::PrintOwnerRegistration registration{app.print_owners(), kOwnerBeam, *this};
// and its print command runs
//   hand_off_whole_view(app.shared().print, kOwnerBeam, view);
//   app.shared().Mouse_Mode = "Print";
//   host.show();  // returns on Print, Cancel or a window pick
//   app.shared().Mouse_Step = 1;
// At the second corner of a picked window (while Mouse_Mode is "Print"):
//   set_print_window(app.shared().print, picked_print_window(x1, y1, x2, y2));
//   host.Get_Print_Scale();
//   host.show();
class PrintDialogHost {
 public:
  explicit PrintDialogHost(ui::AppContext& app);
  ~PrintDialogHost();
  PrintDialogHost(const PrintDialogHost&) = delete;
  PrintDialogHost& operator=(const PrintDialogHost&) = delete;

  // Shows the dialog modal, loading it first unless it is hidden for a
  // window pick; returns when it closed (Print, Cancel) or hid itself.
  void show();
  // The print scale routine of the dialog, when it is loaded.
  void Get_Print_Scale();
  // The dialog while it is loaded (hidden for a pick), else nullptr.
  print_form* form() const { return form_.get(); }

 private:
  ui::AppContext& app_;
  std::unique_ptr<print_form> form_;
};

}  // namespace kov::print
