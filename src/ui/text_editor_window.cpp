#include "ui/text_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "design/result_file_family.h"
#include "platform/gbk_text_file.h"
#include "ui/common_dialog.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"

namespace kov::ui {
namespace {
const QString kTitle = QStringLiteral("文本编辑");

QString encoding_name(TextEncoding encoding) {
  return encoding == TextEncoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("GBK");
}

// The wait cursor over the program's windows while a file is read and laid
// out (a 20 MB file takes a noticeable time).
class WaitCursor {
 public:
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { restore(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
  void restore() {
    if (active_) QApplication::restoreOverrideCursor();
    active_ = false;
  }

 private:
  bool active_ = true;
};
}  // namespace

TextEditorWindow::TextEditorWindow(PromptService& prompts, QWidget* parent)
    : QMainWindow(parent), prompts_(prompts) {
  editor_ = new QPlainTextEdit(this);
  editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont font(QStringLiteral("Noto Sans Mono CJK SC"));
  font.setStyleHint(QFont::Monospace);
  font.setPointSizeF(11);
  editor_->setFont(font);
  setCentralWidget(editor_);

  QMenu* file = menuBar()->addMenu(QStringLiteral("文件[&F]"));
  QAction* save_action = file->addAction(QStringLiteral("保存[&S]"), this, [this] { save(); });
  save_action->setShortcut(QKeySequence::Save);
  file->addAction(QStringLiteral("另存为[&A]..."), this, [this] { save_as(); });
  file->addSeparator();
  reopen_gbk_ = file->addAction(QStringLiteral("以 GBK 重新打开[&G]"), this,
                                [this] { reopen_as(TextEncoding::Gbk); });
  reopen_utf8_ = file->addAction(QStringLiteral("以 UTF-8 重新打开[&U]"), this,
                                 [this] { reopen_as(TextEncoding::Utf8); });
  file->addSeparator();
  file->addAction(QStringLiteral("退出[&X]"), this, [this] { close(); });
  connect(editor_->document(), &QTextDocument::modificationChanged, this,
          [this](bool) { update_title(); });
  resize(900, 650);
  update_title();
}

bool TextEditorWindow::open_file(const QString& path) {
  path_ = path;
  editor_->setReadOnly(false);
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink() && info.absoluteDir().exists()) {
    // A new file: empty, GBK with CR LF like every file of the program.
    disk_bytes_.reset();
    format_ = DecodedText{};
    editor_->clear();
    editor_->document()->setModified(false);
    update_title();
    return true;
  }
  WaitCursor wait;
  update_title();  // the name in the title bar while the file is read
  const auto bytes = read_file_bytes(path.toStdString());
  disk_bytes_ = bytes;
  if (!bytes) {
    wait.restore();
    prompts_.message(QStringLiteral("无法读取文件：%1").arg(path), msg::Critical, kTitle);
    format_ = DecodedText{};
    editor_->clear();
    editor_->document()->setModified(false);
    update_title();
    return false;
  }
  DecodedText decoded = decode_text_file(*bytes);
  wait.restore();  // show_text() keeps it while the text is laid out
  show_text(std::move(decoded));
  return true;
}

void TextEditorWindow::show_text(DecodedText decoded) {
  WaitCursor wait;
  format_ = std::move(decoded);
  editor_->setReadOnly(false);
  editor_->setPlainText(QString::fromStdString(format_.text));
  editor_->document()->setModified(false);
  // The widget splits lines at a lone CR as well and holds no text it cannot
  // show; what it holds must be the decoded text itself, or a save would
  // change bytes the user never touched.
  const bool lossless = format_.lossless && current_text() == format_.text;
  format_.text.clear();  // the widget holds the text from here on
  update_title();
  if (lossless) return;
  editor_->setReadOnly(true);
  update_title();
  wait.restore();
  const TextEncoding other =
      format_.encoding == TextEncoding::Gbk ? TextEncoding::Utf8 : TextEncoding::Gbk;
  prompts_.message(
      QStringLiteral("文件“%1”中有按%2编码不能原样读入的字节或混用的行尾，存盘会改变它们，"
                     "所以以只读方式打开。\n\n"
                     "如果是编码判断错了，可以用“文件”菜单的“以 %3 重新打开”。")
          .arg(QFileInfo(path_).fileName(), encoding_name(format_.encoding), encoding_name(other)),
      msg::Exclamation, kTitle);
}

bool TextEditorWindow::reopen_as(TextEncoding encoding) {
  if (!disk_bytes_) {
    // Not read from disk (a new file): the text will be saved in the chosen
    // encoding.
    format_.encoding = encoding;
    update_title();
    return true;
  }
  if (modified()) {
    const Answer answer = prompts_.message(
        QStringLiteral("文件已修改，以 %1 重新打开将放弃所做的修改。是否继续？").arg(encoding_name(encoding)),
        msg::YesNo + msg::Question, kTitle);
    if (answer != Answer::Yes) return false;
  }
  const auto bytes = read_file_bytes(path_.toStdString());
  if (!bytes) {
    prompts_.message(QStringLiteral("无法读取文件：%1").arg(path_), msg::Critical, kTitle);
    return false;
  }
  disk_bytes_ = bytes;
  show_text(decode_text_file(*bytes, encoding));
  return true;
}

std::string TextEditorWindow::current_text() const {
  // toPlainText() would turn no-break spaces into blanks; the raw text keeps
  // every character and separates the lines by paragraph separators.
  QString text = editor_->document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  return text.toStdString();
}

bool TextEditorWindow::modified() const { return editor_->document()->isModified(); }

bool TextEditorWindow::write_to(const QString& path) {
  DecodedText out = format_;
  out.text = current_text();
  bool lossy = false;
  const std::string bytes = encode_text_file(out, &lossy);
  if (lossy) {
    const Answer go_on = prompts_.message(
        QStringLiteral("有字符无法用GBK编码保存，将写成\"?\"。是否继续保存？"),
        msg::YesNo + msg::Exclamation, kTitle);
    if (go_on != Answer::Yes) return false;
  }
  const FileStatus status = write_file_bytes(path.toStdString(), bytes);
  if (!status.ok()) {
    prompts_.message(QStringLiteral("文件无法写入：%1").arg(path), msg::Critical, kTitle);
    return false;
  }
  disk_bytes_ = bytes;
  path_ = path;
  editor_->setReadOnly(false);  // the file now holds exactly this text
  editor_->document()->setModified(false);
  update_title();
  return true;
}

bool TextEditorWindow::changed_on_disk() const {
  const auto now = read_file_bytes(path_.toStdString());
  // A file removed since is written again without a question: nothing on
  // disk is lost.
  if (!now) return false;
  return !disk_bytes_ || *now != *disk_bytes_;
}

bool TextEditorWindow::save() {
  if (path_.isEmpty()) return save_as();
  if (editor_->isReadOnly()) {
    prompts_.message(QStringLiteral("文件“%1”以只读方式打开，不能存盘（可以另存为）。")
                         .arg(QFileInfo(path_).fileName()),
                     msg::Exclamation, kTitle);
    return false;
  }
  if (changed_on_disk()) {
    const Answer answer = prompts_.message(
        QStringLiteral("文件“%1”在读入后已被其它程序修改。\n\n"
                       "是(Y)：用本窗口的内容覆盖它，其它程序写入的内容将丢失；\n"
                       "否(N)：重新读入文件，本窗口未存盘的修改将丢失；\n"
                       "取消：不存盘。")
            .arg(QFileInfo(path_).fileName()),
        msg::YesNoCancel + msg::Exclamation, kTitle);
    if (answer == Answer::No) open_file(path_);
    if (answer != Answer::Yes) return false;
  }
  return write_to(path_);
}

bool TextEditorWindow::save_as() {
  FileDialogRequest request;
  request.kind = FileDialogKind::SaveAs;
  request.title = QStringLiteral("另存为");
  request.filter = QString::fromLatin1(design::kFilterListA);
  request.filter_index = 1;
  request.file_name = path_;
  request.flags = CommonDialog::OverwritePrompt + CommonDialog::PathMustExist;
  const FileDialogResult chosen = prompts_.file_dialog(request);
  if (chosen.cancelled) return false;
  return write_to(chosen.file_name);
}

void TextEditorWindow::update_title() {
  const QString name = path_.isEmpty() ? QStringLiteral("无标题") : QFileInfo(path_).fileName();
  const QString encoding = encoding_name(format_.encoding) +
                           (editor_->isReadOnly() ? QStringLiteral(", 只读") : QString());
  setWindowTitle(QStringLiteral("%1%2 [%3] - %4")
                     .arg(modified() ? QStringLiteral("*") : QString(), name, encoding, kTitle));
  // The menu offers the encoding the text is not read in.
  reopen_gbk_->setEnabled(format_.encoding != TextEncoding::Gbk);
  reopen_utf8_->setEnabled(format_.encoding != TextEncoding::Utf8);
}

void TextEditorWindow::closeEvent(QCloseEvent* event) {
  if (!modified()) {
    event->accept();
    return;
  }
  const Answer answer = prompts_.message(QStringLiteral("文件已修改，是否保存？"),
                                         msg::YesNoCancel + msg::Question, kTitle);
  if (answer == Answer::Cancel || (answer == Answer::Yes && !save())) {
    event->ignore();  // the text stays open when the save did not complete
    return;
  }
  event->accept();
}

}  // namespace kov::ui
