// The pile foundation window, headless with scripted prompts: the opening
// state, the layouts and step types, the validated boxes, the coupled
// updates, Calculate with its overlap and thickness checks, and screenshots.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QCheckBox>
#include <QTabBar>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "foundation/pile_box_rules.h"
#include "platform/gbk_text_file.h"
#include "foundation/zhuangji_form.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"

namespace kov::foundation {
namespace {

using test::ScriptedPrompts;
using ui::Answer;

struct Window : ::testing::Test {
  test::UiTestContext t;
  std::unique_ptr<zhuangji_form> w;
  void SetUp() override {
    w = std::make_unique<zhuangji_form>(t.app);
    w->show();
    QTest::qWait(0);
  }
  QString text(const char* name) const { return w->box(name)->text(); }
  bool enabled(const char* name) const { return w->box(name)->isEnabled(); }
  void choose_layout(int k) { w->Zhuang_Num()->setCurrentIndex(k); }
  void type(const char* name, const QString& s) {
    QLineEdit* e = w->box(name);
    w->SSTab1()->setCurrentIndex(pile_rule(name).page);
    e->setFocus();
    e->setText(s);
  }
  void enter(const char* name, const QString& s) {
    type(name, s);
    QTest::keyClick(w->box(name), Qt::Key_Return);
  }
  // Leaves a box for another box of the same page.
  void leave(const char* name, const QString& s, const char* to) {
    type(name, s);
    w->box(to)->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
  }
};

TEST_F(Window, OpeningState) {
  EXPECT_EQ(w->windowTitle(), QStringLiteral("桩基础承台设计"));
  EXPECT_EQ(w->SSTab1()->currentIndex(), 0);
  EXPECT_EQ(w->SSTab1()->count(), 5);
  EXPECT_EQ(w->Zhuang_Num()->currentText(), QStringLiteral("两桩承台"));
  EXPECT_EQ(w->Zz_Num()->currentText(), QStringLiteral("不变阶承台"));
  EXPECT_FALSE(w->Zz_Num()->isEnabled());
  EXPECT_EQ(w->Text1()->text(), QStringLiteral("ZJ1"));
  EXPECT_EQ(w->Beam_fc()->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(w->Beam_fy()->currentText(), QStringLiteral("310"));
  EXPECT_EQ(w->r0()->currentText(), QStringLiteral("1.1"));
  EXPECT_EQ(w->Combo1()->currentText(), QStringLiteral("粘性土"));
  EXPECT_EQ(text("b"), QStringLiteral("2.50"));
  EXPECT_EQ(text("l"), QStringLiteral("1.00"));
  EXPECT_EQ(text("b1"), QStringLiteral("0.5"));
  for (const char* n : {"L1", "L2", "b2", "h1", "h2"}) {
    EXPECT_EQ(text(n), QString()) << n;
    EXPECT_FALSE(enabled(n)) << n;
    EXPECT_FALSE(w->label_of(w->box(n))->isEnabled()) << n;
  }
  for (const char* n : {"My", "Vy"}) {
    EXPECT_EQ(text(n), QStringLiteral("0")) << n;
    EXPECT_FALSE(enabled(n)) << n;
  }
  // R1 = 160 + 20 * 1.5 = 190; R2 from the composite capacity (1212.1).
  EXPECT_EQ(text("R1"), QStringLiteral("190.0"));
  EXPECT_EQ(text("R2"), QStringLiteral("1212"));
  EXPECT_FLOAT_EQ(w->Gama_Fill, 20);
  EXPECT_FLOAT_EQ(w->Gama_Soil, 20);
  EXPECT_FLOAT_EQ(w->Plan_B, 2.5f);
  EXPECT_FLOAT_EQ(w->Group_L0, 0.5f);
  EXPECT_EQ(w->soil()->layer_count(), 4);
  EXPECT_EQ(w->neighbours()->neighbour_count(), 3);
  EXPECT_TRUE(w->Img_CT(0)->isVisible());
  EXPECT_FALSE(w->Img_CT(1)->isVisible());
  EXPECT_EQ(w->results().state, 0);
}

std::vector<ScriptedPrompts::Record> messages(const test::UiTestContext& t) {
  return t.prompts.records_of(ScriptedPrompts::Kind::Message);
}

// The state after a layout choice (d = 0.5, step type "不变阶承台"):
// enabled boxes with their texts, disabled empty ones, disabled "0" ones.
struct LayoutCase {
  int item;
  std::vector<std::pair<const char*, const char*>> enabled;
  std::vector<const char*> empty;
  std::vector<const char*> zero;
  bool steps;
};

TEST_F(Window, EveryLayoutSetsItsBoxesAndPicture) {
  const std::vector<std::pair<const char*, const char*>> rect_common = {
      {"L1", "0.5"}, {"b1", "0.5"}, {"My", "0"}, {"Vy", "0"}, {"h", "1.2"}};
  const auto rect = [&](int item, const char* l, const char* b) {
    LayoutCase c{item, rect_common, {"L2", "b2", "h1", "h2"}, {}, true};
    c.enabled.push_back({"l", l});
    c.enabled.push_back({"b", b});
    return c;
  };
  const std::vector<LayoutCase> cases = {
      {0, {{"l", "1.00"}, {"b", "2.50"}, {"b1", "0.5"}}, {"L1", "L2", "b2", "h1", "h2"}, {"My", "Vy"}, false},
      {1, {{"l", "1.50"}, {"b", "1.50"}, {"L1", "0.5"}, {"b1", "0.5"}, {"My", "0"}, {"Vy", "0"}},
       {"L2", "b2", "h1", "h2"}, {}, false},
      rect(2, "2.50", "2.50"),
      rect(3, "3.12", "3.12"),  // (3 sqrt 2 + 2) 0.5 = 3.1213
      rect(4, "2.50", "4.00"),
      {5, {{"b", "1.50"}, {"b1", "0.5"}, {"My", "0"}, {"Vy", "0"}, {"h", "1.2"}},
       {"l", "L1", "L2", "b2", "h1", "h2"}, {}, true},
      {6, {{"b", "1.50"}, {"b1", "0.5"}, {"My", "0"}, {"Vy", "0"}, {"h", "1.2"}},
       {"l", "L1", "L2", "b2", "h1", "h2"}, {}, true},
      rect(7, "3.60", "4.00"),
      rect(8, "4.00", "4.00"),
      rect(9, "4.00", "5.50"),
      rect(10, "4.00", "7.00"),
      rect(11, "5.50", "5.50"),
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.item);
    choose_layout(c.item);
    for (const auto& [name, value] : c.enabled) {
      EXPECT_TRUE(enabled(name)) << name;
      EXPECT_TRUE(w->label_of(w->box(name))->isEnabled()) << name;
      EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
    }
    for (const char* name : c.empty) {
      EXPECT_FALSE(enabled(name)) << name;
      EXPECT_FALSE(w->label_of(w->box(name))->isEnabled()) << name;
      EXPECT_EQ(text(name), QString()) << name;
    }
    for (const char* name : c.zero) {
      EXPECT_FALSE(enabled(name)) << name;
      EXPECT_EQ(text(name), QStringLiteral("0")) << name;
    }
    EXPECT_EQ(w->Zz_Num()->isEnabled(), c.steps);
    EXPECT_EQ(w->Zz_Num()->currentIndex(), 0);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(w->Img_CT(k)->isVisible(), k == c.item) << k;
  }
  // A pile of 0.4 m: the eight-pile cap 7.2 d by 8 d.
  leave("Zhuang_D", QStringLiteral("0.4"), "Colum_N");
  choose_layout(7);
  EXPECT_EQ(text("l"), QStringLiteral("2.88"));
  EXPECT_EQ(text("b"), QStringLiteral("3.20"));
}

TEST_F(Window, PickingTheShownLayoutAgainRestoresItsDefaults) {
  choose_layout(2);
  w->box("b")->setText(QStringLiteral("3.3"));
  Q_EMIT w->Zhuang_Num()->activated(2);
  EXPECT_EQ(text("b"), QStringLiteral("2.50"));
}

TEST_F(Window, StepTypes) {
  choose_layout(2);
  w->box("L1")->setText(QStringLiteral("0.8"));
  w->box("b1")->setText(QStringLiteral("0.7"));
  w->box("h")->setText(QStringLiteral("1.4"));
  w->Zz_Num()->setCurrentIndex(2);  // three tiers
  EXPECT_EQ(text("h1"), QStringLiteral("1.4"));
  for (const char* n : {"L2", "b2", "h2"}) {
    EXPECT_TRUE(enabled(n)) << n;
    EXPECT_EQ(text(n), QStringLiteral("0")) << n;
  }
  EXPECT_EQ(text("L1"), QStringLiteral("0.5"));  // reset to d
  EXPECT_EQ(text("b1"), QStringLiteral("0.7"));  // kept
  const QString r2 = text("R2");
  w->Zz_Num()->setCurrentIndex(0);
  for (const char* n : {"h1", "L2", "b2", "h2"}) {
    EXPECT_FALSE(enabled(n)) << n;
    EXPECT_EQ(text(n), QString()) << n;
  }
  EXPECT_EQ(text("R2"), r2);  // a step type recomputes nothing

  choose_layout(5);
  w->Zz_Num()->setCurrentIndex(1);
  EXPECT_TRUE(enabled("h1"));
  for (const char* n : {"L2", "b2", "h2"}) EXPECT_FALSE(enabled(n)) << n;
  w->Zz_Num()->setCurrentIndex(2);
  for (const char* n : {"h1", "b2", "h2"}) EXPECT_TRUE(enabled(n)) << n;
  EXPECT_FALSE(enabled("L2"));
  EXPECT_FALSE(enabled("l"));
}

TEST_F(Window, EveryValidatedBoxRefusesAsItsRowSays) {
  choose_layout(2);
  w->Zz_Num()->setCurrentIndex(2);  // every box enabled
  for (const design::BoxRule& row : pile_box_rules()) {
    const char* name = row.name.data();
    const std::string n(row.name);
    SCOPED_TRACE(n);
    QLineEdit* e = w->box(n.c_str());
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->isEnabled());
    const QString before = e->text();
    // Enter: the Enter message, no page switch, the text stays.
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    enter(n.c_str(), QStringLiteral("12a"));
    auto m = messages(t);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text.toStdString(), std::string(row.message));
    EXPECT_EQ(m[0].title.toStdString(), std::string(row.title));
    EXPECT_EQ(m[0].style, row.style);
    EXPECT_EQ(e->text(), QStringLiteral("12a"));
    // Leaving by another page's tab: the box's page comes back, the leave
    // message, the focus back in the box, the text kept.
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    QTabBar* bar = w->SSTab1()->tabBar();
    const int other = (row.page + 1) % 5;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(other).center());
    QTest::qWait(0);
    m = messages(t);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text.toStdString(), std::string(row.leave_message.empty() ? row.message : row.leave_message));
    EXPECT_EQ(w->SSTab1()->currentIndex(), row.page);
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->text(), QStringLiteral("12a"));
    // Back to a text its rule accepts (for the next box).
    e->setText(before.isEmpty() ? QString::number(row.lo) : before);
    (void)name;
  }
  // Rows typed from the window's own texts.
  const design::BoxRule& r = pile_rule("R");
  EXPECT_EQ(std::string(r.message), "单桩承载力限制在200～8000kN之间，请重新输入！");
  EXPECT_EQ(std::string(r.title), "桩承台设计");
  EXPECT_EQ(r.page, 1);
  const design::BoxRule& d = pile_rule("Txt_D");
  EXPECT_EQ(std::string(d.message), "基底埋深取值范围为~10m,请重新输入！");
  EXPECT_EQ(std::string(d.leave_message), "基底埋深取值范围为0~10,请重新输入！");
  EXPECT_EQ(d.style, 0);
}

