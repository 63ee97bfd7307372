// The uplift-pile designer window: its opening, its validated boxes that keep
// a refused text, Calculate gathering every control, Display's state check,
// and the way in from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "foundation/zhuang_form.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::foundation {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

// Collects the item texts of a combo box in index order, so a whole fixed list can be compared at
// once rather than only its current text.
QStringList items_of(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Each test gets a fresh context and a fresh window, so prompt records, the shared state and the
// box texts never carry over between tests.
struct PileWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<zhuang_form> form;

  void SetUp() override {
    t.app.shared().Cal_State = 2;  // left by another designer
    // Cal_State is set to 2 before the window is built, so the first test can show that
    // constructing the window resets it to 0.
    form = std::make_unique<zhuang_form>(t.app);
    form->show();
    form->activateWindow();
    // The later tests move focus between boxes and send key clicks, which only reach the boxes
    // once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Only plain message prompts are returned; windows opened as modal dialogs are recorded under
  // another kind and are not counted here.
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
};

TEST_F(PileWindow, OpensWithItsCaptionPlaceAndDefaults) {
  EXPECT_EQ(form->objectName(), QStringLiteral("zhuang_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("抗拔桩裂缝验算"));
  EXPECT_EQ(form->pos(), QPoint(0, ui::twips_to_px(630)));
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  EXPECT_TRUE(form->Save_File().isEmpty());

  EXPECT_EQ(form->Text1()->text(), QStringLiteral("ZHx"));
  EXPECT_EQ(form->Zhuang_D()->text(), QStringLiteral("800"));
  EXPECT_TRUE(form->Zhuang_D()->items().isEmpty());
  EXPECT_EQ(form->Zhuang_N()->text(), QStringLiteral("300"));
  // The suggestions of the force box are compared in text order, not numeric order, exactly as
  // they stand.
  EXPECT_EQ(form->Zhuang_N()->items(), (QStringList{"1000", "1200", "1500", "500", "800"}));
  EXPECT_EQ(form->Zhuang_c()->text(), QStringLiteral("25"));
  EXPECT_EQ(form->Zhuang_c()->items(), (QStringList{"25", "35", "50", "70"}));
  const std::pair<QComboBox*, const char*> chosen[] = {
      {form->Zhuang_fc(), "C30"}, {form->Zhuang_fy(), "310"}, {form->Zhuang_Wmax(), "0.2"}, {form->steel_d(), "25"}};
  for (auto [list, text] : chosen) {
    EXPECT_EQ(list->currentText(), QString::fromUtf8(text)) << list->objectName().toStdString();
    EXPECT_FALSE(list->isEditable());
  }
  EXPECT_EQ(items_of(form->steel_d()),
            (QStringList{"10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "40"}));
  // Only the number of concrete grades is checked; the chosen grade C30 is checked in the loop
  // above.
  EXPECT_EQ(items_of(form->Zhuang_fc()).size(), 10);
  const std::pair<const char*, const char*> labels[] = {
      {"Label_fc", "砼fc="}, {"Label_c", "钢筋fy="},      {"Label_thichness", "保护层c="},
      {"Label_wmax", "裂缝Wmax="}, {"Label_Mk", "抗拔力N="}, {"Label1", "钢筋直径d="},
      {"L_b", "桩直径d"},    {"Label4", "mm"},           {"Label2", "桩编号："},
      {"Label3", "注：轴力单位为kN"}};
  for (auto [name, text] : labels) {
    ASSERT_NE(form->label(name), nullptr) << name;
    EXPECT_EQ(form->label(name)->text(), QString::fromUtf8(text)) << name;
  }
  // The picture box: 2000 x 2000 twips.
  EXPECT_EQ(form->Picture1()->size(), QSize(ui::twips_to_px(2000), ui::twips_to_px(2000)));
  // Buttons under the inputs, left to right: Calculate, Save, Display, Return.
  ui::DesignerShell& s = form->shell();
  // Pairwise x comparisons fix the left-to-right order of the four buttons, and the y comparison
  // puts the Calculate button below the force box.
  EXPECT_LT(s.command_cal()->x(), s.command_save()->x());
  EXPECT_LT(s.command_save()->x(), s.display()->x());
  EXPECT_LT(s.display()->x(), s.command_return()->x());
  EXPECT_GT(s.command_cal()->y(), form->Zhuang_N()->y());
}

// Every control reaches the calculation: the fourth worked case typed and
// chosen in the window (N 50, Wmax 0.4, fy 210, d 10, cover 20) with its own
// code, a pile of 1000 mm and C20; strength governs, so As stays
// 50000 / 210 = 238.1 whatever the diameter and the concrete.
TEST_F(PileWindow, CalculateGathersEveryControl) {
  form->Text1()->setText(QStringLiteral("P7"));
  form->Zhuang_N()->setText(QStringLiteral("50"));
  form->Zhuang_c()->setText(QStringLiteral("20"));
  form->Zhuang_D()->setText(QStringLiteral("1000"));
  // The lists are set by index; the report lines below tie index 3 to Wmax 0.4, index 0 to fy 210
  // and index 1 to C20.
  form->Zhuang_Wmax()->setCurrentIndex(3);
  form->Zhuang_fy()->setCurrentIndex(0);
  form->steel_d()->setCurrentIndex(0);
  form->Zhuang_fc()->setCurrentIndex(1);
  // The gathered input carries the texts and the list positions; checking it before the click
  // separates what the window reads from what the calculation prints.
  const UpliftPileInput in = form->gather_input();
  EXPECT_EQ(in.code, "P7");
  EXPECT_EQ(in.N, "50");
  EXPECT_EQ(in.D, "1000");
  EXPECT_EQ(in.cover, "20");
  EXPECT_EQ(in.fc_position, 1);
  EXPECT_EQ(in.fy_position, 0);
  EXPECT_EQ(in.wmax_position, 3);
  EXPECT_EQ(in.steel_d_position, 0);

  form->shell().command_cal()->click();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(t.app.shared().Cal_State, 1);
  const std::string& r = form->Result_Text();
  EXPECT_NE(r.find("  桩编号： P7, d=1000 mm, Wmax=0.4mm\r\n"), std::string::npos);
  EXPECT_NE(r.find("  材料强度: fc=C20, fy=210N/mm^2\r\n"), std::string::npos);
  EXPECT_NE(r.find("  轴力标准值N=50.0kN\r\n"), std::string::npos);
  EXPECT_NE(r.find("  受拉纵筋 As= 238mm^2\r\n"), std::string::npos);
  EXPECT_NE(r.find("  钢筋应力σss=210N/mm^2\r\n"), std::string::npos);
  // 50 kN is 50000 N, and 50000 / 210 = 238.1 mm^2, which the report prints as " 238".
  EXPECT_NEAR(form->Pile_As(), 50000.0 / 210, 1e-9);
  EXPECT_EQ(form->Pile_Code(), "P7");
}

// A force of 0 is below the 0.1 kN threshold, so Calculate is silent and leaves Cal_State at 0;
// only Display then speaks.
TEST_F(PileWindow, NoForceCalculatesNothingAndDisplayAsksForACalculation) {
  form->Zhuang_N()->setText(QStringLiteral("0"));
  form->shell().command_cal()->click();
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(form->Pile_As(), 0);
  // The answer is queued before the click because the prompt is shown while the click is being
  // handled.
  t.prompts.answer_message(Answer::Ok);
  form->shell().display()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("请先计算，然后显示计算结果！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("抗拔桩设计"));
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Modal).empty());
}

// A refused text stays in the box, on Enter and on leaving, and the focus
// comes back to it.
TEST_F(PileWindow, RefusedTextStaysInTheBox) {
  struct Case {
    QLineEdit* box;
    const char* text;
    const char* message;
    const char* title;
  };
  const Case cases[] = {
      {form->Zhuang_D(), "10001", "桩直径取值范围为300~10000mm，请重新输入！", "桩直径输入"},
      {form->Zhuang_N(), "-300", "抗拔轴力取值范围为0~1.0e5kN，请重新输入！", "抗拔力输入"},
      {form->Zhuang_c(), "150", "保护层厚度取值范围为20~100mm,请重新输入！", "保护层厚度输入"},
  };
  for (const Case& c : cases) {
    // Each box's accepted text is kept so it can be put back at the end of its case; otherwise the
    // refused text would stay in the box while the later cases run.
    const QString accepted = c.box->text();
    // Records are cleared per case so that exactly the two prompts of this case are counted.
    t.prompts.clear_records();
    c.box->setFocus(Qt::MouseFocusReason);
    c.box->setText(QString::fromUtf8(c.text));
    // Two answers are queued, one for the check on Enter and one for the check when the focus
    // leaves for Text1.
    t.prompts.answer_message(Answer::Ok);
    QTest::keyClick(c.box, Qt::Key_Return);
    t.prompts.answer_message(Answer::Ok);
    form->Text1()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(messages().size(), 2u) << c.text;
    EXPECT_EQ(messages()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(messages()[0].title, QString::fromUtf8(c.title));
    // Style 16 on a refusal, against style 0 for Display's reminder in the test above.
    EXPECT_EQ(messages()[0].style, 16);
    EXPECT_EQ(c.box->text(), QString::fromUtf8(c.text));
    // The focus returns to the refused box even though Text1 was just given it.
    EXPECT_TRUE(c.box->hasFocus()) << c.text;
    c.box->setText(accepted);
  }
}

// A refused text that reached a box without a check (the window lost the
// focus to another program) is refused by Calculate with the box's message,
// and the focus goes to that box.
TEST_F(PileWindow, CalculateRefusesABoxLeftWithARefusedText) {
  // setText alone runs no check, and other focus reason stands for losing the focus to another
  // program, so 150 stays unchecked until Calculate.
  form->Zhuang_c()->setText(QStringLiteral("150"));
  form->Text1()->setFocus(Qt::OtherFocusReason);
  t.prompts.answer_message(Answer::Ok);
  // Calculate is called directly on the shell; the refusal stops it before any calculation, so
  // Cal_State stays 0.
  form->shell().calculate();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("保护层厚度取值范围为20~100mm,请重新输入！"));
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  EXPECT_TRUE(form->Zhuang_c()->hasFocus());
}

// The menu action and the launcher (row 2, then Command1) each open the designer as a modal, which
// gives two records with the same name and caption.
TEST(PileFromTheMainWindow, MenuAndLauncherOpenTheDesigner) {
  UiTestContext t;
  structure_form main(t.app, program_designers());
  main.menu_action(QStringLiteral("mnucolum_pull"))->trigger();
  main.List1()->setCurrentRow(2);
  main.Command1_Click();
  const auto opened = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(opened.size(), 2u);
  for (const auto& r : opened) {
    EXPECT_EQ(r.text, QStringLiteral("zhuang_form"));
    EXPECT_EQ(r.title, QStringLiteral("抗拔桩裂缝验算"));
  }
  // After the launch, the text of row 2 carries a star before the designer's caption.
  EXPECT_EQ(main.List1()->item(2)->text(), QStringLiteral("★ 抗拔桩裂缝验算"));
}

}  // namespace
}  // namespace kov::foundation
