// The dialogs of the continuous-beam editor, headless with scripted prompts:
// the global information dialog (defaults, span count, interlocks, close
// box, round trip of the record), the span, section and text-size dialogs
// (one table of box, text and trigger), and the load palette and span load
// list windows (validator messages, sum warnings, caption, Return and
// give-up, help).  Each dialog is also rendered to a picture; with
// KOV_SCREENSHOT_DIR set the pictures are written there as PNG files.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "continuous_beam/beam_dialog_texts.h"
#include "continuous_beam/beam_span_dialogs_form.h"
#include "continuous_beam/global_beam_information_form.h"
#include "continuous_beam/load_form.h"
#include "support/ui_test_context.h"
#include "support/window_texts.h"
#include "ui/display_form.h"
#include "ui/suggestion_edit.h"

namespace kov::continuous_beam {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

// Range messages of the global and small dialogs carry kKov as their title; the load palette and
// span load list messages carry kBeamTitle.
const QString kKov = QStringLiteral("KOV");
const QString kBeamTitle = QStringLiteral("连续梁设计");

// Waits until the window is really active, so later hasFocus checks test the dialog's own focus
// handling and not a window that never got keyboard focus; a failed ASSERT here ends only this
// helper, not the calling test.
void activate(QWidget& w) {
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Confirms by Enter: the box gets the focus first, then Return is pressed into it, so the dialog's
// Return handling runs while the typed text is still in the box.
void enter(QLineEdit* box, const QString& text) {
  box->setFocus(Qt::MouseFocusReason);
  box->setText(text);
  QTest::keyClick(box, Qt::Key_Return);
}

// Confirms by leaving: focus moves to another widget with a Tab reason, so the box's leaving check
// runs and its Enter handling does not; the tables below run the same text both ways because the
// two paths can differ.
void leave(QLineEdit* box, const QString& text, QWidget* next) {
  box->setFocus(Qt::MouseFocusReason);
  box->setText(text);
  next->setFocus(Qt::TabFocusReason);
}

// Every text of the dialog shows whole; the picture is kept as <name>.png.
void screenshot(QWidget& w, const char* name) {
  EXPECT_FALSE(w.grab().isNull()) << name;
  kov::test::expect_texts_whole(w, QString::fromLatin1(name));
}

// TearDown fails a test that queued a scripted answer no prompt used, so each queued OK must be
// matched by exactly one message box.
struct Dialogs : ::testing::Test {
  UiTestContext t;
  void TearDown() override { EXPECT_EQ(t.prompts.pending(), 0u); }
  // Records pile up across actions until clear_records, so an empty result means no message since
  // the last clear.
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  // Checks exactly one message since the last clear, then clears, so the next step starts from an
  // empty record list; call it after the action that should prompt.
  void expect_one_message(const QString& text, const QString& title) {
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].text, text);
    EXPECT_EQ(m[0].title, title);
    EXPECT_EQ(m[0].style, 0);  // OK only, no icon
    t.prompts.clear_records();
  }
};

// ---------------------------------------------------------------------------
// Global information dialog

struct GlobalDialog : Dialogs {
  // Held by pointer so SetUp can build it after the fixture's app context exists; each test gets a
  // fresh dialog.
  std::unique_ptr<Global_Beam_information_form> d;
  void SetUp() override {
    d = std::make_unique<Global_Beam_information_form>(t.app);
    activate(*d);
  }
};

TEST_F(GlobalDialog, ShowsTheDefaultItems) {
  EXPECT_EQ(d->windowTitle(), QStringLiteral("连续梁总体信息"));
  EXPECT_EQ(d->title_label()->text(), QStringLiteral("连  续  梁  总  体  信  息"));
  EXPECT_TRUE(d->title_label()->font().bold());
  // The span count box starts at 2 and offers 20 items, matching the 1 to 20 range its message
  // names.
  EXPECT_EQ(d->List_N()->text(), QStringLiteral("2"));
  EXPECT_EQ(d->List_N()->items().size(), 20);
  const std::pair<const char*, const char*> items[] = {
      {"List_fc", "C30"},  {"List_fy", "310"},  {"List_fyv", "210"}, {"List_S", "150"},
      {"List_GR", "25"},   {"List_RD", "1.20"}, {"List_RL", "1.40"}, {"List_Jr", "0.80"},
      {"List_MR", "1.10"}, {"List_Wmax", "0.2"}};
  for (const auto& [name, item] : items) EXPECT_EQ(d->list(name)->currentText(), QString::fromUtf8(item)) << name;
  EXPECT_TRUE(d->Check1()->isChecked());
  EXPECT_FALSE(d->Check2()->isChecked());
  EXPECT_EQ(d->Check2()->text(), QStringLiteral("裂缝验算 "));
  EXPECT_TRUE(d->Option3()->isChecked());
  EXPECT_EQ(d->Command1()->text(), QStringLiteral("修改完毕[&R]"));
  // The untouched dialog hands back a default-constructed record, so its defaults and the record
  // type's defaults must stay in step.
  EXPECT_EQ(d->record(), Global_Beam_Data{});
  screenshot(*d, "global_information");
}

