// The water-tank designer window: defaults, its validation table, the depth
// and height cross-updates, the top-slab rule, Display and Save, the ways of
// leaving (with the mended Yes whose save did not complete), the result
// file across visits, and the way in from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <filesystem>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "platform/gbk_text_file.h"
#include "slab/slab_form.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "design/result_file_header.h"
#include "wall/shuichi_form.h"
#include "wall/tank_result_file.h"
#include "wall/tank_texts.h"

namespace kov::wall {
namespace {

using test::read_bytes;
using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QStringList items_of(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

struct TankWindow : ::testing::Test {
  UiTestContext t;
  ui::OwnResults values;  // kept across visits, as the designer table keeps them
  std::unique_ptr<shuichi_form> form;
  int ended = 0;

  void SetUp() override {
    t.app.set_today([] { return QDate(2026, 12, 12); });
    t.app.set_end_program([this] { ++ended; });
    t.app.shared().Cal_State = 1;  // left by another designer
    open();
  }
  void TearDown() override { EXPECT_EQ(t.prompts.pending(), 0u); }
  void open() {
    form = std::make_unique<shuichi_form>(t.app, &values);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
  }
  void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Leaves the focused box for the code box, which takes any text.
  void leave() { form->shuichi_code()->setFocus(Qt::TabFocusReason); }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  std::size_t dialogs() const { return t.prompts.records_of(ScriptedPrompts::Kind::File).size(); }
  QString path(const char* name) const { return QString::fromStdString(t.dir.file(name)); }
  std::int16_t state() { return t.app.shared().Cal_State; }
  void calculate() {
    form->shell().command_cal()->click();
    ASSERT_EQ(state(), 1);
  }
  void trigger(const char* item) { form->menu_item(item)->trigger(); }
};

TEST_F(TankWindow, OpensWithItsDefaults) {
  EXPECT_EQ(form->windowTitle(), q(kTankTitle));
  EXPECT_EQ(form->objectName(), QStringLiteral("shuichi_form"));
  EXPECT_EQ(state(), 0);
  EXPECT_EQ(form->shuichi_code()->text(), QStringLiteral("SQ1"));
  EXPECT_EQ(form->shuichi_T()->text(), QStringLiteral("200"));
  EXPECT_EQ(form->shuichi_LB()->text(), QStringLiteral("3.0"));
  EXPECT_EQ(form->shuichi_Hb()->text(), QStringLiteral("3.0"));
  EXPECT_EQ(form->shuichi_H()->text(), QStringLiteral("3"));
  EXPECT_EQ(form->shuichi_h1()->text(), QStringLiteral("200"));
  EXPECT_EQ(form->shuichi_h2()->text(), QStringLiteral("100"));
  EXPECT_EQ(form->shuichi_c()->text(), QStringLiteral("20"));
  EXPECT_EQ(form->shuichi_fy()->currentText(), QStringLiteral("210"));
  EXPECT_EQ(form->shuichi_fc()->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(form->shuichi_Wmax()->currentText(), QStringLiteral("0.2"));
  EXPECT_EQ(form->list_top()->currentIndex(), 0);
  EXPECT_TRUE(form->list_top()->isEnabled());
  EXPECT_EQ(items_of(form->list_top()), (QStringList{q(kTankItems_list_top[0]), q(kTankItems_list_top[1])}));
  EXPECT_EQ(form->shuichi_LB()->items().size(), 10);
  EXPECT_EQ(form->shuichi_LB()->items()[2], QStringLiteral("3000"));
  EXPECT_EQ(form->menu_item("mnu_end")->text(), q(kTankCaption_mnu_end));
  EXPECT_EQ(form->menu_item("mnu_file_exit")->text(), q(kTankCaption_mnu_file_exit));
}

// The window with its sketch, saved for a person to look at when
// KOV_SCREENSHOT_DIR names a folder.  The sketch shows the outline (black),
// the supports and pressure (light red) and the section (light blue).
TEST_F(TankWindow, SketchIsDrawnInThePictureBox) {
  const QByteArray dir = qgetenv("KOV_SCREENSHOT_DIR");
  if (!dir.isEmpty()) form->grab().save(QString::fromLocal8Bit(dir) + "/shuichi_form.png");
  const QImage pic = form->Pic()->grab().toImage();
  int red = 0, blue = 0, black = 0;
  for (int y = 0; y < pic.height(); ++y) {
    for (int x = 0; x < pic.width(); ++x) {
      // Lines are drawn smoothed: a colour counts where it dominates.
      const QColor c = pic.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 100 && c.blue() < 100) ++red;
      if (c.blue() > 200 && c.red() < 100 && c.green() < 100) ++blue;
      if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++black;
    }
  }
  EXPECT_GT(red, 100);
  EXPECT_GT(blue, 30);
  EXPECT_GT(black, 100);
  // Without a width the picture is blank.
  form->shuichi_LB()->setText(QStringLiteral("abc"));
  form->pic_draw();
  const QImage blank = form->Pic()->grab().toImage();
  for (int y = 0; y < blank.height(); y += 3) {
    for (int x = 0; x < blank.width(); x += 3) ASSERT_EQ(blank.pixel(x, y), qRgb(255, 255, 255));
  }
}

// ---------------------------------------------------------------------------
// Validation

struct BoxCase {
  const char* name;
  QLineEdit* (*box)(shuichi_form&);
  const char *lo, *hi, *below, *above;
};

const BoxCase kBoxes[] = {
    {"shuichi_c", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_c(); }, "10", "70", "9.9", "71"},
    {"shuichi_h1", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_h1(); }, "80", "2000", "79", "2001"},
    {"shuichi_T", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_T(); }, "100", "2000", "99.5", "2000.1"},
    {"shuichi_H", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_H(); }, "0.5", "20", "0.4", "20.5"},
    {"shuichi_Hb", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_Hb(); }, "20", "0.5", "0.49", "21"},
    {"shuichi_LB", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_LB(); }, "0.5", "20", "0.1", "3000"},
    {"shuichi_h2", [](shuichi_form& f) -> QLineEdit* { return f.shuichi_h2(); }, "0", "2000", "-1", "2001"},
};

