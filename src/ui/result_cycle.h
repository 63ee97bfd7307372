// The result cycle of a designer window: Display, Save, and the question
// asked when the user leaves with a calculated but unsaved result.
//
// Result state: 0 no results, 1 calculated but not saved, 2 saved.  The state
// lives where the designer keeps it (in the window, or in the shared
// Cal_State); the cycle works on a reference to it.
//
// Leaving: "返回[&R]" asks the Return question when the state is 1, the
// close box (and every other closing) asks the close-box question.  Yes saves
// first; a save that did not complete (the Save As dialog was cancelled)
// keeps the window open with its inputs and results, or, where the designer
// says so, asks the close-box question (again) until the result is saved,
// dropped or kept by Cancel.  No drops the results.  Cancel stays.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "ui/display_form.h"

namespace kov::ui {

class AppContext;

struct PromptText {
  QString text;
  QString title;
};

struct ResultCycleSettings {
  ViewerPlacement viewer;
  // When set, Display with state 0 shows this message (no icon, OK) instead
  // of the viewer.
  std::optional<PromptText> display_needs_result;
  PromptText return_prompt;
  PromptText close_prompt;
  // A Yes whose save did not complete asks the close-box question instead
  // of keeping the window open at once.
  bool unsaved_yes_asks_again = false;
  // With unsaved_yes_asks_again: a Yes to the close-box question whose save
  // did not complete keeps the window open instead of asking again.
  bool close_yes_unsaved_stays = false;
};

class ResultCycle {
 public:
  ResultCycle(AppContext& app, ResultCycleSettings settings, std::int16_t& state,
              std::function<QString()> report_text, std::function<void()> save_routine,
              std::function<void()> on_left);

  std::int16_t state() const { return state_; }

  // "显示[&D]": true when the viewer was shown.
  bool Show_Result();
  // "存盘[&S]": nothing in state 2, the save routine otherwise.
  void save_clicked();
  // "返回[&R]": true when the window is to be closed now.
  bool confirm_return();
  // The same with the window's own question (a menu item worded or titled
  // unlike the button).
  bool confirm_return(const PromptText& prompt);
  // File > 结束 with the Return question, where a Yes whose save did not
  // complete keeps the window open (the question is not repeated).
  bool confirm_end();
  // Every closing of the window: true when the close goes ahead.  The
  // closing steps (viewer unloaded, result file of the visit forgotten,
  // state 0) run before it returns true.
  bool confirm_close();

 private:
  // Asks `prompt` for state 1; true when the window may close.
  bool ask_to_leave(const PromptText& prompt, bool unsaved_yes_stays = false);
  void closing_steps();

  AppContext& app_;
  ResultCycleSettings settings_;
  std::int16_t& state_;
  std::function<QString()> report_text_;
  std::function<void()> save_routine_;
  std::function<void()> on_left_;
  bool leaving_confirmed_ = false;
};

}  // namespace kov::ui
