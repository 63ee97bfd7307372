// DesignerShell: what every designer window has in common, configured by a
// profile and a binding instead of being written again in each window.
//
// The shell owns
//   - the validated fields, built from the designer's rule table (plain rows
//     of the calculation library), with the hooks some windows need;
//   - the four command buttons "计算[&C]", "显示[&D]", "存盘[&S]" and
//     "返回[&R]", each guarded so that a refused text in the box that holds
//     the focus stops it;
//   - the result cycle (Display, Save, the Return and close-box questions)
//     and the result-file saver;
//   - the window's keys and closing: Enter presses only the command button
//     that has the focus (no button is the default, so Enter in a box only
//     checks it), Escape does not leave (the windows have no cancel button,
//     so a stray key cannot discard inputs), and every closing passes the
//     close-box question.
//
// Calculate sets the result state to 0, runs the designer's calculation,
// shows the outcome's messages in order and, when it calculated, keeps the
// report (and the result-file body, where the file words it differently)
// and sets the state to 1.  A message that is a validated box's own refusal,
// while that box holds a text its rule refuses, brings the focus back to
// the box after it is shown.  A refused calculation keeps the report of
// the last calculation for Display, with nothing to save.
//
// The result state, the report and the result file name live where the
// binding points: in the window (most designers) or in the values shared
// for the whole run (the slab designer's Cal_State and result file).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "design/box_rule.h"
#include "design/outcome.h"
#include "design/result_file_family.h"
#include "ui/display_form.h"
#include "ui/range_check.h"
#include "ui/result_cycle.h"
#include "ui/result_file_saver.h"

class QDialog;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;

namespace kov::ui {

class AppContext;
class ResultFileSaver;

struct DesignerProfile {
  QString object_name;                  // "beam_form"
  QString title;                        // the window caption
  ViewerPlacement viewer;               // how Display places the viewer
  std::optional<PromptText> display_needs_result;  // Display in state 0 asks this instead
  PromptText return_prompt;             // "返回[&R]" with an unsaved result
  PromptText close_prompt;              // the close box with an unsaved result
  design::ResultFileFamily file;        // the result file
  bool forget_file_on_leave = true;     // a new visit asks for a new file
  // A Yes to a leave question whose save did not complete asks the
  // close-box question (again) instead of keeping the window open at once.
  bool unsaved_yes_asks_again = false;
  // With unsaved_yes_asks_again: a Yes to the close-box question whose save
  // did not complete keeps the window open (the question is not repeated).
  bool close_yes_unsaved_stays = false;
  // File > 结束: a Yes whose save did not complete keeps the window open and
  // the program running (the question is not repeated).
  bool end_yes_unsaved_stays = false;
  // A refused calculation's report (a designer whose refusal lists its
  // data-check messages as the report, or none) replaces the last report,
  // so Display shows what the refusal said.  Otherwise the report of the
  // last calculation stays for Display.
  bool refusal_replaces_report = false;
};

// Where the window keeps its result values.
struct ResultBinding {
  std::int16_t* state = nullptr;    // 0 none, 1 calculated, 2 saved
  std::string* report = nullptr;    // the report of the last calculation
  std::string* file = nullptr;      // the result file (UTF-8 path), empty until the first save
  // The body a save appends, when the window keeps one apart from the
  // report (a result file worded unlike the Display text); nullptr: the
  // report is appended.
  std::string* file_report = nullptr;
};

// Result values a window keeps as its own.
struct OwnResults {
  std::int16_t state = 0;
  std::string report;
  std::string file;
  std::string file_report;
  ResultBinding binding() { return {&state, &report, &file, &file_report}; }
};

// Hooks of one validated box.
struct BoxHooks {
  std::function<void()> before_message;          // brings the box's page to the front
  std::function<void(CheckTrigger)> after_pass;  // updates a value computed from the box
  std::function<void(CheckTrigger)> after_refusal;  // remembers a refusal (after its message)
  std::function<bool()> leave_check_active;         // false: leaving the box checks nothing
};

// The window's validated-field rule for a row of a rule table.
RangeRule range_rule(const design::BoxRule& row);

class DesignerShell : public QObject {
  Q_OBJECT
 public:
  using Calculate = std::function<design::Outcome()>;

  DesignerShell(AppContext& app, QDialog& window, DesignerProfile profile, ResultBinding results,
                Calculate calculate);
  ~DesignerShell() override;

