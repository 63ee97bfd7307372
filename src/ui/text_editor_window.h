// The small text editor that File > Edit starts as a program of its own: it
// shows one text file, keeps its encoding (GBK or UTF-8) and its line ends
// when saving, and asks before unsaved changes are lost.
//
// A name that does not exist yet (in a folder that does) starts a new, empty
// GBK file with CR LF line ends; its first save creates it.  The program's
// designers append reports to the files it shows while it is open, so a
// save first looks whether the file changed on disk since it was read (or
// last written) and then asks whether to overwrite it, read it again, or
// not save.
//
// No byte of a file changes unless its text was changed: a file whose text
// would not be written back as the very same bytes (bytes that are not
// characters of the encoding, mixed line ends) opens read-only with a
// message, and the File menu reopens the file in the other encoding when the
// guess between GBK and UTF-8 was wrong.
#pragma once

#include <QMainWindow>
#include <QString>
#include <optional>
#include <string>

#include "platform/text_file_codec.h"

class QAction;
class QPlainTextEdit;

namespace kov::ui {

class PromptService;

class TextEditorWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit TextEditorWindow(PromptService& prompts, QWidget* parent = nullptr);

  // Reads the file; a name not on disk yet starts a new empty file.  A file
  // that cannot be read is reported and the window starts empty with that
  // name.
  bool open_file(const QString& path);
  // Writes the text back; a failure is reported with the file and the
  // reason (ui/write_failure_text.h; a file another write of the program
  // holds is named as such) and the text stays unsaved.
  bool save();
  // A file opened read-only for unreadable bytes is written only when the
  // user agrees to U+FFFD (in GBK "?") in their place.
  bool save_as();
  // Reads the file again in the given encoding; unsaved changes are lost
  // only when the user agrees.  False when nothing was read again.
  bool reopen_as(TextEncoding encoding);

  QPlainTextEdit* editor() const { return editor_; }
  QString path() const { return path_; }
  const DecodedText& format() const { return format_; }
  bool modified() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Writes the text to `path`.  `replacements_agreed`: the user agreed to
  // write U+FFFD for unreadable bytes, and is not asked again when they are
  // all that GBK cannot hold.
  bool write_to(const QString& path, bool replacements_agreed = false);
  // Shows the file's bytes (disk_bytes_) decoded in the given encoding, or
  // in the one they are detected to be; read-only (with a message) when the
  // text would not be written back as the same bytes.
  void show_text(std::optional<TextEncoding> encoding);
  // The editor's text with "\n" line ends, exactly as it stands (no-break
  // spaces and line separators kept).
  std::string current_text() const;
  void update_title();
  // True when the file on disk is no longer what was read or last written.
  bool changed_on_disk() const;

  // The file's bytes as last read or written; empty when it was not on disk.
  std::optional<std::string> disk_bytes_;

  PromptService& prompts_;
  QPlainTextEdit* editor_ = nullptr;
  QString path_;
  DecodedText format_;  // encoding and line ends of the file
  QAction* reopen_gbk_ = nullptr;
  QAction* reopen_utf8_ = nullptr;
};

}  // namespace kov::ui
