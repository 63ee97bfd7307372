// The shallow-footing designer window: its opening (defaults and the load
// order), the footing type, the validated boxes with their pages, titles and
// icons, R following the soil inputs and the width, the overlap check before
// a calculation, the soil sections of a calculation, the four pages as the
// user sees them, and the way in from the main window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "app/structure_form.h"
#include "app/structure_form_designers.h"
#include "foundation/chengtai_form.h"
#include "support/ui_test_context.h"
#include "ui/sketch_box.h"
#include "ui/suggestion_edit.h"

namespace kov::foundation {
namespace {

using test::ScriptedPrompts;
using ui::Answer;

// Records the page in front when each message box comes up.
class PagePrompts : public ScriptedPrompts {
 public:
  QTabWidget* tabs = nullptr;
  std::vector<int> pages;
  Answer message(const QString& text, int style, const QString& title) override {
    pages.push_back(tabs ? tabs->currentIndex() : -1);
    return ScriptedPrompts::message(text, style, title);
  }
};

struct FootingWindow : ::testing::Test {
  test::UiTestContext t;
  PagePrompts prompts;
  ui::AppContext app{prompts, t.printers, t.launcher};
  std::unique_ptr<chengtai_form> form;

  void SetUp() override {
    app.set_today([] { return QDate(2026, 12, 12); });
    form = std::make_unique<chengtai_form>(app);
    prompts.tabs = form->SSTab1();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override { EXPECT_EQ(prompts.pending(), 0u); }
  std::vector<ScriptedPrompts::Record> messages() const { return prompts.records_of(ScriptedPrompts::Kind::Message); }
  QLineEdit* box(const char* name) const { return form->box(name); }
  void show_page(int page) { form->SSTab1()->setCurrentIndex(page); }
  void type(QLineEdit* b, const QString& text) {
    show_page(form->SSTab1()->indexOf(page_of(b)));
    b->setFocus(Qt::MouseFocusReason);
    b->setText(text);
  }
  QWidget* page_of(QWidget* w) const {
    for (int i = 0; i < form->SSTab1()->count(); ++i) {
      if (form->SSTab1()->widget(i)->isAncestorOf(w)) return form->SSTab1()->widget(i);
    }
    return nullptr;
  }
  void enter(QLineEdit* b) { QTest::keyClick(b, Qt::Key_Return); }
  // Leaves a box for the footing code box on page 0 without a page switch
  // by the user.
  void leave() { box("Txt_Code")->setFocus(Qt::TabFocusReason); }
};

TEST_F(FootingWindow, OpensWithItsDefaultsInTheLoadOrder) {
  EXPECT_EQ(form->objectName(), QStringLiteral("chengtai_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("天然基础承台设计"));
  const QStringList pages{QStringLiteral("承台数据"), QStringLiteral("土体信息"), QStringLiteral("修正系数"),
                          QStringLiteral("相邻承台")};
  ASSERT_EQ(form->SSTab1()->count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->SSTab1()->tabText(i), pages[i]);
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(form->Result_Text().empty());
  EXPECT_TRUE(form->Save_File().isEmpty());

  EXPECT_EQ(box("Txt_Code")->text(), QStringLiteral("ZJ1"));
  EXPECT_EQ(form->list("ZJ_Num")->currentText(), QStringLiteral("不变阶承台"));
  EXPECT_EQ(form->R()->text(), QStringLiteral("220.0"));  // R_fk ran last
  EXPECT_EQ(form->list("Beam_fc")->currentText(), QStringLiteral("C20"));
  EXPECT_EQ(form->list("Beam_fy")->currentText(), QStringLiteral("210"));
  const std::pair<const char*, const char*> texts[] = {
      {"Beam_C", "35"}, {"Colum_a", "0.4"}, {"Colum_h", "0.4"}, {"Colum_N", "1000"}, {"Colum_M", "50"},
      {"Colum_V", "20"}, {"l", "2.0"}, {"b", "3.0"}, {"h", "0.6"}, {"L1", "0"}, {"b1", "0"}, {"h1", ""},
      {"L2", "0"}, {"b2", "0"}, {"h2", ""}, {"Txt_Fk", "200"}, {"Txt_D", "1.0"}, {"Txt_D1", "0.5"}, {"Txt_SH", "-3.0"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(box(name)->text(), QString::fromUtf8(text)) << name;
  for (const char* n : {"L1", "b1", "h1", "L2", "b2", "h2"}) EXPECT_FALSE(box(n)->isEnabled()) << n;
  EXPECT_EQ(form->bearing().Gama_Fill, 20);
  EXPECT_EQ(form->bearing().Gama_Soil, 20);
  EXPECT_EQ(form->bearing().Gama_Base, 18);
  EXPECT_EQ(form->bearing().Depth_XZ, 0.5);

  // Storage: ten layers of 5 m, 18 kN/m^3, 10 MPa with four in use; the
  // neighbours on their circle with three in use.
  for (const TU_Layer& layer : form->soil()->layers()) {
    EXPECT_EQ(layer.TU_H, 5);
    EXPECT_EQ(layer.TU_r, 18);
    EXPECT_EQ(layer.TU_Es, 10);
  }
  EXPECT_EQ(form->soil()->layer_count(), 4);
  EXPECT_EQ(form->neighbours()->neighbour_count(), 3);
  const Lin_Cap& third = form->neighbours()->neighbours()[2];
  EXPECT_NEAR(third.Lin_Xc, 10 * std::cos(0.4 * 3.1415926), 1e-5);
  EXPECT_NEAR(third.Lin_Yc, 10 * std::sin(0.4 * 3.1415926), 1e-5);
  EXPECT_GT(form->neighbours()->plan_draws(), 0);
}

TEST_F(FootingWindow, FootingTypeSetsTheStepBoxes) {
  struct Case {
    int position;
    const char* h1;
    const char* h2;
    bool first, second;
  };
  for (const Case c : {Case{1, "0.6", "", true, false}, Case{2, "0.6", "0", true, true}, Case{0, "", "", false, false}}) {
    box("L1")->setText(QStringLiteral("0.3"));
    form->list("ZJ_Num")->setCurrentIndex(c.position);
    EXPECT_EQ(box("L1")->text(), QStringLiteral("0")) << c.position;
    EXPECT_EQ(box("b1")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("h1")->text(), QString::fromUtf8(c.h1)) << c.position;
    EXPECT_EQ(box("L2")->text(), QStringLiteral("0"));
    EXPECT_EQ(box("h2")->text(), QString::fromUtf8(c.h2)) << c.position;
    for (const char* n : {"L1", "b1", "h1"}) EXPECT_EQ(box(n)->isEnabled(), c.first) << n;
    for (const char* n : {"Label_L1", "Label_b1", "Label_h1"}) EXPECT_EQ(form->label(n)->isEnabled(), c.first);
    for (const char* n : {"L2", "b2", "h2"}) EXPECT_EQ(box(n)->isEnabled(), c.second) << n;
    for (const char* n : {"Label_L2", "Label_b2", "Label_h2"}) EXPECT_EQ(form->label(n)->isEnabled(), c.second);
  }
}

// Each box left with a text: refused or not, by which message, title and
// icon, on which page; the refused text stays and the focus comes back.
TEST_F(FootingWindow, ValidationTable) {
  form->list("ZJ_Num")->setCurrentIndex(2);  // every step box enabled
  struct Case {
    const char* box;
    const char* text;
    const char* message;  // nullptr: accepted
    const char* title;
    int style;
    int page;  // page in front when the message comes
  };
  const char* L1 = "第一阶宽度L1取值范围为0.2～5m，请重新输入！";
  const char* title = "单柱承台设计";
  const Case cases[] = {
      {"L1", "0", nullptr, nullptr, 0, 0},
      {"L1", "0.1", L1, title, 16, 0},
      {"L1", "0.2", nullptr, nullptr, 0, 0},
      {"L1", "5.01", L1, title, 16, 0},
      {"h1", "0", "第一阶高度取值范围为0.2～5m，请重新输入！", title, 16, 0},
      {"h2", "0", nullptr, nullptr, 0, 0},
      {"l", "12abc", "基础宽度L取值范围为0.4～20m，请重新输入！", title, 16, 0},
      {"Colum_N", "49", "柱底轴力取值范围为50～1e6kN，请重新输入！", "柱轴力输入", 16, 0},
      {"Colum_M", "-1000000", nullptr, nullptr, 0, 0},
      {"Colum_M", "1e7", "柱底弯矩取值范围为-1e6～1e6kN*m，请重新输入！", "柱弯矩输入", 16, 0},
      {"Colum_V", "2e6", "柱底剪力取值范围为-1e6～1e6kN*m，请重新输入！", "柱底剪力输入", 16, 0},
      {"Beam_C", "34", "保护层厚度取值范围为35～100mm，请重新输入！", "保护层厚度输入", 16, 0},
      {"R", "49", "承载力设计值取值范围为50～10000kN/m^2，请重新输入！", title, 16, 0},
      {"Txt_Fk", "3001", "土的承载力标准值取值范围为5~3000kN/m^2,请重新输入！", title, 0, 1},
      {"Txt_Deepth_XZ", "0.9", "土的承载力深度修正系数取值范围为1.0~5,请重新输入！", title, 0, 1},
      {"Txt_SH", "5", nullptr, nullptr, 0, 1},
  };
  for (const Case& c : cases) {
    QLineEdit* b = box(c.box);
    const QString old = b->text();
    type(b, QString::fromUtf8(c.text));
    prompts.clear_records();
    prompts.pages.clear();
    if (c.message) prompts.answer_message(Answer::Ok);
    leave();
    const auto m = messages();
    if (!c.message) {
      EXPECT_TRUE(m.empty()) << c.box << " " << c.text;
    } else {
      ASSERT_EQ(m.size(), 1u) << c.box << " " << c.text;
      EXPECT_EQ(m[0].text, QString::fromUtf8(c.message)) << c.box;
      EXPECT_EQ(m[0].title, QString::fromUtf8(c.title)) << c.box;
      EXPECT_EQ(m[0].style, c.style) << c.box;
      EXPECT_EQ(prompts.pages[0], c.page) << c.box;
      EXPECT_EQ(form->SSTab1()->currentIndex(), c.page) << c.box;
      EXPECT_EQ(b->text(), QString::fromUtf8(c.text)) << c.box;  // kept as typed
      if (c.page == 0) {
        EXPECT_TRUE(b->hasFocus()) << c.box;
      }
    }
    b->setText(old);
  }
  // The moment box's message leaves the page in front as it is: a refused
  // moment met by Calculate while the neighbours page is shown.
  box("Colum_M")->setText(QStringLiteral("1e7"));
  show_page(3);
  prompts.clear_records();
  prompts.pages.clear();
  prompts.answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, QStringLiteral("柱弯矩输入"));
  EXPECT_EQ(prompts.pages[0], 3);
  EXPECT_EQ(form->SSTab1()->currentIndex(), 3);
  box("Colum_M")->setText(QStringLiteral("50"));
}

// Colum_V words its Enter message with "-1e60"; Enter neither moves the
// focus nor switches the page.
TEST_F(FootingWindow, ShearBoxEnterMessage) {
  type(box("Colum_V"), QStringLiteral("2e6"));
  prompts.answer_message(Answer::Ok);
  enter(box("Colum_V"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("柱底剪力取值范围为-1e60～1e6kN，请重新输入！"));
  EXPECT_TRUE(box("Colum_V")->hasFocus());
  EXPECT_EQ(form->SSTab1()->currentIndex(), 0);
  box("Colum_V")->setText(QStringLiteral("20"));
}

TEST_F(FootingWindow, RFollowsTheSoilInputsAndTheWidthOnLeavingOnly) {
  // Depth coupling: 1.5 into d1 while d is 1.0 raises d.
  type(box("Txt_D1"), QStringLiteral("1.5"));
  enter(box("Txt_D1"));
  EXPECT_EQ(box("Txt_D")->text(), QStringLiteral("1.5"));
  type(box("Txt_D"), QStringLiteral("0.8"));
  leave();
  EXPECT_EQ(box("Txt_D1")->text(), QStringLiteral("0.8"));
  // d = d1 = 0.8: Gama_Soil 0, R = 1.1 fk.
  EXPECT_EQ(form->R()->text(), QStringLiteral("220.0"));

  // A width term: eta_b 0.3, then l = 10, b = 12: width 10.
  type(box("Txt_D"), QStringLiteral("2.0"));
  enter(box("Txt_D"));
  type(box("Txt_D1"), QStringLiteral("0.5"));
  enter(box("Txt_D1"));
  type(box("Txt_Width_XZ"), QStringLiteral("0.3"));
  enter(box("Txt_Width_XZ"));
  // 200 + 0 + 1.1 x 20 x 1.0 = 222.0
  EXPECT_EQ(form->R()->text(), QStringLiteral("222.0"));
  type(box("b"), QStringLiteral("12"));
  leave();
  type(box("l"), QStringLiteral("10"));
  enter(box("l"));
  EXPECT_EQ(form->R()->text(), QStringLiteral("222.0"));  // Enter: nothing else
  leave();
  // 200 + 0.3 x 18 x 7 + 22 = 259.8
  EXPECT_EQ(form->R()->text(), QStringLiteral("259.8"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(FootingWindow, OverlapAnsweredYesKeepsTheLastResultsAndNoCalculates) {
  form->shell().command_cal()->click();
  ASSERT_EQ(form->Result_State(), 1);
  const std::string first = form->Result_Text();
  form->soil()->settlement_box()->setChecked(true);
  form->soil()->Check3()->setChecked(true);
  // Neighbour 1 moved onto the footing.
  choose_item(form->neighbours()->Com_Lin_I(), 0);
  type(form->neighbours()->Txt_Lin_Xc(), QStringLiteral("1"));
  leave();
  show_page(0);

  prompts.clear_records();
  prompts.answer_message(Answer::Yes);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, QStringLiteral("碰撞检验"));
  EXPECT_EQ(form->SSTab1()->currentIndex(), 3);
  EXPECT_EQ(form->Result_State(), 1);
  EXPECT_EQ(form->Result_Text(), first);

  show_page(0);
  prompts.clear_records();
  prompts.answer_message(Answer::No);
  form->shell().command_cal()->click();
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(form->Result_State(), 1);
  EXPECT_NE(form->Result_Text(), first);
  EXPECT_NE(form->Result_Text().find("   --------基础沉降计算--------"), std::string::npos);
}

// The soft layer comes before the settlement; a refused soil parameter
// stops the calculation with its own message, page and focus.
TEST_F(FootingWindow, SoilSectionsInOrderAndTheirBoxesChecked) {
  form->soil()->soft_box()->setChecked(true);
  form->soil()->settlement_box()->setChecked(true);
  form->shell().command_cal()->click();
  ASSERT_EQ(form->Result_State(), 1);
  const std::string& r = form->Result_Text();
  const auto soft = r.find("  ----软弱下卧层验算-----");
  const auto settle = r.find("   --------基础沉降计算--------");
  ASSERT_NE(soft, std::string::npos);
  ASSERT_NE(settle, std::string::npos);
  EXPECT_LT(r.find("  ------抗弯计算------"), soft);
  EXPECT_LT(soft, settle);

  // A refused text in the soft layer's angle box, left by a page switch
  // that is refused too... set directly, then Calculate.
  form->soil()->Txt_Ran_Cita()->setText(QStringLiteral("50"));
  prompts.clear_records();
  prompts.pages.clear();
  prompts.answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("压力扩散角取值范围为0~45度,请重新输入！"));
  EXPECT_EQ(prompts.pages[0], 1);
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(form->soil()->Txt_Ran_Cita()->hasFocus());
  form->soil()->Txt_Ran_Cita()->setText(QStringLiteral("22"));
}

// A refused text that reached a box without its check (set by a program,
// or a box left through a path that does not check) stops Calculate with
// the box's message; a geometry refusal leaves state 0, and Display then
// asks for a calculation.
TEST_F(FootingWindow, CalculateRefusesAndDisplayAsks) {
  box("h")->setText(QStringLiteral("0.19"));
  prompts.answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("基础高度取值范围为0.2～5m，请重新输入！"));
  EXPECT_TRUE(box("h")->hasFocus());
  box("h")->setText(QStringLiteral("0.6"));

  box("Colum_a")->setText(QStringLiteral("3.5"));  // wider than b = 3.0
  prompts.clear_records();
  prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  form->shell().command_cal()->click();
  form->shell().display()->click();
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text, QStringLiteral("承台小于柱截面,请重新输入数据!"));
  EXPECT_EQ(m[0].title, QStringLiteral("单柱承台设计"));
  EXPECT_EQ(m[0].style, 0);
  EXPECT_EQ(m[1].text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(form->Result_State(), 0);
}

// Renders the four pages; every label shows its whole text.  With
// KOV_SCREENSHOT_DIR set the pages are written there as PNG files.
TEST_F(FootingWindow, FourPagesDrawnWithoutClippedLabels) {
  const QByteArray dir = qgetenv("KOV_SCREENSHOT_DIR");
  for (int i = 0; i < 4; ++i) {
    show_page(i);
    QApplication::processEvents();
    const QPixmap shot = form->grab();
    EXPECT_FALSE(shot.isNull());
    if (!dir.isEmpty()) shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/chengtai_page%1.png").arg(i));
    for (QLabel* l : form->SSTab1()->widget(i)->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->wordWrap()) continue;
      EXPECT_GE(l->width(), l->sizeHint().width()) << l->objectName().toStdString() << " "
                                                  << l->text().toStdString();
    }
  }
  EXPECT_GE(form->reference_tables()->height(), form->reference_tables()->heightForWidth(form->reference_tables()->width()));
}

TEST(FootingFromTheMainWindow, MenuAndLauncherOpenTheDesigner) {
  test::UiTestContext t;
  structure_form main(t.app, program_designers());
  main.menu_action(QStringLiteral("mnu_chengtai"))->trigger();
  main.List1()->setCurrentRow(11);
  main.Command1_Click();
  const auto opened = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(opened.size(), 2u);
  for (const auto& r : opened) {
    EXPECT_EQ(r.text, QStringLiteral("chengtai_form"));
    EXPECT_EQ(r.title, QStringLiteral("天然基础承台设计"));
  }
}

// A user designs, displays, saves and leaves, from the main window.
TEST(FootingFromTheMainWindow, DesignDisplaySaveLeave) {
  test::UiTestContext t;
  t.app.set_today([] { return QDate(2026, 12, 12); });
  structure_form main(t.app, program_designers());
  t.prompts.on_modal([&](QDialog& w) {
    auto& f = dynamic_cast<chengtai_form&>(w);
    f.shell().command_cal()->click();
    f.shell().display()->click();
    t.prompts.choose_file(QString::fromStdString(t.dir.file("zj.out")));
    f.shell().command_save()->click();
    f.shell().command_return()->click();
  });
  main.menu_action(QStringLiteral("mnu_chengtai"))->trigger();
  const std::string bytes = test::read_bytes(t.dir.file("zj.out"));
  EXPECT_NE(bytes.find("ZJ1"), std::string::npos);
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Message).empty());
}

}  // namespace
}  // namespace kov::foundation
