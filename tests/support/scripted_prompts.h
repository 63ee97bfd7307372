// A prompt service for tests: every prompt is recorded, and answered from a
// queue that the test fills beforehand.  A prompt with no queued answer fails
// the test (and is answered with Cancel), so no test ever blocks on a modal
// box.  Windows shown modal are shown without blocking; a queued window
// handler runs while the window is "open" (it may click, type or close it);
// without one the window is closed again at once.
#pragma once

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <variant>
#include <vector>

#include "ui/prompt_service.h"

namespace kov::test {

class ScriptedPrompts : public ui::PromptService {
 public:
  enum class Kind { Message, Input, File, Printer, Modal };

  struct Record {
    Kind kind;
    QString text;   // message or input prompt text; window object name for Modal
    QString title;  // box title; window title for Modal
    int style = 0;  // message style code
    ui::FileDialogRequest request;  // file dialogs
  };

  ScriptedPrompts() = default;
  ~ScriptedPrompts() override;

  // Queue answers, in the order the prompts will come.
  ScriptedPrompts& answer_message(ui::Answer answer);
  ScriptedPrompts& answer_input(const QString& text);
  // A file chosen in the next file dialog; filter_index 0 keeps the index the
  // dialog opened with.
  ScriptedPrompts& choose_file(const QString& path, int filter_index = 0);
  ScriptedPrompts& cancel_file();
  ScriptedPrompts& answer_printer_setup(bool ok);
  ScriptedPrompts& on_modal(std::function<void(QDialog&)> handler);

  ui::Answer message(const QString& text, int style, const QString& title) override;
  QString input(const QString& prompt, const QString& title, const QString& default_text) override;
  ui::FileDialogResult file_dialog(const ui::FileDialogRequest& request) override;
  bool printer_setup(QPrinter& printer) override;
  void show_modal(QDialog& window) override;

  const std::vector<Record>& records() const { return records_; }
  std::vector<Record> records_of(Kind kind) const;
  void clear_records() { records_.clear(); }
  // Answers still queued (a test that ends with some left fails).
  std::size_t pending() const { return queue_.size(); }

 private:
  struct FileAnswer {
    bool cancelled;
    QString path;
    int filter_index;
  };
  struct PrinterAnswer {
    bool ok;
  };
  using Modal = std::function<void(QDialog&)>;
  using Queued = std::variant<ui::Answer, QString, FileAnswer, PrinterAnswer, Modal>;

  template <typename T>
  bool take(T& out, const char* what, const QString& detail);

  std::deque<Queued> queue_;
  std::deque<Modal> modal_handlers_;
  std::vector<Record> records_;
};

}  // namespace kov::test
