// The variation points of the designer shell that the designers after the
// beam need, on a small two-page window: hooks and behaviours of validated
// boxes, the messages of a calculation, the file dialog's filter index, and
// results bound to the values shared for the whole run.
#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/designer_controls.h"
#include "ui/designer_shell.h"
#include "ui/suggestion_edit.h"

namespace kov {
namespace {

using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

constexpr design::BoxRule kLoad{"load", 0, 100, "荷载限制在0～100范围内！", "荷载输入", "kN"};

design::ResultFileFamily test_family() {
  design::ResultFileFamily f;
  f.dialog_title = "保存计算结果";
  f.filter = design::kFilterListB;
  f.filter_index = 2;
  f.flags = design::kSaveAsFlags;
  f.header.banner_title = "----计算结果----";
  f.header.banner_close_column = 63;
  f.header.leading_empty_lines = 1;
  f.header_when_file_vanished = false;
  f.message_title = "测试设计";
  f.state0_message = design::kNotCalculatedMessage;
  f.open_failure_message = design::kFileInUseMessage;
  return f;
}

ui::DesignerProfile test_profile() {
  ui::DesignerProfile p;
  p.object_name = QStringLiteral("test_form");
  p.title = QStringLiteral("测试设计");
  p.viewer = ui::report_viewer_placement(QStringLiteral("测试结果"));
  p.return_prompt = {QStringLiteral("是否存盘？"), QStringLiteral("测试")};
  p.close_prompt = {QStringLiteral("是否存储？"), QStringLiteral("测试")};
  p.file = test_family();
  return p;
}

// Two pages: the first holds a name box, the second the load box; a label
// shows a value computed from the load (twice the load).
struct TabbedWindow {
  QDialog window;
  QTabWidget* tabs = new QTabWidget(&window);
  QLineEdit* name = new QLineEdit(QStringLiteral("A"));
  QLineEdit* load = new QLineEdit(QStringLiteral("10"));
  QLabel* twice = new QLabel(QStringLiteral("20"));
  ui::DesignerShell* shell = nullptr;
  design::Outcome next;  // what the next calculation returns