TEST_F(GlobalDialog, SpanCountOnEnterAndOnLeaving) {
  const QString message = QStringLiteral("本程序只能计算1--20跨连续梁,请重新输入!");
  struct Case {
    const char* typed;
    bool on_enter;
    const char* shown;  // the box afterwards
    bool refused;
    bool hidden;
  };
  // The cases run in order on one dialog: "5" is accepted first, so each refused entry after it
  // must bring back 5, not the default 2.
  const Case cases[] = {
      {"5", false, "5", false, false},   // accepted on leaving: remembered
      {"0", true, "5", true, false},     // restores the last accepted count
      {"21", true, "5", true, false},
      {"word", false, "5", true, false}, // focus back into the box
      {"", false, "5", true, false},
      {"7.9", false, "7", false, false}, // the item of the whole part
      {"2.7", true, "2", false, true},   // Enter selects "2" and hides the dialog
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The OK is queued before the action because the message box is modal and is answered from the
    // script while it is open.
    if (c.refused) t.prompts.answer_message(Answer::Ok);
    if (c.on_enter) {
      enter(d->List_N(), QString::fromUtf8(c.typed));
    } else {
      leave(d->List_N(), QString::fromUtf8(c.typed), d->list("List_fc"));
    }
    EXPECT_EQ(d->List_N()->text(), QString::fromUtf8(c.shown));
    if (c.refused) {
      expect_one_message(message, kKov);
      EXPECT_TRUE(d->List_N()->hasFocus());
    } else {
      EXPECT_TRUE(messages().empty());
    }
    // Only the last case hides the dialog, so every earlier case still sees it open.
    EXPECT_EQ(d->isVisible(), !c.hidden);
  }
  // The record takes the count of the final accepted Enter, 2 from "2.7", not the 5 or 7 accepted
  // by leaving.
  EXPECT_EQ(d->record().span_count, 2);
}

TEST_F(GlobalDialog, ARefusedCountNeverReachesTheRecordThroughTheButton) {
  // "25" typed and confirmed by the button (Alt+R does not move the focus).
  d->List_N()->setFocus(Qt::MouseFocusReason);
  d->List_N()->setText(QStringLiteral("25"));
  // Clicking the button runs the same count check; the box falls back to 2 and the dialog stays
  // open.
  t.prompts.answer_message(Answer::Ok);
  d->Command1()->click();
  expect_one_message(QStringLiteral("本程序只能计算1--20跨连续梁,请重新输入!"), kKov);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->List_N()->text(), QStringLiteral("2"));
  EXPECT_EQ(d->record().span_count, 2);
}

TEST_F(GlobalDialog, CheckInterlocksFollowTheUsersClicks) {
  // Civil defence is chosen first, so switching strength design off can be seen to put the option
  // back on Option3.
  d->Option4()->click();
  d->Check1()->click();  // strength design off: no civil defence, crack check on
  EXPECT_FALSE(d->Check1()->isChecked());
  EXPECT_TRUE(d->Option3()->isChecked());
  EXPECT_TRUE(d->Check2()->isChecked());
  d->Check2()->click();  // crack check off: strength design on again
  EXPECT_FALSE(d->Check2()->isChecked());
  EXPECT_TRUE(d->Check1()->isChecked());
  // Switching a check on changes nothing else; 人防设计 may be chosen again.
  d->Option4()->click();
  d->Check2()->click();
  EXPECT_TRUE(d->Check1()->isChecked());
  EXPECT_TRUE(d->Option4()->isChecked());
}