TEST_F(Window, ZeroOrAFifthToFive) {
  choose_layout(2);
  w->Zz_Num()->setCurrentIndex(2);
  for (const char* n : {"L1", "b1", "L2", "b2", "h2"}) {
    for (const char* ok : {"0", "0.2", "5"}) {
      t.prompts.clear_records();
      enter(n, QString::fromLatin1(ok));
      EXPECT_TRUE(messages(t).empty()) << n << " " << ok;
    }
    for (const char* bad : {"0.1", "-0.1", "5.1"}) {
      t.prompts.clear_records();
      t.prompts.answer_message(Answer::Ok);
      enter(n, QString::fromLatin1(bad));
      EXPECT_EQ(messages(t).size(), 1u) << n << " " << bad;
    }
    w->box(n)->setText(QStringLiteral("0.5"));
  }
  for (const char* n : {"h", "h1"}) {
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    enter(n, QStringLiteral("0"));
    EXPECT_EQ(messages(t).size(), 1u) << n;
    w->box(n)->setText(QStringLiteral("1.0"));
  }
}

TEST_F(Window, CoupledUpdates) {
  // Base depth and fill.
  leave("Txt_D1", QStringLiteral("3"), "Txt_SH");
  EXPECT_EQ(text("Txt_D"), QStringLiteral("3"));
  leave("Txt_D", QStringLiteral("1"), "Txt_SH");
  EXPECT_EQ(text("Txt_D1"), QStringLiteral("0"));

  // Pile size: leaving sets the enabled b1 (two piles: L1 disabled); Enter does not.
  enter("Zhuang_D", QStringLiteral("0.6"));
  EXPECT_EQ(text("b1"), QStringLiteral("0.5"));
  EXPECT_EQ(text("L1"), QString());
  leave("Zhuang_D", QStringLiteral("0.6"), "Colum_N");
  EXPECT_EQ(text("b1"), QStringLiteral("0.6"));
  EXPECT_EQ(text("L1"), QString());

  // Pile type relabels and recomputes nothing; Option4 copies R.
  const QString r2 = text("R2");
  w->Option2()->click();
  EXPECT_EQ(w->Lab_D()->text(), QStringLiteral("边长"));
  EXPECT_EQ(text("R2"), r2);
  w->Option1()->click();
  EXPECT_EQ(w->Lab_D()->text(), QStringLiteral("桩径"));
  w->box("R")->setText(QStringLiteral("1234.50"));
  w->Option4()->click();
  EXPECT_EQ(text("R2"), QStringLiteral("1234.50"));
  w->box("R")->setText(QStringLiteral("1200"));
  w->Option3()->click();

  // A typed R2 lasts until a listed rewrite; soil layer edits leave it alone.
  leave("R2", QStringLiteral("999"), "Beam_C");
  EXPECT_EQ(text("R2"), QStringLiteral("999"));
  w->soil()->Txt_TU_H()->setText(QStringLiteral("6.0"));
  w->box("Beam_C")->clearFocus();
  w->SSTab1()->setCurrentIndex(2);
  w->soil()->Txt_TU_H()->setFocus();
  QTest::keyClick(w->soil()->Txt_TU_H(), Qt::Key_Return);
  EXPECT_EQ(text("R2"), QStringLiteral("999"));
  w->Combo1()->setCurrentIndex(1);
  EXPECT_EQ(text("R2"), QStringLiteral("999"));
  enter("Txt_Fk", QStringLiteral("160"));
  EXPECT_NE(text("R2"), QStringLiteral("999"));

  // A typed R1 lasts until a listed rewrite too, and feeds R2.
  leave("R1", QStringLiteral("0"), "Beam_C");
  EXPECT_EQ(text("R1"), QStringLiteral("0"));
  enter("Txt_SH", QStringLiteral("-10"));
  EXPECT_NE(text("R1"), QStringLiteral("0"));
}

