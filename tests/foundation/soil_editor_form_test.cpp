// The soil and neighbour editor panels of the two foundation designers,
// hosted by a test window with a tab control (no foundation window exists
// yet): load state, the count and selector handlers, the validated boxes
// (range boundaries, Enter against leaving), the option check-box chain, the
// pile warning, the overlap question and the wheel on an unfocused list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "foundation/soil_editor_form.h"
#include "support/ui_test_context.h"
#include "ui/range_check.h"
#include "ui/sketch_box.h"

namespace kov::foundation {
namespace {

using test::ScriptedPrompts;
using ui::Answer;

// Records the tab page in front when each message box comes up.
class PagePrompts : public ScriptedPrompts {
 public:
  // Null until a fixture sets it. While it is null, each message records -1 in place of a page
  // index.
  QTabWidget* tabs = nullptr;
  std::vector<int> pages;
  // Records the current page, then forwards to the base class, which still takes the next scripted
  // answer and logs the message. So pages and the base records gain exactly one entry per message,
  // in the same order.
  Answer message(const QString& text, int style, const QString& title) override {
    pages.push_back(tabs ? tabs->currentIndex() : -1);
    return ScriptedPrompts::message(text, style, title);
  }
};

// The test window: a tab control with the designer's pages, a box outside
// it to leave to, and the two panels.  With `embedded` the panels are the
// pages "土体信息" and "相邻承台"; otherwise they sit beside the tab control,
// so that which page is in front can be seen apart from the focus.
class SoilTestWindow : public QDialog, public SoilEditorHost {
 public:
  // Builds the pages in the designer's order and runs Form_Load last. By then the panels already
  // have their host, the shared validator and a place in the layout when the defaults and the
  // count handlers run.
  SoilTestWindow(ui::AppContext& app, SoilVariant variant, bool embedded) {
    setObjectName(QStringLiteral("soil_test_window"));
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    // One ValidatedFields object is handed to both panels, so the soil boxes and the neighbour
    // boxes go through the same validator.
    fields_ = new ui::ValidatedFields(app, this);
    // Both panels take the window itself as their SoilEditorHost, so they read SSTab1, the centre
    // plan size and pile_length through the overrides below.
    soil = new soil_layers_form(app, *fields_, *this, variant);
    neighbours = new neighbours_form(app, *fields_, *this, variant);
    outside = new QLineEdit(this);
    outside->setObjectName(QStringLiteral("outside"));
    const bool pile = variant == SoilVariant::Pile;
    // The pile designer has five pages with 土体信息 at index 2; the footing designer has four with it
    // at index 1. In both, 相邻承台 sits at index 3, which the page assertions rely on.
    const QStringList titles = pile ? QStringList{QStringLiteral("承台数据"), QStringLiteral("材料强度"),
                                                  QStringLiteral("土体信息"), QStringLiteral("相邻承台"),
                                                  QStringLiteral("修正系数")}
                                    : QStringList{QStringLiteral("承台数据"), QStringLiteral("土体信息"),
                                                  QStringLiteral("修正系数"), QStringLiteral("相邻承台")};
    for (int i = 0; i < titles.size(); ++i) {
      QWidget* page = nullptr;
      // Only an embedded panel becomes a page. Otherwise every index gets an empty placeholder
      // widget.
      if (embedded && i == (pile ? 2 : 1)) page = soil;
      else if (embedded && i == 3) page = neighbours;
      else page = new QWidget;
      tabs_->addTab(page, titles[i]);
    }
    auto* layout = new QVBoxLayout(this);
    if (embedded) {
      layout->addWidget(tabs_);
    } else {
      // Beside the tab control the panels stay visible whatever page is current. A test can then
      // see a refusal bring the right page forward on its own, apart from where the focus is.
      auto* row = new QHBoxLayout;
      row->addWidget(tabs_);
      row->addWidget(soil);
      row->addWidget(neighbours);
      layout->addLayout(row);
    }
    // The outside box is the default target of leave(), so moving focus here is what makes a panel
    // box run its leaving check.
    layout->addWidget(outside);
    Form_Load(pile);
  }

