// The results of the two foundation windows on a small host window that
// carries only the shell and a fixed report: the result file byte for byte
// (GBK, CR LF, one header per visit), Display and Save before a
// calculation, a later save that cannot append, and the leave questions
// with the texts of each window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <cerrno>
#include <filesystem>

#include "foundation/foundation_form_profile.h"
#include "platform/gbk_text_file.h"
#include "support/ui_test_context.h"
#include "ui/display_form.h"

namespace kov {
namespace {

using foundation::FoundationWindow;
using test::blanks;
using test::ScriptedPrompts;
using test::UiTestContext;
using ui::Answer;

// The texts a user of each window sees, typed from the window's own texts.
struct WindowTexts {
  const char* name;
  FoundationWindow window;
  QString caption;
  QString viewer_caption;
  QString message_title;
  QString return_title;
  QString close_title;
};

const WindowTexts kWindows[] = {
    {"pile", FoundationWindow::pile, QStringLiteral("桩基础承台设计"), QStringLiteral("-----桩承台计算结果-----"),
     QStringLiteral("桩承台设计"), QStringLiteral("桩基础承台计算"), QStringLiteral("桩承台设计")},
    {"footing", FoundationWindow::footing, QStringLiteral("天然基础承台设计"),
     QStringLiteral("-----天然基础计算结果-----"), QStringLiteral("单柱承台设计"), QStringLiteral("单柱承台设计"),
     QStringLiteral("单柱承台设计")},
};

// The header of a first save on Saturday 12 December 2026, by column (a
// Chinese character is one column): the same for both windows.
std::string expected_header() {
  const std::string b10 = blanks(10);
  const std::string stars(60, '*');
  std::string h = "\r\n\r\n";
  h += b10 + stars + "\r\n";
  // '*' at 11, the 20-character banner at 30..49, '*' at 63.
  h += b10 + "*" + blanks(18) + "-------柱承台计算结果------" + blanks(13) + "*\r\n";
  // "工程名称：" at 20..24, "* " at 65.
  h += b10 + "*" + blanks(8) + "工程名称：" + blanks(40) + "* \r\n";
  // "设计人：" at 20..23, '*' at 66.
  h += b10 + "*" + blanks(8) + "设计人：" + blanks(42) + "*\r\n";
  // "* " at 11, the 25-character date at 20..44, "* " at 70.
  h += b10 + "* " + blanks(7) + "Saturday,December,12,2026" + blanks(25) + "* \r\n";
  h += b10 + stars + "\r\n";
  h += "\r\n";
  h += "          单位规定：长度：m; 弯矩：kN.m; 剪力（轴力）：kN; 面积：mm^2)\r\n";
  h += "\r\n";
  return h;
}

// A window with the shell alone; each calculation returns the next report.
struct HostWindow {
  QDialog window;
  ui::OwnResults own;
  ui::DesignerShell* shell = nullptr;
  int calculations = 0;

  HostWindow(ui::AppContext& app, FoundationWindow w) {
    shell = new ui::DesignerShell(app, window, foundation::foundation_designer_profile(w), own.binding(), [this] {
      design::Outcome o;
      ++calculations;
      o.accept(" \r\n  ------承载力验算-----\r\n  第" + std::to_string(calculations) + "次 Pmax= 200.00 <= 1.2R");
      return o;
    });
    auto* l = new QVBoxLayout(&window);
    for (QPushButton* b : {shell->command_cal(), shell->display(), shell->command_save(), shell->command_return()}) {
      l->addWidget(b);
    }
  }
};

class FoundationResults : public ::testing::TestWithParam<WindowTexts> {
 protected:
  void SetUp() override {
    t.app.set_today([] { return QDate(2026, 12, 12); });
    open();
  }
  void open() {
    host = std::make_unique<HostWindow>(t.app, GetParam().window);
    host->window.show();
    host->window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host->window));
  }
  ui::DesignerShell& shell() { return *host->shell; }
  std::vector<ScriptedPrompts::Record> messages() const {
    return t.prompts.records_of(ScriptedPrompts::Kind::Message);
  }
  QString path(const char* name) const { return QString::fromStdString(t.dir.file(name)); }

