// The small text editor that File > Edit starts as a program of its own: it
// shows one text file, keeps its encoding (GBK or UTF-8) and its line ends
// when saving, and asks before unsaved changes are lost.
#pragma once

#include <QMainWindow>
#include <QString>

#include "platform/text_file_codec.h"

class QAction;
class QPlainTextEdit;

namespace kov::ui {

class PromptService;

class TextEditorWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TextEditorWindow(PromptService& prompts, QWidget* parent = nullptr);

  // Reads the file; a file that cannot be read is reported and the window
  // starts empty with that name.
  bool open_file(const QString& path);
  // Writes the text back; a failure is reported and the text stays
  // unsaved.
  bool save();
  bool save_as();

  QPlainTextEdit* editor() const { return editor_; }
  QString path() const { return path_; }
  const DecodedText& format() const { return format_; }
  bool modified() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool write_to(const QString& path);
  void update_title();

  PromptService& prompts_;
  QPlainTextEdit* editor_ = nullptr;
  QString path_;
  DecodedText format_;  // encoding and line ends of the file
};

}  // namespace kov::ui
