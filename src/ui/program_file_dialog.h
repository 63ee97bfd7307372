// The program's Open and Save As dialog: the toolkit's own file dialog with
// the checks its flags ask for, made in the dialog before it closes, and a
// detail view that reads in Chinese and shows its sizes and dates whole.
//
// Flags (CommonDialog's bits, added together):
//   OverwritePrompt (2)   Save As: ask before an existing file is replaced;
//   PathMustExist (2048)  the folder of the chosen file must exist (the file
//                         need not: File > Edit starts a new file that way);
//   FileMustExist (4096)  Open: the chosen file must exist.
// A refused name is reported over the dialog, which stays open for another
// name; a folder name opens that folder, as always.
#pragma once

#include <QFileDialog>
#include <QString>
#include <functional>

#include "ui/prompt_service.h"

class QDateTime;
class QFileInfo;
class QLineEdit;

namespace kov::ui {

class ProgramFileDialog : public QFileDialog {
 public:
  // Asks the user through the program's message boxes: (text, style code).
  using Ask = std::function<Answer(const QString& text, int style)>;

  ProgramFileDialog(QWidget* parent, FileDialogKind kind, int flags, Ask ask);

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Widens the sidebar and the size, type and date columns to their
  // widest texts, and the dialog with them.
  void fit_columns();
  // Of several selected rows, keeps selected only the one the name box
  // names (when one does).
  void keep_only_the_named_row(const QLineEdit* name_box);

  FileDialogKind kind_;
  int flags_;
  Ask ask_;
  bool fitted_ = false;
};

// The detail view's texts, in the forms of a Chinese desktop.
// "3 字节", "38.53 MB".
QString chinese_file_size(qint64 bytes);
// "2026/12/12 22:10".
QString chinese_file_time(const QDateTime& time);
// "文件夹" for a folder, "OUT 文件" for a file by its extension, "文件"
// without one.
QString chinese_file_type(const QFileInfo& info);

}  // namespace kov::ui
