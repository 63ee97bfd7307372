// The program's Open and Save As dialog, driven as a user drives it through
// the prompt service (headless): the checks its flags ask for, and its
// detail view.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include "support/kept_pictures.h"
#include "ui/program_file_dialog.h"
#include "ui/prompt_service.h"

namespace kov::ui {
namespace {

struct Box {
  QString title;
  QString text;
};

// Answers the message boxes shown over the dialog, in order, and records
// them; a box with no answer left is closed with Escape.
class BoxAnswers {
 public:
  explicit BoxAnswers(std::vector<QMessageBox::StandardButton> answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      seen.push_back({box->windowTitle(), box->text()});
      QAbstractButton* button = next_ < answers_.size() ? box->button(answers_[next_++]) : nullptr;
      if (button != nullptr) {
        button->click();
      } else {
        box->reject();
      }
    });
    timer_.start(10);
  }
  std::vector<Box> seen;

 private:
  std::vector<QMessageBox::StandardButton> answers_;
  std::size_t next_ = 0;
  QTimer timer_;
};

// Types a full path into the name box of the dialog once it is open and
// presses Return; a dialog still open then is cancelled, so that the test
// ends either way.
void type_path_and_return(const QString& path, bool* still_open) {
  QTimer::singleShot(0, [path, still_open] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // The completion list is another test's subject (prompt_service_test).
    name->setCompleter(nullptr);
    // Typed as a user types: into the active dialog, whose name box has the
    // focus (the dialog's selection follows the typing only then).
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, path);
    QTest::keyClick(name, Qt::Key_Return);
    *still_open = dialog->isVisible();
    if (*still_open) dialog->reject();
  });
}

const QString kListA = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");

TEST(ProgramFileDialog, FlagsDecideWhichNamesTheDialogTakes) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"beam.out", "data.txt"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  using B = QMessageBox::StandardButton;
  struct Case {
    const char* name;
    FileDialogKind kind;
    int flags;
    const char* typed;  // under the folder
    std::vector<B> answers;
    const char* box;  // what the one box says, or nullptr for none
    bool taken;
  };
  const Case cases[] = {
      {"File > Edit, a new name", FileDialogKind::Open, 2048, "new.txt", {}, nullptr, true},
      {"File > Edit, a folder that does not exist", FileDialogKind::Open, 2048, "none/new.txt", {B::Ok}, "目录未找到", false},
      {"open data file, a name that does not exist", FileDialogKind::Open, 4096, "new.txt", {B::Ok}, "文件未找到", false},
      {"open data file, a file that exists", FileDialogKind::Open, 4096, "data.txt", {}, nullptr, true},
      {"Save As, a new name", FileDialogKind::SaveAs, 2050, "new.out", {}, nullptr, true},
      {"Save As, replacing refused", FileDialogKind::SaveAs, 2050, "beam.out", {B::No}, "已存在", false},
      {"Save As, replacing confirmed", FileDialogKind::SaveAs, 2050, "beam.out", {B::Yes}, "已存在", true},
      {"Save As, a folder that does not exist", FileDialogKind::SaveAs, 2050, "none/beam.out", {B::Ok}, "目录未找到", false},
  };
  QtPromptService prompts;
  for (const Case& c : cases) {
    FileDialogRequest request;
    request.kind = c.kind;
    request.title = QStringLiteral("保存梁截面计算结果");
    request.filter = kListA;
    request.filter_index = 1;
    request.flags = c.flags;
    const QString typed = dir.filePath(QString::fromLatin1(c.typed));
    BoxAnswers boxes(c.answers);
    bool still_open = false;
    type_path_and_return(typed, &still_open);
    const FileDialogResult r = prompts.file_dialog(request);

    EXPECT_EQ(!r.cancelled, c.taken) << c.name;
    EXPECT_EQ(still_open, !c.taken) << c.name;
    if (c.taken) {
      EXPECT_EQ(QDir::cleanPath(r.file_name), QDir::cleanPath(typed)) << c.name;
    }
    ASSERT_EQ(boxes.seen.size(), c.box != nullptr ? 1u : 0u) << c.name;
    if (c.box != nullptr) {
      EXPECT_EQ(boxes.seen[0].title, request.title) << c.name;
      EXPECT_TRUE(boxes.seen[0].text.contains(QString::fromUtf8(c.box))) << c.name << ": " << boxes.seen[0].text.toStdString();
    }
  }
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("new.txt"))));  // the dialog creates nothing
}