TEST_F(GlobalDialog, CloseBoxAndEscapeAreRefused) {
  // close() and Escape are the two paths a QDialog would normally close by; both must leave it
  // visible.
  d->close();
  EXPECT_TRUE(d->isVisible());
  QTest::keyClick(d.get(), Qt::Key_Escape);
  EXPECT_TRUE(d->isVisible());
}

TEST_F(GlobalDialog, ShowsTheRecordAndWritesItBackWhenItHides) {
  // Hidden first so show_record opens it modally; the on_modal script runs while it is open, and
  // clicking Command1 ends the modal showing before g is checked.
  d->hide();
  Global_Beam_Data g;
  g.span_count = 7;
  t.prompts.on_modal([](QDialog& w) {
    auto& f = static_cast<Global_Beam_information_form&>(w);
    EXPECT_EQ(f.List_N()->text(), QStringLiteral("7"));
    f.list("List_fc")->setCurrentIndex(4);  // C40
    f.Option4()->click();
    f.Command1()->click();
  });
  d->show_record(g);
  // The record passed in is written back: the count shown, the C40 item at index 4 and civil
  // defence.
  EXPECT_EQ(g.span_count, 7);
  EXPECT_EQ(g.List_fc, 4);
  EXPECT_TRUE(g.civil_defence);
  // A second showing keeps the first choices; a refused entry brings back the
  // record's count, then Enter on a valid count hides the dialog.
  t.prompts.answer_message(Answer::Ok);
  t.prompts.on_modal([](QDialog& w) {
    auto& f = static_cast<Global_Beam_information_form&>(w);
    f.activateWindow();
    EXPECT_EQ(f.list("List_fc")->currentText(), QStringLiteral("C40"));
    enter(f.List_N(), QStringLiteral("0"));
    EXPECT_EQ(f.List_N()->text(), QStringLiteral("7"));
    // A valid count on Enter hides the dialog, which ends the second modal showing and writes 12
    // back while keeping List_fc 4.
    enter(f.List_N(), QStringLiteral("12"));
  });
  d->show_record(g);
  EXPECT_EQ(g.span_count, 12);
  EXPECT_EQ(g.List_fc, 4);
  t.prompts.clear_records();
}

// ---------------------------------------------------------------------------
// Span, section and text-size dialogs

struct SmallDialogs : Dialogs {};