TEST_F(Window, ThreePilesWithoutATriangleKeepTheGroupAndR2) {
  choose_layout(1);
  const float plan = w->Plan_B;
  const QString r2 = text("R2");
  enter("l", QStringLiteral("0.7"));  // l <= b/2 = 0.75
  EXPECT_EQ(w->Plan_B, plan);
  EXPECT_EQ(text("R2"), r2);
}

TEST_F(Window, SoftLayerWithinThePilesIsUnticked) {
  w->SSTab1()->setCurrentIndex(2);
  w->soil()->soft_box()->setChecked(true);
  w->soil()->Com_Ran_I()->setCurrentIndex(1);  // soft layer 3: two layers (10 m) above it
  enter("Txt_L", QStringLiteral("9.9"));
  EXPECT_TRUE(w->soil()->soft_box()->isChecked());
  enter("Txt_L", QStringLiteral("10"));
  EXPECT_FALSE(w->soil()->soft_box()->isChecked());
}

TEST_F(Window, CalculateDisplayAndTheChecksBeforeIt) {
  // Display before a calculation.
  t.prompts.answer_message(Answer::Ok);
  w->shell().display()->click();
  EXPECT_EQ(messages(t).back().text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(messages(t).back().title, QStringLiteral("桩承台设计"));

  // Blank code: ZJx.
  w->Text1()->setText(QStringLiteral("   "));
  w->shell().command_cal()->click();
  ASSERT_EQ(w->results().state, 1) << (messages(t).empty() ? "" : messages(t).back().text.toStdString());
  EXPECT_EQ(w->Text1()->text(), QStringLiteral("ZJx"));
  EXPECT_NE(w->results().report.find("ZJx"), std::string::npos);
  const std::string first = w->results().report;

  // An overlap answered Yes: page "相邻承台", no calculation, the old result shows.
  w->SSTab1()->setCurrentIndex(2);
  w->soil()->settlement_box()->setChecked(true);
  w->soil()->Check3()->setChecked(true);
  w->SSTab1()->setCurrentIndex(3);
  w->neighbours()->Txt_Lin_Xc()->setFocus();
  w->neighbours()->Txt_Lin_Xc()->setText(QStringLiteral("1"));
  QTest::keyClick(w->neighbours()->Txt_Lin_Xc(), Qt::Key_Return);
  w->SSTab1()->setCurrentIndex(0);
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::Yes);
  w->shell().command_cal()->click();
  ASSERT_EQ(messages(t).size(), 1u);
  EXPECT_EQ(messages(t)[0].title, QStringLiteral("碰撞检验"));
  EXPECT_EQ(w->SSTab1()->currentIndex(), 3);
  EXPECT_EQ(w->results().state, 1);
  EXPECT_EQ(w->results().report, first);
  // Answered No: the calculation goes on, with the neighbours in the settlement.
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::No);
  w->shell().command_cal()->click();
  EXPECT_EQ(messages(t).size(), 1u);
  EXPECT_EQ(w->results().state, 1);
  EXPECT_NE(w->results().report, first);
  EXPECT_NE(w->results().report.find("基础沉降计算"), std::string::npos);
  w->soil()->Check3()->setChecked(false);
  w->soil()->settlement_box()->setChecked(false);

  // Soil no thicker than the piles: page "土体信息", the message, the old result kept.
  w->SSTab1()->setCurrentIndex(2);
  enter("Txt_L", QStringLiteral("20"));
  w->SSTab1()->setCurrentIndex(0);
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::Ok);
  w->shell().command_cal()->click();
  ASSERT_EQ(messages(t).size(), 1u);
  EXPECT_EQ(messages(t)[0].text, QStringLiteral("土体总厚度小于平均桩长，请修改数据！"));
  EXPECT_EQ(messages(t)[0].title, QStringLiteral("桩基础承台设计"));
  EXPECT_EQ(w->SSTab1()->currentIndex(), 2);
  EXPECT_EQ(w->results().state, 1);
  enter("Txt_L", QStringLiteral("10"));

  // A cap check that stops on its geometry message: state 0, Display refuses.
  w->SSTab1()->setCurrentIndex(0);
  leave("b", QStringLiteral("1.0"), "h");  // piles closer than 2.5 d
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  w->shell().command_cal()->click();
  EXPECT_EQ(w->results().state, 0);
  w->shell().display()->click();
  EXPECT_EQ(messages(t).back().text, QStringLiteral("请先计算，然后再显示！"));
}