  TabbedWindow(ui::AppContext& app, ui::DesignerProfile profile, ui::ResultBinding results) {
    shell = new ui::DesignerShell(app, window, std::move(profile), results, [this] { return next; });
    auto* first = new QWidget;
    (new QVBoxLayout(first))->addWidget(name);
    auto* second = new QWidget;
    auto* l = new QVBoxLayout(second);
    l->addWidget(load);
    l->addWidget(twice);
    tabs->addTab(first, QStringLiteral("一"));
    tabs->addTab(second, QStringLiteral("二"));
    auto* outer = new QVBoxLayout(&window);
    outer->addWidget(tabs);
    for (QPushButton* b : {shell->command_cal(), shell->display(), shell->command_save(),
                           shell->command_return()}) {
      outer->addWidget(b);
    }
  }
  void show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

struct Shell : ::testing::Test {
  UiTestContext t;
  ui::OwnResults own;
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
};

// The behaviours a rule row can name, Enter and leave, each with what the
// user sees after typing a refused load.
TEST_F(Shell, BoxBehavioursOfTheRuleTable) {
  struct Case {
    const char* name;
    design::BoxBehaviour behaviour;
    bool by_enter;
    bool asks;        // the box's message is shown
    bool put_back;    // the accepted text comes back
    bool focus_back;  // the focus returns to the box (leave)
  };
  const Case cases[] = {
      {"Enter, usual", {}, true, true, true, true},
      {"Enter not checked", {.check_on_enter = false}, true, false, false, true},
      {"Enter, no put-back", {.put_back_on_enter = false}, true, true, false, true},
      {"leave, usual", {}, false, true, true, true},
      {"leave, no put-back", {.put_back_on_leave = false}, false, true, false, true},
      {"leave, no focus back", {.focus_back = false}, false, true, true, false},
  };
  for (const Case& c : cases) {
    TabbedWindow w(t.app, test_profile(), own.binding());
    design::BoxRule row = kLoad;
    row.behaviour = c.behaviour;
    w.shell->add_box(w.load, row);
    w.show();
    t.prompts.clear_records();
    w.tabs->setCurrentIndex(1);
    w.load->setFocus(Qt::MouseFocusReason);
    w.load->setText(QStringLiteral("150"));
    if (c.asks) t.prompts.answer_message(Answer::Ok);
    if (c.by_enter) {
      QTest::keyClick(w.load, Qt::Key_Return);
    } else {
      w.shell->command_save()->setFocus(Qt::TabFocusReason);
    }
    ASSERT_EQ(messages().size(), c.asks ? 1u : 0u) << c.name;
    if (c.asks) {
      EXPECT_EQ(messages()[0].text, QStringLiteral("荷载限制在0～100范围内！")) << c.name;
      EXPECT_EQ(messages()[0].title, QStringLiteral("荷载输入")) << c.name;
      EXPECT_EQ(messages()[0].style, 16) << c.name;
    }
    EXPECT_EQ(w.load->text(), c.put_back ? QStringLiteral("10") : QStringLiteral("150")) << c.name;
    if (!c.by_enter) {
      EXPECT_EQ(w.load->hasFocus(), c.focus_back) << c.name;
    }
  }
}

// Hooks of a box: its page comes to the front before its message; a value
// computed from it follows every accepted text.
TEST_F(Shell, PageComesToTheFrontBeforeTheMessageAndComputedValuesFollowThePass) {
  TabbedWindow w(t.app, test_profile(), own.binding());
  std::size_t messages_when_page_shown = 99;
  ui::BoxHooks hooks;
  hooks.before_message = [&] {
    messages_when_page_shown = messages().size();
    w.tabs->setCurrentIndex(1);
  };
  hooks.after_pass = [&](ui::CheckTrigger) {
    w.twice->setText(QString::number(2 * w.load->text().toDouble()));
  };
  w.shell->add_box(w.load, kLoad, std::move(hooks));
  w.show();

  w.tabs->setCurrentIndex(1);
  w.load->setFocus(Qt::MouseFocusReason);
  w.load->setText(QStringLiteral("30"));
  QTest::keyClick(w.load, Qt::Key_Return);
  EXPECT_EQ(w.twice->text(), QStringLiteral("60"));  // after an Enter pass
  w.load->setText(QStringLiteral("40"));
  w.shell->command_return()->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(w.twice->text(), QStringLiteral("80"));  // after a leave pass

  // A refusal found while the first page is in front (the window checks its
  // boxes before a command): the load's page comes to the front first, then
  // the message.
  w.tabs->setCurrentIndex(0);
  w.load->setText(QStringLiteral("-1"));
  t.prompts.answer_message(Answer::Ok);
  EXPECT_FALSE(w.shell->fields().check_on_leave(*w.shell->fields().find(w.load)));
  EXPECT_EQ(messages_when_page_shown, 0u);
  EXPECT_EQ(w.tabs->currentIndex(), 1);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(w.twice->text(), QStringLiteral("80"));
}

// A window flag that switches a box's leave check off, and a refusal that
// sets such a flag: the leave check asks only while the flag is up, the
// Enter check always; a refusal is remembered after its message.
TEST_F(Shell, LeaveCheckSwitchedByAWindowFlagAndRefusalsRemembered) {
  struct Case {
    const char* name;
    bool flag;
    bool by_enter;
    bool asks;
    std::vector<ui::CheckTrigger> refusals;  // what after_refusal saw
  };
  const Case cases[] = {
      {"leave, flag up", true, false, true, {ui::CheckTrigger::Leave}},
      {"leave, flag down", false, false, false, {}},
      {"Enter, flag down", false, true, true, {ui::CheckTrigger::Enter}},
  };
  for (const Case& c : cases) {
    TabbedWindow w(t.app, test_profile(), own.binding());
    std::vector<ui::CheckTrigger> seen;
    std::size_t messages_when_seen = 0;
    ui::BoxHooks hooks;
    hooks.leave_check_active = [&c] { return c.flag; };
    hooks.after_refusal = [&](ui::CheckTrigger trigger) {
      seen.push_back(trigger);
      messages_when_seen = messages().size();
    };
    w.shell->add_box(w.load, kLoad, std::move(hooks));
    w.show();
    t.prompts.clear_records();
    w.tabs->setCurrentIndex(1);
    w.load->setFocus(Qt::MouseFocusReason);
    w.load->setText(QStringLiteral("150"));
    if (c.asks) t.prompts.answer_message(Answer::Ok);
    if (c.by_enter) {
      QTest::keyClick(w.load, Qt::Key_Return);
    } else {
      w.shell->command_save()->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(messages().size(), c.asks ? 1u : 0u) << c.name;
    EXPECT_EQ(seen, c.refusals) << c.name;
    if (!seen.empty()) {
      EXPECT_EQ(messages_when_seen, 1u) << c.name;  // after the message
    }
    if (!c.by_enter) {
      EXPECT_EQ(w.load->hasFocus(), c.asks) << c.name;
    }
  }
}

// A calculation's messages come in order, each after the hook that prepares
// it; a refused calculation keeps the earlier report with nothing to save.
TEST_F(Shell, MessagesOfACalculationInOrderAndARefusalKeepsTheEarlierReport) {
  TabbedWindow w(t.app, test_profile(), own.binding());
  w.show();
  std::vector<std::string> prepared;
  w.shell->before_outcome_message = [&](const design::Message& m) { prepared.push_back(m.text); };
  int after = 0;
  w.shell->after_calculation = [&](const design::Outcome&) { ++after; };

  w.next.warn({"第一", "测试", 48});
  w.next.accept("报告一\r\n");
  t.prompts.answer_message(Answer::Ok);
  w.shell->command_cal()->click();
  EXPECT_EQ(w.shell->state(), 1);
  EXPECT_EQ(w.shell->report(), "报告一\r\n");
  EXPECT_EQ(after, 1);

  w.next = {};
  w.next.warn({"第二", "测试", 0});
  w.next.refuse({"第三", "测试", 16});
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  w.shell->command_cal()->click();
  EXPECT_EQ(w.shell->state(), 0);
  EXPECT_EQ(w.shell->report(), "报告一\r\n");
  EXPECT_EQ(after, 1);
  const auto shown = messages();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[1].text, QStringLiteral("第二"));
  EXPECT_EQ(shown[2].text, QStringLiteral("第三"));
  EXPECT_EQ(shown[2].style, 16);
  EXPECT_EQ(prepared, (std::vector<std::string>{"第一", "第二", "第三"}));
}

// A window's check before the calculation: false stops Calculate with the
// state and report of the last calculation kept; true runs it.
TEST_F(Shell, CheckBeforeTheCalculationKeepsTheLastResultWhenItStops) {
  TabbedWindow w(t.app, test_profile(), own.binding());
  w.show();
  w.next.accept("报告一\r\n");
  w.shell->command_cal()->click();
  ASSERT_EQ(w.shell->state(), 1);
  int calls = 0;
  struct Case {
    bool go_on;
    std::int16_t state;
    const char* report;
  };
  for (const Case c : {Case{false, 1, "报告一\r\n"}, Case{true, 1, "报告二\r\n"}}) {
    w.shell->before_calculation = [&] {
      ++calls;
      return c.go_on;
    };
    w.next = {};
    w.next.accept("报告二\r\n");
    w.shell->command_cal()->click();
    EXPECT_EQ(w.shell->state(), c.state);
    EXPECT_EQ(w.shell->report(), c.report);
  }
  EXPECT_EQ(calls, 2);
}

// The file dialog's filter index: a family that names one sets it; one that
// does not keeps the index of the dialog's last use.
TEST_F(Shell, FilterIndexSetOrKeptFromTheLastUse) {
  for (const std::optional<int> index : {std::optional<int>(2), std::optional<int>()}) {
    ui::DesignerProfile p = test_profile();
    p.file.filter_index = index;
    t.app.CommonDialog1().FilterIndex = 3;  // left by another window
    TabbedWindow w(t.app, p, own.binding());
    w.next.accept("r");
    w.shell->calculate();
    t.prompts.clear_records();
    own.file.clear();
    t.prompts.cancel_file();
    w.shell->save();
    const auto dialogs = t.prompts.records_of(ScriptedPrompts::Kind::File);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].request.filter_index, index.value_or(3));
  }
}

// Results bound to the shared values: the state and the file outlive the
// window, and a designer that keeps its file over visits appends to it.
TEST_F(Shell, ResultsBoundToTheSharedValuesOutliveTheVisit) {
  t.app.set_today([] { return QDate(2026, 12, 12); });
  std::string report;
  SharedValues& shared = t.app.shared();
  ui::ResultBinding binding{&shared.Cal_State, &report, &shared.slab.Result_File};
  ui::DesignerProfile p = test_profile();
  p.forget_file_on_leave = false;
  {
    TabbedWindow w(t.app, p, binding);
    w.next.accept("一");
    w.shell->calculate();
    EXPECT_EQ(shared.Cal_State, 1);
    t.prompts.choose_file(QString::fromStdString(t.dir.file("shared.out")));
    w.shell->save();
    EXPECT_EQ(shared.Cal_State, 2);
    w.show();
    w.window.close();
  }
  EXPECT_EQ(shared.slab.Result_File, t.dir.file("shared.out"));
  TabbedWindow again(t.app, p, binding);
  again.next.accept("二");
  again.shell->calculate();
  again.shell->save();  // appends, no dialog
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
  const std::string text = gbk_to_utf8(test::read_bytes(t.dir.file("shared.out")));
  EXPECT_NE(text.find("一\r\n二\r\n"), std::string::npos);
}

// Display before any calculation: the viewer with nothing in it, or, where
// the profile says so, a message asking for a calculation (no icon, OK).
TEST_F(Shell, DisplayBeforeACalculationShowsTheViewerOrAsksForOne) {
  struct Case {
    const char* name;
    std::optional<ui::PromptText> needs_result;
  };
  const Case cases[] = {
      {"viewer", std::nullopt},
      {"message", ui::PromptText{QStringLiteral("请先计算再显示"), QStringLiteral("测试设计")}},
  };
  for (const Case& c : cases) {
    ui::DesignerProfile p = test_profile();
    p.display_needs_result = c.needs_result;
    ui::OwnResults results;
    TabbedWindow w(t.app, p, results.binding());
    t.prompts.clear_records();
    if (c.needs_result) t.prompts.answer_message(Answer::Ok);
    w.shell->show_result();
    const auto shown = t.prompts.records_of(ScriptedPrompts::Kind::Modal);
    ASSERT_EQ(messages().size(), c.needs_result ? 1u : 0u) << c.name;
    EXPECT_EQ(shown.size(), c.needs_result ? 0u : 1u) << c.name;
    if (c.needs_result) {
      EXPECT_EQ(messages()[0].text, c.needs_result->text) << c.name;
      EXPECT_EQ(messages()[0].title, c.needs_result->title) << c.name;
      EXPECT_EQ(messages()[0].style, 0) << c.name;
    }
    // Once calculated, Display shows the report either way.
    w.next.accept("报告");
    w.shell->calculate();
    w.shell->show_result();
    EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::Modal).size(), shown.size() + 1) << c.name;
    EXPECT_EQ(t.app.viewer().form().text(), QStringLiteral("报告")) << c.name;
  }
}

