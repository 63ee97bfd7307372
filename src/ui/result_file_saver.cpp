#include "ui/result_file_saver.h"

#include <QDate>
#include <QLocale>

#include "platform/gbk_text_file.h"
#include "ui/app_context.h"
#include "ui/prompt_service.h"

namespace kov::ui {

QString result_file_date_text(const QDate& date) {
  return QLocale::system().toString(date, QStringLiteral("dddd,MMMM,dd,yyyy"));
}

ResultFileSaver::ResultFileSaver(AppContext& app, ResultFileFamily family)
    : app_(app), family_(std::move(family)) {}

bool ResultFileSaver::write(bool create, const std::string& report) {
  GbkTextWriter writer;
  const std::string path = Save_File.toStdString();
  if (!writer.open(path, create ? GbkTextWriter::Mode::Create : GbkTextWriter::Mode::Append)) {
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

bool ResultFileSaver::save(std::int16_t& state, const std::string& report) {
  if (state == 0) {
    app_.prompts().message(family_.state0_message, msg::OkOnly, family_.message_title);
    return false;
  }
  if (state == 2) return true;
  for (;;) {
    const bool first = Save_File.isEmpty();
    if (first) {
      CommonDialog& dialog = app_.CommonDialog1();
      dialog.Filter = family_.filter;
      if (family_.filter_index) dialog.FilterIndex = *family_.filter_index;
      dialog.FileName = family_.default_name;
      dialog.Flags = family_.flags;
      dialog.DialogTitle = family_.dialog_title;
      const FileDialogResult chosen = dialog.ShowSave();
      if (chosen.cancelled) return false;
      Save_File = chosen.file_name;
    }
    if (write(first, report)) {
      state = 2;
      return true;
    }
    // The file could not be opened, written or closed: report it and ask
    // for another name.  A partly written file remains.
    app_.prompts().message(family_.open_failure_message, msg::Critical, family_.message_title);
    Save_File.clear();
  }
}

}  // namespace kov::ui