TEST_F(TankWindow, EveryBoxChecksOnEnterAndOnLeavingAndKeepsTheTypedText) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    const TankRuleText* rule = nullptr;
    for (const TankRuleText& r : kTankRuleTexts) {
      if (r.name == c.name) rule = &r;
    }
    ASSERT_NE(rule, nullptr);
    QLineEdit* box = c.box(*form);
    t.prompts.clear_records();
    for (const char* ok : {c.lo, c.hi}) {
      type(box, QString::fromUtf8(ok));
      enter(box);
    }
    EXPECT_TRUE(messages().empty());
    for (const char* bad : {c.below, c.above, "3.5a", "", "abc"}) {
      t.prompts.clear_records();
      t.prompts.answer_message(Answer::Ok);
      type(box, QString::fromUtf8(bad));
      enter(box);
      ASSERT_EQ(messages().size(), 1u) << bad;
      EXPECT_EQ(messages()[0].text, q(rule->message));
      EXPECT_EQ(messages()[0].title, q(rule->title));
      EXPECT_EQ(messages()[0].style, ui::msg::Critical);
      EXPECT_EQ(box->text(), QString::fromUtf8(bad));  // left as typed
      EXPECT_TRUE(box->hasFocus());
    }
    // Leaving with a refused text: the leaving message (the width box words
    // it differently), the text as typed, the focus back.
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    type(box, QString::fromUtf8(c.above));
    leave();
    ASSERT_EQ(messages().size(), 1u);
    const bool own_leave = !rule->leave_message.empty();
    EXPECT_EQ(messages()[0].text, q(own_leave ? rule->leave_message : rule->message));
    EXPECT_EQ(messages()[0].title, q(own_leave ? rule->leave_title : rule->title));
    EXPECT_EQ(box->text(), QString::fromUtf8(c.above));
    EXPECT_TRUE(box->hasFocus());
    // Back to a good value for the next box.
    t.prompts.clear_records();
    type(box, QString::fromUtf8(c.hi));
    leave();
    EXPECT_TRUE(messages().empty());
    open();
  }
}

