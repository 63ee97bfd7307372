// The one service through which every window asks the user something:
// message boxes, one-line input boxes, the Open / Save As / printer set-up
// dialogs, and showing a window modal.  The program uses QtPromptService;
// tests use a scripted service that answers from a queue and never blocks.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace kov::ui {

// Message box style codes: buttons + icon, added together (16 + 0 is an error
// box with OK; 32 + 3 a question with Yes, No and Cancel).
namespace msg {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
}  // namespace msg

// The program's own title, carried by the message boxes that have no title
// of their own.
inline constexpr const char* kProgramTitle = "KOV";

// The button the user pressed; Escape on a box with Cancel gives Cancel, on a
// box without it the box's only or default button.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

enum class FileDialogKind { Open, SaveAs };

struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  QString title;
  QString filter;        // "desc|pattern|desc|pattern|..."
  int filter_index = 1;  // counted from 1
  QString file_name;     // offered in the name box
  int flags = 0;         // 2 confirm overwrite, 2048 path must exist, 4096 file must exist
};

struct FileDialogResult {
  bool cancelled = true;
  QString file_name;     // full path of the chosen file
  int filter_index = 1;  // the filter chosen when the dialog closed
};

class PromptService {
 public:
  virtual ~PromptService() = default;

  virtual Answer message(const QString& text, int style, const QString& title) = 0;
  // One-line input box; Cancel gives an empty text.
  virtual QString input(const QString& prompt, const QString& title,
                        const QString& default_text = QString()) = 0;
  virtual FileDialogResult file_dialog(const FileDialogRequest& request) = 0;
  // Printer set-up on `printer`; false when the user cancelled.
  virtual bool printer_setup(QPrinter& printer) = 0;
  // Shows `window` modal and returns when it has been hidden or closed.
  virtual void show_modal(QDialog& window) = 0;
};

// The real dialogs of the toolkit.
class QtPromptService : public PromptService {
 public:
  Answer message(const QString& text, int style, const QString& title) override;
  QString input(const QString& prompt, const QString& title,
                const QString& default_text) override;
  FileDialogResult file_dialog(const FileDialogRequest& request) override;
  bool printer_setup(QPrinter& printer) override;
  void show_modal(QDialog& window) override;
};

// The window that asks: the active modal dialog, else the active window,
// else the window holding the focus (none in a program without windows).
// The message boxes and dialogs open over it, modal to it.
QWidget* asking_window();

// Turns a filter list "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|" into
// the toolkit's filters, one per pair: "All Files (*.*) (*)",
// "Text Files (*.txt) (*.txt)": the description as given, then the patterns
// the toolkit filters by, in the last parentheses.  On this platform "*.*"
// means every file, with or without an extension.
QStringList toolkit_filters(const QString& filter_list);
// The filters as the dialog lists them: each description as given, without
// the blanks around it ("All Files (*.*)", "Text Files (*.txt)").
QStringList shown_filter_names(const QString& filter_list);
// The single extension of filter pair `index` (from 1), such as "txt"; empty
// when the pattern is "*.*" or lists several patterns.
QString single_extension_of_filter(const QString& filter_list, int index);
// Appends ".ext" when the file name has no extension of its own.
QString with_default_extension(const QString& file_name, const QString& extension);

}  // namespace kov::ui