// The control makers every designer builds its window with.
TEST_F(Shell, ControlMakersNameTheControlsAndKeepHiddenOnesInPlace) {
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  QComboBox* list = ui::make_list(&window, "Colum_fc", {QStringLiteral("C15"), QStringLiteral("C20")});
  ui::SuggestionEdit* edit = ui::make_edit(&window, "Colum_c", {QStringLiteral("25")}, QStringLiteral("35"));
  QLabel* label = ui::make_label(&window, "L_b", QStringLiteral("b="));
  ui::set_array_index(label, 1);
  struct Case {
    QWidget* w;
    const char* name;
  };
  for (const Case& c : {Case{list, "Colum_fc"}, Case{edit, "Colum_c"}, Case{label, "L_b"}}) {
    EXPECT_EQ(c.w->objectName(), QString::fromLatin1(c.name));
    EXPECT_EQ(c.w->parent(), &window) << c.name;
  }
  EXPECT_FALSE(list->isEditable());
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(edit->items(), QStringList{QStringLiteral("25")});
  EXPECT_EQ(edit->text(), QStringLiteral("35"));
  EXPECT_EQ(label->property("Index").toInt(), 1);

  // A hidden control kept in place: the control below does not move up.
  auto* below = new QLabel(QStringLiteral("下"));
  layout->addWidget(label);
  layout->addWidget(below);
  ui::keep_place_when_hidden(label);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int y = below->y();
  label->hide();
  layout->activate();
  EXPECT_EQ(below->y(), y);
}