TEST_F(TankWindow, WidthListItemThreeThousandIsRefusedOnLeaving) {
  // From the item "4000" one step up.
  type(form->shuichi_LB(), QStringLiteral("4000"));
  QTest::keyClick(form->shuichi_LB(), Qt::Key_Up);
  ASSERT_EQ(form->shuichi_LB()->text(), QStringLiteral("3000"));
  t.prompts.answer_message(Answer::Ok);
  leave();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, q(kTankRuleTexts[5].leave_message));
  EXPECT_TRUE(form->shuichi_LB()->hasFocus());
}

TEST_F(TankWindow, DepthAndHeightFollowEachOther) {
  // 6 typed into the depth while the height is 3.0: Enter raises the height.
  type(form->shuichi_H(), QStringLiteral("6"));
  enter(form->shuichi_H());
  EXPECT_EQ(form->shuichi_Hb()->text(), QStringLiteral("6"));
  // 2 typed into the height while the depth is 6: leaving lowers the depth.
  type(form->shuichi_Hb(), QStringLiteral("2"));
  leave();
  EXPECT_EQ(form->shuichi_H()->text(), QStringLiteral("2"));
  // A depth below the height leaves the height alone.
  type(form->shuichi_H(), QStringLiteral("1.5"));
  enter(form->shuichi_H());
  EXPECT_EQ(form->shuichi_Hb()->text(), QStringLiteral("2"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(TankWindow, TopSlabRule) {
  form->list_top()->setCurrentIndex(1);
  type(form->shuichi_h2(), QStringLiteral("50"));
  enter(form->shuichi_h2());
  EXPECT_EQ(form->shuichi_h2()->text(), QStringLiteral("0"));
  EXPECT_FALSE(form->list_top()->isEnabled());
  type(form->shuichi_h2(), QStringLiteral("120"));
  leave();
  EXPECT_TRUE(form->list_top()->isEnabled());
  EXPECT_EQ(form->list_top()->currentIndex(), 0);  // back to "顶端简支"
  form->list_top()->setCurrentIndex(1);
  type(form->shuichi_h2(), QStringLiteral("80"));
  enter(form->shuichi_h2());
  EXPECT_EQ(form->list_top()->currentIndex(), 0);
  EXPECT_TRUE(messages().empty());
}

// ---------------------------------------------------------------------------
// Display and Save

TEST_F(TankWindow, DisplayNeedsACalculationOfThisVisit) {
  calculate();
  values.file.clear();
  open();  // a new visit: state 0, the report kept
  EXPECT_FALSE(form->Result_Text().empty());
  t.prompts.answer_message(Answer::Ok);
  form->shell().display()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, q(kTankDisplayNeedsResult));
  EXPECT_EQ(messages()[0].title, q(kTankTitle));
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Modal).empty());
  calculate();
  form->shell().display()->click();
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, q(kTankViewerCaption));
  EXPECT_EQ(t.app.viewer().form().text(), QString::fromStdString(form->Result_Text()));
}

TEST_F(TankWindow, SaveWithAnEmptyCodeNamesItSQxAndTwiceWritesOnce) {
  form->shuichi_code()->clear();
  calculate();
  t.prompts.choose_file(path("tank.out"));
  form->shell().command_save()->click();
  EXPECT_EQ(form->shuichi_code()->text(), q(kTankEmptyCode));
  EXPECT_EQ(state(), 2);
  const std::string once = read_bytes(t.dir.file("tank.out"));
  trigger("mnu_file_save");  // state 2: nothing
  EXPECT_EQ(read_bytes(t.dir.file("tank.out")), once);
  EXPECT_EQ(dialogs(), 1u);
  // The report was built before the code was filled in: it echoes the empty code.
  EXPECT_NE(once.find(utf8_to_gbk(std::string(kTankHeadingFirst[0]) + " ,fc=")), std::string::npos);
}

