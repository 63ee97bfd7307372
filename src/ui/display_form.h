// display_form: the shared result viewer.  One modal window with one large
// read-only text box; designers put their report into it, help menus their
// fixed texts, and its menu prints the text.
//
// Geometry is set in twips.  A size that a caller does not set stays as it
// was while the viewer stays loaded: the designed size just after loading,
// otherwise the size the previous caller gave.
#pragma once

#include <QDialog>
#include <optional>

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QWidget;

namespace kov::ui {

class AppContext;

class display_form : public QDialog {
  Q_OBJECT
 public:
  // Designed geometry, in twips.
  static constexpr int kDesignedWidth = 7035;
  static constexpr int kDesignedHeight = 4545;
  static constexpr int kDesignedTextWidth = 7000;
  static constexpr int kDesignedTextHeight = 4300;

  explicit display_form(AppContext& app);

  void set_left(int twips);
  void set_top(int twips);
  void set_width(int twips);
  void set_height(int twips);
  void set_text_width(int twips);
  void set_text_height(int twips);
  void set_text(const QString& text);

  int left_twips() const { return left_; }
  int top_twips() const { return top_; }
  int width_twips() const { return width_; }
  int height_twips() const { return height_; }
  int text_width_twips() const { return text_width_; }
  int text_height_twips() const { return text_height_; }
  QString text() const;

  QPlainTextEdit* display_result() const { return display_result_; }
  QAction* mnu_print() const { return mnu_print_; }
  QAction* mnu_exit() const { return mnu_exit_; }

  // "打印[&P]": printer set-up, then the text on portrait pages in blue
  // 14-point 宋体.  With no printer installed the text goes into a PDF file
  // that the user names (ui/pdf_print_file.h) instead.
  void mnu_print_Click();
  // "退出[&X]": hides the viewer; it stays loaded with its text.
  void mnu_exit_Click();

  // True once the user closed the viewer by its close box: it is then
  // unloaded.
  bool closed_by_close_box() const { return closed_by_close_box_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void apply_geometry();

  AppContext& app_;
  QMenuBar* menu_bar_ = nullptr;
  QMenu* mnu_option_ = nullptr;
  QAction* mnu_print_ = nullptr;
  QAction* mnu_exit_ = nullptr;
  QWidget* client_ = nullptr;
  QPlainTextEdit* display_result_ = nullptr;
  QString text_;  // the text as the caller gave it, line ends included
  int left_ = 0, top_ = 0;
  int width_ = kDesignedWidth, height_ = kDesignedHeight;
  int text_width_ = kDesignedTextWidth, text_height_ = kDesignedTextHeight;
  bool closed_by_close_box_ = false;
};

// How a caller places the viewer (twips); an empty optional leaves the value
// as the viewer holds it.  Every caller states the values it sets: there are
// no defaults of one designer here.
struct ViewerPlacement {
  QString caption;
  std::optional<int> left;
  std::optional<int> top;
  std::optional<int> width;
  std::optional<int> height;
  std::optional<int> text_width;
  std::optional<int> text_height;
};

// The placement most designers give their report: left 0, top 1500, width
// 8000, text box 7900 wide, heights as the viewer holds them.
ViewerPlacement report_viewer_placement(const QString& caption);

// Owns the viewer: loads it on first use, unloads it on request or after the
// user closed it by its close box.
class ViewerHost {
 public:
  explicit ViewerHost(AppContext& app);
  ~ViewerHost();

  bool loaded() const { return form_ != nullptr; }
  display_form& form();  // loads the viewer if needed
  void unload();

  // Places the viewer, puts the text in and shows it modal.
  void show(const ViewerPlacement& placement, const QString& text);

 private:
  AppContext& app_;
  display_form* form_ = nullptr;
};

}  // namespace kov::ui
