/*
 * Records every prompt the program raises and answers it from one queue of answers of mixed kinds,
 * in the order the test queued them, while window handlers wait in a queue of their own that only
 * show_modal consumes. take accepts an answer only when the front of the queue is of the kind
 * being asked for, so an answer queued for a message box is never consumed by an input box. The
 * destructor fails the test when either queue still holds entries.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace kov::test {

ScriptedPrompts::~ScriptedPrompts() {
  // EXPECT failures raised here are reported against the test during which the object is
  // destroyed.
  EXPECT_TRUE(queue_.empty()) << queue_.size() << " scripted answer(s) were never asked for";
  EXPECT_TRUE(modal_handlers_.empty())
      << modal_handlers_.size() << " scripted window handler(s) were never used";
}

ScriptedPrompts& ScriptedPrompts::answer_message(ui::Answer answer) {
  queue_.emplace_back(answer);
  return *this;
}
ScriptedPrompts& ScriptedPrompts::answer_input(const QString& text) {
  queue_.emplace_back(text);
  return *this;
}
ScriptedPrompts& ScriptedPrompts::choose_file(const QString& path, int filter_index) {
  queue_.emplace_back(FileAnswer{false, path, filter_index});
  return *this;
}
ScriptedPrompts& ScriptedPrompts::cancel_file() {
  queue_.emplace_back(FileAnswer{true, QString(), 0});
  return *this;
}
ScriptedPrompts& ScriptedPrompts::answer_printer_setup(bool ok) {
  queue_.emplace_back(PrinterAnswer{ok});
  return *this;
}
ScriptedPrompts& ScriptedPrompts::on_modal(std::function<void(QDialog&)> handler) {
  modal_handlers_.push_back(std::move(handler));
  return *this;
}

template <typename T>
bool ScriptedPrompts::take(T& out, const char* what, const QString& detail) {
  // A mismatch leaves the front answer in place, so the wrong-kind answer stays queued and the
  // destructor reports it as never asked for.
  if (queue_.empty() || !std::holds_alternative<T>(queue_.front())) {
    ADD_FAILURE() << "unexpected " << what << ": " << detail.toStdString();
    return false;
  }
  out = std::get<T>(queue_.front());
  queue_.pop_front();
  return true;
}

ui::Answer ScriptedPrompts::message(const QString& text, int style, const QString& title) {
  // The record is made before answering, so prompts that found no answer are recorded too.
  records_.push_back({Kind::Message, text, title, style, {}});
  ui::Answer answer = ui::Answer::Cancel;
  if (!take(answer, "message box", title + QStringLiteral(": ") + text)) return ui::Answer::Cancel;
  return answer;
}

QString ScriptedPrompts::input(const QString& prompt, const QString& title, const QString&) {
  records_.push_back({Kind::Input, prompt, title, 0, {}});
  QString answer;
  if (!take(answer, "input box", title + QStringLiteral(": ") + prompt)) return QString();
  return answer;
}

ui::FileDialogResult ScriptedPrompts::file_dialog(const ui::FileDialogRequest& request) {
  records_.push_back({Kind::File, QString(), request.title, request.flags, request});
  FileAnswer answer{true, QString(), 0};
  ui::FileDialogResult result;
  // When take fails or the queued answer is a cancel, the result goes back as default-constructed.
  if (!take(answer, "file dialog", request.title) || answer.cancelled) return result;
  result.cancelled = false;
  result.file_name = answer.path;
  // An index of 0 or less keeps the dialog's own: choose_file(path) answering a request opened
  // with filter 2 returns 2.
  result.filter_index = answer.filter_index > 0 ? answer.filter_index : request.filter_index;
  return result;
}

bool ScriptedPrompts::printer_setup(QPrinter&) {
  records_.push_back({Kind::Printer, QString(), QString(), 0, {}});
  PrinterAnswer answer{false};
  if (!take(answer, "printer set-up", QString())) return false;
  return answer.ok;
}

void ScriptedPrompts::show_modal(QDialog& window) {
  records_.push_back({Kind::Modal, window.objectName(), window.windowTitle(), 0, {}});
  // show rather than exec, so nothing waits for the window to close.
  window.show();
  if (!modal_handlers_.empty()) {
    // The handler is taken off the queue before it runs, so a handler that opens another modal
    // window hands that window the next handler.
    Modal handler = std::move(modal_handlers_.front());
    modal_handlers_.pop_front();
    handler(window);
  }
  // A window the handler left open, or that had no handler, is closed here before returning.
  if (window.isVisible()) window.hide();
}

std::vector<ScriptedPrompts::Record> ScriptedPrompts::records_of(Kind kind) const {
  std::vector<Record> out;
  for (const auto& r : records_) {
    if (r.kind == kind) out.push_back(r);
  }
  return out;
}

}  // namespace kov::test
