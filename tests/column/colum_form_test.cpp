/*
 * Drives the column designer window the way a user does: what it shows on opening, its tab order,
 * the range check of every entry box, what the shape list and the two option buttons change,
 * Calculate and Display, and opening it from the main window. The ColumnWindow fixture builds a
 * shown, active form with a fixed date. Its helpers move focus and send keys so the form's Enter
 * and leave checks actually run. Every message box is answered in advance through the scripted
 * prompts, and messages() reads back what was shown so that counts, texts, titles and icon styles
 * can be compared. Calculation results are compared with calculate_column run directly on the same
 * input.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/structure_form.h"
#include "column/colum_form.h"
#include "column/colum_form_sketch.h"
#include "column/column_calculation.h"
#include "support/ui_test_context.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::column {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

// kTitle is the window caption and also the title of the calculation's own messages. The three
// range messages are each shared by more than one test or box.
const QString kTitle = QStringLiteral("柱截面设计");
const QString kWidthMessage = QStringLiteral("柱的宽度限制在100～3000mm范围内，请重新输入！");
const QString kHeightMessage = QStringLiteral("柱的高度限制在100～3000mm范围内，请重新输入！");
const QString kAxialMessage = QStringLiteral("柱的轴力限制在-1e6～1e6kN范围内，请重新输入！");

// A list choice as the user makes it: the position changes, then the list
// reports the choice.
void choose(QComboBox* list, int position) {
  // The position is set first so a handler that reads currentIndex sees the new choice.
  // setCurrentIndex on its own never emits activated, which Qt emits only for a user's choice.
  list->setCurrentIndex(position);
  Q_EMIT list->activated(position);
}

// Collects the item texts in order, so a whole list can be compared in one check.
QStringList items_of(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Each test gets a fresh window on a fresh context, so no state carries over from one test to the
// next.
struct ColumnWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<colum_form> form;

  void SetUp() override {
    // The date is fixed so that anything the form derives from today's date is repeatable.
    t.app.set_today([] { return QDate(2026, 12, 12); });
    form = std::make_unique<colum_form>(t.app);
    form->show();
    form->activateWindow();
    // Focus and key events reach only an active window, so the focus-driven tests below are
    // pointless if this wait fails; the ASSERT stops the test there.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Focus is given before the text changes, so a later leave_to produces a focus-out on this box
  // and runs its leave check.
  void type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
  }
  // A real key event, so the form's own Return handling runs rather than a direct call.
  void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Moving focus elsewhere is what runs the leave check on the box that had focus.
  void leave_to(QWidget* other) { other->setFocus(Qt::TabFocusReason); }
  // The user's click on an option button.
  void click_option(int index) {
    QRadioButton* option = form->Option1(index);
    // x = 6 at mid-height lands on the button's circle whatever width its text gives it.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));  // on its circle
  }

  std::vector<ScriptedPrompts::Record> messages() const {
    // Only Message records are returned, in the order shown; modal windows and file prompts are
    // filtered out.
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  // The two labels and the two boxes must always agree; the `where` text tells which step of a
  // test failed.
  void expect_given_steel_enabled(bool enabled, const char* where) {
    for (QWidget* w : std::initializer_list<QWidget*>{form->label("Label4"), form->Colum_Asx(),
                                                      form->label("Label5"), form->Colum_Asy()}) {
      EXPECT_EQ(w->isEnabled(), enabled) << where << " " << w->objectName().toStdString();
    }
  }
};

// ---------------------------------------------------------------------------
// Opening

TEST_F(ColumnWindow, OpensWithItsCaptionPlaceDefaultsAndFocus) {
  // The window opens at the left edge, 630 twips down, with no result (Result_State 0), no save
  // file, and focus on the concrete list.
  EXPECT_EQ(form->objectName(), QStringLiteral("colum_form"));
  EXPECT_EQ(form->windowTitle(), kTitle);
  EXPECT_EQ(form->pos(), QPoint(0, ui::twips_to_px(630)));
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(form->Save_File().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), form->Colum_fc());

  struct Box {
    QLineEdit* box;
    const char* text;
    QStringList items;  // suggestion items of an editable list
  };
  // The items are in string order, not numeric order: "1000" comes before "200", and "45" comes
  // before "500".
  const QStringList nine = {"1000", "1200", "1500", "200", "300", "45", "50", "500", "800"};
  const Box boxes[] = {
      {form->Text1(), "Zx", {}},
      {form->Colum_b(0), "500", {}},
      {form->Colum_h(0), "800", {}},
      {form->Colum_b(1), "800", {}},
      {form->Colum_h(1), "300", {}},
      {form->Colum_L(), "4.0", {}},
      {form->Colum_N(), "-2000", {}},
      {form->Colum_Mx(), "500", {"500", "800"}},
      {form->Colum_My(), "500", nine},
      {form->Colum_Vx(), "300", nine},
      {form->Colum_Vy(), "300", {"1000", "1200", "1500", "500", "800"}},
      {form->Colum_c(), "25", {"25", "35", "50", "70"}},
      {form->Colum_Asx(), "1000", {}},
      {form->Colum_Asy(), "1000", {}},
  };
  // Items are checked only for boxes that are SuggestionEdits. The empty item lists of plain boxes
  // are therefore never compared, and the loop below proves those four boxes are plain.
  for (const Box& b : boxes) {
    const std::string name = b.box->objectName().toStdString();
    EXPECT_EQ(b.box->text(), QString::fromUtf8(b.text)) << name;
    if (auto* edit = qobject_cast<ui::SuggestionEdit*>(b.box)) {
      EXPECT_EQ(edit->items(), b.items) << name;
    }
  }
  // Text boxes, not editable lists.
  for (QLineEdit* box : {form->Text1(), form->Colum_L(), form->Colum_Asx(), form->Colum_Asy()}) {
    EXPECT_EQ(qobject_cast<ui::SuggestionEdit*>(box), nullptr) << box->objectName().toStdString();
  }

  struct List {
    QComboBox* list;
    QStringList items;
    const char* chosen;
  };
  const List lists[] = {
      {form->Colum_Shape(),
       {" 矩    形", " 圆    型", " 圆 环 型", " 工 字 型", " T     型", " L     型"},
       " 矩    形"},
      {form->Colum_fc(), {"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, "C30"},
      {form->Colum_fy(), {"210", "310", "360"}, "310"},
      {form->Colum_fyv(), {"210", "310"}, "210"},
      {form->Colum_S(), {"100", "120", "150", "180", "200", "250"}, "150"},
      {form->Kang_ZHen(), {"无抗震组合", "一级抗震设计", "二级抗震设计", "三级抗震设计", "四级抗震设计"}, "无抗震组合"},
  };
  // Every list is fixed (not editable) and opens on its stated choice.
  for (const List& l : lists) {
    const std::string name = l.list->objectName().toStdString();
    EXPECT_EQ(items_of(l.list), l.items) << name;
    EXPECT_EQ(l.list->currentText(), QString::fromUtf8(l.chosen)) << name;
    EXPECT_FALSE(l.list->isEditable()) << name;
  }
  EXPECT_EQ(form->Colum_Shape()->toolTip(), QStringLiteral("选择柱的截面形式"));
  EXPECT_EQ(form->Colum_N()->toolTip(), QStringLiteral("拉力为正，压力为负"));

  const std::pair<const char*, const char*> labels[] = {
      {"Label2", "柱编号："},       {"Label6", "截面尺寸(单位:mm)"}, {"Label1", "计算长度"},
      {"Label3", "轴力N="},         {"Label_M", "X向Mx="},           {"Label_T", "Y向My="},
      {"Label_V", "X向Vx="},        {"Label_Mk", "Y向Vy="},
      {"Label7", "注：轴力(拉力为正压力为负)、剪力单位为kN,弯矩单位为kN*m"},
      {"Label_fc", "砼fc="},        {"Label_c", "纵筋fy="},          {"Label_fy", "箍筋fyv="},
      {"Label_thichness", "保护层c="}, {"Label_S", "箍筋间距"},     {"Label4", "受压钢筋Asx="},
      {"Label5", "受压钢筋Asy="},
  };
  for (const auto& [name, text] : labels) {
    // The ASSERT keeps a missing label from being dereferenced on the next line.
    ASSERT_NE(form->label(name), nullptr) << name;
    EXPECT_EQ(form->label(name)->text(), QString::fromUtf8(text)) << name;
  }
  EXPECT_EQ(form->L_b(0)->text(), QStringLiteral("b="));
  EXPECT_EQ(form->L_h(0)->text(), QStringLiteral("h="));
  EXPECT_EQ(form->L_b(1)->text(), QStringLiteral("bf="));
  EXPECT_EQ(form->L_h(1)->text(), QStringLiteral("hf="));
  // The Index property is what tells the two h boxes apart; the validation test uses it in failure
  // names.
  EXPECT_EQ(form->Colum_h(1)->property("Index").toInt(), 1);
  EXPECT_EQ(form->Option1(0)->text(), QStringLiteral("对称配筋"));
  EXPECT_EQ(form->Option1(1)->text(), QStringLiteral("非对称配筋"));

  // Rectangle: its sketch and the web boxes; symmetric steel, the given
  // compression steel disabled.
  for (int i = 0; i < 6; ++i) {
    // Sketch i draws shape i, and only the rectangle's sketch is shown on opening.
    EXPECT_EQ(form->Image1(i)->isVisible(), i == 0) << i;
    EXPECT_EQ(form->Image1(i)->shape(), static_cast<ColumnShape>(i)) << i;
  }
  // A rectangle has no flange, so bf and hf stay hidden.
  for (QWidget* w : std::initializer_list<QWidget*>{form->L_b(1), form->Colum_b(1), form->L_h(1), form->Colum_h(1)}) {
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_TRUE(form->Option1(0)->isChecked());
  EXPECT_TRUE(form->Option1(1)->isEnabled());
  expect_given_steel_enabled(false, "opening");
}

TEST_F(ColumnWindow, TabMovesThroughTheControlsInTheWindowsOwnOrder) {
  // Shape 3 and the asymmetric option put every listed control in a shown, enabled state before
  // the chain is walked.
  choose(form->Colum_Shape(), 3);  // every size box shown
  click_option(1);                 // the given steel boxes enabled
  const std::vector<QWidget*> order = {
      form->Colum_fc(), form->Colum_fyv(), form->Colum_fy(), form->Colum_c(), form->Colum_Mx(),
      form->Colum_Vy(), form->Colum_Vx(), form->command_cal(), form->command_return(), form->Colum_S(),
      form->command_save(), form->display(), form->Colum_My(), form->Colum_Shape(), form->Colum_b(0),
      form->Colum_h(0), form->Colum_b(1), form->Colum_h(1), form->Kang_ZHen(), form->Text1(),
      form->Colum_L(), form->Colum_N(), form->Colum_Asx(), form->Colum_Asy(), form->Option1(0),
      form->Option1(1)};
  // The walk goes once round Qt's circular focus chain from the first control and keeps only the
  // listed controls. Labels, sketches and other widgets in the chain do not affect the result, but
  // the order of the listed ones must match exactly.
  std::vector<QWidget*> chain;
  QWidget* w = order.front();
  do {
    if (std::find(order.begin(), order.end(), w) != order.end()) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != order.front());
  EXPECT_EQ(chain, order);
}

// ---------------------------------------------------------------------------
// Validated boxes

TEST_F(ColumnWindow, EveryBoxAcceptsItsBoundsAndRefusesBeyondWithItsOwnMessage) {
  // Each case gives two bounds that must be accepted, one value just below and one just above that
  // must be refused, and the message and title of the refusal. The boxes are reached through
  // lambdas because the form exists only after SetUp.
  struct Case {
    std::function<QLineEdit*()> box;
    const char* lo;
    const char* hi;
    const char* below;
    const char* above;
    QString message;
    QString title;
  };
  const QString section = QStringLiteral("柱截面输入");
  const Case cases[] = {
      {[&] { return form->Colum_b(0); }, "100", "3000", "99", "3001", kWidthMessage, section},
      {[&] { return form->Colum_b(1); }, "100", "3000", "99.9", "3000.1", kWidthMessage, section},
      {[&] { return form->Colum_h(0); }, "100", "3000", "99", "3001", kHeightMessage, section},
      {[&] { return form->Colum_h(1); }, "100", "3000", "-100", "1e4", kHeightMessage, section},
      {[&] { return form->Colum_L(); }, "0.1", "50", "0.09", "50.01",
       QStringLiteral("柱计算长度限制在0.1～50m范围内，请重新输入！"), QStringLiteral("柱计算长度输入")},
      {[&] { return form->Colum_Mx(); }, "-1000000", "1000000", "-1000000.5", "1000001",
       QStringLiteral("柱的弯矩限制在-1e6～1e6kN*m范围内，请重新输入！"), QStringLiteral("柱弯矩输入")},
      {[&] { return form->Colum_My(); }, "-1000000", "1000000", "-1000001", "1000001",
       QStringLiteral("柱的弯矩限制在-1e6～1e6kN*m范围内，请重新输入！"), QStringLiteral("柱弯矩输入")},
      {[&] { return form->Colum_Vx(); }, "0", "1000000", "-1", "1000001",
       QStringLiteral("柱的剪力限制在0～1e6kN范围内，请重新输入！"), QStringLiteral("柱剪力输入")},
      {[&] { return form->Colum_Vy(); }, "0", "1000000", "-0.1", "1000001",
       QStringLiteral("柱的剪力限制在0～1e6kN范围内，请重新输入！"), QStringLiteral("柱剪力输入")},
      {[&] { return form->Colum_Asx(); }, "0", "1000000", "-1", "1000001",
       QStringLiteral("X向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！"), QStringLiteral("X向受压钢筋面积输入")},
      {[&] { return form->Colum_Asy(); }, "0", "1000000", "-1", "1000001",
       QStringLiteral("Y向受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！"), QStringLiteral("Y向受压钢筋面积输入")},
      {[&] { return form->Colum_c(); }, "25", "80", "24.9", "81",
       QStringLiteral("保护层厚度限制在25～80mm之间，请重新输入！"), QStringLiteral("保护层厚度输入")},
  };
  choose(form->Colum_Shape(), 3);
  click_option(1);
  for (const Case& c : cases) {
    QLineEdit* box = c.box();
    // The Index property is appended so that b(0) and b(1) give different failure names.
    const std::string name = box->objectName().toStdString() + box->property("Index").toString().toStdString();
    t.prompts.clear_records();
    // This opening text is what every refusal restores. Accepting the bounds with Enter leaves
    // them in the box but does not replace it; only a passed leave check does, as the last steps
    // below show.
    const QString accepted = box->text();
    for (const char* ok : {c.lo, c.hi}) {
      type(box, ok);
      enter(box);
      EXPECT_EQ(box->text(), QString::fromUtf8(ok)) << name;
    }
    // Accepted values show no message at all.
    EXPECT_TRUE(messages().empty()) << name;
    // Below, above and a non-number are each refused on Enter, giving three messages, each
    // answered by the OK queued just before it.
    for (const char* bad : {c.below, c.above, "abc"}) {
      t.prompts.answer_message(Answer::Ok);
      type(box, bad);
      enter(box);
      EXPECT_EQ(box->text(), accepted) << name << " " << bad;  // the accepted text comes back
    }
    // Leaving with a refused text: the message, the accepted text, the focus back.
    t.prompts.answer_message(Answer::Ok);
    type(box, c.above);
    leave_to(form->Text1());
    EXPECT_EQ(box->text(), accepted) << name;
    EXPECT_TRUE(box->hasFocus()) << name;
    // A passed leave check makes the text the accepted one.
    type(box, c.hi);
    leave_to(form->Text1());
    t.prompts.answer_message(Answer::Ok);
    type(box, c.below);
    enter(box);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.hi)) << name;
    // 3 refusals on Enter + 1 on leaving + 1 after the passed leave = 5, all with this box's
    // message, title and style 16.
    ASSERT_EQ(messages().size(), 5u) << name;
    for (const auto& m : messages()) {
      EXPECT_EQ(m.text, c.message) << name;
      EXPECT_EQ(m.title, c.title) << name;
      EXPECT_EQ(m.style, 16) << name;
    }
  }
}

// The axial force box behaves differently from the others: a refused text stays in the box on
// Enter, but leaving with it restores the accepted value and refocuses the box.
TEST_F(ColumnWindow, AxialForceKeepsARefusedTextOnEnterButNotOnLeaving) {
  for (const char* ok : {"-1000000", "1000000"}) {
    type(form->Colum_N(), ok);
    enter(form->Colum_N());
  }
  EXPECT_TRUE(messages().empty());
  // Leaving with "1000000" passes the leave check, which makes it the accepted value for this box.
  leave_to(form->Text1());  // "1000000" accepted
  t.prompts.answer_message(Answer::Ok);
  type(form->Colum_N(), QStringLiteral("abc"));
  enter(form->Colum_N());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kAxialMessage);
  EXPECT_EQ(messages()[0].title, QStringLiteral("柱轴力输入"));
  // The message was shown, yet the refused "abc" is still in the box.
  EXPECT_EQ(form->Colum_N()->text(), QStringLiteral("abc"));
  t.prompts.answer_message(Answer::Ok);
  leave_to(form->Text1());
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, kAxialMessage);
  // The second message comes from leaving, and the box falls back to the value accepted at the
  // earlier leave.
  EXPECT_EQ(form->Colum_N()->text(), QStringLiteral("1000000"));
  EXPECT_TRUE(form->Colum_N()->hasFocus());
}

// The texts the shape handler writes are not accepted values: a refused
// ring d2 puts back the "800" the box opened with, not the "400" written.
TEST_F(ColumnWindow, RingInnerDiameterPutsBackTheAcceptedValueNotTheShapesDefault) {
  choose(form->Colum_Shape(), 2);
  // This confirms the ring wrote "400", so the "800" restored below can only come from the box's
  // accepted value.
  ASSERT_EQ(form->Colum_h(0)->text(), QStringLiteral("400"));
  t.prompts.answer_message(Answer::Ok);
  type(form->Colum_h(0), QStringLiteral("50"));
  enter(form->Colum_h(0));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kHeightMessage);
  EXPECT_EQ(form->Colum_h(0)->text(), QStringLiteral("800"));
}

// ---------------------------------------------------------------------------
// Shape list and option buttons

TEST_F(ColumnWindow, ShapeShowsItsSketchCaptionsAndBoxesAndWritesItsSizes) {
  // Each case gives the shape position, its two captions, which boxes show, the sizes the shape
  // writes into b(0) and h(0), and whether asymmetric steel is allowed.
  struct Case {
    int shape;
    const char* b_caption;
    const char* h_caption;
    bool h_shown;
    bool flange_shown;
    const char* b;
    const char* h;
    bool asymmetric_allowed;
  };
  // In sequence on one window (the circle leaves the "d2=" caption of the
  // ring before it as it stands).
  const Case cases[] = {
      {2, "d1=", "d2=", true, false, "800", "400", false},
      {1, "d=", "d2=", false, false, "800", "400", false},
      {5, "b=", "h=", true, true, "300", "800", true},
      {3, "b=", "h=", true, true, "500", "800", true},
      {4, "b=", "h=", true, true, "500", "800", true},
      {0, "b=", "h=", true, false, "500", "800", true},
  };
  // The flange texts are set once and checked after every shape, which proves no shape rewrites
  // them.
  form->Colum_b(1)->setText(QStringLiteral("900"));
  form->Colum_h(1)->setText(QStringLiteral("250"));
  for (const Case& c : cases) {
    // "1234" is written before each choice, so the texts checked afterwards are the ones the shape
    // itself writes; for example, L (5) writes 300 and 800.
    form->Colum_b(0)->setText(QStringLiteral("1234"));
    form->Colum_h(0)->setText(QStringLiteral("1234"));
    choose(form->Colum_Shape(), c.shape);
    // Exactly one sketch is visible: the one at the chosen shape's position.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(form->Image1(i)->isVisible(), i == c.shape) << c.shape;
    EXPECT_EQ(form->L_b(0)->text(), QString::fromUtf8(c.b_caption)) << c.shape;
    EXPECT_EQ(form->L_h(0)->text(), QString::fromUtf8(c.h_caption)) << c.shape;
    EXPECT_TRUE(form->Colum_b(0)->isVisible()) << c.shape;
    EXPECT_TRUE(form->L_b(0)->isVisible()) << c.shape;
    EXPECT_EQ(form->Colum_h(0)->isVisible(), c.h_shown) << c.shape;
    EXPECT_EQ(form->L_h(0)->isVisible(), c.h_shown) << c.shape;
    for (QWidget* w : std::initializer_list<QWidget*>{form->L_b(1), form->Colum_b(1), form->L_h(1), form->Colum_h(1)}) {
      EXPECT_EQ(w->isVisible(), c.flange_shown) << c.shape;
    }
    EXPECT_EQ(form->Colum_b(0)->text(), QString::fromUtf8(c.b)) << c.shape;
    EXPECT_EQ(form->Colum_h(0)->text(), QString::fromUtf8(c.h)) << c.shape;
    EXPECT_EQ(form->Option1(1)->isEnabled(), c.asymmetric_allowed) << c.shape;
    // The flange boxes keep their texts.
    EXPECT_EQ(form->Colum_b(1)->text(), QStringLiteral("900")) << c.shape;
    EXPECT_EQ(form->Colum_h(1)->text(), QStringLiteral("250")) << c.shape;
  }
}

TEST_F(ColumnWindow, CircleAndRingForceSymmetricSteelWhichStaysForTheOtherShapes) {
  // Round 1 is the circle and round 2 is the ring; each starts from a rectangle with asymmetric
  // steel chosen.
  for (int round : {1, 2}) {
    choose(form->Colum_Shape(), 0);
    click_option(1);
    ASSERT_TRUE(form->Option1(1)->isChecked());
    expect_given_steel_enabled(true, "asymmetric chosen");
    choose(form->Colum_Shape(), round);
    EXPECT_TRUE(form->Option1(0)->isChecked()) << round;
    EXPECT_FALSE(form->Option1(1)->isEnabled()) << round;
    expect_given_steel_enabled(false, "round shape");
    // The gathered input follows the forced option, not only the buttons' look.
    EXPECT_TRUE(form->gather_input().symmetric) << round;
    // The L section allows asymmetric steel again but keeps the choice.
    choose(form->Colum_Shape(), 5);
    EXPECT_TRUE(form->Option1(1)->isEnabled()) << round;
    EXPECT_TRUE(form->Option1(0)->isChecked()) << round;
    expect_given_steel_enabled(false, "L after a round shape");
  }
}

TEST_F(ColumnWindow, OptionButtonsEnableTheGivenSteelKeepingItsTexts) {
  // The texts are set while the boxes are disabled, and the checks at the end show that switching
  // the options back and forth never clears them.
  form->Colum_Asx()->setText(QStringLiteral("628"));
  form->Colum_Asy()->setText(QStringLiteral("942"));
  click_option(1);
  expect_given_steel_enabled(true, "asymmetric");
  EXPECT_FALSE(form->gather_input().symmetric);
  click_option(0);
  expect_given_steel_enabled(false, "symmetric");
  EXPECT_TRUE(form->gather_input().symmetric);
  click_option(1);
  EXPECT_EQ(form->Colum_Asx()->text(), QStringLiteral("628"));
  EXPECT_EQ(form->Colum_Asy()->text(), QStringLiteral("942"));
}

// ---------------------------------------------------------------------------
// Calculate

TEST_F(ColumnWindow, CalculateReadsEveryControlIntoTheCalculation) {
  // Every control is set directly, without Enter or a focus change, so no box check runs; all the
  // values lie within their box ranges.
  choose(form->Colum_Shape(), 3);
  form->Colum_b(0)->setText(QStringLiteral("400"));
  form->Colum_h(0)->setText(QStringLiteral("1000"));
  form->Colum_b(1)->setText(QStringLiteral("800"));
  form->Colum_h(1)->setText(QStringLiteral("200"));
  form->Text1()->setText(QStringLiteral(" KZ-3 "));
  form->Colum_L()->setText(QStringLiteral("6.5"));
  form->Colum_N()->setText(QStringLiteral("-3500"));
  form->Colum_Mx()->setText(QStringLiteral("650"));
  form->Colum_My()->setText(QStringLiteral("0"));
  form->Colum_Vx()->setText(QStringLiteral("120"));
  form->Colum_Vy()->setText(QStringLiteral("250"));
  form->Colum_c()->setText(QStringLiteral("35"));
  form->Colum_fc()->setCurrentIndex(5);
  form->Colum_fy()->setCurrentIndex(2);
  form->Colum_fyv()->setCurrentIndex(1);
  form->Colum_S()->setCurrentIndex(4);
  form->Kang_ZHen()->setCurrentIndex(2);
  click_option(1);
  form->Colum_Asx()->setText(QStringLiteral("1500"));
  form->Colum_Asy()->setText(QStringLiteral("1256"));

  ColumnInput expected;
  expected.code = " KZ-3 ";
  expected.shape = ColumnShape::ISection;
  expected.b = {"400", "800"};
  expected.h = {"1000", "200"};
  expected.L = "6.5";
  expected.N = "-3500";
  expected.Mx = "650";
  expected.My = "0";
  expected.Vx = "120";
  expected.Vy = "250";
  expected.cover = "35";
  // The positions index the lists shown on opening: 5 is C40, 2 is 360, 1 is 310 and 4 is 200.
  expected.fc_position = 5;   // C40
  expected.fy_position = 2;   // 360
  expected.fyv_position = 1;  // 310
  expected.s_position = 4;    // 200
  expected.seismic_grade = 2;
  expected.symmetric = false;
  expected.Asx = "1500";
  expected.Asy = "1256";

  const ColumnInput in = form->gather_input();
  EXPECT_EQ(in.code, expected.code);
  EXPECT_EQ(in.shape, expected.shape);
  EXPECT_EQ(in.b, expected.b);
  EXPECT_EQ(in.h, expected.h);
  EXPECT_EQ(in.L, expected.L);
  EXPECT_EQ(in.N, expected.N);
  EXPECT_EQ(in.Mx, expected.Mx);
  EXPECT_EQ(in.My, expected.My);
  EXPECT_EQ(in.Vx, expected.Vx);
  EXPECT_EQ(in.Vy, expected.Vy);
  EXPECT_EQ(in.cover, expected.cover);
  EXPECT_EQ(in.fc_position, expected.fc_position);
  EXPECT_EQ(in.fy_position, expected.fy_position);
  EXPECT_EQ(in.fyv_position, expected.fyv_position);
  EXPECT_EQ(in.s_position, expected.s_position);
  EXPECT_EQ(in.seismic_grade, expected.seismic_grade);
  EXPECT_EQ(in.symmetric, expected.symmetric);
  EXPECT_EQ(in.Asx, expected.Asx);
  EXPECT_EQ(in.Asy, expected.Asy);

  // Running the calculation directly gives the number and texts of the messages the click will
  // show, so one OK is queued for each before clicking.
  const ColumnOutcome r = calculate_column(expected);
  ASSERT_TRUE(r.calculated());
  for (std::size_t i = 0; i < r.messages.size(); ++i) t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  // The window shows the calculation's messages in the same order, under the window caption.
  ASSERT_EQ(messages().size(), r.messages.size());
  for (std::size_t i = 0; i < r.messages.size(); ++i) {
    EXPECT_EQ(messages()[i].text.toStdString(), r.messages[i].text) << i;
    EXPECT_EQ(messages()[i].title, kTitle) << i;
  }
  // Result_State 1 means calculated; the main-window test checks that saving makes it 2.
  EXPECT_EQ(form->Result_State(), 1);
  EXPECT_EQ(form->Result_Text(), r.report);
  // Eccentric one way only: the asymmetric choice stays.
  EXPECT_TRUE(form->Option1(1)->isChecked());
}

// A compressed column eccentric both ways is designed with symmetric steel:
// the window shows "对称配筋" chosen afterwards, and the report is that of
// the symmetric design.
TEST_F(ColumnWindow, BiaxialCompressionSwitchesTheWindowToSymmetricSteel) {
  click_option(1);
  ASSERT_FALSE(form->gather_input().symmetric);
  // An empty ColumnInput matches the window's opening values, so its symmetric design is the
  // report the window must produce after overriding the asymmetric choice.
  const ColumnOutcome symmetric = calculate_column(ColumnInput{});  // the window's defaults
  ASSERT_TRUE(symmetric.calculated());
  for (std::size_t i = 0; i < symmetric.messages.size(); ++i) t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  EXPECT_EQ(form->Result_State(), 1);
  EXPECT_TRUE(form->Option1(0)->isChecked());
  expect_given_steel_enabled(false, "after the switch");
  EXPECT_EQ(form->Result_Text(), symmetric.report);
}

TEST_F(ColumnWindow, RefusedSectionShowsItsMessageAndLeavesNothingToShow) {
  // 199 passes the box range of 100 to 3000 but is refused by the calculation's short-side rule.
  // That refusal carries style 0, unlike the style 16 of the box checks.
  form->Colum_b(0)->setText(QStringLiteral("199"));
  t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("矩形截面短边长度<200mm,请重新输入！"));
  EXPECT_EQ(messages()[0].title, kTitle);
  EXPECT_EQ(messages()[0].style, 0);
  EXPECT_EQ(form->Result_State(), 0);

  // Display asks for a calculation first (no icon, OK) and opens no viewer.
  t.prompts.answer_message(Answer::Ok);
  form->display()->click();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, QStringLiteral("请先计算再显示"));
  EXPECT_EQ(messages()[1].title, kTitle);
  EXPECT_EQ(messages()[1].style, 0);
  // No viewer window was opened before a result existed.
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Modal).empty());

  // After a calculation Display shows the viewer where the column places it.
  form->Colum_b(0)->setText(QStringLiteral("500"));
  form->command_cal()->click();
  form->display()->click();
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("柱的计算结果"));
  // The viewer is placed in twips: at the left edge, 1500 down, 8000 wide, with a 7900-wide text
  // area.
  const ui::display_form& viewer = t.app.viewer().form();
  EXPECT_EQ(viewer.text(), QString::fromStdString(form->Result_Text()));
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 1500);
  EXPECT_EQ(viewer.width_twips(), 8000);
  EXPECT_EQ(viewer.text_width_twips(), 7900);
}

// ---------------------------------------------------------------------------
// Opened from the main window

TEST(ColumnDesignerFromMainWindow, MenuAndLauncherOpenItAndEachVisitStartsWithoutResults) {
  UiTestContext t;
  t.app.set_today([] { return QDate(2026, 12, 12); });
  structure_form main(t.app);
  int visits = 0;
  // Builds a modal handler for one visit. It captures the file name by value and the rest by
  // reference, checks that the window starts empty, then calculates, saves to its own file and
  // closes.
  const auto visit = [&](const char* file) {
    return [&, file](QDialog& window) {
      auto* column = dynamic_cast<colum_form*>(&window);
      // A failed ASSERT here leaves only the handler, not the test, so the visit count below
      // catches a window of the wrong type.
      ASSERT_NE(column, nullptr);
      ++visits;
      EXPECT_EQ(column->Result_State(), 0);
      EXPECT_TRUE(column->Save_File().isEmpty());
      column->command_cal()->click();
      // The file answer is queued before Save is clicked, since Save asks for the file.
      t.prompts.choose_file(QString::fromStdString(t.dir.file(file)));
      column->command_save()->click();
      // Result_State 2 marks a saved result.
      EXPECT_EQ(column->Result_State(), 2);
      column->command_return()->click();
      EXPECT_FALSE(column->isVisible());
    };
  };
  // The first route is the menu action.
  t.prompts.on_modal(visit("menu.out"));
  main.menu_action(QStringLiteral("mnucolum_rec"))->trigger();
  EXPECT_EQ(main.menu_action(QStringLiteral("mnucolum_rec"))->text(), QStringLiteral("柱的计算[&Z]"));

  t.prompts.on_modal(visit("launcher.out"));
  // The second route is row 1 of the launcher list followed by the Command1 button.
  main.List1()->setCurrentRow(1);
  EXPECT_EQ(main.List1()->currentItem()->text(), QStringLiteral("★ 柱截面设计"));
  main.Command1()->click();

  // Both routes opened the window, each through the modal prompt, with the form's object name as
  // its text and the window caption as its title.
  EXPECT_EQ(visits, 2);
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& s : shown) {
    EXPECT_EQ(s.text, QStringLiteral("colum_form"));
    EXPECT_EQ(s.title, kTitle);
  }
  // Each visit asked for its own file.
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 2u);
  // Both files exist, so each visit saved to the file it was given rather than reusing the first.
  EXPECT_TRUE(std::filesystem::exists(t.dir.file("menu.out")));
  EXPECT_TRUE(std::filesystem::exists(t.dir.file("launcher.out")));
}

}  // namespace
}  // namespace kov::column
