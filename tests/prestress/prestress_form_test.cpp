// The prestressed beam designer window: its opening defaults, its validated
// boxes on three pages, the civil-defence interlock, Calculate gathering
// every control, and the result cycle where it differs from the other
// designers (the conformance suite covers what they share).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <unistd.h>

#include "app/structure_form_designers.h"
#include "platform/gbk_text_file.h"
#include "prestress/prestress_box_rules.h"
#include "prestress/prestress_calculation.h"
#include "prestress/prestress_form.h"
#include "support/ui_test_context.h"
#include "ui/range_check.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::prestress {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

const QString kNotCalculated = QStringLiteral("请先计算，然后再存盘！");

QStringList items_of(const QComboBox* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Fixture for every test: each test starts from a freshly opened window over the same `kept`
// values, with scripted prompts that record every message, modal and file dialog instead of
// showing them.
struct PrestressWindow : ::testing::Test {
  UiTestContext t;
  // Lives in the fixture, not in the window, so a later `open()` in the same test sees what the
  // previous window left here, as a second visit in one run would.
  ui::OwnResults kept;  // the window values of the run
  std::unique_ptr<YuYingLi_Beam_form> form;

  void SetUp() override {
    // Pins the application's today, so every run sees the same date.
    t.app.set_today([] { return QDate(2026, 12, 12); });
    open();
  }
  // May be called again inside a test: assigning the new window destroys the old one, while `kept`
  // and the recorded prompts stay.
  void open() {
    form = std::make_unique<YuYingLi_Beam_form>(t.app, &kept);
    form->show();
    form->activateWindow();
    // Keyboard and focus checks below need the window to be the active one, so the test stops here
    // if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // Brings the box's page to the front first, so the box is shown and can take focus; the box then
  // holds the focus when the next tab click or Enter checks it.
  void type(QLineEdit* box, const QString& text) {
    form->SSTab1()->setCurrentIndex(page_of(box));
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
  }
  // Finds the page by ancestry, so controls nested deeper in a page still count; a widget under no
  // page gives -1.
  int page_of(QWidget* w) const {
    for (int p = 0; p < form->SSTab1()->count(); ++p) {
      if (form->SSTab1()->widget(p)->isAncestorOf(w)) return p;
    }
    return -1;
  }
  // A real mouse click on the tab bar, unlike the `setCurrentIndex` in `type` and `choose`, so the
  // window's own reaction to leaving a page is exercised.
  void click_tab(int page) {
    QTabBar* bar = form->SSTab1()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
  }
  void choose(QComboBox* list, int position) {
    form->SSTab1()->setCurrentIndex(page_of(list));
    list->setCurrentIndex(position);
  }
  // Only message boxes; file dialogs and modal windows are counted apart, so a count here is not
  // disturbed by Save As or Display.
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  std::size_t file_dialogs() const { return t.prompts.records_of(ScriptedPrompts::Kind::File).size(); }
  QString path(const char* name) const { return QString::fromStdString(t.dir.file(name)); }
};

// ---------------------------------------------------------------------------
// Opening

TEST_F(PrestressWindow, OpensWithItsCaptionPagesAndDefaults) {
  EXPECT_EQ(form->objectName(), QStringLiteral("YuYingLi_Beam_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("预应力梁截面校核"));
  // The left edge is 0 and the top is 630 twips, converted to pixels by the same helper the window
  // uses.
  EXPECT_EQ(form->pos(), QPoint(0, ui::twips_to_px(630)));
  ASSERT_EQ(form->SSTab1()->count(), 3);
  EXPECT_EQ(form->SSTab1()->tabText(0), QStringLiteral("截面数据"));
  EXPECT_EQ(form->SSTab1()->tabText(1), QStringLiteral("材料强度"));
  EXPECT_EQ(form->SSTab1()->tabText(2), QStringLiteral("截面内力"));
  EXPECT_EQ(form->SSTab1()->currentIndex(), 0);
  // The four buttons stand on page 0 only.
  for (QPushButton* b : {form->command_cal(), form->display(), form->command_save(), form->command_return()}) {
    EXPECT_EQ(page_of(b), 0) << b->objectName().toStdString();
  }
  EXPECT_EQ(form->command_cal()->text(), QStringLiteral("计算[&C]"));
  EXPECT_EQ(form->command_return()->text(), QStringLiteral("返回[&R]"));

  // Text boxes: page and default text, from the table of defaults.
  const std::tuple<const char*, int, const char*> boxes[] = {
      {"Beam_Code", 0, "1L1"}, {"Beam_L", 0, "8.0"},     {"Beam_C", 0, "25"},     {"Beam_b", 0, "300"},
      {"Beam_h", 0, "800"},    {"Beam_b1", 0, "0"},      {"Beam_Hf1", 0, "0"},    {"Beam_b2", 0, "0"},
      {"Beam_hf2", 0, "0"},    {"Beam_Aas", 0, "35"},    {"Beam_Aas1", 0, "35"},  {"Beam_Aap", 0, "70"},
      {"Beam_Aap1", 0, "70"},  {"Beam_As", 0, "1000"},   {"Beam_As1", 0, "500"},  {"Beam_Ap", 0, "800"},
      {"Beam_Ap1", 0, "0"},    {"Beam_Area", 0, "2500"}, {"Beam_Area1", 0, "0"},  {"Beam_fpy", 1, "1000"},
      {"Beam_fpy1", 1, "400"}, {"Beam_Qcon", 1, "750"},  {"Beam_Qcon1", 1, "750"}, {"Beam_M", 2, "1000"},
      {"Beam_V", 2, "500"},    {"Beam_N", 2, "200"},     {"Beam_T", 2, "100"},    {"Beam_Ms", 2, "500"},
      {"Beam_Ns", 2, "100"},   {"Beam_Mk", 2, "800"},    {"Beam_Nk", 2, "100"},   {"Beam_ML", 2, "500"},
      {"Beam_NL", 2, "50"},    {"Beam_d", 2, "20"},
  };
  // `ASSERT_NE` stops at a missing box, since the text and page checks would dereference null.
  for (const auto& [name, page, text] : boxes) {
    QLineEdit* b = form->box(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->text(), QString::fromUtf8(text)) << name;
    EXPECT_EQ(page_of(b), page) << name;
  }
  // Both loss arrays share these defaults: element 3 starts at 0 and the other three at 50.
  const char* const losses[4] = {"50", "50", "0", "50"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(form->Beam_Ql(i)->text(), QString::fromLatin1(losses[i - 1])) << i;
    EXPECT_EQ(form->Beam_Ql1(i)->text(), QString::fromLatin1(losses[i - 1])) << i;
    // The `Index` property is 1-based, matching the `Beam_Ql(i)` accessor.
    EXPECT_EQ(form->Beam_Ql(i)->property("Index").toInt(), i);
    EXPECT_EQ(page_of(form->Beam_Ql1(i)), 1);
  }
  // These two are text boxes with suggestion lists; the boxes table above checks their default
  // text separately.
  EXPECT_EQ(form->Beam_fpy()->items(), (QStringList{"1000", "1070", "1130"}));
  EXPECT_EQ(form->Beam_fpy1()->items(), (QStringList{"250", "360", "400"}));

  // Lists: items, the item selected at opening, page.
  struct List {
    const char* name;
    QStringList items;
    int selected;
    int page;
  };
  const List lists[] = {
      {"Beam_fc", {"C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, 1, 1},
      {"Beam_fy", {"210", "310", "360"}, 1, 1},
      {"Beam_fyv", {"210", "310"}, 0, 1},
      {"Beam_S", {"100", "120", "150", "180", "200", "250"}, 2, 0},
      {"Beam_Fcu", {"75%", "80%", "85%", "90%", "95%", "100%"}, 0, 2},
      {"Ren_Fang", {"无人防组合", "有人防组合"}, 0, 2},
      {"Kang_ZHen", {"无抗震组合", "一级抗震设计", "二级抗震设计", "三级抗震设计", "四级抗震设计"}, 0, 2},
  };
  for (const List& l : lists) {
    QComboBox* c = form->list(l.name);
    ASSERT_NE(c, nullptr) << l.name;
    EXPECT_EQ(items_of(c), l.items) << l.name;
    EXPECT_EQ(c->currentIndex(), l.selected) << l.name;
    // No list is editable, so the index alone says what was chosen and `gather_input` can carry
    // indexes rather than texts.
    EXPECT_FALSE(c->isEditable()) << l.name;
    EXPECT_EQ(page_of(c), l.page) << l.name;
  }
  EXPECT_TRUE(form->list("Kang_ZHen")->isEnabled());
  EXPECT_TRUE(form->option("Opt_HZ")->isChecked());
  EXPECT_FALSE(form->option("Opt_XZ")->isChecked());
  EXPECT_TRUE(form->option("Option1")->isChecked());
  EXPECT_FALSE(form->option("Option2")->isChecked());
  EXPECT_EQ(form->box("Beam_Area")->toolTip(), QStringLiteral("后张法输入此数据"));
  EXPECT_EQ(form->box("Beam_Area1")->toolTip(), QStringLiteral("后张法输入此数据"));
  EXPECT_EQ(form->box("Beam_Nk")->toolTip(), QStringLiteral("短期组合"));
  EXPECT_EQ(form->box("Beam_ML")->toolTip(), QStringLiteral("长期组合"));
  // The defaults are one input, spelled out field by field in PrestressInput.
  EXPECT_EQ(form->gather_input(), PrestressInput{});
}

// The main window opens the designer from launcher position 4; its window
// values outlive the window for the whole run.
TEST_F(PrestressWindow, DesignerTableOpensItAndKeepsItsValuesForTheRun) {
  // Slot 4 of the launcher table must name this window; `create` builds a new dialog each time,
  // over values that live for the run.
  const DesignerTable table = program_designers();
  ASSERT_STREQ(table[4].window_name, "YuYingLi_Beam_form");
  std::unique_ptr<QDialog> first = table[4].create(t.app);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->objectName(), QStringLiteral("YuYingLi_Beam_form"));
  // The shell is found by object name, so the designer's own calculate and report can be driven
  // without the window's buttons.
  auto* shell = first->findChild<ui::DesignerShell*>(QStringLiteral("designer_shell"));
  shell->calculate();
  const std::string report = shell->report();
  ASSERT_FALSE(report.empty());
  // Queued before the close, because closing with an unsaved calculation asks a question; No drops
  // the result, so the next window has state 0 but still the same report.
  t.prompts.answer_message(Answer::No);
  first->show();
  first->close();
  first.reset();
  std::unique_ptr<QDialog> again = table[4].create(t.app);
  auto* shell2 = again->findChild<ui::DesignerShell*>(QStringLiteral("designer_shell"));
  EXPECT_EQ(shell2->report(), report);
  EXPECT_EQ(shell2->state(), 0);
}

// ---------------------------------------------------------------------------
// Validated boxes

// Every validated box, left with a text that is not a number by a click on
// another page's tab: its own page stays in front, its leaving message and
// title are shown, the text stays and the focus comes back.
TEST_F(PrestressWindow, EveryRefusedBoxKeepsItsPageShowsItsLeavingMessageAndKeepsItsText) {
  int checked = 0;
  // Walks the rule table, not a list written here, so each new rule is covered; `findChildren`
  // returns four boxes for an array rule.
  for (const design::BoxRule& row : prestress_box_rules()) {
    const QString name = QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size()));
    for (QLineEdit* b : form->findChildren<QLineEdit*>(name)) {
      t.prompts.clear_records();
      const QString before = b->text();
      // "x" is not a number, so every rule refuses it whatever its range.
      type(b, QStringLiteral("x"));
      // `ASSERT` so that a box on the wrong page does not go on to a misleading tab click.
      ASSERT_EQ(form->SSTab1()->currentIndex(), row.page) << row.name;
      t.prompts.answer_message(Answer::Ok);
      // Clicks the next page round: page 0 goes to 1, 1 to 2, and 2 back to 0, so each click
      // leaves the box's own page.
      click_tab((row.page + 1) % 3);
      // A rule with no leaving text shows its Enter message on leaving as well.
      const std::string_view expected = row.leave_message.empty() ? row.message : row.leave_message;
      ASSERT_EQ(messages().size(), 1u) << row.name;
      EXPECT_EQ(messages()[0].text.toStdString(), expected) << row.name;
      EXPECT_EQ(messages()[0].title.toStdString(), row.title) << row.name;
      EXPECT_EQ(messages()[0].style, 16) << row.name;
      EXPECT_EQ(form->SSTab1()->currentIndex(), row.page) << row.name;
      EXPECT_TRUE(b->hasFocus()) << row.name;
      EXPECT_EQ(b->text(), QStringLiteral("x")) << row.name;
      // A refused box keeps the focus, so its default must come back before the next box can be
      // reached.
      b->setText(before);  // the default passes: the next box may be reached
      ++checked;
    }
  }
  // 34 rows, two of them arrays of four: 32 single boxes plus 2 × 4 = 40.
  EXPECT_EQ(checked, 40);  // 34 rows, two of them arrays of four
}

TEST_F(PrestressWindow, EnterAndLeavingDifferAsTheTableSays) {
  struct Case {
    const char* box;
    const char* text;
    bool by_enter;
    const char* message;  // empty: the text passes
  };
  // Leaving and Enter can give different texts for one rule (Ap's Enter text adds the unit).
  // Bounds are inclusive: b = 5000 passes, 5000.5 is refused, "1e3" reads as 1000 and passes,
  // while "300mm" and an empty box are refused. M is refused at -1, while N and Ms take -1000000.
  const Case cases[] = {
      {"Beam_Ap", "60000", false, "预应力梁Ap限制在0～50000，请重新输入！"},
      {"Beam_Ap", "60000", true, "预应力梁Ap限制在0～50000mm^2，请重新输入！"},
      {"Beam_Ap1", "60000", false, "预应力梁A'p限制在0～50000，请重新输入！"},
      {"Beam_Ap1", "60000", true, "预应力梁A'p限制在0～50000mm^2，请重新输入！"},
      {"Beam_Aas", "10", false, "预应力梁as限制在20～100mm，请重新输入！"},
      {"Beam_b", "5000", false, ""},
      {"Beam_b", "5000.5", true, "预应力梁截面宽度限制在100～5000mm范围内，请重新输入！"},
      {"Beam_b", "1e3", true, ""},
      {"Beam_b", "300mm", true, "预应力梁截面宽度限制在100～5000mm范围内，请重新输入！"},
      {"Beam_b", "", false, "预应力梁截面宽度限制在100～5000mm范围内，请重新输入！"},
      {"Beam_N", "-1000000", false, ""},
      {"Beam_Ms", "-1000000", true, ""},
      {"Beam_M", "-1", true, "预应力梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！"},
      {"Beam_Qcon", "2001", true, "预应力梁Qcon限制在0～2000MPa，请重新输入！"},
  };
  for (const Case& c : cases) {
    QLineEdit* b = form->box(c.box);
    const QString before = b->text();
    type(b, QString::fromUtf8(c.text));
    const int page = form->SSTab1()->currentIndex();
    t.prompts.clear_records();
    // An empty `message` means the text passes; only then is no answer queued and no box expected.
    const bool refused = *c.message != '\0';
    if (refused) t.prompts.answer_message(Answer::Ok);
    if (c.by_enter) {
      QTest::keyClick(b, Qt::Key_Return);
    } else {
      click_tab((page + 1) % 3);
    }
    ASSERT_EQ(messages().size(), refused ? 1u : 0u) << c.box << " " << c.text;
    if (refused) {
      EXPECT_EQ(messages()[0].text, QString::fromUtf8(c.message)) << c.box;
      // The page and the focus stay; the text is not changed.
      EXPECT_EQ(form->SSTab1()->currentIndex(), page) << c.box;
      EXPECT_TRUE(b->hasFocus()) << c.box;
      EXPECT_EQ(b->text(), QString::fromUtf8(c.text)) << c.box;
    }
    // Puts the default back so the next case starts from a window that passes every check.
    b->setText(before);
  }
}

TEST_F(PrestressWindow, RefusedDiameterOnPageTwoKeepsItsPageWhenTheFirstTabIsClicked) {
  type(form->box("Beam_d"), QStringLiteral("50"));
  t.prompts.answer_message(Answer::Ok);
  // Tab 0 is clicked directly while the box is on page 2, so the refusal must also hold against a
  // jump back to the first page, not only against the next one.
  click_tab(0);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("预应力梁受拉钢筋直径d限制在8～40mm范围内，请重新输入！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("钢筋直径输入"));
  EXPECT_EQ(form->SSTab1()->currentIndex(), 2);
  EXPECT_TRUE(form->box("Beam_d")->hasFocus());
}

TEST_F(PrestressWindow, OneElementOfALossArrayIsCheckedAlone) {
  // 400 is above the 300 MPa limit, so only element 3 is refused; its three neighbours keep their
  // 50.
  type(form->Beam_Ql(3), QStringLiteral("400"));
  t.prompts.answer_message(Answer::Ok);
  QTest::keyClick(form->Beam_Ql(3), Qt::Key_Return);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("预应力梁Ql限制在0～300MPa，请重新输入！"));
  for (int i : {1, 2, 4}) EXPECT_EQ(form->Beam_Ql(i)->text(), QStringLiteral("50")) << i;
  // The other elements pass and are left alone.
  form->Beam_Ql(3)->setText(QStringLiteral("0"));
  // 300 is the upper bound and passes, so the message count stays at the earlier 1.
  type(form->Beam_Ql(1), QStringLiteral("300"));
  QTest::keyClick(form->Beam_Ql(1), Qt::Key_Return);
  EXPECT_EQ(messages().size(), 1u);
}

TEST_F(PrestressWindow, UncheckedBoxesTakeAnyText) {
  // These two boxes have no rule, so "abc" passes both by Enter and by a round trip to page 1 and
  // back.
  for (const char* name : {"Beam_b2", "Beam_Code"}) {
    type(form->box(name), QStringLiteral("abc"));
    QTest::keyClick(form->box(name), Qt::Key_Return);
    click_tab(1);
    click_tab(0);
  }
  EXPECT_TRUE(messages().empty());
}

// ---------------------------------------------------------------------------
// Civil defence and seismic design

TEST_F(PrestressWindow, CivilDefenceForcesAndDisablesTheSeismicList) {
  QComboBox* ren = form->list("Ren_Fang");
  QComboBox* kang = form->list("Kang_ZHen");
  // A seismic choice made first, to show that the civil-defence choice overrides it.
  choose(kang, 2);  // 二级抗震设计
  choose(ren, 1);   // 有人防组合
  // Turning civil defence on resets the seismic list to its first item and disables it.
  EXPECT_EQ(kang->currentIndex(), 0);
  EXPECT_FALSE(kang->isEnabled());
  choose(ren, 0);
  // Turning it off enables the list again but does not restore the earlier choice; it stays at 0.
  EXPECT_TRUE(kang->isEnabled());
  EXPECT_EQ(kang->currentIndex(), 0);
  choose(kang, 4);
  EXPECT_EQ(form->gather_input().Kang_ZHen, 4);
}

// ---------------------------------------------------------------------------
// Calculate

// Every control set away from its default; the input written out by hand
// must be what Calculate hands to the calculation, and the window keeps the
// calculation's own outcome.
TEST_F(PrestressWindow, CalculateGathersEveryControl) {
  // Every box gets a text different from its default, so a control that `gather_input` misses or
  // mixes up with another shows as a mismatch.
  const std::pair<const char*, const char*> texts[] = {
      {"Beam_Code", "2YL-3"}, {"Beam_L", "9.5"},     {"Beam_C", "30"},      {"Beam_b", "350"},
      {"Beam_h", "900"},      {"Beam_b1", "150"},    {"Beam_Hf1", "120"},   {"Beam_b2", "100"},
      {"Beam_hf2", "150"},    {"Beam_Aas", "40"},    {"Beam_Aas1", "30"},   {"Beam_Aap", "90"},
      {"Beam_Aap1", "60"},    {"Beam_As", "1200"},   {"Beam_Ap", "900"},    {"Beam_Area", "2600"},
      {"Beam_As1", "400"},    {"Beam_Ap1", "200"},   {"Beam_Area1", "600"}, {"Beam_fpy", "1070"},
      {"Beam_fpy1", "360"},   {"Beam_Qcon", "800"},  {"Beam_Qcon1", "700"}, {"Beam_M", "900"},
      {"Beam_V", "400"},      {"Beam_N", "-150"},    {"Beam_T", "50"},      {"Beam_Ms", "400"},
      {"Beam_Ns", "80"},      {"Beam_Mk", "700"},    {"Beam_Nk", "90"},     {"Beam_ML", "450"},
      {"Beam_NL", "40"},      {"Beam_d", "22"},
  };
  // `setText` bypasses the leaving checks; all these values lie within the rules' ranges anyway.
  for (const auto& [name, text] : texts) form->box(name)->setText(QString::fromUtf8(text));
  const char* const ql[4] = {"40", "30", "20", "45"};
  const char* const ql1[4] = {"45", "35", "10", "40"};
  for (int i = 1; i <= 4; ++i) {
    form->Beam_Ql(i)->setText(QString::fromLatin1(ql[i - 1]));
    form->Beam_Ql1(i)->setText(QString::fromLatin1(ql1[i - 1]));
  }
  choose(form->list("Beam_S"), 3);
  choose(form->list("Beam_fc"), 3);
  choose(form->list("Beam_fy"), 2);
  choose(form->list("Beam_fyv"), 1);
  choose(form->list("Beam_Fcu"), 2);
  choose(form->list("Kang_ZHen"), 3);
  // Checking one option of each pair unchecks its partner; the expected input below turns these
  // into `pretensioned = true` and `yield_point_steel = false`.
  form->option("Opt_XZ")->setChecked(true);
  form->option("Option2")->setChecked(true);

  PrestressInput in;
  in.Beam_Code = "2YL-3";
  in.Beam_L = "9.5";
  in.Beam_C = "30";
  in.Beam_S = 3;
  in.Beam_b = "350";
  in.Beam_h = "900";
  in.Beam_b1 = "150";
  in.Beam_Hf1 = "120";
  in.Beam_b2 = "100";
  in.Beam_hf2 = "150";
  in.Beam_Aas = "40";
  in.Beam_Aas1 = "30";
  in.Beam_Aap = "90";
  in.Beam_Aap1 = "60";
  in.Beam_As = "1200";
  in.Beam_Ap = "900";
  in.Beam_Area = "2600";
  in.Beam_As1 = "400";
  in.Beam_Ap1 = "200";
  in.Beam_Area1 = "600";
  in.pretensioned = true;
  in.Beam_fc = 3;
  in.Beam_fy = 2;
  in.Beam_fyv = 1;
  in.Beam_fpy = "1070";
  in.Beam_fpy1 = "360";
  in.yield_point_steel = false;
  in.Beam_Qcon = "800";
  in.Beam_Ql = {"40", "30", "20", "45"};
  in.Beam_Qcon1 = "700";
  in.Beam_Ql1 = {"45", "35", "10", "40"};
  in.Beam_M = "900";
  in.Beam_V = "400";
  in.Beam_N = "-150";
  in.Beam_T = "50";
  in.Beam_Ms = "400";
  in.Beam_Ns = "80";
  in.Beam_Fcu = 2;
  in.Beam_Mk = "700";
  in.Beam_Nk = "90";
  in.Beam_ML = "450";
  in.Beam_NL = "40";
  in.Beam_d = "22";
  // Civil defence stays off, or the seismic list would be forced back to 0 and the choice of 3
  // lost.
  in.Ren_Fang = 0;
  in.Kang_ZHen = 3;
  EXPECT_EQ(form->gather_input(), in);

  // The outcome is computed directly from the hand-written input, and one Ok is queued for each
  // message it will show, so the click below never meets an unanswered prompt.
  const design::Outcome expected = calculate_prestress(in);
  for (std::size_t i = 0; i < expected.messages.size(); ++i) t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  EXPECT_EQ(form->Result_State(), expected.state);
  EXPECT_EQ(form->Result_Text(), expected.report);
  ASSERT_EQ(messages().size(), expected.messages.size());
  // A refused input would only compare two refusals; this checks that the chosen beam yields a
  // real report.
  EXPECT_TRUE(expected.calculated()) << "the chosen beam passes its data checks";
}

// ---------------------------------------------------------------------------
// Results

// A refusal by the data checks after an unsaved calculation: the messages
// in one box, and they become the result text; nothing is left to save and
// leaving asks nothing.
TEST_F(PrestressWindow, DataCheckRefusalAfterACalculationLeavesItsMessagesAsTheResultText) {
  // The default input calculates with state 1, an unsaved result.
  form->command_cal()->click();
  ASSERT_EQ(form->Result_State(), 1);
  // An Ap of 5 lies below the 10 that counts as a tendon, so with Ap1 at 0 and As at 5 the tension
  // zone has no reinforcement and data checks 2 and 3 refuse the input.
  form->box("Beam_Ap")->setText(QStringLiteral("5"));
  form->box("Beam_Ap1")->setText(QStringLiteral("0"));
  form->box("Beam_As")->setText(QStringLiteral("5"));
  t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  // Checks 2 and 3 (a tendon area below 10 counts as none).
  const std::string checks = "受拉区必须设置预应力或普通钢筋！\r\n请用普通混凝土梁设计程序计算！\r\n";
  // All refused checks come in one box, each line ended by CRLF, and that same text replaces the
  // result text with state 0.
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text.toStdString(), checks);
  EXPECT_EQ(messages()[0].title, QStringLiteral("预应力梁数据检查"));
  EXPECT_EQ(messages()[0].style, 16);
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_EQ(form->Result_Text(), checks);

  form->display()->click();
  EXPECT_EQ(t.app.viewer().form().text(), QString::fromStdString(checks));
  t.prompts.answer_message(Answer::Ok);
  // Save is refused before any file dialog, because state 0 means nothing calculated.
  form->command_save()->click();
  EXPECT_EQ(messages().back().text, kNotCalculated);
  EXPECT_EQ(file_dialogs(), 0u);
  form->command_return()->click();
  EXPECT_FALSE(form->isVisible());
  // Two messages in all, the check box and the Save refusal: Return closed without asking, since
  // nothing was left unsaved.
  EXPECT_EQ(messages().size(), 2u);  // no question
}

TEST_F(PrestressWindow, DisplayPlacesTheViewerAndShowsTheTextInAnyState) {
  // Display works even before any calculation and shows an empty text.
  form->display()->click();  // nothing calculated: an empty viewer
  auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("预应力梁的计算结果"));
  const ui::display_form& viewer = t.app.viewer().form();
  EXPECT_TRUE(viewer.text().isEmpty());
  // The viewer's geometry is set in twips on each Display: left 0, top 1500, width 8500, text
  // width 8300.
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 1500);
  EXPECT_EQ(viewer.width_twips(), 8500);
  EXPECT_EQ(viewer.text_width_twips(), 8300);
  EXPECT_TRUE(messages().empty());
}