TEST_F(SmallDialogs, OneTableOfBoxTextAndTrigger) {
  enum class Dlg { Lxy, BH, HW };
  // A fresh dialog per case, so the cases do not depend on one another; a refused text brings back
  // the box's starting value (Lx 8, rise 1, height 700, width 300, text height 300, ratio 0.7),
  // and only a valid Enter hides the dialog.
  struct Case {
    Dlg dialog;
    int span_type;     // Beam_Lxy only
    const char* box;
    const char* typed;
    bool on_enter;
    const char* shown;    // text afterwards
    const char* message;  // "" none
    bool closed;
  };
  const char* lx_msg = "梁的水平投影长度限制在0-100m范围,请重新输入!";
  const char* ly_msg = "梁的垂直投影长度限制在-100-100m范围,请重新输入!";
  const char* rise_msg = "弧形拱拱高限制在0.2-20m范围,请重新输入!";
  const char* short_msg = "梁的跨度小于0.2米,请重新输入!";
  const char* h_msg = "截面高度限制在100-8000mm范围,请重新输入!";
  const char* b_msg = "截面宽度限制在100-8000mm范围,请重新输入!";
  const char* fh_msg = "字体高度限制在100-5000mm范围,请重新输入!";
  const char* fw_msg = "字体高宽比限制在0.3-0.8范围,请重新输入!";
  const Case cases[] = {
      {Dlg::Lxy, 0, "Lx", "0.05", false, "0", "", false},
      // Lx under 0.1 m becomes 0; with Ly 0 the chord is under 0.2 m.
      {Dlg::Lxy, 0, "Lx", "0.05", true, "0", short_msg, false},
      {Dlg::Lxy, 0, "Lx", "100", true, "100", "", true},
      {Dlg::Lxy, 0, "Lx", "", true, "8", lx_msg, false},
      {Dlg::Lxy, 0, "Lx", "12a", false, "8", lx_msg, false},
      {Dlg::Lxy, 0, "Lx", "100.5", true, "8", lx_msg, false},
      // Ly 0.05: Enter keeps it (below 0.0001 only is zeroed) and confirms;
      // leaving zeroes it.
      {Dlg::Lxy, 0, "Ly", "0.05", true, "0.05", "", true},
      {Dlg::Lxy, 0, "Ly", "0.00005", true, "0", "", true},
      {Dlg::Lxy, 0, "Ly", "0.05", false, "0", "", false},
      {Dlg::Lxy, 0, "Ly", "-100", false, "-100", "", false},
      {Dlg::Lxy, 0, "Ly", "100.1", true, "0", ly_msg, false},
      {Dlg::Lxy, 1, "Beam_h", "0.1", true, "1", rise_msg, false},
      {Dlg::Lxy, 3, "Beam_h", "-2", false, "1", rise_msg, false},
      {Dlg::Lxy, 2, "Beam_h", "20", true, "20", "", true},
      {Dlg::BH, 0, "Beam_h", "100", false, "100", "", false},
      {Dlg::BH, 0, "Beam_h", "8000", true, "8000", "", true},
      {Dlg::BH, 0, "Beam_h", "99.9", true, "700", h_msg, false},
      {Dlg::BH, 0, "Beam_b", "8000.5", false, "300", b_msg, false},
      {Dlg::HW, 0, "Font_H", "300", true, "300", "", true},
      {Dlg::HW, 0, "Font_H", "5001", true, "300", fh_msg, false},
      {Dlg::HW, 0, "Font_W", "0.8", true, "0.8", "", true},
      {Dlg::HW, 0, "Font_W", "0.85", true, "0.7", fw_msg, false},
      {Dlg::HW, 0, "Font_W", "0.29", false, "0.7", fw_msg, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.typed + (c.on_enter ? " Enter" : " leave"));
    // Held through the common base so box, Cmd_Return and isHidden are reached the same way for
    // all three dialog types.
    std::unique_ptr<BeamValueDialog> d;
    if (c.dialog == Dlg::Lxy) {
      auto lxy = std::make_unique<Beam_Lxy>(t.app);
      // The span type is set before showing, since it decides whether the rise box in Beam_h is
      // enabled and which range it checks.
      lxy->Beam_Code()->setCurrentIndex(c.span_type);
      d = std::move(lxy);
    } else if (c.dialog == Dlg::BH) {
      d = std::make_unique<Beam_BH>(t.app);
    } else {
      d = std::make_unique<Font_HW>(t.app);
    }
    activate(*d);
    // An empty message text means no prompt is expected, so its first character decides whether an
    // OK is queued.
    if (*c.message) t.prompts.answer_message(Answer::Ok);
    QLineEdit* box = d->box(c.box);
    if (c.on_enter) {
      enter(box, QString::fromUtf8(c.typed));
    } else {
      // Leaving moves the focus to the Return button without clicking it, so only the leaving
      // check runs and the dialog stays open.
      leave(box, QString::fromUtf8(c.typed), d->Cmd_Return());
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(c.shown));
    if (*c.message) {
      expect_one_message(QString::fromUtf8(c.message), kKov);
      // The focus check is guarded because a dialog that has hidden can no longer hold the focus
      // in its box.
      if (!d->isHidden()) {
        EXPECT_TRUE(box->hasFocus());
      }
    } else {
      EXPECT_TRUE(messages().empty());
    }
    EXPECT_EQ(d->isHidden(), c.closed);
  }
}

