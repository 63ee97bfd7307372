// The slab designer window opened for a test: scripted prompts, a fixed
// date, the window shown and active so that focus changes reach it.
#pragma once

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "slab/slab_form.h"
#include "support/ui_test_context.h"
#include "ui/suggestion_edit.h"

namespace kov::slab {

struct SlabWindow : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<slab_form> form;

  void SetUp() override {
    t.app.set_today([] { return QDate(2026, 12, 12); });
    open();
  }
  // A new visit: the main window forgets the slab result file first.
  void open() {
    t.app.shared().slab.Result_File.clear();
    form = std::make_unique<slab_form>(t.app);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
  }
  void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Leaves the focused box for the slab mark, which takes any text.
  void leave() { form->slab_code()->setFocus(Qt::TabFocusReason); }
  // Types a text and leaves the box with it.
  void accept(QLineEdit* box, const QString& text) {
    type(box, text);
    leave();
  }

  std::vector<test::ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(test::ScriptedPrompts::Kind::Message);
  }
  std::vector<test::ScriptedPrompts::Record> dialogs() const {
    return t.prompts.records_of(test::ScriptedPrompts::Kind::File);
  }
  QString path(const char* name) const { return QString::fromStdString(t.dir.file(name)); }
  std::int16_t state() { return t.app.shared().Cal_State; }
  const std::string& report() { return t.app.shared().slab.Slab_Result; }

  void set_edges(int left, int up, int right, int down) {
    form->set_list_position(form->List_Left(), left);
    form->set_list_position(form->List_up(), up);
    form->set_list_position(form->List_Right(), right);
    form->set_list_position(form->List_Down(), down);
  }
};

}  // namespace kov::slab