// A result file worded unlike the Display text: the outcome's file body is
// what a save appends, the report what Display shows; an outcome without a
// body saves its report.
TEST_F(Shell, FileBodyApartFromTheReport) {
  t.app.set_today([] { return QDate(2026, 12, 12); });
  struct Case {
    const char* name;
    std::optional<std::string> body;
    const char* saved;
  };
  const Case cases[] = {
      {"own body", std::string("文件正文"), "文件正文\r\n"},
      {"report", std::nullopt, "显示正文\r\n"},
  };
  for (const Case& c : cases) {
    ui::OwnResults results;
    TabbedWindow w(t.app, test_profile(), results.binding());
    w.next.accept("显示正文");
    w.next.file_report = c.body;
    w.shell->calculate();
    EXPECT_EQ(w.shell->report(), "显示正文") << c.name;
    const std::string file = t.dir.file(std::string(c.name) + ".out");
    t.prompts.choose_file(QString::fromStdString(file));
    w.shell->save();
    const std::string text = gbk_to_utf8(test::read_bytes(file));
    ASSERT_GE(text.size(), std::string(c.saved).size()) << c.name;
    EXPECT_EQ(text.substr(text.size() - std::string(c.saved).size()), c.saved) << c.name;
    EXPECT_EQ(text.find("显示正文") == std::string::npos, c.body.has_value()) << c.name;
  }
}

