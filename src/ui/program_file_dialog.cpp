#include "ui/program_file_dialog.h"

#include "ui/common_dialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <algorithm>
#include <array>

namespace kov::ui {
namespace {

// Columns of the detail view.
constexpr int kSizeColumn = 1;
constexpr int kTypeColumn = 2;
constexpr int kDateColumn = 3;

QString icon_provider_text(const char* source) {
  return QCoreApplication::translate("QAbstractFileIconProvider", source);
}

// Shows the sizes and dates of the file-system model in the Chinese forms
// (the model writes them in the system's locale).
class ChineseDetailsDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != kSizeColumn && index.column() != kDateColumn) return;
    const auto* model = qobject_cast<const QFileSystemModel*>(index.model());
    if (model == nullptr) return;
    const QFileInfo info = model->fileInfo(index);
    if (index.column() == kSizeColumn) {
      if (info.isFile()) option->text = chinese_file_size(info.size());
    } else if (info.lastModified().isValid()) {
      option->text = chinese_file_time(info.lastModified());
    }
  }
};

// Chinese type names for the type column, whatever the system's locale
// (the toolkit names a file by its content type in the system's language).
class TypeNames : public QFileIconProvider {
 public:
  QString type(const QFileInfo& info) const override { return chinese_file_type(info); }
};

// One for the whole run: the model's file-information thread may still ask
// it while a dialog is being taken down.
QFileIconProvider& type_names() {
  static auto* names = new TypeNames;
  return *names;
}

// Room a header section or a cell takes around its text: the style's
// margins on both sides, and the sort arrow a header may show.
int section_padding(const QHeaderView& header) {
  const QStyle* style = header.style();
  return 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header) +
         style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) +
         2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &header) + 8;
}

}  // namespace

QString chinese_file_size(qint64 bytes) {
  return QLocale(QLocale::Chinese, QLocale::China)
      .formattedDataSize(bytes, 2, QLocale::DataSizeTraditionalFormat);
}

QString chinese_file_time(const QDateTime& time) {
  return QLocale(QLocale::Chinese, QLocale::China).toString(time, QStringLiteral("yyyy/M/d HH:mm"));
}

QString chinese_file_type(const QFileInfo& info) {
  if (info.isRoot()) return icon_provider_text("Drive");
  if (info.isDir()) return icon_provider_text("Folder");
  const QString suffix = info.suffix();
  if (suffix.isEmpty()) return icon_provider_text("File");
  return icon_provider_text("%1 File").arg(suffix.toUpper());
}