// Calculate, close box, No: on the next opening Display still shows the
// dropped report, Save refuses and leaving asks nothing.
TEST_F(PrestressWindow, NextVisitShowsTheLastReportWithNothingToSave) {
  form->command_cal()->click();
  const std::string report = form->Result_Text();
  // No to the closing question drops the result, so no file is written.
  t.prompts.answer_message(Answer::No);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("x.out")));
  open();
  // The new window starts at state 0 with no file name, yet Display shows the dropped report kept
  // in `kept`.
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(form->Save_File().isEmpty());
  form->display()->click();
  EXPECT_EQ(t.app.viewer().form().text(), QString::fromStdString(report));
  t.prompts.answer_message(Answer::Ok);
  form->command_save()->click();
  EXPECT_EQ(messages().back().text, kNotCalculated);
  form->command_return()->click();
  EXPECT_FALSE(form->isVisible());
}

// Calculate, Save (x.out), Return, open again, Calculate, Save: the dialog
// comes again with no name, and the file starts anew with one header.
TEST_F(PrestressWindow, NewVisitAsksForTheFileAgainAndStartsItAnew) {
  form->command_cal()->click();
  // The file choice is queued before the click; Save opens the dialog because this visit has no
  // name yet.
  t.prompts.choose_file(path("x.out"));
  form->command_save()->click();
  const std::string first = test::read_bytes(t.dir.file("x.out"));
  form->command_return()->click();
  // Return forgets the file name, so the next visit must ask again.
  EXPECT_TRUE(kept.file.empty());
  open();
  // A changed moment gives a report different from the first, so the rewritten file can be told
  // apart.
  form->box("Beam_M")->setText(QStringLiteral("900"));
  form->command_cal()->click();
  t.prompts.choose_file(path("x.out"));
  form->command_save()->click();
  ASSERT_EQ(file_dialogs(), 2u);
  // The second dialog opens with no suggested name.
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File)[1].request.file_name, QString());
  const std::string second = test::read_bytes(t.dir.file("x.out"));
  // One header (ending with the units and an empty line), then the new report.
  const std::string units = utf8_to_gbk("面积：mm^2)\r\n\r\n");
  const std::size_t body = second.find(units);
  ASSERT_NE(body, std::string::npos);
  // After the header comes only the new report plus CRLF; the first report is gone, because a new
  // visit rewrites the file instead of appending.
  EXPECT_EQ(second.substr(body + units.size()), utf8_to_gbk(form->Result_Text() + "\r\n"));
  // Searching again from `body + 1` finds no second header.
  EXPECT_EQ(second.find(units, body + 1), std::string::npos);
  EXPECT_NE(first, second);
}