// A calculation refused with a validated box's own message brings the focus
// to that box when the box holds a text its rule refuses (a text that
// reached it without a check); a message that only resembles it, or a box
// whose text passes, leaves the focus alone.
TEST_F(Shell, RefusalWithABoxsMessageFocusesThatBox) {
  struct Case {
    const char* name;
    const char* load_text;
    design::Message message;
    bool focused;
  };
  const Case cases[] = {
      {"box message, refused text", "150", design::refusal_message(kLoad), true},
      {"box message, text passes", "50", design::refusal_message(kLoad), false},
      {"other title", "150", {"荷载限制在0～100范围内！", "其它", 16}, false},
      {"other message", "150", {"数据有错,请检查!", "荷载输入", 0}, false},
  };
  for (const Case& c : cases) {
    TabbedWindow w(t.app, test_profile(), own.binding());
    w.shell->add_box(w.load, kLoad);
    w.show();
    w.tabs->setCurrentIndex(1);
    w.load->setText(QString::fromUtf8(c.load_text));
    w.twice->setFocus(Qt::OtherFocusReason);
    w.tabs->setFocus(Qt::OtherFocusReason);
    w.next = {};
    w.next.refuse(c.message);
    t.prompts.answer_message(Answer::Ok);
    w.shell->calculate();
    EXPECT_EQ(w.load->hasFocus(), c.focused) << c.name;
  }
}

// A rule with a leaving message of its own: Enter shows the message, leaving
// the box shows the leaving message.
TEST_F(Shell, LeavingMessageWhereItDiffersFromTheEnterMessage) {
  TabbedWindow w(t.app, test_profile(), own.binding());
  design::BoxRule row = kLoad;
  row.leave_message = "荷载限制在0～100！";
  w.shell->add_box(w.load, row);
  w.show();
  w.tabs->setCurrentIndex(1);
  w.load->setFocus(Qt::MouseFocusReason);
  w.load->setText(QStringLiteral("150"));
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  QTest::keyClick(w.load, Qt::Key_Return);
  w.load->setText(QStringLiteral("150"));
  w.shell->command_save()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].text, QStringLiteral("荷载限制在0～100范围内！"));
  EXPECT_EQ(messages()[1].text, QStringLiteral("荷载限制在0～100！"));
  EXPECT_EQ(messages()[1].title, QStringLiteral("荷载输入"));
}

// A window with tabbed pages: the rule's page comes to the front before the
// message, and a page switch asked by the user leaves the focused box first,
// so a refused text keeps its page in front and the focus.
TEST_F(Shell, TabbedPagesBringTheBoxPageAndARefusedBoxKeepsItsPage) {
  struct Case {
    const char* name;
    const char* text;
    bool by_key;  // Ctrl+Tab, otherwise a click on the other page's tab
    bool refused;
  };
  const Case cases[] = {
      {"click, refused", "150", false, true},
      {"Ctrl+Tab, refused", "150", true, true},
      {"click, accepted", "50", false, false},
      {"Ctrl+Tab, accepted", "50", true, false},
  };
  for (const Case& c : cases) {
    TabbedWindow w(t.app, test_profile(), own.binding());
    w.shell->set_pages(w.tabs);
    design::BoxRule row = kLoad;
    row.page = 1;
    row.behaviour.put_back_on_leave = false;
    w.shell->add_box(w.load, row);
    w.show();
    t.prompts.clear_records();
    w.tabs->setCurrentIndex(1);
    w.load->setFocus(Qt::MouseFocusReason);
    w.load->setText(QString::fromLatin1(c.text));
    if (c.refused) t.prompts.answer_message(Answer::Ok);
    if (c.by_key) {
      QTest::keyClick(w.load, Qt::Key_Tab, Qt::ControlModifier);
    } else {
      QTabBar* bar = w.tabs->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    }
    EXPECT_EQ(messages().size(), c.refused ? 1u : 0u) << c.name;
    EXPECT_EQ(w.tabs->currentIndex(), c.refused ? 1 : 0) << c.name;
    if (c.refused) {
      EXPECT_TRUE(w.load->hasFocus()) << c.name;
      EXPECT_EQ(w.load->text(), QStringLiteral("150")) << c.name;
    }
  }

  // A check found while another page is in front brings the box's page
  // first, then shows the message.
  TabbedWindow w(t.app, test_profile(), own.binding());
  w.shell->set_pages(w.tabs);
  design::BoxRule row = kLoad;
  row.page = 1;
  w.shell->add_box(w.load, row);
  w.show();
  t.prompts.clear_records();
  int page_at_message = -1;
  t.prompts.answer_message(Answer::Ok);
  w.tabs->setCurrentIndex(0);
  w.load->setText(QStringLiteral("-1"));
  QObject::connect(w.tabs, &QTabWidget::currentChanged, [&](int page) {
    if (messages().empty()) page_at_message = page;
  });
  EXPECT_FALSE(w.shell->fields().check_on_leave(*w.shell->fields().find(w.load)));
  EXPECT_EQ(page_at_message, 1);
  EXPECT_EQ(w.tabs->currentIndex(), 1);
}