ProgramFileDialog::ProgramFileDialog(QWidget* parent, FileDialogKind kind, int flags, Ask ask)
    : QFileDialog(parent), kind_(kind), flags_(flags), ask_(std::move(ask)) {
  setOption(QFileDialog::DontUseNativeDialog, true);
  if (kind_ == FileDialogKind::SaveAs) {
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
  } else {
    setAcceptMode(QFileDialog::AcceptOpen);
    // Without "file must exist" a new name is accepted (in a folder that
    // exists, where the flags ask for that).
    setFileMode((flags_ & CommonDialog::FileMustExist) != 0 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  // The overwrite question is asked here, in the program's words and box.
  setOption(QFileDialog::DontConfirmOverwrite, true);
  setIconProvider(&type_names());
  setItemDelegate(new ChineseDetailsDelegate(this));
}

// The refusals and the question use the toolkit's own file-dialog texts
// (Chinese through its catalogue).
void ProgramFileDialog::accept() {
  const auto* name_box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  keep_only_the_named_row(name_box);
  const QStringList files = selectedFiles();
  if (files.isEmpty()) return QFileDialog::accept();
  const QFileInfo info(files.constFirst());
  // A folder (or "..") is opened by the dialog itself.
  if (info.isDir() || (name_box != nullptr && name_box->text() == QLatin1String(".."))) {
    return QFileDialog::accept();
  }
  if ((flags_ & CommonDialog::FileMustExist) != 0 && !info.exists()) {
    ask_(QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(info.fileName()),
         msg::Exclamation);
    return;
  }
  if ((flags_ & CommonDialog::PathMustExist) != 0 && !info.absoluteDir().exists()) {
    ask_(QFileDialog::tr("%1\nDirectory not found.\nPlease verify the correct directory name was given.")
             .arg(QDir::toNativeSeparators(info.absolutePath())),
         msg::Exclamation);
    return;
  }
  if (kind_ == FileDialogKind::SaveAs && (flags_ & CommonDialog::OverwritePrompt) != 0 && info.exists()) {
    const Answer replace = ask_(QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(info.fileName()),
                                msg::Exclamation + msg::YesNo);
    if (replace != Answer::Yes) return;
  }
  QFileDialog::accept();
}

// While a path is typed, the dialog selects in its list each prefix that
// names an entry (the folder on the way to the file) and takes such a row
// off again only while the name box holds the focus, so a folder row can
// stay selected beside the file.  The dialog takes its files from the
// selected rows, first the folder: it would open the folder and not the
// file.  This dialog chooses one file, named in the name box, so of the
// selected rows only the one the name box names stays selected.
void ProgramFileDialog::keep_only_the_named_row(const QLineEdit* name_box) {
  if (name_box == nullptr || name_box->text().isEmpty()) return;
  auto* list = findChild<QListView*>(QStringLiteral("listView"));
  if (list == nullptr || list->selectionModel() == nullptr) return;
  QItemSelectionModel& selection = *list->selectionModel();
  const QModelIndexList rows = selection.selectedRows();
  if (rows.size() < 2) return;
  const QString named = QDir::cleanPath(directory().absoluteFilePath(name_box->text()));
  const auto path_of = [](const QModelIndex& row) {
    return QDir::cleanPath(row.data(QFileSystemModel::FilePathRole).toString());
  };
  if (std::none_of(rows.begin(), rows.end(), [&](const QModelIndex& row) { return path_of(row) == named; })) return;
  for (const QModelIndex& row : rows) {
    if (path_of(row) != named) selection.select(row, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
  }
}

void ProgramFileDialog::showEvent(QShowEvent* event) {
  if (!fitted_) {
    fitted_ = true;
    fit_columns();
  }
  QFileDialog::showEvent(event);
}

void ProgramFileDialog::fit_columns() {
  auto* tree = findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* sidebar = findChild<QListView*>(QStringLiteral("sidebar"));
  auto* splitter = findChild<QSplitter*>(QStringLiteral("splitter"));
  if (tree == nullptr) return;
  QHeaderView* header = tree->header();
  const QFontMetrics fm(tree->font());
  const int padding = section_padding(*header);

  // The widest texts a column shows: a size just under each next unit,
  // a date with two-digit month, day and hour, the longest type names.
  const QDateTime widest_time(QDate(2026, 12, 28), QTime(22, 58));
  std::array<QString, 5> sizes;  // "1,023 字节", "1,024.00 KB", ... "1,024.00 TB"
  for (std::size_t k = 0; k < sizes.size(); ++k) sizes[k] = chinese_file_size((qint64{1} << (10 * (k + 1))) - 1);
  const std::array<QString, 3> types = {icon_provider_text("Folder"), icon_provider_text("%1 File").arg(QStringLiteral("WWWW")),
                                        icon_provider_text("Drive")};
  auto widest = [&fm](const auto& texts) {
    int w = 0;
    for (const QString& t : texts) w = std::max(w, fm.horizontalAdvance(t));
    return w;
  };
  const std::array<std::pair<int, int>, 3> wanted = {
      std::pair{kSizeColumn, widest(sizes)}, std::pair{kTypeColumn, widest(types)},
      std::pair{kDateColumn, fm.horizontalAdvance(chinese_file_time(widest_time))}};
  for (const auto& [column, text_width] : wanted) {
    const QString title = tree->model() != nullptr ? tree->model()->headerData(column, Qt::Horizontal).toString() : QString();
    const int need = std::max(text_width, fm.horizontalAdvance(title)) + padding;
    if (header->sectionSize(column) < need) header->resizeSection(column, need);
  }

  // The dialog as wide as the columns and the sidebar's widest place need.
  if (layout() != nullptr) layout()->activate();
  int columns = 0;
  for (int c = 0; c < header->count(); ++c) columns += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
  const int tree_need = columns + 2 * tree->frameWidth() + tree->verticalScrollBar()->sizeHint().width();
  int grow = std::max(0, tree_need - tree->width());
  int sidebar_need = 0;
  if (sidebar != nullptr && splitter != nullptr) {
    sidebar_need = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                   sidebar->verticalScrollBar()->sizeHint().width();
    grow += std::max(0, sidebar_need - sidebar->width());
  }
  if (grow > 0) resize(width() + grow, height());
  if (sidebar != nullptr && splitter != nullptr && sidebar_need > sidebar->width()) {
    if (layout() != nullptr) layout()->activate();
    const int total = splitter->width() - splitter->handleWidth();
    splitter->setSizes({sidebar_need, std::max(0, total - sidebar_need)});
  }
}

}  // namespace kov::ui