TEST_F(SmallDialogs, SpanDialogHandsOverTheTypeAndAVerticalSpan) {
  Beam_Lxy d(t.app);
  activate(d);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("修改连续梁跨度"));
  // A straight span (index 0) has no rise, so the rise box and its label start disabled; index 4
  // enables the box.
  EXPECT_FALSE(d.box("Beam_h")->isEnabled());  // straight span: no rise
  EXPECT_FALSE(d.label("Label3")->isEnabled());
  screenshot(d, "span_straight");
  d.Beam_Code()->setCurrentIndex(4);
  EXPECT_TRUE(d.box("Beam_h")->isEnabled());
  screenshot(d, "span_concave_hinged");
  d.Beam_Code()->setCurrentIndex(1);
  screenshot(d, "span_convex");
  // Lx 0 with Ly 5: a vertical span of 5 m is accepted.
  leave(d.box("Ly"), QStringLiteral("5"), d.box("Lx"));
  enter(d.box("Lx"), QStringLiteral("0"));
  EXPECT_TRUE(d.isHidden());
  const SpanGeometry g = d.values();
  EXPECT_EQ(g.Beam_Code, 1);
  EXPECT_FLOAT_EQ(g.Lx, 0);
  EXPECT_FLOAT_EQ(g.Ly, 5);
  // The rise is handed over at its untouched starting value 1 even though only Lx and Ly were
  // typed.
  EXPECT_FLOAT_EQ(g.rise, 1);
  // The close box is refused.
  activate(d);
  d.close();
  EXPECT_TRUE(d.isVisible());
}

TEST_F(SmallDialogs, CloseBoxOfSectionAndTextSizeGivesTheInitialValues) {
  Beam_BH bh(t.app);
  t.prompts.on_modal([](QDialog& w) {
    auto& d = static_cast<Beam_BH&>(w);
    d.box("Beam_b")->setText(QStringLiteral("500"));
    d.box("Beam_h")->setText(QStringLiteral("900"));
    d.close();
  });
  // The close box throws away the typed 500 and 900 and edit returns the starting 300 x 700, and
  // closed_by_close_box reports it.
  EXPECT_EQ(bh.edit(), (SectionSize{300, 700}));
  EXPECT_TRUE(bh.closed_by_close_box());
  t.prompts.on_modal([](QDialog& w) {
    auto& d = static_cast<Beam_BH&>(w);
    d.box("Beam_b")->setText(QStringLiteral("500"));
    d.Cmd_Return_Click();
  });
  // Return hands over the typed width 500 with the untouched height 700, and the close-box flag is
  // cleared for this showing.
  EXPECT_EQ(bh.edit(), (SectionSize{500, 700}));
  EXPECT_FALSE(bh.closed_by_close_box());
  activate(bh);
  screenshot(bh, "section");

  Font_HW hw(t.app);
  t.prompts.on_modal([](QDialog& w) {
    static_cast<Font_HW&>(w).box("Font_H")->setText(QStringLiteral("1000"));
    w.close();
  });
  // The text-size dialog also returns its starting values, 300 and 0.7, when closed by the close
  // box.
  EXPECT_EQ(hw.edit(), (TextSize{300, 0.7f}));
  activate(hw);
  EXPECT_EQ(hw.windowTitle(), QStringLiteral("选择字体高度、宽度"));
  screenshot(hw, "text_size");
  t.prompts.clear_records();
}

// ---------------------------------------------------------------------------
// Load palette and span load list

struct LoadWindows : Dialogs {
  // The model the load forms read and write; Cur_Load and the span loads are checked on it after
  // each showing.
  ContinuousBeamModel m;
};