  UiTestContext t;
  std::unique_ptr<HostWindow> host;
};

TEST_P(FoundationResults, WindowCaptionAndViewer) {
  const WindowTexts& w = GetParam();
  EXPECT_EQ(host->window.windowTitle(), w.caption);
  shell().command_cal()->click();
  shell().display()->click();
  const ui::display_form& v = t.app.viewer().form();
  EXPECT_EQ(v.windowTitle(), w.viewer_caption);
  EXPECT_EQ(v.left_twips(), 0);
  EXPECT_EQ(v.top_twips(), 1500);
  EXPECT_EQ(v.width_twips(), 8800);
  EXPECT_EQ(v.text_width_twips(), 8700);
  EXPECT_EQ(v.text().toStdString(), shell().report());
}

// Display and Save before any calculation ask for one (OK, no icon, the
// window's title); nothing is written.
TEST_P(FoundationResults, DisplayAndSaveBeforeACalculation) {
  t.prompts.answer_message(Answer::Ok).answer_message(Answer::Ok);
  shell().display()->click();
  shell().command_save()->click();
  const auto m = messages();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text, QStringLiteral("请先计算，然后再显示！"));
  EXPECT_EQ(m[1].text, QStringLiteral("请先计算，然后再存盘！"));
  for (const auto& r : m) {
    EXPECT_EQ(r.title, GetParam().message_title);
    EXPECT_EQ(r.style, 0);
  }
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::Modal).empty());
  EXPECT_TRUE(t.prompts.records_of(ScriptedPrompts::Kind::File).empty());
}

// First save: the dialog, then header and report; a second press does
// nothing; a new calculation appends without a dialog.  A new visit asks
// for the file again and proposes "zj.out".
TEST_P(FoundationResults, ResultFileByteForByte) {
  shell().command_cal()->click();
  const std::string first = shell().report();
  t.prompts.choose_file(path("zj.out"));
  shell().command_save()->click();
  EXPECT_EQ(shell().state(), 2);
  shell().command_save()->click();  // nothing, no dialog
  const auto dialogs = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(dialogs.size(), 1u);
  const ui::FileDialogRequest& r = dialogs[0].request;
  EXPECT_EQ(r.kind, ui::FileDialogKind::SaveAs);
  EXPECT_EQ(r.title, QStringLiteral("保存承台计算结果"));
  EXPECT_EQ(r.filter, QStringLiteral("All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Out Files (*.out)|*.out|"));
  EXPECT_EQ(r.filter_index, 3);
  EXPECT_EQ(r.file_name, QStringLiteral("zj.out"));
  EXPECT_EQ(r.flags, 2050);

  shell().command_cal()->click();
  const std::string second = shell().report();
  ASSERT_NE(first, second);
  shell().command_save()->click();
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
  const std::string expected = expected_header() + first + "\r\n" + second + "\r\n";
  const std::string bytes = test::read_bytes(t.dir.file("zj.out"));
  EXPECT_EQ(bytes, utf8_to_gbk(expected)) << test::hex(bytes);
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);  // every line ends CR LF
  EXPECT_TRUE(messages().empty());

  // Leave and come again: a new file, asked for with "zj.out" proposed.
  shell().command_return()->click();
  open();
  shell().command_cal()->click();
  t.prompts.choose_file(path("second.out"));
  shell().command_save()->click();
  const auto again = t.prompts.records_of(ScriptedPrompts::Kind::File);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].request.file_name, QStringLiteral("zj.out"));
  EXPECT_EQ(test::read_bytes(t.dir.file("second.out")), utf8_to_gbk(expected_header() + shell().report() + "\r\n"));
}

