#include "ui/prompt_service.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "ui/common_dialog.h"
#include "ui/message_box_width.h"
#include "ui/program_file_dialog.h"

namespace kov::ui {
namespace {

struct FilterPair {
  QString description;
  QString pattern;
};

QList<FilterPair> filter_pairs(const QString& filter_list) {
  const QStringList parts = filter_list.split(u'|');
  QList<FilterPair> pairs;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
    pairs.append({parts[i], parts[i + 1]});
  }
  return pairs;
}

QString toolkit_pattern(const QString& pattern) {
  QStringList out;
  for (QString p : pattern.split(u';', Qt::SkipEmptyParts)) {
    p = p.trimmed();
    out << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);
  }
  return out.join(u' ');
}

// Keeps a full path typed into the file dialog's name box from being lost.
//
// While the name box's completion list is showing, the list can hold a
// current row the user never chose: left from an earlier prefix of the path,
// or under the resting pointer.  Return then replaces the typed path with
// that row's completion, often a folder on the way to the file; the dialog
// opens the folder, clears the name box and opens nothing.  So, on Return,
// a full path the user typed (and did not leave by moving through the list
// with the keys) is taken as typed: the file itself where the file must
// exist and does, otherwise the path when its folder exists.  Everything
// else (a bare name, a path to nothing, a row chosen with the arrow keys)
// takes the dialog's own way.
class TypedPathKeeper : public QObject {
 public:
  TypedPathKeeper(QFileDialog& dialog, bool file_must_exist)
      : QObject(&dialog), dialog_(dialog), file_must_exist_(file_must_exist) {
    name_box_ = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name_box_ == nullptr) return;
    connect(name_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
      typed_ = text;
      chosen_in_list_ = false;
    });
    name_box_->installEventFilter(this);
    if (QCompleter* completer = name_box_->completer(); completer != nullptr && completer->popup() != nullptr) {
      // Installed after the completer's own filter, so this one sees the
      // keys first.
      completer->popup()->installEventFilter(this);
      popup_ = completer->popup();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (watched == popup_) chosen_in_list_ = true;
        break;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (!chosen_in_list_ && take_typed_path()) return true;
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool take_typed_path() {
    const QString path = typed_.trimmed();
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) return false;
    const QFileInfo info(path);
    const bool usable = file_must_exist_ ? info.isFile() : (!info.isDir() && info.dir().exists());
    if (!usable) return false;
    if (popup_ != nullptr) popup_->hide();
    // The typed path back in the name box, in place of the completion.
    name_box_->setText(info.absoluteFilePath());
    // The dialog's own accept: its checks and the overwrite question.
    QMetaObject::invokeMethod(&dialog_, "accept", Qt::DirectConnection);
    return true;
  }

  QFileDialog& dialog_;
  bool file_must_exist_;
  QLineEdit* name_box_ = nullptr;
  QAbstractItemView* popup_ = nullptr;
  QString typed_;
  bool chosen_in_list_ = false;
};

}  // namespace

QStringList toolkit_filters(const QString& filter_list) {
  QStringList filters;
  for (const auto& pair : filter_pairs(filter_list)) {
    // The description is shown as it is given, its own "(*.*)" included;
    // the toolkit reads the patterns from the last parentheses, so the real
    // patterns follow in parentheses of their own, which the dialog hides.
    filters << QStringLiteral("%1 (%2)").arg(pair.description.simplified(), toolkit_pattern(pair.pattern));
  }
  return filters;
}

QStringList shown_filter_names(const QString& filter_list) {
  QStringList names;
  for (const auto& pair : filter_pairs(filter_list)) names << pair.description.simplified();
  return names;
}

QString single_extension_of_filter(const QString& filter_list, int index) {
  const auto pairs = filter_pairs(filter_list);
  if (index < 1 || index > pairs.size()) return {};
  const QString pattern = pairs[index - 1].pattern.trimmed();
  if (pattern.contains(u';') || !pattern.startsWith(QLatin1String("*."))) return {};
  const QString ext = pattern.mid(2);
  if (ext.isEmpty() || ext.contains(u'*') || ext.contains(u'?')) return {};
  return ext;
}

QString with_default_extension(const QString& file_name, const QString& extension) {
  if (extension.isEmpty() || file_name.isEmpty()) return file_name;
  const QFileInfo info(file_name);
  if (!info.suffix().isEmpty()) return file_name;
  return file_name + u'.' + extension;
}