TEST_F(LoadWindows, PaletteValidatorMessagesTitleAndFocus) {
  Load_form f(t.app, m, LoadEditorKind::Palette);
  activate(f);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("选择荷载"));
  EXPECT_EQ(f.pos(), QPoint(0, 0));
  screenshot(f, "palette_code1");
  // Moving the scroll bar to code 3 sets Cur_Load.Code at once, fills a with 0.2 and disables P2
  // while P1's label stays enabled.
  f.VScroll1()->setValue(3);
  EXPECT_EQ(f.Lab_Ind()->text(), QStringLiteral("荷载代码：3"));
  EXPECT_EQ(f.box(LoadBox::a)->text(), QStringLiteral("0.2"));
  EXPECT_FALSE(f.box(LoadBox::P2)->isEnabled());
  EXPECT_TRUE(f.box_label(LoadBox::P1)->isEnabled());
  EXPECT_EQ(m.Cur_Load.Code, 3);
  screenshot(f, "palette_code3");
  // Enter: the message, the text kept as typed, the focus in the box.
  t.prompts.answer_message(Answer::Ok);
  // Unlike the small dialogs, a refused load value stays as typed rather than reverting, and keeps
  // the focus.
  enter(f.box(LoadBox::a), QStringLiteral("0.6"));
  expect_one_message(QStringLiteral("a/L限制在0~0.5范围内"), kBeamTitle);
  EXPECT_EQ(f.box(LoadBox::a)->text(), QStringLiteral("0.6"));
  EXPECT_TRUE(f.box(LoadBox::a)->hasFocus());
  // OK with the refused text stays open with the message and the focus.
  t.prompts.answer_message(Answer::Ok);
  f.Command1()->click();
  expect_one_message(QStringLiteral("a/L限制在0~0.5范围内"), kBeamTitle);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.box(LoadBox::a)->hasFocus());
  // The refused OK adds nothing to the editor's load list.
  EXPECT_TRUE(f.editor().loads().empty());
  // Leaving b with a refused text (code 6): the leaving wording, focus back.
  enter(f.box(LoadBox::a), QStringLiteral("0.3"));
  f.VScroll1()->setValue(6);
  t.prompts.answer_message(Answer::Ok);
  leave(f.box(LoadBox::b), QStringLiteral("1.5"), f.box(LoadBox::P1));
  expect_one_message(QStringLiteral("应输入一个0~1之间的正数"), kBeamTitle);
  EXPECT_TRUE(f.box(LoadBox::b)->hasFocus());
  EXPECT_EQ(f.box(LoadBox::b)->text(), QStringLiteral("1.5"));
  t.prompts.answer_message(Answer::Ok);
  enter(f.box(LoadBox::b), QStringLiteral("1.5"));
  expect_one_message(QStringLiteral("b/L限制在0~1.0范围内"), kBeamTitle);
  enter(f.box(LoadBox::b), QStringLiteral("0.5"));
  t.prompts.answer_message(Answer::Ok);
  // The load range ends at -99999, so -100000 is refused while 50 passes with no message.
  enter(f.box(LoadBox::P1), QStringLiteral("-100000"));
  expect_one_message(QStringLiteral("荷载限制在-99999--99999范围内!"), kBeamTitle);
  enter(f.box(LoadBox::P1), QStringLiteral("50"));
  EXPECT_TRUE(messages().empty());
}

TEST_F(LoadWindows, SumWarningTwoTextsInThePaletteOneInTheSpanList) {
  Load_form f(t.app, m, LoadEditorKind::Palette);
  activate(f);
  // Code 7 disables Option1 and checks Option2.
  f.VScroll1()->setValue(7);
  EXPECT_FALSE(f.Option1()->isEnabled());
  EXPECT_TRUE(f.Option2()->isChecked());
  screenshot(f, "palette_code7");
  t.prompts.answer_message(Answer::Ok);
  // With a 0.7 and b 0.5 the sum 1.2 is over 1: Enter gives the spaced wording, leaving the
  // unspaced one.
  enter(f.box(LoadBox::a), QStringLiteral("0.7"));
  expect_one_message(QStringLiteral("a+b > L,请检查数据！"), kBeamTitle);
  t.prompts.answer_message(Answer::Ok);
  leave(f.box(LoadBox::a), QStringLiteral("0.7"), f.box(LoadBox::P1));
  expect_one_message(QStringLiteral("a+b>L,请检查数据！"), kBeamTitle);
  EXPECT_TRUE(f.box(LoadBox::P1)->hasFocus());  // a warning does not hold the focus
  // OK hands a = 0.7, b = 0.5 over, adds the line and hides the palette.
  t.prompts.clear_records();
  f.Command1()->click();
  EXPECT_TRUE(f.isHidden());
  // The list line shows the index padded to three digits, the code, a and b to two decimals, P1
  // and P2 right-aligned to one decimal, then the flag.
  EXPECT_EQ(m.Cur_Load, (Beam_Load{7, 0.7f, 0.5f, 50, 100, 1}));
  ASSERT_EQ(f.List_Load()->count(), 1);
  EXPECT_EQ(f.List_Load()->item(0)->text(), QStringLiteral("001  7  0.70  0.50      50.0     100.0  1"));

  // The span list: one text on Enter and on leaving.
  m.Span_N = 3;
  t.app.shared().Mouse_Mode = "Edit_Load_Dead";
  // Two answers are queued because in the span list both the Enter and the leaving check of b
  // prompt, each with the spaced wording.
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  t.prompts.on_modal([](QDialog& w) {
    auto& s = static_cast<Load_form&>(w);
    activate(s);
    s.VScroll1()->setValue(6);
    enter(s.box(LoadBox::b), QStringLiteral("0.9"));
    leave(s.box(LoadBox::b), QStringLiteral("0.9"), s.box(LoadBox::P1));
    s.Command2()->click();
  });
  Load_form::edit_span_loads(t.app, m, 1);
  const auto msgs = messages();
  ASSERT_EQ(msgs.size(), 2u);
  EXPECT_EQ(msgs[0].text, QStringLiteral("a+b > L,请检查数据！"));
  EXPECT_EQ(msgs[1].text, QStringLiteral("a+b > L,请检查数据！"));
  t.prompts.clear_records();
}

