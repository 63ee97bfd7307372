/*
 * Fills a file-dialog request from the object's settings, passes it to the prompt service and,
 * when the user confirms, stores the returned name and filter index back so that the next use
 * offers them.
 */
#include "ui/common_dialog.h"

namespace kov::ui {

FileDialogResult CommonDialog::show(FileDialogKind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.title = DialogTitle;
  request.filter = Filter;
  // An index of 0 (never set) or a negative one asks for the first filter, since indices count
  // from 1.
  request.filter_index = FilterIndex > 0 ? FilterIndex : 1;
  request.file_name = FileName;
  request.flags = Flags;
  FileDialogResult result = prompts_.file_dialog(request);
  if (result.cancelled) return result;
  if (kind == FileDialogKind::SaveAs) {
    result.file_name = with_default_extension(
        result.file_name, single_extension_of_filter(Filter, result.filter_index));
  }
  FileName = result.file_name;
  FilterIndex = result.filter_index;
  return result;
}

FileDialogResult CommonDialog::ShowOpen() { return show(FileDialogKind::Open); }

FileDialogResult CommonDialog::ShowSave() { return show(FileDialogKind::SaveAs); }

bool CommonDialog::ShowPrinter(QPrinter& printer) { return prompts_.printer_setup(printer); }

}  // namespace kov::ui