  // The designers' load order (pile: layers, neighbours, count 3, layer
  // count 4; footing: layers, neighbours, count 3, layer count 4).
  void Form_Load(bool) {
    // Defaults come before the counts. Neighbour count index 2 means three neighbours and layer
    // count index 3 means four layers, the state that LoadState checks.
    soil->set_default_layers();
    neighbours->set_default_neighbours();
    choose_item(neighbours->Com_Lin_N(), 2);
    choose_item(soil->Com_TU_N(), 3);
  }

  QTabWidget* SSTab1() const override { return tabs_; }
  // The tests change plan_x, plan_y and pile_length_ directly, and the panels see the new values
  // on their next check.
  double central_plan_x() const override { return plan_x; }
  double central_plan_y() const override { return plan_y; }
  double pile_length() const override { return pile_length_; }

  soil_layers_form* soil = nullptr;
  neighbours_form* neighbours = nullptr;
  QLineEdit* outside = nullptr;
  // A 2 m by 2 m centre footing, against which OverlapQuestionAndItsAnswer places neighbour 2.
  double plan_x = 2, plan_y = 2;
  // 10 m piles are longer than a single 5 m layer, so cutting the pile panel to one layer raises
  // the length warning.
  double pile_length_ = 10;

 private:
  QTabWidget* tabs_ = nullptr;
  ui::ValidatedFields* fields_ = nullptr;
};

// app is initialised from prompts and t, which are declared first so they are built before it.
struct Context {
  test::UiTestContext t;
  PagePrompts prompts;
  ui::AppContext app{prompts, t.printers, t.launcher};
};

// Collects every item text in order so a whole list can be compared at once, including the leading
// space the footing panel puts before each number.
QStringList items_of(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Each TEST_P runs for both variants; pile() selects the expected texts, titles and page indices.
struct Panels : ::testing::TestWithParam<SoilVariant> {
  Context c;
  std::unique_ptr<SoilTestWindow> w;
  bool pile() const { return GetParam() == SoilVariant::Pile; }
  int soil_page() const { return pile() ? 2 : 1; }
  QString title() const { return pile() ? QStringLiteral("桩基础承台设计") : QStringLiteral("单柱承台设计"); }

  // The panels sit beside the tabs (embedded false). prompts.tabs is set before showing, and the
  // window must be active before the tests run, because focus moves and key clicks need an active
  // window.
  void SetUp() override {
    w = std::make_unique<SoilTestWindow>(c.app, GetParam(), false);
    c.prompts.tabs = w->SSTab1();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  }
  // Every queued answer must have been used. A leftover answer means an expected message never
  // appeared.
  void TearDown() override { EXPECT_EQ(c.prompts.pending(), 0u); }

  std::vector<ScriptedPrompts::Record> messages() const { return c.prompts.records_of(ScriptedPrompts::Kind::Message); }
  // Focuses before setting the text, so the box holds the focus when Enter is pressed or focus
  // moves away.
  void type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
  }
  void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Moving the focus to another widget, the outside box unless given, is what triggers the leaving
  // check and store.
  void leave(QWidget* to = nullptr) { (to ? to : w->outside)->setFocus(Qt::TabFocusReason); }
};

// After load, each variant has four layers with layer 1 shown. Both option boxes are enabled and
// clear, while Check3, Frame4 and the coefficient box stay disabled until their boxes are ticked.
// Only the pile panel has Txt_Ran_qs.
TEST_P(Panels, LoadState) {
  soil_layers_form& s = *w->soil;
  EXPECT_EQ(s.Com_TU_N()->currentIndex(), 3);
  EXPECT_EQ(items_of(s.Com_TU_I()), pile() ? (QStringList{"1", "2", "3", "4"}) : (QStringList{" 1", " 2", " 3", " 4"}));
  EXPECT_EQ(s.Com_TU_I()->currentIndex(), 0);
  EXPECT_EQ(s.Txt_TU_H()->text(), QStringLiteral("5.0"));
  EXPECT_EQ(s.Txt_TU_r()->text(), QStringLiteral("18.0"));
  EXPECT_EQ(s.Txt_TU_Es()->text(), QStringLiteral("10.0"));
  EXPECT_EQ(s.Lab_TU_H()->text(), pile() ? QStringLiteral("层厚H1=") : QStringLiteral("厚度H="));
  EXPECT_EQ(s.soft_box()->objectName(), pile() ? QStringLiteral("Check1") : QStringLiteral("Check2"));
  EXPECT_EQ(s.settlement_box()->objectName(), pile() ? QStringLiteral("Check2") : QStringLiteral("Check1"));
  EXPECT_TRUE(s.soft_box()->isEnabled());
  EXPECT_FALSE(s.soft_box()->isChecked());
  EXPECT_TRUE(s.settlement_box()->isEnabled());
  EXPECT_FALSE(s.Check3()->isEnabled());
  EXPECT_FALSE(s.Frame4()->isEnabled());
  EXPECT_EQ(s.Com_Ran_I()->count(), 0);
  EXPECT_FALSE(s.coefficient_box()->isEnabled());
  EXPECT_EQ(s.Txt_Ran_Fk()->text(), pile() ? QStringLiteral("120") : QStringLiteral("160"));
  EXPECT_EQ(s.Txt_Ran_qs() != nullptr, pile());

  neighbours_form& n = *w->neighbours;
  EXPECT_EQ(items_of(n.Com_Lin_I()), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(n.Txt_Lin_Xc()->text(), QStringLiteral("10.00"));
  EXPECT_EQ(n.Txt_Lin_Yc()->text(), QStringLiteral("0.00"));
  EXPECT_EQ(n.Txt_Lin_A()->text(), QStringLiteral("2.00"));
  EXPECT_EQ(n.Txt_Lin_B()->text(), QStringLiteral("2.00"));
  EXPECT_EQ(n.Txt_Lin_P()->text(), QStringLiteral("150.0"));
  choose_item(n.Com_Lin_I(), 1);  // 10 cos 36 deg, 10 sin 36 deg
  EXPECT_EQ(n.Txt_Lin_Xc()->text(), QStringLiteral("8.09"));
  EXPECT_EQ(n.Txt_Lin_Yc()->text(), QStringLiteral("5.88"));
  EXPECT_TRUE(messages().empty());
}

// Records beyond the current count survive. Lowering a count and raising it again shows the stored
// layer 5 thickness and the neighbour 6 pressure.
TEST_P(Panels, CountAndSelectorHandlersKeepRecordsBeyondTheCount) {
  soil_layers_form& s = *w->soil;
  // Index 5 is the sixth item, so six layers; index 4 of the selector is layer 5.
  choose_item(s.Com_TU_N(), 5);  // six layers
  choose_item(s.Com_TU_I(), 4);  // layer 5
  if (pile()) {
    EXPECT_EQ(s.Lab_TU_H()->text(), QStringLiteral("层厚H5="));
    EXPECT_EQ(s.Lab_TU_r()->text(), QStringLiteral("容重γ5="));
    EXPECT_EQ(s.Lab_TU_Es()->text(), QStringLiteral("压缩模量Es5="));
  } else {
    EXPECT_EQ(s.Lab_TU_H()->text(), QStringLiteral("厚度H="));
    EXPECT_EQ(s.Com_TU_I()->currentText(), QStringLiteral(" 5"));
  }
  type(s.Txt_TU_H(), QStringLiteral("7.5"));
  enter(s.Txt_TU_H());
  EXPECT_DOUBLE_EQ(s.layers()[4].TU_H, 7.5);
  choose_item(s.Com_TU_N(), 2);  // three layers: layer 1 shown again
  EXPECT_EQ(s.Com_TU_I()->count(), 3);
  EXPECT_EQ(s.Txt_TU_H()->text(), QStringLiteral("5.0"));
  choose_item(s.Com_TU_N(), 5);
  choose_item(s.Com_TU_I(), 4);
  EXPECT_EQ(s.Txt_TU_H()->text(), QStringLiteral("7.5"));

  neighbours_form& n = *w->neighbours;
  // Index 9 means ten neighbours. Defaults sit at 36 degree steps on a 10 m circle, so index 5
  // lies at 5 × 36 = 180 degrees and Xc = 10 cos 180 = -10.00.
  choose_item(n.Com_Lin_N(), 9);
  EXPECT_EQ(n.Com_Lin_I()->count(), 10);
  choose_item(n.Com_Lin_I(), 5);  // neighbour 6 at 180 degrees
  EXPECT_EQ(n.Txt_Lin_Xc()->text(), QStringLiteral("-10.00"));
  type(n.Txt_Lin_P(), QStringLiteral("300"));
  enter(n.Txt_Lin_P());
  // Cutting to one neighbour and going back to ten keeps record 6's pressure, which is shown with
  // one decimal as 300.0.
  choose_item(n.Com_Lin_N(), 0);
  choose_item(n.Com_Lin_N(), 9);
  choose_item(n.Com_Lin_I(), 5);
  EXPECT_EQ(n.Txt_Lin_P()->text(), QStringLiteral("300.0"));
  EXPECT_TRUE(messages().empty());
}

// Each validated box accepts both ends of its range without a message. Each refused text gives one
// message with the box's own text, style and title; style 16 appears only for the layer thickness.
// The neighbour boxes use the footing designer's title in both variants.
TEST_P(Panels, RangeBoundariesMessagesAndTitles) {
  soil_layers_form& s = *w->soil;
  neighbours_form& n = *w->neighbours;
  s.settlement_box()->setChecked(true);  // enables the coefficient box
  s.soft_box()->setChecked(true);
  struct Case {
    QLineEdit* box;
    QStringList accepted, refused;
    QString message;
    int style;
    QString title;
  };
  std::vector<Case> cases = {
      {s.Txt_TU_H(), {"0.2", "50"}, {"0.19", "50.01", "abc"}, "每层土体厚度取值范围为0.2~50m,请重新输入!", 16, title()},
      {s.Txt_TU_r(), {"15", "25"}, {"14.9", "18kN"}, "土的容重（或饱和容重）取值范围为15~25kN/m^3,请重新输入！", 0, title()},
      {s.Txt_TU_Es(), {"0.1", "10000"}, {"0.09", "10001"}, "土的压缩模量取值范围为0.1~10000MPa,请重新输入！", 0, title()},
      {s.Txt_Ran_Fk(), {"5", "3000"}, {"4.9"}, "土的承载力标准值取值范围为5~3000kN/m^2,请重新输入！", 0, title()},
      {s.Txt_Ran_Cita(), {"0", "45"}, {"45.5"}, "压力扩散角取值范围为0~45度,请重新输入！", 0, title()},
      {s.coefficient_box(), {"0.1", "5"}, {"0.09", "5.01"}, "沉降计算经验系数取值范围为0.1~5,请重新输入！", 0, title()},
      {n.Txt_Lin_Xc(), {"-50", "50"}, {"-50.01"}, "相邻承台中心坐标Xc取值范围为-50~50m,请重新输入！", 0, "单柱承台设计"},
      {n.Txt_Lin_Yc(), {"-50", "50"}, {"50.01"}, "相邻承台中心坐标Yc取值范围为-50~50m,请重新输入！", 0, "单柱承台设计"},
      {n.Txt_Lin_A(), {"0.2", "20"}, {"0.1"}, "相邻承台长度A取值范围为0.2~20m,请重新输入！", 0, "单柱承台设计"},
      {n.Txt_Lin_B(), {"0.2", "20"}, {"20.5"}, "相邻承台宽度B取值范围为0.2~20m,请重新输入！", 0, "单柱承台设计"},
      {n.Txt_Lin_P(), {"20", "8000"}, {"19"}, "相邻承台基底平均附加压力取值范围为20~8000kN/m^2,请重新输入！", 0, "单柱承台设计"},
  };
  // Only the pile panel has the friction box, so only the pile run checks it.
  if (pile()) {
    cases.push_back({s.Txt_Ran_qs(), {"5", "500"}, {"4", "501"}, "桩周平均摩擦力取值范围为5~500kN/m^2,请重新输入！", 0, title()});
  }
  for (const Case& k : cases) {
    for (const QString& text : k.accepted) {
      type(k.box, text);
      enter(k.box);
    }
    EXPECT_TRUE(messages().empty()) << k.box->objectName().toStdString();
    for (const QString& text : k.refused) {
      // One Ok answer is queued per refused text, so the message returns and the loop goes on.
      c.prompts.answer_message(Answer::Ok);
      type(k.box, text);
      enter(k.box);
      ASSERT_EQ(messages().size(), 1u) << k.box->objectName().toStdString() << " " << text.toStdString();
      EXPECT_EQ(messages()[0].text, k.message);
      EXPECT_EQ(messages()[0].style, k.style);
      EXPECT_EQ(messages()[0].title, k.title);
      EXPECT_EQ(k.box->text(), text);  // the refused text stays as typed
      // Clearing after each refusal keeps messages() at a single entry for the next check.
      c.prompts.clear_records();
    }
    type(k.box, k.accepted.front());  // leave the box with an accepted text
    enter(k.box);
  }
  // The stored values are the last accepted ones.
  EXPECT_NEAR(s.layers()[0].TU_H, 0.2, 1e-6);
  EXPECT_NEAR(s.layers()[0].TU_Es, 0.1, 1e-6);
  EXPECT_FLOAT_EQ(n.neighbours()[0].Lin_P, 20.0f);
}

// A refusal on Enter shows its message over whatever page is current and keeps the focus. A
// refusal on leaving first brings the box's page forward, then returns the focus to the box.
// Either way the stored density stays at the last accepted 18.0.
TEST_P(Panels, EnterKeepsThePageLeavingBringsItFirstAndTheFocusBack) {
  soil_layers_form& s = *w->soil;
  w->SSTab1()->setCurrentIndex(0);
  c.prompts.answer_message(Answer::Ok);
  type(s.Txt_TU_r(), QStringLiteral("26"));
  enter(s.Txt_TU_r());
  ASSERT_EQ(c.prompts.pages.size(), 1u);
  EXPECT_EQ(c.prompts.pages[0], 0);
  EXPECT_EQ(w->SSTab1()->currentIndex(), 0);
  EXPECT_TRUE(s.Txt_TU_r()->hasFocus());

  c.prompts.answer_message(Answer::Ok);
  leave();
  ASSERT_EQ(c.prompts.pages.size(), 2u);
  EXPECT_EQ(c.prompts.pages[1], soil_page());  // the page came to the front before the message
  EXPECT_TRUE(s.Txt_TU_r()->hasFocus());
  EXPECT_EQ(s.Txt_TU_r()->text(), QStringLiteral("26"));
  EXPECT_DOUBLE_EQ(s.layers()[0].TU_r, 18.0);

  // A neighbour box brings the page "相邻承台".
  w->SSTab1()->setCurrentIndex(0);
  // An accepted text plus a leave releases the density box, so that only the neighbour box refuses
  // next.
  s.Txt_TU_r()->setText(QStringLiteral("18"));
  leave();
  c.prompts.answer_message(Answer::Ok);
  type(w->neighbours->Txt_Lin_A(), QStringLiteral("0"));
  leave();
  ASSERT_EQ(c.prompts.pages.size(), 3u);
  // Index 3 is 相邻承台 in both variants.
  EXPECT_EQ(c.prompts.pages[2], 3);
  EXPECT_TRUE(w->neighbours->Txt_Lin_A()->hasFocus());
}

// Leaving stores the text as shown, not the value typed earlier.
TEST_P(Panels, LeavingStoresTheShownValueAndRedrawsOnlyWhereItShould) {
  soil_layers_form& s = *w->soil;
  type(s.Txt_TU_H(), QStringLiteral("4.26"));
  enter(s.Txt_TU_H());
  EXPECT_NEAR(s.layers()[0].TU_H, 4.26, 1e-6);
  choose_item(s.Com_TU_I(), 1);
  choose_item(s.Com_TU_I(), 0);
  // Reselecting layer 1 redraws the box with one decimal, turning the stored 4.26 into the text
  // 4.3; leaving then stores 4.3.
  EXPECT_EQ(s.Txt_TU_H()->text(), QStringLiteral("4.3"));
  s.Txt_TU_H()->setFocus(Qt::MouseFocusReason);
  leave();
  EXPECT_NEAR(s.layers()[0].TU_H, 4.3, 1e-6);
  if (pile()) {
    // The pile panel keeps thicknesses in single precision, so the stored double equals 4.3f
    // widened rather than 4.3.
    EXPECT_EQ(s.layers()[0].TU_H, static_cast<double>(4.3f));  // single precision
  }

  neighbours_form& n = *w->neighbours;
  choose_item(n.Com_Lin_I(), 1);  // centre stored as 8.090169..., shown 8.09
  n.Txt_Lin_Xc()->setFocus(Qt::MouseFocusReason);
  // The draw count shows that leaving a centre box redraws the plan once, while a new pressure
  // leaves the count unchanged.
  const int draws = n.plan_draws();
  leave();
  // The stored centre becomes the shown 8.09, replacing the 8.090169 computed for the default.
  EXPECT_FLOAT_EQ(n.neighbours()[1].Lin_Xc, 8.09f);
  EXPECT_EQ(n.plan_draws(), draws + 1);
  type(n.Txt_Lin_P(), QStringLiteral("200"));
  enter(n.Txt_Lin_P());
  EXPECT_FLOAT_EQ(n.neighbours()[1].Lin_P, 200.0f);
  EXPECT_EQ(n.plan_draws(), draws + 1);  // a new pressure is not drawn
  leave();
}

// Ticking the soft-layer box lists layers 2 up to the count and picks layer 2. A count change
// while ticked rebuilds that list and goes back to layer 2, and one layer clears and disables the
// box. Unticking settlement clears and disables Check3 and the coefficient box; ticking it again
// leaves Check3 clear.
TEST_P(Panels, TheCheckBoxChain) {
  soil_layers_form& s = *w->soil;
  s.soft_box()->setChecked(true);
  EXPECT_EQ(items_of(s.Com_Ran_I()), pile() ? (QStringList{"2", "3", "4"}) : (QStringList{" 2", " 3", " 4"}));
  EXPECT_EQ(s.soft_layer(), 2);
  EXPECT_TRUE(s.Frame4()->isEnabled());
  choose_item(s.Com_Ran_I(), 2);
  EXPECT_EQ(s.soft_layer(), 4);
  choose_item(s.Com_TU_N(), 4);  // five layers while ticked: back to layer 2
  EXPECT_EQ(s.Com_Ran_I()->count(), 4);
  EXPECT_EQ(s.soft_layer(), 2);
  if (pile()) c.prompts.answer_message(Answer::Ok);  // one layer of 5 m is shorter than the 10 m piles
  choose_item(s.Com_TU_N(), 0);  // one layer: cleared and disabled
  EXPECT_FALSE(s.soft_box()->isChecked());
  EXPECT_FALSE(s.soft_box()->isEnabled());
  EXPECT_FALSE(s.Frame4()->isEnabled());
  choose_item(s.Com_TU_N(), 1);  // two layers: enabled, still clear
  EXPECT_TRUE(s.soft_box()->isEnabled());
  EXPECT_FALSE(s.soft_box()->isChecked());

  s.settlement_box()->setChecked(true);
  EXPECT_TRUE(s.Check3()->isEnabled());
  EXPECT_TRUE(s.coefficient_box()->isEnabled());
  s.Check3()->setChecked(true);
  s.settlement_box()->setChecked(false);
  EXPECT_FALSE(s.Check3()->isChecked());
  EXPECT_FALSE(s.Check3()->isEnabled());
  EXPECT_FALSE(s.coefficient_box()->isEnabled());
  s.settlement_box()->setChecked(true);
  EXPECT_TRUE(s.Check3()->isEnabled());
  EXPECT_FALSE(s.Check3()->isChecked());
}

// The soft layers' tops lie at 5, 10 and 15 m. With 10 m tips, clear_soft_layer_within_piles keeps
// only layer 4 ticked with Frame4 enabled, and clears the tops at or above the tips.
TEST(PileSoilPanel, SoftLayerWithinThePilesIsCleared) {
  Context c;
  SoilTestWindow w(c.app, SoilVariant::Pile, false);
  soil_layers_form& s = *w.soil;
  for (int choice : {0, 1, 2}) {  // soft layers 2, 3, 4: 5 m, 10 m, 15 m above
    s.soft_box()->setChecked(true);
    choose_item(s.Com_Ran_I(), choice);
    s.clear_soft_layer_within_piles(10);
    EXPECT_EQ(s.soft_box()->isChecked(), choice == 2) << "soft layer " << choice + 2;
    EXPECT_EQ(s.Frame4()->isEnabled(), choice == 2);
  }
}

// With 30 m piles, the direct TU_Draw on 20 m of soil warns once, and the count change to five
// layers (25 m) redraws and warns again. Two Ok answers are queued for the two warnings.
TEST(PileSoilPanel, TheWarningAtEveryRedraw) {
  Context c;
  SoilTestWindow w(c.app, SoilVariant::Pile, false);
  w.pile_length_ = 30;  // four layers of 5 m
  c.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  w.soil->TU_Draw();
  choose_item(w.soil->Com_TU_N(), 4);
  const auto records = c.prompts.records_of(ScriptedPrompts::Kind::Message);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].text, QStringLiteral("土体总厚度小于桩长，请修改数据！"));
  EXPECT_EQ(records[0].title, QStringLiteral("桩基础设计"));
  EXPECT_EQ(records[0].style, 0);
  // The footing draws no piles and never warns.
  SoilTestWindow footing(c.app, SoilVariant::Footing, false);
  footing.pile_length_ = 30;
  footing.soil->TU_Draw();
  EXPECT_EQ(c.prompts.records_of(ScriptedPrompts::Kind::Message).size(), 2u);
}

// pengzhuang returns 0 without asking while the neighbours lie apart. On an overlap it asks, and
// returns 1 for Yes and 0 for No.
TEST_P(Panels, OverlapQuestionAndItsAnswer) {
  neighbours_form& n = *w->neighbours;
  EXPECT_EQ(n.pengzhuang(), 0);  // the defaults lie apart: no question
  EXPECT_TRUE(messages().empty());
  choose_item(n.Com_Lin_I(), 1);
  type(n.Txt_Lin_Xc(), QStringLiteral("1.9"));
  enter(n.Txt_Lin_Xc());
  type(n.Txt_Lin_Yc(), QStringLiteral("0"));
  enter(n.Txt_Lin_Yc());
  // Answers are taken in order: the first call gets Yes, the second No.
  c.prompts.answer_message(Answer::Yes).answer_message(Answer::No);
  EXPECT_EQ(n.pengzhuang(), 1);
  EXPECT_EQ(n.pengzhuang(), 0);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("第2个承台与中心承台发生碰撞，是否修改？"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("碰撞检验"));
  EXPECT_EQ(messages()[0].style, 4);
  // Both plans are 2 m wide about their centres, so -1..1 and neighbour 2's 0.9..2.9 overlap. With
  // plan_x 1.6 the centre ends at 0.8, short of 0.9, and no question comes.
  w->plan_x = 1.6;  // now clear of neighbour 2
  EXPECT_EQ(n.pengzhuang(), 0);
}

// A wheel step over the unfocused list leaves it at index 0. The same step with focus moves to
// layer 2 and runs the selector handler.
TEST_P(Panels, AnUnfocusedListIgnoresTheWheel) {
  QComboBox* list = w->soil->Com_TU_I();
  w->outside->setFocus();
  // A vertical angle delta of -120 is one notch downward, towards the next item.
  QWheelEvent wheel(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &wheel);
  EXPECT_EQ(list->currentIndex(), 0);
  list->setFocus();
  QWheelEvent focused(QPointF(5, 5), list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &focused);
  EXPECT_EQ(list->currentIndex(), 1);
  EXPECT_EQ(w->soil->Txt_TU_H()->text(), QStringLiteral("5.0"));  // the handler ran (layer 2)
}

// fill copies the panel state into both calculation inputs. This covers four layers, the
// coefficient text as typed, Check3 as with_neighbours, three neighbours, and the first soft-layer
// choice (layer 2) with the variant's fk text.
TEST_P(Panels, InputsForTheCalculations) {
  soil_layers_form& s = *w->soil;
  s.settlement_box()->setChecked(true);
  s.Check3()->setChecked(true);
  SettlementInput in;
  s.fill(in);
  w->neighbours->fill(in);
  EXPECT_EQ(in.layer_count, 4);
  EXPECT_EQ(in.psi_text, "1.0");
  EXPECT_TRUE(in.with_neighbours);
  EXPECT_EQ(in.neighbour_count, 3);
  // Index 2 lies at 2 × 36 = 72 degrees on the 10 m circle, compared as a float.
  EXPECT_FLOAT_EQ(in.neighbours[2].Lin_Xc, static_cast<float>(10 * std::cos(2 * 3.1415926 / 5)));
  s.soft_box()->setChecked(true);
  SoftLayerInput soft;
  s.fill(soft);
  EXPECT_EQ(soft.soft_layer, 2);
  EXPECT_EQ(soft.fk_text, pile() ? "120" : "160");
}

// Names the instantiations Pile and Footing, so a failure shows which designer it came from.
std::string variant_name(const ::testing::TestParamInfo<SoilVariant>& param) {
  return param.param == SoilVariant::Pile ? "Pile" : "Footing";
}

INSTANTIATE_TEST_SUITE_P(BothDesigners, Panels, ::testing::Values(SoilVariant::Pile, SoilVariant::Footing),
                         variant_name);

// With KOV_SCREENSHOT_DIR set, saves both pages of both designers as PNG files
// for a look by eye.
TEST(SoilPanelsScreenshot, BothPagesOfBothDesigners) {
  const QString dir = qEnvironmentVariable("KOV_SCREENSHOT_DIR");
  // Without the variable the test is skipped, so ordinary runs write no files.
  if (dir.isEmpty()) GTEST_SKIP() << "KOV_SCREENSHOT_DIR not set";
  for (SoilVariant v : {SoilVariant::Pile, SoilVariant::Footing}) {
    Context c;
    // Embedded panels are pages here, so setCurrentIndex brings each one in front for the grab.
    SoilTestWindow w(c.app, v, true);
    w.resize(900, 700);
    w.show();
    const QString name = v == SoilVariant::Pile ? QStringLiteral("pile") : QStringLiteral("footing");
    w.SSTab1()->setCurrentIndex(v == SoilVariant::Pile ? 2 : 1);
    // The short wait lets the page switch paint before grab captures the window.
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(name + QStringLiteral("_soil.png"))));
    w.SSTab1()->setCurrentIndex(3);
    QTest::qWait(50);
    EXPECT_TRUE(w.grab().save(QDir(dir).filePath(name + QStringLiteral("_neighbours.png"))));
  }
}

}  // namespace
}  // namespace kov::foundation