TEST_F(TankWindow, ALaterVisitAppendsWithoutTheDialog) {
  calculate();
  const std::string first = form->Result_Text();
  t.prompts.choose_file(path("tank.out"));
  form->shell().command_save()->click();
  form->shell().command_return()->click();
  ASSERT_FALSE(form->isVisible());
  open();
  type(form->shuichi_H(), QStringLiteral("2"));
  leave();
  calculate();
  const std::string second = form->Result_Text();
  ASSERT_NE(first, second);
  form->shell().command_save()->click();
  EXPECT_EQ(dialogs(), 1u);
  EXPECT_EQ(state(), 2);
  // One header (checked column by column in tank_result_file_test), then
  // both reports, each followed by CR LF, in GBK.
  const std::string header =
      result_file_header_text(tank_result_file_family().header, "Saturday,December,12,2026");
  EXPECT_EQ(read_bytes(t.dir.file("tank.out")), utf8_to_gbk(header + first + "\r\n" + second + "\r\n"));
}

// A result file that cannot be written (here a folder of that name) gives
// the critical message naming the file and the reason, and the Save As
// dialog again; the file then chosen
// gets the whole header.  A later save whose file became unusable starts
// over the same way.  Meanwhile the results stay unsaved.
TEST_F(TankWindow, FileThatCannotBeWrittenAsksForAnotherFile) {
  std::filesystem::create_directory(t.dir.file("busy.out"));
  calculate();
  const std::string report = form->Result_Text();
  t.prompts.choose_file(path("busy.out")).answer_message(Answer::Ok).choose_file(path("good.out"));
  form->shell().command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, test::cannot_write_text(t.dir.file("busy.out"), EISDIR));
  EXPECT_EQ(messages()[0].title, q(kTankTitle));
  EXPECT_EQ(messages()[0].style, 16);  // critical icon, OK button
  const auto files = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(files.size(), 2u);
  for (const auto& f : files) {
    EXPECT_EQ(f.request.kind, ui::FileDialogKind::SaveAs);
    EXPECT_EQ(f.request.title, q(kTankSaveTitle));
    EXPECT_EQ(f.request.filter,
              QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|"));
    EXPECT_EQ(f.request.filter_index, 3);
    EXPECT_EQ(f.request.file_name, QString());
    EXPECT_EQ(f.request.flags, 2050);
  }
  EXPECT_EQ(state(), 2);
  const std::string header =
      result_file_header_text(tank_result_file_family().header, "Saturday,December,12,2026");
  EXPECT_EQ(read_bytes(t.dir.file("good.out")), utf8_to_gbk(header + report + "\r\n"));

  // The kept file becomes unusable: the next save reports it, asks again,
  // and a cancelled dialog leaves the results unsaved and the name empty.
  std::filesystem::remove(t.dir.file("good.out"));
  std::filesystem::create_directory(t.dir.file("good.out"));
  calculate();
  t.prompts.answer_message(Answer::Ok).cancel_file();
  form->shell().command_save()->click();
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 3u);
  EXPECT_EQ(state(), 1);
}

// ---------------------------------------------------------------------------
// Leaving