QWidget* asking_window() {
  if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr) return modal;
  if (QWidget* active = QApplication::activeWindow(); active != nullptr) return active;
  if (QWidget* focus = QApplication::focusWidget(); focus != nullptr) return focus->window();
  return nullptr;
}

namespace {

// A question or a standard dialog has a title bar with its close box only:
// no minimise or maximise buttons, which window managers otherwise add to a
// top-level dialog.
void without_min_max_buttons(QDialog& dialog) {
  dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint);
}

}  // namespace

Answer QtPromptService::message(const QString& text, int style, const QString& title) {
  // Over the window that asks, modal to it, a dialog without minimise or
  // maximise buttons.
  QMessageBox box(asking_window());
  without_min_max_buttons(box);
  box.setWindowTitle(title);
  // Plain text always: a message names files and ranges ("<1E20", a file
  // called "<b>.out") that the toolkit would otherwise take for markup.
  // A long file name wraps at the box's edge rather than being cut there.
  box.setTextFormat(Qt::PlainText);
  box.setText(with_line_breaks(text, box.font(), narrowest_text_column(box)));
  switch (style & 0x70) {
    case msg::Critical: box.setIcon(QMessageBox::Critical); break;
    case msg::Question: box.setIcon(QMessageBox::Question); break;
    case msg::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case msg::Information: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
  }
  // The toolkit's standard buttons, with the texts of a Chinese desktop
  // (Qt's Chinese translation: 是(&Y), 否(&N), 取消, 确定).
  switch (style & 0x7) {
    case msg::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case msg::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case msg::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
  }
  widen_to_title(box);
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
  }
}

QString QtPromptService::input(const QString& prompt, const QString& title,
                               const QString& default_text) {
  QInputDialog dialog(asking_window());
  without_min_max_buttons(dialog);
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(title);
  dialog.setLabelText(prompt);
  dialog.setTextValue(default_text);
  return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

FileDialogResult QtPromptService::file_dialog(const FileDialogRequest& request) {
  // The dialog's own questions and refusals come in the program's boxes,
  // titled like the dialog.
  ProgramFileDialog dialog(asking_window(), request.kind, request.flags,
                           [this, &request](const QString& text, int style) {
                             return message(text, style, request.title);
                           });
  without_min_max_buttons(dialog);
  dialog.setWindowTitle(request.title);
  // The filter list shows each description as given ("All Files (*.*)"),
  // without the patterns the toolkit appends.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  const QStringList filters = toolkit_filters(request.filter);
  const QStringList shown = shown_filter_names(request.filter);
  dialog.setNameFilters(filters);
  if (request.filter_index >= 1 && request.filter_index <= filters.size()) {
    dialog.selectNameFilter(filters[request.filter_index - 1]);
  }
  // The pair (from 1) of a filter as the dialog names it, by its full text
  // or by the text shown; 0 when it is none of them.
  auto index_of = [filters, shown](const QString& chosen) {
    const int full = filters.indexOf(chosen);
    return (full >= 0 ? full : shown.indexOf(chosen)) + 1;
  };
  // A name typed without extension takes the single extension of the chosen
  // filter ("*.out" -> ".out").
  auto update_suffix = [&dialog, &request, index_of](const QString& chosen) {
    dialog.setDefaultSuffix(single_extension_of_filter(request.filter, index_of(chosen)));
  };
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, update_suffix);
  update_suffix(dialog.selectedNameFilter());
  if (!request.file_name.isEmpty()) dialog.selectFile(request.file_name);
  new TypedPathKeeper(dialog, (request.flags & CommonDialog::FileMustExist) != 0);  // owned by the dialog

  FileDialogResult result;
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return result;
  result.cancelled = false;
  result.file_name = dialog.selectedFiles().constFirst();
  result.filter_index = index_of(dialog.selectedNameFilter());
  if (result.filter_index < 1) result.filter_index = request.filter_index;
  return result;
}

bool QtPromptService::printer_setup(QPrinter& printer) {
  QPrintDialog dialog(&printer, asking_window());
  without_min_max_buttons(dialog);
  dialog.setWindowTitle(QStringLiteral("打印设置"));
  return dialog.exec() == QDialog::Accepted;
}

void QtPromptService::show_modal(QDialog& window) { window.exec(); }

}  // namespace kov::ui
