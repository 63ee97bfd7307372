// The program's own file dialog of the prompt service, driven as a user
// drives it (headless; under Xvfb with QT_QPA_PLATFORM=xcb as well).
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/prompt_service.h"

namespace kov::ui {
namespace {

struct Typing {
  QString path;              // typed over the offered name
  QString current_row_text;  // a completion row made current without the user, when not empty
  bool arrow_down = false;   // the user moves through the list with the keys
  int rows = 2;              // Return once the list shows this many rows
  bool popup_seen = false;
};

// Types into the name box of the file dialog once it is open, with the
// completion list showing, then presses Return.  A dialog still open a
// moment later is cancelled, so that the test ends either way.
void type_into_file_dialog(Typing* t) {
  QTimer::singleShot(0, [t] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->completer(), nullptr);
    dialog->activateWindow();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(name, t->path);
    QAbstractItemView* list = name->completer()->popup();
    t->popup_seen = QTest::qWaitFor([&] { return list->isVisible() && list->model()->rowCount() >= t->rows; }, 5000);
    if (!t->current_row_text.isEmpty()) {
      // As a row left current from an earlier prefix: current, not chosen.
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        fprintf(stderr, "row %d [%s]\n", row, qPrintable(index.data().toString()));
        if (index.data().toString() == t->current_row_text) {
          list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
      }
    }
    QWidget* keys = list->isVisible() ? static_cast<QWidget*>(list) : name;
    if (t->arrow_down) QTest::keyClick(keys, Qt::Key_Down);
    fprintf(stderr, "before return cur=%d text=[%s] vis=%d\n", list->currentIndex().row(), qPrintable(name->text()), list->isVisible());
    QTest::keyClick(keys, Qt::Key_Return);
    fprintf(stderr, "after return text=[%s]\n", qPrintable(name->text()));
    QPointer<QFileDialog> open(dialog);
    QTimer::singleShot(300, [open] {
      if (open) open->reject();
    });
  });
}

class FileDialogTypedPath : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // A file and a folder whose names the file's name starts, so that the
    // completion list of the file's full path has both.
    QFile f(dir_.filePath(QStringLiteral("beam.out")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QFile other(dir_.filePath(QStringLiteral("slab.out")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("beam.out.d")));
    // File > Edit: the all-files filter, the last file chosen offered.
    request_.kind = FileDialogKind::Open;
    request_.title = QStringLiteral("打开编辑文本文件");
    request_.filter = QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|");
    request_.filter_index = 1;
    request_.flags = 2048;
    request_.file_name = dir_.filePath(QStringLiteral("slab.out"));
  }
  QString file() const { return dir_.filePath(QStringLiteral("beam.out")); }

  QTemporaryDir dir_;
  FileDialogRequest request_;
  QtPromptService prompts_;
};

TEST_F(FileDialogTypedPath, ReturnOpensTheTypedFileThoughAFolderRowOfTheListIsCurrent) {
  Typing t{file(), QStringLiteral("beam.out.d"), false, false};
  type_into_file_dialog(&t);
  const FileDialogResult r = prompts_.file_dialog(request_);
  EXPECT_TRUE(t.popup_seen);
  ASSERT_FALSE(r.cancelled);
  EXPECT_EQ(QDir::cleanPath(r.file_name), QDir::cleanPath(file()));
}

TEST_F(FileDialogTypedPath, ReturnOpensTheTypedFileWithTheListShowing) {
  Typing t{file(), {}, false, false};
  type_into_file_dialog(&t);
  const FileDialogResult r = prompts_.file_dialog(request_);
  ASSERT_FALSE(r.cancelled);
  EXPECT_EQ(QDir::cleanPath(r.file_name), QDir::cleanPath(file()));
}

TEST_F(FileDialogTypedPath, ReturnOpensTheTypedFileAsSoonAsTheListShows) {
  for (int round = 0; round < 8; ++round) {
    Typing t{file(), {}, false, false, 1};
    type_into_file_dialog(&t);
    const FileDialogResult r = prompts_.file_dialog(request_);
    ASSERT_FALSE(r.cancelled) << "round " << round;
    EXPECT_EQ(QDir::cleanPath(r.file_name), QDir::cleanPath(file())) << "round " << round;
  }
}

TEST_F(FileDialogTypedPath, ARowChosenWithTheArrowKeysTakesTheDialogsOwnWay) {
  // Down onto the first row, the file itself: the dialog opens it.
  Typing t{dir_.filePath(QStringLiteral("beam")), {}, true, false};
  type_into_file_dialog(&t);
  const FileDialogResult r = prompts_.file_dialog(request_);
  EXPECT_TRUE(t.popup_seen);
  ASSERT_FALSE(r.cancelled);
  EXPECT_EQ(QDir::cleanPath(r.file_name), QDir::cleanPath(file()));
}

}  // namespace
}  // namespace kov::ui