// Sa/d and L/d of the settlement divide by the number the pile size box
// reads, not by its single-precision copy: 14 / 0.7 is 20 to within 1e-15,
// while 14 / 0.7f is 20.0000003 and would read a neighbouring L/d block.
TEST_F(Window, SettlementRatiosDivideByTheTypedPileSize) {
  enter("Zhuang_D", QStringLiteral("0.7"));
  enter("Txt_L", QStringLiteral("14"));
  const PileFoundationInput in = w->gather_input();
  EXPECT_EQ(in.settle.pile_size, 0.7);
  EXPECT_EQ(in.settle.pile_length, 14.0);
  EXPECT_NEAR(in.settle.pile_length / in.settle.pile_size, 20.0, 1e-12);
}

TEST_F(Window, SoftLayerThenSettlementInTheReport) {
  w->SSTab1()->setCurrentIndex(2);
  w->soil()->soft_box()->setChecked(true);
  w->soil()->Com_Ran_I()->setCurrentIndex(2);  // layer 4: 15 m above it
  w->soil()->settlement_box()->setChecked(true);
  w->SSTab1()->setCurrentIndex(0);
  w->shell().command_cal()->click();
  ASSERT_EQ(w->results().state, 1) << (messages(t).empty() ? "" : messages(t).back().text.toStdString());
  const std::string& r = w->results().report;
  const auto soft = r.find("软弱下卧层验算"), settle = r.find("基础沉降计算");
  ASSERT_NE(soft, std::string::npos);
  ASSERT_NE(settle, std::string::npos);
  EXPECT_LT(soft, settle);
}

