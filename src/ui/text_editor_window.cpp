#include "ui/text_editor_window.h"

#include <QAction>
#include <QApplication>
#include <QTextCursor>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "design/result_file_family.h"
#include "platform/gbk_text_file.h"
#include "ui/common_dialog.h"
#include "ui/file_names.h"
#include "ui/fonts.h"
#include "ui/prompt_service.h"
#include "ui/write_failure_text.h"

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

// A file's bytes in one read of its size; empty when it cannot be read (a
// folder cannot).
std::optional<std::string> read_whole_file(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file.size()), '\0');
  const qint64 got = file.read(bytes.data(), file.size());
  if (got < 0) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(got));
  // A file that grew meanwhile, or one whose size the system does not tell.
  const QByteArray rest = file.readAll();
  bytes.append(rest.constData(), static_cast<std::size_t>(rest.size()));
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return bytes;
}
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
  disk_bytes_ = read_whole_file(path);
  if (!disk_bytes_) {
    wait.restore();
    prompts_.message(QStringLiteral("无法读取文件：%1").arg(path), msg::Critical, kTitle);
    format_ = DecodedText{};
    editor_->clear();
    editor_->document()->setModified(false);
    update_title();
    return false;
  }
  wait.restore();  // show_text() keeps it while the text is decoded and laid out
  show_text({});
  return true;
}

void TextEditorWindow::show_text(std::optional<TextEncoding> encoding) {
  WaitCursor wait;
  format_ = text_file_format(*disk_bytes_, encoding);
  const std::string_view body = text_file_body(*disk_bytes_, format_);
  // The text goes in by pieces of whole lines through one buffer, so that a
  // large file does not need a second copy of its whole text beside the
  // document's own (the memory of a copy costs more than the decoding).
  constexpr std::size_t kPieceBytes = 1 << 20;
  QString piece;
  qsizetype lines = 0, characters = 0;
  QTextDocument& document = *editor_->document();
  editor_->setReadOnly(false);
  editor_->clear();
  document.setUndoRedoEnabled(false);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  for (std::size_t start = 0; start < body.size();) {
    std::size_t end = std::min(body.size(), start + kPieceBytes);
    if (end < body.size()) {
      const std::size_t lf = body.find('\n', end - 1);
      end = lf == std::string_view::npos ? body.size() : lf + 1;
    }
    const std::string_view bytes = body.substr(start, end - start);
    piece.resize(static_cast<qsizetype>(bytes.size()));  // keeps the buffer of the last piece
    piece.resize(static_cast<qsizetype>(
        decode_text_utf16(bytes, format_, reinterpret_cast<char16_t*>(piece.data()))));
    lines += piece.count(QLatin1Char('\n'));
    characters += piece.size();
    cursor.insertText(piece);
    start = end;
  }
  cursor.endEditBlock();
  document.setUndoRedoEnabled(true);
  document.setModified(false);
  editor_->moveCursor(QTextCursor::Start);
  // The widget starts a new line at a lone CR and at a Unicode paragraph
  // separator as well, and otherwise takes the characters as they are: it
  // holds the decoded text itself (which a save writes back as the same
  // bytes) when it has one line per "\n" and every character.
  const bool lossless = format_.lossless && document.blockCount() == lines + 1 &&
                        document.characterCount() == characters + 1;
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
  auto bytes = read_whole_file(path_);
  if (!bytes) {
    prompts_.message(QStringLiteral("无法读取文件：%1").arg(path_), msg::Critical, kTitle);
    return false;
  }
  disk_bytes_ = std::move(bytes);
  show_text(encoding);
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

bool TextEditorWindow::write_to(const QString& path, bool replacements_agreed) {
  DecodedText out = format_;
  out.text = current_text();
  bool lossy = false;
  const std::string bytes = encode_text_file(out, &lossy);
  // In GBK the U+FFFD of unreadable bytes are written as "?": asked about
  // already when the user agreed to write them.
  const auto only_replacements = [&out] {
    const std::vector<std::string> missing = gbk_unmappable_characters(out.text);
    return std::all_of(missing.begin(), missing.end(), [](const std::string& c) { return c == "\uFFFD"; });
  };
  if (lossy && !(replacements_agreed && only_replacements())) {
    const Answer go_on = prompts_.message(
        QStringLiteral("有字符无法用GBK编码保存，将写成\"?\"。是否继续保存？"),
        msg::YesNo + msg::Exclamation, kTitle);
    if (go_on != Answer::Yes) return false;
  }
  const FileStatus status = write_file_bytes(platform_path(path), bytes);
  if (!status.ok()) {
    prompts_.message(cannot_write_text(status), msg::Critical, kTitle);
    return false;
  }
  disk_bytes_ = bytes;
  path_ = path;
  editor_->setReadOnly(false);  // the file now holds exactly this text
  format_.unreadable_bytes = false;
  format_.lossless = true;
  editor_->document()->setModified(false);
  update_title();
  return true;
}

bool TextEditorWindow::changed_on_disk() const {
  const auto now = read_file_bytes(platform_path(path_));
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
  // A file opened read-only for bytes that are no characters of its
  // encoding shows them as U+FFFD; a new file would hold that character (in
  // GBK "?") in their place, and the bytes would be lost there.
  const bool replacements = format_.unreadable_bytes && disk_bytes_.has_value();
  if (replacements) {
    const Answer answer = prompts_.message(
        QStringLiteral("文件“%1”中有按%2编码不能读入的字节，窗口中显示为“\uFFFD”。另存为将把它们写成%3，"
                       "原来的字节不会写入新文件。\n\n是否继续另存为？")
            .arg(QFileInfo(path_).fileName(), encoding_name(format_.encoding),
                 format_.encoding == TextEncoding::Gbk ? QStringLiteral("“?”")
                                                       : QStringLiteral("“\uFFFD”（U+FFFD）")),
        msg::YesNo + msg::Question, kTitle);
    if (answer != Answer::Yes) return false;
  }
  FileDialogRequest request;
  request.kind = FileDialogKind::SaveAs;
  request.title = QStringLiteral("另存为");
  request.filter = QString::fromLatin1(design::kFilterListA);
  request.filter_index = 1;
  request.file_name = path_;
  request.flags = CommonDialog::OverwritePrompt + CommonDialog::PathMustExist;
  const FileDialogResult chosen = prompts_.file_dialog(request);
  if (chosen.cancelled) return false;
  return write_to(chosen.file_name, replacements);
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