// A result file removed between two saves of a visit is written again from
// its header.
TEST_F(PrestressWindow, ResultFileRemovedBetweenTwoSavesStartsAgainWithItsHeader) {
  form->command_cal()->click();
  t.prompts.choose_file(path("x.out"));
  form->command_save()->click();
  const std::string once = test::read_bytes(t.dir.file("x.out"));
  std::filesystem::remove(t.dir.file("x.out"));
  // The same input gives the same report; this second Save reuses the remembered name without a
  // dialog.
  form->command_cal()->click();
  form->command_save()->click();
  EXPECT_EQ(file_dialogs(), 1u);
  EXPECT_EQ(form->Result_State(), 2);
  // Because the file was missing, it is written again from its header, so the bytes equal the
  // first save.
  EXPECT_EQ(test::read_bytes(t.dir.file("x.out")), once);  // same header and report
}

// A folder the program may not write into: the message, the name forgotten,
// and the Save As dialog again.
TEST_F(PrestressWindow, ReadOnlyFolderGivesTheMessageAndTheDialogAgain) {
  std::filesystem::path folder = t.dir.path() / "locked";
  std::filesystem::create_directory(folder);
  // Read and execute only: the folder can be listed but no file can be created in it.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // A user who writes into read-only folders (root) meets a folder of the
  // process file system, where nobody creates files.
  if (::access(folder.c_str(), W_OK) == 0) folder = "/proc";
  form->command_cal()->click();
  // Three scripted steps in order: the unwritable path, Ok to the error message, then a writable
  // file from the second dialog.
  t.prompts.choose_file(QString::fromStdString((folder / "kov_result.out").string()))
      .answer_message(Answer::Ok)
      .choose_file(path("good.out"));
  form->command_save()->click();
  // Write access is given back before the first `ASSERT`, which would otherwise leave the test
  // early with the folder still locked.
  std::filesystem::permissions(t.dir.path() / "locked", std::filesystem::perms::owner_all);
  ASSERT_EQ(messages().size(), 1u);
  // The message names the file and the system's reason (which of them
  // depends on the folder).
  EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("文件无法写入：") +
                                            QString::fromStdString((folder / "kov_result.out").string() + ": ")))
      << messages()[0].text.toStdString();
  EXPECT_EQ(messages()[0].title, QStringLiteral("预应力梁截面设计"));
  EXPECT_EQ(messages()[0].style, 16);
  EXPECT_EQ(file_dialogs(), 2u);
  // After the failure the name is forgotten and a second dialog is shown; the save to `good.out`
  // then succeeds, giving state 2 and that name.
  EXPECT_EQ(form->Result_State(), 2);
  EXPECT_EQ(form->Save_File(), path("good.out"));
  // The failed write leaves no file behind in the refused folder.
  EXPECT_FALSE(std::filesystem::exists(folder / "kov_result.out"));
}

}  // namespace
}  // namespace kov::prestress