  // The window's tabbed-page control.  Once it is given, a box added
  // without a before_message hook brings its rule's page to the front
  // before its message, and a page switch by the user (a click on a page
  // tab, Ctrl+Tab, Ctrl+PgUp/PgDn) first checks the box that holds the
  // focus as being left: a refused text keeps its page in front.
  void set_pages(QTabWidget* pages);
  QTabWidget* pages() const { return pages_; }

  // Validated boxes.
  RangeCheck& add_box(QLineEdit* box, const design::BoxRule& row, BoxHooks hooks = {});
  ValidatedFields& fields() { return *fields_; }
  // Wraps a command of the window's own (a list handler's button, a menu
  // item) like the four buttons.
  std::function<void()> guard(std::function<void()> command);

  // The four command buttons (children of the window; the window lays them out).
  QPushButton* command_cal() const { return command_cal_; }
  QPushButton* display() const { return display_; }
  QPushButton* command_save() const { return command_save_; }
  QPushButton* command_return() const { return command_return_; }

  // Before a calculation, while the result state and report are still those
  // of the last one: false stops Calculate and keeps them (the foundation
  // windows' overlap check, answered "correct the data").
  std::function<bool()> before_calculation;
  // Before each message of an outcome (e.g. bring the page it speaks of to
  // the front).
  std::function<void(const design::Message&)> before_outcome_message;
  // After a calculation that calculated (e.g. a sketch drawn from the results).
  std::function<void(const design::Outcome&)> after_calculation;
  // The Save command (button or menu), before the save and only when the
  // result is not saved yet (e.g. an empty mark replaced).
  std::function<void()> before_save;
  // Whenever the window is left (every closing, and File > 结束 before the
  // program ends): values the window shares with other designers.
  std::function<void()> on_leave;
  // After Display has shown the report and the viewer has closed (e.g. the
  // window's diagrams shown next).
  std::function<void()> after_display;

  // A file written beside the result file at every save (the slab data file).
  void set_companion(CompanionFile companion);
  // The window's menu bar, made on first use; the window's layout places it.
  QMenuBar* menu_bar();
  // File > 结束: with an unsaved result asks the Return question; Yes saves
  // (a save that did not complete keeps the program running), No drops the
  // result; then the result file is forgotten and the program ends.
  void end_program();

  // The result values.
  std::int16_t state() const { return *results_.state; }
  const std::string& report() const { return *results_.report; }
  const std::string& file() const { return *results_.file; }
  // The text a save appends: the file body of the last calculation, or the
  // report where the binding keeps none.
  const std::string& file_report() const {
    return results_.file_report ? *results_.file_report : *results_.report;
  }
  const DesignerProfile& profile() const { return profile_; }

  // The commands, as the buttons run them.
  void calculate();
  void show_result();
  void save();
  // The save routine alone, as a leave question's Yes runs it: without the
  // Save command's before_save (a batch run saves each slab this way).
  void save_result();
  // Runs `saves` (calls of save_result()) as one batch whose result file
  // waits for the disk once, at the end (ResultFileSaver::save_batch).
  // False when that last flush failed: the user has been told, the file
  // name is forgotten and the result is no longer marked saved.
  bool save_batch(const std::function<void()>& saves);
  // "返回[&R]" (or a menu item with its own question, `prompt`): true when
  // the window has closed.
  bool leave(const PromptText* prompt = nullptr);
  // Every closing of the window passes here; true when the close goes ahead.
  bool confirm_close();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* make_button(const char* name, const char* text);
  void show_messages(const design::Outcome& outcome);
  void focus_refused_box(const design::Message& m);
  void focus_first_control();
  // True when the box holding the focus (if any) may be left for another page.
  bool focused_box_may_leave();

  AppContext& app_;
  // The window, and the same object as a plain QObject: the event filter
  // compares with the latter, because events still reach it while the
  // window is being destroyed, when it is no longer a QDialog.
  QDialog* window_;
  const QObject* window_object_;
  DesignerProfile profile_;
  ResultBinding results_;
  Calculate calculate_;
  ValidatedFields* fields_ = nullptr;
  QTabWidget* pages_ = nullptr;  // a child of the window, as the shell is
  // The page control and its tab bar as plain objects, for telling their
  // events apart (also while they are being destroyed).
  const QObject* pages_object_ = nullptr;
  const QObject* tab_bar_object_ = nullptr;
  std::unique_ptr<ResultFileSaver> saver_;
  std::unique_ptr<ResultCycle> cycle_;
  QPushButton* command_cal_ = nullptr;
  QPushButton* display_ = nullptr;
  QPushButton* command_save_ = nullptr;
  QPushButton* command_return_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  bool shown_ = false;
};

}  // namespace kov::ui
