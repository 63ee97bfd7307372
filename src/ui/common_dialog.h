// CommonDialog1: the one file and printer dialog of the program.  It is one
// object for the whole run, so every setting a use gives it (filter list,
// filter index, file name, title, flags) stays for the next use that does
// not set it again; the file name the user last chose is offered next time.
//
// Every Show... call returns an explicit result: a cancel is never mistaken
// for a confirmed (and stale) file name, whatever an earlier caller asked.
#pragma once

#include <QString>

#include "ui/prompt_service.h"

class QPrinter;

namespace kov::ui {

class CommonDialog {
 public:
  explicit CommonDialog(PromptService& prompts) : prompts_(prompts) {}

  // Flag bits of the file dialogs.
  static constexpr int OverwritePrompt = 2;
  static constexpr int PathMustExist = 2048;
  static constexpr int FileMustExist = 4096;
  static constexpr int PrintSetup = 64;

  QString Filter;       // "desc|pattern|desc|pattern|..."
  int FilterIndex = 0;  // counted from 1; 0 until a use sets it
  QString FileName;     // in: offered name; out: full path of the choice
  QString DialogTitle;
  int Flags = 0;

  FileDialogResult ShowOpen();
  FileDialogResult ShowSave();
  // Printer set-up; false when cancelled.
  bool ShowPrinter(QPrinter& printer);

 private:
  FileDialogResult show(FileDialogKind kind);
  PromptService& prompts_;
};

}  // namespace kov::ui