// The result file of two saves in one visit, byte for byte: the header
// once, then each report followed by a line end (an empty line).
TEST_F(Window, TwoSavesAppendToOneFile) {
  t.app.set_today([] { return QDate(2026, 12, 12); });
  w->shell().command_cal()->click();
  ASSERT_EQ(w->results().state, 1);
  const std::string first = w->results().report;
  const std::string path = t.dir.file("zj.out");
  t.prompts.choose_file(QString::fromStdString(path));
  w->shell().command_save()->click();
  EXPECT_EQ(w->results().state, 2);
  w->shell().command_save()->click();  // silent: nothing written, nothing asked
  enter("Colum_N", QStringLiteral("2500"));
  w->shell().command_cal()->click();
  const std::string second = w->results().report;
  ASSERT_NE(first, second);
  w->shell().command_save()->click();  // appends without a dialog
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
  // The header of a first save on Saturday 12 December 2026 (a Chinese
  // character one column).
  const std::string b10 = test::blanks(10), stars(60, '*');
  std::string expected = "\r\n\r\n" + b10 + stars + "\r\n";
  expected += b10 + "*" + test::blanks(18) + "-------柱承台计算结果------" + test::blanks(13) + "*\r\n";
  expected += b10 + "*" + test::blanks(8) + "工程名称：" + test::blanks(40) + "* \r\n";
  expected += b10 + "*" + test::blanks(8) + "设计人：" + test::blanks(42) + "*\r\n";
  expected += b10 + "* " + test::blanks(7) + "Saturday,December,12,2026" + test::blanks(25) + "* \r\n";
  expected += b10 + stars + "\r\n\r\n";
  expected += "          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)\r\n\r\n";
  expected += first + "\r\n" + second + "\r\n";
  const std::string bytes = test::read_bytes(path);
  EXPECT_EQ(bytes, utf8_to_gbk(expected)) << test::hex(bytes);
}