TEST_F(LoadWindows, PaletteKeepsItsListAndDoubleClickAndGiveUpEndIt) {
  Load_form f(t.app, m, LoadEditorKind::Palette);
  t.app.shared().Mouse_Mode = "Load_Dead";
  t.app.shared().Mouse_Step = 1;
  t.prompts.on_modal([](QDialog& w) {
    auto& p = static_cast<Load_form&>(w);
    p.VScroll1()->setValue(2);
    p.Option1()->click();
    p.Cmd_Add()->click();
    p.VScroll1()->setValue(1);
    p.Command1()->click();  // adds the code-1 load and hands it over
  });
  // open_palette shows the palette modally; two loads are added, code 2 by Add and code 1 by
  // Command1, which also hands the code-1 load over.
  f.open_palette();
  // The global option chosen for the first load stays chosen.
  EXPECT_EQ(m.Cur_Load, (Beam_Load{1, 0.5f, 0, 100, 0, 0}));
  EXPECT_EQ(t.app.shared().Mouse_Mode, "Load_Dead");
  ASSERT_EQ(f.List_Load()->count(), 2);
  // The last added line is the current row, and the armed Load_Dead mode is kept.
  EXPECT_EQ(f.List_Load()->currentRow(), 1);
  // Reopened as it was left; a double-click hands line 1 over, flag included.
  t.prompts.on_modal([](QDialog& w) {
    auto& p = static_cast<Load_form&>(w);
    EXPECT_EQ(p.List_Load()->count(), 2);
    EXPECT_EQ(p.List_Load()->currentRow(), 1);
    // Selecting row 0 loads its code, option and P1 back into the controls; P1 shows a leading
    // space.
    p.List_Load()->setCurrentRow(0);
    EXPECT_EQ(p.VScroll1()->value(), 2);
    EXPECT_TRUE(p.Option1()->isChecked());
    EXPECT_EQ(p.box(LoadBox::P1)->text(), QStringLiteral(" 50"));
    p.List_Load_DblClick(0);
  });
  f.open_palette();
  EXPECT_EQ(m.Cur_Load, (Beam_Load{2, 0, 0, 50, 0, 0}));
  EXPECT_EQ(f.List_Load()->count(), 2);
  // Give-up disarms the mode and leaves the current load.
  t.prompts.on_modal([](QDialog& w) { static_cast<Load_form&>(w).Command2()->click(); });
  // Give-up clears Mouse_Mode and Mouse_Step but leaves Cur_Load as the last handed-over load.
  f.open_palette();
  EXPECT_EQ(t.app.shared().Mouse_Mode, "");
  EXPECT_EQ(t.app.shared().Mouse_Step, 0);
  EXPECT_EQ(m.Cur_Load, (Beam_Load{2, 0, 0, 50, 0, 0}));
  // The close box and Escape are refused.
  activate(f);
  f.close();
  EXPECT_TRUE(f.isVisible());
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  screenshot(f, "palette_with_list");
}