// Typing a full path selects the folder on the way in the list, and the
// dialog takes that row off again only while its name box holds the focus.
// With such a folder row left selected beside the file the name box names,
// Open opens the file, not the folder.
TEST(ProgramFileDialog, AFolderRowLeftSelectedBesideTheNamedFileOpensTheFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile f(dir.filePath(QStringLiteral("beam.out")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("beam.out.d")));
  for (const int flags : {2048, 4096}) {  // File > Edit; a data file that must exist
    ProgramFileDialog dialog(nullptr, FileDialogKind::Open, flags, [](const QString&, int) { return Answer::Ok; });
    dialog.setDirectory(dir.path());
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_TRUE(list != nullptr && name != nullptr && model != nullptr);
    dialog.show();
    const QModelIndex folder = model->index(dir.filePath(QStringLiteral("beam.out.d")));
    const QModelIndex file = model->index(dir.filePath(QStringLiteral("beam.out")));
    ASSERT_TRUE(folder.isValid() && file.isValid());
    name->setText(QStringLiteral("beam.out"));
    // Set after the name, whose edits move the selection.
    list->selectionModel()->select(folder, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(file, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(dialog.selectedFiles().size(), 2) << flags;

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << flags;
    ASSERT_EQ(dialog.selectedFiles().size(), 1) << flags;
    EXPECT_EQ(QDir::cleanPath(dialog.selectedFiles().constFirst()), QDir::cleanPath(f.fileName())) << flags;
  }
}

// The detail view at the dialog's first size: type names in Chinese, and
// every size, type and date whole inside its column, the columns inside
// the view.
TEST(ProgramFileDialog, DetailViewShowsChineseTypesAndWholeSizesAndDates) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
  QFile big(dir.filePath(QStringLiteral("big.out")));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(40400000));  // 38.53 MB (sparse on disk)
  big.close();

  bool checked = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->isVisible()) << "the detail view is not the one shown";
    const QAbstractItemModel* model = tree->model();
    auto row_of = [&](const QString& name) {
      for (int r = 0; r < model->rowCount(tree->rootIndex()); ++r) {
        if (model->index(r, 0, tree->rootIndex()).data().toString() == name) return r;
      }
      return -1;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] {
      const int r = row_of(QStringLiteral("big.out"));
      return r >= 0 && row_of(QStringLiteral("sub")) >= 0 &&
             !model->index(r, 2, tree->rootIndex()).data().toString().isEmpty();
    }, 5000));
    EXPECT_EQ(model->index(row_of(QStringLiteral("sub")), 2, tree->rootIndex()).data().toString(), QStringLiteral("文件夹"));
    EXPECT_EQ(model->index(row_of(QStringLiteral("big.out")), 2, tree->rootIndex()).data().toString(),
              QStringLiteral("OUT 文件"));

    QHeaderView* header = tree->header();
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("大小"));
    const QAbstractItemView* view = tree;
    for (int column = 1; column <= 3; ++column) {
      EXPECT_LE(view->sizeHintForColumn(column), header->sectionSize(column)) << "column " << column;
      const QString title = model->headerData(column, Qt::Horizontal).toString();
      EXPECT_LE(tree->fontMetrics().horizontalAdvance(title), header->sectionSize(column)) << "column " << column;
    }
    EXPECT_LE(header->sectionViewportPosition(3) + header->sectionSize(3), tree->viewport()->width());
    checked = true;
    dialog->reject();
  });
  FileDialogRequest request;
  request.kind = FileDialogKind::Open;
  request.title = QStringLiteral("打开编辑文本文件");
  request.filter = kListA;
  request.filter_index = 1;
  request.flags = 2048;
  request.file_name = dir.filePath(QStringLiteral("big.out"));
  QtPromptService prompts;
  EXPECT_TRUE(prompts.file_dialog(request).cancelled);
  EXPECT_TRUE(checked);
}

