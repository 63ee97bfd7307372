#include "ui/result_cycle.h"

#include "ui/app_context.h"
#include "ui/prompt_service.h"

namespace kov::ui {

ResultCycle::ResultCycle(AppContext& app, ResultCycleSettings settings, std::int16_t& state,
                         std::function<QString()> report_text,
                         std::function<void()> save_routine, std::function<void()> on_left)
    : app_(app),
      settings_(std::move(settings)),
      state_(state),
      report_text_(std::move(report_text)),
      save_routine_(std::move(save_routine)),
      on_left_(std::move(on_left)) {}

bool ResultCycle::Show_Result() {
  if (settings_.display_needs_result && state_ == 0) {
    app_.prompts().message(settings_.display_needs_result->text, msg::OkOnly,
                           settings_.display_needs_result->title);
    return false;
  }
  app_.viewer().show(settings_.viewer, report_text_());
  return true;
}

void ResultCycle::save_clicked() {
  if (state_ == 2) return;
  save_routine_();
}

bool ResultCycle::ask_to_leave(const PromptText& prompt, bool unsaved_yes_stays) {
  const PromptText* question = &prompt;
  // Each round waits for the user's answer: the user ends it by saving,
  // dropping the results (No) or staying (Cancel).
  for (;;) {
    const Answer answer =
        app_.prompts().message(question->text, msg::Question + msg::YesNoCancel, question->title);
    switch (answer) {
      case Answer::Yes:
        save_routine_();
        if (state_ == 2) return true;
        // A save that did not complete keeps the window open with its
        // results, or asks the close-box question.
        if (unsaved_yes_stays || !settings_.unsaved_yes_asks_again) return false;
        if (question == &settings_.close_prompt && settings_.close_yes_unsaved_stays) return false;
        question = &settings_.close_prompt;
        break;
      case Answer::No:
        state_ = 0;
        return true;
      default:
        return false;
    }
  }
}

bool ResultCycle::confirm_return() { return confirm_return(settings_.return_prompt); }

bool ResultCycle::confirm_return(const PromptText& prompt) {
  if (state_ == 1 && !ask_to_leave(prompt)) return false;
  // The question has been answered: the closing that follows asks nothing more.
  leaving_confirmed_ = true;
  return true;
}

bool ResultCycle::confirm_end() {
  if (state_ == 1 && !ask_to_leave(settings_.return_prompt, true)) return false;
  leaving_confirmed_ = true;
  return true;
}

bool ResultCycle::confirm_close() {
  const bool already_confirmed = leaving_confirmed_;
  leaving_confirmed_ = false;
  if (!already_confirmed && state_ == 1 && !ask_to_leave(settings_.close_prompt)) return false;
  closing_steps();
  return true;
}

void ResultCycle::closing_steps() {
  app_.viewer().unload();
  state_ = 0;
  if (on_left_) on_left_();
}

}  // namespace kov::ui
