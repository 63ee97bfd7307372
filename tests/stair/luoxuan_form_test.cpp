// The spiral stair window: its defaults, the validation table with its Enter
// and leaving differences, the straight-part and column rules, the help
// page, Calculate with its messages and pointer, the diagram pictures and
// their paging, the print hand-off and a print to PDF, the result file byte
// for byte, leaving, and the window opened from the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>

#include "app/structure_form.h"
#include "platform/gbk_text_file.h"
#include "print/print_form.h"
#include "stair/luoxuan_form.h"
#include "stair/luoxuan_form_pictures.h"
#include "support/report_columns_check.h"
#include "support/ui_test_context.h"
#include "ui/display_form.h"
#include "ui/range_check.h"

namespace kov::stair {
namespace {

using test::blanks;
using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

const QString kDesign = QStringLiteral("螺旋楼梯设计");
const QString kCalc = QStringLiteral("螺旋楼梯计算");

// The header of a save on Saturday 12 December 2026, by character column:
// closing stars at 64, 65, 66 and 70; the units line without ")".
std::string luoxuan_header() {
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  h += b10 + "*" + blanks(18) + "-------楼梯计算结果------" + blanks(15) + "*\r\n";
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  h += "\r\n          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2\r\n\r\n";
  return h;
}

void choose(QComboBox* list, int position) {
  list->setCurrentIndex(position);
  Q_EMIT list->activated(position);
}

void save_shot(QWidget& w, const char* name) {
  const QByteArray dir = qgetenv("KOV_SCREENSHOT_DIR");
  if (!dir.isEmpty()) w.grab().save(QString::fromLocal8Bit(dir) + "/" + name);
}

struct LuoxuanWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<luoxuan_form> form;
  int ended = 0;