// What a refused calculation leaves for Display: the last report, or the
// refusal's own report where the designer says so.
TEST_F(Shell, RefusedCalculationKeepsTheLastReportOrReplacesIt) {
  for (const bool replaces : {false, true}) {
    ui::OwnResults results;
    ui::DesignerProfile p = test_profile();
    p.refusal_replaces_report = replaces;
    TabbedWindow w(t.app, p, results.binding());
    w.next.accept("报告\r\n");
    w.shell->calculate();
    w.next = {};
    w.next.refuse({"数据有错", "检查", 16});
    w.next.report = "数据有错";
    t.prompts.answer_message(Answer::Ok);
    w.shell->calculate();
    EXPECT_EQ(w.shell->state(), 0) << replaces;
    EXPECT_EQ(w.shell->report(), replaces ? "数据有错" : "报告\r\n") << replaces;
  }
}

// A Yes whose save did not complete: the window stays at once, or the
// close-box question comes (again) until the user saves, drops or stays.
TEST_F(Shell, UnsavedYesAsksTheCloseQuestionAgainWhereTheDesignerSaysSo) {
  enum Step { YesCancelled, YesSaved, No, Cancel };
  struct Case {
    const char* name;
    bool asks_again;
    bool by_return;
    std::vector<Step> answers;
    bool closes;
    std::vector<QString> questions;
    bool close_stays;  // a Yes to the close question whose save did not complete stays
  };
  const QString ret = QStringLiteral("是否存盘？");
  const QString close = QStringLiteral("是否存储？");
  const Case cases[] = {
      {"stays at once, Return", false, true, {YesCancelled}, false, {ret}, false},
      {"stays at once, close box", false, false, {YesCancelled}, false, {close}, false},
      {"Return, then close question Cancel", true, true, {YesCancelled, Cancel}, false, {ret, close}, false},
      {"Return, then close question No", true, true, {YesCancelled, No}, true, {ret, close}, false},
      {"close box twice, then saved", true, false, {YesCancelled, YesSaved}, true, {close, close}, false},
      {"Return, close question Yes unsaved stays", true, true, {YesCancelled, YesCancelled}, false, {ret, close},
       true},
      {"close box Yes unsaved stays", true, false, {YesCancelled}, false, {close}, true},
  };
  for (const Case& c : cases) {
    ui::OwnResults results;
    ui::DesignerProfile p = test_profile();
    p.unsaved_yes_asks_again = c.asks_again;
    p.close_yes_unsaved_stays = c.close_stays;
    TabbedWindow w(t.app, p, results.binding());
    w.show();
    w.next.accept("报告");
    w.shell->calculate();
    t.prompts.clear_records();
    std::filesystem::remove(t.dir.file("r.out"));
    for (Step s : c.answers) {
      t.prompts.answer_message(s == No ? Answer::No : s == Cancel ? Answer::Cancel : Answer::Yes);
      if (s == YesCancelled) t.prompts.cancel_file();
      if (s == YesSaved) t.prompts.choose_file(QString::fromStdString(t.dir.file("r.out")));
    }
    if (c.by_return) {
      w.shell->command_return()->click();
    } else {
      w.window.close();
    }
    std::vector<QString> asked;
    for (const auto& m : messages()) asked.push_back(m.text);
    EXPECT_EQ(asked, c.questions) << c.name;
    EXPECT_EQ(!w.window.isVisible(), c.closes) << c.name;
    EXPECT_EQ(w.shell->state(), c.closes ? 0 : 1) << c.name;
  }
}