// A later save that cannot append: the message naming the file and the
// reason (stop icon),
// the file forgotten, the dialog again; cancelled, the result stays unsaved.
TEST_P(FoundationResults, LaterSaveThatCannotAppendAsksForAnotherFile) {
  shell().command_cal()->click();
  t.prompts.choose_file(path("zj.out"));
  shell().command_save()->click();
  shell().command_cal()->click();
  std::filesystem::remove(t.dir.file("zj.out"));
  std::filesystem::create_directory(t.dir.file("zj.out"));  // cannot be opened for appending
  t.prompts.clear_records();
  t.prompts.answer_message(Answer::Ok).cancel_file();
  shell().command_save()->click();
  const auto m = messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text, test::cannot_write_text(t.dir.file("zj.out"), EISDIR));
  EXPECT_EQ(m[0].title, GetParam().message_title);
  EXPECT_EQ(m[0].style, 16);
  EXPECT_EQ(t.prompts.records_of(ScriptedPrompts::Kind::File).size(), 1u);
  EXPECT_EQ(shell().state(), 1);
  EXPECT_TRUE(shell().file().empty());
}

// The leave table with each window's question and title: a Yes whose save
// did not complete keeps the window open with its result.
TEST_P(FoundationResults, LeaveTable) {
  struct Case {
    const char* name;
    bool by_return;
    Answer answer;
    bool dialog_cancelled;
    bool closes;
    bool written;
  };
  const Case cases[] = {
      {"Return Yes", true, Answer::Yes, false, true, true},
      {"Return Yes, dialog cancelled", true, Answer::Yes, true, false, false},
      {"Return No", true, Answer::No, false, true, false},
      {"Return Cancel", true, Answer::Cancel, false, false, false},
      {"close Yes", false, Answer::Yes, false, true, true},
      {"close Yes, dialog cancelled", false, Answer::Yes, true, false, false},
      {"close No", false, Answer::No, false, true, false},
      {"close Cancel", false, Answer::Cancel, false, false, false},
  };
  for (const Case& c : cases) {
    open();
    t.prompts.clear_records();
    std::filesystem::remove(t.dir.file("zj.out"));
    shell().command_cal()->click();
    t.prompts.answer_message(c.answer);
    if (c.answer == Answer::Yes) {
      if (c.dialog_cancelled) {
        t.prompts.cancel_file();
      } else {
        t.prompts.choose_file(path("zj.out"));
      }
    }
    if (c.by_return) {
      shell().command_return()->click();
    } else {
      host->window.close();
    }
    const auto m = messages();
    ASSERT_EQ(m.size(), 1u) << c.name;
    EXPECT_EQ(m[0].text, c.by_return ? QStringLiteral(" 计算结果未存盘，是否存盘？")
                                     : QStringLiteral("计算结果未存盘！是否存储？"))
        << c.name;
    EXPECT_EQ(m[0].title, c.by_return ? GetParam().return_title : GetParam().close_title) << c.name;
    EXPECT_EQ(m[0].style, 35) << c.name;  // Yes/No/Cancel with the question icon
    EXPECT_EQ(!host->window.isVisible(), c.closes) << c.name;
    EXPECT_EQ(std::filesystem::exists(t.dir.file("zj.out")), c.written) << c.name;
    EXPECT_EQ(shell().state(), c.closes ? 0 : 1) << c.name;
    if (c.closes) {
      EXPECT_TRUE(shell().file().empty()) << c.name;
    }
  }
  // Nothing to save (state 0 or 2): no question.
  open();
  t.prompts.clear_records();
  shell().command_return()->click();
  EXPECT_FALSE(host->window.isVisible());
  EXPECT_TRUE(messages().empty());
}

std::string window_name(const ::testing::TestParamInfo<WindowTexts>& p) { return p.param.name; }

INSTANTIATE_TEST_SUITE_P(Foundation, FoundationResults, ::testing::ValuesIn(kWindows), window_name);

}  // namespace
}  // namespace kov