// The file types the dialog lists: the shared lists' own texts as given
// (with "*.*" showing every file, with or without an extension), and the
// program's own PDF type in Chinese like the rest of the dialog.  Each case
// opens at its filter, checks the names listed and the files shown, then
// switches to another filter as a user does and takes a file: the result
// names the filter chosen last.
TEST(ProgramFileDialog, FileTypesReadAsGivenAndFilterAsTheyRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"notes", "beam.out", "calc.txt", "page.pdf"}) {
    QFile f(dir.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Case {
    const char* name;
    FileDialogKind kind;
    QString filter;
    int index;
    QStringList listed;        // the names of the file types, in order
    QStringList shown;         // the files shown at `index`
    int then;                  // the filter chosen next
    QStringList then_shown;    // the files shown then
  };
  const QStringList all = {"beam.out", "calc.txt", "notes", "page.pdf"};
  const Case cases[] = {
      {"list A", FileDialogKind::Open, kListA, 1, {"All Files (*.*)", "Text Files (*.txt)", "Out Files (*.out)"}, all,
       3, {"beam.out"}},
      {"list B", FileDialogKind::SaveAs, QStringLiteral("All Files (*.*)|*.*|Out Files (*.out)|*.out|Text Files (*.txt)|*.txt|"),
       2, {"All Files (*.*)", "Out Files (*.out)", "Text Files (*.txt)"}, {"beam.out"}, 1, all},
      {"list C", FileDialogKind::SaveAs, QStringLiteral(" All Files (*.*) |*.*|Text File (*.txt) |*.txt|Out File (*.out) |*.out|"),
       3, {"All Files (*.*)", "Text File (*.txt)", "Out File (*.out)"}, {"beam.out"}, 2, {"calc.txt"}},
      {"printing into PDF", FileDialogKind::SaveAs, QStringLiteral("PDF 文件 (*.pdf)|*.pdf|"), 1, {"PDF 文件 (*.pdf)"},
       {"page.pdf"}, 1, {"page.pdf"}},
  };
  QtPromptService prompts;
  for (const Case& c : cases) {
    QStringList listed, shown, then_shown;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
      ASSERT_NE(types, nullptr);
      ASSERT_NE(view, nullptr);
      for (int i = 0; i < types->count(); ++i) listed << types->itemText(i);
      EXPECT_EQ(types->currentIndex(), c.index - 1) << c.name;
      // The files in the view, once the folder has been read.
      auto files = [view] {
        QStringList out;
        const QAbstractItemModel* model = view->model();
        for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
          out << model->index(r, 0, view->rootIndex()).data().toString();
        }
        out.sort();
        return out;
      };
      static_cast<void>(QTest::qWaitFor([&] { return files() == c.shown; }, 5000));  // compared below
      shown = files();
      test::keep_screenshot(*dialog, QStringLiteral("file_types_%1").arg(QString::fromLatin1(c.name).replace(u' ', u'_')));
      // A user picks another type from the list.
      types->setCurrentIndex(c.then - 1);
      Q_EMIT types->activated(c.then - 1);
      Q_EMIT types->textActivated(types->currentText());
      static_cast<void>(QTest::qWaitFor([&] { return files() == c.then_shown; }, 5000));
      then_shown = files();
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(c.then_shown.first());
      QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
    });
    FileDialogRequest request;
    request.kind = c.kind;
    request.title = QStringLiteral("打开编辑文本文件");
    request.filter = c.filter;
    request.filter_index = c.index;
    request.file_name = dir.filePath(QStringLiteral("x"));
    BoxAnswers replace({QMessageBox::Yes});  // a Save As over an existing file asks first
    const FileDialogResult r = prompts.file_dialog(request);
    EXPECT_EQ(listed, c.listed) << c.name;
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(then_shown, c.then_shown) << c.name;
    ASSERT_FALSE(r.cancelled) << c.name;
    EXPECT_EQ(r.filter_index, c.then) << c.name;
    EXPECT_EQ(QFileInfo(r.file_name).fileName(), c.then_shown.first()) << c.name;
  }
}

TEST(ProgramFileDialog, ChineseSizesAndTimes) {
  EXPECT_EQ(chinese_file_size(3), QStringLiteral("3 字节"));
  EXPECT_EQ(chinese_file_size(40400000), QStringLiteral("38.53 MB"));  // 40400000 / 1024^2 = 38.528
  EXPECT_EQ(chinese_file_time(QDateTime(QDate(2026, 12, 12), QTime(22, 10, 59))), QStringLiteral("2026/12/12 22:10"));
}

}  // namespace
}  // namespace kov::ui