// From the main window: the menu item and the launcher open the designer;
// a user calculates a layout of each group, displays, saves and leaves.
TEST(PileFoundationEndToEnd, OpensFromTheMenuAndTheLauncher) {
  test::UiTestContext t;
  structure_form main(t.app, program_designers());
  int visits = 0;
  const auto visit = [&](QDialog& d) {
    auto& w = dynamic_cast<zhuangji_form&>(d);
    ++visits;
    for (int k : {0, 1, 2, 5, 6, 11}) {
      w.Zhuang_Num()->setCurrentIndex(k);
      w.shell().command_cal()->click();
      EXPECT_EQ(w.results().state, 1) << k << " " << w.results().report;
    }
    t.prompts.on_modal([](QDialog& viewer) { EXPECT_FALSE(viewer.windowTitle().isEmpty()); });
    w.shell().display()->click();
    t.prompts.choose_file(QString::fromStdString(t.dir.file("visit.out")));
    w.shell().command_save()->click();
    EXPECT_EQ(w.results().state, 2);
    w.shell().command_return()->click();
    EXPECT_FALSE(w.isVisible());
  };
  t.prompts.on_modal(visit);
  main.menu_action(QStringLiteral("mnu_zhuangji"))->trigger();
  const auto items = main.List1()->findItems(QStringLiteral("★ 桩基础承台设计"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  main.List1()->setCurrentItem(items[0]);
  t.prompts.on_modal(visit);
  main.List1_DblClick();
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(main.menu_action(QStringLiteral("mnu_zhuangji"))->text(), QStringLiteral("桩基础[&Z]"));
}

// With KOV_SCREENSHOT_DIR set, saves the five pages and every layout picture.
TEST_F(Window, Screenshots) {
  const QString dir = qEnvironmentVariable("KOV_SCREENSHOT_DIR");
  if (dir.isEmpty()) GTEST_SKIP() << "KOV_SCREENSHOT_DIR not set";
  for (int p = 0; p < 5; ++p) {
    w->SSTab1()->setCurrentIndex(p);
    QTest::qWait(20);
    EXPECT_TRUE(w->grab().save(QDir(dir).filePath(QStringLiteral("zhuangji_page%1.png").arg(p))));
  }
  w->SSTab1()->setCurrentIndex(0);
  // The twelve pictures side by side, four to a row.
  const QSize one = w->Img_CT(0)->size();
  QImage sheet(one.width() * 4, one.height() * 3, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int k = 0; k < 12; ++k) {
    painter.drawPixmap((k % 4) * one.width(), (k / 4) * one.height(), w->Img_CT(k)->grab());
  }
  painter.end();
  EXPECT_TRUE(sheet.save(QDir(dir).filePath(QStringLiteral("zhuangji_layouts.png"))));
  // The viewer after a calculation with both soil checks.
  w->SSTab1()->setCurrentIndex(2);
  w->soil()->soft_box()->setChecked(true);
  w->soil()->Com_Ran_I()->setCurrentIndex(2);
  w->soil()->settlement_box()->setChecked(true);
  w->SSTab1()->setCurrentIndex(0);
  w->shell().command_cal()->click();
  t.prompts.on_modal([&dir](QDialog& viewer) {
    viewer.resize(800, 600);
    EXPECT_TRUE(viewer.grab().save(QDir(dir).filePath(QStringLiteral("zhuangji_viewer.png"))));
  });
  w->shell().display()->click();
}

}  // namespace
}  // namespace kov::foundation