// Every way of leaving empties the slab result-file name.
TEST_F(TankWindow, LeavingEmptiesTheSlabResultFile) {
  struct Case {
    const char* name;
    std::function<void(TankWindow&)> leave;
  };
  const Case cases[] = {
      {"return", [](TankWindow& w) { w.form->shell().command_return()->click(); }},
      {"exit", [](TankWindow& w) { w.trigger("mnu_file_exit"); }},
      {"close box", [](TankWindow& w) { w.form->close(); }},
      {"return, No", [](TankWindow& w) {
         w.calculate();
         w.t.prompts.answer_message(Answer::No);
         w.form->shell().command_return()->click();
       }},
      {"close box, No", [](TankWindow& w) {
         w.calculate();
         w.t.prompts.answer_message(Answer::No);
         w.form->close();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    t.app.shared().slab.Result_File = "/tmp/slab.out";
    c.leave(*this);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
    EXPECT_EQ(state(), 0);
  }
}

// A Yes whose save did not complete (the dialog cancelled) keeps the window
// open with its results: at once for the close box and End; after the
// close-box question for Return.
TEST_F(TankWindow, YesWithoutACompletedSaveStays) {
  struct Case {
    const char* name;
    std::function<void(TankWindow&)> leave;
    std::vector<std::string_view> questions;
  };
  const Case cases[] = {
      {"close box", [](TankWindow& w) { w.form->close(); }, {kTankClosePrompt}},
      {"end", [](TankWindow& w) { w.trigger("mnu_end"); }, {kTankReturnPrompt}},
      {"return", [](TankWindow& w) { w.form->shell().command_return()->click(); },
       {kTankReturnPrompt, kTankClosePrompt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    calculate();
    t.app.shared().slab.Result_File = "/tmp/slab.out";
    t.prompts.clear_records();
    for (std::size_t i = 0; i < c.questions.size(); ++i) t.prompts.answer_message(Answer::Yes).cancel_file();
    c.leave(*this);
    ASSERT_EQ(messages().size(), c.questions.size());
    for (std::size_t i = 0; i < c.questions.size(); ++i) {
      EXPECT_EQ(messages()[i].text, q(c.questions[i]));
      EXPECT_EQ(messages()[i].title, q(kTankTitle));
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(t.app.shared().slab.Result_File, "/tmp/slab.out");
  }
}

TEST_F(TankWindow, EndAsksWithUnsavedResultsAndEndsTheProgram) {
  calculate();
  t.prompts.answer_message(Answer::Cancel);
  trigger("mnu_end");
  EXPECT_EQ(ended, 0);
  EXPECT_EQ(state(), 1);

  t.app.shared().slab.Result_File = "/tmp/slab.out";
  t.prompts.answer_message(Answer::Yes).choose_file(path("tank.out"));
  trigger("mnu_end");
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(state(), 2);
  EXPECT_TRUE(std::filesystem::exists(t.dir.file("tank.out")));
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());

  open();
  calculate();
  t.prompts.answer_message(Answer::No);
  trigger("mnu_end");
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(state(), 0);

  open();  // nothing to save: no question
  t.prompts.clear_records();
  trigger("mnu_end");
  EXPECT_EQ(ended, 3);
  EXPECT_TRUE(messages().empty());
}

// ---------------------------------------------------------------------------
// From the main window

TEST(TankFromTheMainWindow, MenuOpensTheDesignerAndASlabSaveAfterwardsAsksForAFile) {
  UiTestContext t;
  t.app.set_today([] { return QDate(2026, 12, 12); });
  structure_form main(t.app, program_designers());
  t.app.shared().slab.Result_File = t.dir.file("slab_old.out");
  const QString tank_file = QString::fromStdString(t.dir.file("tank.out"));
  t.prompts.on_modal([&](QDialog& d) {
    auto& f = dynamic_cast<shuichi_form&>(d);
    f.shell().command_cal()->click();
    f.shell().command_save()->click();
    f.shell().command_return()->click();
  });
  t.prompts.choose_file(tank_file);
  main.menu_action(QStringLiteral("mnu_shuichi"))->trigger();
  const auto opened = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].text, QStringLiteral("shuichi_form"));
  EXPECT_EQ(opened[0].title, q(kTankTitle));
  EXPECT_TRUE(std::filesystem::exists(t.dir.file("tank.out")));
  EXPECT_TRUE(t.app.shared().slab.Result_File.empty());
  EXPECT_EQ(main.List1()->item(7)->text(), QStringLiteral("★ 水池侧壁设计"));

  // The slab designer, opened from the launcher (which keeps the slab file
  // name as it is), asks for a file at its first save.
  t.prompts.on_modal([](QDialog& d) {
    auto& f = dynamic_cast<slab::slab_form&>(d);
    f.shell().command_cal()->click();
    f.shell().command_save()->click();
    f.shell().command_return()->click();
  });
  t.prompts.choose_file(QString::fromStdString(t.dir.file("slab_new.out")));
  main.List1()->setCurrentRow(0);
  main.Command1_Click();
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(t.dir.file("slab_new.out")));
  EXPECT_EQ(t.prompts.pending(), 0u);
}

}  // namespace
}  // namespace kov::wall
