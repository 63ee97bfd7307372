/*
 * Checks the main window's information pages on a real structure_form. Each page must show every
 * text its page data lists, keep every visible child inside its "contents" widget with tables and
 * labels at least their needed size, and move between pages by keyboard and mouse. Each test gets
 * a fresh window with a no-op program end. The window is made active so that focus checks see it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/information_pages.h"
#include "app/structure_form.h"
#include "app/structure_form_pages.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"

namespace kov {
namespace {

struct InformationPagesOnTheMainWindow : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<structure_form> form;

  void SetUp() override {
    form = std::make_unique<structure_form>(t.app);
    form->set_program_end([] {});
    form->show();
    QApplication::setActiveWindow(form.get());
  }

  // Every text the page shows, with the characters of a side heading one
  // character wide joined again.
  QStringList shown_texts(int n) const {
    QStringList texts;
    // Only descendants of the "contents" widget are gathered. Label newlines are removed so a side
    // heading set one character per line equals its joined text in the data. Primed lines are not
    // labels and are read from their accessible name.
    QWidget* contents = form->page(n)->findChild<QWidget*>(QStringLiteral("contents"));
    for (QWidget* w : contents->findChildren<QWidget*>()) {
      if (auto* l = qobject_cast<QLabel*>(w)) {
        texts << l->text().remove(u'\n');
      } else if (auto* table = qobject_cast<RuledTableWidget*>(w)) {
        for (const auto& c : table->table().cells) texts << QString::fromStdString(c.text);
      } else if (w->objectName() == QLatin1String("primed")) {
        texts << w->accessibleName();
      }
    }
    return texts;
  }
};

TEST_F(InformationPagesOnTheMainWindow, EveryPageShowsItsTextsAndTablesWithinThePage) {
  for (const app::InformationPage& info : app::information_pages()) {
    const int n = info.number;
    form->show_page(n);
    // Letting pending events run settles the layouts before any geometry is measured below.
    QApplication::processEvents();
    const QStringList shown = shown_texts(n);
    for (const std::string& text : app::page_texts(info)) {
      EXPECT_TRUE(shown.contains(QString::fromStdString(text)))
          << "page " << n << " lacks " << text;
    }
    // Nothing runs off the page or over the button row; no table is squeezed.
    QWidget* contents = form->page(n)->findChild<QWidget*>(QStringLiteral("contents"));
    for (QWidget* w : contents->findChildren<QWidget*>()) {
      if (w->isHidden()) continue;
      // The widget's rectangle in contents coordinates, so that nested children are measured
      // against the page area and not their parent.
      const QRect r(w->mapTo(contents, QPoint(0, 0)), w->size());
      EXPECT_LE(r.bottom(), contents->height()) << "page " << n << ": " << w->metaObject()->className();
      EXPECT_LE(r.right(), contents->width()) << "page " << n;
      if (auto* table = qobject_cast<RuledTableWidget*>(w)) {
        EXPECT_GE(table->width(), table->sizeHint().width()) << "page " << n;
        EXPECT_GE(table->height(), table->sizeHint().height()) << "page " << n;
      } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // A word-wrapped label needs the height for the width it was given; an unwrapped one needs
        // its one-line size hint.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                             : label->sizeHint().height();
        EXPECT_GE(label->height(), needed) << "page " << n << ": " << label->text().toStdString();
      }
    }
    kov::test::keep_screenshot(*form, QStringLiteral("information_page_%1").arg(n));
  }
}

TEST_F(InformationPagesOnTheMainWindow, NavigationWorksFromTheKeyboard) {
  form->mnucolum_cir_Click();  // "柱的构造[&G]"
  ASSERT_EQ(form->visible_page(), 2);
  // Switching to a page puts focus on its "下页" label, so Return on that label turns to the next
  // page.
  QWidget* next = form->page(2)->findChild<QWidget*>(QStringLiteral("Label36"));
  EXPECT_EQ(QApplication::focusWidget(), next);
  QTest::keyClick(next, Qt::Key_Return);  // "下页"
  ASSERT_EQ(form->visible_page(), 3);
  // On the new page focus moves to "上页", and Space activates it just as Return does.
  QWidget* previous = form->page(3)->findChild<QWidget*>(QStringLiteral("Label39"));
  EXPECT_EQ(QApplication::focusWidget(), previous);
  QTest::keyClick(previous, Qt::Key_Space);  // "上页"
  EXPECT_EQ(form->visible_page(), 2);
  // Tab reaches "返回主菜单", and Enter presses it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  auto* back = form->page(2)->findChild<QPushButton*>(QStringLiteral("Command8"));
  EXPECT_EQ(QApplication::focusWidget(), back);
  QTest::keyClick(back, Qt::Key_Return);
  EXPECT_EQ(form->visible_page(), 0);
  // Going back to the main page returns focus to the launcher list.
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(form->List1()));
}

TEST_F(InformationPagesOnTheMainWindow, NavigationWorksWithTheMouse) {
  form->mnu_beam_gou_Click();
  QTest::mouseClick(form->page(4)->findChild<QWidget*>(QStringLiteral("Label74")), Qt::LeftButton);
  EXPECT_EQ(form->visible_page(), 5);
  QTest::mouseClick(form->page(5)->findChild<QWidget*>(QStringLiteral("Label87")), Qt::LeftButton);
  EXPECT_EQ(form->visible_page(), 4);
  form->mnu_wall_gouzao_Click();
  QTest::mouseClick(form->page(6)->findChild<QWidget*>(QStringLiteral("Label104")), Qt::LeftButton);
  EXPECT_EQ(form->visible_page(), 7);
  // From page 7 a menu shows another subject's first page and no other page.
  form->mnu_GouZao_Click();
  EXPECT_EQ(form->visible_page(), 1);
  // Pages are indexed 0 to kPageCount-1, and page 0 is the main page, so exactly one page may be
  // shown.
  for (int i = 0; i < structure_form::kPageCount; ++i) EXPECT_EQ(form->page(i)->isHidden(), i != 1);
  QTest::mouseClick(form->page(1)->findChild<QPushButton*>(QStringLiteral("Command9")), Qt::LeftButton);
  EXPECT_EQ(form->visible_page(), 0);
}

}  // namespace
}  // namespace kov
