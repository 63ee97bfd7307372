/*
 * Drives the beam design window through Qt's test helpers and checks what it shows and writes
 * against calculate_beam run directly. The BeamWindow fixture opens a fresh beam_form per test
 * with a fixed clock, and ScriptedPrompts both answers and records message boxes, file dialogs and
 * modal windows, so a test queues its answers before the action that raises them. The tests cover
 * the defaults on opening, range checks on Enter and on focus loss, the list handlers that show,
 * enable or reset controls, Calculate passing gather_input to the calculation, and the display,
 * save and return cycle. Saved files are compared as exact GBK bytes.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAction>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "app/structure_form.h"
#include "beam/beam_calculation.h"
#include "beam/beam_form.h"
#include "beam/beam_form_sketch.h"
#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/range_check.h"
#include "ui/suggestion_edit.h"
#include "ui/twips.h"

namespace kov::beam {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

// Prompt texts the form must raise word for word; recorded message text is compared against these
// exactly.
const QString kWidthMessage = QStringLiteral("梁截面宽度限制在100～2000mm范围内，请重新输入！");
const QString kHeightMessage = QStringLiteral("梁截面高度限制在100～5000，请重新输入！");
const QString kCoverMessage = QStringLiteral("保护层厚度限制在20～100mm范围内，请重新输入！");
const QString kNotCalculated = QStringLiteral("请先计算，然后再存盘！");
const QString kFileInUse = QStringLiteral(" 文件已经被其它程序打开,请换一个文件名 !");
const QString kReturnQuestion = QStringLiteral(" 计算结果未存盘，是否存盘？");
const QString kCloseQuestion = QStringLiteral("计算结果未存盘！是否存储？");
// Units line that follows the starred header box of a saved file.
const char* const kUnits = "          单位规定：长度：mm; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)";

// The inputs of a freshly opened window, spelled out from the list of
// defaults.
BeamInput window_defaults() {
  // Mirrors the window's initial control positions field for field; the default-calculation and
  // save tests compare the window's report with calculate_beam of this input, so a changed default
  // on either side breaks them.
  BeamInput in;
  in.code = "1Lx";
  in.shape = BeamShape::Rectangle;
  in.b = {"500", "1200", "1200"};
  in.h = {"800", "200", "200"};
  in.M = 500;
  in.Mk = 300;
  in.V = 300;
  in.T = 50;
  in.As1 = "1000";
  in.cover = 25;
  in.fc_position = 3;      // C30
  in.fy_position = 1;      // 310
  in.fyv_position = 0;     // 210
  in.s_position = 2;       // 150
  in.check = BeamCheck::Strength;
  in.civil_defence = false;
  in.seismic_grade = 0;
  in.wmax_position = 1;    // 0.2
  in.steel_d_position = 6; // 25 among 12 ... 40
  return in;
}

// Runs the calculation directly and returns its report as the reference text; a beam that is not
// calculated fails the test but still returns the report.
std::string report_of(const BeamInput& in) {
  const BeamResult r = calculate_beam(in);
  EXPECT_TRUE(r.calculated());
  return r.report;
}

// The header of a save on Saturday 12 December 2026, by character column
// (a Chinese character is one column).
std::string expected_header() {
  // Builds the banner as a save writes it: CRLF line ends, a 10-blank indent and a 60-star frame;
  // the right-hand stars sit at different columns row by row (63, 65, 66, 70), and those positions
  // are part of the expected bytes.
  const std::string b10(10, ' ');
  std::string h = "\r\n\r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // '*' at 11, blanks 12..29, the 20-character banner at 30..49, blanks
  // 50..62, '*' at 63.
  h += b10 + "*" + std::string(18, ' ') + "-------梁截面计算结果------" + std::string(13, ' ') + "*\r\n";
  // label at 20..24, blanks 25..64, "* " at 65.
  h += b10 + "*" + std::string(8, ' ') + "工程名称：" + std::string(40, ' ') + "* \r\n";
  // label at 20..23, blanks 24..65, '*' at 66.
  h += b10 + "*" + std::string(8, ' ') + "设计人：" + std::string(42, ' ') + "*\r\n";
  // "* " at 11..12, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + std::string(7, ' ') + "Saturday,December,12,2026" + std::string(25, ' ') + "* \r\n";
  h += b10 + std::string(60, '*') + "\r\n";
  // The units line has a blank line before and after it, so a report starts directly after the
  // header.
  h += "\r\n" + std::string(kUnits) + "\r\n\r\n";
  return h;
}

// Saved files are GBK encoded, so expected UTF-8 text is converted before comparing bytes.
std::string gbk_file(const std::string& utf8) { return utf8_to_gbk(utf8); }

// A list choice as the user makes it: the position changes, then the list
// reports the choice.
void choose(QComboBox* list, int position) {
  // Qt emits activated only on user interaction, not on setCurrentIndex, so it is emitted here so
  // that handlers reacting to activated run as on a real pick.
  list->setCurrentIndex(position);
  Q_EMIT list->activated(position);
}

QStringList items_of(const QComboBox* list) {
  // Item texts in order, so a list's whole contents compare in one assertion.
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
  return out;
}

// Each test gets its own context (app, prompts, temporary directory) and a new window already
// shown and active.
struct BeamWindow : ::testing::Test {
  UiTestContext t;
  std::unique_ptr<beam_form> form;

  void SetUp() override {
    // The day source is fixed before the window opens so the dated line of a save header always
    // matches expected_header.
    t.app.set_today([] { return QDate(2026, 12, 12); });
    open();
  }
  // The focus-driven range checks need an active window; a fatal failure in this helper is seen
  // after SetUp, and gtest then skips the test body.
  void open() {
    form = std::make_unique<beam_form>(t.app);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  // Focus first, as a click would give it, then the text is replaced without key events; nothing
  // is checked until Enter or a focus loss.
  void type(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->setText(text);
  }
  // A Return key press is what runs the box's Enter check.
  void enter(QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }
  // Moving focus away is the leave path; a refused value must pull focus back to the box.
  void leave_to(QWidget* other) { other->setFocus(Qt::TabFocusReason); }

  // Only message boxes, in the order they were raised; file dialogs and modal windows are recorded
  // separately.
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  std::size_t file_dialogs() const { return t.prompts.records_of(ScriptedPrompts::Kind::File).size(); }
  QString path(const char* name) const { return QString::fromStdString(t.dir.file(name)); }
  // Raw bytes of a file in the test directory, so CRLF line ends and encoding are compared too.
  std::string bytes(const char* name) const { return test::read_bytes(t.dir.file(name)); }
};

// ---------------------------------------------------------------------------
// Opening

TEST_F(BeamWindow, OpensWithItsCaptionPlaceAndDefaults) {
  // Result_State 0, an empty result text and no save file mean nothing has been calculated or
  // saved yet; the top position is a twips value converted to pixels.
  EXPECT_EQ(form->objectName(), QStringLiteral("beam_form"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("梁截面设计"));
  EXPECT_EQ(form->pos(), QPoint(0, ui::twips_to_px(630)));
  EXPECT_EQ(form->Result_State(), 0);
  EXPECT_TRUE(form->Result_Text().empty());
  EXPECT_TRUE(form->Save_File().isEmpty());

  // Boxes that are SuggestionEdit also have their suggestion items compared; for a plain QLineEdit
  // the cast fails and only the text is checked, so its empty items list is not used.
  struct Box {
    QLineEdit* box;
    const char* text;
    QStringList items;  // suggestion items of an editable list
  };
  const Box boxes[] = {
      {form->Text1(), "1Lx", {}},
      {form->Beam_b(0), "500", {}},
      {form->Beam_h(0), "800", {}},
      {form->Beam_b(1), "1200", {}},
      {form->Beam_h(1), "200", {}},
      {form->Beam_b(2), "1200", {}},
      {form->Beam_h(2), "200", {}},
      {form->Beam_Ms(), "500", {"500", "800"}},
      {form->Beam_Mk(), "300", {"1000", "1200", "1500", "500", "800"}},
      {form->Beam_V(), "300", {"1000", "1200", "1500", "200", "300", "45", "50", "500", "800"}},
      {form->Beam_T(), "50", {"1000", "1200", "1500", "200", "300", "45", "50", "500", "800"}},
      {form->Beam_As1(), "1000", {}},
      {form->Beam_C(), "25", {"25", "35", "50", "70"}},
  };
  for (const Box& b : boxes) {
    EXPECT_EQ(b.box->text(), QString::fromUtf8(b.text)) << b.box->objectName().toStdString();
    if (auto* edit = qobject_cast<ui::SuggestionEdit*>(b.box)) {
      EXPECT_EQ(edit->items(), b.items) << b.box->objectName().toStdString();
    }
  }

  struct List {
    QComboBox* list;
    QStringList items;
    const char* chosen;
  };
  // Every list is fixed-choice, and its current text is the default position that window_defaults
  // mirrors.
  const List lists[] = {
      {form->Beam_Shape(), {"矩    形", "圆    型", "工 字 型", "T     型"}, "矩    形"},
      {form->Beam_fc(), {"C15", "C20", "C25", "C30", "C35", "C40", "C45", "C50", "C55", "C60"}, "C30"},
      {form->Beam_fy(), {"210", "310", "360"}, "310"},
      {form->Beam_fyv(), {"210", "310"}, "210"},
      {form->Beam_S(), {"100", "120", "150", "180", "200", "250"}, "150"},
      {form->Qiang_lie(), {"强度计算", "裂缝验算", "强度+裂缝"}, "强度计算"},
      {form->Ren_Fang(), {"无人防组合", "有人防组合"}, "无人防组合"},
      {form->Kang_ZHen(), {"无抗震组合", "一级抗震设计", "二级抗震设计", "三级抗震设计", "四级抗震设计"}, "无抗震组合"},
      {form->Beam_Wmax(), {"0.1", "0.2", "0.3", "0.4"}, "0.2"},
      {form->steel_d(), {"12", "14", "16", "18", "20", "22", "25", "28", "32", "40"}, "25"},
  };
  for (const List& l : lists) {
    EXPECT_EQ(items_of(l.list), l.items) << l.list->objectName().toStdString();
    EXPECT_EQ(l.list->currentText(), QString::fromUtf8(l.chosen)) << l.list->objectName().toStdString();
    EXPECT_FALSE(l.list->isEditable());
  }
  EXPECT_EQ(form->Beam_Shape()->toolTip(), QStringLiteral("选择梁的截面形式"));

  const std::pair<const char*, const char*> labels[] = {
      {"Label2", "梁编号："},        {"Label1", "截面尺寸(单位: mm)"},
      {"Label_Ms", "设计值M="},      {"Label_Mk", "标准值Mk="},
      {"Label_V", "剪力V="},         {"Label_T", "扭矩T="},
      {"Label3", "注：剪力单位为kN, 弯矩、扭矩单位为kN*m."},
      {"Label_As1", "受压钢筋As1="}, {"Label_thichness", "保护层c="},
      {"Label_fc", "砼fc="},         {"Label_c", "纵筋fy="},
      {"Label_fy", "箍筋fyv="},      {"Label_S", "箍筋间距"},
      {"Label_wmax", "最大裂缝宽度="}, {"Label4", "钢筋直径d="},
  };
  // label() looks a label up by object name; the ASSERT stops at a missing one before it is
  // dereferenced.
  for (const auto& [name, text] : labels) {
    ASSERT_NE(form->label(name), nullptr) << name;
    EXPECT_EQ(form->label(name)->text(), QString::fromUtf8(text)) << name;
  }
  const char* b_captions[] = {"b=", "bf=", "bf1="};
  const char* h_captions[] = {"h=", "hf=", "hf1="};
  // The second and third b and h boxes hold flange sizes; each b box carries an "Index" property
  // equal to its position.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(form->L_b(i)->text(), QString::fromUtf8(b_captions[i]));
    EXPECT_EQ(form->L_h(i)->text(), QString::fromUtf8(h_captions[i]));
    EXPECT_EQ(form->Beam_b(i)->property("Index").toInt(), i);
  }
  EXPECT_EQ(form->command_cal()->text(), QStringLiteral("计算[&C]"));
  EXPECT_EQ(form->display()->text(), QStringLiteral("显示[&D]"));
  EXPECT_EQ(form->command_save()->text(), QStringLiteral("存盘[&S]"));
  EXPECT_EQ(form->command_return()->text(), QStringLiteral("返回[&R]"));

  // Rectangle: one sketch, the web boxes only; crack-check controls off.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Image1(i)->isVisible(), i == 0) << i;
  // The rectangle uses only the first b and h boxes.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_FALSE(form->Beam_b(i)->isVisible());
    EXPECT_FALSE(form->Beam_h(i)->isVisible());
  }
  // The default check is strength only, so the crack-width controls start disabled while the
  // moment box and seismic list stay enabled.
  for (QWidget* w : std::initializer_list<QWidget*>{form->Beam_Wmax(), form->Beam_Mk(), form->steel_d(),
                                                    form->label("Label_wmax"), form->label("Label_Mk"),
                                                    form->label("Label4")}) {
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  }
  EXPECT_TRUE(form->Beam_Ms()->isEnabled());
  EXPECT_TRUE(form->Kang_ZHen()->isEnabled());
}

// ---------------------------------------------------------------------------
// Validated boxes

struct FieldCase {
  // One validated box: a name for failure output, an accessor to reach it, two boundary texts that
  // must pass, two texts just outside that must fail, and the expected message and title.
  const char* name;
  std::function<QLineEdit*(beam_form&)> box;
  const char* lo;
  const char* hi;
  const char* below;
  const char* above;
  QString message;
  QString title;
};

// Lambdas capture i by value so each case still reaches its own box after the loop; the height
// case refuses 99.9 and 5000.5, so the check is on the decimal value, not just its integer part.
std::vector<FieldCase> field_cases() {
  const QString section = QStringLiteral("梁截面输入");
  const QString moment = QStringLiteral("弯矩输入");
  std::vector<FieldCase> cases;
  for (int i = 0; i < 3; ++i) {
    cases.push_back({"Beam_b", [i](beam_form& f) -> QLineEdit* { return f.Beam_b(i); }, "100", "2000",
                     "99", "2001", kWidthMessage, section});
    cases.push_back({"Beam_h", [i](beam_form& f) -> QLineEdit* { return f.Beam_h(i); }, "100", "5000",
                     "99.9", "5000.5", kHeightMessage, section});
  }
  cases.push_back({"Beam_As1", [](beam_form& f) -> QLineEdit* { return f.Beam_As1(); }, "0", "1000000",
                   "-1", "1000001", QStringLiteral("受压钢筋面积限制在0～1.0e6mm^2范围内，请重新输入！"),
                   QStringLiteral("受压钢筋面积输入")});
  cases.push_back({"Beam_Ms", [](beam_form& f) -> QLineEdit* { return f.Beam_Ms(); }, "0", "1000000", "-1",
                   "1000000.1", QStringLiteral("梁的弯矩设计值限制在0～1e6kN*m范围内，请重新输入！"), moment});
  cases.push_back({"Beam_Mk", [](beam_form& f) -> QLineEdit* { return f.Beam_Mk(); }, "0", "1000000", "-0.5",
                   "2000000", QStringLiteral("梁的弯矩标准值限制在0～1e6kN*m范围内，请重新输入！"), moment});
  cases.push_back({"Beam_V", [](beam_form& f) -> QLineEdit* { return f.Beam_V(); }, "0", "1000000", "-1",
                   "1000001", QStringLiteral("梁的剪力限制在0～1e6kN范围内，请重新输入！"),
                   QStringLiteral("剪力输入")});
  cases.push_back({"Beam_T", [](beam_form& f) -> QLineEdit* { return f.Beam_T(); }, "0", "1000000", "-1",
                   "1000001", QStringLiteral("梁的扭矩限制在0～1e6kN*m范围内，请重新输入！"),
                   QStringLiteral("扭矩输入")});
  cases.push_back({"Beam_C", [](beam_form& f) -> QLineEdit* { return f.Beam_C(); }, "20", "100", "19.9",
                   "101", kCoverMessage, QStringLiteral("保护层厚度输入")});
  return cases;
}

// Every box reachable: the I section shows all six size boxes, "强度+裂缝"
// enables every force box.
void show_every_box(beam_form& f) {
  choose(f.Beam_Shape(), 2);
  choose(f.Qiang_lie(), 2);
}

// For each box both bounds pass with no message; then below, above, non-numeric and empty texts
// each raise one message and the box gets back the text it held when the case began and keeps
// focus. Example: b0 starts at "500", accepts "100" and "2000" on Enter, and after "99" is refused
// shows "500" again.
TEST_F(BeamWindow, EnterAcceptsTheBoundsAndRefusesTheRestPuttingBackTheAcceptedText) {
  show_every_box(*form);
  for (const FieldCase& c : field_cases()) {
    QLineEdit* box = c.box(*form);
    const QString accepted = box->text();
    // Cleared per case so the count of four concerns this box only.
    t.prompts.clear_records();
    for (const char* ok : {c.lo, c.hi}) {
      type(box, ok);
      enter(box);
      EXPECT_EQ(box->text(), QString::fromUtf8(ok)) << c.name;
    }
    EXPECT_TRUE(messages().empty()) << c.name;
    for (const char* bad : {c.below, c.above, "abc", ""}) {
      // The Ok answer is queued before the action that raises the modal message.
      t.prompts.answer_message(Answer::Ok);
      type(box, bad);
      enter(box);
      EXPECT_EQ(box->text(), accepted) << c.name << " " << bad;  // Enter never updates it
      EXPECT_TRUE(box->hasFocus()) << c.name << " " << bad;
    }
    ASSERT_EQ(messages().size(), 4u) << c.name;
    for (const auto& m : messages()) {
      EXPECT_EQ(m.text, c.message) << c.name;
      EXPECT_EQ(m.title, c.title) << c.name;
      EXPECT_EQ(m.style, 16) << c.name;
    }
  }
}

// A refused leave raises exactly one message, puts back the earlier text and returns focus. A
// leave that passes with the upper bound makes that text the one a later refused Enter puts back,
// except on the cover box, which returns to "25".
TEST_F(BeamWindow, LeavingRefusesWithFocusBackAndAcceptsUpdatingTheValueExceptTheCover) {
  show_every_box(*form);
  for (const FieldCase& c : field_cases()) {
    QLineEdit* box = c.box(*form);
    const QString first = box->text();
    t.prompts.clear_records();
    t.prompts.answer_message(Answer::Ok);
    type(box, c.above);
    leave_to(form->Text1());
    ASSERT_EQ(messages().size(), 1u) << c.name;  // its own message box did not re-run it
    EXPECT_EQ(messages()[0].text, c.message) << c.name;
    EXPECT_EQ(box->text(), first) << c.name;
    EXPECT_TRUE(box->hasFocus()) << c.name;

    // A passed leave check makes the text the accepted value, except for the
    // cover, which always puts back its default.
    type(box, c.hi);
    leave_to(form->Text1());
    t.prompts.answer_message(Answer::Ok);
    type(box, "abc");
    enter(box);
    const bool frozen = std::string(c.name) == "Beam_C";
    EXPECT_EQ(box->text(), frozen ? QStringLiteral("25") : QString::fromUtf8(c.hi)) << c.name;
  }
}

// Even after "30" passes a leave check, a refused Enter on the cover puts back "25", and the only
// message raised is the cover's for "10".
TEST_F(BeamWindow, CoverTypedAndAcceptedStillPutsBackItsDefault) {
  type(form->Beam_C(), "30");
  leave_to(form->Beam_Ms());
  t.prompts.answer_message(Answer::Ok);
  type(form->Beam_C(), "10");
  enter(form->Beam_C());
  EXPECT_EQ(form->Beam_C()->text(), QStringLiteral("25"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kCoverMessage);
}

// Clicking Calculate takes focus from the box, whose leave check runs first; the refusal pulls
// focus back, so the click does nothing: Result_State stays 0 and the text is back at "500".
TEST_F(BeamWindow, RefusedTextStopsTheButtonThatTookTheFocus) {
  t.prompts.answer_message(Answer::Ok);
  type(form->Beam_b(0), "2001");
  QTest::mouseClick(form->command_cal(), Qt::LeftButton);
  EXPECT_EQ(form->Result_State(), 0);  // no calculation ran
  EXPECT_TRUE(form->Beam_b(0)->hasFocus());
  EXPECT_EQ(form->Beam_b(0)->text(), QStringLiteral("500"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kWidthMessage);

  // Save on a refused moment: only the box's message, not the save's.
  t.prompts.answer_message(Answer::Ok);
  type(form->Beam_Ms(), "abc");
  QTest::mouseClick(form->command_save(), Qt::LeftButton);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].title, QStringLiteral("弯矩输入"));

  // The put-back text is good: the next click calculates.
  QTest::mouseClick(form->command_cal(), Qt::LeftButton);
  EXPECT_EQ(form->Result_State(), 1);
}

// ---------------------------------------------------------------------------
// List handlers

TEST_F(BeamWindow, ShapeShowsItsSketchAndSizeBoxes) {
  struct Case {
    int shape;
    const char* d_label;
    bool shown[6];  // b0, h0, b1, h1, b2, h2 with their labels
  };
  const Case cases[] = {
      {1, "d=", {true, false, false, false, false, false}},
      {3, "b=", {true, true, true, true, false, false}},
      {2, "b=", {true, true, true, true, true, true}},
      {0, "b=", {true, true, false, false, false, false}},
  };
  // Set before the switches and checked after them to prove hiding keeps the text.
  form->Beam_b(1)->setText(QStringLiteral("900"));
  for (const Case& c : cases) {
    choose(form->Beam_Shape(), c.shape);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Image1(i)->isVisible(), i == c.shape) << c.shape;
    EXPECT_EQ(form->L_b(0)->text(), QString::fromUtf8(c.d_label)) << c.shape;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(form->Beam_b(i)->isVisible(), c.shown[2 * i]) << c.shape << " b" << i;
      EXPECT_EQ(form->L_b(i)->isVisible(), c.shown[2 * i]) << c.shape << " b" << i;
      EXPECT_EQ(form->Beam_h(i)->isVisible(), c.shown[2 * i + 1]) << c.shape << " h" << i;
      EXPECT_EQ(form->L_h(i)->isVisible(), c.shown[2 * i + 1]) << c.shape << " h" << i;
    }
  }
  EXPECT_EQ(form->Beam_b(1)->text(), QStringLiteral("900"));  // hidden boxes keep their texts
  // The I-section sketch is the third image and reports its shape.
  EXPECT_EQ(form->Image1(2)->shape(), BeamShape::ISection);
}

// The first grade switches the bar list to the short set with "10" chosen; the third restores the
// full set with "25". Moving to index 8 and choosing the same grade again still refills and resets
// to "25", all while the list stays disabled.
TEST_F(BeamWindow, SteelGradeRefillsTheBarDiametersEvenWhileTheyAreDisabled) {
  ASSERT_FALSE(form->steel_d()->isEnabled());
  choose(form->Beam_fy(), 0);
  EXPECT_EQ(items_of(form->steel_d()), (QStringList{"6", "8", "10", "12"}));
  EXPECT_EQ(form->steel_d()->currentText(), QStringLiteral("10"));
  choose(form->Beam_fy(), 2);
  EXPECT_EQ(items_of(form->steel_d()),
            (QStringList{"12", "14", "16", "18", "20", "22", "25", "28", "32", "40"}));
  EXPECT_EQ(form->steel_d()->currentText(), QStringLiteral("25"));
  form->steel_d()->setCurrentIndex(8);
  choose(form->Beam_fy(), 2);  // the same grade chosen again refills too
  EXPECT_EQ(form->steel_d()->currentText(), QStringLiteral("25"));
}

TEST_F(BeamWindow, CalculationTypeEnablesItsInputsAndResetsTheOptionLists) {
  // Each case first moves seismic to position 2 (when enabled), width to "0.4" and bar to "40",
  // then picks the type. Every type choice resets civil defence and seismic to position 0; crack
  // types put width back to "0.2" and bar to "25", while strength alone leaves "0.4" and "40" as
  // set.
  struct Case {
    int type;
    bool strength_inputs;  // M, V, T, As1 and labels
    bool options;          // civil defence and seismic lists
    bool crack_inputs;     // crack width, Mk, bar diameter and labels
  };
  // In sequence on one window: crack only, back to strength, both, crack, strength.
  const Case cases[] = {
      {1, false, false, true}, {0, true, true, false}, {2, true, true, true},
      {1, false, false, true}, {0, true, true, false},
  };
  for (const Case& c : cases) {
    // A disabled list cannot be picked by a user, so it is only moved while enabled.
    if (form->Kang_ZHen()->isEnabled()) choose(form->Kang_ZHen(), 2);
    form->Beam_Wmax()->setCurrentIndex(3);
    form->steel_d()->setCurrentIndex(9);
    choose(form->Qiang_lie(), c.type);
    EXPECT_EQ(form->Ren_Fang()->currentIndex(), 0) << c.type;
    EXPECT_EQ(form->Kang_ZHen()->currentIndex(), 0) << c.type;
    EXPECT_EQ(form->Ren_Fang()->isEnabled(), c.options) << c.type;
    EXPECT_EQ(form->Kang_ZHen()->isEnabled(), c.options) << c.type;
    for (QWidget* w : std::initializer_list<QWidget*>{form->Beam_Ms(), form->Beam_T(), form->Beam_V(),
                                                      form->Beam_As1(), form->label("Label_Ms"),
                                                      form->label("Label_T"), form->label("Label_V"),
                                                      form->label("Label_As1")}) {
      EXPECT_EQ(w->isEnabled(), c.strength_inputs) << c.type << " " << w->objectName().toStdString();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{form->Beam_Wmax(), form->Beam_Mk(), form->steel_d(),
                                                      form->label("Label_wmax"), form->label("Label_Mk"),
                                                      form->label("Label4")}) {
      EXPECT_EQ(w->isEnabled(), c.crack_inputs) << c.type << " " << w->objectName().toStdString();
    }
    // The crack types set the width to "0.2" and the default bar diameter.
    EXPECT_EQ(form->Beam_Wmax()->currentText(), c.crack_inputs ? QStringLiteral("0.2") : QStringLiteral("0.4"));
    EXPECT_EQ(form->steel_d()->currentText(), c.crack_inputs ? QStringLiteral("25") : QStringLiteral("40"));
  }
}

// Choosing civil defence resets the seismic list to its first entry and disables it; dropping
// civil defence enables it again without changing the choice, and choosing no civil defence when
// already off keeps position 2.
TEST_F(BeamWindow, CivilDefenceFixesTheSeismicGradeUntilItIsDropped) {
  choose(form->Kang_ZHen(), 3);
  choose(form->Ren_Fang(), 1);
  EXPECT_EQ(form->Kang_ZHen()->currentText(), QStringLiteral("无抗震组合"));
  EXPECT_FALSE(form->Kang_ZHen()->isEnabled());
  choose(form->Ren_Fang(), 0);
  EXPECT_TRUE(form->Kang_ZHen()->isEnabled());
  choose(form->Kang_ZHen(), 2);
  choose(form->Ren_Fang(), 0);  // keeps the current choice
  EXPECT_EQ(form->Kang_ZHen()->currentIndex(), 2);
  EXPECT_TRUE(form->Kang_ZHen()->isEnabled());
}

// ---------------------------------------------------------------------------
// Calculate

TEST_F(BeamWindow, CalculateReadsEveryControlIntoTheCalculation) {
  // Every control is set away from its default so a swapped or missed field in gather_input shows;
  // setText with no focus runs no range check.
  choose(form->Beam_Shape(), 2);
  const char* b[] = {"300", "1000", "600"};
  const char* h[] = {"900", "120", "150"};
  for (int i = 0; i < 3; ++i) {
    form->Beam_b(i)->setText(QString::fromUtf8(b[i]));
    form->Beam_h(i)->setText(QString::fromUtf8(h[i]));
  }
  form->Text1()->setText(QStringLiteral("KL-2"));
  choose(form->Qiang_lie(), 2);
  form->Beam_Ms()->setText(QStringLiteral("650.5"));
  form->Beam_Mk()->setText(QStringLiteral("420"));
  form->Beam_V()->setText(QStringLiteral("280"));
  form->Beam_T()->setText(QStringLiteral("12"));
  form->Beam_As1()->setText(QStringLiteral("628"));
  form->Beam_C()->setText(QStringLiteral("35"));
  choose(form->Beam_fc(), 6);
  choose(form->Beam_fy(), 2);
  choose(form->Beam_fyv(), 1);
  choose(form->Beam_S(), 5);
  choose(form->Kang_ZHen(), 3);
  choose(form->Beam_Wmax(), 2);
  choose(form->steel_d(), 8);

  BeamInput expected;
  expected.code = "KL-2";
  expected.shape = BeamShape::ISection;
  expected.b = {"300", "1000", "600"};
  expected.h = {"900", "120", "150"};
  expected.M = 650.5;
  expected.Mk = 420;
  expected.V = 280;
  expected.T = 12;
  expected.As1 = "628";
  expected.cover = 35;
  expected.fc_position = 6;
  expected.fy_position = 2;
  expected.fyv_position = 1;
  expected.s_position = 5;
  expected.check = BeamCheck::StrengthAndCrack;
  expected.civil_defence = false;
  expected.seismic_grade = 3;
  expected.wmax_position = 2;
  expected.steel_d_position = 8;  // "32"

  // Compared field by field so a failure names the field read wrongly.
  const BeamInput in = form->gather_input();
  EXPECT_EQ(in.code, expected.code);
  EXPECT_EQ(in.shape, expected.shape);
  EXPECT_EQ(in.b, expected.b);
  EXPECT_EQ(in.h, expected.h);
  EXPECT_EQ(in.M, expected.M);
  EXPECT_EQ(in.Mk, expected.Mk);
  EXPECT_EQ(in.V, expected.V);
  EXPECT_EQ(in.T, expected.T);
  EXPECT_EQ(in.As1, expected.As1);
  EXPECT_EQ(in.cover, expected.cover);
  EXPECT_EQ(in.fc_position, expected.fc_position);
  EXPECT_EQ(in.fy_position, expected.fy_position);
  EXPECT_EQ(in.fyv_position, expected.fyv_position);
  EXPECT_EQ(in.s_position, expected.s_position);
  EXPECT_EQ(in.check, expected.check);
  EXPECT_EQ(in.civil_defence, expected.civil_defence);
  EXPECT_EQ(in.seismic_grade, expected.seismic_grade);
  EXPECT_EQ(in.wmax_position, expected.wmax_position);
  EXPECT_EQ(in.steel_d_position, expected.steel_d_position);

  // The expected outcome is computed first to know how many messages the click raises, each
  // answered Ok; the window's state and report must equal the direct calculation's.
  const BeamResult r = calculate_beam(expected);
  for (std::size_t i = 0; i < r.messages.size(); ++i) t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  EXPECT_EQ(form->Result_State(), r.state);
  EXPECT_EQ(form->Result_Text(), r.report);

  // Civil defence is read from its list.
  choose(form->Ren_Fang(), 1);
  EXPECT_TRUE(form->gather_input().civil_defence);
}

// The default beam raises no message, ends in state 1 and shows the same report as window_defaults
// run directly.
TEST_F(BeamWindow, DefaultWindowCalculatesTheDefaultBeam) {
  form->command_cal()->click();
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(form->Result_State(), 1);
  EXPECT_EQ(form->Result_Text(), report_of(window_defaults()));
}

// An M of 1e6 is the box's accepted upper bound but makes the calculation warn; every message is
// shown in the calculation's order with its style, and the calculation still finishes with its
// state and report.
TEST_F(BeamWindow, WarningsOfTheCalculationAreShownInOrderAndItGoesOn) {
  form->Beam_Ms()->setText(QStringLiteral("1000000"));
  BeamInput in = window_defaults();
  in.M = 1000000;
  const BeamResult r = calculate_beam(in);
  ASSERT_FALSE(r.messages.empty());
  for (std::size_t i = 0; i < r.messages.size(); ++i) t.prompts.answer_message(Answer::Ok);
  form->command_cal()->click();
  ASSERT_EQ(messages().size(), r.messages.size());
  EXPECT_EQ(messages()[0].text, QStringLiteral("弯矩太大，请加大截面,或者增加受压钢筋面积！"));
  EXPECT_EQ(messages()[0].title, QStringLiteral("梁截面设计"));
  EXPECT_EQ(messages()[0].style, 0);
  for (std::size_t i = 0; i < r.messages.size(); ++i) {
    EXPECT_EQ(messages()[i].text.toStdString(), r.messages[i].text) << i;
    EXPECT_EQ(messages()[i].style, r.messages[i].style) << i;
  }
  EXPECT_EQ(form->Result_State(), r.state);
  EXPECT_EQ(form->Result_Text(), r.report);
}

// Three inputs the calculation refuses: a height below 250, a T section whose flange width equals
// the web, and a circle of diameter 200. Each raises one message and sets state 0 while
// Result_Text keeps the first report.
TEST_F(BeamWindow, RefusedCalculationKeepsTheEarlierReportButNothingToSave) {
  form->command_cal()->click();
  const std::string first = form->Result_Text();
  ASSERT_EQ(form->Result_State(), 1);

  struct Refusal {
    std::function<void()> set_up;
    QString message;
  };
  const Refusal refusals[] = {
      {[&] { form->Beam_h(0)->setText(QStringLiteral("249.9")); },
       QStringLiteral("截面高度h<250mm,请重新输入截面！")},
      {[&] {
         form->Beam_h(0)->setText(QStringLiteral("800"));
         // The height is put back to 800 first so only the flange error is left.
         choose(form->Beam_Shape(), 3);
         form->Beam_b(1)->setText(QStringLiteral("500"));  // bf = b
       },
       QStringLiteral("翼缘数据有错，请修改后再计算！")},
      {[&] {
         choose(form->Beam_Shape(), 1);
         form->Beam_b(0)->setText(QStringLiteral("200"));
       },
       QStringLiteral("圆形截面直径d<250mm,重新输入截面!")},
  };
  for (const Refusal& r : refusals) {
    t.prompts.clear_records();
    r.set_up();
    t.prompts.answer_message(Answer::Ok);
    form->command_cal()->click();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, r.message);
    EXPECT_EQ(messages()[0].title, QStringLiteral("梁截面设计"));
    EXPECT_EQ(messages()[0].style, 0);
    EXPECT_EQ(form->Result_State(), 0);
    EXPECT_EQ(form->Result_Text(), first);
  }

  // Display still shows the earlier report; Save asks for a calculation.
  form->display()->click();
  EXPECT_EQ(t.app.viewer().form().text(), QString::fromStdString(first));
  t.prompts.answer_message(Answer::Ok);
  form->command_save()->click();
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[1].text, kNotCalculated);
  EXPECT_EQ(file_dialogs(), 0u);
}

// ---------------------------------------------------------------------------
// Result cycle (what every designer does alike is in the conformance suite)

TEST_F(BeamWindow, BeforeAnyCalculationDisplayIsEmptySaveAsksAndReturnLeaves) {
  // Before any calculation Display opens the viewer modally with empty text at its fixed twips
  // geometry, Save raises the not-calculated message, and Return closes with no question, after
  // which the viewer reports not loaded.
  form->display()->click();
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, QStringLiteral("梁的计算结果"));
  const ui::display_form& viewer = t.app.viewer().form();
  EXPECT_TRUE(viewer.text().isEmpty());
  EXPECT_EQ(viewer.left_twips(), 0);
  EXPECT_EQ(viewer.top_twips(), 1500);
  EXPECT_EQ(viewer.width_twips(), 8000);
  EXPECT_EQ(viewer.text_width_twips(), 7900);
  EXPECT_EQ(form->Result_State(), 0);

  t.prompts.answer_message(Answer::Ok);
  form->command_save()->click();
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, kNotCalculated);
  EXPECT_EQ(messages()[0].title, QStringLiteral("梁截面设计"));
  EXPECT_EQ(messages()[0].style, 0);

  form->command_return()->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(messages().size(), 1u);  // no question
  EXPECT_FALSE(t.app.viewer().loaded());
}

// The first save asks for a file and writes the header, the report and a CRLF; the second
// calculation (M typed as 650, checked when the click takes focus) saves by appending without a
// dialog and sets state 2, so the file holds one header and two reports.
TEST_F(BeamWindow, TwoSavesInOneVisitGiveOneHeaderAndTwoReports) {
  form->command_cal()->click();
  t.prompts.choose_file(path("beam.out"));
  form->command_save()->click();

  type(form->Beam_Ms(), QStringLiteral("650"));
  form->command_cal()->click();  // the box holding the focus is checked first
  EXPECT_EQ(form->Result_State(), 1);
  form->command_save()->click();  // appends, no dialog
  EXPECT_EQ(form->Result_State(), 2);
  EXPECT_EQ(file_dialogs(), 1u);

  BeamInput second = window_defaults();
  second.M = 650;
  EXPECT_EQ(bytes("beam.out"), gbk_file(expected_header() + report_of(window_defaults()) + "\r\n" +
                                        report_of(second) + "\r\n"));
}

// ---------------------------------------------------------------------------
// Opened from the main window

TEST(BeamDesignerFromMainWindow, MenuAndLauncherOpenItAndEachVisitAsksForItsFile) {
  // Without the fixture: the main window opens the designer modally, and on_modal runs the visit
  // while it is open; each visit sees state 0 and no save file, then calculates, saves to its own
  // file and returns.
  UiTestContext t;
  t.app.set_today([] { return QDate(2026, 12, 12); });
  structure_form main(t.app);
  int visits = 0;
  // The file name is captured by value since the callback runs after visit returns; an ASSERT
  // inside it only leaves the callback.
  const auto visit = [&](const char* file) {
    return [&, file](QDialog& window) {
      auto* beam = dynamic_cast<beam_form*>(&window);
      ASSERT_NE(beam, nullptr);
      ++visits;
      EXPECT_EQ(beam->Result_State(), 0);
      EXPECT_TRUE(beam->Save_File().isEmpty());
      beam->command_cal()->click();
      t.prompts.choose_file(QString::fromStdString(t.dir.file(file)));
      beam->command_save()->click();
      beam->command_return()->click();
      EXPECT_FALSE(beam->isVisible());
    };
  };
  t.prompts.on_modal(visit("menu.out"));
  // One path is the "mnu_beam" menu action; the other is launcher row 3 followed by Command1.
  main.menu_action(QStringLiteral("mnu_beam"))->trigger();
  EXPECT_EQ(main.menu_action(QStringLiteral("mnu_beam"))->text(), QStringLiteral("梁截面设计[&L]"));

  t.prompts.on_modal(visit("launcher.out"));
  main.List1()->setCurrentRow(3);
  main.Command1()->click();

  EXPECT_EQ(visits, 2);
  const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
  ASSERT_EQ(shown.size(), 2u);
  for (const auto& s : shown) {
    EXPECT_EQ(s.text, QStringLiteral("beam_form"));
    EXPECT_EQ(s.title, QStringLiteral("梁截面设计"));
  }
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 2u);
  // Both files are identical, each with its own header, because every visit asks for its file
  // afresh.
  const std::string file = gbk_file(expected_header() + report_of(window_defaults()) + "\r\n");
  EXPECT_EQ(test::read_bytes(t.dir.file("menu.out")), file);
  EXPECT_EQ(test::read_bytes(t.dir.file("launcher.out")), file);
}

}  // namespace
}  // namespace kov::beam