// A refused text is put back before or after its message, as the row says:
// the box's before-message hook sees the text the user sees behind the box.
TEST_F(Shell, PutBackBeforeOrAfterTheMessage) {
  struct Case {
    const char* name;
    bool before;
    bool by_enter;
  };
  const Case cases[] = {{"after, Enter", false, true},
                        {"before, Enter", true, true},
                        {"after, leave", false, false},
                        {"before, leave", true, false}};
  for (const Case& c : cases) {
    TabbedWindow w(t.app, test_profile(), own.binding());
    design::BoxRule row = kLoad;
    row.behaviour.put_back_before_message = c.before;
    QString seen;
    ui::BoxHooks hooks;
    hooks.before_message = [&] { seen = w.load->text(); };
    w.shell->add_box(w.load, row, std::move(hooks));
    w.show();
    w.tabs->setCurrentIndex(1);
    w.load->setFocus(Qt::MouseFocusReason);
    w.load->setText(QStringLiteral("150"));
    t.prompts.answer_message(Answer::Ok);
    if (c.by_enter) {
      QTest::keyClick(w.load, Qt::Key_Return);
    } else {
      w.shell->command_save()->setFocus(Qt::TabFocusReason);
    }
    EXPECT_EQ(seen, c.before ? QStringLiteral("10") : QStringLiteral("150")) << c.name;
    EXPECT_EQ(w.load->text(), QStringLiteral("10")) << c.name;
  }
}

// Display runs the window's hook after the viewer, only when it was shown;
// a menu item leaves with its own question.
TEST_F(Shell, AfterDisplayHookAndALeaveQuestionOfTheWindowsOwn) {
  ui::DesignerProfile p = test_profile();
  p.display_needs_result = ui::PromptText{QStringLiteral("请先计算"), QStringLiteral("测试")};
  TabbedWindow w(t.app, p, own.binding());
  int after = 0;
  w.shell->after_display = [&] { ++after; };
  w.show();
  t.prompts.answer_message(Answer::Ok);
  w.shell->display()->click();
  EXPECT_EQ(after, 0);
  w.next.accept("报告");
  w.shell->calculate();
  w.shell->display()->click();
  EXPECT_EQ(after, 1);
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::Cancel);
  const ui::PromptText own_question{QStringLiteral("是否存盘？"), QStringLiteral("菜单")};
  EXPECT_FALSE(w.shell->leave(&own_question));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].title, QStringLiteral("菜单"));
  t.prompts.answer_message(Answer::No);
  EXPECT_TRUE(w.shell->leave(&own_question));
  EXPECT_FALSE(w.window.isVisible());
}

TEST_F(Shell, LeavingTitleWhereItDiffersFromTheEnterTitle) {
  TabbedWindow w(t.app, test_profile(), own.binding());
  design::BoxRule row = kLoad;
  row.leave_message = "荷载限制在0～100！";
  row.leave_title = "荷载值输入";
  w.shell->add_box(w.load, row);
  w.show();
  w.tabs->setCurrentIndex(1);
  w.load->setFocus(Qt::MouseFocusReason);
  w.load->setText(QStringLiteral("150"));
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  QTest::keyClick(w.load, Qt::Key_Return);
  w.load->setText(QStringLiteral("150"));
  w.shell->command_save()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].title, QStringLiteral("荷载输入"));
  EXPECT_EQ(messages()[1].text, QStringLiteral("荷载限制在0～100！"));
  EXPECT_EQ(messages()[1].title, QStringLiteral("荷载值输入"));
}