  void SetUp() override {
    t.app.set_today([] { return QDate(2026, 12, 12); });
    t.app.set_end_program([this] { ++ended; });
    open();
  }
  void open() {
    form = std::make_unique<luoxuan_form>(t.app);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { EXPECT_EQ(t.prompts.pending(), 0u); }

  QLineEdit* box(const char* name) const { return form->box(name); }
  QComboBox* list(const char* name) const { return form->list(name); }
  ui::RangeCheck& check(const char* name) const { return *form->fields().find(box(name)); }
  void type_and_enter(const char* name, const QString& text) {
    box(name)->setFocus(Qt::MouseFocusReason);
    box(name)->setText(text);
    QTest::keyClick(box(name), Qt::Key_Return);
  }
  // Types a text into a box and leaves it for the stair's code box.
  void type_and_leave(const char* name, const QString& text) {
    box(name)->setFocus(Qt::MouseFocusReason);
    box(name)->setText(text);
    box("TB")->setFocus(Qt::TabFocusReason);
  }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  QAction* action(const char* name) const { return form->findChild<QAction*>(QString::fromLatin1(name)); }
  void calculate() {
    form->shell().command_cal()->click();
    ASSERT_EQ(form->Result_State(), 1);
  }
  std::string file_bytes(const char* name) const { return test::read_bytes(t.dir.file(name)); }
};

TEST_F(LuoxuanWindow, OpensWithTheDefaults) {
  EXPECT_EQ(form->objectName(), QStringLiteral("luoxuan_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("钢筋混凝土螺旋楼版"));
  const std::pair<const char*, const char*> texts[] = {
      {"TB_L1", "1200"}, {"tb_R1", "3000"}, {"tb_L3", "1200"}, {"tb_h1", "100"},  {"tb_h2", "120"},
      {"tb_h3", "100"},  {"TB_HH1", "0"},   {"Tb_H", "1800"},  {"TB_HH2", "0"},   {"tb_R2", "3000"},
      {"TB_b", "1200"},  {"tb_alfa", "180"}, {"tb_hh", "160"}, {"TB_Beita", "60"}, {"Tb_Beita2", "120"},
      {"TB_q1", "6"},    {"TB_c", "15"},    {"TB", "TB1"}};
  for (const auto& [name, text] : texts) {
    ASSERT_NE(box(name), nullptr) << name;
    EXPECT_EQ(box(name)->text(), QString::fromLatin1(text)) << name;
  }
  EXPECT_EQ(box("TB_L1")->toolTip(), QStringLiteral("AB段水平长度"));
  EXPECT_EQ(box("Tb_H")->toolTip(), QStringLiteral("BC段爬升高度"));
  EXPECT_TRUE(box("tb_alfa")->toolTip().isEmpty());
  EXPECT_EQ(list("TB_fc")->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(list("TB_fy")->currentText(), QStringLiteral("310"));
  EXPECT_EQ(list("TB_fyv")->currentText(), QStringLiteral("210"));
  for (const char* s : {"Brace1", "brace2", "brace3", "brace4"}) {
    EXPECT_EQ(list(s)->currentText(), QStringLiteral("简支支座")) << s;
  }
  EXPECT_EQ(list("Com_Zhu_Num")->currentText(), QStringLiteral("弧段中间无柱"));
  for (const char* n : {"TB_Beita", "Tb_Beita2"}) EXPECT_FALSE(box(n)->isEnabled()) << n;
  for (const char* n : {"Label2", "Label24"}) EXPECT_FALSE(form->label(n)->isEnabled()) << n;
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(form->Result_Text().empty());
  EXPECT_TRUE(form->Save_File().isEmpty());
  EXPECT_EQ(form->Draw_Page(), 1);
  EXPECT_EQ(form->Landing_Flag(), 1);
  EXPECT_FALSE(form->Picture1()->isVisible());
  EXPECT_FALSE(form->Picture2()->isVisible());
  // Menu bar: 文件, a spacer of 73 blanks, 帮助.
  QStringList bar;
  for (QAction* a : form->shell().menu_bar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"文件[&F]", QString(73, QLatin1Char(' ')), "帮助[&H]"}));
  EXPECT_EQ(action("mnu_exit")->text(), QStringLiteral("返回[&X]"));
  EXPECT_EQ(action("mnu_end")->text(), QStringLiteral("结束[&E]"));
  EXPECT_EQ(action("menu_save")->text(), QStringLiteral("存盘[&S]"));
  save_shot(*form, "luoxuan_form.png");
}

// The validation table with its Enter and leaving differences.
TEST_F(LuoxuanWindow, RefusedTextsFollowTheBoxTable) {
  struct Step {
    const char* box;
    const char* text;
    bool enter;           // Enter, else leaving
    const char* message;  // empty: accepted
    const char* title;
    const char* after;    // the box's text afterwards
  };
  const Step steps[] = {
      // alpha: Enter accepts 90 without remembering it, so "abc" puts 180 back.
      {"tb_alfa", "90", true, "", "", "90"},
      {"tb_alfa", "abc", true, "楼梯旋转角度限制在10～720度范围内，请重新输入！", "螺旋楼梯设计", "180"},
      // Leaving remembers: a later refusal puts 90 back.
      {"tb_alfa", "90", false, "", "", "90"},
      {"tb_alfa", "721", false, "楼梯旋转角度限制在10～720度范围内，请重新输入！", "螺旋楼梯设计", "90"},
      // R1 remembers on Enter.
      {"tb_R1", "4000", true, "", "", "4000"},
      {"tb_R1", "499", true, "楼梯中心线半径限制在500～50000mm范围内，请重新输入！", "螺旋楼梯设计", "4000"},
      // l3 left with "abc" keeps the text.
      {"tb_L3", "abc", false, "平台2长度限制在0～10000mm范围内，请重新输入！", "螺旋楼梯设计", "abc"},
      {"tb_L3", "1200", false, "", "", "1200"},
      // The cover, under its own title; both bounds belong to the range.
      {"TB_c", "14.9", true, "保护层厚度限制在15～50mm之间，请重新输入！", "保护层厚度输入", "15"},
      {"TB_c", "51", false, "保护层厚度限制在15～50mm之间，请重新输入！", "保护层厚度输入", "15"},
      {"TB_c", " 50 ", false, "", "", " 50 "},
      {"TB_q1", "", false, "其它荷载设计值限制在0～5000kN/m^2范围内，请重新输入！", "螺旋楼梯设计", "6"},
      {"TB_HH1", "-10000", false, "", "", "-10000"},
      {"TB_HH1", "-10001", true, "楼梯直段AB爬升高度限制在-10000～10000mm范围内，请重新输入！", "螺旋楼梯设计",
       "-10000"},
  };
  for (const Step& s : steps) {
    t.prompts.clear_records();
    const bool refused = std::string_view(s.message).size() > 0;
    if (refused) t.prompts.answer_message(Answer::Ok);
    if (s.enter) {
      type_and_enter(s.box, QString::fromUtf8(s.text));
    } else {
      type_and_leave(s.box, QString::fromUtf8(s.text));
    }
    const auto m = messages();
    ASSERT_EQ(m.size(), refused ? 1u : 0u) << s.box << " " << s.text;
    if (refused) {
      EXPECT_EQ(m[0].text, QString::fromUtf8(s.message)) << s.box;
      EXPECT_EQ(m[0].title, QString::fromUtf8(s.title)) << s.box;
      EXPECT_EQ(m[0].style, 16) << s.box;  // stop icon, OK only
      // Enter keeps the focus; a refused leave brings it back.
      EXPECT_TRUE(box(s.box)->hasFocus()) << s.box;
    }
    EXPECT_EQ(box(s.box)->text(), QString::fromUtf8(s.after)) << s.box << " " << s.text;
  }
}

TEST_F(LuoxuanWindow, StraightPartsFollowTheirLengths) {
  // l2 of 150 left: no AB.
  list("brace2")->setCurrentIndex(2);
  type_and_leave("TB_L1", "150");
  EXPECT_EQ(box("TB_L1")->text(), QStringLiteral("0"));
  EXPECT_FLOAT_EQ(form->L2(), 0);
  EXPECT_EQ(list("Brace1")->currentIndex(), 2);
  EXPECT_EQ(list("brace2")->currentIndex(), 0);
  for (QWidget* w : std::initializer_list<QWidget*>{list("Brace1"), box("tb_h1"), box("TB_HH1"), form->label("Label8"),
                                                    form->label("Label22"), form->label("Label12")}) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }
  // l2 of 1500 left: AB again, its rise and thickness reset.
  type_and_leave("TB_L1", "1500");
  EXPECT_FLOAT_EQ(form->L2(), 1.5f);
  EXPECT_EQ(list("Brace1")->currentIndex(), 0);
  EXPECT_TRUE(box("tb_h1")->isEnabled());
  EXPECT_EQ(box("TB_HH1")->text(), QStringLiteral("0"));
  EXPECT_EQ(box("tb_h1")->text(), QStringLiteral("100"));
  // Even an unchanged length resets them.
  box("tb_h1")->setText(QStringLiteral("150"));
  type_and_enter("TB_L1", "1500");
  EXPECT_EQ(box("tb_h1")->text(), QStringLiteral("100"));

  // l3 of 50 by Enter: no CD, its thickness and rise become 0.
  type_and_enter("tb_L3", "50");
  EXPECT_EQ(box("tb_L3")->text(), QStringLiteral("0"));
  EXPECT_EQ(box("tb_h3")->text(), QStringLiteral("0"));
  EXPECT_EQ(box("TB_HH2")->text(), QStringLiteral("0"));
  EXPECT_EQ(list("brace4")->currentIndex(), 2);
  EXPECT_FALSE(box("tb_h3")->isEnabled());
  EXPECT_FALSE(form->label("Label17")->isEnabled());
  // Left with 800: CD again, texts set but not remembered.
  type_and_leave("tb_L3", "800");
  EXPECT_EQ(box("tb_h3")->text(), QStringLiteral("100"));
  EXPECT_EQ(check("tb_h3").accepted(), QStringLiteral("0"));
  EXPECT_EQ(check("tb_L3").accepted(), QStringLiteral("0"));
  EXPECT_EQ(list("brace4")->currentIndex(), 0);
}

TEST_F(LuoxuanWindow, RefusedStraightLengthSwitchesTheThicknessChecksOff) {
  // The leave checks run as the focus handler runs them, without moving the
  // focus (a refused leave holds the focus in its box).
  auto leave = [this](const char* name, const char* text) {
    box(name)->setText(QString::fromUtf8(text));
    return form->fields().check_on_leave(check(name));
  };
  t.prompts.answer_message(Answer::Ok);
  EXPECT_FALSE(leave("TB_L1", "-5"));
  EXPECT_EQ(form->Landing_Flag(), 0);
  EXPECT_EQ(box("TB_L1")->text(), QStringLiteral("1200"));  // put back after the message
  // While the flag is 0, leaving h2, H2, h3 or H3 checks nothing.
  for (const char* n : {"tb_h1", "TB_HH1", "tb_h3", "TB_HH2"}) EXPECT_TRUE(leave(n, "abc")) << n;
  EXPECT_EQ(messages().size(), 1u);
  // Enter still checks.
  t.prompts.answer_message(Answer::Ok);
  type_and_enter("tb_h1", QStringLiteral("abc"));
  EXPECT_EQ(messages().size(), 2u);
  EXPECT_EQ(box("tb_h1")->text(), QStringLiteral("100"));
  // l3 refused on leaving keeps its text; Enter does not change the flag,
  // an accepted leave sets it back to 1.
  EXPECT_TRUE(leave("TB_L1", "1200"));
  EXPECT_EQ(form->Landing_Flag(), 1);
  t.prompts.answer_message(Answer::Ok);
  EXPECT_FALSE(leave("tb_L3", "x"));
  EXPECT_EQ(box("tb_L3")->text(), QStringLiteral("x"));
  EXPECT_EQ(form->Landing_Flag(), 0);
  type_and_enter("tb_L3", "1200");
  EXPECT_EQ(form->Landing_Flag(), 0);
  EXPECT_TRUE(leave("tb_L3", "1200"));
  EXPECT_EQ(form->Landing_Flag(), 1);
}

TEST_F(LuoxuanWindow, ColumnChoiceFillsTheAnglesInTheGeneralFormat) {
  choose(list("Com_Zhu_Num"), 1);
  EXPECT_TRUE(box("TB_Beita")->isEnabled());
  EXPECT_FALSE(box("Tb_Beita2")->isEnabled());
  EXPECT_EQ(box("TB_Beita")->text(), QStringLiteral(" 90"));
  type_and_leave("tb_alfa", "100");
  choose(list("Com_Zhu_Num"), 2);
  EXPECT_TRUE(box("Tb_Beita2")->isEnabled());
  EXPECT_EQ(box("TB_Beita")->text(), QStringLiteral(" 33.3333333333333"));
  EXPECT_EQ(box("Tb_Beita2")->text(), QStringLiteral(" 66.6666666666667"));
  EXPECT_EQ(check("Tb_Beita2").accepted(), QStringLiteral(" 66.6666666666667"));
  // The texts pass their own check, and no column disables but keeps them.
  type_and_leave("TB_Beita", " 33.3333333333333");
  choose(list("Com_Zhu_Num"), 0);
  EXPECT_FALSE(box("TB_Beita")->isEnabled());
  EXPECT_EQ(box("TB_Beita")->text(), QStringLiteral(" 33.3333333333333"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(LuoxuanWindow, HelpPageInTheViewer) {
  action("menu_help")->trigger();
  const std::string expected =
      "\r\n"
      "  本程序可以用来计算螺旋楼梯。 简支支座为水平柱状铰与楼梯连接；\r\n"
      "  无直段AB、CD时简支支座B、C处有扭矩和弯矩，有直段时BC支座约束\r\n"
      "  无扭矩和弯矩,弧线段BC与直段AB、CD的节点处的扭矩和弯矩互相平衡。\r\n"
      "  无梯梁表示支座完全自由。注意： 螺旋楼梯形心中心线并不在b/2处。\r\n"
      "  抗扭纵筋及径向抗弯纵筋配在楼梯上、下侧，法向抗弯纵筋配在两侧。\r\n"
      "  当爬升高度为0时可以计算平面弧形梁(两端可带有直段)!\r\n"
      "\r\n"
      "  R1为楼梯截面中心半径,R2为楼梯荷载中心半径,AB，CD为楼梯休息平台,\r\n"
      "  (或斜段),H1、H2、H3分别为楼梯BC段、AB段、CD段爬升高度,h1,h2,h3分\r\n"
      "  别为梯段BC、直段AB、CD的板厚。程序自动计算自重，q为活荷载、抹灰\r\n"
      "  等其它荷载设计值，单位为kN/m^2,若计算梁时请将线荷载除以梁宽 b 。\r\n";
  ui::display_form& v = t.app.viewer().form();
  EXPECT_EQ(v.text().toUtf8().toStdString(), expected);
  EXPECT_EQ(v.windowTitle(), QStringLiteral("-----钢筋混凝土螺旋楼梯-----"));
  EXPECT_EQ(v.left_twips(), 0);
  EXPECT_EQ(v.top_twips(), 1500);
  EXPECT_EQ(v.width_twips(), 8750);
  EXPECT_EQ(v.text_width_twips(), 8650);
  EXPECT_EQ(form->Result_State(), 0);
}

TEST_F(LuoxuanWindow, CalculateShowsTheEngineMessagesAndRestoresThePointer) {
  struct Case {
    std::function<void()> set;
    const char* message;
    QString title;
    int style;
  };
  const Case cases[] = {
      {[this] { box("TB_b")->setText("3001"); }, "楼梯宽度b>R1,请重新输入数据！", kDesign, 16},
      {[this] {
         box("Tb_H")->setText("49");
         box("tb_alfa")->setText("360");
       },
       "平面弧形梁圆心角必须小于360°，请重新选择数据！", kDesign, 16},
      {[this] {
         for (const char* s : {"Brace1", "brace2", "brace3", "brace4"}) list(s)->setCurrentIndex(2);
       },
       "方程组无解，请检查支座约束是否合理!", kCalc, 0},
  };
  calculate();  // an earlier calculation's results do not survive a refusal
  for (const Case& c : cases) {
    open();
    calculate();
    c.set();
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    form->shell().command_cal()->click();
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u) << c.message;
    EXPECT_EQ(m[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(m[0].title, c.title);
    EXPECT_EQ(m[0].style, c.style);
    EXPECT_EQ(form->Result_State(), 0);
    EXPECT_FALSE(form->shell().command_cal()->testAttribute(Qt::WA_SetCursor));
  }
  // A refused text left in l3 stops Calculate with the box's own message
  // and the focus back in it.
  open();
  t.prompts.answer_message(Answer::Ok);
  type_and_leave("tb_L3", "abc");
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("平台2长度限制在0～10000mm范围内，请重新输入！"));
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(box("tb_L3")->hasFocus());
  EXPECT_FALSE(form->shell().command_cal()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(LuoxuanWindow, CalculateShowsTheNormalForceOnThePageView) {
  calculate();
  EXPECT_FALSE(form->shell().command_cal()->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(form->Draw_Page(), 1);
  EXPECT_TRUE(form->Picture1()->isVisible());
  EXPECT_FALSE(form->Picture2()->isVisible());
  EXPECT_EQ(form->Arc_N(), 180);
  // Green axis and text, red curve, on black.
  const QImage& img = form->Picture1()->image();
  bool green = false, red = false;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      green = green || (c.green() > 200 && c.red() < 60);
      red = red || (c.red() > 200 && c.green() < 60);
    }
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(red);
  EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::black));
  save_shot(*form, "luoxuan_page_view.png");
}

TEST_F(LuoxuanWindow, PageViewStepsThroughTheSixComponentsAndHides) {
  calculate();
  auto* next = form->Picture1()->findChild<ClickLabel*>(QStringLiteral("Label19"));
  auto* back = form->Picture1()->findChild<ClickLabel*>(QStringLiteral("Label11"));
  ASSERT_NE(next, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(next->text(), QStringLiteral("下页"));
  std::vector<int> pages;
  for (int i = 0; i < 6; ++i) {
    QTest::mouseClick(next, Qt::LeftButton);
    pages.push_back(form->Draw_Page());
  }
  EXPECT_EQ(pages, (std::vector<int>{2, 3, 4, 5, 6, 1}));
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_FALSE(form->Picture1()->isVisible());
}

TEST_F(LuoxuanWindow, DisplayShowsTheReportThenThePageViewAndTheSheet) {
  t.prompts.answer_message(Answer::Ok);
  form->shell().display()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(messages()[0].title, kCalc);
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_FALSE(form->Picture2()->isVisible());

  calculate();
  QTest::mouseClick(form->Picture1()->findChild<ClickLabel*>(QStringLiteral("Label19")), Qt::LeftButton);
  const std::string report = form->Result_Text();
  // Today's boxes changed after the calculation do not reach Display.
  box("tb_alfa")->setText(QStringLiteral("90"));
  list("brace2")->setCurrentIndex(1);
  form->shell().display()->click();
  ui::display_form& v = t.app.viewer().form();
  EXPECT_EQ(v.windowTitle(), QStringLiteral("-----钢筋混凝土螺旋楼梯计算结果-----"));
  EXPECT_EQ(v.text().toUtf8().toStdString(), report);
  EXPECT_EQ(v.width_twips(), 8750);
  EXPECT_EQ(form->Draw_Page(), 1);
  EXPECT_TRUE(form->Picture1()->isVisible());
  EXPECT_TRUE(form->Picture2()->isVisible());
  save_shot(*form, "luoxuan_sheet.png");
  form->Command1()->click();
  EXPECT_FALSE(form->Picture2()->isVisible());
  EXPECT_TRUE(form->Picture1()->isVisible());
}

// The sheet covers the whole window below its menu bar, the four buttons
// included: nothing of the input page (no label such as "l3=", "h3=", "H3=",
// no box, no button) shows beside it or is cut by its edge.
TEST_F(LuoxuanWindow, DisplayedSheetCoversTheWindowBelowItsMenuBar) {
  calculate();
  form->shell().display()->click();
  ASSERT_TRUE(form->Picture2()->isVisible());
  save_shot(*form, "luoxuan_sheet_cover.png");
  const QRect sheet = form->Picture2()->geometry();
  const QWidget* bar = form->shell().menu_bar();
  const int below_bar = bar->geometry().bottom() + 1;
  EXPECT_NEAR(sheet.left(), 0, 2);
  EXPECT_NEAR(sheet.top(), below_bar, 2);
  EXPECT_NEAR(sheet.right(), form->width() - 1, 2);
  EXPECT_NEAR(sheet.bottom(), form->height() - 1, 2);
  int controls = 0;
  for (QWidget* w : form->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || w == bar || bar->isAncestorOf(w) || w == form->Picture2() ||
        form->Picture2()->isAncestorOf(w) || w == form->Picture1() || form->Picture1()->isAncestorOf(w)) {
      continue;
    }
    ++controls;
    const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(sheet.contains(r)) << w->metaObject()->className() << " " << w->objectName().toStdString();
  }
  EXPECT_GT(controls, 40);
  for (const char* name : {"Label5", "Label15", "Label23"}) {
    const QLabel* l = form->label(name);
    EXPECT_TRUE(sheet.contains(QRect(l->mapTo(form.get(), QPoint(0, 0)), l->size()))) << name;
  }
  for (QPushButton* b : {form->shell().command_cal(), form->shell().display(), form->shell().command_save(),
                         form->shell().command_return()}) {
    EXPECT_TRUE(sheet.contains(QRect(b->mapTo(form.get(), QPoint(0, 0)), b->size())))
        << b->text().toStdString();
  }
  // The sheet's buttons at its top right corner; its six diagrams drawn over
  // the whole sheet: the green axes of the right column near its right edge.
  EXPECT_EQ(form->Command1()->geometry().right(), sheet.width() - 1);
  EXPECT_EQ(form->Command1()->y(), 0);
  EXPECT_EQ(form->Command2()->geometry().right() + 1, form->Command1()->x());
  const QImage image = form->Picture2()->image();
  EXPECT_EQ(image.size(), sheet.size());
  const int axis_y = static_cast<int>(std::lround(2000.0 / 7000 * image.height()));
  const int axis_end = static_cast<int>((7300.0 + 2800) / 10500 * image.width());
  EXPECT_EQ(image.pixelColor(axis_end - 3, axis_y), QColor(0, 255, 0));
}

// The report's third line in the viewer and on its printed page: every
// character at its column of the GBK result file, so that what follows the
// first "°" (and the Greek letters) stands where the file puts it.  The
// column width is read from the line itself, before its first Greek letter.
TEST_F(LuoxuanWindow, ReportLinesKeepTheColumnsOfTheResultFile) {
  calculate();
  const QString report = QString::fromStdString(form->Result_Text());
  const QString line = report.split(QStringLiteral("\r\n")).at(2);
  ASSERT_TRUE(line.startsWith(QStringLiteral("  弧段爬升高度H1="))) << line.toStdString();
  ASSERT_TRUE(line.contains(u'°'));
  const std::vector<int> bytes = test::gbk_byte_columns(line);
  const int greek = static_cast<int>(line.indexOf(QStringLiteral("Φ")));
  const int degree = static_cast<int>(line.indexOf(u'°'));
  ASSERT_GT(greek, 10);

  bool shown = false;
  t.prompts.on_modal([&](QDialog& window) {
    auto& viewer = static_cast<ui::display_form&>(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const std::vector<int> x = test::character_x(*viewer.display_result(), 2);
    ASSERT_EQ(x.size(), bytes.size());
    const double column = static_cast<double>(x[static_cast<std::size_t>(greek)] - x[0]) / bytes[static_cast<std::size_t>(greek)];
    EXPECT_GT(column, 4);
    EXPECT_NEAR(x[static_cast<std::size_t>(degree) + 1] - x[0], bytes[static_cast<std::size_t>(degree) + 1] * column, 1.0);
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_NEAR(x[i] - x[0], bytes[i] * column, 1.0) << i << " " << line.mid(static_cast<int>(i), 1).toStdString();
    }
    shown = true;
  });
  form->shell().display()->click();
  EXPECT_TRUE(shown);

  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "poppler-utils";
  t.prompts.answer_printer_setup(true);
  t.app.viewer().form().mnu_print_Click();
  bool ok = false;
  const std::vector<test::PlacedWord> placed =
      test::printed_line(test::printed_words(QString::fromStdString(t.printers.pdf_path()), &ok), line);
  ASSERT_TRUE(ok);
  ASSERT_GE(placed.size(), 4u);
  // The first two words ("弧段爬升高度H1=...m," and "爬升角") give the column.
  ASSERT_LT(placed[1].index, greek);
  const auto at = [&](const test::PlacedWord& w) { return bytes[static_cast<std::size_t>(w.index)]; };
  const double column = (placed[1].x - placed[0].x) / (at(placed[1]) - at(placed[0]));
  EXPECT_GT(column, 3);
  bool after_degree = false;
  for (const test::PlacedWord& w : placed) {
    EXPECT_NEAR(w.x - placed[0].x, (at(w) - at(placed[0])) * column, 0.1) << line.mid(w.index).toStdString();
    after_degree = after_degree || w.index > degree;
  }
  EXPECT_TRUE(after_degree);
}

TEST_F(LuoxuanWindow, PrintHandsOffTheWholeViewAndPrintsSixDiagramsToPdf) {
  calculate();
  form->shell().display()->click();
  t.app.shared().Mouse_Mode = "untouched";
  t.prompts.on_modal([this](QDialog& d) {
    auto& p = static_cast<print::print_form&>(d);
    EXPECT_EQ(t.app.shared().Mouse_Mode, "untouched");  // the hand-off leaves it alone
    const PrintHandOff& h = t.app.shared().print;
    EXPECT_EQ(h.Print_Owner, "LuoXuanLouTi");
    EXPECT_EQ((std::array<float, 4>{h.All_Left, h.All_Top, h.All_Width, h.All_Height}),
              (std::array<float, 4>{0, 7000, 10500, -7000}));
    EXPECT_EQ((std::array<float, 4>{h.Print_Left, h.Print_Top, h.Print_Width, h.Print_Height}),
              (std::array<float, 4>{0, 7000, 10500, -7000}));
    // A window pick is refused: the whole view stays chosen.
    p.Option2()->click();
    EXPECT_TRUE(p.Option1()->isChecked());
    EXPECT_EQ(h.Print_Width, 10500);
    // The detailed preview draws the six diagrams in black on the white paper.
    p.Option4()->click();
    p.Command3()->click();
    const QImage& preview = p.Print_Pic()->image();
    int black = 0;
    for (int y = 0; y < preview.height(); ++y) {
      for (int x = 0; x < preview.width(); ++x) black += preview.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    }
    EXPECT_GT(black, 100);
    const QByteArray shots = qgetenv("KOV_SCREENSHOT_DIR");
    if (!shots.isEmpty()) preview.save(QString::fromLocal8Bit(shots) + "/luoxuan_preview.png");
    p.Command1()->click();
  });
  form->Command2()->click();
  EXPECT_TRUE(form->Picture2()->isVisible());
  const std::string pdf = t.printers.pdf_path();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  if (!text.waitForFinished(20000) || text.exitCode() != 0) GTEST_SKIP() << "pdftotext not available";
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  for (const char* title : {"弧线段 N 图", "弧线段 Qr 图", "弧线段 Qn 图", "弧线段 T 图", "弧线段 Mr 图", "弧线段 Mn 图"}) {
    EXPECT_TRUE(words.contains(QString::fromUtf8(title))) << title;
  }
  const QByteArray dir = qgetenv("KOV_SCREENSHOT_DIR");
  if (!dir.isEmpty()) {
    std::filesystem::copy_file(pdf, dir.toStdString() + "/luoxuan_print.pdf",
                               std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(LuoxuanWindow, ResultFileHoldsOneHeaderPerVisit) {
  const QString path = QString::fromStdString(t.dir.file("stair.out"));
  calculate();
  const std::string first = form->Result_Text();
  t.prompts.choose_file(path);
  form->shell().command_save()->click();
  EXPECT_EQ(form->Result_State(), 2);
  form->shell().command_save()->click();  // already saved: nothing
  box("TB_q1")->setText(QStringLiteral("8"));
  calculate();
  const std::string second = form->Result_Text();
  ASSERT_NE(first, second);
  action("menu_save")->trigger();
  EXPECT_EQ(file_bytes("stair.out"), utf8_to_gbk(luoxuan_header() + first + "\r\n" + second + "\r\n"));
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);

  // A new visit asks again and starts the file with a new header.
  form->shell().command_return()->click();
  open();
  calculate();
  t.prompts.choose_file(path);
  form->shell().command_save()->click();
  EXPECT_EQ(file_bytes("stair.out"), utf8_to_gbk(luoxuan_header() + form->Result_Text() + "\r\n"));
}

// Leaving with an unsaved result, by the three ways out and the close box.
TEST_F(LuoxuanWindow, LeavingAsksByTheWayOutAndFollowsTheAnswer) {
  struct Case {
    const char* name;
    const char* way;  // "command_return", "mnu_exit", "mnu_end", "close"
    std::vector<Answer> answers;  // to the questions, in order
    bool cancel_file;             // the Save As dialog is cancelled
    QStringList titles;           // of the questions asked
    bool closes;
    int ends;
  };
  const QString ret = QStringLiteral("楼梯计算");
  const Case cases[] = {
      {"return, No", "command_return", {Answer::No}, false, {ret}, true, 0},
      {"return, Cancel", "command_return", {Answer::Cancel}, false, {ret}, false, 0},
      {"menu return, No", "mnu_exit", {Answer::No}, false, {kCalc}, true, 0},
      {"menu return, Yes, cancelled, No", "mnu_exit", {Answer::Yes, Answer::No}, true, {kCalc, kCalc}, true, 0},
      {"end, No", "mnu_end", {Answer::No}, false, {kCalc}, true, 1},
      // The user stays with the results: the program does not end.
      {"end, Yes, cancelled, Cancel", "mnu_end", {Answer::Yes, Answer::Cancel}, true, {kCalc, kCalc}, false, 0},
      // A Yes at the close question whose save did not complete keeps the window.
      {"end, Yes, cancelled, Yes, cancelled", "mnu_end", {Answer::Yes, Answer::Yes}, true, {kCalc, kCalc}, false, 0},
      {"close box, Yes, cancelled", "close", {Answer::Yes}, true, {kCalc}, false, 0},
  };
  for (const Case& c : cases) {
    open();
    ended = 0;
    calculate();
    t.prompts.clear_records();
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      t.prompts.answer_message(c.answers[i]);
      if (c.answers[i] == Answer::Yes && c.cancel_file) t.prompts.cancel_file();
    }
    const std::string way = c.way;
    if (way == "command_return") {
      form->shell().command_return()->click();
    } else if (way == "close") {
      form->close();
    } else {
      action(c.way)->trigger();
    }
    QStringList titles;
    for (const auto& m : messages()) {
      EXPECT_EQ(m.style, 35) << c.name;
      titles << m.title;
    }
    EXPECT_EQ(titles, c.titles) << c.name;
    const auto asked = messages();
    if (!asked.empty()) {
      EXPECT_EQ(asked[0].text, way == "close" ? QStringLiteral("计算结果未存盘！是否存储？")
                                              : QStringLiteral(" 计算结果未存盘，是否存盘？"))
          << c.name;
    }
    EXPECT_EQ(!form->isVisible(), c.closes) << c.name;
    EXPECT_EQ(ended, c.ends) << c.name;
    if (!c.closes) {
      EXPECT_EQ(form->Result_State(), 1) << c.name;
    }
  }
}

TEST_F(LuoxuanWindow, EndToEndFromTheMainWindow) {
  form.reset();
  structure_form main(t.app);
  const QString path = QString::fromStdString(t.dir.file("luoxuan.out"));
  t.prompts.on_modal([&](QDialog& window) {
    auto* w = dynamic_cast<luoxuan_form*>(&window);
    ASSERT_NE(w, nullptr);
    w->shell().command_cal()->click();
    ASSERT_EQ(w->Result_State(), 1);
    w->shell().display()->click();
    EXPECT_TRUE(w->Picture2()->isVisible());
    t.prompts.choose_file(path);
    w->shell().command_save()->click();
    EXPECT_EQ(w->Result_State(), 2);
    t.prompts.on_modal([](QDialog& d) { static_cast<print::print_form&>(d).Command1()->click(); });
    w->Command2()->click();
    w->shell().command_return()->click();
  });
  main.menu_action(QStringLiteral("mnu_luoxuan"))->trigger();
  EXPECT_TRUE(std::filesystem::exists(t.printers.pdf_path()));
  EXPECT_EQ(file_bytes("luoxuan.out").substr(0, 4), "\r\n\r\n");
  EXPECT_EQ(t.app.print_owners().find("LuoXuanLouTi"), nullptr);
}

}  // namespace
}  // namespace kov::stair
