// Everything a window of the program reaches outside itself: the prompt
// service, the shared file dialog CommonDialog1, the printer, the result
// viewer, the process launcher and the values shared for the whole run.
// The main window owns one; every designer window receives it.
#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "design/shared_values.h"
#include "ui/common_dialog.h"
#include "ui/display_form.h"
#include "ui/print_owners.h"

namespace kov::ui {

class PromptService;
class PrinterAccess;
class ProcessLauncher;

class AppContext {
 public:
  AppContext(PromptService& prompts, PrinterAccess& printers, ProcessLauncher& launcher);
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  PromptService& prompts() { return prompts_; }
  CommonDialog& CommonDialog1() { return dialog_; }
  PrinterAccess& printers() { return printers_; }
  ProcessLauncher& launcher() { return launcher_; }
  ViewerHost& viewer() { return viewer_; }
  SharedValues& shared() { return shared_; }
  // The drawing windows that can print, by their Print_Owner name.
  ui::PrintOwners& print_owners() { return print_owners_; }

  // Today's date, for the result-file headers (the system date unless a
  // test sets another source).
  QDate today() const { return today_(); }
  void set_today(std::function<QDate()> today) { today_ = std::move(today); }

  // Ends the whole program at once: every window closes without its close
  // question (File > 结束 of a designer).  A test sets its own.
  void end_program() { end_program_(); }
  void set_end_program(std::function<void()> end) { end_program_ = std::move(end); }

  // The text editor that File > Edit starts.
  QString editor_program() const { return editor_program_; }
  void set_editor_program(const QString& program) { editor_program_ = program; }

 private:
  PromptService& prompts_;
  PrinterAccess& printers_;
  ProcessLauncher& launcher_;
  CommonDialog dialog_;
  ViewerHost viewer_;
  SharedValues shared_;
  ui::PrintOwners print_owners_;
  QString editor_program_;
  std::function<QDate()> today_ = [] { return QDate::currentDate(); };
  std::function<void()> end_program_;
};

}  // namespace kov::ui