// File > 结束 asks the Return question; where the designer says so, a Yes
// whose save did not complete keeps the window open and the program running
// instead of asking the close-box question.  The leave hook runs whenever the
// window is left (a closing, or End going ahead), never when it stays.
TEST_F(Shell, EndWithAnUnsavedYesAndTheLeaveHook) {
  struct Case {
    const char* name;
    bool end_stays;
    std::vector<Answer> answers;  // Yes: the save dialog is cancelled
    std::vector<QString> questions;
    bool ends;
  };
  const QString ret = QStringLiteral("是否存盘？");
  const QString close = QStringLiteral("是否存储？");
  const Case cases[] = {
      {"asks the close question again", false, {Answer::Yes, Answer::No}, {ret, close}, true},
      {"stays at once", true, {Answer::Yes}, {ret}, false},
      {"No ends", true, {Answer::No}, {ret}, true},
      {"Cancel stays", true, {Answer::Cancel}, {ret}, false},
  };
  for (const Case& c : cases) {
    ui::OwnResults results;
    ui::DesignerProfile p = test_profile();
    p.unsaved_yes_asks_again = true;
    p.end_yes_unsaved_stays = c.end_stays;
    TabbedWindow w(t.app, p, results.binding());
    int ended = 0, left = 0;
    t.app.set_end_program([&] { ++ended; });
    w.shell->on_leave = [&] { ++left; };
    w.show();
    w.next.accept("报告");
    w.shell->calculate();
    t.prompts.clear_records();
    for (Answer a : c.answers) {
      t.prompts.answer_message(a);
      if (a == Answer::Yes) t.prompts.cancel_file();
    }
    w.shell->end_program();
    std::vector<QString> asked;
    for (const auto& m : messages()) asked.push_back(m.text);
    EXPECT_EQ(asked, c.questions) << c.name;
    EXPECT_EQ(ended, c.ends ? 1 : 0) << c.name;
    EXPECT_EQ(left, c.ends ? 1 : 0) << c.name;
    EXPECT_EQ(w.shell->state(), c.ends ? 0 : 1) << c.name;
  }
  // A closing runs the hook once.
  TabbedWindow w(t.app, test_profile(), own.binding());
  int left = 0;
  w.shell->on_leave = [&] { ++left; };
  w.show();
  w.window.close();
  EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace kov

namespace kov {
namespace {

// A rule that accepts 0 besides its range (a set-back that is absent or at
// least 0.2), on Enter as on leaving, in the window and in the rule table.
TEST_F(Shell, ZeroAcceptedBesidesTheRange) {
  design::BoxRule row{"setback", 0.2, 5, "限制在0.2～5m之间！", "输入", "m"};
  row.zero_allowed = true;
  struct Case {
    const char* text;
    bool passes;
  };
  const Case cases[] = {{"0", true}, {"0.0", true}, {"0.2", true}, {"5", true},
                        {"0.1", false}, {"-0.1", false}, {"5.1", false}, {"", false}};
  TabbedWindow w(t.app, test_profile(), own.binding());
  w.shell->add_box(w.load, row);
  w.show();
  w.tabs->setCurrentIndex(1);
  w.load->setFocus(Qt::MouseFocusReason);
  for (const Case& c : cases) {
    t.prompts.clear_records();
    if (!c.passes) t.prompts.answer_message(Answer::Ok);
    w.load->setText(QString::fromLatin1(c.text));
    QTest::keyClick(w.load, Qt::Key_Return);
    EXPECT_EQ(messages().empty(), c.passes) << c.text;
    EXPECT_EQ(design::box_text_passes(row, c.text), c.passes) << c.text;
  }
  row.zero_allowed = false;
  EXPECT_FALSE(design::box_text_passes(row, "0"));
}

// A rule whose page comes to the front only when the box is left.
TEST_F(Shell, PageBroughtForwardOnlyOnLeaving) {
  design::BoxRule row = kLoad;
  row.page = 1;
  row.behaviour.page_only_on_leave = true;
  row.behaviour.put_back_on_enter = false;
  TabbedWindow w(t.app, test_profile(), own.binding());
  w.shell->set_pages(w.tabs);
  int brought = 0;
  ui::BoxHooks hooks;
  hooks.before_message = [&] {
    ++brought;
    w.tabs->setCurrentIndex(1);
  };
  w.shell->add_box(w.load, row, std::move(hooks));
  w.show();
  w.tabs->setCurrentIndex(1);
  w.load->setFocus(Qt::MouseFocusReason);
  w.load->setText(QStringLiteral("150"));
  t.prompts.answer_message(Answer::Ok);
  QTest::keyClick(w.load, Qt::Key_Return);  // Enter: the message only
  EXPECT_EQ(brought, 0);
  EXPECT_EQ(w.load->text(), QStringLiteral("150"));
  t.prompts.answer_message(Answer::Ok);
  w.shell->command_save()->setFocus(Qt::TabFocusReason);  // leaving: the page first
  EXPECT_EQ(brought, 1);
  EXPECT_EQ(messages().size(), 2u);
}

}  // namespace
}  // namespace kov
