// The shear-wall designer window: its opening, the end-zone rule with its
// scroll bar, Calculate gathering every control, Display of the inputs as
// they were calculated, the section-limit refusal, and the way in from the
// main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"
#include "wall/Shear_form.h"

namespace kov::wall {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

QStringList items_of(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// A list choice as the user makes it.
void choose(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  Q_EMIT list->activated(position);
}

struct WallWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<Shear_form> form;

  void SetUp() override {
    t.app.set_today([] { return QDate(2026, 12, 12); });
    t.app.shared().Cal_State = 1;  // left by another designer
    form = std::make_unique<Shear_form>(t.app);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  // Types a size and leaves the box for the next control.
  void type_and_leave(QLineEdit* box, const char* text) {
    box->setFocus(Qt::MouseFocusReason);
    box->setText(QString::fromUtf8(text));
    form->Text1()->setFocus(Qt::TabFocusReason);
  }
};

TEST_F(WallWindow, OpensWithItsCaptionPlaceAndDefaults) {
  EXPECT_EQ(form->objectName(), QStringLiteral("Shear_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("剪力墙截面设计"));
  EXPECT_EQ(form->pos(), QPoint(0, ui::twips_to_px(630)));
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  const std::pair<QLineEdit*, const char*> boxes[] = {
      {form->Text1(), "Qx"},   {form->Shear_t(), "300"}, {form->Shear_b(), "2000"}, {form->Shear_c(), "25"},
      {form->Shear_M(), "500"}, {form->Shear_N(), "-2000"}, {form->Shear_V(), "300"}};
  for (auto [box, text] : boxes) EXPECT_EQ(box->text(), QString::fromUtf8(text)) << box->objectName().toStdString();
  const QStringList forces{"1000", "1200", "1500", "200", "300", "45", "50", "500", "800"};
  EXPECT_EQ(form->Shear_N()->items(), forces);
  EXPECT_EQ(form->Shear_V()->items(), forces);
  EXPECT_EQ(form->Shear_M()->items(), (QStringList{"500", "800"}));
  EXPECT_EQ(form->Shear_N()->toolTip(), QStringLiteral("拉力为正，压力为负"));
  const std::pair<QComboBox*, const char*> chosen[] = {
      {form->Shear_fc(), "C30"}, {form->Shear_fy(), "310"},  {form->Shear_fyv(), "210"},
      {form->Shear_S(), "150"},  {form->Shear_fy1(), "310"}, {form->Shear_As1(), "0.30%"},
      {form->Kang_ZHen(), "无抗震组合"}, {form->Shear_h(), "宽度t的1.5倍"}};
  for (auto [list, text] : chosen) {
    EXPECT_EQ(list->currentText(), QString::fromUtf8(text)) << list->objectName().toStdString();
    EXPECT_FALSE(list->isEditable());
  }
  EXPECT_EQ(items_of(form->Shear_h()), (QStringList{"端部集中配置", "宽度t的1.5倍", "宽度t的2.0倍"}));
  EXPECT_EQ(items_of(form->Shear_As1()), (QStringList{"0.20%", "0.25%", "0.30%", "0.35%", "0.40%"}));
  EXPECT_EQ(form->VScroll1()->minimum(), 0);
  EXPECT_EQ(form->VScroll1()->maximum(), 2);
  EXPECT_EQ(form->VScroll1()->value(), 1);
  EXPECT_EQ(form->label("Label1", 1)->text(), QStringLiteral("竖向钢筋强度fy'="));
  EXPECT_EQ(form->label("Label1", 0)->text(), QStringLiteral("竖向钢筋配筋率ρ'="));
  EXPECT_EQ(form->label("L_h", 1)->text(), QStringLiteral("暗柱长度h="));
  EXPECT_EQ(form->label("Label4")->text(), QStringLiteral("注：轴力(拉力为正压力为负)、剪力单位为kN,弯矩单位为kN*m"));
  EXPECT_EQ(form->Picture1()->size(), QSize(ui::twips_to_px(2000), ui::twips_to_px(2000)));
}

// b <= 4 t concentrates the end-zone bars; the rule runs when a size passes
// its check and when an end-zone item is chosen.
TEST_F(WallWindow, EndZoneRuleFollowsTheSizes) {
  type_and_leave(form->Shear_t(), "499");
  EXPECT_EQ(form->Shear_h()->currentIndex(), 1);  // 2000 > 1996: the choice stays
  type_and_leave(form->Shear_t(), "500");
  EXPECT_EQ(form->Shear_h()->currentIndex(), 0);  // 2000 = 4 x 500
  EXPECT_EQ(form->VScroll1()->value(), 0);

  // A short wall: choosing 2.0 t or stepping the scroll bar down falls back.
  choose(form->Shear_h(), 2);
  EXPECT_EQ(form->Shear_h()->currentIndex(), 0);
  form->VScroll1()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form->Shear_h()->currentIndex(), 0);
  EXPECT_EQ(form->VScroll1()->value(), 0);

  // Enter in the length box runs the rule too.
  type_and_leave(form->Shear_t(), "300");
  form->Shear_h()->setCurrentIndex(1);
  form->Shear_b()->setFocus(Qt::MouseFocusReason);
  form->Shear_b()->setText(QStringLiteral("1200"));
  QTest::keyClick(form->Shear_b(), Qt::Key_Return);
  EXPECT_EQ(form->Shear_h()->currentIndex(), 0);
  EXPECT_TRUE(messages().empty());
}

TEST_F(WallWindow, ScrollBarStepsTheEndZoneOfALongWall) {
  QScrollBar* bar = form->VScroll1();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the lower arrow
  EXPECT_EQ(form->Shear_h()->currentText(), QStringLiteral("宽度t的2.0倍"));
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(form->Shear_h()->currentText(), QStringLiteral("端部集中配置"));
}

// Every control reaches the calculation and both reports: the case worked by
// hand in the calculation's tests (M 0, N 300 tension, V 1000: As 0,
// Asw 135, Asv 217), with another code, cover, materials and spacing whose
// effects are worked here: C25, fy 360, fyw 210, fyv 310, s 200, rho
// 0.25 %, 2.0 t, seismic.
//   geometry: a_s 47.5 (c 35), h_c 600 - 95 = 505, l_w 2000 - 1010 - 95 = 895,
//   b' 2000, h0 1952.5; rho_t 0.0025 x 300 = 0.75; Asw = 0.75 x 200 = 150.
//   seismic: N = -255 kN, M 0, V 850 kN.  Web: 1000 x 255 / (210 x 0.75 x 895)
//   = 1.81 > 1, so end-zone steel: M 0 gives u = 255000 / (720 As + 140962.5)
//   = 1 at As = 158.4 (band 0.99..1.01: 155.0 .. 161.9).
//   shear (C25 fc 12.5): lambda 1.5, N -255 within -0.04 x 12.5 x 300 x
//   1952.5 / 1000 = -292.9; 0.04 fc t h0 = 292 875; 0.1 x (-255000) = -25 500;
//   Asv = 200 x (850000 - 267375) / (0.8 x 310 x 1952.5) = 240.6.
TEST_F(WallWindow, CalculateGathersEveryControlIntoBothReports) {
  form->Text1()->setText(QStringLiteral("Q7"));
  form->Shear_c()->setText(QStringLiteral("35"));
  form->Shear_M()->setText(QStringLiteral("0"));
  form->Shear_N()->setText(QStringLiteral("300"));
  form->Shear_V()->setText(QStringLiteral("1000"));
  form->Shear_fc()->setCurrentIndex(2);
  form->Shear_fy()->setCurrentIndex(2);
  form->Shear_fy1()->setCurrentIndex(0);
  form->Shear_fyv()->setCurrentIndex(1);
  form->Shear_S()->setCurrentIndex(4);
  form->Shear_As1()->setCurrentIndex(1);
  choose(form->Shear_h(), 2);
  form->Kang_ZHen()->setCurrentIndex(1);
  form->shell().command_cal()->click();
  ASSERT_TRUE(messages().empty());
  EXPECT_EQ(t.app.shared().Cal_State, 1);
  EXPECT_DOUBLE_EQ(form->Asw_Area(), 150);
  EXPECT_NEAR(form->Asv_Area(), 240.6, 0.1);
  const int As = std::stoi(form->As_Text());
  EXPECT_GE(As, 155);
  EXPECT_LE(As, 161);
  const std::string as = form->As_Text();
  EXPECT_EQ(form->shell().report(),
            "\r\n"
            "     剪力墙设计,墙编号:Q7\r\n"
            "     b=300mm,  h=2000mm\r\n"
            "     fc= C25,fy=360N/mm^2,fyw=210N/mm^2, fyv=310N/mm^2\r\n"
            "\r\n"
            "     M= 0kN.m, N=300kN, V=1000kN\r\n"
            "     每边暗柱纵筋（总和） As = " + as + "\r\n"
            "     竖向分布纵筋 Asw=   150 mm^2@200mm\r\n"
            "     水平分布钢筋 Asv=   240 mm^2@200mm\r\n");

  // The file: header, then the body worded for the file, ended by an empty line.
  t.prompts.choose_file(QString::fromStdString(t.dir.file("wall.out")));
  form->shell().command_save()->click();
  const std::string text = gbk_to_utf8(test::read_bytes(t.dir.file("wall.out")));
  const std::string body =
      "    剪力墙编号： Q7, b*h=300*2000 mm\r\n"
      "    fc= C25,  fy = 360N/mm^2 ,fyw=210N/mm^2, fyv=  310N/mm^2\r\n"
      "\r\n"
      "    M=0kN.m,  N=300 kN, V=1000kN\r\n"
      "    每边暗柱纵筋总和As=" + as + "\r\n"
      "    竖向分布纵筋Asw= 150mm^2@200mm\r\n"
      "    水平分布钢筋Asv= 240mm^2@200mm\r\n"
      "\r\n";
  ASSERT_GE(text.size(), body.size());
  EXPECT_EQ(text.substr(text.size() - body.size()), body);
  EXPECT_NE(text.find("          单位规定：长度(mm); 弯矩(kN.m); 面积(mm^2)\r\n\r\n    剪力墙编号"), std::string::npos);
}

// Display and the file print the inputs as they were calculated, not the
// boxes' texts of today.
TEST_F(WallWindow, DisplayShowsTheInputsOfTheCalculation) {
  form->shell().command_cal()->click();
  form->Shear_M()->setText(QStringLiteral("800"));
  form->Text1()->setText(QStringLiteral("   "));
  form->shell().display()->click();
  const QString shown = t.app.viewer().form().text();
  EXPECT_TRUE(shown.contains(QStringLiteral("     M= 500kN.m, N=-2000kN, V=300kN\r\n")));
  EXPECT_TRUE(shown.contains(QStringLiteral("墙编号:Qx\r\n")));
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).back().title, QStringLiteral("剪力墙的计算结果"));
}

TEST_F(WallWindow, DisplayBeforeACalculationAsksForOne) {
  t.prompts.answer_message(Answer::Ok);
  form->shell().display()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("剪力墙截面设计"));
  EXPECT_EQ(messages()[0].style, 0);
}

