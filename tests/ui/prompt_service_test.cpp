// The program's own file dialog of the prompt service, driven as a user
// drives it (headless; under Xvfb with QT_QPA_PLATFORM=xcb as well).
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "support/kept_pictures.h"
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
      // As the pointer resting where the list opens highlights a row: the
      // row is current and its completion stands in the name box, though
      // the user chose nothing.
      for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data().toString() == t->current_row_text) {
          list->setCurrentIndex(index);
        }
      }
    }
    QWidget* keys = list->isVisible() ? static_cast<QWidget*>(list) : name;
    if (t->arrow_down) QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Return);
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
    for (const char* other : {"slab.out", "column.out"}) {
      QFile o(dir_.filePath(QString::fromLatin1(other)));
      ASSERT_TRUE(o.open(QIODevice::WriteOnly));
    }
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

TEST_F(FileDialogTypedPath, ReturnOpensTheTypedFileThoughAFolderRowOfTheListIsHighlighted) {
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
  // The start of a name, then Down onto its only completion: the dialog
  // opens the file the list offered.
  Typing t{dir_.filePath(QStringLiteral("col")), {}, true, false, 1};
  type_into_file_dialog(&t);
  const FileDialogResult r = prompts_.file_dialog(request_);
  EXPECT_TRUE(t.popup_seen);
  ASSERT_FALSE(r.cancelled);
  EXPECT_EQ(QDir::cleanPath(r.file_name), QDir::cleanPath(dir_.filePath(QStringLiteral("column.out"))));
}

TEST(QtPromptServiceMessage, OpensOverTheAskingWindowWithTheStandardChineseButtons) {
  QWidget designer;
  designer.setWindowTitle(QStringLiteral("梁截面设计"));
  designer.setGeometry(300, 200, 640, 480);
  designer.show();
  designer.activateWindow();
  QApplication::setActiveWindow(&designer);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&designer));

  QTimer::singleShot(0, [&designer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), &designer);
    // Without the customize hint the window manager chooses the buttons and
    // adds minimise and maximise to a top-level dialog.
    EXPECT_TRUE(box->windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(box->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    // Centred over the window that asks.
    const QPoint offset = box->frameGeometry().center() - designer.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    box->button(QMessageBox::No)->click();
  });
  QtPromptService prompts;
  EXPECT_EQ(prompts.message(QStringLiteral("计算结果尚未存盘，是否存盘？"), msg::YesNoCancel + msg::Question,
                            QStringLiteral("梁截面设计")),
            Answer::No);
}

// A short message under a long title: the box is as wide as the title in a
// bold title font, with room beside it for the frame's icon and buttons,
// so that the window manager need not cut the title short.
TEST(QtPromptServiceMessage, ShortMessageBoxIsAsWideAsItsTitle) {
  const QString title = QStringLiteral("保存预应力梁截面计算结果");
  int width = 0;
  int title_width = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    QFont bold = box->font();
    bold.setBold(true);
    title_width = QFontMetrics(bold).horizontalAdvance(title);
    width = box->width();
    box->button(QMessageBox::Ok)->click();
  });
  QtPromptService prompts;
  prompts.message(QStringLiteral("数据有错"), msg::Critical, title);
  // An icon and three buttons of a title bar take at least 100 pixels.
  EXPECT_GE(width, title_width + 100);
}

// A message shows its text as written: a file name or a range that looks
// like markup ("<b>", "<1E20") is not taken for it.
TEST(QtPromptServiceMessage, ShowsTextThatLooksLikeMarkupAsWritten) {
  const QString text = QStringLiteral("文件无法写入：/tmp/<b>梁</b>.out");
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text() != text) continue;
      shown = label->text();
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    box->button(QMessageBox::Ok)->click();
  });
  QtPromptService prompts;
  prompts.message(text, msg::Critical, QStringLiteral("图形打印"));
  EXPECT_EQ(shown, text);
}

// The widest line of `text` laid out as a word-wrapped label in `font` lays
// it out at `width` pixels, and the height of all its lines.
struct WrappedText {
  double widest = 0;
  double height = 0;
};
WrappedText wrap(const QString& text, const QFont& font, int width) {
  WrappedText out;
  for (const QString& paragraph : text.split(u'\n')) {
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      out.widest = std::max(out.widest, line.naturalTextWidth());
      out.height += line.height();
    }
    layout.endLayout();
  }
  return out;
}

// A file name far too long for the box, in letters and digits with no place
// to break, or in hanzi and letters, is shown whole: the box stays on the
// screen and every line of the text stays inside it.  A name that fits a
// line is shown exactly as given (it can be copied from the box).
TEST(QtPromptServiceMessage, ALongFileNameWrapsWholeInsideTheBox) {
  // Hanzi between runs of 40 letters and digits.
  QString mixed;
  for (int i = 1; mixed.size() < 200; ++i) mixed += QStringLiteral("连续梁ContinuousBeamSpan%1ResultsForPrinting_v").arg(i, 2, 10, QChar(u'0'));
  struct Case {
    const char* name;
    QString file;
    bool breaks_added;
  };
  const Case cases[] = {
      {"200 letters", QStringLiteral("/tmp/") + QString(200, u'a') + QStringLiteral(".txt"), true},
      {"hanzi and letters", QStringLiteral("/home/用户/") + mixed + QStringLiteral(".out"), true},
      {"a deep path of short names",
       QStringLiteral("/home/user/工程/2024/地下室/外墙/计算/结果/第一版/修改后/最终/打印/wall_result.out"), false},
      {"an ordinary name", QStringLiteral("/tmp/梁的计算结果.out"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString text = QStringLiteral("文件无法写入：") + c.file + QStringLiteral(": No space left on device");
    bool seen = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      kov::test::keep_screenshot(*box, QStringLiteral("long_file_name_%1").arg(&c - cases));
      EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        QString shown = label->text();
        if (shown.remove(QChar(0x200B)) != text) continue;
        seen = true;
        EXPECT_EQ(label->text() != text, c.breaks_added);
        const int width = label->contentsRect().width();
        const WrappedText laid_out = wrap(label->text(), label->font(), width);
        EXPECT_LE(laid_out.widest, width);
        EXPECT_LE(laid_out.height, label->contentsRect().height() + 1);
        EXPECT_LE(label->geometry().right(), box->contentsRect().right());
      }
      box->button(QMessageBox::Ok)->click();
    });
    QtPromptService prompts;
    prompts.message(text, msg::Critical, QStringLiteral("文本编辑"));
    EXPECT_TRUE(seen);
  }
}

}  // namespace
}  // namespace kov::ui
