#include "ui/result_file_saver.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <filesystem>

#include "platform/deferred_flush.h"
#include "platform/gbk_text_file.h"
#include "ui/app_context.h"
#include "ui/file_names.h"
#include "ui/prompt_service.h"
#include "ui/write_failure_text.h"

namespace kov::ui {

QString result_file_date_text(const QDate& date) {
  return QLocale::system().toString(date, QStringLiteral("dddd,MMMM,dd,yyyy"));
}

namespace {
QString qs(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

ResultFileSaver::ResultFileSaver(AppContext& app, design::ResultFileFamily family, std::string& file)
    : app_(app), family_(std::move(family)), file_(file) {}

FileStatus ResultFileSaver::print_report(GbkTextWriter& writer, bool create, const std::string& report) {
  if (FileStatus st = writer.open(file_, create ? GbkTextWriter::Mode::Create : GbkTextWriter::Mode::Append); !st) {
    return st;
  }
  if (create) {
    const std::string date = result_file_date_text(app_.today()).toStdString();
    if (FileStatus st = writer.print(result_file_header_text(family_.header, date)); !st) return st;
  }
  return writer.print_line(report);
}

FileStatus ResultFileSaver::write(bool create, const std::string& report) {
  GbkTextWriter writer;
  if (FileStatus st = print_report(writer, create, report); !st) return st;
  return writer.close();
}

bool ResultFileSaver::ask_file() {
  CommonDialog& dialog = app_.CommonDialog1();
  dialog.Filter = qs(family_.filter);
  if (family_.filter_index) dialog.FilterIndex = *family_.filter_index;
  dialog.FileName = qs(family_.default_name);
  dialog.Flags = family_.flags;
  dialog.DialogTitle = qs(family_.dialog_title);
  const FileDialogResult chosen = dialog.ShowSave();
  if (chosen.cancelled) return false;
  file_ = platform_path(chosen.file_name);
  return true;
}

bool ResultFileSaver::may_replace_companion(const std::string& name) {
  // No file of that name, or one that is not a plain file (the write then
  // tells what stands in its way).
  std::error_code error;
  if (!companion_->replaceable || !std::filesystem::is_regular_file(name, error)) return true;
  const std::optional<std::string> bytes = read_file_bytes(name);
  if (bytes && companion_->replaceable(*bytes)) return true;
  const QString question = qs(companion_->replace_question).arg(path_text(name));
  return app_.prompts().message(question, msg::YesNo + msg::Question, qs(family_.message_title)) == Answer::Yes;
}

FileStatus ResultFileSaver::create_with_companion(const std::string& report, bool& declined) {
  declined = false;
  const std::optional<std::string> name = companion_->name_for(file_);
  if (!name) return FileStatus{FileStep::Open, file_ + ": " + companion_->no_name_reason};
  if (!may_replace_companion(*name)) {
    declined = true;
    return {};
  }
  GbkTextWriter result;
  if (FileStatus st = print_report(result, true, report); !st) return st;
  FileWrite companion;
  if (FileStatus st = companion.open(*name, FileWrite::Mode::Replace); !st) return st;
  if (FileStatus st = commit_all({&result.file(), &companion}); !st) return st;
  *companion_->file = *name;
  return {};
}

void ResultFileSaver::tell_failure(const FileStatus& status) {
  // Another write holds the file: the family's own text; any other
  // failure names the file and the system's reason.
  const QString text = status.held_elsewhere ? qs(family_.open_failure_message) : cannot_write_text(status);
  app_.prompts().message(text, msg::Critical, qs(family_.message_title));
}

void ResultFileSaver::tell_unmappable(const std::string& text) {
  QString named;
  for (const std::string& c : gbk_unmappable_characters(text)) {
    if (std::find(told_.begin(), told_.end(), c) != told_.end()) continue;
    told_.push_back(c);
    if (!named.isEmpty()) named += u' ';
    named += qs(c);
  }
  if (named.isEmpty()) return;
  app_.prompts().message(QStringLiteral("以下字符无法用GBK编码保存，将写成\"?\"：\n") + named, msg::Exclamation,
                         qs(family_.message_title));
}

bool ResultFileSaver::append_companion() {
  // The file is opened before the block is built, so a block that cannot
  // be written takes no number.
  GbkTextWriter writer;
  if (!writer.open(*companion_->file, GbkTextWriter::Mode::Append)) return false;
  const std::optional<std::string> block = companion_->block();
  if (!block) return writer.close().ok();
  tell_unmappable(*block);
  if (!writer.print(*block) || !writer.close()) return false;
  if (companion_->block_written) companion_->block_written();
  return true;
}

bool ResultFileSaver::save_batch(std::int16_t& state, const std::function<void()>& saves) {
  DeferredFlush flush;
  saves();
  const FileStatus flushed = flush.finish();
  if (flushed) return true;
  tell_failure(flushed);
  file_.clear();
  if (state == 2) state = 1;
  return false;
}

bool ResultFileSaver::save(std::int16_t& state, const std::string& report) {
  if (state == 0) {
    app_.prompts().message(qs(family_.state0_message), msg::OkOnly, qs(family_.message_title));
    return false;
  }
  if (state == 2) return true;
  told_.clear();
  // A first save with the companion creates it with the result file; a
  // later save appends its block after the report.
  const bool with_companion = companion_ && companion_->active && companion_->active();
  for (;;) {
    const bool first = file_.empty();
    if (first) {
      if (!ask_file()) return false;
    }
    // A file removed since the last save of the visit starts again with its
    // header where the designer says so.
    std::error_code error;
    const bool vanished = !first && family_.header_when_file_vanished && !std::filesystem::exists(file_, error);
    tell_unmappable(report);
    FileStatus written;
    if (first && with_companion) {
      bool declined = false;
      written = create_with_companion(report, declined);
      if (declined) {
        file_.clear();
        return false;
      }
    } else {
      written = write(first || vanished, report);
    }
    if (written) {
      state = 2;
      if (!with_companion || append_companion()) return true;
      // The report is saved without its block: say so, and start a new
      // result file at the next save.
      const std::string& failed = companion_->block_failure_message.empty() ? family_.open_failure_message
                                                                            : companion_->block_failure_message;
      app_.prompts().message(qs(failed), msg::Critical, qs(family_.message_title));
      file_.clear();
      return true;
    }
    // Nothing was written: every file is as it was (a new file is not there,
    // an appended file has its old length).  Report it and ask for another
    // name.
    tell_failure(written);
    file_.clear();
    if (!first && !family_.later_failure_asks_again) return false;
  }
}

}  // namespace kov::ui
