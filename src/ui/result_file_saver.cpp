#include "ui/result_file_saver.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <filesystem>

#include "platform/gbk_text_file.h"
#include "ui/app_context.h"
#include "ui/prompt_service.h"

namespace kov::ui {

QString result_file_date_text(const QDate& date) {
  return QLocale::system().toString(date, QStringLiteral("dddd,MMMM,dd,yyyy"));
}

namespace {
QString qs(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

ResultFileSaver::ResultFileSaver(AppContext& app, design::ResultFileFamily family, std::string& file)
    : app_(app), family_(std::move(family)), file_(file) {}

bool ResultFileSaver::write(bool create, const std::string& report) {
  GbkTextWriter writer;
  if (!writer.open(file_, create ? GbkTextWriter::Mode::Create : GbkTextWriter::Mode::Append)) {
    return false;
  }
  bool ok = true;
  if (create) {
    const std::string date = result_file_date_text(app_.today()).toStdString();
    ok = writer.print(result_file_header_text(family_.header, date)).ok();
  }
  ok = ok && writer.print_line(report).ok();
  const bool closed = writer.close().ok();
  return ok && closed;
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
  file_ = chosen.file_name.toStdString();
  return true;
}

bool ResultFileSaver::create_companion() {
  const auto name = companion_->name_for(file_);
  if (!name) return false;
  *companion_->file = *name;
  companion_before_ = read_file_bytes(*name);
  return write_file_bytes(*name, "").ok();
}

void ResultFileSaver::restore_companion() {
  const std::string& name = *companion_->file;
  if (companion_before_) {
    write_file_bytes(name, *companion_before_);
  } else {
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
  }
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
  const bool ok = writer.print(*block).ok();
  return writer.close().ok() && ok;
}

bool ResultFileSaver::save(std::int16_t& state, const std::string& report) {
  if (state == 0) {
    app_.prompts().message(qs(family_.state0_message), msg::OkOnly, qs(family_.message_title));
    return false;
  }
  if (state == 2) return true;
  told_.clear();
  const bool with_companion = companion_ && companion_->active && companion_->active();
  if (with_companion) {
    // A first save creates the companion before the header is written; a
    // later save appends the block after the report.
    for (;;) {
      const bool first = file_.empty();
      if (first) {
        if (!ask_file()) return false;
      }
      tell_unmappable(report);
      const bool created = first && create_companion();
      if ((!first || created) && write(first, report)) {
        state = 2;
        if (append_companion()) return true;
        // The report is saved without its block: say so, and start a new
        // result file at the next save.
        const std::string& failed = companion_->block_failure_message.empty()
                                        ? family_.open_failure_message
                                        : companion_->block_failure_message;
        app_.prompts().message(qs(failed), msg::Critical, qs(family_.message_title));
        file_.clear();
        return true;
      }
      // The result file is as it was; so is the companion that this save
      // emptied before the report could not be written.
      if (created) restore_companion();
      app_.prompts().message(qs(family_.open_failure_message), msg::Critical,
                             qs(family_.message_title));
      file_.clear();
      if (!first) return false;  // a later save: the result stays unsaved
    }
  }
  for (;;) {
    const bool first = file_.empty();
    if (first) {
      if (!ask_file()) return false;
    }
    // A file removed since the last save of the visit starts again with its
    // header where the designer says so.
    const bool vanished = !first && family_.header_when_file_vanished &&
                          !QFileInfo::exists(QString::fromStdString(file_));
    tell_unmappable(report);
    if (write(first || vanished, report)) {
      state = 2;
      return true;
    }
    // The file could not be opened, written or closed: report it and ask
    // for another name.  The file is as it was before (a new file is not
    // there, an appended file has its old length).
    app_.prompts().message(qs(family_.open_failure_message), msg::Critical, qs(family_.message_title));
    file_.clear();
    if (!first && !family_.later_failure_asks_again) return false;
  }
}

}  // namespace kov::ui