TEST_F(LoadWindows, SpanListCaptionReturnAndGiveUp) {
  m.Span_N = 4;
  // Span 3's live loads; before is a copy, so later comparisons see whether the dialog wrote into
  // the model.
  SpanLoads& live = m.loads(LoadFamily::Live, 3);
  live.load[0] = {2, 0, 0, 10, 0, 1};
  live.load[1] = {1, 0.25f, 0, 20, 5, 0};
  live.load[2] = {6, 0.1f, 0.4f, 30, 40, 1};
  live.n = 3;
  const SpanLoads before = live;
  t.app.shared().Mouse_Mode = "Edit_Load_Live";
  t.app.shared().Mouse_Step = 1;
  // Give-up: the span keeps its loads, whatever was edited.
  t.prompts.on_modal([](QDialog& w) {
    auto& s = static_cast<Load_form&>(w);
    // The caption is built from the span number passed to edit_span_loads and the load family in
    // Mouse_Mode.
    EXPECT_EQ(s.windowTitle(), QStringLiteral("查询第 3 梁活载"));
    EXPECT_EQ(s.objectName(), QStringLiteral("Edit_Load_form"));
    EXPECT_EQ(s.Command1()->text(), QStringLiteral("返 回[&R]"));
    EXPECT_EQ(s.Command2()->text(), QStringLiteral("放 弃[&Q]"));
    ASSERT_EQ(s.List_Load()->count(), 3);
    EXPECT_EQ(s.List_Load()->currentRow(), 0);
    EXPECT_EQ(s.VScroll1()->value(), 2);
    // Cancel then give-up: nothing edited in the list reaches the span.
    s.Cmd_Cancel()->click();
    s.Command2()->click();
  });
  Load_form::edit_span_loads(t.app, m, 3);
  EXPECT_EQ(m.loads(LoadFamily::Live, 3), before);
  // Return writes the list back; a load typed without Add is not added; a
  // double-click only selects.
  t.prompts.on_modal([](QDialog& w) {
    auto& s = static_cast<Load_form&>(w);
    activate(s);
    s.List_Load()->setCurrentRow(1);
    // In the span list a double-click only selects and the dialog stays open, unlike in the
    // palette.
    s.List_Load_DblClick(1);
    EXPECT_TRUE(s.isVisible());
    screenshot(s, "span_list");
    s.box(LoadBox::P1)->setText(QStringLiteral("25"));
    s.Cmd_Change()->click();
    s.box(LoadBox::P1)->setText(QStringLiteral("77"));
    s.Command1()->click();
  });
  Load_form::edit_span_loads(t.app, m, 3);
  ASSERT_EQ(live.n, 3);
  EXPECT_EQ(live.load[0], before.load[0]);
  EXPECT_EQ(live.load[1], (Beam_Load{1, 0.25f, 0, 25, 5, 0}));
  EXPECT_EQ(live.load[2], before.load[2]);
  // Return writes the list back but leaves the armed mode and step as they were.
  EXPECT_EQ(t.app.shared().Mouse_Mode, "Edit_Load_Live");
  EXPECT_EQ(t.app.shared().Mouse_Step, 1);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).back().title, QStringLiteral("查询第 3 梁活载"));
  t.prompts.clear_records();
}

TEST_F(LoadWindows, HelpInBothDialogs) {
  const std::string expected = load_help_text();
  // Both help paths must open the same viewer text at the same twip geometry: an 8000 x 6000
  // window at the origin with a 7900 x 5300 text area.
  auto check_viewer = [&] {
    ui::display_form& v = t.app.viewer().form();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("荷载有关规定"));
    EXPECT_EQ(v.left_twips(), 0);
    EXPECT_EQ(v.top_twips(), 0);
    EXPECT_EQ(v.width_twips(), 8000);
    EXPECT_EQ(v.height_twips(), 6000);
    EXPECT_EQ(v.text_width_twips(), 7900);
    EXPECT_EQ(v.text_height_twips(), 5300);
    const QString text = v.text();
    EXPECT_EQ(text, QString::fromStdString(expected));
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n  荷载可在局部")));
    // Sixteen line breaks, with one leading and none trailing.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 16);
    EXPECT_FALSE(text.endsWith(QStringLiteral("\r\n")));
  };
  Load_form f(t.app, m, LoadEditorKind::Palette);
  f.mnu_help()->trigger();
  check_viewer();
  // The viewer is unloaded between the two checks, so the second sees the text opened from the
  // span list, not what was left from the palette.
  t.app.viewer().unload();
  t.app.shared().Mouse_Mode = "Edit_Load_Ren";
  t.prompts.on_modal([](QDialog& w) {
    auto& s = static_cast<Load_form&>(w);
    s.mnu_help()->trigger();
    s.Command2()->click();
  });
  Load_form::edit_span_loads(t.app, m, 1);
  check_viewer();
  t.prompts.clear_records();
}

}  // namespace
}  // namespace kov::continuous_beam