// Compression above fc A (C30: 15 x 300 x 2000 = 9000 kN) is refused; the
// results of an earlier calculation stay, with nothing to save.
TEST_F(WallWindow, SectionLimitRefusesAndKeepsTheEarlierResults) {
  form->shell().command_cal()->click();
  const std::string as = form->As_Text();
  form->Shear_N()->setText(QStringLiteral("-9001"));
  t.prompts.answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("N>1.0fcA,重新选择截面"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("剪力墙截面设计"));
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_EQ(t.app.shared().Cal_State, 0);
  EXPECT_EQ(form->As_Text(), as);
}

// A thickness of 0 left in its box (the window lost the focus to another
// program) is refused by Calculate with the box's message and focus.
TEST_F(WallWindow, CalculateRefusesAThicknessOfZero) {
  form->Shear_t()->setText(QStringLiteral("0"));
  form->Text1()->setFocus(Qt::OtherFocusReason);
  t.prompts.answer_message(Answer::Ok);
  form->shell().calculate();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("剪力墙厚度取值范围为100~1000mm，请重新输入！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("剪力墙截面输入"));
  EXPECT_TRUE(form->Shear_t()->hasFocus());
  EXPECT_EQ(t.app.shared().Cal_State, 0);
}

TEST_F(WallWindow, AxialForceBoundsAndTheKeptText) {
  struct Case {
    QLineEdit* box;
    const char* text;
    const char* message;  // nullptr: passes
  };
  const Case cases[] = {
      {form->Shear_N(), "-1000000", nullptr},
      {form->Shear_N(), "-1000000.5", "剪力墙轴力取值范围为-1.0e6~1.0e6kN，请重新输入！"},
      {form->Shear_c(), "19", "保护层厚度取值范围为20~100mm，请重新输入！"},
      {form->Shear_c(), "100", nullptr},
      {form->Shear_t(), "abc", "剪力墙厚度取值范围为100~1000mm，请重新输入！"},
  };
  for (const Case& c : cases) {
    t.prompts.clear_records();
    c.box->setFocus(Qt::MouseFocusReason);
    c.box->setText(QString::fromUtf8(c.text));
    if (c.message) t.prompts.answer_message(Answer::Ok);
    QTest::keyClick(c.box, Qt::Key_Return);
    ASSERT_EQ(messages().size(), c.message ? 1u : 0u) << c.text;
    if (c.message) {
      EXPECT_EQ(messages()[0].text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(c.box->text(), QString::fromUtf8(c.text));
    EXPECT_TRUE(c.box->hasFocus());
    c.box->setText(c.box == form->Shear_c() ? QStringLiteral("25") : QStringLiteral("300"));  // accepted again
  }
}

TEST(WallFromTheMainWindow, MenuAndLauncherOpenTheDesigner) {
  UiTestContext t;
  structure_form main(t.app, program_designers());
  main.menu_action(QStringLiteral("mnu_shear"))->trigger();
  main.List1()->setCurrentRow(8);
  main.Command1_Click();
  const auto opened = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(opened.size(), 2u);
  for (const auto& r : opened) {
    EXPECT_EQ(r.text, QStringLiteral("Shear_form"));
    EXPECT_EQ(r.title, QStringLiteral("剪力墙截面设计"));
  }
  EXPECT_EQ(main.List1()->item(8)->text(), QStringLiteral("★ 剪力墙截面设计"));
}

}  // namespace
}  // namespace kov::wall
